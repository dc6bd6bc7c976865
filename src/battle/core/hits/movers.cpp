/*
 * Steers pooled projectiles frame by frame, as coroutines of the scene, and reports through
 * callbacks how each flight ended. The public functions wrap the object in a `Projectile`, choose
 * an `Aim` or a curve, and start one of four coroutines, which take their arguments by value
 * because they outlive the call. After each wait a flight first has to learn whether the pool has
 * given its object to another user, since then it may neither move it nor call back. Only after
 * that do the flights differ in what they count as a failure or an arrival.
 */
#include "battle/core/hits/movers.h"

#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "core/objects/pool_service.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"

namespace duskhold {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

/// Where a flight is headed in this frame; nothing once its target is lost.
using Aim = std::function<std::optional<Vec2>()>;

/// One use of a pooled projectile.
class Projectile {
public:
    explicit Projectile(Ref<Object> object) : object(object), use(PoolService::Hold(object)) {}

    bool Exists() const { return static_cast<bool>(object); }
    bool IsOn() const { return object && object->IsActive(); }
    // The hold taken at launch has ended and yet the object is switched on, so somebody else is
    // using it. An object that was put away and still lies switched off does not count as reused;
    // `IsOn` tells of that case.
    bool IsReused() const { return !use && object && object->ActiveSelf(); }
    Object* operator->() const { return &*object; }

    void Face(Vec2 heading) const { object->SetLocalRotation(heading.Normalized().Angle()); }

private:
    Ref<Object> object;
    Ref<Object> use;
};

// Calling an empty `std::function` throws, hence the test.
void Call(const FlightCallback& callback) {
    if (callback)
        callback();
}

// The midpoint, raised by the distance over 3.5: from (0, 0) to (7, 0) it is (3.5, 2). The curves
// use it as a control point, which bends them without lying on them.
Vec2 TopOfArc(Vec2 from, Vec2 to) {
    return (from + to) / 2 + Vec2{0, Distance(from, to) / 3.5f};
}

engine::Task<> FlyAlong(Projectile projectile, Vec2 velocity, float heading, FlightCallback fail, bool isRotate,
                        bool isRunGlobal) {
    while (true) {
        co_await engine::WaitFrames();
        // Tested before `IsOn`, because a reused projectile is on as well and would be dragged off
        // its new course.
        if (projectile.IsReused())
            co_return;
        if (!projectile.IsOn())
            co_return Call(fail);
        if (isRotate)
            projectile->SetLocalRotation(heading);
        const Vec2 step = velocity * engine::Time::Delta(engine::TimeBase::Game);
        if (isRunGlobal)
            projectile->SetPosition(projectile->Position() + step);
        else
            projectile->SetLocalPosition(projectile->LocalPosition() + step);
    }
}

engine::Task<> FlyStraight(Projectile projectile, Aim aim, float speed, FlightCallback success, FlightCallback fail,
                           bool isRotate, float fast) {
    // `extra` is a length per frame, which grows by the frame's seconds times `fast`. At speed 10,
    // with `fast` 0.5 and frames of 0.02 seconds, the steps are 0.2, 0.21, 0.22 and so on.
    for (float extra = 0;; extra += engine::Time::Delta(engine::TimeBase::Game) * engine::Clamp01(fast)) {
        co_await engine::WaitFrames();
        if (projectile.IsReused())
            co_return;
        const std::optional<Vec2> target = aim();
        // Unlike the other flights, this one goes on while its projectile is merely switched off.
        if (!projectile.Exists() || !target)
            co_return Call(fail);
        // The extra length is not a speed, so it would carry the projectile on through a pause.
        if (engine::Time::Delta(engine::TimeBase::Game) == 0)
            continue;
        if (isRotate)
            projectile.Face(*target - projectile->Position());
        const Vec2 next =
            MoveTowards(projectile->Position(), *target, engine::Time::Delta(engine::TimeBase::Game) * speed + extra);
        projectile->SetPosition(next);
        // Compared with a tolerance, since rounding may leave the last step a hair away from the
        // target.
        if (Distance(next, *target) <= 1e-5f)
            co_return Call(success);
    }
}

// The duration and both middle control points are fixed at launch while `end` follows the target,
// so a target that runs away makes the projectile faster, not later. Once `target` is null, the
// flight goes on to its last known place and still succeeds.
engine::Task<> FlyWide(Projectile projectile, Ref<Object> target, Vec2 end, float speed, FlightCallback success,
                       FlightCallback fail, bool isLeft) {
    if (!projectile.Exists())
        co_return Call(fail);
    const Vec2 start = projectile->Position();
    const int aside = isLeft ? engine::Random().Range(1, 10) : engine::Random().Range(-10, -1);
    // A positive `aside` is subtracted and so gives a smaller x, which is why the left side draws
    // from the positive range. The point also lies lower than the start, so the projectile first
    // heads downwards.
    const Vec2 swing = start - Vec2{static_cast<float>(aside), static_cast<float>(engine::Random().Range(5, 20))};
    const Vec2 top = TopOfArc(start, end);
    // A distance of 8 at speed 2 takes 8 / 4 = 2 seconds. A duration of 0 skips the loop, and with
    // it the division by `seconds`, and succeeds at once.
    const float seconds = engine::Fraction(Distance(start, end), speed * speed);
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::Delta(engine::TimeBase::Game)) {
        if (!projectile.IsOn())
            co_return Call(fail);
        if (target)
            end = target->Position();
        const Vec2 next = BezierSkill::CubicBezier(start, swing, top, end, elapsed / seconds);
        // At the first step the curve is still at its start, and a move of zero length has no
        // heading.
        if (next != projectile->Position())
            projectile.Face(next - projectile->Position());
        projectile->SetPosition(next);
        co_await engine::WaitFrames();
        if (projectile.IsReused())
            co_return;
    }
    Call(success);
}

