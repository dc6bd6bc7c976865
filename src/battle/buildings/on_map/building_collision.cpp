/*
 * Gives each building a footprint shaped by its id, and lets a gate's door follow the friends who
 * stand at it. The door counts entries and exits and passes the result to the look.
 */
#include "battle/buildings/on_map/building_collision.h"

#include "battle/buildings/building_data_container.h"
#include "battle/buildings/on_map/building_level_view.h"
#include "battle/core/units/unit_queries.h"
#include "engine/path/obstacle.h"

namespace duskhold {

void BuildingCollision::OnAttach() {
    const bool isField = unitId == BuildingId::Farm;
    const bool isGate = unitId == BuildingId::Gate;
    // A gate is three cells in a rising row.
    const engine::Shape shape = isGate ? engine::Shape::Polygon({{-2, -0.5f}, {-1, -1}, {2, 0.5f}, {1, 1}})
                                       : engine::Shape::Diamond(BuildingMeasures::HalfWidth(unitId));
    // Off until SetActive finds a record with a level above 0; at this point there is no record.
    SetDeActive();
    Owner().SetTag("Building");
    Owner().SetLayer(static_cast<int>(isField ? GameLayers::BuildingIgnoreHero : GameLayers::Building));
    collider =
        Owner().Add<engine::Collider>(shape, isField || isGate ? engine::Collider::Trigger : engine::Collider::Solid);
    // A farm gets no obstacle, so paths may cross it. The gate's mask names those whom it lets
    // through.
    if (!isField)
        Owner().Add<engine::PathObstacle>(shape, isGate ? engine::MaskOf(GameLayers::Ally, GameLayers::Hero) : 0);
}

void BuildingCollisionDoor::OnAttach() {
    Owner().SetLayer(static_cast<int>(GameLayers::Attack));
    Owner()
        .Add<engine::Collider>(engine::Shape::Diamond(2))
        .Report(engine::Ref<engine::TriggerListener>(this, GetLife()),
                engine::MaskOf(GameLayers::Hero, GameLayers::Ally));
}

// The count lets friends overlap: when one of two leaves, it drops to 1 and the door stays open;
// at 0 it shuts.
void BuildingCollisionDoor::Count(int change) {
    friendsInside += change;
    look->SetDoorOpen(IsOpen());
}

} // namespace duskhold
