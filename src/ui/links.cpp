#include "ui/links.h"

#include "core/link_check.h"

namespace duskhold::UiLinks {

BOOST_DESCRIBE_STRUCT(ItemLinks, (), (isGradeS, isSpecialUpgradeItem, showInfo))
BOOST_DESCRIBE_STRUCT(CardLinks, (), (borderPath, showInfo))
BOOST_DESCRIBE_STRUCT(CampaignLinks, (), (unlockCondition, pickNextStage, abandonStage))
BOOST_DESCRIBE_STRUCT(TutorialLinks, (), (isRunning))
BOOST_DESCRIBE_STRUCT(AccountLinks, (), (cards, userId))

ItemLinks& Items() {
    static ItemLinks links;
    return links;
}

CardLinks& Cards() {
    static CardLinks links;
    return links;
}

CampaignLinks& Campaign() {
    static CampaignLinks links;
    return links;
}

TutorialLinks& Tutorial() {
    static TutorialLinks links;
    return links;
}

AccountLinks& Account() {
    static AccountLinks links;
    return links;
}

std::vector<std::string> Unconnected() {
    std::vector<std::string> unconnected;
    CollectUnconnected(Items(), "UiLinks::Items()", unconnected);
    CollectUnconnected(Cards(), "UiLinks::Cards()", unconnected);
    CollectUnconnected(Campaign(), "UiLinks::Campaign()", unconnected);
    CollectUnconnected(Tutorial(), "UiLinks::Tutorial()", unconnected);
    CollectUnconnected(Account(), "UiLinks::Account()", unconnected);
    return unconnected;
}

} // namespace duskhold::UiLinks
