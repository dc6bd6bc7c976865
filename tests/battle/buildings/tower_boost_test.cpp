#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "meta/campaign/world_map_service.h"
#include "support/battle_test.h"

namespace test {
namespace {

using namespace duskhold;

using TowerBoost = BattleTest;

/// Its stat over its base, as a share.
float Boost(const BuildingPtr& tower, RPGStatType type) {
    const auto* stat = tower->Stats().GetStat(type);
    return stat->StatValue() / stat->StatBaseValue() - 1;
}

/// The first stage, played for the first time, has its towers fight half as strong again every night, and never more;
/// a tower of any later stage fights as it is.
TEST_F(TowerBoost, TheFirstStagesTowersAreHalfAsStrongAgainEachNight) {
    for (const int stage : {FirstStage, PlainStage}) {
        const SpawnDataConfig wave{.enemies = {{.enemyId = 11001, .enemyLevel = 1, .spawnNumber = 1}}};
        StartBattle(stage, {wave, wave, wave});
        const BuildingPtr tower = BuildingService::GetBuildings(BuildingId::Tower).at(0);
        tower->Observer().Emit(UnitEventName::BuildingEvent::Upgrade);
        tower->Observer().Emit(UnitEventName::BuildingEvent::UpdateView);
        const float expected = stage == FirstStage ? 0.5f : 0;
        for (int night = 0; night < 2; ++night) {
            BeginNight();
            Game::Step(4);
            EXPECT_NEAR(Boost(tower, RPGStatType::RangeDamage), expected, 1e-4f) << stage << " night " << night;
            EXPECT_NEAR(Boost(tower, RPGStatType::Health), expected, 1e-4f) << stage << " night " << night;
            WinNight();
        }
    }
}

} // namespace
} // namespace test
