/// The battle bus's news of the units that join and leave the fight, each with the unit's record.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "engine/base/event.h"

namespace duskhold::Battle {

inline constexpr engine::Event<UnitPtr> AddUnit = "AddUnit";
inline constexpr engine::Event<UnitPtr> RemoveUnit = "RemoveUnit";
inline constexpr engine::Event<UnitPtr> TroopsSpawn = "TroopsSpawn";
inline constexpr engine::Event<UnitPtr> EnemySpawn = "EnemySpawn";
inline constexpr engine::Event<UnitPtr> TroopsDie = "TroopsDie";
inline constexpr engine::Event<UnitPtr> EnemyDie = "EnemyDie";
/// A building, or the segment that holds a wall's health by night.
inline constexpr engine::Event<UnitPtr> BuildingDie = "BuildingDie";

} // namespace duskhold::Battle
