// The campaign as it ships: every level of the table, its map and its rewards, against the rules the game relies on.
#include "battle/buildings/building_config.h"
#include "battle/buildings/building_data_container.h"
#include "battle/buildings/on_map/building_level_view.h"
#include "battle/core/units/unit_ability_service.h"
#include "battle/enemies/enemy_stat_config.h"
#include "battle/flow/stage/challenge_service.h"
#include "battle/flow/stage/map_check.h"
#include "battle/flow/stage/stage_map.h"
#include "core/data/paths.h"
#include "core/economy/resource.h"
#include "engine/data/assets.h"
#include "meta/campaign/reward_bonus_service.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/campaign/world_map_service.h"

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <map>
#include <set>

namespace test {
namespace {

using namespace duskhold;
using engine::Vec2;

// Together 2 * 12 * 5 = 120 normal stages, or 360 levels with their hard and nightmare forms.
constexpr int Worlds = 2, Maps = 12, Stages = 5;
constexpr int Castle = 31001, House = 33001, Tower = 34001;
/// Called up by the captain alone: on their own they hold their ground for ever, and the night never ends.
constexpr int Legionnaire = 11012;

// The reward tables, as their files hold them.

/// Of a map's decor, only the land that it is drawn in.
struct LandOfMap {
    std::string land;
};
// Describes the single field to the JSON reader. The read further down is lenient because this
// struct names just a part of the decor.
BOOST_DESCRIBE_STRUCT(LandOfMap, (), (land))

float Cost(int building, int level) {
    // Takes the price from the first option of the matching row, so a row must have at least one.
    // Levels count from 0: 0 is the building as first put up, 1 its second level.
    for (const BuildingStatConfig& row : DataManager::BuildingStats().GetLevels(building))
        if (row.level == level)
            return row.straitInfo.front().GetStat(BuildingStatTypeInCsv::BuildingCost);
    // The 0 returned below would satisfy a comparison such as silver >= cost, so the failure is
    // recorded here to make the test fail anyway.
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
                // World 1, map 12, stage 5 gives 112005, and the line below adds 1120051 and
                // 1120052 for its hard and nightmare forms.
                const int normal = world * 100000 + map * 1000 + stage;
                stages.insert(stages.end(), {normal, normal * 10 + 1, normal * 10 + 2});
            }
    return stages;
}

// Loads the level table once for the whole suite. The tests share that one copy and must only read
// it, since a change made by one would reach those that run after it.
class Campaign : public testing::Test {
protected:
    static void SetUpTestSuite() {
        table = engine::Assets::Load<WorldMapCollection>(WorldMapCollection::file);
        table.Convert();
    }
    static inline WorldMapCollection table;
};

TEST_F(Campaign, ListsEveryLevelOfBothWorldsInTheOrderItsLookupsNeed) {
    std::vector<int> listed;
    for (const WorldMapConfig& level : table.dataGroups)
        listed.push_back(level.stageId);
    // Comparing whole lists catches a missing, doubled or extra level as well as one out of place.
    EXPECT_EQ(listed, ExpectedOrder());
    // The highest stage is a normal id, although the hard and nightmare ids, such as 2120052, are
    // larger numbers.
    EXPECT_EQ(table.maxStage, 212005);
    // The last stage of world 1 leads into the first of world 2, though the ids between them are
    // not in use. After the last stage of world 2 there is no next one.
    EXPECT_EQ(table.GetNextStage(112005), 201001);
    EXPECT_EQ(table.GetNextStage(212005), GameConstant::NULL_NUMBER);
}

// Checks each wave entry by itself, gathering the enemies in use on the way, and at the end
// compares them with all known kinds to find those that never come.
TEST_F(Campaign, SendsOnlyKnownEnemiesFromSpawnPointsTheirMapHas) {
    const auto kinds = engine::Assets::Load<EnemyStatCollection>(EnemyStatCollection::file);
    std::set<int> known, used;
    for (const EnemyStatConfig& kind : kinds.dataGroups)
        known.insert(kind.enemyId);
    for (const WorldMapConfig& level : table.dataGroups) {
        // The hard and nightmare forms have no map file of their own here: 1010031 is checked
        // against map_101003.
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
                // Noted for the last part of the test, which needs the enemies of all levels and
                // so comes after this loop.
                used.insert(entry.enemyId);
            }
        }
    }
    // What the enemies that come call up is used as well.
    const auto abilities = engine::Assets::Load<UnitAbilityStatCollection>(UnitAbilityStatCollection::enemyFile);
    // A row counts if its ability id is an enemy already in use and its parameters are named
    // enemyId. The ids are stored as floats, hence the cast. The table is gone through once, so an
    // enemy that is itself called up passes on its own calls only if its row comes later.
    for (const UnitAbilityConfig& ability : abilities.dataGroups)
        for (const UnitAbilitySubConfig& row : ability.unitSubConfigs)
            if (used.contains(ability.id) && row.undefineName == "enemyId")
                for (const float called : row.undefineParams)
                    used.insert(static_cast<int>(called));
    std::vector<int> unused;
    // This algorithm needs both ranges in ascending order, which std::set provides. An unsorted
    // container would have to be sorted first.
    std::ranges::set_difference(known, used, std::back_inserter(unused));
    EXPECT_THAT(unused, testing::IsEmpty()) << "kinds that no night sends";
}

