// The tiers that only hand their values on, of every item family: a row each, by item and tier.

#include "meta/perks/perk_announcements.h"
#include "meta/perks/perk_announcer.h"
#include "meta/perks/perk_lists.h"

namespace duskhold {
namespace {

using namespace UnitEventName;
constexpr int EachNight = PerkAnnouncement::EachNight;

template <class Tier>
typename FactoryNormal<Tier>::Member Row(int item, PerkAnnouncement row) {
    return FactoryNormal<Tier>::template Of<PerkAnnouncer<Tier>>(item, row);
}

} // namespace

// A row: the item, then the event, the frames after the tier's start (or `EachNight`), how many values from `a` the
// record carries and whether it carries the tier's template key.
PerkLists::Family PerkLists::Announcements() {
    return {
        .rares =
            {
                Row<PerkRareLogic>(1013, {PerkEvent::Perk1013Rare, 2, 3}),
            },
        .uniques =
            {
                Row<PerkUniqueLogic>(1006, {PerkEvent::Perk1006UniqueSkill, 2, 1}),
                Row<PerkUniqueLogic>(1007, {PerkEvent::Perk1007Unique, 2, 1}),
                Row<PerkUniqueLogic>(1009, {PerkEvent::Perk1009Unique, 2, 1, true}),
                Row<PerkUniqueLogic>(3002, {PerkEvent::Perk3002UniqueActive, 5}),
            },
        .divines =
            {
                Row<PerkDivineLogic>(1002, {PerkEvent::Perk1002DivineActive, 1, 1}),
                Row<PerkDivineLogic>(1006, {PerkEvent::Perk1006Divine, 5, 1}),
                Row<PerkDivineLogic>(1007, {PerkEvent::Perk1007Divine, 2, 1}),
                Row<PerkDivineLogic>(1009, {PerkEvent::Perk1009Divine, 2, 1, true}),
                Row<PerkDivineLogic>(2001, {PerkEvent::Perk2001DivineActive, 0, 2}),
                Row<PerkDivineLogic>(2002, {PerkEvent::Perk2002DivineActive}),
                Row<PerkDivineLogic>(2006, {PerkEvent::Perk2006DivineActive, 5, 3}),
                Row<PerkDivineLogic>(2007, {PerkEvent::Perk2007DivineActive, 5, 1}),
                Row<PerkDivineLogic>(2012, {PerkEvent::Perk2012DivineActive, EachNight, 3}),
                Row<PerkDivineLogic>(3002, {PerkEvent::Perk3002DivineActive, 5, 1}),
                Row<PerkDivineLogic>(3007, {PerkEvent::Perk3007DivineActive, EachNight, 2}),
                Row<PerkDivineLogic>(4002, {PerkEvent::Perk4002DivineActive, 0, 1}),
                Row<PerkDivineLogic>(4003, {PerkEvent::Perk4003DivineActive, 1}),
            },
    };
}

} // namespace duskhold
