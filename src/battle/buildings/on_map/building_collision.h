/// The footprint of a building, by which it is hit and walked around, and the trigger that opens a gate.
#pragma once

#include "battle/core/units/unit_battle_interface.h"
#include "engine/physics/collider.h"

namespace duskhold {

class BuildingLevelView;

/// Its object is active only while the building stands. A field stops nobody, and a gate only enemies.
class BuildingCollision final : public engine::Component, public UnitHitBox {
public:
    explicit BuildingCollision(int unitId) : unitId(unitId) {}

    /// The record that is hit here: the building's, or at night a wall's segment.
    void SetBuilding(UnitPtr record) { unitBattleInterface = std::move(record); }
    UnitPtr GetUnitBattleInterface() const override { return unitBattleInterface; }
    /// Of the collider's outline as it lies now.
    engine::Vec2 NearestPoint(engine::Vec2 from) const { return collider->NearestPoint(from); }

    /// Switches it on if the building has been built.
    void SetActive() { Owner().SetActive(unitBattleInterface && unitBattleInterface->Level() > 0); }
    void SetDeActive() { Owner().SetActive(false); }

private:
    void OnAttach() override;

    const int unitId;
    engine::Ref<engine::Collider> collider;
    UnitPtr unitBattleInterface;
};

/// Holds a gate open while the hero or a troop is at it.
class BuildingCollisionDoor final : public engine::Component, private engine::TriggerListener {
public:
    explicit BuildingCollisionDoor(engine::Ref<BuildingLevelView> look) : look(look) {}

    bool IsOpen() const { return friendsInside > 0; }

private:
    void OnAttach() override;
    void OnTriggerEnter(engine::Collider&) override { Count(1); }
    void OnTriggerExit(engine::Collider&) override { Count(-1); }
    void Count(int change);

    engine::Ref<BuildingLevelView> look;
    int friendsInside = 0;
};

} // namespace duskhold