// Looks at the times when a wave's entries start, not at how long each goes on spawning.
TEST_F(Campaign, StartsEveryNightAtOnceAndLeavesNoLullBetweenItsPushes) {
    // Seconds of game time: the indicator's warning before the first enemy, and the longest a push may keep the next
    // one waiting, about as long as it takes to arrive and be fought.
    constexpr float Warning = 3, LongestLull = 20;
    for (const WorldMapConfig& level : table.dataGroups) {
        for (const SpawnDataConfig& wave : level.dataRounds) {
            std::vector<float> starts;
            for (const EnemyData& entry : wave.enemies)
                starts.push_back(entry.indicatorTime);
            // The entries need not be listed by time. Sorted, each gap lies between two pushes
            // that really follow each other.
            std::ranges::sort(starts);
            // An empty wave has no front to read. The test of the enemies reports such a wave.
            if (starts.empty())
                continue;
            const std::string where = fmt::format("{} wave {}", level.stageId, wave.waveNumber);
            EXPECT_LE(starts.front(), Warning) << where << " keeps the player waiting in the dark";
            // Starts at 2, 15 and 30 seconds leave gaps of 13 and 15 and pass; starts at 2 and 25
            // leave 23 and fail.
            for (std::size_t next = 1; next < starts.size(); ++next)
                EXPECT_LE(starts[next] - starts[next - 1], LongestLull) << where << " pauses before " << starts[next];
        }
    }
}

TEST_F(Campaign, GrowsFromFourNightsToAboutTenAndEndsEachMapWithItsHardestNight) {
    const auto kinds = engine::Assets::Load<EnemyStatCollection>(EnemyStatCollection::file);
    // Weighs a night by its enemies' health: the number of each kind times the first stat of its
    // first level. The levels of the entries are left out, so 10 enemies of 50 count 500 at any
    // level.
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
        // The two ends of the campaign are fixed exactly, at 4 and 10 nights; the levels between
        // them need only stay in the range above.
        if (level.stageId == 101001 || level.stageId == 212005)
            EXPECT_EQ(nights, level.stageId == 101001 ? 4 : 10);
        // Only the fifth stage ends a map. The id is first brought back to its normal form, so the
        // hard and nightmare forms of that stage are held to the rule too.
        if (U::GetStageId(WorldMapService::StageDifficultyOriginId(level.stageId)) != Stages)
            continue;
        // Stops before the last night, which would otherwise be compared with itself and fail.
        // Adding 1 on the left also avoids nights - 1, which would wrap around for an unsigned 0.
        for (std::size_t night = 0; night + 1 < nights; ++night)
            EXPECT_GT(health(level.dataRounds.back()), health(level.dataRounds[night]))
                << level.stageId << ": night " << night << " is harder than the last";
    }
}

