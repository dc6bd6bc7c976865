/*
 * Drives a real battle for the tests: it replaces the level table before the boot, starts the
 * stage, and then moves between day and night by emitting the game's own events and stepping until
 * the state has changed. `StartBattle` comes first, as the other steps act on the battle that it
 * sets up.
 */
#include "support/battle_test.h"

#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/core/damage.h"
#include "battle/core/units/unit_events.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/data/res_loader.h"
#include "meta/campaign/world_map_collection.h"

namespace test {

using namespace duskhold;

float Silver() {
    return EconomyInGameService::GetCoin();
}

BuildingList Of(int id) {
    return BuildingService::GetBuildings(id);
}

RPGStatType Landing(const UnitPtr& unit, RPGStatType stat) {
    // The main hero's attack is not split in two, so it stays as it is, like every stat other than
    // `Attack`.
    if (stat != RPGStatType::Attack || unit == BattleManager::MainHero())
        return stat;
    return unit->GetDamageType() == DamageType::MeleeDamage ? RPGStatType::MeleeDamage : RPGStatType::RangeDamage;
}

void BattleTest::StartBattle(int stageId, std::vector<SpawnDataConfig> waves) {
    // Waves are numbered from 0, whatever number they came with.
    for (int number = 0; SpawnDataConfig & wave : waves)
        wave.waveNumber = number++;
    if (!waves.empty())
        EditLevel(stageId, [&](WorldMapConfig& level) { level.dataRounds = waves; });
    Game::Boot();
    Game::SkipTutorials();
    Battlefield::Start(stageId);
}

void BattleTest::EditLevel(int stageId, const std::function<void(WorldMapConfig&)>& edit) {
    // The edit is made on a copy of the groups, which then replaces the whole table.
    WorldMapCollection table{.dataGroups = DataManager::WorldMaps().dataGroups};
    const auto level = std::ranges::find(table.dataGroups, stageId, &WorldMapConfig::stageId);
    ASSERT_NE(level, table.dataGroups.end()) << "there is no stage " << stageId;
    edit(*level);
    ResLoader::Replace(std::move(table));
}

SpawnDataConfig BattleTest::QuietWave() {
    return {.enemies = {{.enemyId = 11001, .enemyLevel = 1, .spawnNumber = 1, .indicatorTime = 3600}}};
}

void BattleTest::BeginNight() {
    // Level 0 is a castle not built yet.
    if (const UnitPtr castle = BattleManager::MainBuilding(); castle->Level() == 0) {
        castle->Observer().Emit(UnitEventName::BuildingEvent::Upgrade);
        castle->Observer().Emit(UnitEventName::BuildingEvent::UpdateView);
        Game::Wait(0.1f);
    }
    BattleBus().Emit(Battle::FinishDay);
    ASSERT_TRUE(Game::StepUntil(BattleManager::IsNight));
}

void BattleTest::WinNight() {
    ASSERT_TRUE(Game::StepUntil(
        [] {
            // Goes over a copy, as a kill may change the enemy list during the loop. It runs again
            // at each step to catch enemies that come later.
            for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
                Kill(enemy);
            return !BattleManager::IsNight();
        },
        300));
}

void BattleTest::Kill(const UnitPtr& unit) {
    BattleManager::TakeDamageByPerk(unit->UniqueId(), 1e9f);
}

} // namespace test
