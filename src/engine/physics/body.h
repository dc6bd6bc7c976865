/// A round body that is driven by its velocity, such as the hero's. It has no inertia, slides along the terrain and
/// along solid colliders, and steps out of one that appears on top of it. To be hit or noticed it needs a collider too.
#pragma once

#include "engine/physics/layers.h"
#include "engine/scene/component.h"

namespace engine {

class Body final : public Component {
public:
    /// `blockedBy` names the layers whose solid colliders stop it. The radius ignores the object's scale.
    Body(float radius, LayerMask blockedBy) : radius(radius), blockedBy(blockedBy) {}

    /// Units a second of game time. It holds until it is set again.
    void SetVelocity(Vec2 value) { velocity = value; }
    Vec2 Velocity() const { return velocity; }

    /// For the physics step.
    static void MoveAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Move(float seconds);

    float radius;
    LayerMask blockedBy;
    Vec2 velocity;
    /// The free spot that it is making for while something stands on it.
    std::optional<Vec2> wayOut;
};

} // namespace engine