TEST_F(Campaign, MakesHardAndNightmareHarderWithTheChallengesTheBattleKnows) {
    for (const WorldMapConfig& level : table.dataGroups) {
        const Difficulty difficulty = WorldMapService::GetDifficulty(level.stageId);
        // A normal level must carry no challenge, and there is nothing easier to compare it with.
        if (difficulty == Difficulty::Easy) {
            EXPECT_TRUE(level.challengeConfigs.empty()) << level.stageId;
            continue;
        }
        const WorldMapConfig& normal = table.GetGamePlayData(WorldMapService::StageDifficultyOriginId(level.stageId));
        // The first enemy of the first night stands for the whole level, so both levels need at
        // least one wave with one entry.
        EXPECT_GT(level.dataRounds.front().enemies.front().enemyLevel,
                  normal.dataRounds.front().enemies.front().enemyLevel)
            << level.stageId;
        EXPECT_FALSE(level.challengeConfigs.empty()) << level.stageId;
        for (const ChallengeConfig& challenge : level.challengeConfigs) {
            EXPECT_NE(challenge.challengeId, ChallengeId::MoreEnemy) << level.stageId << " asks for more enemies";
            EXPECT_NE(challenge.challengeId, ChallengeId::None) << level.stageId;
            const ChallengeLevelConfig* row =
                ChallengeService::GetChallengeLevelConfig(challenge.challengeId, challenge.level);
            // The lookup gives null for a pair of challenge and level that has no row. The
            // assertion ends the test there, because the next check reads through the pointer.
            ASSERT_NE(row, nullptr) << level.stageId << " names a challenge row that the table lacks";
            // This challenge works by a negative amount in its row; zero is refused as well as a
            // positive one.
            if (challenge.challengeId == ChallengeId::SilverDropDown)
                EXPECT_LT(row->a, 0) << level.stageId << " would raise the silver";
        }
    }
}

TEST_F(Campaign, GivesEveryLevelTheSilverForItsCastle) {
    // Level 0 is the price of putting the castle up, and having exactly that much is enough.
    for (const WorldMapConfig& level : table.dataGroups)
        EXPECT_GE(level.silverStart, Cost(Castle, 0)) << level.stageId << " cannot pay for its castle";
}

TEST_F(Campaign, PlaysEveryStageOnAMapThatKeepsTheRulesOfTheBattle) {
    for (const WorldMapConfig& level : table.dataGroups) {
        // The three difficulties share a map, so going through the normal stages covers each map
        // once.
        if (WorldMapService::GetDifficulty(level.stageId) != Difficulty::Easy)
            continue;
        const std::string name = fmt::format("map_{}", level.stageId);
        const auto map = engine::Assets::Load<MapTemplate>(PathResourceUtils::pathMap + name);
        // The check returns a list of the rules broken, so a failure prints what is wrong with the
        // map.
        EXPECT_THAT(MapCheck::Problems(name, map, MapCheck::GridOf(name), BuildingMeasures::HalfWidth),
                    testing::IsEmpty());
    }
}

// Lands and themes must pair one to one. Two maps reveal a mismatch through the lookups in both
// directions, which is why there are two tables.
TEST_F(Campaign, GivesEveryMapTheThemeOfItsLand) {
    std::map<std::string, int> themeOfLand;
    std::map<int, std::string> landOfTheme;
    std::map<int, int> themeOfMap;
    for (const WorldMapConfig& level : table.dataGroups) {
        if (WorldMapService::GetDifficulty(level.stageId) != Difficulty::Easy)
            continue;
        const std::string name = fmt::format("map_{}", level.stageId);
        const auto map = engine::Assets::Load<MapTemplate>(PathResourceUtils::pathMap + name);
        const auto land = engine::FromJson<LandOfMap>(*engine::Assets::ReadJson(PathResourceUtils::pathDecorMap + name),
                                                      engine::Strictness::Lenient, name)
                              .land;
        // try_emplace stores the theme when the land is new and otherwise keeps the one already
        // there; either way it returns the stored entry. A land first seen with theme 2 and later
        // with theme 3 therefore compares 2 with 3 and fails.
        EXPECT_EQ(themeOfLand.try_emplace(land, map.theme).first->second, map.theme) << name << " on " << land;
        // The same the other way round: it catches two lands that share a theme, which the line
        // above would let through.
        EXPECT_EQ(landOfTheme.try_emplace(map.theme, land).first->second, land) << name << " theme " << map.theme;
        // The loop below reads this for the other difficulties, so it can run only after all
        // normal stages are in. An id not stored here would read as theme 0.
        themeOfMap[level.stageId] = map.theme;
    }
    // The stories draw a level's pictures by the level's theme, so every difficulty plays in its map's land.
    for (const WorldMapConfig& level : table.dataGroups)
        EXPECT_EQ(level.theme, themeOfMap[WorldMapService::StageDifficultyOriginId(level.stageId)]) << level.stageId;
}

