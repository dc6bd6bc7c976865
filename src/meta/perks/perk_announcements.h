/// The events of the tiers that only hand their values on, each sent by a row of `perk_announcements.cpp` to the
/// item's tiers made before it or to the weapon.
#pragma once

#include "battle/allies/weapons/weapon_events.h"
#include "engine/base/event.h"

namespace duskhold::UnitEventName::PerkEvent {

// Names the events through which tiers pass their values to listeners on the unit's bus. The
// payload type chosen here also picks the path in PerkAnnouncer: an event with PerkDataDelivery is
// sent with a record filled from the row, and one without a payload is sent bare. Sender and
// listener share these constants, so a change of type must be made to fit both.
inline constexpr engine::Event<PerkDataDelivery> Perk1002DivineActive = "Perk1002DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk1006Divine = "Perk1006Divine";
inline constexpr engine::Event<PerkDataDelivery> Perk1006UniqueSkill = "Perk1006UniqueSkill";
inline constexpr engine::Event<PerkDataDelivery> Perk1007Divine = "Perk1007Divine";
inline constexpr engine::Event<PerkDataDelivery> Perk1007Unique = "Perk1007Unique";
inline constexpr engine::Event<PerkDataDelivery> Perk1009Divine = "Perk1009Divine";
// Its row asks for the template key, so the record carries that besides one value.
inline constexpr engine::Event<PerkDataDelivery> Perk1009Unique = "Perk1009Unique";
inline constexpr engine::Event<PerkDataDelivery> Perk1013Rare = "Perk1013Rare";
inline constexpr engine::Event<PerkDataDelivery> Perk2001DivineActive = "Perk2001DivineActive";
inline constexpr engine::Event<> Perk2002DivineActive = "Perk2002DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk2006DivineActive = "Perk2006DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk2007DivineActive = "Perk2007DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk2012DivineActive = "Perk2012DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk3002DivineActive = "Perk3002DivineActive";
// Its row names no values, so the record arrives with its defaults.
inline constexpr engine::Event<PerkDataDelivery> Perk3002UniqueActive = "Perk3002UniqueActive";
inline constexpr engine::Event<PerkDataDelivery> Perk3007DivineActive = "Perk3007DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk4002DivineActive = "Perk4002DivineActive";
inline constexpr engine::Event<> Perk4003DivineActive = "Perk4003DivineActive";

} // namespace duskhold::UnitEventName::PerkEvent
