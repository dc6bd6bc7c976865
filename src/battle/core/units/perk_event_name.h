/// The events on a unit's bus by which weapons, troops and item perks tell each other of a trigger.
#pragma once

#include "engine/base/name.h"

namespace duskhold::UnitEventName {

namespace PerkEvent {
// Each constant's text repeats its identifier, so a name seen while debugging can be searched for
// as it stands. Keep the two alike when adding or renaming one, and keep every text distinct,
// since two constants with the same text would name the same event.
inline constexpr engine::Name Perk1000DivineActive = "Perk1000DivineActive";
inline constexpr engine::Name Perk1000RareTriggerDivine = "Perk1000RareTriggerDivine";
inline constexpr engine::Name Perk1000RareActive = "Perk1000RareActive";
// The one name here without a perk number. `RPGStatType` has an enumerator spelled the same, but
// that is a stat and this is an event name; the types differ, so neither can stand in for the
// other.
inline constexpr engine::Name ReductionActiveCooldown = "ReductionActiveCooldown";
inline constexpr engine::Name Perk1001DivineActive = "Perk1001DivineActive";
inline constexpr engine::Name Perk1002RareActive = "Perk1002RareActive";
inline constexpr engine::Name Perk1002UniqueActive = "Perk1002UniqueActive";
inline constexpr engine::Name Perk1002DivineActive = "Perk1002DivineActive";
inline constexpr engine::Name Perk1004UniqueActive = "Perk1004UniqueActive";
inline constexpr engine::Name Perk1004DivineActive = "Perk1004DivineActive";
// The endings follow no single pattern: perk 1006 has `PassiveSkill`, `UniqueSkill` and a bare
// `Divine`, where others end in `Active`. Use the constants rather than building a name from its
// number and a suffix.
inline constexpr engine::Name Perk1006PassiveSkill = "Perk1006PassiveSkill";
inline constexpr engine::Name Perk1006UniqueSkill = "Perk1006UniqueSkill";
inline constexpr engine::Name Perk1006Divine = "Perk1006Divine";
inline constexpr engine::Name Perk1007Unique = "Perk1007Unique";
inline constexpr engine::Name Perk1007Divine = "Perk1007Divine";
// Perk 1009 has five separate events, so a listener to one of them does not thereby hear the other
// four.
inline constexpr engine::Name Perk1009StopPassive = "Perk1009StopPassive";
inline constexpr engine::Name Perk1009Active = "Perk1009Active";
inline constexpr engine::Name Perk1009Rare = "Perk1009Rare";
inline constexpr engine::Name Perk1009Unique = "Perk1009Unique";
inline constexpr engine::Name Perk1009Divine = "Perk1009Divine";
inline constexpr engine::Name Perk1013Rare = "Perk1013Rare";
// Perk 1005 stands after 1013, so the list is not strictly in order of number. Search for a number
// before adding to it.
inline constexpr engine::Name Perk1005UniqueActive = "Perk1005UniqueActive";
inline constexpr engine::Name Perk2001DivineActive = "Perk2001DivineActive";
inline constexpr engine::Name Perk2002DivineActive = "Perk2002DivineActive";
inline constexpr engine::Name Perk2003DivineActive = "Perk2003DivineActive";
inline constexpr engine::Name Perk2006RareActive = "Perk2006RareActive";
inline constexpr engine::Name Perk2006DivineActive = "Perk2006DivineActive";
inline constexpr engine::Name Perk2007RareActive = "Perk2007RareActive";
inline constexpr engine::Name Perk2007DivineActive = "Perk2007DivineActive";
inline constexpr engine::Name Perk2012RareActive = "Perk2012RareActive";
inline constexpr engine::Name Perk2012DivineActive = "Perk2012DivineActive";
inline constexpr engine::Name Perk2013UniqueActive = "Perk2013UniqueActive";
// A second event beside `Perk2013UniqueActive`; whoever needs both has to listen to both.
inline constexpr engine::Name Perk2013UniqueFinishDuration = "Perk2013UniqueFinishDuration";
inline constexpr engine::Name Perk3001DivineActive = "Perk3001DivineActive";
inline constexpr engine::Name Perk3002UniqueActive = "Perk3002UniqueActive";
inline constexpr engine::Name Perk3002DivineActive = "Perk3002DivineActive";
// Perk 3003 has this event alone, with no `Active` counterpart in the list.
inline constexpr engine::Name Perk3003UniqueFinishDuration = "Perk3003UniqueFinishDuration";
// Five events belong to perk 3005, four of them beginning with `Perk3005Rare`. They differ only in
// their endings, so take care to pick the right one.
inline constexpr engine::Name Perk3005RareClear = "Perk3005RareClear";
inline constexpr engine::Name Perk3005RareActive = "Perk3005RareActive";
inline constexpr engine::Name Perk3005DivineActive = "Perk3005DivineActive";
inline constexpr engine::Name Perk3005RareTrigger = "Perk3005RareTrigger";
inline constexpr engine::Name Perk3005RareEndTrigger = "Perk3005RareEndTrigger";
inline constexpr engine::Name Perk3006RareActive = "Perk3006RareActive";
inline constexpr engine::Name Perk3007UniqueActive = "Perk3007UniqueActive";
inline constexpr engine::Name Perk3007DivineActive = "Perk3007DivineActive";
inline constexpr engine::Name Perk3011DivineActive = "Perk3011DivineActive";
inline constexpr engine::Name Perk4002RareActive = "Perk4002RareActive";
inline constexpr engine::Name Perk4002DivineActive = "Perk4002DivineActive";
inline constexpr engine::Name Perk4003RareActive = "Perk4003RareActive";
inline constexpr engine::Name Perk4003DivineActive = "Perk4003DivineActive";
inline constexpr engine::Name Perk4004UniqueActive = "Perk4004UniqueActive";
inline constexpr engine::Name Perk4004DivineActive = "Perk4004DivineActive";
// Stands after the `Unique` and `Divine` names of perk 4004, although other perks put `Rare`
// first. The order of the constants has no effect on their values.
inline constexpr engine::Name Perk4004RareActive = "Perk4004RareActive";
inline constexpr engine::Name Perk4005RareActive = "Perk4005RareActive";
// This and the next name differ only in `Spawn` and `Despawn`, which are easily swapped by
// mistake.
inline constexpr engine::Name Perk4005RareSpawnSkeleton = "Perk4005RareSpawnSkeleton";
inline constexpr engine::Name Perk4005RareDespawnSkeleton = "Perk4005RareDespawnSkeleton";
inline constexpr engine::Name Perk4005DivineActive = "Perk4005DivineActive";
inline constexpr engine::Name Perk4006RareActive = "Perk4006RareActive";
inline constexpr engine::Name Perk4013DivineActive = "Perk4013DivineActive";
// Begins with the whole text of `Perk4013DivineActive`, so these names must be compared in full
// and not by prefix.
inline constexpr engine::Name Perk4013DivineActiveSkill = "Perk4013DivineActiveSkill";
inline constexpr engine::Name Perk4013DivineCopyActiveSkill = "Perk4013DivineCopyActiveSkill";
} // namespace PerkEvent

} // namespace duskhold::UnitEventName