TEST_F(Campaign, BringsAStoryCharacterNowAndThenOnEveryStageButTheFirst) {
    for (const WorldMapConfig& level : table.dataGroups) {
        if (level.stageId == 101001) {
            // Exactly 0 is asked for here, whereas the other levels must lie above 0 and may go up
            // to 1.
            EXPECT_EQ(level.RateShowNpc(), 0) << "the first stage teaches the game";
            continue;
        }
        // A chance, from 0 to 1, which a fresh player meets at the shipped odds.
        EXPECT_GT(level.RateShowNpc(), 0) << level.stageId;
        EXPECT_LE(level.RateShowNpc(), 1) << level.stageId;
        EXPECT_GT(level.RatePower(), 0) << level.stageId << ": the champion's strength";
    }
}

// Plays through the purse of the first stage, paying for each thing the tutorial asks for at the
// moment it asks, and requires that the silver never drops below zero.
TEST_F(Campaign, PaysForTheFirstDaysOfTheGame) {
    const WorldMapConfig& first = table.GetGamePlayData(101001);
    // The loop below reads the first three nights by index, so the test must stop here if the
    // table is shorter.
    ASSERT_GE(first.dataRounds.size(), 4u);
    // The tutorial asks for the castle before the first night, three houses after it, a tower after the second and
    // the castle's second level after the third: each with what is left of the silver so far.
    const float asked[] = {3 * Cost(House, 0), Cost(Tower, 0), Cost(Castle, 1)};
    float silver = first.silverStart - Cost(Castle, 0);
    ASSERT_GE(silver, 0);
    // Each round adds what the night brings and takes off the purchase that follows it.
    for (int night = 0; night < 3; ++night) {
        // Counts the most silver that the night can drop. With 5 left over, a drop of 10 and a
        // price of 12, the player goes on with 3, and the next night builds on that.
        silver += first.dataRounds[night].silverDropMax - asked[night];
        EXPECT_GE(silver, 0) << "the silver after night " << night + 1 << " falls short";
    }
}

