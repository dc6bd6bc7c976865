/// How one mosquito of the toad's swarm flies: along a route of waypoints round the unit it belongs to, and to the
/// unit that it is sent at, which it bites on arrival before it goes back to wandering.
#pragma once

#include <functional>
#include <vector>

#include "battle/core/units/unit_fwd.h"
#include "engine/scene/component.h"

namespace duskhold {

/// One stop of a route.
struct WayPoints {
    engine::Vec2 point;
    /// The unit chased, whose place it follows while it lives; none for a place to wander to.
    UnitPtr TargetEnemy;

    /// Where it flies now. A target that has died leaves the place where it was last seen.
    engine::Vec2 Destination();
};

class MosquitoMove final : public engine::Component {
public:
    MosquitoMove(engine::Object& model, float speed, float tolerance = 0.5f);

    /// `root` is what it wanders around, within `range`.
    void SetRoot(engine::Ref<engine::Object> root, float range);
    /// Off to a place nearby, and back to the root.
    void Init();
    /// Within the circle of its range, evenly over the disc.
    engine::Vec2 GetRandomPositionAroundCharacter() const;
    void SetAttackCallback(std::function<void(const UnitPtr&)> callback) { onAttack = std::move(callback); }
    /// Flies to `target` next, then to a place nearby.
    void SetTarget(engine::Vec2 position, UnitPtr target);
    /// The stop it flies to: always the first of the route, which it leaves off on arrival.
    WayPoints& GetWayPoint() { return waypoints.front(); }

    const std::vector<WayPoints>& Route() const { return waypoints; }
    /// Arrivals since it was last switched on.
    int Arrivals() const { return count; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void UpdateMove();
    void Rotate();

    engine::Object& model;
    float speed;
    std::vector<WayPoints> waypoints;
    engine::Ref<engine::Object> root;
    int count = 0;
    float tolerance;
    engine::Vec2 scaleDefault;
    float _range = 0;
    std::function<void(const UnitPtr&)> onAttack;
};

} // namespace duskhold
