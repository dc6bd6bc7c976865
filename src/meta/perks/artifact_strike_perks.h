/// The events by which the striking artifacts' perks tell the tiers made after them where they struck, on the
/// hero's bus.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace duskhold::UnitEventName::PerkEvent {

/// The enemy that a bolt struck.
inline constexpr engine::Event<UnitPtr> Perk2006RareActive = "Perk2006RareActive";
/// Where a meteor landed.
inline constexpr engine::Event<engine::Vec2> Perk2012RareActive = "Perk2012RareActive";

} // namespace duskhold::UnitEventName::PerkEvent
