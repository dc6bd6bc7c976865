// The texts and picture paths of `ItemService`.
#include "core/data/paths.h"
#include "core/text/color_utils.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "engine/base/log.h"
#include "meta/items/item_service.h"
#include "ui/theme/theme.h"

namespace duskhold::ItemService {
namespace {

// The id is put into the pattern to make the key: "item_name_{0}" with 3000 looks up
// "item_name_3000" in the "item" table.
std::string ItemText(std::string_view keyPattern, int itemId) {
    return Localization::Get("item", Format(keyPattern, itemId));
}

/// With the weapon's values in its numbered places.
template <class Value>
std::string SkillText(std::string_view keyPattern, int itemId, std::vector<Value> ItemConfig::* values) {
    // The values keep the order of the config's list, so reordering that list changes which number
    // lands in which place of the text. An id without a row leaves the list empty, and the text is
    // still looked up.
    std::vector<FormatArgument> shown;
    if (const ItemConfig* config = GetItemConfig(itemId))
        for (const Value& value : config->*values)
            shown.emplace_back(value.GetLocalizeValue());
    return FormatList(ItemText(keyPattern, itemId), shown);
}

// Adds a log entry to what `GetItemConfig` answers. The result can still be null, so callers test
// it before use.
const ItemConfig* RequireConfig(int itemId) {
    const ItemConfig* config = GetItemConfig(itemId);
    if (!config)
        engine::Log::Error(Format("ItemConfig Null: {0}", itemId));
    return config;
}

} // namespace

std::string GetNameLocalize(int itemId) {
    return ItemText("item_name_{0}", itemId);
}

std::string GetDescriptionLocalize(int itemId) {
    return ItemText("item_des_{0}", itemId);
}

std::string GetLocalizeActive(int itemId) {
    // The 4 in the pattern is a fixed part of the key, written straight before the id: an id of 12
    // gives "item_412_active_des".
    return SkillText("item_4{0}_active_des", itemId, &ItemConfig::activeStatConfigs);
}

std::string GetLocalizePassive(int itemId) {
    return SkillText("item_4{0}_passive_des", itemId, &ItemConfig::passiveStatConfigs);
}

std::string GetLocalizeStatItem(const ItemResource& item) {
    // Needed only as a check: an unknown id is logged and ends here with an empty text, before any
    // stat is worked out.
    if (!RequireConfig(item.id))
        return "";
    const float amount = GetStatItem(item);
    // `GetStatItem` answers `NULL_NUMBER` where there is no sub-stat, so the amount must not be
    // shown until this lookup has succeeded.
    const ItemRaritySubStat* subStat = GetItemStat(item.id, item.rarity, item.GetUpgradeCount());
    if (!subStat)
        return "Error-Error";

    std::string text = ItemTypeEnum(item.id) == ItemType::Weapon ? GetLocalizeActive(item.id) + "\n" : "";
    // The test is on the sub-stat's own value, while the number shown is the amount at the item's
    // present level. A value of 0 or less adds no stat line.
    if (subStat->value > 0)
        text += Localization::Get("stats", Format("stat_{0}", static_cast<int>(GetItemRPGStatType(item.id)))) + " " +
                U::GetValueLocalize(Format("+{0}", amount));
    return text;
}

std::string GetPerkItem(const ItemResource& item) {
    const ItemConfig* config = RequireConfig(item.id);
    if (!config)
        return "";
    std::vector<std::string> lines;
    for (const ItemPerkConfig& tier : config->perkConfigs) {
        const Rarity rarity = tier.rarityUnlock;
        // A tier that opens at Common gets no line, so an item whose tiers all open there ends up
        // with an empty text.
        if (rarity == Rarity::Common)
            continue;
        const std::string name = Localization::Get("rarity", Format("rarity_{0}", static_cast<int>(rarity)));
        const std::string perk = tier.GetLocalize(item.id);
        // A tier that the item has yet to reach is shown greyed, so that a player sees what a fusion would bring.
        lines.push_back(Theme::RarityText(static_cast<int>(rarity), name) + ": " +
                        (rarity > item.rarity ? ColorUtils::GetStringWithColor(ColorUtils::Color4, perk) : perk));
    }
    // The break goes before a line and only once there is text, so two lines are joined by one
    // break and none trails at the end.
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::string GetIconResourcePath(int itemId) {
    return PathOf(PathResourceUtils::iconItems, itemId);
}

std::string GetIconRarity(Rarity rarity) {
    return PathOf(PathResourceUtils::iconRarity, static_cast<int>(rarity));
}

std::string GetIconCircleRarity(Rarity rarity) {
    return PathOf(PathResourceUtils::iconCircleRarity, static_cast<int>(rarity));
}

std::string GetIconGradeItem(int itemId) {
    constexpr const char* names[] = {"a", "s", "sr"};
    // Grade 0 gives "a", 1 gives "s" and 2 gives "sr". The clamp keeps the index inside the array:
    // a grade of 5 also reads "sr", and a negative one "a".
    return PathOf(PathResourceUtils::iconItemGrade, names[std::clamp(static_cast<int>(ItemGrade(itemId)), 0, 2)]);
}

std::string GetIconStatItem(RPGStatType statType) {
    return PathOf(PathResourceUtils::iconStatGame, static_cast<int>(statType));
}

} // namespace duskhold::ItemService
