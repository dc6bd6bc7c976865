/*
 * Runs item fusion, in which a main item eats two foods and takes one step up. The slots hold
 * inventory ids only, and the items are looked up afresh on each use. IsFoodForMainItem decides
 * what fits; CanFusionItem builds on it and guards both ways to fuse, FusionSuccess for the slots
 * and MergeAll for the whole inventory. Either way the foods are removed first, Step then changes
 * the main item, and the inventory is sorted and saved once at the end.
 */
#include "meta/items/item_fusion_service.h"

#include <algorithm>

#include "core/base/game_constant.h"
#include "core/text/localization.h"
#include "meta/items/player_item.h"
#include "ui/windows/ui_loader.h"

namespace duskhold::ItemFusionService {
namespace {

using GameConstant::NULL_NUMBER;

/// Slot to inventory id; never saved.
engine::OrderedMap<int, int> itemFusionEquips;

PlayerItem& Inventory() {
    return DataPlayer::GetModule<PlayerItem>();
}

const ItemUpgradeRarityCollection& Rarities() {
    return DataManager::ItemUpgradeRarities();
}

bool TellFail(std::string_view key) {
    UILoader::ShowNotification(Localization::Get("common", key));
    return false;
}

bool BelowUnique(const ItemResource& item) {
    return item.rarity < Rarity::Unique;
}

int Count(const ItemResource& item) {
    return item.GetUpgradeCount();
}

bool IsFull(const ItemResource& item) {
    // A rarity without a row is measured against the last row's count.
    return Count(item) >= Rarities().GetItemUpgradeRarityConfig(item.rarity).rarityUpgradeCount;
}

bool IsEnded(const ItemResource& item) {
    // Relies on the order of the table, with the highest rarity in its last row.
    const ItemUpgradeRarityConfig& last = Rarities().GetItemUpgradeRarityMaxConfig();
    return item.rarity >= last.rarity && Count(item) >= last.rarityUpgradeCount;
}

bool IsStone(int itemId) {
    return ItemService::IsSpecialUpgradeItem(itemId);
}

int TypeOf(int itemId) {
    // Brings a stone and the items it serves to the same number: 5002 % 5000 = 2 and 2013 / 1000 =
    // 2.
    return IsStone(itemId) ? itemId % 5000 : itemId / 1000;
}

Rarity Next(Rarity rarity) {
    return static_cast<Rarity>(static_cast<int>(rarity) + 1);
}

Reward RewardOf(const ItemResource& item) {
    return {ResourceType::Item, item.id, 1, item.rarity, item.level};
}

std::vector<std::vector<ItemResource>> InRows(const std::vector<ItemResource>& items) {
    std::vector<std::vector<ItemResource>> rows;
    for (const ItemResource& item : items) {
        if (rows.empty() || rows.back().size() == GameConstant::ITEM_INVENTORY_COLUMN)
            rows.emplace_back();
        rows.back().push_back(item);
    }
    return rows;
}

/// The first two foods for a main item, or fewer.
std::vector<ItemResource> FirstFoods(int inventoryId) {
    std::vector<ItemResource> foods;
    for (const auto& row : GetFoodItemWithFusion(inventoryId))
        for (const ItemResource& food : row)
            if (foods.size() < 2)
                foods.push_back(food);
    return foods;
}

std::vector<ItemResource> MergeCandidates() {
    std::vector<ItemResource> candidates;
    for (const ItemResource& item : ItemService::GetAllItem())
        if (BelowUnique(item) && !item.isEquipInventory)
            candidates.push_back(item);
    return candidates;
}

/// One step on an item in the inventory: a rarity, or a count. The caller saves.
void Step(ItemResource& item) {
    // With a limit of 2 the count goes from 0 to 2 over two fusions, and the third raises the
    // rarity. The old rarity's entry stays in the dictionary.
    if (BelowUnique(item) || IsFull(item))
        item.rarity = Next(item.rarity);
    else
        item.upgradeRarityDict[static_cast<int>(item.rarity)] = Count(item) + 1;
    // Sent after the change, so it carries the new rarity.
    PublisherService::NotifyListener(ItemService::GetItemReachRarity(item.id), 1, QuestLocation::All,
                                     {static_cast<float>(item.rarity)});
}

} // namespace

int GetItemTypeEquipInfusion() {
    // Counts up from 0, so the main slot is offered before the food slots.
    for (int index = 0; index < FusionSlots; ++index)
        if (!itemFusionEquips.contains(index))
            return index;
    return NULL_NUMBER;
}

bool EquipFusion(int index, int inventoryId) {
    const ItemResource* item = Inventory().GetItem(inventoryId);
    if (!item || index < 0 || index >= FusionSlots || itemFusionEquips.contains(index))
        return TellFail("equip_fail");
    if (index == 0 && IsStone(item->id))
        return TellFail("equip_main_item_plz");
    // Whether a food suits the main item is not asked here; CanFusionItem settles that.
    itemFusionEquips[index] = inventoryId;
    return true;
}

bool UnEquipFusion(int index, int inventoryId) {
    // The slot must hold exactly this item; an empty one reads as NULL_NUMBER and fails.
    if (!Inventory().GetItem(inventoryId) || itemFusionEquips.ValueOr(index, NULL_NUMBER) != inventoryId)
        return TellFail("equip_fail");
    itemFusionEquips.erase(index);
    return true;
}

bool IsEquipItemInFusion(int inventoryId) {
    return GetIndexUnEquipFusion(inventoryId) != NULL_NUMBER;
}

int GetIndexUnEquipFusion(int inventoryId) {
    for (const auto& [slot, id] : itemFusionEquips)
        if (id == inventoryId)
            return slot;
    return NULL_NUMBER;
}

std::optional<ItemResource> GetItemInSlot(int index) {
    const int id = itemFusionEquips.ValueOr(index, NULL_NUMBER);
    // Also empty when the item has left the inventory, for instance eaten in MergeAll, while its
    // id still stood in a slot.
    return id == NULL_NUMBER ? std::nullopt : ItemService::GetItemResource(id);
}

void ClearFusion() {
    itemFusionEquips.clear();
}

bool IsFoodForMainItem(const std::optional<ItemResource>& mainItem, const std::optional<ItemResource>& food) {
    if (!mainItem || !food || mainItem->inventoryId == food->inventoryId || IsEnded(*mainItem))
        return false;
    if (BelowUnique(*mainItem))
        return food->rarity == mainItem->rarity && food->id == mainItem->id;
    // From `Unique` up, an item with counts of its own is no food.
    if (Count(*food) >= 1)
        return false;
    // While counts are being filled the type is enough: main item 1003 takes 1007 or the stone
    // 5001 of the same rarity.
    if (!IsFull(*mainItem))
        return food->rarity == mainItem->rarity && TypeOf(food->id) == TypeOf(mainItem->id);
    // A full item needs true copies to rise, so the stones of its type no longer fit.
    return food->id == mainItem->id && food->rarity == mainItem->rarity;
}

bool FoodIsCopy(const std::optional<ItemResource>& mainItem) {
    if (!mainItem || IsEnded(*mainItem))
        return false;
    // Follows the same branches as IsFoodForMainItem, so the two have to change together.
    return BelowUnique(*mainItem) || IsFull(*mainItem);
}

bool CanFusionItem(const std::optional<ItemResource>& mainItem, const std::vector<ItemResource>& foodList) {
    // The size has to be tested, as all_of answers true for an empty list.
    if (!mainItem || foodList.size() < 2 || IsEnded(*mainItem))
        return false;
    // An equipped item is never eaten.
    return std::ranges::all_of(foodList, [&mainItem](const ItemResource& food) {
        return !food.isEquipInventory && IsFoodForMainItem(mainItem, food);
    });
}

std::vector<ItemResource> GetFoodsInSlots() {
    std::vector<ItemResource> foods;
    for (int index = 1; index < FusionSlots; ++index)
        if (const std::optional<ItemResource> food = GetItemInSlot(index))
            foods.push_back(*food);
    return foods;
}

std::optional<ItemResource> FusionSuccess() {
    const std::optional<ItemResource> main = GetItemInSlot(0);
    if (!CanFusionItem(main, GetFoodsInSlots()))
        return std::nullopt;
    for (const ItemResource& food : GetFoodsInSlots())
        Inventory().RemoveItemWithoutSave(food.inventoryId);
    // Looked up after the removals, because they can move the entries of the inventory.
    ItemResource* item = Inventory().GetItem(main->inventoryId);
    Step(*item);
    // Copied before Sort, which can move the entry that the pointer refers to.
    const ItemResource result = *item;
    ClearFusion();
    Inventory().Sort();
    Inventory().Save();
    return result;
}

bool CanMergeAll() {
    // Uses MergeAll's own test on the same candidates, so it is true just when that would merge
    // something.
    return std::ranges::any_of(
        MergeCandidates(), [](const ItemResource& item) { return CanFusionItem(item, FirstFoods(item.inventoryId)); });
}

std::vector<Reward> MergeAll() {
    std::vector<Reward> rewards;
    // Each merge removes two items, so there cannot be more useful passes than candidates.
    const std::size_t passes = MergeCandidates().size();
    for (std::size_t pass = 0; pass < passes; ++pass) {
        bool merged = false;
        // Items raised in one pass can be copies for the next: nine copies two rarities below
        // `Unique` become three, then one.
        for (const ItemResource& candidate : MergeCandidates()) {
            ItemResource* item = Inventory().GetItem(candidate.inventoryId);
            // A candidate may have been eaten earlier in this pass, and is then gone.
            if (!item || !BelowUnique(*item) || item->rarity != candidate.rarity)
                continue;
            const std::vector<ItemResource> foods = FirstFoods(item->inventoryId);
            if (!CanFusionItem(*item, foods))
                continue;
            for (const ItemResource& food : foods)
                Inventory().RemoveItemWithoutSave(food.inventoryId);
            // The pointer may have moved with the removals.
            item = Inventory().GetItem(candidate.inventoryId);
            Step(*item);
            rewards.push_back(RewardOf(*item));
            merged = true;
        }
        if (!merged)
            break;
    }
    Inventory().Sort();
    Inventory().Save();
    return rewards;
}

bool IsNewGrade(int inventoryId) {
    const auto item = ItemService::GetItemResource(inventoryId);
    // Also true for an ended item that is full, which is why GetNextRarity asks IsEnded as well.
    return item && (BelowUnique(*item) || IsFull(*item));
}

bool IsRarityUpgrade(int inventoryId) {
    const auto item = ItemService::GetItemResource(inventoryId);
    return item && !BelowUnique(*item) && !IsFull(*item);
}

int GetUpgradeCountNext(int inventoryId) {
    const auto item = ItemService::GetItemResource(inventoryId);
    if (!item || BelowUnique(*item))
        return 0;
    // A full item moves on to the count kept under the next rarity; otherwise a count of 1 becomes
    // 2.
    return IsFull(*item) ? item->upgradeRarityDict.ValueOr(static_cast<int>(item->rarity) + 1) : Count(*item) + 1;
}

Rarity GetNextRarity(int inventoryId) {
    const auto item = ItemService::GetItemResource(inventoryId);
    if (!item)
        return Rarity::Common;
    return IsNewGrade(inventoryId) && !IsEnded(*item) ? Next(item->rarity) : item->rarity;
}

bool IsEnded(int inventoryId) {
    const auto item = ItemService::GetItemResource(inventoryId);
    // An item that is not owned counts as ended.
    return !item || IsEnded(*item);
}

std::vector<std::vector<ItemResource>> GetAllItemFusion() {
    std::vector<ItemResource> items = ItemService::GetAllItem();
    // Stable, so items that tie keep their inventory order.
    std::ranges::stable_sort(items, [](const ItemResource& a, const ItemResource& b) {
        if (IsStone(a.id) != IsStone(b.id))
            return IsStone(a.id);
        if (a.rarity != b.rarity)
            return a.rarity > b.rarity;
        return Count(a) > Count(b);
    });
    return InRows(items);
}

std::vector<std::vector<ItemResource>> GetFoodItemWithFusion(int inventoryId) {
    const std::optional<ItemResource> main = ItemService::GetItemResource(inventoryId);
    if (!main)
        return {};
    std::vector<ItemResource> foods;
    // The main item itself may be equipped; only its foods may not.
    for (const ItemResource& item : ItemService::GetAllItem())
        if (item.inventoryId != inventoryId && !item.isEquipInventory && IsFoodForMainItem(main, item))
            foods.push_back(item);
    std::ranges::stable_partition(foods, [](const ItemResource& item) { return IsStone(item.id); });
    return InRows(foods);
}

} // namespace duskhold::ItemFusionService
