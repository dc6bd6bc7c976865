/*
 * Changes the saved cards and slot assignments held in dataBase. Fragments arrive through AddCard,
 * which tops up the card's entry or appends a new one, then sorts and saves; the two slot methods
 * sort but leave saving to their caller.
 */
#include "meta/cards/player_card.h"

#include <algorithm>

#include "meta/quests/publisher_service.h"

namespace duskhold {

void CardResource::Describe(engine::Fields& fields) {
    Resource::Describe(fields);
    fields("6", isEquipInventory)("7", star)("8", count);
}

CardResource* PlayerCard::GetItem(int id) {
    const auto card = std::ranges::find(dataBase.dataList, id, &CardResource::id);
    return card == dataBase.dataList.end() ? nullptr : &*card;
}

bool PlayerCard::AddCard(int id, float fragment) {
    if (CardResource* card = GetItem(id)) {
        card->number += fragment;
        card->AddCount(fragment);
    } else {
        dataBase.AddNewData(CardResource(id, fragment));
        PublisherService::NotifyListener(SubjectType::OwnedCardReachRarity, 1, QuestLocation::All,
                                         {static_cast<float>(DataManager::Cards().GetRarity(id))});
    }
    Sort();
    Save();
    return true;
}

// Sort reads isEquipInventory, which is not set here, so the card moves to the front only if its
// flag is set before this call.
bool PlayerCard::AddEquipmentCard(int index, int cardId) {
    if (dataBase.cardEquips.contains(index))
        return false;
    dataBase.cardEquips[index] = cardId;
    Sort();
    return true;
}

bool PlayerCard::RemoveEquipmentCard(int index) {
    const bool removed = dataBase.cardEquips.erase(index);
    Sort();
    return removed;
}

void PlayerCard::AddUnlockEquipmentCount() {
    ++dataBase.unlockEquipmentCount;
    Save();
}

void PlayerCard::Sort() {
    // False sorts before true, hence the negated flag.
    std::ranges::stable_sort(dataBase.dataList, {}, [](const CardResource& card) { return !card.isEquipInventory; });
}

} // namespace duskhold
