#include "core/events/events.h"
#include "core/time/player_time.h"
#include "core/time/time_service.h"
#include "driver/game.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/world_map_service.h"
#include "meta/idle/idle_reward_service.h"
#include "meta/idle/player_idle_reward.h"
#include "platform/time_source.h"
#include "support/game_test.h"
#include "ui/widgets/feature_lock.h"
#include "ui/widgets/notification.h"
#include "ui/windows/ui_loader.h"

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

/// The bar on the home button shows the share of the cap that the hours away have reached, and goes on filling.
TEST_F(IdleInfoView, TheBarShowsTheShareOfTheCapReached) {
    FeatureService::SetUnlockFeature(FeatureType::IdleReward);
    WorldMapService::AddStageInfo(101005, StageStatus::Passed);
    Game::BootToHome();
    ASSERT_EQ(IdleRewardService::IdleDurationTime(), 8 * 3600) << "the shares below are of the shipped cap";
    const auto bar = [] {
        const auto infos = Game::FindAll("idle_info");
        EXPECT_EQ(infos.size(), 1u);
        return infos.empty() ? engine::Ref<engine::Slider>() : infos.front()->GetInChildren<engine::Slider>();
    };
    // Away since then: the widget is shown again, as when the player comes back to the home screen.
    const auto comeBack = [&](std::int64_t away) {
        const std::int64_t now = DataPlayer::GetModule<PlayerTime>().GetCurrentTime();
        DataPlayer::GetModule<PlayerIdleRewardMode>().SetLastTimeReceived(now - away);
        AppBus().Emit(FeatureLock::UnlockFeature);
        Game::Wait(1.5f);
        const engine::Ref<engine::Slider> found = bar();
        return found ? found->Value() : -1.f;
    };
    struct Case {
        std::int64_t away;
        float fill;
    };
    for (const Case& c :
         {Case{5 * 3600, 0.625f}, Case{2 * 3600 + 1800, 0.3125f}, Case{10 * 60, 10.f / 480}, Case{9 * 3600, 1}})
        EXPECT_NEAR(comeBack(c.away), c.fill, 0.001f) << c.away;
    EXPECT_TRUE(Game::IsPresent("idle_info")) << "a full chest still shows its bar, full";

    const float before = comeBack(5 * 3600);
    Game::Wait(30);
    const engine::Ref<engine::Slider> after = bar();
    ASSERT_TRUE(after);
    EXPECT_NEAR(after->Value() - before, 30.f / (8 * 3600), 0.0004f) << "it fills on with the time away";
}

/// Without the time (no site answers, on a new profile) the camp has nothing to count from: its button stays and
/// opens the window, the summary under it hides, and the window says what it waits for in place of a count.
TEST_F(IdleInfoView, WaitsForTheTimeWithoutCountingFromNothing) {
    platform::ReplaceTimeSource(
        [](platform::TimeSite) { return platform::TimeAnswer{platform::TimeAnswer::Status::ConnectionError}; });
    FeatureService::SetUnlockFeature(FeatureType::IdleReward);
    WorldMapService::AddStageInfo(101005, StageStatus::Passed);
    Game::BootToHome();
    ASSERT_TRUE(TimeService::IsOffline());
    ASSERT_TRUE(Game::IsPresent("idle_reward_btn"));
    EXPECT_FALSE(Game::IsPresent("idle_info"));
    UILoader::ShowModal(ModalKey::IdleReward);
    Game::Until("screen_idle_reward");
    Game::Wait(1);
    EXPECT_FALSE(Game::IsPresent("screen_idle_reward/claim_btn"));
    EXPECT_TRUE(Game::IsPresent("screen_idle_reward/idle_waiting"));
    EXPECT_EQ(DataPlayer::GetModule<PlayerIdleRewardMode>().dataBase.lastTimeReceived, -1);
}

} // namespace
} // namespace duskhold
