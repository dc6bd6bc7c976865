/*
 * Checks how the battle manager keeps its units and how a troop's sensors pick targets from those
 * around it. The registry tests add and remove enemies, or send the day and night events by hand,
 * and then read the manager's answers and the events it sends. The sensor test builds a troop with
 * its detecting components and compares their lists before and after enemies drop out.
 */
#include "arena.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"

namespace test {
namespace {

using Registry = ArenaTest;
using Sensor = ArenaTest;

TEST_F(Registry, ANightIsWonOnceAndOnlyWhenNoEnemyIsLeft) {
    // The reference follows the live count, so it is read again after each step.
    const int& wins = Count(BattleBus(), Battle::WinWave);
    const auto comeAndGo = [](float stay) {
        const CharacterPtr enemy = Add({});
        BattleManager::AddEnemy(enemy);
        Wait(stay);
        BattleManager::RemoveEnemy(enemy);
    };
    comeAndGo(0);
    Wait(2);
    EXPECT_EQ(wins, 0) << "more are still to come";

    BattleManager::SetSpawnEnemySuccess(true);
    // The enemy arrives before the win has been declared and stays for 2 seconds, so the win has
    // to be held back while it is there.
    comeAndGo(2);
    EXPECT_EQ(wins, 0) << "a minion came during the wait";
    comeAndGo(0.2f);
    Wait(3);
    EXPECT_EQ(wins, 1);
}

TEST_F(Registry, OnlyBuiltBuildingsReturnAtNightAndTheTutorialBoostOutlastsTheDayStart) {
    // The list is static because the wiring's function captures nothing, and it is filled only
    // after Init.
    static UnitList buildings;
    BattleWiring wiring;
    wiring.buildings = [] { return buildings; };
    wiring.isFirstStage = [] { return true; };
    BattleManager::Connect(wiring);
    BattleManager::Init();
    Wait(0.1f);
    buildings = {Add({.unitId = 31001}), Add({.unitId = 35002})};
    buildings[0]->HealthChange(-10);

    BattleBus().Emit(Battle::StartDay);
    EXPECT_TRUE(BattleManager::CanBuffTutorial());
    BattleBus().Emit(Battle::FinishDay);
    // Once the day is finished the building is no longer registered, and an unknown id answers -1.
    EXPECT_EQ(BattleManager::GetStat(buildings[0]->UniqueId(), RPGStatType::Health), -1);
    BattleBus().Emit(Battle::StartNight);
    EXPECT_EQ(BattleManager::MainBuilding(), buildings[0]);
    EXPECT_EQ(buildings[0]->CurrentHealth(), 1000);
    EXPECT_FALSE(buildings[0]->IsDie());
    EXPECT_TRUE(buildings[1]->IsDie()) << "walls register their own segments";
}

TEST_F(Registry, TheHardestHitterInRangeIsTheNearestOfItsEquals) {
    const UnitPtr tower = Add({.unitId = 34001, .stats = {{RPGStatType::AttackRange, 5}}});
    // Attacks are compared as whole numbers, so 8.9, 8.1 and 8 are equal and the nearest of them,
    // at 2, wins. The 50 stands at 6, outside the range of 5, and the 3 is weaker though closer.
    for (const auto& [x, attack] : {std::pair{1.f, 3.f}, {4, 8.9f}, {2, 8.1f}, {3, 8}, {6, 50}})
        BattleManager::AddEnemy(Add({.stats = {{RPGStatType::MeleeDamage, attack}}, .position = {x, 0}}));
    EXPECT_EQ(BattleManager::GetEnemyHighestAttack(*tower)->Position().x, 2);
}

TEST_F(Sensor, KeepsTheNearestLivingAndDropsWhoeverLeaves) {
    UnitList enemies;
    for (const float x : {0.5f, 1.f, 1.5f, 2.f, 2.5f, 3.f})
        enemies.push_back(Add({.position = {x, 0}}));
    enemies[0]->HealthChange(-1000);
    const CharacterPtr troop = Add({.unitId = 21001, .stats = {{RPGStatType::AttackRange, 4}}, .build = [](auto& root) {
                                        root.template Add<ICharacterDetectTarget>().layerMask = Masks::Enemies;
                                        auto& attack = root.template Add<ICharacterAttackTarget>();
                                        attack.layerMask = Masks::Enemies;
                                        attack.radius = 4;
                                    }});
    Wait(0.25f);
    // Five living enemies are in range, but the first list stops at three and the second at four,
    // even when nine are asked for.
    EXPECT_EQ(troop->detectTarget->GetTargetList(), UnitList(enemies.begin() + 1, enemies.begin() + 4));
    EXPECT_EQ(troop->GetDetectTargetToAttackList(9), UnitList(enemies.begin() + 1, enemies.begin() + 5));

    // No time passes before the next query, so the dead one and the one moved just past the radius
    // of 4 have to be sorted out when the list is asked for.
    enemies[1]->HealthChange(-1000);
    enemies[2]->UnitTransform().SetPosition({4.05f, 0});
    EXPECT_EQ(troop->GetDetectTargetToAttackList(1), UnitList{enemies[3]});
}

} // namespace
} // namespace test
