/*
 * Plays one whole assault through the running game. It builds up a stage, ends the day, adds an
 * enemy of nearly every kind to the stage's own wave and waits for the castle to fall. Then it
 * starts another stage and checks that no enemy, neither in the battle's list nor as an object,
 * has come along from the lost battle.
 */
#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/enemies/enemy_service.h"
#include "battle/enemies/enemy_templates.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "driver/battlefield.h"
#include "engine/path/paths.h"
#include "support/game_test.h"

namespace test {
namespace {

using namespace duskhold;

using EnemiesInBattleSlow = GameTest;

TEST_F(EnemiesInBattleSlow, AllKindsTogetherBreakTheGateAndTakeTheCastleAndLeaveNothingBehind) {
    Game::BootToHome();
    Battlefield::Start(101005);
    Game::Wait(4);
    // The castle first, which opens the other plots.
    for (const int id : {31001, 35002, 34001}) {
        for (const auto& building : BuildingService::GetBuildings(id)) {
            building->Observer().Emit(UnitEventName::BuildingEvent::Upgrade);
            building->Observer().Emit(UnitEventName::BuildingEvent::UpdateView);
        }
        Game::Wait(1);
    }
    BattleBus().Emit(Battle::FinishDay);
    // Waiting for the stage's own first enemy makes sure that the night is under way before more
    // are added.
    ASSERT_TRUE(Game::StepUntil([] { return !BattleManager::EnemyList().empty(); }));

    const engine::Vec2 outside = BuildingService::GetBuildings(35002).at(0)->Position() + engine::Vec2{7, -3};
    // The legionnaire 11012 is left out because he comes only with his captain, 11006.
    for (const int id : EnemyKinds())
        if (id != 11012)
            ASSERT_TRUE(EnemyService::SpawnEnemy(id, 10, engine::Paths::NearestWalkable(outside)));
    EXPECT_TRUE(Game::StepUntil([] { return BattleManager::MainBuilding()->CurrentHealth() <= 0; }, 120));

    Game::Wait(1);
    Battlefield::Start(101001);
    Game::Wait(5);
    EXPECT_TRUE(BattleManager::EnemyList().empty());
    EXPECT_FALSE(Game::IsPresent("unit_11001"));
}

} // namespace
} // namespace test
