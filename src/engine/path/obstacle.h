/// Something built that agents walk around: a house, a wall, a gate. It stands on the path grid while the component
/// runs, and the grid follows by itself when it is switched, moved or scaled. What moves all the time is no obstacle:
/// give it an `Avoidance`.
#pragma once

#include "engine/physics/layers.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class PathObstacle final : public Component, private PlaceWatcher {
public:
    /// Agents whose objects are on the layers of `letsThrough` walk through it, as friends do through a gate.
    explicit PathObstacle(Shape shape, LayerMask letsThrough = 0) : shape(shape), letsThrough(letsThrough) {}

    Shape WorldShape() const { return shape.Placed(Owner().WorldTransform()); }
    LayerMask LetsThrough() const { return letsThrough; }

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlaceChanged() override;

    Shape shape;
    LayerMask letsThrough;
};

} // namespace engine