engine::Task<> FlyArc(Projectile projectile, UnitPtr target, float speed, FlightCallback success, FlightCallback fail,
                      FlightCallback onTargetDead) {
    if (!projectile.Exists())
        co_return;
    if (!target || !target->HasObject())
        co_return Call(fail);
    const Vec2 start = projectile->Position();
    Vec2 end = U::AimPoint(*target).Position();
    const Vec2 top = TopOfArc(start, end);
    const float seconds = engine::Fraction(Distance(start, end), speed);
    bool dead = false;
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::Delta(engine::TimeBase::Game)) {
        if (!projectile.IsOn())
            co_return Call(fail);
        // Death is remembered, not asked afresh: from then on `end` keeps the last aim point, and
        // the flight closes with `fail` even if the target should live again.
        dead = dead || target->IsDie();
        if (dead && onTargetDead)
            co_return onTargetDead();
        if (!dead)
            end = U::AimPoint(*target).Position();
        const float t = elapsed / seconds;
        const Vec2 next = BezierAttack::CalculatorPos(start, top, end, t);
        projectile->SetPosition(next);
        // The heading is taken towards a point slightly further along the curve. Near the end t +
        // 0.01 passes 1, where the formula runs on beyond `end` and still gives a direction.
        projectile.Face(BezierAttack::CalculatorPos(start, top, end, t + 0.01f) - next);
        co_await engine::WaitFrames();
        if (!projectile.Exists() || projectile.IsReused())
            co_return;
    }
    Call(dead ? fail : success);
}

// A target that is gone and one that is switched off both count as lost.
std::optional<Vec2> PlaceOf(Ref<Object> target) {
    return target && target->IsActive() ? std::optional(target->Position()) : std::nullopt;
}

} // namespace

