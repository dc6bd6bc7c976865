// The campaign as it ships: every level of the table, its map and its rewards, against the rules the game relies on.
#include "battle/buildings/building_config.h"
#include "battle/core/units/unit_ability_service.h"
#include "battle/enemies/enemy_stat_config.h"
#include "battle/flow/stage/challenge_service.h"
#include "battle/flow/stage/stage_map.h"
#include "core/data/paths.h"
#include "core/economy/resource.h"
#include "engine/data/assets.h"
#include "meta/campaign/reward_bonus_service.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/campaign/world_map_service.h"

#include <gmock/gmock.h>

#include <deque>
#include <fmt/format.h>
#include <map>
#include <set>

namespace test {
namespace {

using namespace duskhold;
using engine::Vec2;

constexpr int Worlds = 2, Maps = 12, Stages = 5;
constexpr int Castle = 31001, House = 33001, Tower = 34001;
constexpr Vec2 HeroStart{2, 2};
/// Called up by the captain alone: on their own they hold their ground for ever, and the night never ends.
constexpr int Legionnaire = 11012;

// The reward tables, as their files hold them.
struct StageResult {
    bool stageResult = false;
    std::vector<RewardMilestone> milestones;
};
BOOST_DESCRIBE_STRUCT(StageResult, (), (stageResult, milestones))
struct StageBonus {
    int stage = 0;
    std::vector<StageResult> results;
};
BOOST_DESCRIBE_STRUCT(StageBonus, (), (stage, results))
struct StageBonusTable {
    std::vector<StageBonus> dataGroups;
};
BOOST_DESCRIBE_STRUCT(StageBonusTable, (), (dataGroups))
struct WaveBonus {
    int stage = 0;
    std::vector<WaveRewardResultModel> results;
};
BOOST_DESCRIBE_STRUCT(WaveBonus, (), (stage, results))
struct WaveBonusTable {
    std::vector<WaveBonus> dataGroups;
};
BOOST_DESCRIBE_STRUCT(WaveBonusTable, (), (dataGroups))
struct LoseResult {
    int wave = 0;
    std::vector<Reward> rewards;
};
BOOST_DESCRIBE_STRUCT(LoseResult, (), (wave, rewards))
struct LoseBonus {
    int stage = 0;
    std::vector<LoseResult> results;
};
BOOST_DESCRIBE_STRUCT(LoseBonus, (), (stage, results))
struct LoseBonusTable {
    std::vector<LoseBonus> dataGroups;
};
BOOST_DESCRIBE_STRUCT(LoseBonusTable, (), (dataGroups))

struct Grid {
    Vec2 origin;
    float cellSize = 0;
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;

