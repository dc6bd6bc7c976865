/*
 * Moves a troop by a standing order, which events set and `OnUpdate` carries out. `Chase` goes
 * after a target, `FollowLure` keeps near the hero's lure point, and `WalkBack` returns to where
 * the lure ended; the other orders do not walk. The class also hears the `Move` and `Idle` events
 * that it emits itself, so the sequence in `Announce` matters.
 */
#include "battle/allies/troops/troop_move.h"

#include "battle/allies/hero/hero_lure.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "engine/base/random.h"
#include "engine/path/agent.h"

namespace duskhold {
namespace {

using namespace UnitEventName;

/// The least seconds between two turns, so that a jostled troop does not flicker.
constexpr float ROTATE_TIME = 0.4f;
/// A follower stops this near to the hero, and sets off again once he has ridden this far.
constexpr float FollowDistance = 1.3f;
constexpr float FollowSlack = 0.6f;

} // namespace

void TroopMove::OnInit() {
    agent = Owner().Get<engine::PathAgent>();
    agent->SetCanMove(true);
    agent->Stop();
    order = Order::Stand;
    isFinishGame = false;
    target = nullptr;
    rotateTime = ROTATE_TIME;
    // How near to the point counts as back. It differs from troop to troop, so they do not all
    // press onto one spot.
    randomMagnique = engine::Random().Range(0.5f, 3.f);

    ListenUnit(CharacterEvent::Move, this, &TroopMove::OnMovement);
    ListenUnit(CharacterEvent::Idle, this, &TroopMove::Stand);
    ListenUnit(CharacterEvent::Attack, this, &TroopMove::OnAttack);
    ListenUnit(TroopEvent::OnLure, this, &TroopMove::OnLure);
    ListenUnit(TroopEvent::EndLure, this, &TroopMove::EndLure);
    ListenUnit(CharacterEvent::Die, [this] {
        // `Stand` goes first, to halt the agent; the order set after it then holds until the next
        // `OnInit`.
        Stand();
        order = Order::Dying;
    });
    ListenBattle(Battle::FinishNight, [this] {
        Stand();
        agent->SetCanMove(false);
    });
}

void TroopMove::OnFinishGame() {
    isFinishGame = true;
    Stand();
}

void TroopMove::Stand() {
    agent->Stop();
    if (order != Order::Dying)
        order = Order::Stand;
}

void TroopMove::OnMovement(const UnitPtr& goal) {
    if (order == Order::Dying)
        return;
    order = Order::Chase;
    target = goal;
}

void TroopMove::OnAttack(const UnitPtr& foe) {
    Stand();
    target = foe;
    if (target)
        Face(target->Position());
}

void TroopMove::OnLure() {
    // Forgets the last halt, so that `FollowLure` walks again.
    caughtUpAt.reset();
    Announce(true, Order::FollowLure);
}

void TroopMove::EndLure() {
    // With no lure point there is nowhere to return to, and the order stays as it was.
    if (const auto lurePoint = BattleManager::State().lurePoint) {
        cachePosition = lurePoint->Position();
        Announce(true, Order::WalkBack);
    }
}

void TroopMove::Announce(bool walks, Order next) {
    if (order == Order::Dying)
        return;
    if (walks)
        unit->Observer().Emit(CharacterEvent::Move, BattleManager::MainHero());
    else
        unit->Observer().Emit(CharacterEvent::Idle);
    // Set after the emit, whose own listeners here, `OnMovement` and `Stand`, have just put
    // `Chase` or `Stand` in its place.
    order = next;
}

void TroopMove::OnUpdate() {
    if (!IsBound() || isFinishGame)
        return;
    rotateTime += engine::Time::Delta(engine::TimeBase::Game);
    if (order == Order::Chase)
        WalkTo(target ? target->Position() : Position());
    else if (order == Order::FollowLure)
        FollowLure(BattleManager::State().lurePoint->Position());
    else if (order == Order::WalkBack)
        WalkBack();
}

void TroopMove::FollowLure(engine::Vec2 point) {
    const bool isNear = Distance(Position(), point) < FollowDistance;
    // Once caught up, it waits until it is out of range and the hero has moved on. Say it halted
    // at x 8.8 with the point at 10: at 10.5 the point is 1.7 away but has moved only 0.5, so it
    // waits; at 10.7 it has moved 0.7, and the troop sets off.
    if (caughtUpAt) {
        if (!isNear && Distance(*caughtUpAt, point) > FollowSlack)
            OnLure();
        return;
    }
    WalkTo(point);
    if (isNear || agent->HasArrived()) {
        caughtUpAt = point;
        Announce(false, Order::FollowLure);
    }
}

void TroopMove::WalkBack() {
    WalkTo(cachePosition);
    // `Idle` comes back to `Stand`, which ends this order.
    if (Distance(Position(), cachePosition) <= randomMagnique || agent->HasArrived())
        unit->Observer().Emit(CharacterEvent::Idle);
}

void TroopMove::WalkTo(engine::Vec2 point) {
    const float speed = unit->GetStat(RPGStatType::MoveSpeed);
    // A speed slowed to zero or below becomes 1, so the troop still creeps on.
    agent->SetSpeed(speed > 0 ? speed : 1);
    agent->SetDestination(point);
    Face(agent->NextPoint());
}

void TroopMove::Face(engine::Vec2 point) {
    // A point straight above or below keeps the present facing. `OnInit` starts the clock full, so
    // the first turn need not wait.
    if (rotateTime < ROTATE_TIME || point.x == Position().x)
        return;
    rotateTime = 0;
    unit->Observer().Emit(CharacterEvent::Rotate, point.x < Position().x);
}

} // namespace duskhold
