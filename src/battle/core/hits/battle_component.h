/// The hit object of every attack: a swing, a missile, a blast, a lingering area or a beam. It decides when its
/// collider is live and reports the units that enter it; what happens to them is the caller's business.
///
///     BattleExtension::Spawn("GamePlay/Enemy/blast", Position(), {.OnTriggerAction = [](const UnitPtr& hit) { ... }});
///
/// Its templates are rows of "GamePlay/Hits/", see hit_template.h. It goes back to the pool when it is switched off,
/// and the handle that a spawn gives goes stale with it.
#pragma once

#include <boost/describe/class.hpp>

#include "battle/core/hits/auto_disable.h"
#include "battle/core/units/unit_queries.h"
#include "engine/physics/collider.h"

namespace duskhold {

class MechanicBase;
struct RicochetProperty;

/// The caller's part of one run.
struct BattleDelivery {
    /// The attacker, for a mechanic that needs its place or its bus.
    engine::Ref<Unit> unit;
    /// Where it is aimed, and where from: for turning, mirroring, the cast effect and mechanics.
    engine::Ref<engine::Object> target;
    engine::Ref<engine::Object> castPoint;
    /// A living unit has entered. It is told again after it has left, and at every pulse.
    std::function<void(const UnitPtr&)> OnTriggerAction;
    std::function<void(const UnitPtr&)> OnEndTriggerAction;
    /// It has become live: at once, unless the template has a wind-up.
    std::function<void()> OnStartLogic;
    /// The scale of an object with a collider; 0 keeps the template's.
    float radius = 0;
    /// Seconds; the longer of this and the template's timer counts.
    float existTime = 0;
    TagList tagCollisionList;
    /// Whether the impact is shown on each unit that it reports.
    bool isShowImpact = true;
};

/// The template's part. Its times are real seconds, except for the pulses, and 0 means at once or never.
struct HitTiming {
    /// The wind-up before it becomes live.
    float startLogicAfterTime = 0;
    /// From going live.
    float enableColliderAfterTime = 0;
    float disableColliderAfterTime = 0;
    /// Seconds from one pulse of the collider to the next, and how many there are; at 0 they never end.
    float intervalOnOffCollider = 0;
    int countIntervalOnOffCollider = 0;
    /// Whether its first hit ends it altogether, or only switches the collider off, and how long after.
    bool disableVfxAfterCollision = false;
    bool disableColliderIfCollision = false;
    float disableColliderAfterCollisionTime = 0;
    /// Whether it turns towards its target, or is mirrored for a target on its left.
    bool isRotate = false;
    bool isFlip = false;
};
BOOST_DESCRIBE_STRUCT(HitTiming, (),
                      (startLogicAfterTime, enableColliderAfterTime, disableColliderAfterTime, intervalOnOffCollider,
                       countIntervalOnOffCollider, disableVfxAfterCollision, disableColliderIfCollision,
                       disableColliderAfterCollisionTime, isRotate, isFlip))

class BattleComponent : public AutoDisable, private engine::TriggerListener {
public:
    /// The objects that show it during the wind-up, while it is live, and once a hit has switched the collider off.
    struct Looks {
        engine::Ref<engine::Object> windUp;
        engine::Ref<engine::Object> live;
        engine::Ref<engine::Object> spent;
    };

    /// It reports what touches the collider of its own object on the layers of `hits`; with none it is only a look.
    BattleComponent(float timer, HitTiming timing, engine::LayerMask hits, Looks looks);
    ~BattleComponent() override;

    /// Starts a run, and ends the one before.
    void SetData(BattleDelivery delivery);
    /// Empty once it is switched off.
    const BattleDelivery& Delivery() const { return delivery; }
    /// The layers that its template has it strike.
    engine::LayerMask Hits() const { return hits; }

    void SetMechanic(std::unique_ptr<MechanicBase> newMechanic);
    /// Right after the start, in time for this run.
    void ModifyMechanicProperty(const RicochetProperty& property);

    /// Makes it follow `point`, until either is switched off.
    void RideOn(engine::Object& point);
    /// Back to the pool.
    void SwitchOff() { Owner().SetActive(false); }

protected:
    /// An override calls this too.
    void OnDisableLogic() override;

private:
    void OnAttach() final;
    void OnTriggerEnter(engine::Collider& other) final;
    void OnTriggerExit(engine::Collider& other) final;

    engine::Task<> Begin();
    engine::Task<> Flip();
    engine::Task<> Pulse();
    engine::Task<> SwitchColliderLater(bool on, float seconds);
    void SwitchCollider(bool on);
    void Show(engine::Ref<engine::Object> look) const;

    const float templateTimer;
    const HitTiming timing;
    const engine::LayerMask hits;
    const Looks looks;
    engine::Ref<engine::Collider> collider;
    std::unique_ptr<MechanicBase> mechanic;

    BattleDelivery delivery;
    /// Owns every wait of the present run.
    engine::Lifetime run;
};

/// A hit object that is a ray or a bolt of lightning between two points, and follows them.
class LightingComponent final : public BattleComponent {
public:
    using BattleComponent::BattleComponent;

    /// The beam shows from the next frame on.
    void SetPos(engine::Ref<engine::Object> spawnPos, engine::Ref<engine::Object> target);

private:
    void OnLateUpdate() override;
    void OnDisableLogic() override;

    std::array<engine::Ref<engine::Object>, 2> ends;
    std::array<engine::Vec2, 2> points;
    std::int64_t anchoredInFrame = 0;
};

namespace BattleExtension {

/// Does nothing for a null component.
void StartLogic(engine::Ref<BattleComponent> component, BattleDelivery delivery);
/// Takes one from the pool, places it and starts it. The handle goes stale when it is switched off.
engine::Ref<BattleComponent> Spawn(std::string_view path, engine::Vec2 position, BattleDelivery delivery = {});

} // namespace BattleExtension
} // namespace duskhold
