/*
 * Registers a template for each kind of building, under a path made from its unit id. An object
 * built from one gets a Unit with that id and the view listed for it in RegisterBuildingTemplates.
 * A new building needs its id in one of those lists.
 */
#include "battle/buildings/building_templates.h"

#include "battle/buildings/on_map/building_income_view.h"
#include "battle/buildings/on_map/building_troops_view.h"
#include "battle/buildings/on_map/building_wall_view.h"
#include "battle/buildings/towers/building_tower_view.h"
#include "core/data/paths.h"
#include "engine/scene/scene.h"

namespace duskhold {
namespace {

template <class View>
void Register(std::initializer_list<int> unitIds) {
    for (const int unitId : unitIds) {
        // The id is captured by value, because the loop's variable ends with its pass while the
        // template is kept.
        engine::Templates::Register(BuildingTemplate(unitId), [unitId](engine::Object& root) {
            root.Add<Unit>(unitId, DamageType::RangedDamage);
            root.Add<View>();
        });
    }
}

} // namespace

// Registration and lookup must share this key; unit 7 gives "unit_7" in the buildings' path.
std::string BuildingTemplate(int unitId) {
    return PathOf(PathResourceUtils::pathBuildings, "unit_" + std::to_string(unitId));
}

void RegisterBuildingTemplates() {
    using namespace BuildingId;
    Register<BuildingCastleView>({Castle});
    Register<BuildingTroopsView>({ArcheryRange, Barrack});
    Register<BuildingIncomeView>({House, Farm});
    Register<BuildingWindmillView>({Windmill});
    Register<BuildingTowerView>({Tower, Bastion, StoryTower});
    Register<BuildingWallView>({Gate, RisingWall, FallingWall});
    // Just a picture on the ground: without a Unit it cannot be registered as a building.
    engine::Templates::Register(PathOf(PathResourceUtils::pathBuildings, "building_fake"), [](engine::Object& root) {
        root.Add<engine::Sprite>("Graphics/Buildings/slot_marker", engine::DrawLayer::Decals);
    });
}

} // namespace duskhold
