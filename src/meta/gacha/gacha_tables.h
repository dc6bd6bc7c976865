/// The draw tables: what the item and card draws and the random boxes can give, with their weights, the pity table of
/// the premium item draw, and the prices and daily allowances of each kind of draw. Read-only data that ships with
/// the game; the tables also carry the draws themselves.
///
/// A rate table is a list of containers, each valid up to a draw count: the first whose `count` reaches the player's
/// count serves the draw, and past the last one the last serves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base/enums.h"
#include "core/economy/resource.h"
#include "engine/base/enum.h"
#include "engine/base/ordered_map.h"

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(GachaType, Normal, Premium)
/// The values are the numbers of draws.
enum class GachaCountType { Gacha1 = 1, Gacha10 = 10 };
BOOST_DESCRIBE_ENUM(GachaCountType, Gacha1, Gacha10)

/// From a rarity to its share of a container's weight, in percent with two decimals.
using RarityRateGachaDictionary = engine::OrderedMap<Rarity, float>;
/// From a container's `count` to its shares.
using RarityContainerDictionary = engine::OrderedMap<int, RarityRateGachaDictionary>;
/// From a random box to the shares of each of its containers.
using GachaRandomRarityContainerDictionary = engine::OrderedMap<MoneyType, RarityContainerDictionary>;

struct GachaConfig {
    Reward reward;
    int weight = 0;
    /// One of the rows of a player's first draw.
    bool firstTime = false;
};
BOOST_DESCRIBE_STRUCT(GachaConfig, (), (reward, weight, firstTime))

struct GachaContainer {
    /// The highest draw count that this container serves.
    int count = 0;
    std::vector<GachaConfig> gachaConfigs;
};
BOOST_DESCRIBE_STRUCT(GachaContainer, (), (count, gachaConfigs))

/// How a draw reports what it gave, and what it tells the player when it cannot draw.
struct GachaGrant {
    PurchaseType purchaseType = PurchaseType::Currency;
    std::string source;
    std::string sourceId;
    /// Reward ids left out of the draw, whatever their kind.
    std::vector<int> excluded;
    /// Empty texts stand for the table's own notices.
    std::string notiFail;
    std::string notiFull;
};

/// Shared by the three kinds of rate table.
namespace GachaDraw {

/// The first container whose `count` reaches `drawCount`, else the last; null for none.
const GachaContainer* PickContainer(const std::vector<GachaContainer>& containers, int drawCount);
/// Picks one row of the container, less the excluded ids, by weight. Tells the player why when it cannot and a notice
/// is given.
std::optional<Reward> Pick(const GachaContainer* container, const std::vector<int>& excluded,
                           const std::string& notiFail, const std::string& notiFull);
/// Draws and grants one row, with the table's notices for the empty ones of `grant`.
std::optional<Reward> IsGachaSuccess(const GachaContainer* container, const GachaGrant& grant);
/// Draws `amount` rows and grants each; `guaranteed`, granted by the caller, comes first and counts as one of them.
/// Shorter when draws miss.
std::vector<Reward> GetGachaRewardList(const GachaContainer* container, const GachaGrant& grant, int amount,
                                       const std::optional<Reward>& guaranteed);
/// The shares of each container in order, up to the first whose weights come to nothing.
RarityContainerDictionary Rates(const std::vector<GachaContainer>& containers);

} // namespace GachaDraw

/// One rate table. Each kind of draw and each card box has a file of its own in this form.
struct GachaCollection {
    static constexpr std::string_view itemNormalFile = "Collection/gacha/gacha_item_normal_config";
    static constexpr std::string_view itemPremiumFile = "Collection/gacha/gacha_item_premium_config";
    static constexpr std::string_view cardNormalFile = "Collection/gacha/gacha_card_normal_config";
    static constexpr std::string_view cardPremiumFile = "Collection/gacha/gacha_card_premium_config";
    /// The card box of that rarity: "Collection/gacha/random_equipment/gacha_card_epic_config".
    static std::string CardBoxFile(Rarity rarity);

    /// In ascending order of `count`.
    std::vector<GachaContainer> dataGroups;

    const GachaContainer* GetContainer(int drawCount) const { return GachaDraw::PickContainer(dataGroups, drawCount); }
    std::optional<Reward> IsGachaSuccess(const GachaGrant& grant, int drawCount) const {
        return GachaDraw::IsGachaSuccess(GetContainer(drawCount), grant);
    }
    /// Draws silently, and grants nothing.
    std::optional<Reward> GetRewardRandomGacha(const std::vector<int>& excluded, int drawCount) const {
        return GachaDraw::Pick(GetContainer(drawCount), excluded, {}, {});
    }
    std::vector<Reward> GetGachaRewardList(const GachaGrant& grant, int amount, int drawCount,
                                           const std::optional<Reward>& guaranteed = {}) const {
        return GachaDraw::GetGachaRewardList(GetContainer(drawCount), grant, amount, guaranteed);
    }

