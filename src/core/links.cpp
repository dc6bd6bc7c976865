/*
 * Owns the one set of core links and hands each group out by reference, so whoever connects a link
 * and whoever calls it reach the same object. The same set is walked to name the links that are
 * still empty.
 */
#include "core/links.h"

#include "core/link_check.h"

namespace duskhold::CoreLinks {
namespace {

/// Every group of the header, each under the name of its accessor.
struct Book {
    WindowLinks windows;
    KeeperLinks keepers;
    QuestLinks quests;
    DrawLinks draws;
    AnalyticsLinks analytics;
    AdventureLinks adventure;
};
BOOST_DESCRIBE_STRUCT(Book, (), (windows, keepers, quests, draws, analytics, adventure))

Book book;

} // namespace

// These stand in the namespace of their structs because the description of a type is looked up
// there.
BOOST_DESCRIBE_STRUCT(WindowLinks, (), (showNotification, showRewards))
BOOST_DESCRIBE_STRUCT(ResourceLinks, (), (grant, name, description))
BOOST_DESCRIBE_STRUCT(KeeperLinks, (), (item, card, relic))
BOOST_DESCRIBE_STRUCT(QuestLinks, (), (loggedIn, earned, spent))
BOOST_DESCRIBE_STRUCT(DrawLinks, (), (openBox))
BOOST_DESCRIBE_STRUCT(AnalyticsLinks, (), (resourceFlow, balance, firstOnline, onlineTime))
BOOST_DESCRIBE_STRUCT(AdventureLinks, (), (ticketsAway))

WindowLinks& Windows() {
    return book.windows;
}

KeeperLinks& Keepers() {
    return book.keepers;
}

ResourceLinks& Keeper(ResourceType type) {
    switch (type) {
    case ResourceType::Item: return book.keepers.item;
    case ResourceType::Card: return book.keepers.card;
    case ResourceType::Relic: return book.keepers.relic;
    case ResourceType::MoneyType: break;
    }
    // Money ends here. Its group is shared and lives as long as the program, and while nothing is
    // assigned to it, `name(5)` answers an empty string and `grant` does nothing.
    static ResourceLinks none;
    return none;
}

QuestLinks& Quests() {
    return book.quests;
}

DrawLinks& Draws() {
    return book.draws;
}

AnalyticsLinks& Analytics() {
    return book.analytics;
}

AdventureLinks& Adventure() {
    return book.adventure;
}

std::vector<std::string> Unconnected() {
    return UnconnectedIn(book, "CoreLinks");
}

} // namespace duskhold::CoreLinks
