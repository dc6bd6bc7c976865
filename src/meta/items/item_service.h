/// The player's equipment: what is owned, what is equipped, and what it is worth in battle.
///
/// Items are answered as copies, and named by their inventory id. A missing id or slot is `GameConstant::NULL_NUMBER`.
#pragma once

#include <optional>

#include "meta/items/item_config.h"
#include "meta/quests/publisher_service.h"

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(ItemFilter, All, Weapon, Artifact, Mount, Hero)

namespace ItemService {

/// Gives the slots their levels, the first time. Answers the refund for the levels that items of an older save had
/// of their own, which they lose.
[[nodiscard]] std::vector<Reward> Init();
/// Has the core's item rewards and item names answered here.
void ConnectCore();

// The inventory, always in its own order.

std::optional<ItemResource> GetItemResource(int inventoryId);
std::vector<ItemResource> GetAllItem();
std::vector<ItemResource> GetItemWithType(ItemType type);
/// Cut into the rows of the inventory screen.
std::vector<std::vector<ItemResource>> GetAllItemWithFilter(ItemFilter filter);
ItemResource AddNewItem(int itemId, int level = 0, Rarity rarity = Rarity::Common);
bool IsHave(int itemId, std::optional<Rarity> rarity = {});
Rarity GetRarity(int inventoryId);
int GetUpgradeRarity(int inventoryId, Rarity rarity);
void SetUpgradeRarity(int inventoryId, Rarity rarity, int upgradeCount);

// The slots, numbered as the item types.

/// In the order in which they were equipped.
std::vector<ItemResource> GetAllItemEquips();
std::optional<ItemResource> GetEquipped(ItemType type);
/// The ids of the equipped items.
int GetCurrentWeaponPick();
int GetHorsePick();
int GetHeroPick();
/// What the hero wears in a slot with nothing equipped, and what a new player owns of it; `NULL_NUMBER` for none.
int StarterPick(ItemType type);
/// The slot itself while it is free.
int GetItemTypeEquip(int slot);
/// The slot that holds the item.
int GetIndexUnEquip(int inventoryId);

/// The slot must be free. The player is told of a failure.
bool Equip(int slot, int inventoryId);
bool UnEquip(int slot, int inventoryId);
/// Fills each free slot with the best item of its type.
void EquipDefault();
/// Tells the quests how many equipped items reach each rarity.
void CheckAllEquipRarity();

// Levels, stored from 0 and shown from 1.

int Level(const ItemResource& item);
void SetLevel(const ItemResource& item, int level);
/// Whether its slot may rise a level, the price aside: the item is there, is no stone, is below its last level, and
/// the next level has a price. The item window offers the level-up on this.
bool CanUpgrade(int inventoryId);
bool IsLevelMax(int inventoryId);
bool IsLevelMax(int itemId, int level);
std::vector<Resource> GetResourceUpgrade(int itemId, int level);
/// Raises the slot's level, free: for a level that was paid for otherwise.
bool UpgradeItem(const ItemResource& item);
/// Whether `BuyUpgrade` would buy it now: it may rise, and the player holds the price.
bool CanBuyUpgrade(int inventoryId);
/// Pays for the slot's next level and raises it, or does neither and answers false. The player is told of a shortfall.
bool BuyUpgrade(int inventoryId);
/// The red dot of the equipment button: whether the player can pay for the next level of something equipped.
bool IsNotification();
/// The red dot of one item's cell: it is equipped, not at its last level, and the player holds its next level's price.
/// Locked equipment does not matter here, as no cell is seen before it opens.
bool IsItemNotification(int inventoryId);

// Worth.

/// Null for an id without a row.
const ItemConfig* GetItemConfig(int itemId);
Grade ItemGrade(int itemId);
/// Null where the grade table has none.
const ItemRaritySubStat* GetItemStat(int itemId, Rarity rarity, int upgradeCount);
RPGStatType GetItemRPGStatType(int itemId);
/// What an item with this sub-stat adds to that stat at a stored level.
float GetStatAtLevel(int itemId, const ItemRaritySubStat& subStat, int level);
/// The same for the item as it is now; `GameConstant::NULL_NUMBER` without a sub-stat.
float GetStatItem(const ItemResource& item);
/// The perk tiers that act, by the id of each equipped item that has any.
engine::OrderedMap<int, std::vector<const ItemPerkConfig*>> GetPerksDict();

// What the quests hear of an item.

SubjectType GetItemUpgradeLevel(int itemId);
SubjectType GetItemReachRarity(int itemId);
SubjectType GetItemUpgradeCount(int itemId);

// Texts and pictures.

std::string GetNameLocalize(int itemId);
std::string GetDescriptionLocalize(int itemId);
std::string GetLocalizeActive(int itemId);
std::string GetLocalizePassive(int itemId);
/// Its stat, after its active skill if it is a weapon.
std::string GetLocalizeStatItem(const ItemResource& item);
/// A line for each of its perk tiers, greyed where its rarity has not reached the tier.
std::string GetPerkItem(const ItemResource& item);

std::string GetIconResourcePath(int itemId);
std::string GetIconRarity(Rarity rarity);
std::string GetIconCircleRarity(Rarity rarity);
std::string GetIconGradeItem(int itemId);
std::string GetIconStatItem(RPGStatType statType);

} // namespace ItemService
} // namespace duskhold
