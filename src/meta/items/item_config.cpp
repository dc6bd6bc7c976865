/*
 * Answers questions about items from the tables that ResLoader supplies. Lookups scan the rows in
 * order, and each settles for itself what a missing row means: null, a default value or the
 * table's last row. The pointers it returns lead into the loaded tables, so they last no longer
 * than those do.
 */
#include "meta/items/item_config.h"

#include "core/data/res_loader.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "core/util/formula.h"

namespace duskhold {
namespace {

// The first match wins where a key is repeated. The result points into `rows`, so adding or
// removing rows can leave it dangling.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::* field, Key key) {
    const auto row = std::ranges::find(rows, key, field);
    return row == rows.end() ? nullptr : &*row;
}

} // namespace

std::string PerkStatConfig::GetLocalizeValue() const {
    return U::GetValueLocalize(value, perkStatType);
}

std::string PassiveStatConfig::GetLocalizeValue() const {
    return U::GetValueLocalize(passiveValue, passiveStatType);
}

std::string ActiveStatConfig::GetLocalizeValue() const {
    return U::GetValueLocalize(activeValue, activeStatType);
}

std::string ItemPerkConfig::GetLocalize(int itemId) const {
    constexpr std::size_t mostValues = 7;
    // The rarity's name is part of the key, so each tier has its own text: item 1001 looks for a
    // key that begins with "item_41001_".
    const std::string key = Format("item_4{0}_{1}_des", itemId, U::ToUnderScoreCase(engine::EnumName(rarityUnlock)));
    std::vector<FormatArgument> values;
    // With eight or more stats `values` stays empty, and the text is formatted with no arguments.
    if (statConfigs.size() <= mostValues)
        for (const PerkStatConfig& stat : statConfigs)
            values.emplace_back(stat.GetLocalizeValue());
    return FormatList(Localization::Get("item", key), values);
}

const ItemPerkConfig* ItemConfig::GetItemPerkConfig(Rarity rarity) const {
    return FindRow(perkConfigs, &ItemPerkConfig::rarityUnlock, rarity);
}

const ItemConfig* ItemCollection::GetItemConfig(int id) const {
    return FindRow(dataGroups, &ItemConfig::id, id);
}

Grade ItemUpgradeCollection::GetGrade(int itemId) const {
    const ItemUpgradeConfig* row = FindRow(dataGroups, &ItemUpgradeConfig::id, itemId);
    return row ? row->grade : Grade::A;
}

int ItemUpgradeCollection::GetLevelMax(int itemId) const {
    const ItemUpgradeConfig* row = FindRow(dataGroups, &ItemUpgradeConfig::id, itemId);
    // The fallback of 1 makes stored level 0 the last one, so an item without a row cannot be
    // levelled.
    return row ? row->levelUpgradeMax : 1;
}

std::vector<Resource> ItemUpgradeCollection::GetCostRequire(int itemId, int level) const {
    std::vector<Resource> price;
    for (const ItemUpgradeConfig& row : dataGroups) {
        if (row.id != itemId)
            continue;
        for (const ItemLevelContainer& entry : row.container) {
            Resource& amount = price.emplace_back(entry.costRequires.GetResource());
            // `amount.number` comes in as the base cost and is overwritten with the result. Cost
            // 100 and bonus 20 at stored level 3 put a = 100, b = 20 and c = 3 into the formula.
            amount.number =
                U::CalculatorStatFormula(entry.formula, entry.bonus, amount.number, static_cast<float>(level));
        }
    }
    return price;
}

const ItemGradeStatConfig& ItemGradeStatCollection::GetRow(ItemType type) const {
    // Static, because a reference to it is returned and has to outlive the call.
    static const ItemGradeStatConfig none;
    const ItemGradeStatConfig* row = FindRow(dataGroups, &ItemGradeStatConfig::itemType, type);
    return row ? *row : none;
}

const ItemRaritySubStat* ItemGradeStatCollection::GetStatWithGradeAndRarity(ItemType type, Grade grade, Rarity rarity,
                                                                            int upgradeCount) const {
    for (const ItemGradeStatConfig& row : dataGroups) {
        for (const ItemGradeStatContainer& container : row.container) {
            const ItemRarityStat* stat = FindRow(container.rarityStats, &ItemRarityStat::rarity, rarity);
            if (row.itemType != type || container.grade != grade || !stat)
                continue;
            const ItemRaritySubStat* exact = FindRow(stat->subStatList, &ItemRaritySubStat::upgradeCount, upgradeCount);
            // With counts 0, 1 and 2 in the list, an upgrade count of 5 gets the row of 2. An
            // empty list gives null, as it has no last row.
            return exact || stat->subStatList.empty() ? exact : &stat->subStatList.back();
        }
    }
    return nullptr;
}

const ItemUpgradeRarityConfig& ItemUpgradeRarityCollection::GetItemUpgradeRarityConfig(Rarity rarity) const {
    const ItemUpgradeRarityConfig* row = FindRow(dataGroups, &ItemUpgradeRarityConfig::rarity, rarity);
    // Needs at least one row: the lookup of the last one throws on an empty table.
    return row ? *row : GetItemUpgradeRarityMaxConfig();
}

const ItemCollection& DataManager::Items() {
    return ResLoader::Load<ItemCollection>();
}

const ItemUpgradeCollection& DataManager::ItemUpgrades() {
    return ResLoader::Load<ItemUpgradeCollection>();
}

const ItemGradeStatCollection& DataManager::ItemGradeStats() {
    return ResLoader::Load<ItemGradeStatCollection>();
}

const ItemUpgradeRarityCollection& DataManager::ItemUpgradeRarities() {
    return ResLoader::Load<ItemUpgradeRarityCollection>();
}

} // namespace duskhold
