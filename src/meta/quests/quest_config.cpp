/*
 * Reads the quest tables and decides whether an event counts for a row. Quests hands out the rows
 * of one list by reference and GetQuestDataWithId a pointer into them, while the pool tables stay
 * private to this code and leave it as plain ids. Convert rejects rows whose number of conditions
 * does not fit their kind, and BaseQuestData::Accepts relies on that when it pairs posted values
 * with conditions by position.
 */
#include "meta/quests/quest_config.h"

#include "core/data/res_loader.h"
#include "engine/base/log.h"

#include <fmt/format.h>

namespace duskhold {
namespace {

struct DailyRandomQuestPoolConfig {
    std::vector<int> idList;
};
BOOST_DESCRIBE_STRUCT(DailyRandomQuestPoolConfig, (), (idList))

struct DailyRandomQuestPoolCollection {
    static constexpr std::string_view file = "Collection/quest/daily_random_quest_pool_config";

    DailyRandomQuestPoolConfig dataGroups;
};
BOOST_DESCRIBE_STRUCT(DailyRandomQuestPoolCollection, (), (dataGroups))

struct PoolIntList {
    int poolId = 0;
};
BOOST_DESCRIBE_STRUCT(PoolIntList, (), (poolId))

struct QuestUnlockPoolConfig {
    /// A normal stage.
    int mileStone = 0;
    std::vector<PoolIntList> poolList;
};
BOOST_DESCRIBE_STRUCT(QuestUnlockPoolConfig, (), (mileStone, poolList))

struct QuestUnlockPoolCollection {
    // Both the daily and the weekly unlock table are read into this type, so it has no file
    // constant and the loader is given a path.
    std::vector<QuestUnlockPoolConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(QuestUnlockPoolCollection, (), (dataGroups))

} // namespace

bool QuestCondition::Accepts(float value) const {
    // A float holds whole numbers exactly up to 16,777,216, so Equal is dependable for values
    // within that range.
    const auto bound = static_cast<float>(conditionValue);
    switch (compare) {
    case CompareQuest::Smaller: return value <= bound;
    case CompareQuest::Equal: return value == bound;
    case CompareQuest::Bigger: return value >= bound;
    }
    // Reached only by a comparison outside the three named ones, which then accepts any value.
    return true;
}

bool BaseQuestData::Accepts(const std::vector<float>& values) const {
    // An event posted without values counts for every row of its kind, whatever the row's
    // conditions say.
    if (values.empty())
        return true;
    // The table is checked as it is read, so only a post with another count of values can differ.
    if (condition.size() != values.size())
        engine::Log::Fault(fmt::format("{} was posted with {} condition values, and its quest {} compares {}",
                                       engine::EnumName(type), values.size(), id, condition.size()));
    // std::equal takes its length from the values and is given no end for the conditions, so a
    // shorter condition list would be read past its end. With a longer one, only the leading
    // conditions are compared.
    if (condition.size() < values.size())
        return false;
    return std::equal(values.begin(), values.end(), condition.begin(),
                      [](float value, const QuestCondition& each) { return each.Accepts(value); });
}

void QuestAllCollection::Convert() const {
    for (const auto& [list, quests] : questDict) {
        for (const BaseQuestData& quest : quests.dataGroups) {
            const std::size_t posted = PublisherService::ConditionCount(quest.type);
            if (quest.condition.size() == posted)
                continue;
            // Vietnamese for "lacks" and "has too many". Equal counts were skipped above, so these
            // two cover the rest.
            const char* const problem = quest.condition.size() < posted ? "thiếu" : "thừa";
            throw engine::DataError(fmt::format("{}: {} {}: Quest Config csv bị {} điều kiện, Quest type: {}", file,
                                                list, quest.id, problem, engine::EnumName(quest.type)));
        }
    }
}

const BaseQuestData* BaseQuestCollection::GetQuestDataWithId(int id) const {
    // A linear search in which the first row wins if an id appears twice.
    const auto row = std::ranges::find(dataGroups, id, &BaseQuestData::id);
    return row == dataGroups.end() ? nullptr : &*row;
}

const BaseQuestCollection& DataManager::Quests(QuestLocation list) {
    // The enum's name is part of the key, so renaming a list in code breaks the lookup: DailyQuest
    // becomes "DailyQuestCollection".
    const std::string name = engine::EnumName(list) + "Collection";
    if (const BaseQuestCollection* found = ResLoader::Load<QuestAllCollection>().questDict.Find(name))
        return *found;
    engine::Log::Error(name + " null");
    // A missing list is logged and then behaves as an empty one, so lookups in it answer null.
    static const BaseQuestCollection none;
    return none;
}

const std::vector<int>& DataManager::FixedDailyQuests() {
    return ResLoader::Load<DailyRandomQuestPoolCollection>().dataGroups.idList;
}

const QuestList& QuestLists::Of(QuestLocation list) {
    return All.at(static_cast<std::size_t>(list));
}

std::vector<int> DataManager::UnlockedQuestPools(QuestLocation list, int stage) {
    const char* path = QuestLists::Of(list).unlockPath;
    std::vector<int> pools;
    if (!path)
        return pools;
    // Each row up to the stage adds its pools, not just the latest. With milestones 5, 10 and 20,
    // stage 12 opens the pools of 5 and 10.
    for (const QuestUnlockPoolConfig& row : ResLoader::Load<QuestUnlockPoolCollection>(path).dataGroups)
        if (row.mileStone <= stage)
            for (const PoolIntList& pool : row.poolList)
                pools.push_back(pool.poolId);
    return pools;
}

} // namespace duskhold
