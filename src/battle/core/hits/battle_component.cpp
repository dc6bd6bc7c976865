/*
 * Runs an attack's object from wind-up to switch-off: it times the collider, swaps the looks and
 * passes the units struck to the callbacks in its delivery. `SetData` starts a run, and the
 * routines started for it belong to `run`, so renewing that ends them together. Callbacks may end
 * the run or start another on the same object, so the code copies what it needs and checks that
 * its run is alive before going on.
 */
#include "battle/core/hits/battle_component.h"

#include "battle/core/hits/mechanics.h"
#include "battle/core/hits/movers.h"
#include "battle/core/units/unit_battle_interface.h"
#include "core/objects/pool_service.h"
#include "engine/draw/lines.h"

namespace duskhold {

using engine::Object;
using engine::Ref;

// Keeps its own copy of the template's time, because `DisableAfter` overwrites `timer`.
BattleComponent::BattleComponent(float timer, HitTiming timing, engine::LayerMask hits, Looks looks)
    : AutoDisable(timer), templateTimer(timer), timing(timing), hits(hits), looks(looks) {}

BattleComponent::~BattleComponent() = default;

// With an empty mask the collider is not even looked up. `SwitchCollider` then does nothing, and
// `Begin` stops before its collider and radius steps.
void BattleComponent::OnAttach() {
    if (hits != 0 && (collider = Owner().Get<engine::Collider>()))
        collider->Report({this, GetLife()}, hits);
    SwitchCollider(false);
    Show(looks.live);
}

void BattleComponent::SetMechanic(std::unique_ptr<MechanicBase> newMechanic) {
    mechanic = std::move(newMechanic);
}

void BattleComponent::ModifyMechanicProperty(const RicochetProperty& property) {
    if (mechanic)
        mechanic->ModifyProperty(property);
}

void BattleComponent::RideOn(Object& point) {
    Owner().SetParent(point, engine::Keep::LocalPlace);
    Owner().SetLocalPosition({});
}

void BattleComponent::SetData(BattleDelivery newDelivery) {
    SwitchCollider(false);
    // Ends the earlier run's routines before the delivery is replaced, so that none of them goes
    // on with the new data.
    run.Renew();
    delivery = std::move(newDelivery);
    // The mechanic is started ahead of `Begin` and does not wait for the wind-up.
    if (mechanic)
        engine::Run(&run, mechanic->Execute(this));
    if (delivery.castPoint)
        ShowCast(delivery.castPoint->Position(), delivery.castPoint);
    engine::Run(&run, Begin());
}

engine::Task<> BattleComponent::Begin() {
    if (timing.startLogicAfterTime > 0) {
        Show(looks.windUp);
        // Switching the object on may have started its countdown; with a timer of 1 and a wind-up
        // of 1.5, it could vanish before it begins.
        StopAutoDisable();
        co_await engine::WaitRealSeconds(timing.startLogicAfterTime);
    }
    Show(looks.live);
    if (delivery.target && delivery.castPoint) {
        if (timing.isRotate)
            Owner().SetLocalRotation(
                (delivery.target->Position() - delivery.castPoint->Position()).Normalized().Angle());
        if (timing.isFlip)
            engine::Run(&run, Flip());
    }

    const engine::Life thisRun = run.GetLife();
    // The copy keeps the callback alive if calling it clears or replaces the delivery.
    if (const auto onStart = delivery.OnStartLogic)
        onStart();
    if (!thisRun.Alive())
        co_return;
    // The longer time wins: a template of 2 with an `existTime` of 5 lasts 5, and with 1 it still
    // lasts 2. If both are 0, no countdown is started here.
    if (const float lifetime = std::max(templateTimer, delivery.existTime); lifetime > 0)
        DisableAfter(lifetime);

    if (!collider)
        co_return;
    if (timing.intervalOnOffCollider > 0)
        engine::Run(&run, Pulse());
    // Both delays count from this moment: on after 0.2 and off after 0.5 leaves the collider on
    // for 0.3 seconds.
    engine::Run(&run, SwitchColliderLater(true, timing.enableColliderAfterTime));
    if (timing.disableColliderAfterTime > 0)
        engine::Run(&run, SwitchColliderLater(false, timing.disableColliderAfterTime));
    if (delivery.radius > 0)
        Owner().SetLocalScale(delivery.radius);
}

engine::Task<> BattleComponent::Flip() {
    // Meanwhile `Begin` goes on to set the scale from the radius, which this would otherwise miss.
    // The size is kept and only the sign of x is chosen: a radius of 3 facing left ends as (-3,
    // 3). The rotation is cleared, so a flip overrides `isRotate`.
    co_await engine::WaitFrames();
    if (!delivery.target || !delivery.castPoint)
        co_return;
    const engine::Vec2 scale = Owner().LocalScale();
    const bool isLeft = delivery.castPoint->Position().x > delivery.target->Position().x;
    Owner().SetLocalRotation(0);
    Owner().SetLocalScale({std::copysign(scale.x, isLeft ? -1.f : 1.f), scale.y});
}

engine::Task<> BattleComponent::Pulse() {
    const int count = timing.countIntervalOnOffCollider;
    const float interval = timing.intervalOnOffCollider;
    const float pause = count > 0 ? interval : interval - 0.1f > 0 ? interval - 0.1f : 0.1f;
    const auto moment = [count] { return count > 0 ? engine::WaitFrames() : engine::WaitGameSeconds(0.05f); };
    for (int pulse = 0; count <= 0 || pulse < count; ++pulse) {
        co_await moment();
        SwitchCollider(true);
        co_await moment();
        SwitchCollider(false);
        co_await engine::WaitGameSeconds(pause);
    }
}

engine::Task<> BattleComponent::SwitchColliderLater(bool on, float seconds) {
    if (seconds > 0)
        co_await engine::WaitRealSeconds(seconds);
    SwitchCollider(on);
}

void BattleComponent::SwitchCollider(bool on) {
    if (collider)
        collider->SetEnabled(on);
}

// A null look hides the others too, so an attack without a wind-up look shows none of the three
// during its wind-up.
void BattleComponent::Show(Ref<Object> look) const {
    for (const Ref<Object>& each : {looks.windUp, looks.live, looks.spent})
        if (each)
            each->SetActive(each == look);
}

void BattleComponent::OnTriggerEnter(engine::Collider& other) {
    const TagList& tags = delivery.tagCollisionList;
    // An empty tag list lets every tag through.
    if (!tags.empty() && std::ranges::count(tags, other.Owner().Tag()) == 0)
        return;
    const UnitPtr struck = U::GetTargetToAttack(other.Owner());
    if (!struck || struck->IsDie())
        return;

    // The callback may end this run, and the pool may then start another on the same object.
    const engine::Life thisRun = run.GetLife();
    const bool isShowImpact = delivery.isShowImpact;
    if (const auto onTrigger = delivery.OnTriggerAction)
        onTrigger(struck);
    // Shown even if the callback has ended the run, which is why the flag was read beforehand.
    if (isShowImpact)
        ShowImpact(U::AimPoint(*struck).Position());
    if (!thisRun.Alive())
        return;
    if (timing.disableColliderIfCollision) {
        if (looks.spent)
            Show(looks.spent);
        // Until the delay is over, the collider can still strike other units.
        engine::Run(&run, SwitchColliderLater(false, timing.disableColliderAfterCollisionTime));
    }
    if (timing.disableVfxAfterCollision)
        SwitchOff();
}

// Filters neither by tag nor by death, unlike entering, so it can report a unit that
// `OnTriggerAction` was never called for.
void BattleComponent::OnTriggerExit(engine::Collider& other) {
    if (const auto onEnd = delivery.OnEndTriggerAction)
        if (const UnitPtr leaving = U::GetTargetToAttack(other.Owner()))
            onEnd(leaving);
}

void BattleComponent::OnDisableLogic() {
    SwitchCollider(false);
    run.Renew();
    // Lets go of the callbacks and whatever they captured while the object lies in the pool.
    delivery = {};
    Show(looks.live);
}

void LightingComponent::SetPos(Ref<Object> spawnPos, Ref<Object> target) {
    // Only the first call of a life notes the frame; later calls move the ends without holding
    // back the beam.
    if (!ends[0] && !ends[1])
        anchoredInFrame = engine::Time::Frame();
    ends = {spawnPos, target};
}

void LightingComponent::OnLateUpdate() {
    if (engine::Time::Frame() == anchoredInFrame || (!ends[0] && !ends[1]))
        return;
    // An end whose object is gone keeps its last position, so the beam stays attached there while
    // the other end moves on.
    for (std::size_t end = 0; end < ends.size(); ++end)
        if (ends[end])
            points[end] = ends[end]->Position();
    Owner().Get<engine::Beam>()->points.assign(points.begin(), points.end());
}

void LightingComponent::OnDisableLogic() {
    // With the ends cleared, the next `SetPos` counts as the first again.
    ends = {};
    Owner().Get<engine::Beam>()->points.clear();
    BattleComponent::OnDisableLogic();
}

void BattleExtension::StartLogic(Ref<BattleComponent> component, BattleDelivery delivery) {
    if (component)
        component->SetData(std::move(delivery));
}

Ref<BattleComponent> BattleExtension::Spawn(std::string_view path, engine::Vec2 position, BattleDelivery delivery) {
    const Ref<BattleComponent> component = PoolService::Spawn<BattleComponent>(path, {.position = position});
    StartLogic(component, std::move(delivery));
    return component;
}

} // namespace duskhold
