/// The events by which the weapons' item perks hand the weapon their values, on the hero's bus.
#pragma once

#include "battle/allies/weapons/weapon_events.h"
#include "engine/base/event.h"

namespace duskhold::UnitEventName::PerkEvent {

inline constexpr engine::Event<PerkDataDelivery> Perk1004DivineActive = "Perk1004DivineActive";
/// With the extra targets in `a`, once the carrier's BuildingTargetCount has been raised by them.
inline constexpr engine::Event<PerkDataDelivery> Perk1004UniqueActive = "Perk1004UniqueActive";
inline constexpr engine::Event<> Perk1005UniqueActive = "Perk1005UniqueActive";

} // namespace duskhold::UnitEventName::PerkEvent