// When the torso lookup yields the unit's own object and not a part of it, `UnitTransform` is used
// instead.
Object& U::AimPoint(const UnitBattleInterface& target) {
    Object& torso = target.View().Transform(UnitView::Torso);
    return &torso == &target.GetUnit().Owner() ? target.UnitTransform() : torso;
}

// The length of `vector` counts: (3, 4) at speed 2 moves 10 units a second. Its angle is taken
// once, as the course never changes.
engine::Routine MoveToVector::Execute(Ref<Object> projectile, Vec2 vector, float speed, FlightCallback fail,
                                      bool isRotate, bool isRunGlobal) {
    return engine::RunInScene(
        FlyAlong(Projectile(projectile), vector * speed, vector.Angle(), std::move(fail), isRotate, isRunGlobal));
}

engine::Routine MoveToTarget::Execute(Ref<Object> projectile, Ref<Object> target, float speed, FlightCallback success,
                                      FlightCallback fail, bool isRotate, float fast) {
    // The lambda holds its own copy of the reference, because the flight calls it after this
    // function has returned.
    const Aim aim = [target] { return PlaceOf(target); };
    return engine::RunInScene(
        FlyStraight(Projectile(projectile), aim, speed, std::move(success), std::move(fail), isRotate, fast));
}

engine::Routine MoveToPosition::Execute(Ref<Object> projectile, Vec2 target, float speed, FlightCallback success,
                                        FlightCallback fail, bool isRotate, float fast) {
    // A fixed point cannot be lost, so `fail` comes only when the projectile is destroyed.
    const Aim aim = [target] { return target; };
    return engine::RunInScene(
        FlyStraight(Projectile(projectile), aim, speed, std::move(success), std::move(fail), isRotate, fast));
}

engine::Routine MoveToUnit::Execute(Ref<Object> projectile, Ref<Object> target, int uniqueId, float speed,
                                    FlightCallback success, FlightCallback fail, bool isRotate) {
    // The id is asked first, so a dead unit is lost as a target even while its object is still on.
    const Aim aim = [target, uniqueId] { return BattleManager::IsDie(uniqueId) ? std::nullopt : PlaceOf(target); };
    return engine::RunInScene(
        FlyStraight(Projectile(projectile), aim, speed, std::move(success), std::move(fail), isRotate, 0));
}

engine::Routine BezierSkill::ExecuteTarget(Ref<Object> target, Ref<Object> projectile, float speed,
                                           FlightCallback success, FlightCallback fail, bool isLeft) {
    // The target's place is read to launch the flight, so a null target fails right here: `fail`
    // runs before this function returns, and the caller gets an empty routine.
    if (!target) {
        Call(fail);
        return {};
    }
    return engine::RunInScene(FlyWide(Projectile(projectile), target, target->Position(), speed, std::move(success),
                                      std::move(fail), isLeft));
}

// With no target to follow, `end` stays at `point` for the whole flight.
engine::Routine BezierSkill::ExecuteAPoint(Vec2 point, Ref<Object> projectile, float speed, FlightCallback success,
                                           FlightCallback fail, bool isLeft) {
    return engine::RunInScene(
        FlyWide(Projectile(projectile), {}, point, speed, std::move(success), std::move(fail), isLeft));
}

// At t = 0 only `p0` has weight and at t = 1 only `p3`; halfway the weights are 1/8, 3/8, 3/8 and
// 1/8.
Vec2 BezierSkill::CubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

engine::Routine BezierAttack::Run(UnitPtr target, Ref<Object> projectile, float speed, FlightCallback success,
                                  FlightCallback fail, FlightCallback onTargetDead) {
    return engine::RunInScene(FlyArc(Projectile(projectile), std::move(target), speed, std::move(success),
                                     std::move(fail), std::move(onTargetDead)));
}

// Halfway the weights are 1/4, 1/2 and 1/4, so an arc from (0, 0) to (7, 0) with its control point
// at (3.5, 2) peaks at (3.5, 1).
Vec2 BezierAttack::CalculatorPos(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

} // namespace duskhold
