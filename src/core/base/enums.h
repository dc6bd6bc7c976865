/// The small enumerations that many features share, and lists of any enumeration's values.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/enum_list.h"

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(Rarity, Common, Rare, Epic, Unique, Legendary, Divine)
BOOST_DEFINE_ENUM_CLASS(UnitType, None, Enemy, Ally, Build, Hero, ScareRow, Npc)
/// `Easy` is what the player knows as normal.
BOOST_DEFINE_ENUM_CLASS(Difficulty, Easy, Hard, Nightmare)
BOOST_DEFINE_ENUM_CLASS(ResourceType, MoneyType, Item, Card, Relic)
BOOST_DEFINE_ENUM_CLASS(QuestLocation, DailyQuest, Achievement, WeeklyQuest, All)
/// Where the button of a quest's row sends the player.
BOOST_DEFINE_ENUM_CLASS(QuestGoToType, None, MainMenu, CardInventory, ItemInventory, IdleReward, GachaCard, GachaItem,
                        ShowAdsQuest, GoCampaign, FreeReward)

/// How a resource was obtained.
enum class PurchaseType { None = -1, Free, Ads, Currency, IAP };
BOOST_DESCRIBE_ENUM(PurchaseType, Free, Ads, Currency, IAP, None)

namespace EnumService {

/// Every value in ascending order, negative ones last.
template <class Enum>
const std::vector<Enum>& Values() {
    static const std::vector<Enum> values = [] {
        std::vector<Enum> all;
        for (const auto& each : engine::Enumerators<Enum>)
            all.push_back(each.value);
        std::stable_sort(all.begin(), all.end(),
                         [](Enum a, Enum b) { return static_cast<unsigned>(a) < static_cast<unsigned>(b); });
        return all;
    }();
    return values;
}

/// The names of `Values`.
template <class Enum>
std::vector<std::string> GetStringList() {
    std::vector<std::string> names;
    for (const Enum value : Values<Enum>())
        names.push_back(engine::EnumName(value));
    return names;
}

} // namespace EnumService
} // namespace duskhold
