/*
 * Tests the campaign from its level table up to the wave count of a battle: how stage ids carry a
 * difficulty, what the table answers and refuses, what the player's record keeps, and where a win,
 * a loss or a pick leads. Tests that ask the shared table or the record first swap in a small
 * table with UseTable, because stages are looked up there. The record is checked in memory through
 * Record and as stored through Reloaded, while Heard gathers the events that it sends. The last
 * test plays a real battle to try the replay button.
 */
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/player/data_player.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "engine/base/log.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/world_map_service.h"
#include "online/cloud_utility.h"
#include "platform/preferences.h"
#include "support/battle_test.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using namespace duskhold::WorldMapService;
using GameConstant::NULL_NUMBER;
using testing::ElementsAre;
using testing::HasSubstr;

// A harder form of a stage is its id with one more digit: 101001 * 10 + 1 is 1010011, the hard
// form, and + 2 would give the nightmare one.
constexpr int Hard = 10;

/// A level whose waves are numbered from 0, each with one enemy of `enemy` at `level`.
WorldMapConfig Level(int stage, int waves = 1, int enemy = 11001, int level = 1) {
    WorldMapConfig config;
    config.stageId = stage;
    // The enemy's level rises by one with each wave, so Level(101002, 2, 12001, 4) sends levels 4
    // and 5.
    for (int wave = 0; wave < waves; ++wave)
        config.dataRounds.push_back({.waveNumber = wave, .enemies = {{enemy, level + wave, 2, 0, 1, 0}}});
    return config;
}

/// World 1 has two maps, of three stages and of two; world 2 has one stage.
WorldMapCollection SmallTable() {
    // The three waves and the 120 silver of this level are what the wave test of the campaign mode
    // counts on.
    WorldMapConfig first = Level(101001, 3);
    first.silverStart = 120;
    // The order matters, as the table refuses stages out of sequence. The hard form of 101001 has
    // to stand right behind it, before 101002.
    return {.dataGroups = {first, Level(101001 * Hard + 1), Level(101002, 2, 12001, 4), Level(101003), Level(102001),
                           Level(102002), Level(201001)}};
}

// The default is built anew for each call, so a test that changes its table cannot affect the next
// one.
void UseTable(WorldMapCollection table = SmallTable()) {
    ResLoader::Replace(std::move(table));
}

// Fetched at each call and not kept, because Reloaded has the modules set up afresh and a
// reference from before that should not be used after it.
PlayerWorldMap& Record() {
    return DataPlayer::GetModule<PlayerWorldMap>();
}

/// The record as the store holds it, read back by a fresh module.
PlayerCampaignData Reloaded() {
    // Without this the answer would come from memory, and a change that was never saved would look
    // as if it had been. The result is a copy and stays as it was when later calls change the
    // record.
    DataPlayer::ReInit();
    return Record().dataBase;
}

/// The app-bus events of the campaign, in the order heard, with their payloads.
class Heard {
public:
    // The callbacks hold this object's address, so a Heard has to stay where it was made. Events
    // sent before it exists are not heard, and some tests use that to skip their preparation.
    Heard() {
        AppBus().Listen(PlayerWorldMap::PassedStage, &listening, [this] { events.push_back("stage"); });
        AppBus().Listen(PlayerWorldMap::PassedMapWithStage, &listening,
                        [this](int stage) { events.push_back(Format("map with {0}", stage)); });
        AppBus().Listen(PlayerWorldMap::PassedMap, &listening,
                        [this](int map) { events.push_back(Format("map {0}", map)); });
    }
    // Hands over the list and leaves an empty one, so each check sees just what came since the
    // last.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    std::vector<std::string> events;
    // Declared after the list, so it is destroyed before it. The callbacks tied to it write into
    // that list.
    engine::Lifetime listening;
};

