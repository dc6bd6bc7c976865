/// Enemies with an attack of their own. The letters are the values of their rows in the ability table.
#pragma once

#include "battle/enemies/abilities/enemy_ability.h"
#include "engine/base/event.h"

namespace duskhold {

/// What "ChangeLayerWeight" carries: the clip layer and its new weight.
struct SetLayerWeightDelivery {
    int index = 0;
    float weight = 0;
};

class EnemyDetectToAttackBase;

/// The plague hulk sends out a pulse of radius c every a seconds, with b times its damage.
class Enemy11008Ability final : public EnemyMeleeAbility {
public:
    using EnemyMeleeAbility::EnemyMeleeAbility;

private:
    void OnInit() override;
    engine::Task<> Pulse();
};

/// The cultist's fireball splashes a units around what it hits.
class Enemy12002Ability final : public EnemyAbility {
public:
    using EnemyAbility::EnemyAbility;

private:
    void OnAttack() override;
};

/// The skirmisher stabs within a units, and throws from farther off.
class Enemy12003Ability final : public EnemyRangeAbility {
public:
    using EnemyRangeAbility::EnemyRangeAbility;

private:
    void OnInit() override;
    void OnAttack() override;
    void OnUpdate() override;

    bool isMelee = false;
    /// When the animator may next hear of the stance.
    double nextStance = 0;
};

/// The mammoth gores, while its archers shoot at b targets within c units. At its death a of them climb down.
class Enemy12005Ability final : public EnemyMeleeAbility {
public:
    using EnemyMeleeAbility::EnemyMeleeAbility;

private:
    void OnAttach() override;
    void OnInit() override;
    void OnRemoveUnit() override;
    void OnUpdate() override;
    engine::Task<> ArcherAttack();
    void Volley() const;

    engine::Ref<EnemyDetectToAttackBase> archerRangeToAttack;
    bool archersAim = false;
};

/// The hydra ballista shoots at three targets at once.
class Enemy14101Ability final : public EnemyAbility {
public:
    using EnemyAbility::EnemyAbility;

private:
    void OnAttack() override;
};

/// The magma golem answers each loss of a share c of its health with a blast of a times its damage, at most every b
/// seconds. It cracks by d times its damage when the hero or a troop comes close, and goes up in full when it dies.
class Enemy18004Ability final : public EnemyExploderAbility {
public:
    using EnemyExploderAbility::EnemyExploderAbility;

private:
    void OnInit() override;
    void OnRemoveUnit() override;
    void Crack(const UnitPtr& visitor);
    void Execute();
    void ListenAttack();
    bool IsCoolingDown() const { return engine::Time::Now(engine::TimeBase::Game) < readyAt; }

    float lastTriggerHp = 0;
    double readyAt = 0;
    engine::Ref<BattleComponent> circleDetect;
};

} // namespace duskhold

namespace duskhold::UnitEventName::CharacterEvent {

inline constexpr engine::Event<SetLayerWeightDelivery> ChangeLayerWeight = "ChangeLayerWeight";

} // namespace duskhold::UnitEventName::CharacterEvent

namespace duskhold::UnitEventName::EnemyEvent {

/// Whether the lizard fights up close.
inline constexpr engine::Event<bool> SetActiveMelee12003 = "SetActiveMelee12003";

} // namespace duskhold::UnitEventName::EnemyEvent
