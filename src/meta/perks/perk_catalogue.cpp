// The registries of perk managers and tiers.
#include "meta/perks/perk_lists.h"
#include "meta/perks/perk_service.h"

namespace duskhold {
namespace {

// Builds, for an item id and a rarity, the manager or tier object that runs its perks. The id
// lists here feed the managers and the Epic and Legendary tiers, which differ only in the stat
// they raise, while the Rare, Unique and Divine tiers come from the perk lists. A new item
// therefore needs its id here and its tiers there. The registries are built at the first request
// and kept for the rest of the run.
constexpr int WeaponIds[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1009, 1013};
constexpr int ArtifactIds[] = {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2012, 2013};
constexpr int MountIds[] = {3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007, 3011, 3013};
constexpr int HeroIds[] = {4000, 4001, 4002, 4003, 4004, 4005, 4006, 4008, 4010, 4013};

/// The stat that the Epic and Legendary tiers of an item family raise.
struct StatBonus {
    RPGStatType epicStat;
    RPGStatModType epicKind;
    RPGStatType legendaryStat;
    RPGStatModType legendaryKind;
};

constexpr StatBonus WeaponBonus{RPGStatType::Attack, RPGStatModType::BasePercent, RPGStatType::Attack,
                                RPGStatModType::BasePercent};
constexpr StatBonus ArtifactBonus{RPGStatType::Health, RPGStatModType::BasePercent, RPGStatType::Health,
                                  RPGStatModType::BasePercent};
// Mounts are the one family whose two tiers raise different stats, and both add a flat amount
// instead of a percentage.
constexpr StatBonus MountBonus{RPGStatType::MoveSpeed, RPGStatModType::BaseAdd, RPGStatType::Dodge,
                               RPGStatModType::BaseAdd};
// A copy of the weapons' bonus, so a change to that one changes the heroes' too.
constexpr StatBonus HeroBonus = WeaponBonus;

/// Each family's ids, with what its Epic and Legendary tiers raise.
const std::pair<std::span<const int>, StatBonus> Families[] = {
    {WeaponIds, WeaponBonus},
    {ArtifactIds, ArtifactBonus},
    {MountIds, MountBonus},
    {HeroIds, HeroBonus},
};

const FactoryNormal<PerkManagerBase>& Managers() {
    using Factory = FactoryNormal<PerkManagerBase>;
    // A function-local static: the list is built once, at the first call, and later calls share
    // it.
    static const Factory factory = [] {
        std::vector<Factory::Member> list;
        for (const auto& [ids, bonus] : Families)
            for (const int id : ids)
                list.push_back(Factory::Of<PerkManagerBase>(id));
        return Factory("PerkManagerBase", std::move(list));
    }();
    return factory;
}

// One template serves both tiers: isEpic picks the half of StatBonus to use and the registry's
// name, so it has to agree with Tier.
template <class Tier>
FactoryNormal<Tier> StatBonuses(bool isEpic) {
    using Factory = FactoryNormal<Tier>;
    std::vector<typename Factory::Member> list;
    for (const auto& [ids, bonus] : Families)
        for (const int id : ids)
            list.push_back(isEpic ? Factory::template Of<Tier>(id, bonus.epicStat, bonus.epicKind)
                                  : Factory::template Of<Tier>(id, bonus.legendaryStat, bonus.legendaryKind));
    return Factory(isEpic ? "PerkEpicLogic" : "PerkLegendaryLogic", std::move(list));
}

struct Registries {
    PerkLists::Rares rares;
    FactoryNormal<PerkEpicLogic> epics;
    PerkLists::Uniques uniques;
    FactoryNormal<PerkLegendaryLogic> legendaries;
    PerkLists::Divines divines;
};

const Registries& Tiers() {
    static const Registries registries = [] {
        const PerkLists::Family families[] = {
            PerkLists::Weapons(),     PerkLists::Artifacts(), PerkLists::ArtifactStrikes(), PerkLists::Mounts(),
            PerkLists::MountFields(), PerkLists::Heroes(),    PerkLists::HeroSummons(),     PerkLists::Announcements()};
        // Joins one tier's rows from all families into a single list. For the rares, Mounts()
        // brings seven rows and Announcements() one, and the order follows the array above.
        const auto tiers = [&families](auto PerkLists::Family::* tier) {
            using Members = std::remove_cvref_t<decltype(families[0].*tier)>;
            Members joined;
            for (const PerkLists::Family& family : families)
                joined.insert(joined.end(), (family.*tier).begin(), (family.*tier).end());
            return joined;
        };
        return Registries{
            PerkLists::Rares("PerkRareLogic", tiers(&PerkLists::Family::rares)),
            StatBonuses<PerkEpicLogic>(true),
            PerkLists::Uniques("PerkUniqueLogic", tiers(&PerkLists::Family::uniques)),
            StatBonuses<PerkLegendaryLogic>(false),
            PerkLists::Divines("PerkDivineLogic", tiers(&PerkLists::Family::divines)),
        };
    }();
    return registries;
}

} // namespace

std::unique_ptr<PerkManagerBase> PerkCatalogue::Manager(int itemId) {
    return Managers().Get(itemId);
}

// Gives a new object that the caller owns. A rarity outside the five below gives null, so the
// caller has to check for it.
std::unique_ptr<PerkRarityLogicBase> PerkCatalogue::Tier(int itemId, Rarity rarity) {
    const Registries& tiers = Tiers();
    switch (rarity) {
    case Rarity::Rare: return tiers.rares.Get(itemId);
    case Rarity::Epic: return tiers.epics.Get(itemId);
    case Rarity::Unique: return tiers.uniques.Get(itemId);
    case Rarity::Legendary: return tiers.legendaries.Get(itemId);
    case Rarity::Divine: return tiers.divines.Get(itemId);
    default: return nullptr;
    }
}

} // namespace duskhold
