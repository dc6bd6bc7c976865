#include "battle/core/hits/mechanics.h"

#include "battle/core/battle_manager.h"
#include "battle/core/hits/movers.h"
#include "battle/core/units/unit_battle_interface.h"
#include "engine/anim/tween.h"
#include "engine/base/scope_exit.h"
#include "engine/physics/physics.h"

namespace duskhold {
namespace {

using engine::Object;
using engine::Ref;
using engine::Task;
using engine::Vec2;

/// Turns its object by so many degrees in every frame that the game is not paused.
class Spin final : public engine::Component {
public:
    float speed = 0;

private:
    void OnUpdate() override {
        if (engine::Time::Delta(engine::TimeBase::Game) > 0)
            Owner().SetLocalRotation(std::fmod(Owner().LocalRotation() + speed, 360.f));
    }
    void OnDisable() override { speed = 0; }
};

/// A mechanic that works with child objects.
class Formation : public MechanicBase {
protected:
    explicit Formation(Object& parent) : parent(parent), views(parent.Children()) {}

    std::span<Object* const> FirstViews(int count) const {
        return std::span(views).first(std::clamp(count, 0, static_cast<int>(views.size())));
    }
    void HideViews() const {
        for (Object* view : views)
            view->SetActive(false);
    }
    /// The view's hits are reported as the run's own.
    static void Arm(Object& view, const BattleComponent& component) {
        const BattleDelivery& run = component.Delivery();
        BattleExtension::StartLogic(view.Get<BattleComponent>(),
                                    {.target = run.target, .OnTriggerAction = run.OnTriggerAction});
    }
    /// A flight that is left from the last run would steer the same view.
    void StopFlights() {
        for (const engine::Routine& flight : std::exchange(flights, {}))
            flight.Stop();
    }
    /// A run of flights starts afresh: the last run's stop, and every view is hidden.
    void Regroup() {
        StopFlights();
        HideViews();
    }

    Object& parent;
    const std::vector<Object*> views;
    std::vector<engine::Routine> flights;
};

class SpinChildMechanic final : public Formation {
public:
    SpinChildMechanic(const SpinChildProperty& property, Object& parent)
        : Formation(parent), property(property), spin(parent.Add<Spin>()) {}

private:
    Task<> OnExecute(BattleComponent* component) override {
        const std::span<Object* const> orbs = FirstViews(engine::Truncate(property.spinCount));
        const auto slotOf = [&](std::size_t orb) {
            return Vec2::FromAngle(360.f * static_cast<float>(orb) / static_cast<float>(orbs.size())) *
                   property.spinRadius;
        };
        const auto sendAll = [&](float radii, float seconds) {
            for (std::size_t orb = 0; orb < orbs.size(); ++orb) {
                engine::Tweens::KillAll(orbs[orb]);
                engine::Tweens::MoveLocal(orbs[orb], slotOf(orb) * radii, engine::GameSeconds(seconds));
            }
        };

        HideViews();
        for (Object* orb : orbs) {
            orb->SetLocalPosition({});
            orb->SetActive(true);
            Arm(*orb, *component);
        }
        sendAll(1, 0.2f);
        constexpr float Unfolding = 0.25f;
        co_await engine::WaitRealSeconds(Unfolding);
        spin.speed = 1 + property.spinSpeed;
        if (!property.spinMove)
            co_return;

        // A burst throws each orb out to three radii on the far side, and settles it on the opposite slot.
        const float period = property.spinCooldownMove < 1 ? 3 : property.spinCooldownMove;
        const float out = std::min(2.f, period);
        co_await engine::WaitGameSeconds(period - Unfolding);
        for (float side = -1;; side = -side) {
            sendAll(3 * side, 1);
            co_await engine::WaitGameSeconds(out);
            sendAll(side, 1);
            co_await engine::WaitGameSeconds(period - out);
        }
    }

    SpinChildProperty property;
    Spin& spin;
};

class RingShotMechanic final : public Formation {
public:
    RingShotMechanic(const RingShotProperty& property, Object& parent) : Formation(parent), property(property) {}

private:
    Task<> OnExecute(BattleComponent* component) override {
        Regroup();
        const BattleDelivery& run = component->Delivery();
        const std::span<Object* const> bullets = FirstViews(property.ringCount);
        for (float angle = 0; Object * bullet : bullets) {
            bullet->SetPosition(run.castPoint ? run.castPoint->Position()
                                : run.unit    ? run.unit->Position()
                                              : component->Position());
            bullet->SetActive(true);
            flights.push_back(MoveToVector::Execute(bullet, Vec2::FromAngle(angle) * 5, property.ringSpeed));
            angle += 360.f / static_cast<float>(property.ringCount);
            co_await engine::WaitFrames(3);
        }
        for (Object* bullet : bullets)
            Arm(*bullet, *component);
    }

    RingShotProperty property;
};

class BezierMoveMechanic final : public Formation {
public:
    BezierMoveMechanic(const BezierMoveProperty& property, Object& parent) : Formation(parent), property(property) {}

private:
    Task<> OnExecute(BattleComponent* component) override {
        Regroup();
        for (bool isLeft = true; Object * bullet : views) {
            const UnitPtr& hero = BattleManager::MainHero();
            bullet->SetPosition(hero ? hero->Position() : component->Position());
            bullet->SetActive(true);
            Arm(*bullet, *component);
            const auto hide = [bullet = Ref(bullet)] {
                if (bullet)
                    bullet->SetActive(false);
            };
            flights.push_back(BezierSkill::ExecuteTarget(component->Delivery().target, bullet, property.bezierSpeed + 3,
                                                         hide, hide, isLeft));
            isLeft = !isLeft;
            co_await engine::WaitFrames(2);
        }
    }