TEST(StageId, SplitsDifficultyFromTheNormalStage) {
    struct Case {
        int stage;
        int normal;
        Difficulty difficulty;
        int world;
    };
    // A seventh digit is the difficulty: 1120052 is stage 112005 on nightmare. 999999 is the
    // largest id of six digits and so still an easy one. The null number comes back unchanged, as
    // easy, with -1 for its world.
    for (const Case& each : {Case{101001, 101001, Difficulty::Easy, 1}, Case{1010011, 101001, Difficulty::Hard, 1},
                             Case{1120052, 112005, Difficulty::Nightmare, 1}, Case{999999, 999999, Difficulty::Easy, 9},
                             Case{NULL_NUMBER, NULL_NUMBER, Difficulty::Easy, -1}}) {
        EXPECT_EQ(StageDifficultyOriginId(each.stage), each.normal) << each.stage;
        EXPECT_EQ(GetDifficulty(each.stage), each.difficulty) << each.stage;
        EXPECT_EQ(WorldId(each.stage), each.world) << each.stage;
    }
    // The way back: easy adds no digit, so the id stays at six.
    EXPECT_EQ(StageDifficultyId(101001, Difficulty::Easy), 101001);
    EXPECT_EQ(StageDifficultyId(101001, Difficulty::Hard), 1010011);
    EXPECT_EQ(StageDifficultyId(101001, Difficulty::Nightmare), 1010012);
}

TEST(LevelTable, FindsTheStagesAroundAStage) {
    UseTable();
    const WorldMapCollection& table = DataManager::WorldMaps();
    struct Case {
        int stage, next, nextInMap, prevInMap;
    };
    // The next stage crosses from map to map (101003 to 102001) and from world to world (102002 to
    // 201001), and from a hard stage goes to the next normal one. Within a map the last stage is
    // its own next, while the one before the first is the last: 101001 gives 101003. A stage that
    // the table lacks has no neighbours.
    for (const Case& each : {Case{101001, 101002, 101002, 101003}, Case{101002, 101003, 101003, 101001},
                             Case{1010011, 101002, NULL_NUMBER, NULL_NUMBER}, Case{101003, 102001, 101003, 101002},
                             Case{102002, 201001, 102002, 102001}, Case{201001, NULL_NUMBER, 201001, 201001},
                             Case{103001, NULL_NUMBER, NULL_NUMBER, NULL_NUMBER}}) {
        EXPECT_EQ(table.GetNextStage(each.stage), each.next) << each.stage;
        EXPECT_EQ(table.GetNextStageInMap(each.stage), each.nextInMap) << each.stage;
        EXPECT_EQ(table.GetPrevStageInMap(each.stage), each.prevInMap) << each.stage;
    }
    EXPECT_EQ(table.GetStageMaxWithModeMapId(1, 1), 101003);
    EXPECT_EQ(table.GetStageMaxWithModeMapId(1, 3), NULL_NUMBER);
    EXPECT_EQ(table.GetFirstStage(1, 2), 102001);
    EXPECT_EQ(table.GetFirstStage(1, 3), NULL_NUMBER);
    // The hard stage's 1010011 is the larger number, yet the highest stage is a normal one.
    EXPECT_EQ(table.maxStage, 201001);
}

TEST(LevelTable, TablesItsWorldsAndTheirMapsInTheTablesOrder) {
    UseTable();
    const WorldMapCollection& table = DataManager::WorldMaps();
    EXPECT_TRUE(table.IsValidMode(2));
    EXPECT_FALSE(table.IsValidMode(3));
    // An unknown world gives a null pointer, so callers must check before they follow it, as a
    // known world is followed on the next line.
    EXPECT_EQ(table.GetLevelGamePlayMap(3), nullptr);
    const LevelGamePlayDictMap& world = *table.GetLevelGamePlayMap(1);
    // What the list holds here is the numbers of the world's maps, in the table's order.
    EXPECT_THAT(world.GetHeroEquipList(), ElementsAre(1, 2));
    EXPECT_EQ(world.maxMap, 2);
    EXPECT_TRUE(world.IsContain(2));
    EXPECT_FALSE(world.IsContain(3));
    std::vector<int> listed;
    for (const WorldMapConfig* level : table.GetLevelGameplayStages(1, 1)->levelList)
        listed.push_back(level->stageId);
    // The hard form is listed in the map of its normal stage, right behind it.
    EXPECT_THAT(listed, ElementsAre(101001, 1010011, 101002, 101003));
    // Lists without any level answer with the null number and do not fail.
    EXPECT_EQ(LevelGameplayStages{}.GetFirstElement(), NULL_NUMBER);
    EXPECT_EQ(LevelGameplayStages{}.GetStageMax(), NULL_NUMBER);
    EXPECT_TRUE(table.groupId.empty());

    // A level's own world and map are those of its id as it stands.
    const WorldMapConfig& hard = table.GetGamePlayData(1010011);
    // Read as it stands, 1010011 splits into 10, 10 and 011, where its normal form 101001 would
    // split into 1, 01 and 001. To get the real world of a hard stage, use WorldId, which drops
    // the difficulty first.
    EXPECT_EQ(std::pair(hard.GetMode(), hard.GetMap()), std::pair(10, 10));
    const WorldMapConfig& normal = table.GetGamePlayData(102002);
    EXPECT_EQ(std::pair(normal.GetMode(), normal.GetMap()), std::pair(1, 2));
}

