/// Brings enemies into the battle, and works out the starting stats of enemies, troops and scarecrows.
#pragma once

#include "battle/core/stats/stat.h"
#include "battle/core/units/unit_fwd.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"

namespace duskhold {

struct StatConfig;
struct TargetPriorityConfig;

namespace EnemyService {

/// For the start and the end of a battle. `Init` listens to the battle bus, so it comes after the registry's.
void Init();
void OnDestroy();

/// The fraction by which waves are thinned. It starts each battle at 0.
float& PercentReduceEnemySpawn();

/// A stat that is not listed is 0.
using StatTable = engine::OrderedMap<RPGStatType, float>;
/// From the enemies' or the allies' table, by the id's unit type. Good until the battle ends.
const StatTable& GetStatConfig(int unitId, int level);
/// With the game mode's multipliers on damage and health, whichever side the unit is on.
CharacterStats GetCharacterStats(int unitId, int level);
float CalculatorStatFormula(const StatConfig& config, int level);
const std::vector<TargetPriorityConfig>& GetTargetPriority(int enemyId);

/// Placed, registered and listed; the caller announces "EnemySpawn". Null for an id without a template.
CharacterPtr SpawnEnemy(int enemyId, int level, engine::Vec2 position);
/// The same for a member of a formation, whose wounds its leader bears.
CharacterPtr SpawnEnemy11012(int enemyId, int level, engine::Vec2 position, const UnitPtr& leader);
/// An enemy that another one has called or released, announced like a wave's. Nothing comes once the wave is over.
void SpawnMinion(int enemyId, int level, engine::Vec2 position);
/// Ends when the wave is won or the battle is decided: the owner of spawns that are yet to come.
const engine::Tracked* WaveOwner();

/// The one speed bonus that all auras of that kind of enemy hand out in this battle, at the first one's strength.
ModifierPtr AuraModifier(int enemyId, float percentMoveSpeed);

} // namespace EnemyService
} // namespace duskhold
