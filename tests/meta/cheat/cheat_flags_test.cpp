/*
 * Switches the flags of CheatService and watches how a running battle responds, mostly by counting
 * events on the hero or on the battle bus. Several tests then switch the flag off and repeat the
 * action, which proves that the flag made the difference and not the setup. The flags outlast a
 * single battle, so the fixture drops them before the battle's own teardown. The last test needs
 * no battle and checks the password comparison alone.
 */
#include "battle/allies/allies_battle.h"
#include "battle/allies/weapons/weapon.h"
#include "battle/allies/weapons/weapon_events.h"
#include "battle/core/damage.h"
#include "battle/core/roster_events.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/spawn_points.h"
#include "meta/cheat/cheat_service.h"
#include "meta/items/item_service.h"
#include "platform/settings.h"

namespace test {
namespace {

using namespace duskhold;
namespace Cheat = CheatService;

class CheatFlags : public AlliesBattle {
protected:
    // Some tests end with their flag still on, among them the play test and the designer's switch,
    // and rely on this call to leave nothing behind.
    void TearDown() override {
        Cheat::Destroy();
        AlliesBattle::TearDown();
    }
};

TEST_F(CheatFlags, IgnoringDamageKeepsHealthAndStillTellsTheHealth) {
    StartArmed();
    BeginNight();
    const UnitPtr hero = BattleManager::MainHero();
    const CharacterPtr foe = Foe(hero->Position() + engine::Vec2{20, 0});
    // A tenth of the hero's health is enough to show but can't kill: 1,000 health gives a base
    // damage of 100. The modifiers are updated afterwards so that the hit uses the new base.
    foe->Stats().GetStat(RPGStatType::MeleeDamage)->SetStatBaseValue(hero->MaxHealth() / 10);
    foe->Stats().UpdateStatModifiers();
    const int& taken = CountOn(hero->Observer(), UnitEventName::Common::OnTakeDamage);
    const int& told = CountOn(hero->Observer(), UnitEventName::CharacterEvent::HealthChange);

    Cheat::SetIgnoreTakeDamage(true);
    // One hit comes from an attacker and one is a bare number, so both ways of dealing damage are
    // covered. Together they announce the health twice and damage taken not once.
    BattleManager::TakeDamage(foe->UniqueId(), hero->UniqueId());
    BattleManager::TakeDamageRaw(50, hero->UniqueId());
    EXPECT_EQ(hero->CurrentHealth(), hero->MaxHealth());
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(told, 2);

    Cheat::SetIgnoreTakeDamage(false);
    BattleManager::TakeDamageRaw(50, hero->UniqueId());
    EXPECT_EQ(taken, 1);
    EXPECT_LT(hero->CurrentHealth(), hero->MaxHealth());
}

TEST_F(CheatFlags, WithoutCooldownTheSkillIsReadyTheNextFrame) {
    StartArmed(1000, {{.enemies = {{11001, 1, 1, 0, 1, 20}}}, QuietWave()});
    BeginNight();
    const UnitPtr hero = BattleManager::MainHero();
    const int& readies = CountOn(hero->Observer(), UnitEventName::ActiveSkill::ActiveSkillFinish);
    Cheat::SetSkillNoCooldown(true);
    // Start is raised by hand, with no skill cast. With the flag on the finish follows within two
    // frames; with it off the second start brings none during the wait, so the count stays at 1.
    hero->Observer().Emit(UnitEventName::ActiveSkill::ActiveSkillStart);
    Game::Step(2);
    EXPECT_EQ(readies, 1);
    Cheat::SetSkillNoCooldown(false);
    hero->Observer().Emit(UnitEventName::ActiveSkill::ActiveSkillStart);
    Game::Wait(1);
    EXPECT_EQ(readies, 1);
}

TEST_F(CheatFlags, InTheEffectSceneTheHeroOrdersNoAttack) {
    StartArmed();
    BeginNight();
    const UnitPtr hero = BattleManager::MainHero();
    // Set before the foe appears, so no attack can slip in first. The same foe at the same
    // distance is attacked once the flag is off, which shows it was in reach all along.
    Cheat::SetVfxEditor(true);
    Foe(hero->Position() + engine::Vec2{1.5f, 0});
    const int& attacks = CountOn(hero->Observer(), UnitEventName::CharacterEvent::Attack);
    Game::Wait(1);
    EXPECT_EQ(attacks, 0);
    Cheat::SetVfxEditor(false);
    Game::Wait(1);
    EXPECT_GT(attacks, 0);
}

TEST_F(CheatFlags, APlayTestNeitherAnnouncesNorSendsEnemies) {
    // Has to be on before the battle starts, since the indicator could otherwise appear during the
    // start. The wave does contain enemies, so a spawn count of zero is the work of the flag.
    Cheat::SetModeTest(true);
    StartBattle(PlainStage, {{.enemies = {{11001, 1, 3, 0, 2, 3}}}});
    const int& shown = CountOf(Battle::IndicatorShow);
    const int& spawned = CountOf(Battle::EnemySpawn);
    Game::Step(3);
    EXPECT_FALSE(Game::IsPresent("enemy_indicator"));
    BeginNight();
    Game::Wait(5);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(spawned, 0);
}

TEST_F(CheatFlags, OnlyADesignerHasTheSwitchThatHidesTheBattlesControls) {
    StartArmed();
    EXPECT_FALSE(Game::IsPresent("button_hide_ui"));
    Game::ShutDown();

    // Set between two battles, so the second one starts with the flag already on.
    Cheat::SetCheat(true);
    StartArmed();
    ASSERT_TRUE(Game::IsPresent("button_hide_ui"));
    Player::Tap("button_hide_ui");
    EXPECT_FALSE(Game::IsPresent("silver"));
    EXPECT_FALSE(Game::IsPresent("button_pause"));
    EXPECT_TRUE(Game::IsPresent("variable_joystick"));
    Game::Wait(0.5f);
    Player::Tap("button_hide_ui");
    EXPECT_TRUE(Game::IsPresent("silver"));
    // The controls are showing again at this point, so it is the end of the battle that hides the
    // silver, not the switch.
    BattleBus().Emit(Battle::Lose);
    Game::Step(2);
    EXPECT_FALSE(Game::IsPresent("silver"));
}

TEST_F(CheatFlags, ThePanelOpensOnlyWithTheConfiguredPassword) {
    platform::Settings& settings = platform::CurrentSettings();
    const std::string kept = settings.cheatPassword;
    // An empty setting means that no password is accepted, not that an empty one is. Once it is
    // set, the comparison is exact, including upper and lower case.
    settings.cheatPassword.clear();
    EXPECT_FALSE(Cheat::CheckPassword(""));
    EXPECT_FALSE(Cheat::CheckPassword("anything"));
    settings.cheatPassword = "Tower-Gate";
    EXPECT_TRUE(Cheat::CheckPassword("Tower-Gate"));
    EXPECT_FALSE(Cheat::CheckPassword("tower-gate"));
    EXPECT_FALSE(Cheat::CheckPassword(""));
    // Only EXPECT checks stand above, and these don't leave the test on failure, so this restore
    // is always reached.
    settings.cheatPassword = kept;
}

} // namespace
} // namespace test
