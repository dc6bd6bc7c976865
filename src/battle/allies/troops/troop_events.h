/// The events on a troop's own bus: the hero's lure and the reach of its eyes.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "engine/base/event.h"

namespace duskhold::UnitEventName::TroopEvent {

/// With the hero that the troop follows.
inline constexpr engine::Event<UnitPtr> OnLure = "OnLure";
inline constexpr engine::Event<> EndLure = "EndLure";
inline constexpr engine::Event<> UpdateRadius = "UpdateRadius";

} // namespace duskhold::UnitEventName::TroopEvent
