/*
 * Holds the single book of links behind the accessors. Each accessor returns a reference into it,
 * so a link connected through one call is there for later callers. Unconnected passes the whole
 * book on to be checked.
 */
#include "ui/links.h"

#include "core/link_check.h"

namespace duskhold::UiLinks {
namespace {

/// Every group of the header, each under the name of its accessor.
struct Book {
    ItemLinks items;
    CardLinks cards;
    CampaignLinks campaign;
    TutorialLinks tutorial;
    AccountLinks account;
};
// Boost.Describe sees only the members named in these lists, so a new group or link must be added
// here too.
BOOST_DESCRIBE_STRUCT(Book, (), (items, cards, campaign, tutorial, account))

Book book;

} // namespace

BOOST_DESCRIBE_STRUCT(ItemLinks, (), (isGradeS, isSpecialUpgradeItem, showInfo))
BOOST_DESCRIBE_STRUCT(CardLinks, (), (borderPath, showInfo))
BOOST_DESCRIBE_STRUCT(CampaignLinks, (), (unlockCondition, pickNextStage, abandonStage))
BOOST_DESCRIBE_STRUCT(TutorialLinks, (), (isRunning))
BOOST_DESCRIBE_STRUCT(AccountLinks, (), (cards, userId))

ItemLinks& Items() {
    return book.items;
}

CardLinks& Cards() {
    return book.cards;
}

CampaignLinks& Campaign() {
    return book.campaign;
}

TutorialLinks& Tutorial() {
    return book.tutorial;
}

AccountLinks& Account() {
    return book.account;
}

std::vector<std::string> Unconnected() {
    return UnconnectedIn(book, "UiLinks");
}

} // namespace duskhold::UiLinks
