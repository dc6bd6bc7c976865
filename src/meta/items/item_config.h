/// What the items are: weapons, artifacts, mounts and heroes, and the stones that serve in fusing them.
///
/// An item's id is its type x 1000 + a number. It is equipped in the slot of its type, and its level is that slot's.
#pragma once

#include <string>
#include <vector>

#include "battle/core/stats/stat_type.h"
#include "core/base/game_constant.h"
#include "core/economy/resource.h"

namespace duskhold {

enum class ItemType { Weapon = 1, Artifact, Mount, Hero, Stone };
BOOST_DESCRIBE_ENUM(ItemType, Weapon, Artifact, Mount, Hero, Stone)

/// It belongs to the item's id, and never changes.
BOOST_DEFINE_ENUM_CLASS(Grade, A, S, SR)
BOOST_DEFINE_ENUM_CLASS(WeaponForm, None, Melee, Range)

namespace ItemService {

constexpr ItemType ItemTypeEnum(int itemId) {
    return static_cast<ItemType>(itemId / 1000);
}
constexpr bool IsSpecialUpgradeItem(int itemId) {
    return ItemTypeEnum(itemId) == ItemType::Stone;
}
/// The stone of the item's type.
constexpr int GetSpecialUpgradeItem(int itemId) {
    return GameConstant::SPECIAL_UPGRADE_ITEM + static_cast<int>(ItemTypeEnum(itemId));
}
constexpr bool IsRarityMax(Rarity rarity) {
    return rarity >= Rarity::Divine;
}

} // namespace ItemService

// A value has a label for the designers, and a unit: "%" marks a fraction that is shown as a percentage.

struct PerkStatConfig {
    std::string perkNameStat;
    std::string perkStatType;
    float value = 0;

    std::string GetLocalizeValue() const;
};
BOOST_DESCRIBE_STRUCT(PerkStatConfig, (), (perkNameStat, perkStatType, value))

struct PassiveStatConfig {
    std::string passiveNameStat;
    std::string passiveStatType;
    float passiveValue = 0;

    std::string GetLocalizeValue() const;
};
BOOST_DESCRIBE_STRUCT(PassiveStatConfig, (), (passiveNameStat, passiveStatType, passiveValue))

struct ActiveStatConfig {
    std::string activeNameStat;
    std::string activeStatType;
    float activeValue = 0;

    std::string GetLocalizeValue() const;
};
BOOST_DESCRIBE_STRUCT(ActiveStatConfig, (), (activeNameStat, activeStatType, activeValue))

/// One tier of an item's perks, which acts from its rarity on.
struct ItemPerkConfig {
    Rarity rarityUnlock = Rarity::Common;
    std::vector<PerkStatConfig> statConfigs;

    std::string GetLocalize(int itemId) const;
};
BOOST_DESCRIBE_STRUCT(ItemPerkConfig, (), (rarityUnlock, statConfigs))

struct ItemConfig {
    int id = 0;
    WeaponForm form = WeaponForm::None;
    /// Added to the hero's own while the item is equipped.
    float attackSpeed = 0;
    float attackRange = 0;
    std::vector<ItemPerkConfig> perkConfigs;
    /// A weapon's values a, b, c and so on.
    std::vector<PassiveStatConfig> passiveStatConfigs;
    std::vector<ActiveStatConfig> activeStatConfigs;

    /// The tier of exactly that rarity, or null.
    const ItemPerkConfig* GetItemPerkConfig(Rarity rarity) const;
};
BOOST_DESCRIBE_STRUCT(ItemConfig, (),
                      (id, form, attackSpeed, attackRange, perkConfigs, passiveStatConfigs, activeStatConfigs))

struct ItemCollection {
    static constexpr std::string_view file = "Collection/item/item_config";

    std::vector<ItemConfig> dataGroups;