TEST(LevelTable, AnswersAMissingStageWithTheLastLevelAndSaysSo) {
    UseTable();
    std::vector<std::string> errors;
    engine::Log::SetTap([&](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Error)
            errors.emplace_back(line);
    });
    // The stage is not in the small table, so its last level answers in its place. The call after
    // it asks for a stage that is there and must log nothing, which is why just one error is
    // expected.
    EXPECT_EQ(DataManager::WorldMaps().GetGamePlayData(1010021).stageId, 201001);
    EXPECT_EQ(DataManager::WorldMaps().GetGamePlayData(1010011).stageId, 1010011);
    // The tap writes into a local list, so it has to be taken off before the test ends.
    engine::Log::SetTap({});
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Map not valid: 1010021")));
}

TEST(LevelTable, CountsMilestonesAndEnemiesAsItIsRead) {
    UseTable({.dataGroups = {Level(101001), Level(101002, 3, 12001, 2), Level(1010021), Level(101003)}});
    const WorldMapCollection& table = DataManager::WorldMaps();
    const WorldMapMileStoneDict& world = *table.mileStone.Find(1);
    // A hard form shares the milestone of its normal stage: 1010021 counts as 2, like 101002, and
    // 101003 goes on with 3.
    for (const auto [stage, milestone] : {std::pair(101001, 1), {101002, 2}, {1010021, 2}, {101003, 3}})
        EXPECT_EQ(world.at(stage), milestone) << stage;
    EXPECT_EQ(world.mileStoneMax, 3);
    EXPECT_EQ(world.stageMax, 101003);
    EXPECT_THAT(table.enemyStageDict.at(101002).enemyList, ElementsAre(12001));
    // The level starts at 2 and has three waves, at levels 2, 3 and 4, so the highest is 4.
    EXPECT_EQ(table.enemyStageDict.at(101002).levelMax, 4);
}

TEST(LevelTable, RefusesATableThatBreaksItsRules) {
    WorldMapConfig skipped = Level(101001, 2);
    skipped.dataRounds[1].waveNumber = 2;
    // The breaks, in order: no levels, a stage twice, a level without waves, waves numbered 0 and
    // 2, a hard form before its normal stage, a stage left out, a hard form apart from its normal
    // stage, a map that starts at its second stage, and maps in falling order.
    const std::vector<std::vector<WorldMapConfig>> broken = {
        {},
        {Level(101001), Level(101001)},
        {Level(101001, 0)},
        {skipped},
        {Level(101001 * Hard + 1), Level(101001)},
        {Level(101001), Level(101003)},
        {Level(101001), Level(101002), Level(101001 * Hard + 1)},
        {Level(101001), Level(102002)},
        {Level(102001), Level(101001)},
    };
    for (const auto& levels : broken) {
        WorldMapCollection table{.dataGroups = levels};
        EXPECT_THROW(table.Convert(), engine::DataError) << levels.size() << " levels";
    }
    // The counterpart to the broken tables: an intact one must pass, or a Convert that always
    // threw would satisfy the loop above.
    WorldMapCollection good = SmallTable();
    EXPECT_NO_THROW(good.Convert());
}

TEST(LevelTable, ReducesAWaveByTheBattlesShareButSendsOneAtLeast) {
    // The share is taken off and the rest rounded down: 5 less a quarter is 3.75, so 3 are sent. A
    // share above 1 would leave less than nothing, and an entry of 0 has nothing to start with,
    // yet both still send 1.
    for (const auto [number, reduction, sent] : {std::tuple(5, 0.25f, 3), {5, 1.5f, 1}, {0, 0.f, 1}, {10, 0.f, 10}}) {
        const EnemyData entry{.spawnNumber = number};
        EXPECT_EQ(entry.SpawnNumber(reduction), sent) << number << " less " << reduction;
    }
}

