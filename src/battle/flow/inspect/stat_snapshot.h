/// What the designers' stat inspector reads: for the units asked about, every stat with its base value, its current
/// value and the modifiers that act on it. It is taken when asked for, and nothing of it is saved.
#pragma once

#include <map>
#include <vector>

#include "battle/core/stats/stat.h"
#include "battle/core/stats/stat_type.h"

namespace duskhold {

struct RpgStatInEditor {
    RPGStatType rpgStatType = RPGStatType::None;
    float baseValue = 0;
    float lastValue = 0;
    /// Those that acted when the snapshot was taken.
    std::vector<ModifierPtr> statModifier;
    /// What each of them added to the stat then, in the same order.
    std::vector<float> totalAddInStat;
};

/// In the order of the stat types.
using RPGStatDict = std::vector<RpgStatInEditor>;

namespace GamePlayLifeCycle {

/// By the unit's battle id.
const std::map<int, RPGStatDict>& Stats();

/// Each clears the snapshot and takes it anew.
void CheckHero();
void CheckTroops();
void CheckEnemy();
/// Every building with that unit id.
void CheckBuilding(int unitId);

} // namespace GamePlayLifeCycle
} // namespace duskhold
