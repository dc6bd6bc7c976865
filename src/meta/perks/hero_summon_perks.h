/// The events by which the summoning perks set the troops that they call to work, on each troop's bus.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "engine/base/event.h"

namespace duskhold::UnitEventName::PerkEvent {

/// With the units that the troop hunts first.
inline constexpr engine::Event<UnitList> Perk4006RareActive = "Perk4006RareActive";
inline constexpr engine::Event<> Perk4013DivineCopyActiveSkill = "Perk4013DivineCopyActiveSkill";

} // namespace duskhold::UnitEventName::PerkEvent
