#include "core/links.h"

#include <map>

#include "core/link_check.h"
#include "engine/base/enum.h"

namespace duskhold::CoreLinks {
namespace {

WindowLinks windows;
std::map<ResourceType, ResourceLinks> keepers;
QuestLinks quests;
DrawLinks draws;
AnalyticsLinks analytics;
AdventureLinks adventure;

} // namespace

BOOST_DESCRIBE_STRUCT(WindowLinks, (), (showNotification, showRewards))
BOOST_DESCRIBE_STRUCT(ResourceLinks, (), (grant, name, description))
BOOST_DESCRIBE_STRUCT(QuestLinks, (), (loggedIn, earned, spent))
BOOST_DESCRIBE_STRUCT(DrawLinks, (), (openBox))
BOOST_DESCRIBE_STRUCT(AnalyticsLinks, (), (resourceFlow, balance, firstOnline, onlineTime))
BOOST_DESCRIBE_STRUCT(AdventureLinks, (), (ticketsAway))

WindowLinks& Windows() {
    return windows;
}

ResourceLinks& Keeper(ResourceType type) {
    return keepers[type];
}

QuestLinks& Quests() {
    return quests;
}

DrawLinks& Draws() {
    return draws;
}

AnalyticsLinks& Analytics() {
    return analytics;
}

AdventureLinks& Adventure() {
    return adventure;
}

std::vector<std::string> Unconnected() {
    std::vector<std::string> unconnected;
    CollectUnconnected(windows, "CoreLinks::Windows()", unconnected);
    for (const auto& [type, name] : engine::Enumerators<ResourceType>)
        if (type != ResourceType::MoneyType)
            CollectUnconnected(Keeper(type), "CoreLinks::Keeper(" + std::string(name) + ")", unconnected);
    CollectUnconnected(quests, "CoreLinks::Quests()", unconnected);
    CollectUnconnected(draws, "CoreLinks::Draws()", unconnected);
    CollectUnconnected(analytics, "CoreLinks::Analytics()", unconnected);
    CollectUnconnected(adventure, "CoreLinks::Adventure()", unconnected);
    return unconnected;
}

} // namespace duskhold::CoreLinks
