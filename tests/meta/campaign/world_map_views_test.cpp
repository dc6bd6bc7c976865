/*
 * Checks that the stages the campaign holds are the ones the world map and the home panel show.
 * Screen tests boot to the home screen, change the player's record where they need to, then read
 * object names or visible texts. Picking a world and entering a stage go over AppBus, and the game
 * is stepped before the screen is read. A stage id carries world, map and stage: 102001 is world
 * 1, map 2, stage 1.
 */
#include "core/events/events.h"
#include "driver/player.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/views/screen_world_map.h"
#include "meta/campaign/world_map_service.h"
#include "support/game_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

using namespace test;

TEST(WorldMapCards, ListTheStagesOfTheirOwnWorld) {
    // World 2 is current, so asking for world 1 by number shows that the argument wins over the
    // current world.
    WorldMapService::SetWorldId(2);
    for (const int world : {1, 2}) {
        // Without a world, the current one.
        const auto stages = world == 2 ? WorldMapService::GetStageIgnoreDifficultyList(1)
                                       : WorldMapService::GetStageIgnoreDifficultyList(1, world);
        // An empty list would let the loop below pass without checking a single stage.
        ASSERT_FALSE(stages.empty()) << "world " << world;
        for (const WorldMapConfig* stage : stages) {
            EXPECT_EQ(WorldMapService::WorldId(stage->stageId), world);
            EXPECT_EQ(WorldMapService::GetDifficulty(stage->stageId), Difficulty::Easy);
        }
    }
}

using WorldMapScreen = GameTest;

TEST_F(WorldMapScreen, ShowsTheStagesOfTheWorldPickedWhateverWorldIsCurrent) {
    Game::BootToHome();
    auto& record = DataPlayer::GetModule<PlayerWorldMap>();
    record.dataBase.nextStageMax = 201001;
    record.AddStageInfo(201001, StageStatus::Open);
    UILoader::ShowModal(ModalKey::WorldMap);
    Game::Until(ModalKey::WorldMap);
    Player::WaitUntilReady();
    ASSERT_TRUE(Game::IsPresent("stage_101001"));

    // World 1 is still current, so the stages that appear next must come from the world in the
    // event, 2.
    ASSERT_EQ(WorldMapService::CurrenWorld(), 1);
    AppBus().Emit(WorldMap::PickWorldMap, 2);
    Game::Step(2);
    EXPECT_TRUE(Game::IsPresent("stage_201001"));
    EXPECT_FALSE(Game::IsPresent("stage_101001"));
}

// Showing the map changes nothing: the stage after one passed opens when the campaign says so, not when it is seen.
TEST_F(WorldMapScreen, ShowsTheStagesAsTheCampaignHasThemAndOpensNone) {
    Game::BootToHome();
    // Passing 101001 here leaves 101002 locked; it is InitData below that opens it.
    WorldMapService::AddStageInfo(101001, StageStatus::Passed);
    UILoader::ShowModal(ModalKey::WorldMap);
    Game::Until(ModalKey::WorldMap);
    Player::WaitUntilReady();
    EXPECT_EQ(WorldMapService::GetStageStatus(101002), StageStatus::Lock);
    Player::Tap("stage_101002");
    EXPECT_TRUE(Game::StepUntil([] { return Player::Sees("Locked"); }, 1));
    EXPECT_FALSE(Game::IsPresent(ModalKey::PreBattle));

    WorldMapService::InitData();
    EXPECT_EQ(WorldMapService::GetStageStatus(101002), StageStatus::Open);
    // Only 101002 has been opened, so a tap on 101003 must leave the current stage as it was.
    Player::Tap("stage_101003");
    EXPECT_EQ(WorldMapService::CurrentStage(), 101001) << "a stage beyond the one opened stays shut";
}

TEST_F(WorldMapScreen, TellsHowManyBattlesOfTheCentredMapAreWon) {
    Game::BootToHome();
    auto& record = DataPlayer::GetModule<PlayerWorldMap>();
    // Two stages of the first map, one of them also on its hard level, and one of the second map.
    for (const int stage : {101001, 101002, 1010012, 102001})
        record.AddStageInfo(stage, StageStatus::Passed);
    // 101001, 101002 and the hard 1010012 each count as a battle, which makes 3; 102001 counts for
    // map 2 instead.
    const WorldMapService::MapProgress first = WorldMapService::GetMapProgress(1, 1);
    EXPECT_EQ(first.won, 3);
    EXPECT_EQ(first.battles, 15);
    EXPECT_EQ(WorldMapService::GetMapProgress(1, 2).won, 1);

    UILoader::ShowModal(ModalKey::WorldMap);
    Game::Until(ModalKey::WorldMap);
    Player::WaitUntilReady();
    RunScript("text " + Localization::Get("world_map", "battles_won", 3, 15));
}

using HomeMapPanel = GameTest;

TEST_F(HomeMapPanel, KeepsShowingTheCurrentStageWhenAnotherIsRefused) {
    Game::BootToHome();
    ASSERT_TRUE(Player::Sees("Map 1, Stage 1"));
    AppBus().Emit(WorldMap::EnterMap, 101003);
    Game::Step();
    EXPECT_EQ(WorldMapService::CurrentStage(), 101001) << "a locked stage is refused";
    EXPECT_TRUE(Player::Sees("Map 1, Stage 1"));
    EXPECT_FALSE(Player::Sees("Map 1, Stage 3"));
}

TEST_F(HomeMapPanel, NamesAHardOrNightmareStageByItsPlaceOnTheMap) {
    Game::BootToHome();
    // The seventh digit gives the difficulty and must not reach the text: 1020031 and 1020032 both
    // read as map 2, stage 3.
    for (const int stage : {1020031, 1020032}) {
        // The stage has to be open before the event, since EnterMap refuses a locked one.
        WorldMapService::AddStageInfo(stage, StageStatus::Open);
        AppBus().Emit(WorldMap::EnterMap, stage);
        Game::Step();
        ASSERT_EQ(WorldMapService::CurrentStage(), stage);
        EXPECT_THAT(Player::VisibleTexts(), testing::Contains("Map 2, Stage 3")) << stage;
    }
}

} // namespace
} // namespace duskhold
