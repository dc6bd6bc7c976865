/// The events that the perks of more than one item family send on their unit's bus. Those of one family are declared
/// in its file, or in its header where a weapon, a troop or a test hears them too.
#pragma once

#include "battle/allies/weapons/weapon_events.h"
#include "engine/base/event.h"

namespace duskhold::UnitEventName::PerkEvent {

/// By how many seconds the active skill's cooldown is shortened.
inline constexpr engine::Event<float> ReductionActiveCooldown = "ReductionActiveCooldown";

} // namespace duskhold::UnitEventName::PerkEvent
