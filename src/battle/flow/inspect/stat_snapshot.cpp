/*
 * Copies the stats of a chosen group of units into one shared map, which the inspector reads
 * through Stats. Each Check function picks its group and replaces the whole map, so only the
 * latest group can be read.
 */
#include "battle/flow/inspect/stat_snapshot.h"

#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/stats/stat_collection.h"
#include "core/base/enums.h"

namespace duskhold::GamePlayLifeCycle {
namespace {

std::map<int, RPGStatDict> stats;

// Appends to the unit's list, and so relies on TakeAll having cleared the map first. Types that
// the unit lacks get no entry.
void Take(const UnitBattleInterface& unit) {
    RPGStatDict& dict = stats[unit.UniqueId()];
    const RPGStatCollection& collection = unit.Stats();
    for (const RPGStatType type : EnumService::Values<RPGStatType>()) {
        const RPGAttribute* stat = collection.GetStat(type);
        if (!stat)
            continue;
        RpgStatInEditor& entry =
            dict.emplace_back(type, stat->StatBaseValue(), stat->StatValue(), collection.GetStatModifiers(type));
        for (const ModifierPtr& modifier : entry.statModifier)
            entry.totalAddInStat.push_back(stat->AddedBy(*modifier));
    }
}

template <class List>
void TakeAll(const List& units) {
    stats.clear();
    for (const auto& unit : units)
        if (unit)
            Take(*unit);
}

} // namespace

// This is the live map, not a copy: the next Check call empties it under whoever holds the
// reference.
const std::map<int, RPGStatDict>& Stats() {
    return stats;
}

void CheckHero() {
    // Without a hero the list holds one null, which TakeAll skips, and the snapshot is empty.
    TakeAll(std::vector<UnitPtr>{BattleManager::MainHero()});
}

void CheckTroops() {
    TakeAll(BattleManager::AllyList());
}

void CheckEnemy() {
    TakeAll(BattleManager::EnemyList());
}

void CheckBuilding(int unitId) {
    TakeAll(BuildingService::GetBuildings(unitId));
}

} // namespace duskhold::GamePlayLifeCycle
