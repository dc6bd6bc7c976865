#include "battle/allies/hero/hero_switches.h"
#include "battle/flow/battle_events.h"
#include "support/battle_test.h"

namespace test {
namespace {

using namespace duskhold;

using HeroSwitches = BattleTest;

float HeroSpeed() {
    return BattleManager::MainHero()->GetStat(RPGStatType::MoveSpeed);
}

/// The run holds through the dusk, when the hero's stats are built anew, and the dawn ends it, whatever the switch
/// on the screen shows.
TEST_F(HeroSwitches, TheRunLastsThroughTheDuskAndEndsAtDawn) {
    StartBattle(PlainStage, {{}, QuietWave()});
    const float walking = HeroSpeed();
    EXPECT_TRUE(HeroRunService::SetRunning(true));
    EXPECT_EQ(HeroSpeed(), walking + HeroRunService::Bonus);
    BeginNight();
    EXPECT_TRUE(HeroRunService::IsRunning());
    EXPECT_GT(HeroSpeed(), HeroRunService::Bonus);
    WinNight();
    EXPECT_FALSE(HeroRunService::IsRunning());
    EXPECT_EQ(HeroSpeed(), walking);
}

/// The night's end calls the lure off, and for two seconds of real time into the day it cannot be called again, also
/// while the game stands still.
TEST_F(HeroSwitches, TheLureRestsTwoRealSecondsIntoTheDay) {
    StartBattle(PlainStage, {{}, QuietWave()});
    const int& called = CountOf(Battle::StartLure);
    const int& ended = CountOf(Battle::EndLure);
    EXPECT_TRUE(HeroLureService::SetLuring(true));
    EXPECT_EQ(called, 1);
    BeginNight();
    WinNight();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(HeroLureService::IsLuring());
    engine::Time::SetScale(0);
    EXPECT_FALSE(HeroLureService::CanLure());
    EXPECT_FALSE(HeroLureService::SetLuring(true));
    EXPECT_EQ(called, 1);
    Game::Wait(HeroLureService::RestSeconds + 0.1f);
    EXPECT_TRUE(HeroLureService::CanLure());
    EXPECT_TRUE(HeroLureService::SetLuring(true));
    EXPECT_EQ(called, 2);
    engine::Time::SetScale(1);
}

} // namespace
} // namespace test
