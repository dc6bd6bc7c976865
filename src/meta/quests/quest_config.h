/// The quests that exist: the rows of the daily, weekly and achievement lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/economy/resource.h"
#include "meta/quests/publisher_service.h"

namespace duskhold {

/// `Smaller` and `Bigger` include the equal value.
BOOST_DEFINE_ENUM_CLASS(CompareQuest, Smaller, Equal, Bigger)

/// One for each condition value that the quest's subject is posted with.
struct QuestCondition {
    CompareQuest compare = CompareQuest::Smaller;
    std::int64_t conditionValue = 0;
    /// The text that stands for the value in the description; the value itself when `key` is empty.
    std::string category;
    std::string key;

    bool Accepts(float value) const;
};
BOOST_DESCRIBE_STRUCT(QuestCondition, (), (compare, conditionValue, category, key))

struct BaseQuestData {
    /// A daily quest's pool, a weekly quest's group.
    int group = 0;
    int order = 0;
    int id = 0;
    QuestType type = QuestType::None;
    std::int64_t required = 0;
    std::vector<QuestCondition> condition;
    std::vector<Reward> rewards;
    /// Its icon, under "Graphics/IconQuest/".
    std::string sprite;
    QuestGoToType questGoToType = QuestGoToType::None;

    /// Whether an event with these condition values counts.
    bool Accepts(const std::vector<float>& values) const;
};
BOOST_DESCRIBE_STRUCT(BaseQuestData, (), (group, order, id, type, required, condition, rewards, sprite, questGoToType))

struct BaseQuestCollection {
    std::vector<BaseQuestData> dataGroups;

    /// Null for an id without a row.
    const BaseQuestData* GetQuestDataWithId(int id) const;
};
BOOST_DESCRIBE_STRUCT(BaseQuestCollection, (), (dataGroups))

/// The three lists, under "DailyQuestCollection", "AchievementCollection" and "WeeklyQuestCollection".
struct QuestAllCollection {
    static constexpr std::string_view file = "Collection/quest/all_quest_config";

    engine::OrderedMap<std::string, BaseQuestCollection> questDict;

    /// Throws a `DataError` for a quest with more or fewer conditions than its kind is posted with values, which it
    /// could never compare as meant.
    void Convert() const;
};
BOOST_DESCRIBE_STRUCT(QuestAllCollection, (), (questDict))

/// What sets one of the three lists apart, all values.
struct QuestList {
    QuestLocation location;
    /// Tags the grants of its quests for analytics.
    std::string_view source;
    /// The table of the daily pools or weekly groups that the campaign opens; null for the achievements, which are
    /// all open. The daily and the weekly tables share a form, so the list names the file.
    const char* unlockPath = nullptr;
    /// A claimed quest adds one of these, and they open the chests of the list's track. The achievements have no
    /// track: `None`, and no table of chests.
    MoneyType chestPoints = MoneyType::None;
    const char* chestPath = nullptr;
    /// Tags the grants of its chests.
    std::string_view chestSource = {};
};

namespace QuestLists {

/// The three lists, in the order of `QuestLocation`.
inline constexpr std::array<QuestList, 3> All{{
    {.location = QuestLocation::DailyQuest,
     .source = "daily_quest",
     .unlockPath = "Collection/quest/daily_unlock_config",
     .chestPoints = MoneyType::DailyChestPoint,
     .chestPath = "Collection/quest/daily_chest_config",
     .chestSource = "DailyChestView"},
    {.location = QuestLocation::Achievement, .source = "achievement"},
    {.location = QuestLocation::WeeklyQuest,
     .source = "weekly_quest",
     .unlockPath = "Collection/quest/weekly_unlock_config",
     .chestPoints = MoneyType::WeekChestPoint,
     .chestPath = "Collection/quest/weekly_chest_config",
     .chestSource = "WeeklyChestView"},
}};
static_assert(
    [] {
        for (std::size_t at = 0; at < All.size(); ++at)
            if (static_cast<std::size_t>(All[at].location) != at)
                return false;
        return true;
    }(),
    "each list stands at its own place");

/// Throws `std::out_of_range` for `QuestLocation::All`, which is no list.
const QuestList& Of(QuestLocation list);

} // namespace QuestLists

namespace DataManager {

/// `list` is one of the three.
const BaseQuestCollection& Quests(QuestLocation list);
/// The ids that head every day's selection.
const std::vector<int>& FixedDailyQuests();
/// The daily pools or the weekly groups that are open once `stage` is passed, none for the achievements. One listed
/// twice is answered twice.
std::vector<int> UnlockedQuestPools(QuestLocation list, int stage);

} // namespace DataManager
} // namespace duskhold