TEST(CampaignRecord, OpensOnlyTheFirstStageOfAFreshGame) {
    UseTable();
    EXPECT_EQ(GetStageStatus(101001), StageStatus::Open);
    EXPECT_EQ(GetStageStatus(101002), StageStatus::Lock);
    // The first stage is open without having an entry in the record. An entry appears with the
    // first win, loss or pick.
    EXPECT_FALSE(IsContainStage(101001));
    // With nothing passed, the highest stage is one below the first, 101000, and the next one is
    // then 101001.
    EXPECT_EQ(GetStageMaxReached(), 101000);
    EXPECT_EQ(GetNextStageMaxReached(), 101001);
    EXPECT_EQ(CurrentStage(), 101001);
    // A refused stage answers false and leaves the current one as it was.
    EXPECT_FALSE(Record().SetStagePlaying(NULL_NUMBER));
    EXPECT_FALSE(Record().SetStagePlaying(101002));
    EXPECT_EQ(CurrentStage(), 101001);
}

TEST(CampaignRecord, CountsWinsAndAnnouncesTheFirstPassOfAMap) {
    UseTable();
    Heard heard;
    // A result of Open stands for a loss. It makes an entry but adds no win and sends no event.
    AddStageInfo(101003, StageStatus::Open);
    EXPECT_THAT(heard.Take(), ElementsAre()) << "a loss on a stage never won";
    EXPECT_EQ(GetPassedCount(101003), 0);

    // The stage is the last of map 1, and winning it passes the map even though the two before it
    // were never won. The map's two events come with the first win alone, the stage's with every
    // win.
    AddStageInfo(101003, StageStatus::Passed);
    EXPECT_THAT(heard.Take(), ElementsAre("stage", "map with 101003", "map 1"));
    AddStageInfo(101003, StageStatus::Passed);
    EXPECT_THAT(heard.Take(), ElementsAre("stage"));
    // A loss after a win takes nothing back: the stage stays passed and its count stays at 2.
    AddStageInfo(101003, StageStatus::Open);
    EXPECT_EQ(GetStageStatus(101003), StageStatus::Passed);
    EXPECT_EQ(GetPassedCount(101003), 2);
    EXPECT_EQ(GetStageMaxReached(), 101003);

    // Hard wins have a highest stage of their own. This one makes an entry for 1010021 but none
    // for its normal form 101002.
    AddStageInfo(101002 * 10 + 1, StageStatus::Passed);
    EXPECT_EQ(GetStageHardMax(), 1010021);
    EXPECT_EQ(GetStageMaxReached(), 101003) << "a hard win below the highest normal one";
    EXPECT_TRUE(IsContainStage(1010021));
    EXPECT_FALSE(IsContainStage(101002));
}

TEST(CampaignRecord, KeepsAWaveRewardTakenAndSavesThatAtOnce) {
    UseTable();
    Record().UpdateWavePassed(101002, 2);
    Record().UpdateWavePassed(101002, 2);
    Record().SetWavePassed(101002, 2, true);
    // A reward once taken cannot be marked as not taken, so the false here has no effect.
    Record().SetWavePassed(101002, 2, false);
    // The keys are world, map and stage. The two passes of wave 2 are in the store as well, since
    // saving the reward writes the record that holds them.
    const StageInfoData saved = Reloaded().campaignDict.at(1).at(1).at(101002);
    EXPECT_EQ(saved.stageStatus, StageStatus::Open);
    EXPECT_EQ(saved.wavePassedDict.ValueOr(2), 2);
    EXPECT_TRUE(saved.wavePassedReceivedDict.ValueOr(2));
    EXPECT_EQ(GetWavePassedMax(101002), 2);
}

TEST(CampaignRecord, OpensTheMapsOfEveryWorldBelowTheFurthestStage) {
    UseTable();
    // The furthest stage is set directly, without wins, because it alone decides which maps are
    // open. Map 12 of world 1 therefore counts as open although the small table has no such map.
    Record().dataBase.nextStageMax = 201001;
    for (const auto [world, map, open] :
         {std::tuple(1, 1, true), {1, 2, true}, {1, 12, true}, {2, 1, true}, {2, 2, false}, {3, 1, false}})
        EXPECT_EQ(Record().IsMapOpen(world, map), open) << world << "-" << map;
    // Still in map 1, so map 2 of the same world stays closed.
    Record().dataBase.nextStageMax = 101003;
    EXPECT_FALSE(Record().IsMapOpen(1, 2));
}

