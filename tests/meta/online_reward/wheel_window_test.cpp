#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "driver/game.h"
#include "driver/player.h"
#include "driver/script.h"
#include "meta/online_reward/lucky_wheel_service.h"
#include "meta/online_reward/views/wheel_screens.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;

class WheelWindow : public GameTest {
protected:
    /// A wheel of one slot of 100 gems, turning.
    static float StartSpinning() {
        Game::BootToHome();
        ResLoader::Replace(LuckyWheelCollection{{{0, {{0, {Reward::Money(MoneyType::Gem, 100)}, 0, 1, 0}}}}});
        MoneyService::AddOne(MoneyType::Chip, 1);
        const float gems = MoneyService::Balance(MoneyType::Gem);
        UILoader::ShowModal(ModalKey::Wheel);
        Game::Until(ModalKey::Wheel);
        Player::WaitUntilReady();
        Player::Tap("spin_btn");
        Game::Wait(1);
        EXPECT_TRUE(LuckyWheelService::IsSpinning());
        EXPECT_EQ(MoneyService::Balance(MoneyType::Chip), 0);
        EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems) << "paid when the wheel stops";
        return gems;
    }
};

TEST_F(WheelWindow, CannotBeLeftWhileTurningAndPaysWhereItStops) {
    const float gems = StartSpinning();
    Player::Back();
    Game::Wait(0.5f);
    EXPECT_TRUE(Game::IsPresent(ModalKey::Wheel));
    EXPECT_TRUE(Player::Sees("The wheel is spinning."));
    Game::Until("screen_show_reward", 10);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems + 100);
    EXPECT_FALSE(LuckyWheelService::IsSpinning());
}

TEST_F(WheelWindow, PaysASpinWhoseWindowGoesBeforeTheWheelStops) {
    const float gems = StartSpinning();
    RunScript("load HomeScene\nready");
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems + 100);
    EXPECT_FALSE(LuckyWheelService::IsSpinning());
}

TEST_F(WheelWindow, PaysASpinUnderWayWhenTheGameQuits) {
    const float gems = StartSpinning();
    Game::ShutDown();
    Game::BootToHome();
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems + 100);
}

/// Killed, the run has no time to pay: what the spin pays was kept with its price, and the next start pays it.
TEST_F(WheelWindow, PaysASpinAtTheNextStartWhenTheRunIsKilledBeforeTheWheelStops) {
    const pid_t child = fork();
    if (child == 0) {
        StartSpinning();
        platform::Preferences::WaitForDisk(); // the frame's commit is on disk when the kill comes
        std::raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    Game::BootToHome();
    EXPECT_EQ(MoneyService::Balance(MoneyType::Chip), 0);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 100) << "the 100 gems of the spin, from a new player's none";
    EXPECT_FALSE(LuckyWheelService::IsSpinning());
}

/// The spin's curve starts still, rises all the way (a flat stretch would hold the wheel) and ends on the slot: with
/// eight slots the face comes to rest six turns and 45 degrees a slot on.
TEST(WheelCurve, RisesFromNoughtToOneAndRestsOnTheSlot) {
    EXPECT_FLOAT_EQ(Wheel::AnimationCurve(0), 0);
    EXPECT_FLOAT_EQ(Wheel::AnimationCurve(1), 1);
    // Past 95 % it moves less than a float tells apart from 1, so there it only must not fall back.
    for (int step = 1; step <= 100; ++step) {
        const float now = Wheel::AnimationCurve(step / 100.f), before = Wheel::AnimationCurve((step - 1) / 100.f);
        if (step <= 95)
            EXPECT_GT(now, before) << step;
        else
            EXPECT_GE(now, before) << step;
    }
    EXPECT_LT(Wheel::AnimationCurve(0.01f), 0.01f) << "it eases in";
    EXPECT_GT(Wheel::AnimationCurve(0.99f), 0.999f) << "and out";
    EXPECT_FLOAT_EQ(Wheel::RestingAngle(3, 8), 45 * 3 + 2160);
    EXPECT_FLOAT_EQ(Wheel::RestingAngle(0, 7), 2160) << "360 / 7 in whole degrees";
    EXPECT_FLOAT_EQ(Wheel::RestingAngle(2, 7), 51 * 2 + 2160);
}

} // namespace
} // namespace duskhold