    void Convert();
    /// Derived by `Convert`.
    RarityContainerDictionary rarityDict;
};
BOOST_DESCRIBE_STRUCT(GachaCollection, (), (dataGroups))

struct GachaGuaranteedConfig {
    /// Premium draws that earn one pity draw.
    int guaranteedCount = 0;
    std::vector<GachaConfig> configs;
};
BOOST_DESCRIBE_STRUCT(GachaGuaranteedConfig, (), (guaranteedCount, configs))

/// The pity table of the premium item draw.
struct GachaGuaranteedCollection {
    static constexpr std::string_view file = "Collection/gacha/gacha_guaranteed_item_premium_config";

    GachaGuaranteedConfig dataGroups;

    std::optional<Reward> IsGachaSuccess(const GachaGrant& grant) const;

    void Convert();
    /// The rows as a container of their own, made by `Convert`.
    GachaContainer container;
};
BOOST_DESCRIBE_STRUCT(GachaGuaranteedCollection, (), (dataGroups))

struct GachaRandomConfig {
    int id = 0;
    /// The random box that this config opens.
    MoneyType gachaName = MoneyType::None;
    std::vector<GachaContainer> gachaContainer;
};
BOOST_DESCRIBE_STRUCT(GachaRandomConfig, (), (id, gachaName, gachaContainer))

/// The rate tables of the random equipment boxes, one config for each box.
struct GachaRandomCollection {
    static constexpr std::string_view file = "Collection/gacha/random_equipment/gacha_random_equipment_config";

    std::vector<GachaRandomConfig> dataGroups;

    /// Null for a box without a config.
    const GachaContainer* GetContainer(MoneyType box, int drawCount) const;
    std::optional<Reward> GetRewardRandomGacha(const std::vector<int>& excluded, int drawCount, MoneyType box) const {
        return GachaDraw::Pick(GetContainer(box, drawCount), excluded, {}, {});
    }
    std::vector<Reward> GetGachaRewardList(MoneyType box, const GachaGrant& grant, int amount, int drawCount,
                                           const std::optional<Reward>& guaranteed = {}) const {
        return GachaDraw::GetGachaRewardList(GetContainer(box, drawCount), grant, amount, guaranteed);
    }

    void Convert();
    /// Derived by `Convert`.
    GachaRandomRarityContainerDictionary randomRarityDict;
};
BOOST_DESCRIBE_STRUCT(GachaRandomCollection, (), (dataGroups))

/// One draw size of one type of draw.
struct GachaTypeSubConfig {
    GachaCountType gachaCountType = GachaCountType::Gacha1;
    /// Draws for a rewarded video, each day.
    int adsCount = 0;
    /// One free draw a day.
    bool canFree = false;
    /// The price in gems, then in keys.
    std::vector<CostRequire> prices;

    /// The price in that money, if the draw takes it.
    std::optional<Resource> PriceIn(int moneyId) const;
};
BOOST_DESCRIBE_STRUCT(GachaTypeSubConfig, (), (gachaCountType, adsCount, canFree, prices))

struct GachaTypeConfig {
    GachaType gachaType = GachaType::Normal;
    std::vector<GachaTypeSubConfig> gachaSubConfigs;

    /// Null for a size that the type lacks.
    const GachaTypeSubConfig* GetGachaTypeSubConfig(GachaCountType count) const;
};
BOOST_DESCRIBE_STRUCT(GachaTypeConfig, (), (gachaType, gachaSubConfigs))

/// From a type to its settings.
using GachaDictData = engine::OrderedMap<GachaType, GachaTypeConfig>;

/// The settings of the item draws and of the card draws, one file each in this form.
struct GachaTypeCollection {
    static constexpr std::string_view itemFile = "Collection/gacha/gacha_type_config";
    static constexpr std::string_view cardFile = "Collection/gacha/gacha_card_type_config";

    std::vector<GachaTypeConfig> dataGroups;

    /// Null for a type that the table lacks.
    const GachaTypeConfig* Find(GachaType type) const;

    void Convert();
    /// Derived by `Convert`.
    GachaDictData dataDict;
};
BOOST_DESCRIBE_STRUCT(GachaTypeCollection, (), (dataGroups))

/// Opens random boxes: money types 500 to 545 through the equipment table, 600 to 605 through the card table of their
/// rarity. `drawCount` chooses the container. Grants what it draws, and answers it.
std::vector<Reward> OpenRandomBox(MoneyType box, int count, int drawCount);

} // namespace duskhold