TEST(CampaignRecord, OpensTheSecondWorldForARecordThatFinishedTheFirst) {
    PlayerCampaignData old;
    // A record from a finished first world: its last stage is passed and also stands as the next
    // one, as there was nothing beyond it. Reading it must move the next stage on to 201001 and
    // store that.
    old.campaignDict[1][12][112005] = {StageStatus::Passed, 1};
    old.stageMax = old.nextStageMax = 112005;
    // Written to the store before the record is first asked for, so that the module loads it from
    // there.
    platform::Preferences::SetString("PlayerWorldMap", engine::ToJson(old).Dump());
    EXPECT_EQ(GetStageStatus(201001), StageStatus::Open);
    EXPECT_EQ(GetNextStageMaxReached(), 201001);
    EXPECT_EQ(Reloaded().nextStageMax, 201001);
}

// Map 1 had two stages when the player passed it; the table now has a third, and a hard form of the second.
TEST(CampaignRecord, OpensAtStartAStageThatTheTableGainedBehindAPassedOne) {
    WorldMapCollection table = SmallTable();
    // Index 3 is right behind 101002, the one place where the table accepts its hard form.
    table.dataGroups.insert(table.dataGroups.begin() + 3, Level(101002 * Hard + 1));
    UseTable(std::move(table));
    PlayerCampaignData old;
    for (const int stage : {101001, 101002})
        old.campaignDict[1][1][stage] = {StageStatus::Passed, 1};
    old.campaignDict[1][2][102001] = {StageStatus::Passed, 1};
    old.stageMax = 102001;
    old.nextStageMax = 102002;
    // An entry without a win: the player had reached this stage but not passed it.
    old.campaignDict[1][2][102002] = {};
    // The same old record comes in by two ways, from the store at the start and from the cloud,
    // and both must open the new stage.
    for (const bool fromTheCloud : {false, true}) {
        if (fromTheCloud) {
            // Clears what the first round left, or the stage opened there would make this round
            // pass by itself.
            DataPlayer::ClearData();
            Record().SynchronizeData(engine::ToJson(old).Dump());
        } else {
            platform::Preferences::SetString("PlayerWorldMap", engine::ToJson(old).Dump());
            // Loading alone does not open the stage. InitData does, by comparing the record with
            // the table.
            ASSERT_EQ(GetStageStatus(101003), StageStatus::Lock);
            InitData();
        }
        EXPECT_EQ(GetStageStatus(101003), StageStatus::Open) << fromTheCloud;
        EXPECT_EQ(Reloaded().campaignDict.at(1).at(1).at(101003).stageStatus, StageStatus::Open);
        EXPECT_EQ(GetStageStatus(1010021), StageStatus::Lock) << "only what passing the stage before would open";
        EXPECT_EQ(GetStageStatus(201001), StageStatus::Lock);
        // Opening a stage further back must not pull the player back to it, so the furthest and
        // the current stage stay at 102002.
        EXPECT_EQ(GetNextStageMaxReached(), 102002);
        EXPECT_EQ(CurrentStage(), 102002);
    }
}

TEST(WorldMap, AWinOpensTheNextMapAndMakesItCurrent) {
    UseTable();
    for (const int stage : {101001, 101002})
        SetStagePlayingAfterWinning(stage);
    // Made after the first two wins so that it hears the events of the third alone.
    Heard heard;
    SetStagePlayingAfterWinning(101003);
    EXPECT_THAT(heard.Take(), ElementsAre("stage", "map with 101003", "map 1"));
    const PlayerCampaignData saved = Reloaded();
    EXPECT_EQ(saved.stageMax, 101003);
    EXPECT_EQ(saved.nextStageMax, 102001);
    EXPECT_EQ(GetStageStatus(102001), StageStatus::Open);
    EXPECT_EQ(CurrentStage(), 102001);
    EXPECT_TRUE(CanPickMap(2));
}