    /// Null for an id without a row.
    const ItemConfig* GetItemConfig(int id) const;
};
BOOST_DESCRIBE_STRUCT(ItemCollection, (), (dataGroups))

/// One currency of a level-up's price. In the formula a is `costNumber`, b the bonus and c the slot's stored level.
struct ItemLevelContainer {
    CostRequire costRequires;
    float bonus = 0;
    std::string formula;
};
BOOST_DESCRIBE_STRUCT(ItemLevelContainer, (), (costRequires, bonus, formula))

struct ItemUpgradeConfig {
    int id = 0;
    Grade grade = Grade::A;
    /// The number of levels, which are stored from 0.
    int levelUpgradeMax = 1;
    std::vector<ItemLevelContainer> container;
};
BOOST_DESCRIBE_STRUCT(ItemUpgradeConfig, (), (id, grade, levelUpgradeMax, container))

struct ItemUpgradeCollection {
    static constexpr std::string_view file = "Collection/item/item_upgrade_config";

    std::vector<ItemUpgradeConfig> dataGroups;

    Grade GetGrade(int itemId) const;
    int GetLevelMax(int itemId) const;
    /// The price of going from that stored level to the next.
    std::vector<Resource> GetCostRequire(int itemId, int level) const;
};
BOOST_DESCRIBE_STRUCT(ItemUpgradeCollection, (), (dataGroups))

struct ItemRaritySubStat {
    int upgradeCount = 0;
    /// Before the level formula.
    float value = 0;
    RPGStatModType statModType = RPGStatModType::BaseAdd;
};
BOOST_DESCRIBE_STRUCT(ItemRaritySubStat, (), (upgradeCount, value, statModType))

struct ItemRarityStat {
    Rarity rarity = Rarity::Common;
    std::vector<ItemRaritySubStat> subStatList;
};
BOOST_DESCRIBE_STRUCT(ItemRarityStat, (), (rarity, subStatList))

struct ItemGradeStatContainer {
    Grade grade = Grade::A;
    std::vector<ItemRarityStat> rarityStats;
};
BOOST_DESCRIBE_STRUCT(ItemGradeStatContainer, (), (grade, rarityStats))

/// The stat that items of one type raise. In the formula a is the sub-stat's value, b the bonus and c the stored level.
struct ItemGradeStatConfig {
    ItemType itemType{};
    RPGStatType statType = RPGStatType::None;
    float bonus = 0;
    std::string formula;
    std::vector<ItemGradeStatContainer> container;
};
BOOST_DESCRIBE_STRUCT(ItemGradeStatConfig, (), (itemType, statType, bonus, formula, container))

struct ItemGradeStatCollection {
    static constexpr std::string_view file = "Collection/item/item_grade_config";

    std::vector<ItemGradeStatConfig> dataGroups;

    /// An empty row for a type that has none.
    const ItemGradeStatConfig& GetRow(ItemType type) const;
    /// The rarity's last sub-stat where none has that count; null where the rarity has none.
    const ItemRaritySubStat* GetStatWithGradeAndRarity(ItemType type, Grade grade, Rarity rarity,
                                                       int upgradeCount) const;
};
BOOST_DESCRIBE_STRUCT(ItemGradeStatCollection, (), (dataGroups))

/// From `Unique` on, a rarity holds this many upgrade counts before a fusion raises it.
struct ItemUpgradeRarityConfig {
    Rarity rarity = Rarity::Common;
    int rarityUpgradeCount = 0;
};
BOOST_DESCRIBE_STRUCT(ItemUpgradeRarityConfig, (), (rarity, rarityUpgradeCount))

struct ItemUpgradeRarityCollection {
    static constexpr std::string_view file = "Collection/item/item_upgrade_rarity_config";

    std::vector<ItemUpgradeRarityConfig> dataGroups;

    /// The last row for a rarity without one.
    const ItemUpgradeRarityConfig& GetItemUpgradeRarityConfig(Rarity rarity) const;
    /// The final rarity and its final count.
    const ItemUpgradeRarityConfig& GetItemUpgradeRarityMaxConfig() const {
        return dataGroups.at(dataGroups.size() - 1);
    }
};
BOOST_DESCRIBE_STRUCT(ItemUpgradeRarityCollection, (), (dataGroups))

namespace DataManager {

const ItemCollection& Items();
const ItemUpgradeCollection& ItemUpgrades();
const ItemGradeStatCollection& ItemGradeStats();
const ItemUpgradeRarityCollection& ItemUpgradeRarities();

} // namespace DataManager
} // namespace duskhold
