#include "battle/allies/allies_battle.h"
#include "battle/core/damage.h"
#include "battle/flow/views/screen_stat_inspector.h"
#include "meta/cheat/cheat_service.h"
#include "ui/windows/battle_pause.h"
#include "ui/windows/modal_key.h"

namespace test {
namespace {

using namespace duskhold;

class StatInspector : public AlliesBattle {
protected:
    void TearDown() override {
        CheatService::isCheat = false;
        AlliesBattle::TearDown();
    }
};

TEST_F(StatInspector, ShowsTheHerosStatsAndTheModifiersOfAPressedOneWhilePaused) {
    CheatService::isCheat = true;
    StartArmed();
    const UnitPtr hero = BattleManager::MainHero();
    BattleManager::BonusStats(hero, RPGStatType::Attack, U::GetRpgStatModifier(RPGStatModType::BaseAdd, 42));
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
    EXPECT_FALSE(Game::IsPresent("modifier_1")) << "a row for each modifier, and no more";

    Player::Back();
    Game::Wait(1);
    EXPECT_EQ(resumes, pauses);
}

TEST_F(StatInspector, AUnitWithoutStatsHasItsIdsAndNoRows) {
    StartArmed();
    UILoader::ShowModal(ModalKey::ToolTipTest, TooltipStatUnitProperty(987654, 11001));
    Game::Until(ModalKey::ToolTipTest);
    Player::WaitUntilReady();
    EXPECT_TRUE(Player::Sees("987654"));
    EXPECT_TRUE(Player::Sees("11001"));
    EXPECT_FALSE(Game::IsPresent("stat_0"));
}

TEST(StatInspectorKinds, AreNamedAfterTheModifiersClass) {
    EXPECT_EQ(ModifierKindName(RPGStatModType::BaseAdd), "RPGStatModBaseAdd");
    EXPECT_EQ(ModifierKindName(RPGStatModType::TotalPercent), "RPGStatModTotalPercent");
}

} // namespace
} // namespace test
