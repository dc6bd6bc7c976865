/*
 * Turns a unit's id into a template path and spawns it from the pool, with null and a logged error
 * when no such template exists.
 */
#include "battle/core/characters/spawner.h"

#include <fmt/format.h>

#include "core/pool/pool_service.h"
#include "core/resources/paths.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace duskhold::Spawner {

std::string UnitTemplate(int unitId) {
    return fmt::format("{}unit_{}", PathResourceUtils::pathUnit, unitId);
}

engine::Ref<Unit> SpawnUnit(int unitId) {
    const std::string path = UnitTemplate(unitId);
    // Checked first, so a missing template is not asked of the pool.
    if (engine::Templates::Exists(path))
        return PoolService::Spawn<Unit>(path);
    engine::Log::Error("there is no template " + path);
    return nullptr;
}

} // namespace duskhold::Spawner
