#include "core/events/events.h"
#include "core/time/player_time.h"
#include "driver/game.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/world_map_service.h"
#include "meta/idle/player_idle_reward.h"
#include "support/game_test.h"
#include "ui/widgets/feature_lock.h"
#include "ui/widgets/notification.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;

class IdleInfoView : public GameTest {};

/// Sitting on the home screen, the camp's red dot lights once a whole hour has been earned, with no event to wake it.
TEST_F(IdleInfoView, TheRedDotFollowsTheHoursOnTheHomeScreen) {
    FeatureService::SetUnlockFeature(FeatureType::IdleReward);
    WorldMapService::AddStageInfo(101005, StageStatus::Passed);
    Game::BootToHome();
    auto& time = DataPlayer::GetModule<PlayerTime>();
    const std::int64_t now = time.GetCurrentTime();
    DataPlayer::GetModule<PlayerIdleRewardMode>().SetLastTimeReceived(now - 3000);
    AppBus().Emit(FeatureLock::UnlockFeature);
    Game::Wait(1.5f);
    const auto buttons = Game::FindAll("idle_reward_btn");
    ASSERT_EQ(buttons.size(), 1u);
    const engine::Ref<NotificationView> dot = buttons.front()->Get<NotificationView>();
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot->IsLit());
    DataPlayer::GetModule<PlayerIdleRewardMode>().SetLastTimeReceived(now - 3600 - 5);
    Game::Wait(1.5f);
    EXPECT_TRUE(dot->IsLit());
}

} // namespace
} // namespace duskhold