TEST(WorldMap, AHardWinLeadsToTheNextNormalStage) {
    UseTable();
    SetStagePlayingAfterWinning(101001);
    // The hard form has to be open before it can be made the current stage, since a locked one is
    // refused.
    AddStageInfo(1010011, StageStatus::Open);
    SetStagePlaying(1010011);
    EXPECT_EQ(CurrentStage(), 1010011);
    SetStagePlayingAfterWinning(1010011);
    EXPECT_EQ(GetStageHardMax(), 1010011);
    EXPECT_EQ(GetStageMaxReached(), 101001);
    EXPECT_EQ(CurrentStage(), 101002);
    // Each difficulty opens with a win on the one below it for the same stage. The hard win on
    // 101001 opens its nightmare form, while 101002 has no win yet and offers easy alone.
    EXPECT_TRUE(IsUnLockDifficulty(101001, Difficulty::Nightmare));
    EXPECT_FALSE(IsUnLockDifficulty(101002, Difficulty::Hard));
    EXPECT_TRUE(IsUnLockDifficulty(101002, Difficulty::Easy));
}

TEST(WorldMap, APickedDifficultyOpensItsStageOnlyOnceTheEasierIsPassed) {
    UseTable();
    EXPECT_FALSE(PickDifficulty(101001, Difficulty::Hard));
    // A refused pick leaves no trace: neither an entry in the record nor a change of the current
    // stage.
    EXPECT_FALSE(IsContainStage(1010011));
    EXPECT_EQ(CurrentStage(), 101001);

    SetStagePlayingAfterWinning(101001);
    EXPECT_TRUE(PickDifficulty(101001, Difficulty::Hard));
    EXPECT_EQ(GetStageStatus(1010011), StageStatus::Open);
    EXPECT_EQ(CurrentStage(), 1010011);
    // The hard form is open by now but not passed, and being open is not enough for nightmare.
    EXPECT_FALSE(PickDifficulty(101001, Difficulty::Nightmare));
    EXPECT_EQ(CurrentStage(), 1010011);
    EXPECT_TRUE(PickDifficulty(101001, Difficulty::Easy));
    EXPECT_EQ(GetStageStatus(101001), StageStatus::Passed) << "a passed stage stays passed";
    EXPECT_EQ(CurrentStage(), 101001);
}

TEST(WorldMap, TheLastWinOfTheGameIsSavedAndLeavesTheCurrentStage) {
    UseTable();
    // This passes each stage once, so the real win that follows is the second for 201001, as the
    // stored count of 2 shows. With no stage after it, the current one stays, but the win must
    // still be saved.
    CheatWinAll();
    EXPECT_EQ(CurrentStage(), 201001);
    SetStagePlayingAfterWinning(201001);
    EXPECT_EQ(CurrentStage(), 201001);
    EXPECT_EQ(Reloaded().campaignDict.at(2).at(1).at(201001).passedCount, 2);
    EXPECT_EQ(GetPercentWorldPassed(1), "100%");
    // World 3 is not in the table, and it gets the text for locked instead of a percentage.
    EXPECT_EQ(GetPercentWorldPassed(3), Localization::Get("common", "locked"));
}

TEST(WorldMap, ALossRecordsTheStageWithoutMovingOn) {
    UseTable();
    SetStagePlayingAfterLost(101001);
    EXPECT_EQ(GetStageStatus(101001), StageStatus::Open);
    // In a fresh game this stage is open without an entry. The loss gives it one.
    EXPECT_TRUE(IsContainStage(101001));
    EXPECT_EQ(CurrentStage(), 101001);
}

TEST(WorldMap, ALockedStageIsRefusedButItsWorldIsShown) {
    UseTable();
    // The current stage and the world on show are kept apart. The stage is refused as locked, yet
    // the world changes to 2, and setting the world back does not touch the stage.
    SetStagePlaying(201001);
    EXPECT_EQ(CurrentStage(), 101001);
    EXPECT_EQ(CurrenWorld(), 2);
    SetWorldId(1);
    EXPECT_EQ(CurrenWorld(), 1);
    EXPECT_EQ(CurrentStage(), 101001);
}

TEST(WorldMap, FollowsTheRecordThatReplacesTheOldOne) {
    UseTable();
    PlayerCampaignData further;
    further.campaignDict[1][2][102001] = {};
    further.stageMax = 101003;
    further.nextStageMax = 102001;
    // The new record replaces the one in memory, and the current stage, world and map must follow
    // its furthest stage instead of keeping their old values.
    Record().SynchronizeData(engine::ToJson(further).Dump());
    EXPECT_EQ(CurrentStage(), 102001);
    EXPECT_EQ(CurrenWorld(), 1);
    EXPECT_EQ(CurrentMap(), 2);

    DataPlayer::ClearData();
    EXPECT_EQ(CurrentStage(), 101001);
    EXPECT_EQ(CurrentMap(), 1);
}

