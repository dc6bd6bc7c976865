/*
 * Gives enemy kinds attacks beyond a plain blow or missile: pulses, splashes, a second attack and
 * blasts set off by lost health. Where a kind overrides OnInit, it calls its base first, since
 * that fetches the row behind Config() and ties OnAttack to the attack clip, and then adds its own
 * timers and listeners. Damage goes through BattleManager by unit id, often from callbacks that
 * run when a missile lands or an area hits.
 */
#include "battle/enemies/abilities/attackers.h"

#include "battle/core/damage.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/enemy_animators.h"
#include "battle/enemies/targets/enemy_sensors.h"

namespace duskhold {

using namespace UnitEventName;

void Enemy11008Ability::OnInit() {
    EnemyMeleeAbility::OnInit();
    RunBound(Pulse());
}

engine::Task<> Enemy11008Ability::Pulse() {
    while (true) {
        co_await engine::WaitGameSeconds(Config().a);
        if (const auto pulse = Blast(templates.effect, Config().b * unit->GetStat(RPGStatType::Attack), Config().c))
            pulse->RideOn(Point(UnitView::EffectLeg));
    }
}

void Enemy12002Ability::OnAttack() {
    const auto hurt = [shooterId = unit->UniqueId()](const UnitPtr& hit) {
        BattleManager::TakeDamage(shooterId, hit->UniqueId());
    };
    // The callback holds copies and no this, and keeps the target of this shot even if a newer
    // attack order comes meanwhile. A null target is never followed, because Shoot returns before
    // it launches anything.
    Shoot(templates.attack, Target(), UnitView::PassivePoint,
          [hurt, target = Target(), splash = templates.effect, radius = Config().a] {
              BattleExtension::Spawn(splash, target->Position(), {.OnTriggerAction = hurt, .radius = radius});
          });
}

void Enemy12003Ability::OnInit() {
    EnemyRangeAbility::OnInit();
    isMelee = false;
    nextStance = 0;
    ListenUnit(CharacterEvent::Die, [this] { unit->Observer().Emit(EnemyEvent::SetActiveMelee12003, false); });
}

void Enemy12003Ability::OnUpdate() {
    const UnitPtr target = IsBound() && !IsDead() ? unit->GetTargetToAttack() : nullptr;
    if (!target)
        return;
    isMelee = Distance(Position(), target->NearestPoint(Position())) <= Config().a;
    // isMelee is fresh at every update with a target, but the event goes out at most every half
    // second: sent at 10.0, it is next sent at 10.5 or later.
    if (engine::Time::Now(engine::TimeBase::Game) >= nextStance) {
        nextStance = engine::Time::Now(engine::TimeBase::Game) + 0.5;
        unit->Observer().Emit(EnemyEvent::SetActiveMelee12003, isMelee);
    }
}

void Enemy12003Ability::OnAttack() {
    if (isMelee)
        Strike(templates.effect);
    else
        EnemyRangeAbility::OnAttack();
}

void Enemy12005Ability::OnAttach() {
    archerRangeToAttack =
        Owner().AddChild("archers").Add<EnemyDetectToAttackBase>(AttackRule("EnemyRangeToAttackTarget"));
}

void Enemy12005Ability::OnInit() {
    EnemyMeleeAbility::OnInit();
    const ModifierPtr targets = U::GetRpgStatModifier(RPGStatModType::BaseAdd, std::trunc(Config().b));
    BattleManager::BonusStats(unit, RPGStatType::BuildingTargetCount, targets);
    archersAim = false;
    archerRangeToAttack->SetUnit(unit);
    archerRangeToAttack->SetRadius(Config().c);
    ListenUnit(CharacterEvent::DoAttack2, [this] { RunBound(ArcherAttack()); });
    ListenUnit(CharacterEvent::Die, [this] {
        for (int i = 0; i < engine::Truncate(Config().a); ++i)
            ReleaseFromSmoke(EnemyId());
    });
}

void Enemy12005Ability::OnRemoveUnit() {
    archerRangeToAttack->RemoveUnit();
}

void Enemy12005Ability::OnUpdate() {
    if (!IsBound())
        return;
    const bool hasTarget = !IsDead() && archerRangeToAttack->GetTarget();
    // The exchange stores the new state and returns the old one, so the event is sent only on a
    // change. Death counts as having no target and lowers the weight.
    if (std::exchange(archersAim, hasTarget) != hasTarget)
        unit->Observer().Emit(CharacterEvent::ChangeLayerWeight, SetLayerWeightDelivery{1, hasTarget ? 1.f : 0.f});
}

engine::Task<> Enemy12005Ability::ArcherAttack() {
    Volley();
    const float extraVolleys = unit->GetStat(RPGStatType::MultiShoot);
    // These come on top of the first volley, and a fraction counts as one more: 1.5 gives two
    // extra, three in all.
    for (float i = 0; i < extraVolleys; ++i) {
        co_await engine::WaitRealSeconds(0.15f);
        Volley();
    }
}

void Enemy12005Ability::Volley() const {
    for (const UnitPtr& target : archerRangeToAttack->GetTargetList(engine::Truncate(Config().b)))
        Shoot(templates.effect, target, UnitView::EffectHead);
}

void Enemy14101Ability::OnAttack() {
    UnitList targets = unit->GetDetectTargetToAttackList(3);
    // What bars its way need not be on its list.
    if (targets.empty())
        targets = {Target()};
    for (const UnitPtr& target : targets)
        Shoot(templates.attack, target);
}

void Enemy18004Ability::OnInit() {
    EnemyExploderAbility::OnInit();
    readyAt = 0;
    lastTriggerHp = unit->MaxHealth();
    ListenUnit(Common::TakeDamageSuccess, this, &Enemy18004Ability::Execute);
    ListenUnit(Common::AttackTarget, this, &Enemy18004Ability::ListenAttack);
    ListenUnit(CharacterEvent::Die, this, &Enemy18004Ability::ListenAttack);

    const auto crack = [this](const UnitPtr& visitor) { Crack(visitor); };
    circleDetect = BattleExtension::Spawn(templates.effect, Position(), {.OnTriggerAction = crack});
    if (circleDetect)
        circleDetect->RideOn(Point(UnitView::EffectLeg));
}

void Enemy18004Ability::OnRemoveUnit() {
    // The circle's callback holds this, so it must not outlast the unit's stay.
    if (circleDetect)
        circleDetect->SwitchOff();
}

void Enemy18004Ability::Crack(const UnitPtr& visitor) {
    using namespace BattleManagerExtension;
    if (IsCoolingDown() || !(IsTroop(visitor->UnitId()) || IsHero(visitor->UnitId())))
        return;
    BattleManager::TakeDamageRaw(Config().d * unit->GetStat(RPGStatType::MeleeDamage), unit->UniqueId());
    // If the raw damage has already led to Execute through TakeDamageSuccess, this call finds no
    // new loss and returns, given a c above 0.
    Execute();
}

void Enemy18004Ability::Execute() {
    // With 1000 health and c at 0.2 the step is 200: at 850 nothing happens, at 780 it blasts and
    // counts on from 780. A loss of 500 in one go still makes one blast.
    if (lastTriggerHp - unit->CurrentHealth() < unit->MaxHealth() * Config().c)
        return;
    // Moved before the cooldown is checked, so a loss during the cooldown is used up and not saved
    // for later.
    lastTriggerHp = unit->CurrentHealth();
    if (IsCoolingDown())
        return;
    Explode(Config().a);
    readyAt = engine::Time::Now(engine::TimeBase::Game) + Config().b;
}

void Enemy18004Ability::ListenAttack() {
    if (!IsDead())
        BattleManager::TakeDamageRaw(std::numeric_limits<float>::max(), unit->UniqueId());
    Explode();
}

} // namespace duskhold