// Three tables must each hold a row for the level: one for wins, one for waves survived and one
// for defeats.
TEST_F(Campaign, RewardsEveryLevelForItsFirstClearItsWavesAndItsDefeats) {
    const auto stages = engine::Assets::Load<StageRewardBonusCollection>(StageRewardBonusCollection::file).dataGroups;
    const auto waves = engine::Assets::Load<WaveRewardBonusCollection>(WaveRewardBonusCollection::file).dataGroups;
    const auto defeats =
        engine::Assets::Load<WaveLoseRewardBonusCollection>(WaveLoseRewardBonusCollection::file).dataGroups;
    for (const WorldMapConfig& level : table.dataGroups) {
        const int id = level.stageId;
        const auto stage = std::ranges::find(stages, id, &StageRewardConfig::stage);
        ASSERT_NE(stage, stages.end()) << id << " pays nothing for a win";
        // The milestones are read from the first result, so an empty list has to end the test
        // before that.
        ASSERT_FALSE(stage->results.empty()) << id;
        std::vector<int> milestones;
        for (const StageRewardMilestoneModel& milestone : stage->results.front().milestones)
            milestones.push_back(milestone.milestone);
        EXPECT_TRUE(stage->results.front().stageResult) << id;
        // Sorted and without equal neighbours means strictly ascending: 1, 2, 2 is sorted but
        // fails the second half.
        EXPECT_TRUE(std::ranges::is_sorted(milestones) && std::ranges::adjacent_find(milestones) == milestones.end())
            << id << ": milestones must ascend";
        // Milestone 1 holds the reward of the first clear and 2 the one from the second clear on,
        // so both must be there. Further milestones are allowed.
        EXPECT_THAT(milestones, testing::IsSupersetOf({1, 2})) << id << " would pay its first clear again";

        const auto wave = std::ranges::find(waves, id, &WaveRewardConfig::stage);
        ASSERT_NE(wave, waves.end()) << id << " has no wave bonuses";
        for (std::size_t i = 0; i < wave->results.size(); ++i) {
            // The position in the list must match the wave number: entry 0 belongs to wave 1,
            // entry 1 to wave 2, with no gaps.
            EXPECT_EQ(wave->results[i].wave, static_cast<int>(i) + 1) << id << ": wave bonuses run from 1";
            EXPECT_FALSE(wave->results[i].milestones.empty()) << id;
        }
        // The bonuses may end before the last wave, but none may name a wave that the level does
        // not have.
        EXPECT_LE(wave->results.size(), level.dataRounds.size()) << id;

        const auto defeat = std::ranges::find(defeats, id, &WaveLoseRewardConfig::stage);
        ASSERT_NE(defeat, defeats.end()) << id << " has no consolation";
        EXPECT_FALSE(defeat->results.empty()) << id;
    }
}

TEST_F(Campaign, HandsOutEveryPieceInCopiesEnoughToFuse) {
    const auto stages = engine::Assets::Load<StageRewardBonusCollection>(StageRewardBonusCollection::file).dataGroups;
    const auto waves = engine::Assets::Load<WaveRewardBonusCollection>(WaveRewardBonusCollection::file).dataGroups;
    // What a player who clears the normal stages in order is given once: their first clears and each wave's first
    // bonus. Copies fuse only with copies of the same piece and rarity, three at a time.
    std::map<std::pair<int, Rarity>, float> copies;
    // Adds up copies by piece and rarity together, since the same piece in another rarity does not
    // help a fusion. Rewards that are not items are passed over.
    const auto count = [&](const std::vector<Reward>& rewards) {
        for (const Reward& reward : rewards)
            if (reward.resType == ResourceType::Item)
                copies[{reward.resId, reward.resRarity}] += reward.resNumber;
    };
    for (const WorldMapConfig& level : table.dataGroups) {
        if (WorldMapService::GetDifficulty(level.stageId) != Difficulty::Easy)
            continue;
        // A level without a row is skipped here, because the test of the rewards already fails for
        // it.
        if (const auto stage = std::ranges::find(stages, level.stageId, &StageRewardConfig::stage);
            stage != stages.end())
            for (const StageRewardResultModel& result : stage->results)
                for (const WaveRewardMilestoneModel& milestone : result.milestones)
                    if (milestone.milestone == 1)
                        count(milestone.rewards);
        // Takes the front entry as the first bonus of each wave. Later entries are for repeated
        // play and would overstate what one pass through the campaign gives.
        if (const auto wave = std::ranges::find(waves, level.stageId, &WaveRewardConfig::stage); wave != waves.end())
            for (const WaveRewardResultModel& result : wave->results)
                if (!result.milestones.empty())
                    count(result.milestones.front().rewards);
    }
    // Counts pairs of piece and rarity, so one piece in two rarities counts twice. It also keeps
    // the loop below from passing on an empty map.
    EXPECT_GE(copies.size(), 24u) << "the campaign hands out too few pieces";
    // Two copies of one rarity and one of another make two entries, 2 and 1, and both fail.
    for (const auto& [piece, number] : copies)
        EXPECT_GE(number, 3) << "piece " << piece.first << " comes " << number << " times as "
                             << engine::EnumName(piece.second) << ", too few to fuse";
}

} // namespace
} // namespace test
