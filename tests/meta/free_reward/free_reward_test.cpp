/*
 * Checks a ladder of rewards for watched videos, where the day's video count decides which row can
 * be claimed. A paid claim raises the count and moves on to the next row, and the daily reset
 * returns it to zero. Two tests swap in a small table and play through a booted game; the others
 * compute rewards directly or read the table as loaded.
 */
#include "meta/free_reward/free_reward_service.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "meta/campaign/world_map_service.h"
#include "support/game_test.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace FreeRewardService;

// The ids match the positions, because the current row follows from the number of videos already
// counted. The gold row's last value, 20, is the amount added per map.
void UseLadder() {
    ResLoader::Replace(FreeRewardsCollection{{{0, Reward::Money(MoneyType::Gold, 100), 20},
                                              {1, Reward::Money(MoneyType::Gem, 5), 0},
                                              {2, Reward::Money(MoneyType::Chip, 1), 0}}});
}

using FreeRewardVideos = test::GameTest;

TEST_F(FreeRewardVideos, PayTheLadderInOrderOneRowAVideoUntilItEnds) {
    test::Game::BootToHome();
    UseLadder();
    WorldMapService::AddStageInfo(103005, StageStatus::Passed);
    MoneyService::SetOne(MoneyType::Gold, 0);
    // The owner of the no-ads pack is paid for a video at once.
    MoneyService::SetOne(MoneyType::RemoveAds, 1);
    // Stage 103005 lies on map 3, so the row pays 100 + 3 * 20 = 160.
    EXPECT_FLOAT_EQ(GetReward(Rows()[0]).resNumber, 160) << "100 + 20 on map 3";
    EXPECT_FALSE(Claim(1)) << "not the current row";
    EXPECT_EQ(GetFreeAdsCount(), 0);
    int paid = 0;
    EXPECT_TRUE(Claim(0, {}, [&paid] { ++paid; }));
    EXPECT_EQ(paid, 1);
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 160);
    EXPECT_FALSE(Claim(0)) << "a second press on a stale cover";
    EXPECT_EQ(GetFreeAdsCount(), 1);
    EXPECT_EQ(CurrentRow()->id, 1);
    EXPECT_TRUE(Claim(1));
    EXPECT_TRUE(IsNotification());
    EXPECT_TRUE(Claim(2));
    EXPECT_FALSE(IsNotification());
    EXPECT_EQ(CurrentRow(), nullptr);
    EXPECT_FALSE(Claim(2));
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 160);
}

TEST_F(FreeRewardVideos, AVideoThatEndsAfterTheDayTurnedPaysNothing) {
    test::Game::BootToHome();
    UseLadder();
    // Two counted videos make row 2 the current one without paying rows 0 and 1.
    for (int row = 0; row < 2; ++row)
        DataPlayer::GetModule<PlayerFreeRewards>().AddFreeAdsCount();
    const float chips = MoneyService::Balance(MoneyType::Chip);
    ASSERT_TRUE(Claim(2));
    test::Game::Until("screen_ad_interlude");
    // The reset arrives while the video is on screen. Claim(2) was accepted, but by the time the
    // video ends row 0 is current again, so neither the chips nor the count may move.
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    test::Game::Wait(5.5f);
    test::Player::Tap("screen_ad_interlude/collect_btn");
    test::Game::StepUntil([] { return !test::Game::IsPresent("screen_ad_interlude"); });
    EXPECT_EQ(GetFreeAdsCount(), 0) << "yesterday's last row";
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Chip), chips);
    EXPECT_TRUE(IsNotification());
}

TEST(FreeReward, ScalesByTheMapOfTheWorldAndDropsInTheSecondWorld) {
    const FreeRewardsData row{0, Reward::Money(MoneyType::Gold, 100), 20};
    WorldMapService::AddStageInfo(112005, StageStatus::Passed);
    // Map 12 gives 100 + 12 * 20 = 340.
    EXPECT_FLOAT_EQ(GetReward(row).resNumber, 340);
    WorldMapService::AddStageInfo(201003, StageStatus::Passed);
    // Stage 201003 is map 1 of the second world. The map number starts again there, so the reward
    // falls to 100 + 1 * 20 = 120.
    EXPECT_FLOAT_EQ(GetReward(row).resNumber, 120);
}

TEST(FreeReward, ShipsSixRowsNumberedInOrder) {
    ASSERT_EQ(Rows().size(), 6u);
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(Rows()[index].id, index);
        EXPECT_GT(Rows()[index].reward.resNumber, 0);
        EXPECT_NE(Rows()[index].reward.resType, ResourceType::Item);
    }
}

} // namespace
} // namespace duskhold
