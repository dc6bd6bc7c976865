#include "core/base/events.h"
#include "driver/player.h"
#include "meta/campaign/world_map_service.h"
#include "support/game_test.h"

namespace duskhold {
namespace {

using namespace test;

TEST(WorldMapCards, ListTheStagesOfTheirOwnWorld) {
    WorldMapService::SetWorldId(2);
    for (const int world : {1, 2}) {
        // Without a world, the current one.
        const auto stages = world == 2 ? WorldMapService::GetStageIgnoreDifficultyList(1)
                                       : WorldMapService::GetStageIgnoreDifficultyList(1, world);
        ASSERT_FALSE(stages.empty()) << "world " << world;
        for (const WorldMapConfig* stage : stages) {
            EXPECT_EQ(WorldMapService::WorldId(stage->stageId), world);
            EXPECT_EQ(WorldMapService::GetDifficulty(stage->stageId), Difficulty::Easy);
        }
    }
}

using HomeMapPanel = GameTest;

TEST_F(HomeMapPanel, KeepsShowingTheCurrentStageWhenAnotherIsRefused) {
    Game::BootToHome();
    ASSERT_TRUE(Player::Sees("Map 1, Stage 1"));
    AppBus().Emit(EventName::WorldMap::EnterMap, 101003);
    Game::Step();
    EXPECT_EQ(WorldMapService::CurrentStage(), 101001) << "a locked stage is refused";
    EXPECT_TRUE(Player::Sees("Map 1, Stage 1"));
    EXPECT_FALSE(Player::Sees("Map 1, Stage 3"));
}

} // namespace
} // namespace duskhold
