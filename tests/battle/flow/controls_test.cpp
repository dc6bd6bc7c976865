/*
 * Plays battles through the on-screen buttons and checks what they do to game speed, the hero and
 * the interface. Tests start a battle, often go on into the night, then tap or wait and read the
 * outcome from the engine's clock, the hero's stats or the counts of battle events. Those counts
 * are held by reference from before the event, so they are read again after it without being asked
 * for anew.
 */
#include "battle/allies/hero/hero_revive_service.h"
#include "battle/allies/hero/hero_switches.h"
#include "battle/allies/weapons/weapon_events.h"
#include "battle/core/damage.h"
#include "engine/draw/screen.h"
#include "engine/ui/controls.h"
#include "support/battle_test.h"

namespace test {
namespace {

using namespace duskhold;

using Controls = BattleTest;

float HeroSpeed() {
    return BattleManager::MainHero()->GetStat(RPGStatType::MoveSpeed);
}

TEST_F(Controls, TheChosenSpeedOutlastsAPauseAndTheBattle) {
    StartBattle();
    // The battle opens at the slowest speed, two taps reach the fastest, and the tap back leaves
    // the 1.4 that the rest of the test looks for.
    RunScript(
        "absent button_slower\n tap button_faster\n tap button_faster\n absent button_faster\n tap button_slower");
    Player::Tap("button_pause");
    EXPECT_EQ(engine::Time::Scale(), 0);
    RunScript("tap resume_btn\n gone screen_pause_ingame");
    EXPECT_EQ(engine::Time::Scale(), 1.4f);
    // Leaving the battle puts the clock back to 1 for the menu, but the choice is kept and the
    // next battle starts at 1.4.
    RunScript("back\n tap home_btn\n until screen_main_menu");
    EXPECT_EQ(engine::Time::Scale(), 1);
    Battlefield::Start(PlainStage);
    EXPECT_EQ(engine::Time::Scale(), 1.4f);
}

TEST_F(Controls, TheRunAndLureSwitchesAgreeWithTheHeroThroughDuskAndDawn) {
    StartBattle(PlainStage, {{}, QuietWave()});
    const auto run = Game::FindAll("button_run").at(0)->Get<engine::Toggle>();
    const float walking = HeroSpeed();
    const int& luresEnded = CountOf(Battle::EndLure);
    RunScript("tap button_run\n tap button_lure");
    EXPECT_EQ(HeroSpeed(), walking + 10);
    BeginNight();
    const float runningAtNight = HeroSpeed();
    Player::Tap("button_run");
    EXPECT_GT(runningAtNight, HeroSpeed());
    // Running is switched on again so that dawn has something to switch off.
    Player::Tap("button_run");
    WinNight();
    Game::Wait(0.2f);
    EXPECT_FALSE(run->IsOn());
    EXPECT_EQ(HeroSpeed(), walking);
    // Lure was tapped once, by day, and must have ended exactly once over dusk and dawn together.
    EXPECT_EQ(luresEnded, 1);
}

TEST_F(Controls, TheSkillIsCastOnceAndOnlyAtNight) {
    StartBattle(PlainStage, {QuietWave()});
    const engine::Lifetime listening;
    int casts = 0;
    BattleManager::MainHero()->Observer().Listen(UnitEventName::ActiveSkill::ActiveSkillStart, &listening,
                                                 [&] { ++casts; });
    Player::Tap("button_action");
    EXPECT_EQ(casts, 0);
    BeginNight();
    RunScript("tap button_action\n tap button_action");
    EXPECT_EQ(casts, 1);
}

TEST_F(Controls, AFallenHeroIsBackAfterHisCooldownOrAtDawn) {
    StartBattle(PlainStage, {{.enemies = {{11001, 1, 1, 0, 1, 40}}}, QuietWave()});
    const int& revivals = CountOf(Battle::HeroRevive);
    BeginNight();
    const UnitPtr hero = BattleManager::MainHero();
    const float cooldown = hero->GetStat(RPGStatType::RespawnCooldown);
    Kill(hero);
    // The two waits stand on either side of the cooldown: 0.2 s before its end the bar still
    // counts, and 0.2 s past it the hero lives.
    Game::Wait(cooldown - 0.2f);
    EXPECT_TRUE(Player::Sees("Revive in: 0.2s"));
    Game::Wait(0.4f);
    EXPECT_FALSE(hero->IsDie());

    ASSERT_TRUE(Game::StepUntil([] { return !BattleManager::EnemyList().empty(); }, 40));
    Kill(hero);
    WinNight();
    Game::Step(2);
    // One revival came from the cooldown, the other from the dawn that followed the second death.
    EXPECT_EQ(revivals, 2);
    EXPECT_FALSE(Game::IsPresent("revive_bar"));
}

// The countdown is the battle's: the controls only show it.
TEST_F(Controls, AFallenHeroIsBackInTimeThoughTheControlsAreGone) {
    StartBattle(PlainStage, {QuietWave()});
    const int& revivals = CountOf(Battle::HeroRevive);
    BeginNight();
    const UnitPtr hero = BattleManager::MainHero();
    const float cooldown = hero->GetStat(RPGStatType::RespawnCooldown);
    Kill(hero);
    Game::Step();
    // Without the bar on screen first, destroying its container would prove nothing.
    ASSERT_TRUE(Game::IsPresent("revive_bar"));
    Game::FindAll("hold_container").at(0)->Destroy();
    Game::Wait(cooldown - 0.2f);
    EXPECT_EQ(revivals, 0);
    Game::Wait(0.4f);
    EXPECT_EQ(revivals, 1);
    EXPECT_FALSE(hero->IsDie());
}

TEST_F(Controls, IndicatorsStayOnScreenAndOffEachOtherAndTheButtons) {
    StartBattle(
        101005,
        {{.enemies = {{11001, 1, 5, 0}, {11002, 1, 5, 0}, {12001, 1, 5, 0}, {11001, 1, 5, 1}, {11001, 1, 5, 2}}}});
    std::vector<engine::Rect> boxes;
    for (const char* name : {"enemy_indicator", "button_action", "button_lure", "button_pause"})
        for (const auto& object : Game::FindAll(name))
            boxes.push_back(object->Get<engine::Widget>()->ScreenRect());
    // Three buttons and three indicators: the five groups of enemies carry only three different
    // last numbers, 0, 1 and 2. A missing indicator would otherwise let the loop below pass on too
    // few boxes.
    ASSERT_EQ(boxes.size(), 6u);
    const auto screen = engine::Rect::Between({}, engine::Screen::Size());
    for (const engine::Rect& box : boxes) {
        EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max()));
        // A box overlaps itself, so a count of 1 means that it touches no other.
        EXPECT_EQ(std::ranges::count_if(boxes, [&](const auto& other) { return box.Overlaps(other); }), 1);
    }
}

} // namespace
} // namespace test
