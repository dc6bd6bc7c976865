/*
 * Turns the orders on a unit's bus into movement, frame by frame. For a walker, a Move order picks
 * the target and sets `isMove`; OnUpdate then calls Step, which feeds the path agent and, where
 * the way ends short, goes on to waiting, a barrier or a climb. The burrower and the formation
 * member replace Step and hand back to the walker's when their own case does not apply. The path
 * agent is stopped or switched off before GlideTowards sets a walker's position directly. Flyers
 * use no agent at all.
 */
#include "battle/enemies/enemy_move.h"

#include "battle/core/battle_manager.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/abilities/spawners.h"
#include "battle/enemies/enemy_animators.h"
#include "battle/enemies/enemy_data_container.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "engine/base/random.h"
#include "engine/path/agent.h"
#include "engine/path/paths.h"

namespace duskhold {
namespace {

using namespace UnitEventName;
using engine::Vec2;

/// Seconds at a dead end before it turns on a building within reach, and before it climbs on over the terrain.
constexpr float PatienceAtBarrier = 0.3f;
// Counted from the same moment as the patience above, not after it.
constexpr float PatienceAtShore = 3;
constexpr float BarrierReach = 1;
/// Seconds that it batters a barrier before it looks for a way again.
constexpr float BarrierTime = 8;
/// How near to a wall it picks its own piece of it, and how far along the wall that may be.
constexpr float FanOutDistance = 7;
constexpr float FanOutWidth = 4.6f;

constexpr float FlightFactor = 5;
constexpr float LongestDig = 90;

/// Layers of the crowd.
constexpr std::uint32_t Burrowers = 4;
constexpr std::uint32_t FormationMembers = 8;
// Each layer is a single bit, so that a mask such as `~IgnoredByMembers` can name all layers but
// one.
constexpr std::uint32_t IgnoredByMembers = 16;

bool IsBuilding(const UnitPtr& unit) {
    return unit && BattleManagerExtension::IsBuilding(unit->UnitId());
}

bool IsWall(const UnitPtr& unit) {
    return IsBuilding(unit) && U::IsUnitFaction(unit->UnitId(), GameConstant::Faction::Building::Wall);
}

} // namespace

void EnemyMove::OnAttach() {
    aiPath = Owner().Get<engine::PathAgent>();
    controller = Owner().Get<engine::Avoidance>();
}

void EnemyMove::OnInit() {
    // A battle that was decided and then taken back leaves this set on the pooled object.
    isFinishGame = false;
    // Set afresh in each life, because the formation member halves it after this call and would
    // otherwise halve it again with every reuse.
    turnPause = GameConstant::TIME_ENEMY_ROTATE;
    // Lets the first turn happen at once.
    nextTurn = 0;
    Stop();
    SetLocked(false);

    ListenUnit(CharacterEvent::Move, this, &EnemyMove::OnMovement);
    ListenUnit(CharacterEvent::Attack, this, &EnemyMove::OnAttack);
    for (const engine::Event<> order : {CharacterEvent::Idle, CharacterEvent::Skill, CharacterEvent::Channeling})
        ListenUnit(order, this, &EnemyMove::Stop);
    for (const engine::Event<> start : {EffectEvent::Stun, EffectEvent::Freeze, CharacterEvent::Die})
        ListenUnit(start, [this] { SetLocked(true); });
    // A stun or freeze can run out after death, and must not set the dead walking again.
    for (const engine::Event<> end : {EffectEvent::RemoveStun, EffectEvent::RemoveFreeze})
        ListenUnit(end, [this] { SetLocked(unit->CurrentHealth() <= 0); });
}

void EnemyMove::OnRemoveUnit() {
    Stop();
    // These belong to the life that ends; left in place, they would steer the next one and hold on
    // to its units.
    target = committedTo = barrier = nullptr;
    abandoned.clear();
}

void EnemyMove::OnFinishGame() {
    ICharacterMove::OnFinishGame();
    Stop();
}

// Leaves `target` and `committedTo` alone: a halt ends the motion and the count at a dead end, but
// not the choice of building.
void EnemyMove::Stop() {
    aiPath->Stop();
    isMove = false;
    stranded = 0;
    climb = Climb::No;
}

void EnemyMove::SetLocked(bool locked) {
    aiPath->SetCanMove(!locked);
    SetAgentEnabled(!locked);
}

void EnemyMove::SetAgentEnabled(bool enabled) {
    aiPath->SetEnabled(enabled);
    controller->SetEnabled(enabled);
}

void EnemyMove::SetBodyCollider(bool on) const {
    static_cast<CharacterDataContainer&>(*unit).physic->SetActiveCollider(on);
}

void EnemyMove::OnMovement(const UnitPtr& goal) {
    isMove = true;
    barrier = nullptr;
    // Read with each Move order, so a changed speed reaches the path agent with the next one.
    aiPath->SetSpeed(unit->GetStat(RPGStatType::MoveSpeed));
    Aim(goal);
    if (aiPath->HasDestination())
        Face(aiPath->NextPoint().x);
}

// The nearest building as the crow flies changes along a winding road, and the way to the new one may lead back. So one
// that it has turned away from and comes back to is final.
void EnemyMove::Aim(UnitPtr ordered) {
    if (committedTo && committedTo->IsDie())
        committedTo = nullptr;
    // Done only while nothing is committed, so the random piece is drawn once and not again with
    // each repeated order.
    if (!committedTo && IsWall(ordered) && Distance(Position(), ordered->Position()) < FanOutDistance)
        committedTo = PieceNear(ordered);
    // Only orders for buildings are bent to the committed one; a target of another kind passes
    // through.
    if (committedTo && IsBuilding(ordered))
        ordered = committedTo;
    if (ordered == target)
        return;
    // Ordered to A, then B, then A again: the order for B puts A on the list, and the second order
    // for A finds it there and commits to it. A further order for B is then turned into A, until A
    // falls or the enemy attacks.
    if (IsBuilding(ordered) && std::ranges::count(abandoned, ordered->UniqueId()) > 0)
        committedTo = ordered;
    if (IsBuilding(target) && std::ranges::count(abandoned, target->UniqueId()) == 0)
        abandoned.push_back(target->UniqueId());
    target = std::move(ordered);
}

// A horde that comes down one road has one nearest piece of wall, and would queue up for it.
UnitPtr EnemyMove::PieceNear(const UnitPtr& wall) const {
    // Chooses among the walls that the unit detects, standing and within 4.6 of the ordered one.
    // With none left, the ordered wall itself is the answer.
    UnitList pieces = unit->GetDetectTargetList();
    std::erase_if(pieces, [&](const UnitPtr& piece) {
        return !IsWall(piece) || piece->IsDie() || Distance(piece->Position(), wall->Position()) > FanOutWidth;
    });
    return pieces.empty() ? wall : pieces[engine::Random().Range(0, static_cast<int>(pieces.size()))];
}

void EnemyMove::OnAttack(const UnitPtr& foe) {
    Stop();
    committedTo = nullptr;
    abandoned.clear();
    // A null foe is stored too, and then there is nothing to face.
    if ((target = foe))
        Face(target->Position().x);
}

void EnemyMove::Face(float x) {
    // A turn asked for too early is dropped, not kept for later. The event carries true when the
    // goal lies to the left.
    if (engine::Time::Now(engine::TimeBase::Game) < nextTurn)
        return;
    nextTurn = engine::Time::Now(engine::TimeBase::Game) + turnPause;
    unit->Observer().Emit(CharacterEvent::Rotate, Position().x > x);
}

void EnemyMove::GlideTowards(Vec2 goal) {
    Owner().SetPosition(MoveTowards(
        Position(), goal, unit->GetStat(RPGStatType::MoveSpeed) * engine::Time::Delta(engine::TimeBase::Game)));
}

void EnemyMove::OnUpdate() {
    if (IsBound() && !isFinishGame && unit->CurrentHealth() > 0)
        Step();
}

void EnemyMove::Step() {
    if (!isMove)
        return;
    // Without a target the way leads to the castle, except for a formation member, which then just
    // stands.
    const UnitPtr& goal = target || !fallsBackOnCastle ? target : BattleManager::MainBuilding();
    if (!goal || !goal->HasObject())
        return aiPath->Stop();
    if (climb != Climb::No)
        return Scramble(goal->Position());
    aiPath->SetDestination(goal->Position());
    // Arrived and still under a Move order means that the path ended and no Attack followed. Any
    // frame with way left to go starts the count anew.
    if (aiPath->HasDestination() && aiPath->HasArrived())
        WaitAtDeadEnd();
    else
        stranded = 0;
}

void EnemyMove::WaitAtDeadEnd() {
    // Comparing the count before and after the frame makes the search run once per standstill:
    // from 0.29 to 0.31 it crosses 0.3, and in the next frame it starts above it.
    const float before = std::exchange(stranded, stranded + engine::Time::Delta(engine::TimeBase::Game));
    if (before < PatienceAtBarrier && stranded >= PatienceAtBarrier)
        FindBarrier();
    // Looks at `target`, not at the castle that stands in for it, so an enemy without a target
    // does not climb.
    if (stranded >= PatienceAtShore && IsBuilding(target)) {
        aiPath->Stop();
        climb = Climb::ToTheEdge;
    }
}

bool EnemyMove::FindBarrier() {
    const UnitList near = U::FindTargetInCircle(Position(), BarrierReach, Masks::Buildings, 5);
    // Takes the first building in reach that is not dead.
    const auto standing = std::ranges::find(near, false, &UnitBattleInterface::IsDie);
    if (standing == near.end())
        return false;
    barrier = *standing;
    barrierUntil = engine::Time::Now(engine::TimeBase::Game) + BarrierTime;
    return true;
}

UnitPtr EnemyMove::Barrier() const {
    // Nothing clears `barrier` when it falls or its eight seconds run out; this test makes it
    // count as none from then on.
    return barrier && engine::Time::Now(engine::TimeBase::Game) < barrierUntil && !barrier->IsDie() ? barrier : nullptr;
}

// For one that was released onto a patch of ground from which no way leads to the town.
void EnemyMove::Scramble(Vec2 goal) {
    // It starts on walkable ground, so being on ground cannot end the climb at once. ToTheEdge
    // lasts until it first leaves the ground, Across until it stands on ground again. A building
    // in reach ends either stage. Stop also clears `isMove`, so it then rests until the next Move
    // order.
    const bool isOnGround = engine::Paths::IsWalkable(Position(), Owner().Layer());
    if (FindBarrier() || (climb == Climb::Across && isOnGround))
        return Stop();
    if (!isOnGround)
        climb = Climb::Across;
    GlideTowards(goal);
}

void EnemyFlyMove::OnInit() {
    isFinishGame = false;
    target = nullptr;
    isMove = false;
    ListenUnit(CharacterEvent::Move, [this](const UnitPtr& goal) { Follow(goal, true); });
    ListenUnit(CharacterEvent::Attack, [this](const UnitPtr& foe) { Follow(foe, false); });
    for (const engine::Event<> stop : {CharacterEvent::Idle, CharacterEvent::Die})
        ListenUnit(stop, [this] { isMove = false; });
}

void EnemyFlyMove::Follow(const UnitPtr& goal, bool moves) {
    isMove = moves;
    // A null goal is stored as well; if the order was to move, OnUpdate flies to the castle
    // instead.
    if (!(target = goal))
        return;
    // Straight above or below its goal, a flyer on its way faces left, and one that strikes faces right.
    const float x = Position().x, goalX = target->Position().x;
    unit->Observer().Emit(CharacterEvent::Rotate, moves ? x >= goalX : x > goalX);
}

void EnemyFlyMove::OnUpdate() {
    const UnitPtr& goal = target ? target : BattleManager::MainBuilding();
    if (!IsBound() || !isMove || isFinishGame || !goal || !goal->HasObject())
        return;
    // With a move speed of 2 and a frame of 0.02 seconds, this is 0.2 units.
    const float step =
        unit->GetStat(RPGStatType::MoveSpeed) * engine::Time::Delta(engine::TimeBase::Game) * FlightFactor;
    Owner().SetPosition(MoveTowards(Position(), goal->Position(), step));
}

void Enemy11009Move::OnInit() {
    EnemyMove::OnInit();
    // Burrowers make way for each other and for no other layer.
    controller->layer = controller->avoids = Burrowers;
    // Stands locked until its first Move order.
    SetLocked(true);
    Owner().SetLayer(static_cast<int>(GameLayers::Enemy));
    listWallDetected.clear();
    isByPassWall = false;
    passes = 0;
    // The clock for the longest dig starts at birth, and again with each Skill11009MoveUp below.
    surfacedAt = engine::Time::Now(engine::TimeBase::Game);
    ListenUnit(EnemyEvent::Skill11009MoveDown, [this] { SetLocked(true); });
    ListenUnit(EnemyEvent::Skill11009MoveUp, [this] {
        surfacedAt = engine::Time::Now(engine::TimeBase::Game);
        SetLocked(true);
    });

    const auto enter = [this](const UnitPtr& other) {
        if (IsWall(other))
            listWallDetected.push_back(other);
    };
    // The end of a contact may be reported after this mover is gone, so the callback holds a
    // reference that it can test.
    const auto leave = [self = engine::Ref(this)](const UnitPtr& other) {
        if (self)
            std::erase(self->listWallDetected, other);
    };
    detect = BattleExtension::Spawn("GamePlay/Enemy/wall_detector", Position(),
                                    {.unit = unit->GetUnit(), .OnTriggerAction = enter, .OnEndTriggerAction = leave});
    if (detect)
        detect->RideOn(unit->View().Transform(UnitView::EffectLeg));
}

void Enemy11009Move::OnRemoveUnit() {
    EnemyMove::OnRemoveUnit();
    if (detect)
        detect->SwitchOff();
}

void Enemy11009Move::OnMovement(const UnitPtr& goal) {
    EnemyMove::OnMovement(goal);
    SetLocked(false);
    SetBodyCollider(false);
}

void Enemy11009Move::OnAttack(const UnitPtr& foe) {
    EnemyMove::OnAttack(foe);
    SetLocked(true);
    SetBodyCollider(true);
    passes = 0;
}

void Enemy11009Move::Step() {
    if (engine::Time::Now(engine::TimeBase::Game) - surfacedAt >= LongestDig)
        return unit->HealthChange(Lethal);

    const UnitPtr& castle = BattleManager::MainBuilding();
    // A pass is counted in the frame in which the last touched wall is left behind. Pieces that
    // follow each other without a gap keep the list filled and count as one. After the third pass
    // the castle replaces whatever building the orders name.
    const bool isAtWall = castle && !listWallDetected.empty();
    // A wall always carries it towards the castle, so it would never get to a target on the other side.
    if (std::exchange(isByPassWall, isAtWall) && !isAtWall && ++passes >= 3)
        committedTo = castle;
    SetAgentEnabled(!isAtWall);
    Owner().SetLayer(static_cast<int>(isAtWall ? GameLayers::Fly : GameLayers::Enemy));
    if (isAtWall)
        GlideTowards(castle->Position());
    else
        EnemyMove::Step();
}

void Enemy11012Move::OnInit() {
    EnemyMove::OnInit();
    turnPause /= 2;
    fallsBackOnCastle = false;
    controller->layer = FormationMembers;
    point = nullptr;
    // Begins as an ordinary walker, until an event tells it to hold its place.
    SetRegroup(false);
    ListenUnit(EnemyEvent::SetPoint11006, [this](const engine::Ref<engine::Object>& slot) { point = slot; });
    ListenUnit(EnemyEvent::SetActiveRegroup11006, [this](bool holds) { SetRegroup(holds); });
}

void Enemy11012Move::SetRegroup(bool holds) {
    isRegroup = holds;
    // In formation it makes way for nobody, since the slot alone decides where it goes.
    controller->avoids = holds ? 0 : ~IgnoredByMembers;
    SetBodyCollider(!holds);
}

void Enemy11012Move::Step() {
    SetAgentEnabled(!isRegroup);
    // Set before the branch, so that it turns false as soon as the formation breaks and the
    // animator stops marching. The limit is a squared distance: 1e-8 stands for 0.0001 units. A
    // slot that is gone leaves the member standing.
    isMarching = isRegroup && point && DistanceSquared(Position(), point->Position()) > 1e-8f;
    if (!isRegroup)
        return EnemyMove::Step();
    if (isMarching) {
        Face(point->Position().x);
        GlideTowards(point->Position());
    }
}

} // namespace duskhold
