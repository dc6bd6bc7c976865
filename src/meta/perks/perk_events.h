/// The events by which the tiers of one item hand each other their values on their unit's bus. Those that a weapon
/// also hears are declared with the weapons.
#pragma once

#include "battle/allies/weapons/weapon_events.h"

namespace duskhold::UnitEventName::PerkEvent {

inline constexpr engine::Event<PerkDataDelivery> Perk1000DivineActive = "Perk1000DivineActive";
inline constexpr engine::Event<> Perk1000RareTriggerDivine = "Perk1000RareTriggerDivine";
inline constexpr engine::Event<> Perk1000RareActive = "Perk1000RareActive";
inline constexpr engine::Event<PerkDataDelivery> Perk1002DivineActive = "Perk1002DivineActive";
/// Where a frozen unit stood when its freeze ended.
inline constexpr engine::Event<engine::Vec2> Perk1006PassiveSkill = "Perk1006PassiveSkill";
inline constexpr engine::Event<PerkDataDelivery> Perk1006Divine = "Perk1006Divine";
inline constexpr engine::Event<PerkDataDelivery> Perk1007Divine = "Perk1007Divine";
inline constexpr engine::Event<PerkDataDelivery> Perk1009Unique = "Perk1009Unique";
inline constexpr engine::Event<PerkDataDelivery> Perk1009Divine = "Perk1009Divine";
inline constexpr engine::Event<PerkDataDelivery> Perk2001DivineActive = "Perk2001DivineActive";
inline constexpr engine::Event<> Perk2002DivineActive = "Perk2002DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk2003DivineActive = "Perk2003DivineActive";
/// The enemy that a bolt struck.
inline constexpr engine::Event<UnitPtr> Perk2006RareActive = "Perk2006RareActive";
inline constexpr engine::Event<PerkDataDelivery> Perk2006DivineActive = "Perk2006DivineActive";
/// The heal just given, before the unit's own heal bonus.
inline constexpr engine::Event<float> Perk2007RareActive = "Perk2007RareActive";
inline constexpr engine::Event<PerkDataDelivery> Perk2007DivineActive = "Perk2007DivineActive";
/// Where a meteor landed.
inline constexpr engine::Event<engine::Vec2> Perk2012RareActive = "Perk2012RareActive";
inline constexpr engine::Event<PerkDataDelivery> Perk2012DivineActive = "Perk2012DivineActive";
inline constexpr engine::Event<> Perk2013UniqueActive = "Perk2013UniqueActive";
inline constexpr engine::Event<> Perk2013UniqueFinishDuration = "Perk2013UniqueFinishDuration";
/// The strike chance that the health lost adds.
inline constexpr engine::Event<float> Perk3001DivineActive = "Perk3001DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk3002UniqueActive = "Perk3002UniqueActive";
inline constexpr engine::Event<PerkDataDelivery> Perk3002DivineActive = "Perk3002DivineActive";
/// Both shield mounts send this one.
inline constexpr engine::Event<> Perk3003UniqueFinishDuration = "Perk3003UniqueFinishDuration";
inline constexpr engine::Event<> Perk3005RareClear = "Perk3005RareClear";
inline constexpr engine::Event<> Perk3005RareActive = "Perk3005RareActive";
inline constexpr engine::Event<PerkDataDelivery> Perk3005DivineActive = "Perk3005DivineActive";
/// The unit that has come into, or gone out of, the soul drain.
inline constexpr engine::Event<UnitPtr> Perk3005RareTrigger = "Perk3005RareTrigger";
inline constexpr engine::Event<UnitPtr> Perk3005RareEndTrigger = "Perk3005RareEndTrigger";
inline constexpr engine::Event<> Perk3007UniqueActive = "Perk3007UniqueActive";
inline constexpr engine::Event<PerkDataDelivery> Perk3007DivineActive = "Perk3007DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk3011DivineActive = "Perk3011DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk4002DivineActive = "Perk4002DivineActive";
/// The troop just called.
inline constexpr engine::Event<UnitPtr> Perk4002RareActive = "Perk4002RareActive";
inline constexpr engine::Event<> Perk4003DivineActive = "Perk4003DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk4004UniqueActive = "Perk4004UniqueActive";
inline constexpr engine::Event<PerkDataDelivery> Perk4004DivineActive = "Perk4004DivineActive";
inline constexpr engine::Event<> Perk4004RareActive = "Perk4004RareActive";
inline constexpr engine::Event<PerkDataDelivery> Perk4005DivineActive = "Perk4005DivineActive";
/// How many skeletons stand now.
inline constexpr engine::Event<int> Perk4005RareActive = "Perk4005RareActive";
/// The skeleton raised, or dropped.
inline constexpr engine::Event<UnitPtr> Perk4005RareSpawnSkeleton = "Perk4005RareSpawnSkeleton";
inline constexpr engine::Event<UnitPtr> Perk4005RareDespawnSkeleton = "Perk4005RareDespawnSkeleton";
inline constexpr engine::Event<PerkDataDelivery> Perk4013DivineActive = "Perk4013DivineActive";

} // namespace duskhold::UnitEventName::PerkEvent
