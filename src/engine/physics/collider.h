/// A collider: the area that an object takes up, on the object's layer. It follows the object's place and scale, and
/// is there while the component runs, so `SetEnabled` is its switch.
#pragma once

#include "engine/physics/layers.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

/// What a component implements to hear of the colliders that touch one of its own.
class TriggerListener {
public:
    /// Entries are found once a frame and told after the whole pass, nearest first. An entry is dropped when an earlier
    /// callback has switched either side off.
    virtual void OnTriggerEnter(Collider& other) = 0;
    /// Follows every entry. When either side is switched off it is told at once, while both can still be used.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

class Collider final : public Component, private PlaceWatcher {
public:
    /// Both kinds are found by queries and by listeners; a solid one also stops a `Body`.
    enum Kind { Trigger, Solid };

    explicit Collider(Shape shape, Kind kind = Trigger) : shape(shape), kind(kind) {}

    /// Tells `listener` of the colliders on `layers` that this one touches; a collider has one listener. Switching it
    /// on reports all that it overlaps, again. Only listening colliders cost time in a frame.
    void Report(Ref<TriggerListener> listener, LayerMask layers);

    void SetShape(const Shape& newShape);
    /// Makes it a circle about the same centre.
    void SetRadius(float radius) { SetShape(Shape::Circle(radius, shape.Centre())); }
    /// Before the object's scale.
    float Radius() const { return shape.Radius(); }
    const Shape& WorldShape() const;

    /// The point of its outline as it lies now that is nearest to `from`: `from` itself when it is inside. It keeps
    /// its latest answers until it moves, since whoever stands at a building asks it the same frame after frame.
    Vec2 NearestPoint(Vec2 from) const;

    bool IsSolid() const { return kind == Solid; }
    /// Whether both are on and overlap now, whatever their layers.
    bool IsTouching(const Collider& other) const;

private:
    friend struct CollisionWorld;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlaceChanged() override;

    Shape shape;
    Kind kind;
    mutable bool placedStale = true;
    mutable Shape placed;
    /// The collision pass after whose start `placed` was last worked out, so that a pair whose two shapes have not
    /// changed since the last pass keeps its answer without a test.
    mutable std::uint64_t placedPass = 0;
    /// Counts the times that `placed` has been worked out, so that an answer of `NearestPoint` knows its shape.
    mutable std::uint32_t placings = 0;
    struct NearestAnswer {
        Vec2 from;
        Vec2 nearest;
        /// The `placings` that it was worked out at; 0 for none.
        std::uint32_t placing = 0;
    };
    /// By the bits of the point asked: empty until the first question.
    mutable std::vector<NearestAnswer> nearestAnswers;

    Ref<TriggerListener> listener;
    LayerMask heardLayers = 0;
    /// Those it has reported, and those that have reported it.
    std::vector<Collider*> touched;
    std::vector<Collider*> touchedBy;

    /// For a listener: what may touch it, by place in a layer's tree, as the pass last found it. So the pass looks
    /// in the tree only for what has moved far, and not for all that a crowd packs round an aura.
    /// Sixteen bytes, since an aura over a crowd goes through thousands of them in every frame.
    struct Candidate {
        unsigned layer : 5;
        int proxy : 27;
        std::uint32_t generation;
        /// The pass that last found it apart from the listener.
        std::uint64_t apartPass = 0;
    };
    std::vector<Candidate> candidates;
    Rect candidateBounds;
    LayerMask candidateLayers = 0;
    bool candidatesStale = true;

    /// Grows with every switch-on: it breaks ties between equal distances, and tells one use from the next.
    std::uint64_t serial = 0;
    /// Where the collision world keeps it, or -1.
    int indexedLayer = -1;
    int proxy = -1;
    int movedSlot = -1;
    int listeningSlot = -1;
};

} // namespace engine
