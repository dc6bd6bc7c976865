/*
 * Keeps each sensor's list of targets fresh and picks from it whom to walk to and whom to hit. A
 * timer leads to `CheckForTargets`, which gathers candidates and passes them to `List` to be
 * filtered and ordered; `GetTarget` then reads that list between queries. Hits can lock a target
 * for a while, and the common path of both sensors prefers it to the list. The rule's `answer`
 * selects the exceptions, some of which take their candidates from the leader or from the unit's
 * detect list.
 */
#include "battle/enemies/targets/enemy_sensors.h"

#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/abilities/spawners.h"
#include "battle/enemies/abilities/supporters.h"
#include "engine/base/random.h"

namespace duskhold {
namespace {

using namespace UnitEventName;
using Answer = TargetRule::Answer;

// In seconds, for a unit whose `TauntTime` is not above 0.
constexpr float DefaultTauntTime = 2;

UnitPtr IfAlive(const UnitPtr& unit) {
    return unit && !unit->IsDie() ? unit : nullptr;
}

/// Within the reach of its own blows, with the slack that its attack sensor gives a locked target.
bool IsInReach(const UnitBattleInterface& enemy, const UnitBattleInterface& other) {
    // A range below 1 counts as 1. With a range of 3 the nearest point may be about 3.16 away,
    // since 9 + 1 = 10.
    const float reach = std::max(enemy.GetStat(RPGStatType::AttackRange), 1.f);
    return DistanceSquared(enemy.Position(), other.NearestPoint(enemy.Position())) <= reach * reach + 1;
}

} // namespace

template <class Role>
void EnemySensor<Role>::OnInit() {
    Reset();
    const float tauntTime = this->unit->GetStat(RPGStatType::TauntTime);
    intervalMoveToHero = tauntTime > 0 ? tauntTime : DefaultTauntTime;

    // `Both` locks on whoever hits it and on whomever it hits, `OwnHits` only on the latter, and
    // `None` on nobody.
    if (rule.lock == TargetRule::Lock::Both)
        this->ListenUnit(Common::WasAttacked, [this](const DamagePtr& hit) { Lock(hit->GetAttacker()); });
    // What its archers or its splash hit farther off would draw it back and forth between them and its foe.
    if (rule.lock != TargetRule::Lock::None)
        this->ListenUnit(Common::AttackTarget, [this](const DamagePtr& hit) {
            const UnitPtr defender = hit->defender;
            if (defender && IsInReach(*this->unit, *defender))
                Lock(defender);
        });
}

template <class Role>
void EnemySensor<Role>::Reset() {
    this->ClearTarget();
    targetWasInteract = nullptr;
    lockedUntil = 0;
    timeCheck = 0;
}

template <class Role>
void EnemySensor<Role>::Lock(UnitPtr target) {
    // The first lock holds until it runs out, and later hits neither replace nor extend it. With a
    // taunt time of 2, a hit at 10 locks until 12; one at 11 is ignored, one at 12 counts.
    if (!target || engine::Time::Now(engine::TimeBase::Game) < lockedUntil)
        return;
    targetWasInteract = std::move(target);
    lockedUntil = engine::Time::Now(engine::TimeBase::Game) + intervalMoveToHero;
}

template <class Role>
UnitPtr EnemySensor<Role>::LockTarget() const {
    // A target that dies stops being returned at once, but the time of its lock runs on.
    return engine::Time::Now(engine::TimeBase::Game) < lockedUntil ? IfAlive(targetWasInteract) : nullptr;
}

template <class Role>
bool EnemySensor<Role>::IsRegrouping() const {
    return rule.answer == Answer::FormationMember && this->unit->Observer().Latest(EnemyEvent::SetActiveRegroup11006);
}

template <class Role>
void EnemySensor<Role>::OnUpdate() {
    timeCheck += engine::Time::Delta(engine::TimeBase::Game);
    // A new limit is drawn every frame, so enemies that spawned together do not all query in the
    // same one. With a pause of 0.2 nothing happens before 0.2 s, about half the draws pass at
    // 0.3, and from 0.4 on the query is certain.
    if (timeCheck < pause || timeCheck < engine::Random().Range(pause, 2 * pause))
        return;
    // Restarted even if the check below fails; an unbound or dead unit keeps its old list and
    // waits for the next turn.
    timeCheck = 0;
    if (this->IsBound() && this->unit->CurrentHealth() > 0)
        CheckForTargets();
}

template <class Role>
void EnemySensor<Role>::CheckForTargets() {
    // Regrouping passes an empty list, which also wipes the targets found earlier.
    List(IsRegrouping() ? UnitList{}
                        : U::FindTargetInCircle(this->Position(), this->radius, rule.layers, rule.read, this->tags));
}

template <class Role>
void EnemySensor<Role>::List(UnitList found) {
    // The rank and the distance of each, then its place in `found`.
    std::vector<std::tuple<int, float, std::size_t>> order;
    order.reserve(found.size());
    // A negative rank leaves the unit out.
    for (std::size_t i = 0; i < found.size(); ++i)
        if (const int rank = rule.rank(found[i]->UnitId()); rank >= 0)
            order.emplace_back(rank, this->DistanceSquaredTo(*found[i]), i);
    // Rank outweighs distance: rank 0 at 20 units comes before rank 1 at 2. Full ties keep the
    // order of `found`.
    std::ranges::sort(order);
    this->seekTargets.clear();
    for (const auto& [rank, distance, i] : order)
        this->seekTargets.push_back(std::move(found[i]));
}

// The members are defined in this file, so both roles have to be instantiated here for other files
// to link.
template class EnemySensor<ICharacterDetectTarget>;
template class EnemySensor<ICharacterAttackTarget>;

// A formation member has no castle to fall back on: without a target it gets null.
void EnemyDetectTarget::SetupDefaultTarget() {
    defaultTarget = rule.answer == Answer::FormationMember ? nullptr : BattleManager::MainBuilding();
}

void EnemyDetectTarget::OnInit() {
    EnemySensor::OnInit();
    parent.reset();
    if (rule.answer == Answer::FormationMember)
        ListenUnit(EnemyEvent::SetUnitParent11006, [this](const UnitPtr& leader) { parent = leader; });
    // Fills the list at once; the timer would leave it empty for the first 0.2 to 0.4 s.
    CheckForTargets();
}

void EnemyDetectTarget::CheckForTargets() {
    // A member ranks its leader's targets by its own distance to them. Once the leader is dead or
    // gone it searches for itself; the weak pointer does not keep the leader alive.
    const UnitPtr leader = IfAlive(parent.lock());
    if (leader && !IsRegrouping())
        List(leader->GetDetectTargetToAttackList(rule.read));
    else
        EnemySensor::CheckForTargets();
}

UnitPtr EnemyDetectTarget::GetTarget() {
    if (AskingTells())
        return Hunt();
    if (UnitPtr locked = LockTarget())
        return locked;
    // The list can be up to 0.4 s old, so life and distance are tested again. The lock above is
    // not tested for distance.
    for (const UnitPtr& target : seekTargets)
        if (!target->IsDie() && DistanceSquaredTo(*target) <= radius * radius)
            return target;
    return IfAlive(defaultTarget);
}

UnitPtr EnemyDetectTarget::Hunt() {
    // A living hero is the target at any distance, and the event goes out at every call.
    if (UnitPtr hero = IfAlive(BattleManager::MainHero())) {
        unit->Observer().Emit(Detect::DetectHero);
        return hero;
    }
    // Only a `ManEater` looks at its list before turning to the castle, and it emits neither event
    // when it finds prey there.
    if (UnitPtr prey = rule.answer == Answer::ManEater ? FirstLiving() : nullptr)
        return prey;
    unit->Observer().Emit(Detect::DetectOtherNotHero);
    return BattleManager::MainBuilding();
}

void EnemyDetectToAttackBase::OnInit() {
    EnemySensor::OnInit();
    const float range = unit->GetStat(RPGStatType::AttackRange);
    // A range of 0 gives a radius of 1. Otherwise the rule's `leastRadius` is the lower limit, and
    // a rule that sets it to 0 keeps the bare range.
    radius = range > 0 ? std::max(range, rule.leastRadius) : 1;
    isCharging = false;
    if (rule.answer == Answer::Charger) {
        ListenUnit(EnemyEvent::Ability17003StartActive, [this] { isCharging = true; });
        ListenUnit(EnemyEvent::Ability17003EndActive, [this] { isCharging = false; });
    }
}

void EnemyDetectToAttackBase::CheckForTargets() {
    if (rule.answer != Answer::WallBreaker)
        return EnemySensor::CheckForTargets();
    // These candidates come from the unit's detect list and may be far off, so `GetTarget` has to
    // test the reach.
    List(unit->GetDetectTargetList());
}

// The query has just found them in reach of their hit boxes, and by their centres some would be out of it.
void EnemyDetectToAttackBase::UpdateTargets() {
    std::erase_if(seekTargets, [](const UnitPtr& target) { return target->IsDie(); });
}

bool EnemyDetectToAttackBase::IsNear(const UnitPtr& target, float slack) const {
    // With a radius of 2 and a slack of 5 the centre may be 3 away, since 4 + 5 = 9.
    return target && (DistanceSquared(Position(), target->Position()) <= radius * radius + slack ||
                      DistanceSquaredTo(*target) <= radius * radius);
}

bool EnemyDetectToAttackBase::IsListed(const UnitPtr& target) const {
    return std::ranges::count(seekTargets, target) > 0;
}

UnitPtr EnemyDetectToAttackBase::FirstWalkTarget() const {
    // The cast is unchecked: the unit must be a `CharacterDataContainer`.
    const UnitList& walkList = static_cast<const CharacterDataContainer&>(*unit).detectTarget->GetTargetList();
    return walkList.empty() ? nullptr : walkList.front();
}

UnitPtr EnemyDetectToAttackBase::GetTarget() {
    const UnitPtr& castle = BattleManager::MainBuilding();
    switch (rule.answer) {
    case Answer::WallBreaker:
        // Only the first of the list counts. If it is dead or out of reach the answer is null,
        // even with another one close by.
        return !seekTargets.empty() && IsNear(IfAlive(seekTargets.front()), 5) ? seekTargets.front() : nullptr;
    case Answer::Slayer:
        if (UnitPtr first = FirstLiving())
            return first;
        return IsNear(castle, 5) ? castle : nullptr;
    case Answer::ManEater:
        // While the hero leads the walk list, it hits the hero or nothing, even with a troop in
        // reach; an empty walk list also gives null. Any other leader of that list falls through
        // to the common choice.
        if (const UnitPtr first = FirstWalkTarget(); !first || first == IfAlive(BattleManager::MainHero()))
            return first && IsListed(first) ? first : nullptr;
        break;
    case Answer::Charger:
        // During the charge the castle is the answer at any distance.
        if (isCharging)
            return castle;
        break;
    case Answer::Listed:
    case Answer::FormationMember: break;
    }
    UnitPtr locked = LockTarget();
    // The slack of 1 matches `IsInReach`, so a target that was locked by a blow does not drop out
    // at the edge of the range.
    return IsNear(locked, 1) ? locked : FirstLiving();
}

} // namespace duskhold
