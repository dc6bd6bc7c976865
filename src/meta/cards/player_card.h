/// The saved cards: what is owned, at which star, which card sits in which slot, and the slot level. Features reach
/// them through `CardService`.
#pragma once

#include "core/player/data_player.h"
#include "meta/cards/card_config.h"

namespace duskhold {

/// An owned card. `number` is the fragments held and not yet spent; the rarity and level of the base stay 0, since a
/// card's rarity is in its table and its level is its star.
struct CardResource : Resource {
    bool isEquipInventory = false;
    /// 0 until the first fragment arrives, then 1 up to the card's highest star.
    int star = 0;
    /// Fragments ever received: spending never lowers it.
    float count = 0;

    CardResource() = default;
    CardResource(int id, float number) : Resource{ResourceType::Card, id, number} { AddCount(number); }

    /// The first fragment makes the card owned at star 1.
    void AddCount(float amount) {
        if (amount > 0 && count == 0)
            star = 1;
        count += amount;
    }

    void Describe(engine::Fields& fields);
};

struct PlayerCardSaveLoad : DataSave<CardResource> {
    /// The number of different cards ever added.
    int inventoryIdMax = 0;
    /// From a slot, from 0, to the card in it. A free slot has no entry.
    engine::OrderedMap<int, int> cardEquips;
    /// A `count` of the slot table.
    int unlockEquipmentCount = 0;

    void AddNewData(CardResource card) {
        dataList.push_back(std::move(card));
        ++inventoryIdMax;
    }

    void Describe(engine::Fields& fields) {
        DataSave::Describe(fields);
        fields("1", inventoryIdMax)("2", cardEquips)("3", unlockEquipmentCount);
    }
};

/// Cards are found by id each time: the list is sorted after every change, so nothing keeps a place in it.
class PlayerCard final : public DataPlayerBaseGeneric<PlayerCardSaveLoad> {
public:
    PlayerCard() : DataPlayerBaseGeneric(DataPlayerType::PlayerCard) {}

    /// Null when not owned. Good until the list next changes.
    CardResource* GetItem(int id);
    const std::vector<CardResource>& GetAllItem() const { return dataBase.dataList; }
    const engine::OrderedMap<int, int>& GetEquipmentDict() const { return dataBase.cardEquips; }
    int GetInventoryIdMax() const { return dataBase.inventoryIdMax; }
    int GetUnlockEquipmentCount() const { return dataBase.unlockEquipmentCount; }

    /// Adds fragments, or the card itself, at star 0 for no fragments. Saves.
    bool AddCard(int id, float fragment);
    /// The slot must be free. Neither of these saves.
    bool AddEquipmentCard(int index, int cardId);
    bool RemoveEquipmentCard(int index);
    void SetUnlockEquipmentCount(int count) { dataBase.unlockEquipmentCount = count; }
    void AddUnlockEquipmentCount();

    /// Equipped cards first; otherwise as they were.
    void Sort();
};

} // namespace duskhold