    /// Row 0 is the top of the map.
    std::pair<int, int> Cell(Vec2 at) const {
        return {static_cast<int>(std::floor((at.x - origin.x) / cellSize)),
                height - 1 - static_cast<int>(std::floor((at.y - origin.y) / cellSize))};
    }
    bool Open(std::pair<int, int> cell) const {
        const auto [x, y] = cell;
        return x >= 0 && y >= 0 && x < width && y < height && rows[y][x] == '.';
    }
    /// The cells that can be walked to from `from`.
    std::set<std::pair<int, int>> Flood(Vec2 from) const {
        std::set<std::pair<int, int>> reached;
        std::deque<std::pair<int, int>> next{Cell(from)};
        while (!next.empty()) {
            const auto cell = next.front();
            next.pop_front();
            if (!Open(cell) || !reached.insert(cell).second)
                continue;
            for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                next.emplace_back(cell.first + dx, cell.second + dy);
        }
        return reached;
    }
    /// Whether some cell within `reach` of `at` is among `cells`.
    bool Near(const std::set<std::pair<int, int>>& cells, Vec2 at, float reach) const {
        const auto [cx, cy] = Cell(at);
        const int span = static_cast<int>(std::ceil(reach / cellSize));
        for (int dy = -span; dy <= span; ++dy)
            for (int dx = -span; dx <= span; ++dx)
                if (cells.contains({cx + dx, cy + dy}))
                    return true;
        return false;
    }
};
BOOST_DESCRIBE_STRUCT(Grid, (), (origin, cellSize, width, height, rows))

float Cost(int building, int level) {
    for (const BuildingStatConfig& row : DataManager::BuildingStats().GetLevels(building))
        if (row.level == level)
            return row.straitInfo.front().GetStat(BuildingStatTypeInCsv::BuildingCost);
    ADD_FAILURE() << "building " << building << " has no level " << level;
    return 0;
}

/// The levels in the order the lookups need: map by map, stage by stage, each normal stage before its hard and
/// nightmare forms.
std::vector<int> ExpectedOrder() {
    std::vector<int> stages;
    for (int world = 1; world <= Worlds; ++world)
        for (int map = 1; map <= Maps; ++map)
            for (int stage = 1; stage <= Stages; ++stage) {
                const int normal = world * 100000 + map * 1000 + stage;
                stages.insert(stages.end(), {normal, normal * 10 + 1, normal * 10 + 2});
            }
    return stages;
}

class Campaign : public testing::Test {
protected:
    static void SetUpTestSuite() {
        table = engine::Assets::Load<WorldMapCollection>(PathUtils::worldMapConfig);
        table.Convert();
    }
    static inline WorldMapCollection table;
};

TEST_F(Campaign, ListsEveryLevelOfBothWorldsInTheOrderItsLookupsNeed) {
    std::vector<int> listed;
    for (const WorldMapConfig& level : table.dataGroups)
        listed.push_back(level.stageId);
    EXPECT_EQ(listed, ExpectedOrder());
    EXPECT_EQ(table.maxStage, 212005);
    EXPECT_EQ(table.GetNextStage(112005), 201001);
    EXPECT_EQ(table.GetNextStage(212005), GameConstant::NULL_NUMBER);
}

TEST_F(Campaign, SendsOnlyKnownEnemiesFromSpawnPointsTheirMapHas) {
    const auto kinds = engine::Assets::Load<EnemyStatCollection>(PathUtils::enemyStatConfig);
    std::set<int> known, used;
    for (const EnemyStatConfig& kind : kinds.dataGroups)
        known.insert(kind.enemyId);
    for (const WorldMapConfig& level : table.dataGroups) {
        const int normal = WorldMapService::StageDifficultyOriginId(level.stageId);
        const auto map = engine::Assets::Load<MapTemplate>(fmt::format("{}map_{}", PathResourceUtils::pathMap, normal));
        std::set<int> points;
        for (const SpawnPointData& point : map.spawnPoints)
            points.insert(point.id);
        for (const SpawnDataConfig& wave : level.dataRounds) {
            EXPECT_FALSE(wave.enemies.empty()) << level.stageId << " wave " << wave.waveNumber;
            EXPECT_GE(wave.silverDropMax, 0) << level.stageId;
            for (const EnemyData& entry : wave.enemies) {
                const std::string where =
                    fmt::format("{} wave {} enemy {}", level.stageId, wave.waveNumber, entry.enemyId);
                EXPECT_TRUE(known.contains(entry.enemyId)) << where;
                EXPECT_NE(entry.enemyId, Legionnaire) << where << " would wait for a captain all night";
                EXPECT_TRUE(points.contains(entry.spawnLocation)) << where << " at " << entry.spawnLocation;
                EXPECT_GE(entry.spawnNumber, 1) << where;
                EXPECT_GE(entry.enemyLevel, 1) << where;
                EXPECT_GT(entry.spawnDelay, 0) << where;
                used.insert(entry.enemyId);
            }
        }
    }
    // What the enemies that come call up is used as well.
    const auto abilities = engine::Assets::Load<UnitAbilityStatCollection>(PathUtils::enemyAbilityConfig);
    for (const UnitAbilityConfig& ability : abilities.dataGroups)
        for (const UnitAbilitySubConfig& row : ability.unitSubConfigs)
            if (used.contains(ability.id) && row.undefineName == "enemyId")
                for (const float called : row.undefineParams)
                    used.insert(static_cast<int>(called));
    std::vector<int> unused;
    std::ranges::set_difference(known, used, std::back_inserter(unused));
    EXPECT_THAT(unused, testing::IsEmpty()) << "kinds that no night sends";
}

TEST_F(Campaign, GrowsFromFourNightsToAboutTenAndEndsEachMapWithItsHardestNight) {
    const auto kinds = engine::Assets::Load<EnemyStatCollection>(PathUtils::enemyStatConfig);
    const auto health = [&](const SpawnDataConfig& wave) {
        float total = 0;
        for (const EnemyData& entry : wave.enemies)
            total += entry.spawnNumber *
                     kinds.GetData(entry.enemyId).statLevelConfigs.front().statConfigs.front().stat.statValue;
        return total;
    };
    for (const WorldMapConfig& level : table.dataGroups) {
        const auto nights = level.dataRounds.size();
        EXPECT_TRUE(nights >= 4 && nights <= 11) << level.stageId << " has " << nights << " nights";
        if (level.stageId == 101001 || level.stageId == 212005)
            EXPECT_EQ(nights, level.stageId == 101001 ? 4 : 10);
        if (U::GetStageId(WorldMapService::StageDifficultyOriginId(level.stageId)) != Stages)
            continue;
        for (std::size_t night = 0; night + 1 < nights; ++night)
            EXPECT_GT(health(level.dataRounds.back()), health(level.dataRounds[night]))
                << level.stageId << ": night " << night << " is harder than the last";
    }
}

TEST_F(Campaign, MakesHardAndNightmareHarderWithTheChallengesTheBattleKnows) {
    for (const WorldMapConfig& level : table.dataGroups) {
        const Difficulty difficulty = WorldMapService::GetDifficulty(level.stageId);
        if (difficulty == Difficulty::Easy) {
            EXPECT_TRUE(level.challengeConfigs.empty()) << level.stageId;
            continue;
        }
        const WorldMapConfig& normal = table.GetGamePlayData(WorldMapService::StageDifficultyOriginId(level.stageId));
        EXPECT_GT(level.dataRounds.front().enemies.front().enemyLevel,
                  normal.dataRounds.front().enemies.front().enemyLevel)
            << level.stageId;
        EXPECT_FALSE(level.challengeConfigs.empty()) << level.stageId;
        for (const ChallengeConfig& challenge : level.challengeConfigs) {
            EXPECT_NE(challenge.challengeId, ChallengeId::MoreEnemy) << level.stageId << " asks for more enemies";
            EXPECT_NE(challenge.challengeId, ChallengeId::None) << level.stageId;
            const ChallengeLevelConfig* row =
                ChallengeService::GetChallengeLevelConfig(challenge.challengeId, challenge.level);
            ASSERT_NE(row, nullptr) << level.stageId << " names a challenge row that the table lacks";
            if (challenge.challengeId == ChallengeId::SilverDropDown)
                EXPECT_LT(row->a, 0) << level.stageId << " would raise the silver";
        }
    }
}

TEST_F(Campaign, OpensEveryStageWithOneAffordableCastleAndPlotsTheHeroCanReach) {
    for (const WorldMapConfig& level : table.dataGroups) {
        if (WorldMapService::GetDifficulty(level.stageId) != Difficulty::Easy)
            continue;
        const std::string name = fmt::format("map_{}", level.stageId);
        const auto map = engine::Assets::Load<MapTemplate>(PathResourceUtils::pathMap + name);
        const auto grid = engine::Assets::Load<Grid>(fmt::format("{}{}_astar", PathResourceUtils::pathMapAstar, name));
        ASSERT_FALSE(map.dataList.empty()) << name;
        EXPECT_EQ(map.dataList.front().unitId, Castle) << name << " does not start with its castle";
        EXPECT_EQ(std::ranges::count(map.dataList, Castle, &BuildingMapData::unitId), 1) << name;
        EXPECT_GE(level.silverStart, Cost(Castle, 0)) << name << " cannot pay for its castle";

        const Vec2 hero = map.dataList.front().pos + HeroStart;
        ASSERT_TRUE(grid.Open(grid.Cell(hero))) << name << ": the hero starts on blocked ground";
        const auto walkable = grid.Flood(hero);
        for (const BuildingMapData& plot : map.dataList) {
            EXPECT_TRUE(grid.Near(walkable, plot.pos, 3)) << name << ": plot " << plot.gId << " is out of reach";
            for (const BuildingMapData& other : map.dataList)
                if (other.gId > plot.gId)
                    EXPECT_GT((other.pos - plot.pos).Length(), 1.f)
                        << name << ": plots " << plot.gId << " and " << other.gId << " stand on each other";
        }
        EXPECT_FALSE(map.spawnPoints.empty()) << name;
        for (const SpawnPointData& point : map.spawnPoints)
            EXPECT_TRUE(grid.Near(walkable, point.pos, 1))
                << name << ": spawn point " << point.id << " has no way to the castle";
        EXPECT_FALSE(map.storyCharacters.empty() || map.pointTowers.empty() || map.pointAreaEffect.empty())
            << name << " has no room for what the stories bring";
    }
}

TEST_F(Campaign, PaysForTheFirstDaysOfTheGame) {
    const WorldMapConfig& first = table.GetGamePlayData(101001);
    ASSERT_GE(first.dataRounds.size(), 4u);
    // The tutorial asks for the castle before the first night, three houses after it, a tower after the second and
    // the castle's second level after the third: each with what is left of the silver so far.
    const float asked[] = {3 * Cost(House, 0), Cost(Tower, 0), Cost(Castle, 1)};
    float silver = first.silverStart - Cost(Castle, 0);
    ASSERT_GE(silver, 0);
    for (int night = 0; night < 3; ++night) {
        silver += first.dataRounds[night].silverDropMax - asked[night];
        EXPECT_GE(silver, 0) << "the silver after night " << night + 1 << " falls short";
    }
}

TEST_F(Campaign, RewardsEveryLevelForItsFirstClearItsWavesAndItsDefeats) {
    const auto stages = engine::Assets::Load<StageBonusTable>(PathUtils::stageRewardBonus).dataGroups;
    const auto waves = engine::Assets::Load<WaveBonusTable>(PathUtils::waveRewardBonus).dataGroups;
    const auto defeats = engine::Assets::Load<LoseBonusTable>(PathUtils::waveLoseRewardBonus).dataGroups;
    for (const WorldMapConfig& level : table.dataGroups) {
        const int id = level.stageId;
        const auto stage = std::ranges::find(stages, id, &StageBonus::stage);
        ASSERT_NE(stage, stages.end()) << id << " pays nothing for a win";
        ASSERT_FALSE(stage->results.empty()) << id;
        std::vector<int> milestones;
        for (const RewardMilestone& milestone : stage->results.front().milestones)
            milestones.push_back(milestone.milestone);
        EXPECT_TRUE(stage->results.front().stageResult) << id;
        EXPECT_TRUE(std::ranges::is_sorted(milestones) && std::ranges::adjacent_find(milestones) == milestones.end())
            << id << ": milestones must ascend";
        EXPECT_THAT(milestones, testing::IsSupersetOf({1, 2})) << id << " would pay its first clear again";

        const auto wave = std::ranges::find(waves, id, &WaveBonus::stage);
        ASSERT_NE(wave, waves.end()) << id << " has no wave bonuses";
        for (std::size_t i = 0; i < wave->results.size(); ++i) {
            EXPECT_EQ(wave->results[i].wave, static_cast<int>(i) + 1) << id << ": wave bonuses run from 1";
            EXPECT_FALSE(wave->results[i].milestones.empty()) << id;
        }
        EXPECT_LE(wave->results.size(), level.dataRounds.size()) << id;

        const auto defeat = std::ranges::find(defeats, id, &LoseBonus::stage);
        ASSERT_NE(defeat, defeats.end()) << id << " has no consolation";
        EXPECT_FALSE(defeat->results.empty()) << id;
    }
}

} // namespace
} // namespace test
