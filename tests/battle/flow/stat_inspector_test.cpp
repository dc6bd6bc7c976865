/*
 * Drives the stat inspector as a player would, with taps on the screen and presses in the world,
 * and reads back which objects and texts appear. The tests open the window by the hero's button,
 * by a touched unit or directly with a pair of ids, then wait until the modal is ready before they
 * look. Pausing is followed through the counts of the battle's pause and resume events. Cheat mode
 * and the time scale are set through static calls, so they are put back when a test is done.
 */
#include <fmt/format.h>

#include "battle/allies/allies_battle.h"
#include "battle/buildings/building_service.h"
#include "battle/core/damage.h"
#include "battle/flow/hud/unit_touch.h"
#include "battle/flow/inspect/stat_snapshot.h"
#include "battle/flow/views/screen_stat_inspector.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "meta/cheat/cheat_service.h"
#include "ui/windows/battle_pause.h"
#include "ui/windows/modal_key.h"

namespace test {
namespace {

using namespace duskhold;

class StatInspector : public AlliesBattle {
protected:
    void TearDown() override {
        // Cheat mode is what lets a touch open the window, so leaving it on would change the
        // result of tests that expect it off.
        CheatService::SetCheat(false);
        AlliesBattle::TearDown();
    }
};

TEST_F(StatInspector, ShowsTheHerosStatsAndTheModifiersOfAPressedOneWhilePaused) {
    CheatService::SetCheat(true);
    StartArmed();
    const UnitPtr hero = BattleManager::MainHero();
    BattleManager::BonusStats(hero, RPGStatType::Attack, U::GetRpgStatModifier(RPGStatModType::BaseAdd, 42));
    BattleManager::BonusStats(hero, RPGStatType::Attack, U::GetRpgStatModifier(RPGStatModType::TotalPercent, 0.5f));
    // A total percent of 0.5 makes the attack 1.5 times what it was, so the part it adds is a
    // third of the final value: 100 becomes 150, and 150 / 3 is 50.
    const std::string halfOfTheAttack = fmt::format("{}", hero->Stats().GetStat(RPGStatType::Attack)->StatValue() / 3);
    // Bound as references, the counts go on rising after this line, so they must be taken before
    // the tap that pauses.
    const int& pauses = CountOf(Battle::PausedGame);
    const int& resumes = CountOf(Battle::UnPausedGame);
    Player::Tap("button_hero_stat");
    Game::Until(ModalKey::ToolTipTest);
    Player::WaitUntilReady();
    EXPECT_GE(pauses, 1);
    EXPECT_TRUE(Game::IsPresent("stat_0"));
    EXPECT_TRUE(Player::Sees("MoveSpeed"));
    EXPECT_FALSE(Game::IsPresent("modifiers"));

    Player::Tap("stat_0");
    Game::Step(2);
    EXPECT_TRUE(Game::IsPresent("modifiers"));
    EXPECT_TRUE(Player::Sees("RPGStatModBaseAdd"));
    EXPECT_TRUE(Player::Sees("42"));
    EXPECT_TRUE(Player::Sees("RPGStatModTotalPercent"));
    EXPECT_TRUE(Player::Sees("0.5"));
    EXPECT_TRUE(Player::Sees(halfOfTheAttack)) << "what the half adds to the attack, not the 0 of an unused cache";
    EXPECT_TRUE(Game::IsPresent("modifier_1"));
    EXPECT_FALSE(Game::IsPresent("modifier_2")) << "a row for each modifier, and no more";

    Player::Back();
    Game::Wait(1);
    // Compared with the pauses and not with 1, since the check above allows more than one pause.
    EXPECT_EQ(resumes, pauses);
}

TEST_F(StatInspector, AUnitWithoutStatsHasItsIdsAndNoRows) {
    StartArmed();
    // The first number is the id in the battle and the second the id of the kind. No unit is
    // registered here under 987654, so the window has just the ids to show.
    UILoader::ShowModal(ModalKey::ToolTipTest, TooltipStatUnitProperty(987654, 11001));
    Game::Until(ModalKey::ToolTipTest);
    Player::WaitUntilReady();
    EXPECT_TRUE(Player::Sees("987654"));
    EXPECT_TRUE(Player::Sees("11001"));
    EXPECT_FALSE(Game::IsPresent("stat_0"));
}

/// A press and a release at a point of the world, as a finger makes them.
void TouchWorld(engine::Vec2 at) {
    const engine::Vec2 point = engine::Camera::Main()->WorldToScreen(at);
    // Down and Up use the same screen point, and the step between them lets the press be handled
    // before the release comes.
    Player::Touch(platform::PointerEvent::Phase::Down, point);
    Game::Step();
    Player::Touch(platform::PointerEvent::Phase::Up, point);
    Game::Step(3);
}

TEST_F(StatInspector, ATouchedUnitOpensItsStatsForADesignerAndTouchesRestUntilTheyClose) {
    StartArmed();
    const CharacterPtr foe = Foe(BattleManager::MainHero()->Position() + engine::Vec2{5, 0});
    Game::Step(2);
    TouchWorld(foe->Position());
    EXPECT_FALSE(Game::IsPresent(ModalKey::ToolTipTest)) << "only a designer who logged in has it";

    CheatService::SetCheat(true);
    // With cheat mode now on, a touch that hits no unit must still open nothing.
    TouchWorld(BattleManager::MainHero()->Position() + engine::Vec2{5, 5});
    EXPECT_FALSE(GamePlayLifeCycle::MoveMouse()->currentUnit) << "bare ground";
    EXPECT_FALSE(Game::IsPresent(ModalKey::ToolTipTest));

    TouchWorld(foe->Position());
    Game::Until(ModalKey::ToolTipTest);
    Player::WaitUntilReady();
    EXPECT_EQ(GamePlayLifeCycle::MoveMouse()->currentUnit, foe);
    EXPECT_TRUE(GamePlayLifeCycle::MoveMouse()->isPause);
    EXPECT_TRUE(Player::Sees(std::to_string(foe->UniqueId())));
    EXPECT_TRUE(Player::Sees("11001"));
    EXPECT_TRUE(Game::IsPresent("stat_0"));

    Player::Back();
    Game::Wait(1);
    EXPECT_FALSE(Game::IsPresent(ModalKey::ToolTipTest));
    EXPECT_FALSE(GamePlayLifeCycle::MoveMouse()->isPause) << "a touch may open it again";
    TouchWorld(foe->Position());
    EXPECT_TRUE(Game::StepUntil([] { return Game::IsPresent(ModalKey::ToolTipTest); }, 2));
}

TEST_F(StatInspector, ShowsOfABuildingTheOneWithItsBattleIdAmongAllOfItsKind) {
    StartArmed();
    BuildingService::CheatAllBuilding();
    Game::Step(5);
    const auto towers = BuildingService::GetBuildingsBuilt(34001);
    ASSERT_GE(towers.size(), 2u);
    // All towers here share the kind 34001, so an odd attack value marks the second one. The
    // modifiers are then updated so that the stat's value follows its new base.
    towers[1]->Stats().GetStat(RPGStatType::Attack)->SetStatBaseValue(4242.5f);
    towers[1]->Stats().UpdateStatModifiers();
    UILoader::ShowModal(ModalKey::ToolTipTest, TooltipStatUnitProperty(towers[1]->UniqueId(), 34001));
    Game::Until(ModalKey::ToolTipTest);
    Player::WaitUntilReady();
    EXPECT_TRUE(GamePlayLifeCycle::Stats().contains(towers[0]->UniqueId()));
    EXPECT_TRUE(GamePlayLifeCycle::Stats().contains(towers[1]->UniqueId()));
    // The first tower must not hold the marked value, or seeing it on the screen would not tell
    // the two apart.
    EXPECT_NE(towers[0]->Stats().GetStat(RPGStatType::Attack)->StatBaseValue(), 4242.5f);
    EXPECT_THAT(Player::VisibleTexts(), testing::Contains("4242.5")) << "the attack of the one asked for";
}

TEST_F(StatInspector, TheHerosPanelShowsAfterASecondOfRealTimeAndPausesNothing) {
    StartArmed();
    const int& pauses = CountOf(Battle::PausedGame);
    // At a quarter of the speed, 0.9 real seconds are about 0.23 seconds of the battle. The panel
    // is absent then and there after 1.1 real seconds, so its delay does not follow the scale.
    engine::Time::SetScale(0.25f);
    AddHeroStatPanel(*engine::Scene::Find("gameplay_canvas")->Get<engine::Widget>());
    Game::Wait(0.9f);
    EXPECT_FALSE(Game::IsPresent("hero_stat_panel"));
    Game::Wait(0.2f);
    EXPECT_TRUE(Game::IsPresent("hero_stat_panel"));
    EXPECT_TRUE(Game::IsPresent("hero_stat_panel/stat_0"));
    EXPECT_EQ(pauses, 0);
    engine::Time::SetScale(1);
}

TEST(StatInspectorKinds, AreNamedAfterTheModifiersClass) {
    EXPECT_EQ(ModifierKindName(RPGStatModType::BaseAdd), "RPGStatModBaseAdd");
    EXPECT_EQ(ModifierKindName(RPGStatModType::TotalPercent), "RPGStatModTotalPercent");
}

} // namespace
} // namespace test
