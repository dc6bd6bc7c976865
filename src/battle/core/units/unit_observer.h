/// A unit's own event bus: orders, animation moments, the steps of a hit, health and death.
///
/// A listener added twice runs twice. The events are declared in `unit_events.h` and beside the families of units
/// that send their own.
#pragma once

#include "battle/core/units/unit_events.h"
#include "battle/core/units/unit_fwd.h"
#include "engine/base/bus.h"

#include <stdexcept>
#include <string>

namespace duskhold {

/// Heard by the unit's parts, its views and the abilities and effects that it carries.
class UnitObserver final : public engine::Bus {
public:
    UnitObserver() : Bus({.repeatListeners = true}) {}

    /// What the unit was last told by `event`, such as its current target, read long after; a default before that.
    template <class T>
    T Latest(engine::Event<T> event) const {
        const T* last = Last(event);
        return last ? *last : T{};
    }

    /// Sends the clip event of that name; a name that no clip may send is a fault, refused as the clips were read.
    void EmitClipEvent(engine::Name name) {
        const engine::Event<>* event = UnitEventName::ClipEvent(name);
        if (!event)
            throw std::logic_error("a clip marks \"" + std::string(name.Text()) + "\", which no clip may send");
        Emit(*event);
    }
};

} // namespace duskhold