TEST(CampaignMode, CountsTheWavesOfTheBattle) {
    UseTable();
    ModeService::SetModeGamePlay(ModeType::Campaign);
    const engine::Lifetime listening;
    std::vector<int> announced;
    BattleBus().Listen(ModeService::NextWave, &listening, [&](int wave) { announced.push_back(wave); });
    // Sets the wave count to 0. Choosing a mode does not do that, as the end of this test shows.
    ModeService::ResetInBattle();
    const float silver = EconomyInGameService::GetCoin();
    ModeService::AddSilverGame();
    EXPECT_EQ(EconomyInGameService::GetCoin(), silver + 120) << "the level's starting silver";
    EXPECT_EQ(ModeService::GetMaxWave(), 3);
    EXPECT_EQ(ModeService::GetSpawnDataByWave().waveNumber, 0);
    EXPECT_FALSE(ModeService::IsMaxWave());
    // Waves count from 0, so with three of them wave 2 is the last. Two steps reach it and are
    // announced as 1 and 2. The silent third step goes to 3, where the data of wave 2 is still
    // given.
    ModeService::AddWave();
    ModeService::AddWave();
    EXPECT_TRUE(ModeService::IsMaxWave());
    ModeService::AddWaveWithNoEvent();
    EXPECT_THAT(announced, ElementsAre(1, 2));
    EXPECT_EQ(ModeService::GetSpawnDataByWave().waveNumber, 2) << "past the last, the last";
    // Each step records the wave that it reaches as passed, the silent one included.
    for (const int wave : {1, 2, 3})
        EXPECT_EQ(GetWavePassedCount(101001, wave), 1) << wave;

    ModeService::SetModeGamePlay(ModeType::Campaign);
    EXPECT_EQ(ModeService::CurrentWave(), 3) << "a new mode object goes on where the last stopped";
    ModeService::ResetInBattle();
    EXPECT_EQ(ModeService::CurrentWave(), 0);
}

TEST(CampaignMode, NamesTheStageItsCostAndItsDifficulty) {
    UseTable();
    EXPECT_TRUE(ModeService::CanShowTut());
    EXPECT_FALSE(ModeService::CanShowStory());
    EXPECT_EQ(ModeService::ModeName(), "easy");
    SetStagePlayingAfterWinning(101001);
    AddStageInfo(1010011, StageStatus::Open);
    SetStagePlaying(1010011);
    EXPECT_EQ(ModeService::ModeName(), "hard");
    EXPECT_FALSE(ModeService::CanShowTut());
    EXPECT_TRUE(ModeService::CanShowStory());

    const Resource cost = ModeService::GetRequireCost();
    EXPECT_EQ(cost.type, ResourceType::MoneyType);
    EXPECT_EQ(cost.id, static_cast<int>(MoneyType::Stamina));
    EXPECT_EQ(cost.number, static_cast<float>(MoneyService::GetCampaignStamina()));
    EXPECT_EQ(ModeService::GetStageBattleResult(3), Localization::Get("world_map", "stage") + " 3");
    EXPECT_EQ(ModeService::GetMapBattleResult(2), Localization::Get("world_map", "map") + " 2");
    // The difficulty digit is dropped first, so 1010031 reads as 101003 and is named as stage 3.
    EXPECT_EQ(GetFullLocalizeWithoutDiff(1010031), "1-3");
}

using CampaignReplay = BattleTest;

TEST_F(CampaignReplay, WithoutTheStaminaNothingIsPaidAndNothingLoads) {
    StartBattle(PlainStage, {QuietWave()});
    BeginNight();
    // The fall of the main building loses the battle, which brings up the screen with the replay
    // button.
    Kill(BattleManager::MainBuilding());
    Game::Until("screen_lose");
    // Emptied after the battle has begun, so that the lack of stamina concerns the replay alone.
    MoneyService::SetOne(MoneyType::Stamina, 0);
    const std::string battle = BattleManager::BattleId();
    Player::Tap("replay_btn");
    // Time enough for a new battle to load if the tap had wrongly started one. The unchanged
    // battle id and the screen still on show prove that none did.
    Game::Wait(3);
    EXPECT_TRUE(Game::IsPresent("screen_lose"));
    EXPECT_EQ(BattleManager::BattleId(), battle);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), 0);
}

} // namespace
} // namespace test
