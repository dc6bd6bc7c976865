/// Small additions to a pooled effect: a closing look, and a collider that grows.
#pragma once

#include <boost/describe/class.hpp>

#include "engine/scene/component.h"

namespace engine {
class Collider;
class EffectView;
} // namespace engine

namespace duskhold {

class AutoDisable;

/// Gives an effect another look for its last moments, anew whenever its countdown starts.
class HandleVfxMultiStatus final : public engine::Component {
public:
    HandleVfxMultiStatus(AutoDisable& effect, engine::Ref<engine::Object> start, engine::Ref<engine::Object> end)
        : effect(effect), start(start), end(end) {}

    /// Seconds before the end.
    float offsetTimeEnd = 0.55f;

private:
    void OnAttach() override;
    engine::Task<> ShowLooks();
    void ShowEnd(bool isEnd) const;

    AutoDisable& effect;
    engine::Ref<engine::Object> start;
    engine::Ref<engine::Object> end;
};

struct ColliderGrowth {
    float initialRadius = 0;
    float targetRadius = 5;
    /// Seconds of game time.
    float duration = 2;
};
BOOST_DESCRIBE_STRUCT(ColliderGrowth, (), (initialRadius, targetRadius, duration))

/// Grows a circle collider from the moment its object is switched on.
class CircleColliderLerp final : public engine::Component {
public:
    CircleColliderLerp(engine::Collider& circle, ColliderGrowth growth) : circle(circle), growth(growth) {}

    /// Changes where it ends, without starting over. The callback is for this use of the object.
    void SetData(float radius, std::function<void()> complete);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { onLerpComplete = {}; }

    engine::Collider& circle;
    ColliderGrowth growth;
    float lerpTime = 0;
    bool isLerping = true;
    std::function<void()> onLerpComplete;
};

/// Lets the particles of a look follow their object at first and, from `delay` seconds of game time after the object
/// is switched on, stay where they are born: an aura that rides on a unit then leaves a trail of its glow behind.
class SwitchActiveGlow final : public engine::Component {
public:
    SwitchActiveGlow(engine::EffectView& target, float delay) : delay(delay), target(target) {}

    float delay;

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Task<> SwitchLater();

    engine::EffectView& target;
    /// Owns the wait, which only runs while the object is on.
    engine::Lifetime waiting;
};

} // namespace duskhold
