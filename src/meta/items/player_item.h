/// The saved inventory and the levels of its slots. Features reach them through `ItemService`; fusion and the refunds
/// also change items here.
#pragma once

#include "core/player/data_player.h"
#include "meta/items/item_config.h"

namespace duskhold {

struct PlayerItemSaveLoad : DataSave<ItemResource> {
    /// The id of the next new item, so that none is ever used twice.
    int inventoryIdMax = 0;
    /// From a slot, numbered as its item type, to the inventory id of what is in it.
    engine::OrderedMap<int, int> itemEquips;

    void Describe(engine::Fields& fields) { fields("0", dataList)("1", inventoryIdMax)("2", itemEquips); }
};

/// Every change is saved at once, unless its name says otherwise.
class PlayerItem final : public DataPlayerBaseGeneric<PlayerItemSaveLoad> {
public:
    PlayerItem() : DataPlayerBaseGeneric(DataPlayerType::PlayerItem) {}

    /// Null when absent. Good until the inventory is next added to, removed from or sorted.
    ItemResource* GetItem(int inventoryId);

    /// Gives the item its inventory id, and tells the quests of its rarity. Answers it as it was added.
    ItemResource AddNewItem(ItemResource item);
    /// For an item that is not equipped.
    bool RemoveItem(int inventoryId);
    bool RemoveItemWithoutSave(int inventoryId);
    void SetUpgradeRarity(int inventoryId, Rarity rarity, int upgradeCount);

    /// Refuses a slot that is taken.
    bool AddEquipmentItem(int slot, int inventoryId);
    bool RemoveEquipmentItem(int slot);

    /// Equipped items first and stones last; between them by rarity, upgrade count and id.
    void Sort();

private:
    void InitData() override;
    void AfterSynchroData() override { Sort(); }
    ItemResource& Append(ItemResource item);
};

struct ItemLevelData {
    /// From a slot to its level, from 0.
    engine::OrderedMap<int, int> levelSlot;

    void Describe(engine::Fields& fields) { fields("1", levelSlot); }
};

class PlayerItemLevel final : public DataPlayerBaseGeneric<ItemLevelData> {
public:
    PlayerItemLevel() : DataPlayerBaseGeneric(DataPlayerType::PlayerItemLevel) {}

    int GetLevelSlot(int slot) const { return dataBase.levelSlot.ValueOr(slot); }
    void SetLevelSlot(int slot, int level) {
        dataBase.levelSlot[slot] = level;
        Save();
    }
};

} // namespace duskhold
