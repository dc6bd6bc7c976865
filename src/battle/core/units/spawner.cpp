#include "battle/core/units/spawner.h"

#include <fmt/format.h>

#include "core/data/paths.h"
#include "core/objects/pool_service.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace duskhold::Spawner {

std::string UnitTemplate(int unitId) {
    return fmt::format("{}unit_{}", PathResourceUtils::pathUnit, unitId);
}

engine::Ref<Unit> SpawnUnit(int unitId, engine::Vec2 position) {
    const std::string path = UnitTemplate(unitId);
    if (engine::Templates::Exists(path))
        // A unit is known by its handle from one life to the next: the battle's lists and records hold it.
        return PoolService::SpawnLasting<Unit>(path, {.position = position});
    engine::Log::Error("there is no template " + path);
    return nullptr;
}

} // namespace duskhold::Spawner
