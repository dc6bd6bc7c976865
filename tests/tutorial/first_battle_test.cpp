#include "tutorial/first_battle.h"

#include "engine/path/paths.h"
#include "support/battle_test.h"
#include "tutorial/battle_tutorial.h"

namespace test {
namespace {

using namespace duskhold;

using FirstBattleFight = BattleTest;

float HeroStat(RPGStatType type) {
    return BattleManager::MainHero()->GetStat(type);
}

/// The fight is the battle's, with no tutorial on the screen: the goblins come and stand before a stronger hero, the
/// fall of the last of them wins it, and its end gives the hero back his own strength.
TEST_F(FirstBattleFight, TheGoblinsStandBeforeAStrongerHeroUntilTheLastFalls) {
    StartBattle(PlainStage, {QuietWave()});
    const engine::Vec2 hero = BattleManager::MainHero()->Position();
    const float attack = HeroStat(RPGStatType::Attack), range = HeroStat(RPGStatType::AttackRange);
    EXPECT_FALSE(FirstBattle::CanBeginFight({}));
    const std::vector<engine::Vec2> spawns{engine::Paths::NearestWalkable(hero + engine::Vec2{5, 0}),
                                           engine::Paths::NearestWalkable(hero + engine::Vec2{-5, 0})};
    ASSERT_TRUE(FirstBattle::BeginFight(spawns));
    EXPECT_EQ(HeroStat(RPGStatType::Attack), attack + FirstBattle::AttackBoost);
    EXPECT_EQ(HeroStat(RPGStatType::AttackRange), range + FirstBattle::RangeBoost);
    const auto goblins = BattleManager::EnemyList();
    ASSERT_EQ(goblins.size(), 2u);
    const int& won = CountOf(BattleTutorial::EndCampaignTutorial);
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_FALSE(FirstBattle::HoldFoes());
        Game::Step();
    }
    EXPECT_LT(engine::Distance(goblins[0]->Position(), spawns[0]), 0.1f);
    for (const CharacterPtr& goblin : goblins)
        Kill(goblin);
    ASSERT_TRUE(Game::StepUntil([] { return FirstBattle::HoldFoes(); }, 5));
    EXPECT_EQ(won, 1);
    EXPECT_FALSE(FirstBattle::IsFighting());
    FirstBattle::EndFight();
    EXPECT_EQ(HeroStat(RPGStatType::Attack), attack);
    EXPECT_EQ(HeroStat(RPGStatType::AttackRange), range);
}

} // namespace
} // namespace test
