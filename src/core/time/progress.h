/// How far a cooldown or a countdown has come, in a form that a view can watch.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/ref.h"

namespace duskhold {

class ObservableFloat {
public:
    float Value() const { return value; }
    /// Tells the listeners, in the order they were added, unless the value is the same.
    void Set(float newValue);

    /// An owner has one listener here, until it is gone; a second one is ignored.
    void AddListener(const engine::Tracked* owner, std::function<void(float)> onChange);
    void RemoveListener(const engine::Tracked* owner);

private:
    struct Listener {
        engine::Life owner;
        std::function<void(float)> onChange;
    };

    float value = 0;
    std::vector<Listener> listeners;
};

/// The stretch of the game's clock that a countdown stands for; -1 where it is not set.
struct TimeRange {
    std::int64_t startTime = -1;
    std::int64_t endTime = -1;
    std::int64_t maxRangeTime = -1;
};

struct Progress {
    /// Seconds.
    ObservableFloat current;
    ObservableFloat max;
    TimeRange range;
};

} // namespace duskhold
