/// Enemies that help the others: two speed auras and a healer. The letters are the values of their rows in the ability
/// table.
#pragma once

#include "battle/enemies/abilities/enemy_ability.h"
#include "engine/base/event.h"

namespace duskhold {

/// An aura that travels with its caster, and speeds up for good both him and those who walk into it.
/// The auras do not listen to the crowd each: once a frame, before the collision pass in which each would have heard
/// who walked in, one look goes over the enemies that lack a bonus and over the auras that give it. A crowd packed
/// round dozens of drummers would otherwise cost every aura the whole crowd in every frame.
class SpeedAuraAbility : public EnemyAbility {
public:
    using EnemyAbility::EnemyAbility;

protected:
    /// `favoured` is the one kind of enemy that it works on, or 0 for all.
    void CastAura(float radius, float percentMoveSpeed, int favoured);

private:
    void OnRemoveUnit() final;
    void OnPhysicsStep() final;

    engine::Ref<BattleComponent> vfx;
};

/// After a seconds the warchief casts an aura of radius b and strength c, and his next blow is for the castle.
class Enemy17003Ability final : public SpeedAuraAbility {
public:
    using SpeedAuraAbility::SpeedAuraAbility;

private:
    void OnInit() override;
    void OnAttack() override;
    engine::Task<> Charge();
};

/// After two seconds the drummer casts an aura of radius a and strength b. He does not fight.
class Enemy19003Ability final : public SpeedAuraAbility {
public:
    using SpeedAuraAbility::SpeedAuraAbility;

private:
    void OnInit() override;
    engine::Task<> StartDrumming();
};

/// Every two seconds the witch heals, by a times her damage, around the enemy that is worst off.
class Enemy19002Ability final : public EnemyMeleeAbility {
public:
    using EnemyMeleeAbility::EnemyMeleeAbility;

private:
    void OnInit() override;
    engine::Task<> Healing();
};

} // namespace duskhold

namespace duskhold::UnitEventName::EnemyEvent {

inline constexpr engine::Event<> Ability17003EndActive = "Ability17003EndActive";
inline constexpr engine::Event<> Ability17003StartActive = "Ability17003StartActive";

} // namespace duskhold::UnitEventName::EnemyEvent
