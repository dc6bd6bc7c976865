/// The shop's packs as configured and as saved.
///
/// A pack is an id, the rewards it grants and its options in the order they are offered; each option says how it is
/// paid (`PurchaseType`) and how often it may be taken. A family of packs (daily packs, gem packs, ...) is one
/// `ShopOfferCollection` in "Collection/shop/all_shop_config", under the family's collection name, and one saved
/// `PackBaseData` that counts the takes of each option of each pack. Families that differ only in their values are
/// rows of `ShopFamilies` (`meta/shop/shop_service.h`), not classes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base/enums.h"
#include "core/economy/resource.h"
#include "engine/base/ordered_map.h"
#include "engine/data/json.h"

namespace engine {
class Fields;
}

namespace duskhold {

/// One way of taking a pack: how it is paid, and how often. In a table it is an option and its limit; in a save, the
/// times that option has been taken.
struct PackData {
    PurchaseType purchaseType = PurchaseType::Free;
    int purchaseCount = 0;
};
BOOST_DESCRIBE_STRUCT(PackData, (), (purchaseType, purchaseCount))

/// The saved counts of one pack, by way of taking it.
using PurchaseDictionary = engine::OrderedMap<PurchaseType, PackData>;
/// The saved counts of a family of packs, by pack id.
using PackDictionary = engine::OrderedMap<int, PurchaseDictionary>;

/// One pack.
struct PackTemplateConfig {
    int id = 0;
    std::vector<RewardWithBonus> rewards;
    /// The options, in the order in which they are offered.
    std::vector<PackData> purchaseList;
    /// The price of a `Currency` option.
    int idCurrency = static_cast<int>(MoneyType::Gem);
    float currencyNumber = 0;
    /// How many times its price the pack is worth; above 1 the face wears a value ribbon.
    float sale = 1;
    /// The name's key in the text table "shop"; empty for the first reward's name.
    std::string localize;
    /// What the first take adds, for the packs that have such a bonus.
    float bonusForFirst = 0;

    /// The rewards grown by the maps passed, counted at the first read; the amounts then stay as they are for the
    /// run, so a pack on show does not change under the player's finger.
    const std::vector<Reward>& Rewards() const;
    /// The price of the `Currency` option.
    Resource GetResource() const { return {ResourceType::MoneyType, idCurrency, currencyNumber}; }

    void Describe(engine::Fields& fields);

private:
    mutable std::optional<std::vector<Reward>> rewardsCache;
};

/// A milestone of one-press takes, and what reaching it pays.
struct TotalPurchasedDWMConfig {
    int mileStone = 0;
    std::vector<Reward2> reward2;

    std::vector<Reward> GetRewards() const;
};
BOOST_DESCRIBE_STRUCT(TotalPurchasedDWMConfig, (), (mileStone, reward2))

/// One configured pack with the milestones that come with it.
struct ShopOfferData {
    PackTemplateConfig config;
    std::vector<TotalPurchasedDWMConfig> totalPurchaseConfig;
};
BOOST_DESCRIBE_STRUCT(ShopOfferData, (), (config, totalPurchaseConfig))

/// The packs of one family, and the lists that are derived from them when it is read.
struct ShopOfferCollection {
    std::vector<ShopOfferData> dataGroups;

    /// The packs to list, in order.
    std::vector<PackTemplateConfig> templateConfigs;
    /// The first of them alone, for the families that list only their first pack.
    std::vector<PackTemplateConfig> firstConfig;
    /// By pack id: its `Free` and `Ads` options, for the red dots. Packs without such options are left out.
    engine::OrderedMap<int, std::vector<PackData>> freeAdsDict;
    /// The milestones of all packs, in order, without those at 0 or without rewards.
    std::vector<TotalPurchasedDWMConfig> totalPurchaseDWMConfigs;

    const std::vector<PackTemplateConfig>& GetTemplateConfig() const { return templateConfigs; }
    const std::vector<TotalPurchasedDWMConfig>& GetTotalPurchaseDWMConfig() const { return totalPurchaseDWMConfigs; }
    const engine::OrderedMap<int, std::vector<PackData>>& GetFreeAdsPackNotificationDict() const { return freeAdsDict; }
    /// Null for an id that is not configured.
    const PackTemplateConfig* Find(int id) const { return Find(templateConfigs, id); }
    static const PackTemplateConfig* Find(const std::vector<PackTemplateConfig>& packs, int id);

    /// Throws a `DataError` naming every pack that breaks a rule: ids unique, at least one option and one reward,
    /// limits of at least 1, each way of paying once, milestones ascending, distinct and above 0 over the whole family.
    void Validate(std::string_view name) const;
    /// Builds the derived lists from `dataGroups`.
    void Convert();

    void Describe(engine::Fields& fields);
};

/// "Collection/shop/all_shop_config": every family's collection under its name, read as its own type when it is
/// first asked for (`ShopService::GetShopWithType`).
struct ShopAllDataCollection {
    static constexpr std::string_view file = "Collection/shop/all_shop_config";

    engine::OrderedMap<std::string, engine::Json> shopDict;
};
BOOST_DESCRIBE_STRUCT(ShopAllDataCollection, (), (shopDict))

namespace ShopService {
/// Throws a `DataError` that names the entry `name` of the all-shop collection and lists its problems, one a line;
/// does nothing when there are none.
void ThrowProblems(std::string_view name, const std::vector<std::string>& problems);
} // namespace ShopService

/// What a family saves: the takes of each option of each pack, and the milestones claimed.
struct PackBaseData {
    PackDictionary buyDict;
    /// By milestone.
    engine::OrderedMap<int, bool> claimRewards;
};
BOOST_DESCRIBE_STRUCT(PackBaseData, (), (buyDict, claimRewards))

} // namespace duskhold
