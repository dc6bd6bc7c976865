/// The battle bus's news of the troops and enemies that join the fight, each with the unit's record, which several
/// spawners send. Who leaves the fight is told by what removes it.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "engine/base/event.h"

namespace duskhold::Battle {

inline constexpr engine::Event<UnitPtr> TroopsSpawn = "TroopsSpawn";
inline constexpr engine::Event<UnitPtr> EnemySpawn = "EnemySpawn";

} // namespace duskhold::Battle
