/// The storyteller's ring on the map: the troops of the spawn stories come out of it, and a bar above it fills
/// towards the next of them while the night lasts.
#pragma once

#include <memory>

#include "battle/story/story_logic.h"

namespace engine {
class Bar;
}

namespace duskhold {

struct Progress;

class StoryGateView final : public StoryTroopGate {
public:
    explicit StoryGateView(engine::Ref<engine::Bar> bar) : bar(bar) {}

    void ShowCountdown(const ProgressThread& timer) override;
    void HideCountdown() override;

private:
    void OnAttach() override { HideCountdown(); }
    void OnUpdate() override;

    engine::Ref<engine::Bar> bar;
    std::shared_ptr<Progress> progress;
};

} // namespace duskhold
