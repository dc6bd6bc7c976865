/// Takes units out of the pool by their unit id.
#pragma once

#include "battle/core/units/unit.h"

namespace duskhold::Spawner {

std::string UnitTemplate(int unitId);
/// An id without a template is logged, and answers null.
engine::Ref<Unit> SpawnUnit(int unitId, engine::Vec2 position);

} // namespace duskhold::Spawner
