/*
 * Changes an amount in place, finds its icon and texts, and gives its fields their keys in a
 * record. `Add` and `Sub` either apply the whole value or leave the number alone and answer false.
 * The texts of money come from the localization tables, while those of the other kinds are asked
 * of the keeper that `CoreLinks` has for the kind.
 */
#include "core/economy/resource.h"

#include "core/data/paths.h"
#include "core/links.h"
#include "core/text/localization.h"
#include "engine/data/record.h"

namespace duskhold {
namespace {

constexpr char unknownText[] = "{0}";

} // namespace

bool Resource::Add(double value) {
    // Negated so that NaN, for which the comparison is false, is refused as well.
    if (!(value >= 0))
        return false;
    number += value;
    return true;
}

bool Resource::Sub(double value) {
    if (!(value >= 0 && number >= value))
        return false;
    number -= value;
    return true;
}

std::string Resource::ResourceKey() const {
    switch (type) {
    case ResourceType::MoneyType: return PathOf(PathResourceUtils::iconResources, id);
    case ResourceType::Item: return PathOf(PathResourceUtils::iconItems, id);
    case ResourceType::Card: return PathOf(PathResourceUtils::iconCards, id);
    case ResourceType::Relic: return PathOf(PathResourceUtils::iconRelics, id);
    }
    return std::to_string(id);
}

std::string Resource::GetNameLocalize() const {
    if (type == ResourceType::MoneyType)
        return Localization::Get("money", Format("money_{0}", id));
    const auto& name = CoreLinks::Keeper(type).name;
    return name ? name(id) : unknownText;
}

std::string Resource::GetDescriptionLocalize() const {
    if (type == ResourceType::MoneyType)
        return Localization::Get("money", Format("description_money_{0}", id));
    const auto& description = CoreLinks::Keeper(type).description;
    return description ? description(id) : unknownText;
}

void Resource::Describe(engine::Fields& fields) {
    fields("0", type)("1", id)("2", number)("3", rarity)("4", level);
}

void ItemResource::Describe(engine::Fields& fields) {
    Resource::Describe(fields);
    // The base has written keys 0 to 4, so these must stay clear of them.
    fields("5", inventoryId)("7", isEquipInventory)("8", upgradeRarityDict);
}

} // namespace duskhold
