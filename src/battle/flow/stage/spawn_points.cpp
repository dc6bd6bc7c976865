/*
 * Sends out a wave's enemies from the points of the map. At night each point makes a record for
 * every entry of the wave that names it; a first timer runs out the entry's indicator time, and an
 * interval then brings its enemies one by one. An entry that is through calls back to the manager,
 * which asks all the points and passes the answer to BattleManager. The timers refer to the
 * records, so they must be disposed of before the records go.
 */
#include "battle/flow/stage/spawn_points.h"

#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/roster_events.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "meta/campaign/mode_service.h"
#include "meta/cheat/cheat_service.h"

#include <algorithm>

namespace duskhold {
namespace {

/// After the cards' reduction and the hero's, and at least 1.
int GetSpawnNumber(const EnemyData& entry) {
    const int base = entry.SpawnNumber(EnemyService::PercentReduceEnemySpawn());
    const UnitPtr& hero = BattleManager::MainHero();
    const float reduction = hero ? hero->GetStat(RPGStatType::ReductionEnemyCount) : 0;
    // Only a reduction between 0 and 1 is applied; otherwise the base number stands. With 0.25, 10
    // enemies become 7 (7.5 cut down); with 0.75, a single one gives 0.25, cut to 0 and raised
    // back to 1.
    if (reduction <= 0 || reduction >= 1)
        return base;
    return std::max(1, engine::Truncate((1 - reduction) * static_cast<float>(base)));
}

} // namespace

void SpawnPoint::StartDay() {
    if (CheatService::IsModeTest())
        return;
    BattleBus().Emit(Battle::IndicatorShow,
                     IndicatorDelivery{id, ModeService::GetSpawnDataByWave().GetAllEnemyByLocation(id), Position()});
}

void SpawnPoint::StartNight() {
    // Cleared ahead of the test-mode check, so a test night has no entries and counts as fully
    // spawned. FinishNight has to have stopped the last night's timers by now.
    spawnPointThreads.clear();
    if (CheatService::IsModeTest())
        return;
    for (const EnemyData& entry : ModeService::GetSpawnDataByWave().GetAllEnemyByLocation(id)) {
        SpawnPointThread& thread = spawnPointThreads.emplace_back(SpawnPointThread{.spawnData = entry});
        thread.indicatorThread = ThreadService::TimerInBattle(std::max(0.f, entry.indicatorTime), Owner().GetName())
                                     .Subscribe([this, &thread] { Indicator(thread); })
                                     .Start();
    }
}

void SpawnPoint::DisposeAllThread() {
    for (const SpawnPointThread& thread : spawnPointThreads) {
        thread.indicatorThread.Dispose();
        thread.spawnThread.Dispose();
    }
}

// True for a point without entries, so points that the wave leaves out don't hold up the night.
bool SpawnPoint::IsSpawnSuccess() const {
    return std::ranges::all_of(spawnPointThreads, &SpawnPointThread::isSpawnSuccess);
}

void SpawnPoint::SpawnTest(const EnemyData& entry) {
    if (entry.spawnLocation != id)
        return;
    // Uses the entry's plain number: neither the cards' nor the hero's reduction applies here.
    for (int count = 0; count < entry.spawnNumber; ++count)
        if (const CharacterPtr enemy = EnemyService::SpawnEnemy(entry.enemyId, entry.enemyLevel, Position()))
            BattleBus().Emit(Battle::EnemySpawn, UnitPtr(enemy));
}

void SpawnPoint::Indicator(SpawnPointThread& thread) {
    // The interval is stored before the direct Spawn below, because an entry of one enemy is
    // finished by that call, which must find the interval to dispose of it.
    thread.spawnThread = ThreadService::IntervalInBattle(std::max(0.f, thread.spawnData.spawnDelay), Owner().GetName())
                             .Subscribe([this, &thread] { Spawn(thread); })
                             .Start();
    // Goes out before this entry's first enemy and once for each entry, so a point with two
    // entries sends its id twice.
    BattleBus().Emit(Battle::IndicatorFinish, id);
    Spawn(thread);
}

void SpawnPoint::Spawn(SpawnPointThread& thread) {
    const EnemyData& entry = thread.spawnData;
    // Worked out anew at each call, so a change of the hero's stat in mid-night counts for the
    // enemies still to come. An entry of 0 falls straight through to the end.
    const int number = GetSpawnNumber(entry);
    if (thread.count < number) {
        // One that cannot be made still counts, or the night would never end.
        ++thread.count;
        if (const CharacterPtr enemy = EnemyService::SpawnEnemy(entry.enemyId, entry.enemyLevel, Position()))
            BattleBus().Emit(Battle::EnemySpawn, UnitPtr(enemy));
        if (thread.count < number)
            return;
    }
    // Set before the callback, which reads this flag through IsSpawnSuccess.
    thread.isSpawnSuccess = true;
    thread.spawnThread.Dispose();
    callback();
}

void SpawnPointManager::OnCreate() {
    // The points are gathered once, so they must be below this object before the manager is
    // created.
    spawnPoints = Owner().GetAllInChildren<SpawnPoint>();
    for (const auto& point : spawnPoints)
        point->SetData([this] { UpdateSpawnCondition(); });
    BattleBus().Listen(Battle::StartDay, this, &SpawnPointManager::StartDay);
    BattleBus().Listen(Battle::StartNight, this, &SpawnPointManager::StartNight);
    BattleBus().Listen(Battle::FinishNight, this, &SpawnPointManager::FinishNight);
    BattleBus().Listen(Battle::StopFight, this, &SpawnPointManager::StopFight);
}

void SpawnPointManager::StartDay() {
    for (const auto& point : spawnPoints)
        point->StartDay();
}

void SpawnPointManager::StartNight() {
    for (const auto& point : spawnPoints)
        point->StartNight();
    // A wave with nothing in it has no entry that could report.
    UpdateSpawnCondition();
}

void SpawnPointManager::FinishNight() {
    for (const auto& point : spawnPoints)
        point->DisposeAllThread();
}

void SpawnPointManager::StopFight() {
    // Stops the pending enemies first; dropping the subscriptions then keeps a later StartDay or
    // StartNight from reaching the points.
    FinishNight();
    BattleBus().StopAll(this);
}

void SpawnPointManager::UpdateSpawnCondition() {
    BattleManager::SetSpawnEnemySuccess(
        std::ranges::all_of(spawnPoints, [](const auto& point) { return point->IsSpawnSuccess(); }));
}

} // namespace duskhold
