/*
 * Runs the cards of one battle, from the equipped dictionary to their removal. InitCard clears the
 * previous set, asks CardFactory for an object per equipped id, stores it in the one static list
 * and starts it. RemoveCards empties that list before it tells the cards to leave, and
 * GetCardInGame searches it by type. The texts shown for a card go through CardService by numeric
 * id, except the description, which is filled from the card's own copy of its star's row.
 */
#include "meta/cards/card_battle.h"

#include <algorithm>

#include "battle/core/battle_manager.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "engine/base/enum.h"
#include "meta/cards/card_service.h"
#include "online/tracking_service.h"

namespace duskhold {
namespace {

constexpr char DescriptionColour[] = "43A926";

/// The cards of this battle, in the order of their slots.
std::vector<std::unique_ptr<CardBase>>& CardInGameDict() {
    static std::vector<std::unique_ptr<CardBase>> cards;
    return cards;
}

} // namespace

std::string CardBase::GetIconPath() const {
    return CardService::GetIconResourcePath(static_cast<int>(type));
}

std::string CardBase::GetLocalizeName() const {
    return CardService::GetNameLocalize(static_cast<int>(type));
}

std::string CardBase::GetLocalizeDes() const {
    return cardContainer.GetLocalizeCard(static_cast<int>(type), DescriptionColour);
}

// Without a row the container keeps its default values, and the card still starts.
void CardBase::InitData() {
    if (const CardStatContainer* row = CardService::GetCardStatContainer(type)) {
        cardContainer = *row;
        cardContainer.SetRarity(row->GetRarity());
    }
    StartSettled();
}

// The card leaves first, so OnRemoveCard of a derived class runs after that and only has to undo
// what the class itself set up.
void CardBase::RemoveCard() {
    Leave();
    OnRemoveCard();
}

namespace CardService {

void InitCard() {
    RemoveCards();
    for (const auto& [slot, id] : GetCardEquipDictionary()) {
        std::unique_ptr<CardBase> card = CardFactory::Get(static_cast<CardId>(id));
        if (!card)
            continue;
        // The card is listed before it starts, so GetCardInGame already finds it while InitData
        // runs.
        CardBase& started = *CardInGameDict().emplace_back(std::move(card));
        started.InitData();
    }
}

// The vector taken out owns the cards until the loop ends, so each card still exists while the
// others are being removed.
void RemoveCards() {
    // A card's removal may reach the list again; it goes out of the list first.
    for (const std::unique_ptr<CardBase>& card : std::exchange(CardInGameDict(), {}))
        card->RemoveCard();
}

void TrackingCards() {
    for (const auto& [slot, id] : GetCardEquipDictionary()) {
        const std::optional<CardResource> card = GetCard(id);
        if (!card)
            continue;
        AnalyticsEventConfig config;
        config.battle_id = BattleManager::BattleId();
        config.card_name = GetNameLocalize(id);
        config.rarity = engine::EnumName(GetCardRarity(id));
        config.card_level = std::to_string(card->star);
        TrackingService::Send(AnalyticsEvent::card_battle, config);
    }
}

CardBase* GetCardInGame(CardId id) {
    const auto card = std::ranges::find(CardInGameDict(), id, [](const auto& each) { return each->type; });
    return card == CardInGameDict().end() ? nullptr : card->get();
}

const CardStatContainer* GetCardStatContainer(CardId id) {
    return GetCardStatContainer(static_cast<int>(id));
}

} // namespace CardService
} // namespace duskhold
