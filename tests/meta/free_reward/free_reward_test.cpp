#include "meta/free_reward/free_reward_service.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "meta/campaign/world_map_service.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace FreeRewardService;

TEST(FreeReward, PaysTheLadderInOrderOneRowAVideoUntilItEnds) {
    ResLoader::Replace(configPath, FreeRewardsCollection{{{0, Reward::Money(MoneyType::Gold, 100), 20},
                                                          {1, Reward::Money(MoneyType::Gem, 5), 0},
                                                          {2, Reward::Money(MoneyType::Chip, 1), 0}}});
    WorldMapService::AddStageInfo(103005, StageStatus::Passed);
    MoneyService::SetOne(MoneyType::Gold, 0);
    EXPECT_FLOAT_EQ(GetReward(Rows()[0]).resNumber, 160) << "100 + 20 on map 3";
    EXPECT_FALSE(Pay(1)) << "not the current row";
    EXPECT_TRUE(Pay(0));
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 160);
    EXPECT_FALSE(Pay(0)) << "a stale cover pays nothing";
    EXPECT_EQ(GetFreeAdsCount(), 1);
    EXPECT_EQ(CurrentRow()->id, 1);
    EXPECT_TRUE(Pay(1));
    EXPECT_TRUE(IsNotification());
    EXPECT_TRUE(Pay(2));
    EXPECT_FALSE(IsNotification());
    EXPECT_EQ(CurrentRow(), nullptr);
    EXPECT_FALSE(Claim(2));

    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_EQ(GetFreeAdsCount(), 0);
    EXPECT_FALSE(Pay(2)) << "the video of yesterday's last row pays nothing after the reset";
    EXPECT_TRUE(IsNotification());
}

TEST(FreeReward, ScalesByTheMapOfTheWorldAndDropsInTheSecondWorld) {
    const FreeRewardsData row{0, Reward::Money(MoneyType::Gold, 100), 20};
    WorldMapService::AddStageInfo(112005, StageStatus::Passed);
    EXPECT_FLOAT_EQ(GetReward(row).resNumber, 340);
    WorldMapService::AddStageInfo(201003, StageStatus::Passed);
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