    BezierMoveProperty property;
};

class LightingMechanic final : public Formation {
public:
    LightingMechanic(const LightingProperty& property, Object& parent) : Formation(parent), property(property) {}

private:
    Task<> OnExecute(BattleComponent*) override {
        HideViews();
        for (Object* view : views) {
            view->SetActive(true);
            co_await engine::WaitRealSeconds(property.delayTime);
        }
    }

    LightingProperty property;
};

/// A mechanic that hops from unit to unit, each time to the nearest that it has not struck, until it has made
/// `bulletCount` hops or finds no one more. How it reaches each is its kind's.
class Chain : public MechanicBase {
public:
    explicit Chain(const RicochetProperty& property) : property(property) {}

    void ModifyProperty(const RicochetProperty& change) override {
        property.bulletCount = change.bulletCount;
        property.success = change.success;
        property.fail = change.fail;
    }

protected:
    /// Before its first hop, the chain may strike what lies under it where it starts.
    virtual void Start(BattleComponent&) {}
    /// Reaches and strikes the next; false when the chain broke on the way, and has ended itself.
    virtual Task<bool> Hop(BattleComponent* bullet, Ref<Object> next) = 0;

    /// Marks and answers the nearest that this chain has not struck; null when there is none.
    Ref<Object> TakeNext(Vec2 from) {
        engine::LayerMask layers = 0;
        for (const GameLayers layer : property.layerMask)
            layers |= engine::MaskOf(layer);
        Ref<Object> nearest;
        for (const engine::Collider* collider : engine::Physics::OverlapCircle(from, property.bulletRadius, layers)) {
            const Ref<Object> candidate = collider->Owner();
            if (std::ranges::count(markedList, candidate) == 0 &&
                (!nearest || DistanceSquared(from, candidate->Position()) < DistanceSquared(from, nearest->Position())))
                nearest = candidate;
        }
        if (nearest)
            markedList.push_back(nearest);
        return nearest;
    }

    void Strike(const BattleComponent& bullet, Ref<Object> target, Vec2 where) const {
        bullet.ShowImpact(where);
        const Ref<Unit> unit = target ? target->GetInParent<Unit>() : nullptr;
        if (const auto success = property.success; success && unit)
            success(unit->uniqueId);
    }

    RicochetProperty property;

private:
    Task<> OnExecute(BattleComponent* bullet) final {
        markedList.clear();
        for (float count = 1;; ++count) {
            co_await engine::WaitFrames();
            if (count == 1)
                Start(*bullet);
            const Ref<Object> next = TakeNext(bullet->Position());
            if (!next)
                break;
            if (!co_await Hop(bullet, next))
                co_return;
            if (property.bulletCount <= count)
                break;
        }
        if (const Ref<Unit> attacker = bullet->Delivery().unit)
            attacker->Observer().Emit(UnitEventName::Mechanic::LastRicochet, bullet->Position());
        bullet->SwitchOff();
    }

    std::vector<Ref<Object>> markedList;
};

/// Flies the bullet from one to the next; the first is struck where the bullet starts, without a flight.
class RicochetMechanic final : public Chain {
public:
    using Chain::Chain;

private:
    void Start(BattleComponent& bullet) override {
        if (const Ref<Object> first = TakeNext(bullet.Position()))
            Strike(bullet, first, bullet.Position());
    }

    Task<bool> Hop(BattleComponent* bullet, Ref<Object> next) override {
        bool arrived = false;
        const engine::Routine flight =
            MoveToTarget::Execute(bullet->Owner(), next, property.moveSpeed, [&arrived] { arrived = true; });
        const engine::ScopeExit land([flight] { flight.Stop(); });
        co_await flight.Finished();
        if (!arrived) {
            if (const auto fail = property.fail)
                fail();
            bullet->SwitchOff();
            co_return false;
        }
        Strike(*bullet, next, bullet->Position());
        co_return true;
    }
};

/// Draws a bolt from the bullet to the next, and goes on from where it struck.
class RicochetLightingMechanic final : public Chain {
public:
    using Chain::Chain;

private:
    Task<bool> Hop(BattleComponent* bullet, Ref<Object> next) override {
        dynamic_cast<LightingComponent&>(*bullet).SetPos(bullet->Owner(), next);
        const Vec2 where = next->Position();
        Strike(*bullet, next, where);
        // The bolt stays in sight for a moment, the last one too.
        co_await engine::WaitRealSeconds(property.nextTargetTimer);
        bullet->Owner().SetPosition(where);
        co_return true;
    }
};

} // namespace

Task<> MechanicBase::Execute(BattleComponent* component) {
    co_await engine::WaitFrames();
    co_await OnExecute(component);
}

std::unique_ptr<MechanicBase> MechanicFactory::Get(const MechanicDelivery& delivery, Object& views) {
    switch (delivery.type) {
    case MechanicType::None: break;
    case MechanicType::SpinChild: return std::make_unique<SpinChildMechanic>(delivery.spinChildProperty, views);
    case MechanicType::RingShot: return std::make_unique<RingShotMechanic>(delivery.ringShotProperty, views);
    case MechanicType::Ricochet: return std::make_unique<RicochetMechanic>(delivery.ricochetProperty);
    case MechanicType::RicochetLighting: return std::make_unique<RicochetLightingMechanic>(delivery.ricochetProperty);
    case MechanicType::BezierMove: return std::make_unique<BezierMoveMechanic>(delivery.bezierProperty, views);
    case MechanicType::Lighting: return std::make_unique<LightingMechanic>(delivery.lightingProperty, views);
    }
    return nullptr;
}

} // namespace duskhold
