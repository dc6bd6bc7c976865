/*
 * Carries an enemy from its stats to its return to the pool. The constructor fills the stats, and
 * Init clears the bus, wires it and binds the parts in two steps. Die takes the record out of the
 * battle, and the later DieEnd unbinds the parts and gives the object back. Regeneration runs
 * beside this as a task of its own.
 */
#include "battle/enemies/enemy_data_container.h"

#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/core/statistic_service.h"
#include "battle/enemies/enemy_move.h"
#include "battle/enemies/enemy_service.h"
#include "core/events/events.h"
#include "core/objects/pool_service.h"
#include "meta/quests/publisher_service.h"

namespace duskhold {

using namespace UnitEventName;

EnemyDataContainer::EnemyDataContainer(Unit& unit, int level)
    : CharacterDataContainer(unit), enemyLevel(level), walker(move.As<EnemyMove>()) {
    const CharacterStats starting = EnemyService::GetCharacterStats(unit.unitId, level);
    SetStats(StatManager::InitNewStatCollection(BattleManager::ConvertRPGStat(starting)));
    // Comes after SetStats, whose collection it reads; GetStat answers both speeds from these
    // copies.
    CacheSpeeds();
}

void EnemyDataContainer::Init() {
    // The bus belongs to the pooled object: what the last life left on it, such as its last target, is not this one's.
    Observer().ForgetAll();
    ResetHealth();
    // Ahead of the parts, which read the speeds.
    Observer().Listen(EffectEvent::UpdateAttackSpeed, this, &EnemyDataContainer::CacheSpeeds);
    Observer().Listen(EffectEvent::UpdateMoveSpeed, this, &EnemyDataContainer::CacheSpeeds);
    // Ahead of the ability, which may spawn others.
    engine::Run(this, FinishInit());
    Bind({view, anim, physic, move, ability});
    Observer().Listen(EffectEvent::AddBuffHp, this, &EnemyDataContainer::BuffHp);
    Observer().Listen(CharacterEvent::Die, this, &EnemyDataContainer::OnDie);
    Observer().Listen(CharacterEvent::DieEnd, this, &EnemyDataContainer::ResetAll);
}

engine::Task<> EnemyDataContainer::FinishInit() {
    co_await engine::WaitFrames();
    if (!HasObject())
        co_return;
    Bind({detectTarget, detectToAttackTarget});

    // Read once, so the rate stays fixed for this life. It is a share of full health per second:
    // 0.02 of 500 gives back 10, and -0.25 of 400 kills from full health in four ticks. The clamp
    // lands on exactly 0, which the comparison below relies on.
    const float regeneration = GetStat(RPGStatType::HealthRegen);
    while (regeneration != 0 && currentHp > 0) {
        co_await engine::WaitGameSeconds(1);
        if (currentHp <= 0 || !HasObject())
            break;
        // Wasting away is a death, but nobody's kill.
        currentHp = std::clamp(currentHp + MaxHealth() * regeneration, 0.f, MaxHealth());
        if (currentHp == 0)
            Observer().Emit(CharacterEvent::Die);
        EmitHealthChange();
    }
}

void EnemyDataContainer::CacheSpeeds() {
    attackSpeed = Stats().Value(RPGStatType::AttackSpeed);
    moveSpeed = Stats().Value(RPGStatType::MoveSpeed);
}

float EnemyDataContainer::GetStat(RPGStatType type) const {
    switch (type) {
    case RPGStatType::AttackSpeed: return attackSpeed;
    case RPGStatType::MoveSpeed: return moveSpeed;
    case RPGStatType::Attack: return Stats().Value(U::GetRPGDamageType(GetDamageType()));
    default: return Stats().Value(type);
    }
}

UnitPtr EnemyDataContainer::GetTargetToAttack() {
    UnitPtr target = CharacterDataContainer::GetTargetToAttack();
    // A flyer's mover is no EnemyMove, so `walker` has to be tested before it is asked for a
    // barrier.
    return target || !walker ? target : walker->Barrier();
}

void EnemyDataContainer::OnKilled() {
    BattleBus().Emit(Battle::EnemyDie, shared_from_this());
    QuestService::AddQuestCache(SubjectType::KillEnemyTotal);
    QuestService::AddQuestEnemyDieCache(UnitId());
}

void EnemyDataContainer::OnDie() {
    // Keeps the record alive while the lists let go of it.
    const UnitPtr self = shared_from_this();
    BattleManager::RemoveUnitBattle(self);
    BattleManager::RemoveEnemy(self);
    StatisticInGameService::AddEnemyDefeated();
}

void EnemyDataContainer::ResetAll() {
    // A second call does nothing, so one life gives its object back once.
    if (std::exchange(isDespawned, true))
        return;
    UnbindAll();
    PoolService::Despawn(GetUnit().Owner());
}

void Enemy11012DataContainer::HealthChange(float health, bool) {
    if (currentHp <= 0)
        return;
    const UnitPtr leader = parent.lock();
    if (leader)
        leader->HealthChange(health);
    // Tested after the leader has taken the hit, so the blow that leaves him without health kills
    // this member in the same call. A leader whose record is gone counts as dead.
    if (!leader || leader->CurrentHealth() <= 0)
        EnemyDataContainer::HealthChange(Lethal);
}

} // namespace duskhold
