/// The cards in a battle: each equipped card becomes one object of its own class, which reads its star's values, is
/// listed among the battle's bonus sources, hears the days and nights and does what the card says.
///
/// A card lives from the battle's start to its end. Six frames pass between its start and its effect, and between a
/// day's start and its day hook, so that the units it reaches stand by then.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/phase_source.h"
#include "meta/cards/card_config.h"

namespace duskhold {

class CardBase : public PhaseSource {
public:
    explicit CardBase(CardId type) : type(type) {}

    std::string GetIconPath() const override;
    std::string GetLocalizeName() const override;
    /// At the card's star, with its values in green.
    std::string GetLocalizeDes() const override;
    SourceType GetSourceType() const final { return SourceType::Card; }
    int GetRarity() const override { return static_cast<int>(cardContainer.GetRarity()); }

    /// Reads the star, starts listening, and six frames later runs the card. Returns at the wait.
    void InitData();
    void RemoveCard();

    const CardId type;
    const CardStatContainer& Stats() const { return cardContainer; }

protected:
    virtual void OnRemoveCard() {}

    /// The values of the card's star: a copy of its row, made as the card starts.
    CardStatContainer cardContainer;
};

namespace CardFactory {
/// Null for an id without a class.
std::unique_ptr<CardBase> Get(CardId id);
} // namespace CardFactory

namespace CardService {

/// One frame into a battle: a card object for each equipped card.
void InitCard();
/// At the battle's end. What the cards laid on units stays there: the units end with the battle.
void RemoveCards();
/// Reports each equipped card to analytics.
void TrackingCards();
/// Null when the card is not in this battle.
CardBase* GetCardInGame(CardId id);
/// The row of the owned card's star.
const CardStatContainer* GetCardStatContainer(CardId id);

} // namespace CardService
} // namespace duskhold
