/// An amount of something: owned or shown (`Resource`), asked as a price (`CostRequire`) or paid out (`Reward`).
///
/// The id counts within its kind: a `MoneyType`, an item, a card or a relic.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base/enums.h"
#include "core/economy/money_type.h"
#include "engine/base/ordered_map.h"

namespace engine {
class Fields;
}

namespace duskhold {

struct Resource {
    ResourceType type = ResourceType::MoneyType;
    int id = 0;
    /// Double, since a balance may pass 2^24, beyond which a float no longer holds every whole unit.
    double number = 0;
    Rarity rarity = Rarity::Common;
    int level = 0;

    static constexpr Resource Money(MoneyType money, double number) {
        return {ResourceType::MoneyType, static_cast<int>(money), number};
    }

    /// Refuses a negative value.
    bool Add(double value);
    /// Refuses a negative value, and more than there is.
    bool Sub(double value);
    /// Never below 0.
    void Set(double value) { number = value > 0 ? value : 0; }

    /// The path of its icon.
    std::string ResourceKey() const;
    std::string GetNameLocalize() const;
    std::string GetDescriptionLocalize() const;

    void Describe(engine::Fields& fields);
    bool operator==(const Resource&) const = default;
};

/// One piece of equipment in the inventory.
struct ItemResource : Resource {
    int inventoryId = 0;
    bool isEquipInventory = false;
    /// The upgrades recorded at each rarity, by its number.
    engine::OrderedMap<int, int> upgradeRarityDict;

    int GetUpgradeCount() const { return upgradeRarityDict.ValueOr(static_cast<int>(rarity)); }

    void Describe(engine::Fields& fields);
};

struct CostRequire {
    ResourceType costType = ResourceType::MoneyType;
    int costId = 0;
    float costNumber = 0;

    static constexpr CostRequire From(const Resource& resource) {
        return {resource.type, resource.id, static_cast<float>(resource.number)};
    }
    constexpr Resource GetResource() const { return {costType, costId, costNumber}; }
};
BOOST_DESCRIBE_STRUCT(CostRequire, (), (costType, costId, costNumber))

struct Reward {
    ResourceType resType = ResourceType::MoneyType;
    int resId = 0;
    float resNumber = 0;
    Rarity resRarity = Rarity::Common;
    int resLevel = 0;

    static constexpr Reward From(const Resource& resource) {
        return {resource.type, resource.id, static_cast<float>(resource.number), resource.rarity, resource.level};
    }
    static constexpr Reward Money(MoneyType money, float number) { return From(Resource::Money(money, number)); }

    constexpr Resource GetResource() const { return {resType, resId, resNumber, resRarity, resLevel}; }
    constexpr bool Is(MoneyType money) const {
        return resType == ResourceType::MoneyType && resId == static_cast<int>(money);
    }
    bool operator==(const Reward&) const = default;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (resType, resId, resNumber, resRarity, resLevel))

/// A second reward in a configuration row, without rarity or level.
struct Reward2 {
    ResourceType resType2 = ResourceType::MoneyType;
    int resId2 = 0;
    float resNumber2 = 0;

    constexpr Reward GetReward() const { return {resType2, resId2, resNumber2}; }
};
BOOST_DESCRIBE_STRUCT(Reward2, (), (resType2, resId2, resNumber2))

/// A reward that grows with some measure of progress.
struct RewardWithBonus {
    Reward reward;
    float valueBonus = 0;

    constexpr float GetBonus(float value) const { return valueBonus * value; }
    constexpr Reward GetReward(float value) const {
        Reward grown = reward;
        grown.resNumber += GetBonus(value);
        return grown;
    }
};
BOOST_DESCRIBE_STRUCT(RewardWithBonus, (), (reward, valueBonus))

} // namespace duskhold
