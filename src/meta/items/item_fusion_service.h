/// Fusion: an item rises in rarity by eating two others. Below `Unique` they must be copies of it; from `Unique` up
/// each fusion adds one count until the rarity's count is full, and the fusion after that raises the rarity.
///
/// The three fusion slots live in memory only: slot 0 holds the main item, slots 1 and 2 the foods.
#pragma once

#include "meta/items/item_service.h"

namespace duskhold::ItemFusionService {

inline constexpr int FusionSlots = 3;

/// The first free slot; `GameConstant::NULL_NUMBER` when all are taken.
int GetItemTypeEquipInfusion();
/// The slot must be free. A stone cannot be the main item.
bool EquipFusion(int index, int inventoryId);
bool UnEquipFusion(int index, int inventoryId);
bool IsEquipItemInFusion(int inventoryId);
int GetIndexUnEquipFusion(int inventoryId);
/// The item in a slot, if any.
std::optional<ItemResource> GetItemInSlot(int index);
void ClearFusion();

bool IsFoodForMainItem(const std::optional<ItemResource>& mainItem, const std::optional<ItemResource>& food);
bool FoodIsCopy(const std::optional<ItemResource>& mainItem);
/// Whether the foods may be fused into the main item: each unequipped and fit for it.
bool CanFusionItem(const std::optional<ItemResource>& mainItem, const std::vector<ItemResource>& foodList);
/// The foods in the slots.
std::vector<ItemResource> GetFoodsInSlots();

/// Fuses the items of the slots; answers the main item as it has become, or nothing when the slots may not be fused.
std::optional<ItemResource> FusionSuccess();
bool CanMergeAll();
/// Every fusion of copies that the inventory allows below `Unique`, in passes. Answers the merged items, one a merge.
std::vector<Reward> MergeAll();

// What the next fusion of an owned item brings.

bool IsNewGrade(int inventoryId);
bool IsRarityUpgrade(int inventoryId);
int GetUpgradeCountNext(int inventoryId);
Rarity GetNextRarity(int inventoryId);
/// Whether the item can rise no further.
bool IsEnded(int inventoryId);

/// Every owned item, stones and then by rarity and count, in rows of five.
std::vector<std::vector<ItemResource>> GetAllItemFusion();
/// The unequipped items that the main item can eat, stones first, in rows of five.
std::vector<std::vector<ItemResource>> GetFoodItemWithFusion(int inventoryId);

} // namespace duskhold::ItemFusionService
