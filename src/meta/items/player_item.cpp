/*
 * Keeps the saved list of items and the map from slots to the items in them. What is equipped is
 * recorded twice, in the slot map and as a flag on the item, and the two equipment methods change
 * both together. Ids come from a saved counter, through one private append. Items are held by
 * value in the list, so a pointer or reference to one must not be used after an append, removal or
 * sort.
 */
#include "meta/items/player_item.h"

#include "core/text/format.h"
#include "engine/base/log.h"
#include "meta/items/item_service.h"

namespace duskhold {
namespace {

constexpr int startingItems[] = {GameConstant::WEAPON_DEFAULT, 3000, 4000};

// A smaller tuple comes first and false sorts before true, hence the negated flag and the negative
// rarity and count: rarity 2 becomes -2 and goes ahead of rarity 1 at -1. Stones share one worth,
// so the stable sort leaves them in the order they had.
auto InventoryOrder(const ItemResource& item) {
    const bool isStone = ItemService::IsSpecialUpgradeItem(item.id);
    const auto worth =
        isStone ? std::tuple(0, 0, 0) : std::tuple(-static_cast<int>(item.rarity), -item.GetUpgradeCount(), item.id);
    return std::tuple(!item.isEquipInventory, isStone, worth);
}

} // namespace

void PlayerItem::InitData() {
    // These go through `Append` and not `AddNewItem`, so no quest hears of them.
    for (const int id : startingItems)
        Append({{ResourceType::Item, id, 1}});
}

ItemResource& PlayerItem::Append(ItemResource item) {
    // The item takes the counter's value before it rises: from 0, three items get 0, 1 and 2.
    item.inventoryId = dataBase.inventoryIdMax++;
    return dataBase.dataList.emplace_back(std::move(item));
}

ItemResource* PlayerItem::GetItem(int inventoryId) {
    const auto item = std::ranges::find(dataBase.dataList, inventoryId, &ItemResource::inventoryId);
    return item == dataBase.dataList.end() ? nullptr : &*item;
}

ItemResource PlayerItem::AddNewItem(ItemResource item) {
    // This is a copy on purpose: after `Sort`, a reference into the list could name a different
    // item.
    const ItemResource added = Append(std::move(item));
    PublisherService::NotifyListener(ItemService::GetItemReachRarity(added.id), 1, QuestLocation::All,
                                     {static_cast<float>(added.rarity)});
    Sort();
    Save();
    return added;
}

bool PlayerItem::RemoveItemWithoutSave(int inventoryId) {
    if (std::erase_if(dataBase.dataList, [&](const ItemResource& item) { return item.inventoryId == inventoryId; }) > 0)
        return true;
    // Nothing the player can do about it: it tells of a fault in the caller.
    engine::Log::Warning(Format("There is no item {0} to remove", inventoryId));
    return false;
}

bool PlayerItem::RemoveItem(int inventoryId) {
    if (!RemoveItemWithoutSave(inventoryId))
        return false;
    Save();
    return true;
}

void PlayerItem::SetUpgradeRarity(int inventoryId, Rarity rarity, int upgradeCount) {
    if (ItemResource* item = GetItem(inventoryId)) {
        item->upgradeRarityDict[static_cast<int>(rarity)] = upgradeCount;
        Save();
    }
}

bool PlayerItem::AddEquipmentItem(int slot, int inventoryId) {
    ItemResource* item = GetItem(inventoryId);
    // Both refusals come before the first write, so a failed call leaves slot and flag as they
    // were.
    if (!item || dataBase.itemEquips.contains(slot))
        return false;
    dataBase.itemEquips[slot] = inventoryId;
    // Set before `Sort`, which reads the flag to bring the item to the front.
    item->isEquipInventory = true;
    Sort();
    Save();
    return true;
}

bool PlayerItem::RemoveEquipmentItem(int slot) {
    const int* inventoryId = dataBase.itemEquips.Find(slot);
    if (!inventoryId)
        return false;
    // The slot is freed even if its item is no longer in the list. The id is read through a
    // pointer into the map, so this has to come before the erase.
    if (ItemResource* item = GetItem(*inventoryId))
        item->isEquipInventory = false;
    dataBase.itemEquips.erase(slot);
    Sort();
    Save();
    return true;
}

void PlayerItem::Sort() {
    std::ranges::stable_sort(dataBase.dataList, {}, InventoryOrder);
}

} // namespace duskhold
