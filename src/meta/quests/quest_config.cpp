#include "meta/quests/quest_config.h"

#include "core/data/paths.h"
#include "core/data/res_loader.h"
#include "engine/base/log.h"

namespace duskhold {
namespace {

struct QuestAllCollection {
    engine::OrderedMap<std::string, BaseQuestCollection> questDict;
};
BOOST_DESCRIBE_STRUCT(QuestAllCollection, (), (questDict))

struct DailyRandomQuestPoolConfig {
    std::vector<int> idList;
};
BOOST_DESCRIBE_STRUCT(DailyRandomQuestPoolConfig, (), (idList))

struct DailyRandomQuestPoolCollection {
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
    std::vector<QuestUnlockPoolConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(QuestUnlockPoolCollection, (), (dataGroups))

constexpr char allQuestConfig[] = "Collection/quest/all_quest_config";

} // namespace

bool QuestCondition::Accepts(float value) const {
    const auto bound = static_cast<float>(conditionValue);
    switch (compare) {
    case CompareQuest::Smaller: return value <= bound;
    case CompareQuest::Equal: return value == bound;
    case CompareQuest::Bigger: return value >= bound;
    }
    return true;
}

bool BaseQuestData::Accepts(const std::vector<float>& values) const {
    if (values.empty())
        return true;
    if (condition.size() < values.size()) {
        engine::Log::Error("Quest Config csv bị thiếu điều kiện, Quest type: " + engine::EnumName(type));
        return false;
    }
    if (condition.size() > values.size())
        engine::Log::Error("Quest Config csv bị thừa điều kiện, Quest type: " + engine::EnumName(type));
    return std::equal(values.begin(), values.end(), condition.begin(),
                      [](float value, const QuestCondition& each) { return each.Accepts(value); });
}

const BaseQuestData* BaseQuestCollection::GetQuestDataWithId(int id) const {
    const auto row = std::ranges::find(dataGroups, id, &BaseQuestData::id);
    return row == dataGroups.end() ? nullptr : &*row;
}

const BaseQuestCollection& DataManager::Quests(QuestLocation list) {
    const std::string name = engine::EnumName(list) + "Collection";
    if (const BaseQuestCollection* found = ResLoader::Load<QuestAllCollection>(allQuestConfig).questDict.Find(name))
        return *found;
    engine::Log::Error(name + " null");
    static const BaseQuestCollection none;
    return none;
}

const std::vector<int>& DataManager::FixedDailyQuests() {
    return ResLoader::Load<DailyRandomQuestPoolCollection>(PathUtils::dailyRandomQuestPoolConfig).dataGroups.idList;
}

std::vector<int> DataManager::UnlockedQuestPools(QuestLocation list, int stage) {
    const char* path =
        list == QuestLocation::WeeklyQuest ? PathUtils::weeklyUnlockConfig : PathUtils::dailyUnlockConfig;
    std::vector<int> pools;
    for (const QuestUnlockPoolConfig& row : ResLoader::Load<QuestUnlockPoolCollection>(path).dataGroups)
        if (row.mileStone <= stage)
            for (const PoolIntList& pool : row.poolList)
                pools.push_back(pool.poolId);
    return pools;
}

} // namespace duskhold
