#include "core/links.h"

#include <map>

namespace duskhold::CoreLinks {
namespace {

WindowLinks windows;
std::map<ResourceType, ResourceLinks> keepers;
QuestLinks quests;
AnalyticsLinks analytics;

} // namespace

WindowLinks& Windows() {
    return windows;
}

ResourceLinks& Keeper(ResourceType type) {
    return keepers[type];
}

QuestLinks& Quests() {
    return quests;
}

AnalyticsLinks& Analytics() {
    return analytics;
}

} // namespace duskhold::CoreLinks
