#include "meta/rating/rating_service.h"

#include "core/events/events.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/world_map_service.h"
#include "support/game_test.h"
#include "tutorial/tutorial_container.h"
#include "ui/windows/modal_key.h"

#include "driver/game.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;

PlayerRating& Rating() {
    return DataPlayer::GetModule<PlayerRating>();
}

TEST(Rating, CountsEachPassOnceHoweverOftenItIsStarted) {
    RatingService::Init();
    RatingService::Init();
    AppBus().Emit(PlayerWorldMap::PassedStage);
    EXPECT_EQ(Rating().CountPassStage(), 1);
    RatingService::Destroy();
    AppBus().Emit(PlayerWorldMap::PassedStage);
    EXPECT_EQ(Rating().CountPassStage(), 1);
}

using RatingPrompt = GameTest;

TEST_F(RatingPrompt, OpensAfterTwoPassesBeyondTheThirdMapUntilThePlayerHasRated) {
    Game::BootToHome();
    AppBus().Emit(PlayerWorldMap::PassedStage);
    EXPECT_EQ(Rating().CountPassStage(), 1) << "the game counts from its start";
    Rating().CountPassStage(5);
    EXPECT_FALSE(RatingService::ShowRating()) << "stage 103001 is not passed";
    EXPECT_EQ(Rating().CountPassStage(), 5) << "the count goes on";

    WorldMapService::AddStageInfo(103001, StageStatus::Passed);
    TutorialContainer::isRunning = true;
    EXPECT_FALSE(RatingService::ShowRating()) << "not during a tutorial";
    TutorialContainer::isRunning = false;

    EXPECT_TRUE(RatingService::ShowRating());
    EXPECT_EQ(Rating().CountPassStage(), 0);
    Game::Until(ModalKey::ScreenRating);
    EXPECT_FALSE(RatingService::ShowRating()) << "not again without two more passes";

    Rating().CountPassStage(2);
    RatingService::SetRated(true);
    EXPECT_FALSE(RatingService::ShowRating());
}

} // namespace
} // namespace duskhold
