/// The adventure's own packs: the wares of its shop nodes, its three passes and the packs of the heroes that its hero
/// nodes award.
///
/// - Node shops: "AdventurePackCollection" lists groups, one for each shop id that the map's shop nodes name, each
///   with the packs of that shop in order. Their counts are cleared with the adventure's season.
/// - Passes: "AdventurePassPackCollection" holds the golden pass (id 1), the diamond pass (id 2) and the diamond pass
///   for holders of the golden pass (id 3), in that order. The golden pass can be taken while it and the diamond pass
///   are; the diamond pass is offered until the golden pass is taken, the other from then on. A pass is granted only
///   by its one-press option, and then counts before the adventure applies it. Counts are cleared with the season.
/// - Hero packs: "AdventureHeroPackCollection" holds one pack for each hero that a hero node awards, its first reward
///   that hero. A hero's pack is locked until the player owns the hero. Counts are never cleared.
#pragma once

#include <optional>
#include <vector>

#include "meta/shop/shop_service.h"

namespace duskhold {

struct AdventurePackConfig {
    int shopId = 0;
    std::vector<PackTemplateConfig> pack;
};
BOOST_DESCRIBE_STRUCT(AdventurePackConfig, (), (shopId, pack))

struct AdventurePackCollection {
    std::vector<AdventurePackConfig> dataGroups;

    /// Every group's packs as one family, for the shop's rules; pack ids are unique across the groups.
    ShopOfferCollection offers;

    /// The packs of the first group of that shop; null when none has it.
    const std::vector<PackTemplateConfig>* GetTemplateConfig(int shopId) const;

    /// Throws a `DataError` naming what breaks the rules of a pack (as any family's), a pack id used in two groups, a
    /// shop with two groups or a group without packs.
    void Validate(std::string_view name) const;
    void Convert();
};
BOOST_DESCRIBE_STRUCT(AdventurePackCollection, (), (dataGroups))

struct AdventureHeroPackConfig : PackTemplateConfig {
    /// The hero's item id.
    int itemId = 0;

    void Describe(engine::Fields& fields);
};

struct AdventureHeroPackCollection {
    std::vector<AdventureHeroPackConfig> dataGroups;

    ShopOfferCollection offers;
    /// By hero item id.
    engine::OrderedMap<int, AdventureHeroPackConfig> dataDict;

    /// The pack of each reward's hero, in order; a reward without a pack is left out, and logged.
    std::vector<const AdventureHeroPackConfig*> GetAllPackTemplateConfigs(const std::vector<Reward>& rewards) const;

    /// Throws a `DataError` naming what breaks the rules of a pack, a hero with two packs or a pack whose first
    /// reward is not its hero.
    void Validate(std::string_view name) const;
    void Convert();
};
BOOST_DESCRIBE_STRUCT(AdventureHeroPackCollection, (), (dataGroups))

// The two collections are read by `AdventurePackOffers` and `AdventureHeroPackOffers`, which the families' rows name.

namespace AdventurePacks {

/// The passes' ids, which are their places in the list plus one.
inline constexpr int GoldenPass = 1, DiamondPass = 2, DiamondPassForGolden = 3;

// Node shops.

/// Null for a shop id without a group.
const std::vector<PackTemplateConfig>* NodeShopPacks(int shopId);
/// A pack of the shop can still be taken.
bool CanPurchase(int shopId);

// Passes.

/// Whether the pass is offered at all: the golden pass always, the diamond pass while the golden one has not been
/// taken, the other once it has.
bool IsPassShown(int id);
/// Whether it can be taken now.
bool CanTakePass(int id);
/// Takes the option on show of a pass that can be taken: its count first; then, for the one-press option only, the
/// pass is granted with its rewards. False, and nothing done, otherwise.
bool TakePass(int id, PurchaseType type);
/// The diamond pass is held this season: either of the passes at places 2 and 3 has been taken.
bool IsActiveDiamond();
/// The node shops' and the passes' counts start again with a new season; the hero packs' never do.
void ResetSeason();

// Hero packs.

/// The rewards of the map's hero nodes, in map order.
std::vector<Reward> HeroNodeRewards();
/// The pack of each of them, in that order.
std::vector<const AdventureHeroPackConfig*> HeroPacks();
/// The player does not own the pack's hero.
bool IsHeroPackLocked(int packId);
/// Takes the option on show of a hero pack whose hero the player owns, as any pack is taken.
bool TakeHeroPack(int packId, PurchaseType type, RewardToken source = {});
/// The order of the last map row whose hero node awards the pack's hero; 0 when none does.
int HeroPackRow(int packId);

} // namespace AdventurePacks
} // namespace duskhold
