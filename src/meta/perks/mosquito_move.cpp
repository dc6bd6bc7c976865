/*
 * Steers a mosquito along a queue of stops: each frame it flies towards the front one, drops it on
 * arrival and, if that stop had a target, calls the attack callback with it. The owner must call
 * SetRoot before Init, because the random stops are picked round the root and within its range.
 * The owner object moves and turns, while its child model is turned back and mirrored. Disabling
 * clears the route and the callback, so a reused mosquito has to be given both again.
 */
#include "meta/perks/mosquito_move.h"

#include "battle/core/units/unit_battle_interface.h"
#include "engine/base/random.h"
#include "engine/draw/effect_view.h"
#include "engine/scene/scene.h"
#include "meta/perks/perk_helpers.h"
#include "meta/perks/perk_service.h"

namespace duskhold {

// The stored point is overwritten while the chase lasts, so once the target is dead or has no
// object the last place is still there to fly to.
engine::Vec2 WayPoints::Destination() {
    if (TargetEnemy && PerkHelpers::IsAlive(TargetEnemy) && TargetEnemy->HasObject())
        point = TargetEnemy->Position();
    return point;
}

MosquitoMove::MosquitoMove(engine::Object& model, float speed, float tolerance)
    : model(model), speed(speed), tolerance(tolerance), scaleDefault(model.LocalScale()) {}

void MosquitoMove::SetRoot(engine::Ref<engine::Object> newRoot, float range) {
    root = newRoot;
    _range = range;
}

engine::Vec2 MosquitoMove::GetRandomPositionAroundCharacter() const {
    const engine::Vec2 centre = root ? root->Position() : Owner().Position();
    // The square root evens out the spread: a draw of 0.25 gives half the range, and that inner
    // half holds a quarter of the disc's area.
    const float distance = _range * std::sqrt(engine::Random().Range(0.f, 1.f));
    return centre + engine::Vec2::FromAngle(engine::Random().Range(0.f, 360.f)) * distance;
}

void MosquitoMove::Init() {
    waypoints.push_back({GetRandomPositionAroundCharacter(), nullptr});
    waypoints.push_back({root ? root->Position() : Owner().Position(), nullptr});
}

// Both stops join the end of the route, so stops already queued are flown first and several
// targets can wait in line.
void MosquitoMove::SetTarget(engine::Vec2 position, UnitPtr target) {
    waypoints.push_back({position, std::move(target)});
    waypoints.push_back({GetRandomPositionAroundCharacter(), nullptr});
}

void MosquitoMove::OnEnable() {
    count = 0;
}

void MosquitoMove::OnDisable() {
    onAttack = {};
    waypoints.clear();
}

void MosquitoMove::OnUpdate() {
    UpdateMove();
}

void MosquitoMove::UpdateMove() {
    // GetWayPoint takes the front of the route, which must not be empty.
    if (waypoints.empty())
        waypoints.push_back({GetRandomPositionAroundCharacter(), nullptr});
    const engine::Vec2 here = Owner().Position();
    const engine::Vec2 destination = GetWayPoint().Destination();
    const engine::Vec2 facing = destination - here;
    if (engine::Distance(here, destination) < tolerance) {
        // Always the first stop: each target it is sent at is bitten once, in the order they were given.
        WayPoints reached = waypoints.front();
        waypoints.erase(waypoints.begin());
        // The callback is copied because a bite may lead to this mosquito being disabled, which
        // clears onAttack while it is still running.
        if (reached.TargetEnemy && onAttack)
            if (const auto attack = onAttack)
                attack(reached.TargetEnemy);
        if (waypoints.empty())
            waypoints.push_back({GetRandomPositionAroundCharacter(), nullptr});
        ++count;
    }
    const float step = speed * engine::Time::Delta(engine::TimeBase::Game);
    // The last step lands on the stop instead of passing it, which also keeps a zero vector from
    // being normalized.
    Owner().SetPosition(facing.Length() <= step ? destination : here + facing.Normalized() * step);
    if (facing.x != 0 || facing.y != 0)
        Owner().SetLocalRotation(facing.Angle());
    // The model stays upright, and is only mirrored.
    float turned = std::fmod(Owner().LocalRotation() + 180, 360.f);
    if (turned < 0)
        turned += 360;
    // Cancels the owner's turn: at 270 degrees, turned is 90 and the model gets 90, which makes a
    // full circle.
    model.SetLocalRotation(-(turned - 180));
    Rotate();
}

void MosquitoMove::Rotate() {
    const bool isLeft = !waypoints.empty() && Owner().Position().x >= waypoints.front().point.x;
    // Built from the scale saved at construction, so repeated calls do not flip the model back and
    // forth.
    model.SetLocalScale(isLeft ? engine::Vec2{-scaleDefault.x, scaleDefault.y} : scaleDefault);
}

void RegisterPerkTemplates() {
    engine::Templates::Register(PerkRarityLogicBase::TemplateKey(3011, Rarity::Rare) + "_mosquito",
                                [](engine::Object& root) {
                                    engine::Object& model = root.AddChild("model");
                                    model.Add<engine::EffectView>("perk_3011_mosquito", engine::TimeBase::Game);
                                    // A little faster than the hero rides, so that the swarm keeps up with him.
                                    root.Add<MosquitoMove>(model, 8.f);
                                });
}

} // namespace duskhold
