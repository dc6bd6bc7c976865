/// What the shared windows and widgets need from the features above them. `app/` connects each link once, at
/// start-up, which stops on one left unconnected, naming it. A new group is a member of the book in `links.cpp`.
#pragma once

#include "core/base/feature_type.h"
#include "core/economy/resource.h"
#include "core/links.h"

namespace engine {
class WidgetCore;
}

namespace duskhold::UiLinks {

struct ItemLinks {
    Link<bool(int itemId)> isGradeS;
    Link<bool(int itemId)> isSpecialUpgradeItem;
    /// Opens the information on an item that is in no inventory.
    Link<void(const ItemResource&)> showInfo;
};

struct CardLinks {
    Link<std::string(int cardId)> borderPath;
    Link<void(int cardId)> showInfo;
};

struct CampaignLinks {
    /// What unlocks the feature, as the player reads it; empty once it is unlocked.
    Link<std::string(FeatureType)> unlockCondition;
    /// Makes the highest stage reached the one being played.
    Link<void()> pickNextStage;
    /// Records the stage being played as a lost battle would.
    Link<void()> abandonStage;
};

struct TutorialLinks {
    Link<bool()> isRunning;
};

struct AccountLinks {
    /// Adds the cards of the cloud save's account and of the players' community to the settings.
    Link<void(engine::WidgetCore& parent)> cards;
    /// The id of the user signed in to the cloud save; empty when nobody is.
    Link<std::string()> userId;
};

ItemLinks& Items();
CardLinks& Cards();
CampaignLinks& Campaign();
TutorialLinks& Tutorial();
AccountLinks& Account();

/// The links of this header that nothing has connected, by name, such as "UiLinks::Cards().showInfo".
std::vector<std::string> Unconnected();

} // namespace duskhold::UiLinks
