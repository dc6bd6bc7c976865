/// The player's own unit. One object and one record last the whole battle; the record is registered only by night,
/// under a new battle id each time, and is reached through `BattleManager::MainHero`.
#pragma once

#include "battle/core/characters/character_data_container.h"
#include "core/time/thread_service.h"
#include "engine/base/event.h"

namespace duskhold {

class HeroLure;

class Hero final : public Unit {
public:
    using Unit::Unit;

private:
    void OnAwake() override;
    void RegisterWithBattle();
};

class HeroDataContainer final : public CharacterDataContainer {
public:
    /// With the configured stats and full health, and its parts bound.
    static std::shared_ptr<HeroDataContainer> Create(Hero& hero);
    explicit HeroDataContainer(Hero& hero);

    /// Drops what the items added, too.
    void ReInitStats() override;
    void HealthChange(float health, bool isShowVfx = false) override;
    void ResetAll() override;

    /// The attack sensor answers every question about targets. A negative count asks for them all.
    UnitPtr GetDetectTarget() override { return GetTargetToAttack(); }
    UnitList GetDetectTargetList(int count = 1) override { return GetDetectTargetToAttackList(count); }

    DamageType GetDamageType() const override { return DamageType::RangedDamage; }
    bool HasAttribute(UnitAttributeType type) const override { return type == UnitAttributeType::Normal; }

private:
    void OnKilled() override;
    void Revive();
    void StartRegen();
    void Regen(float amount);
    void TakeDamageSuccess();
    engine::Task<> FinishDay();
    void FinishNight();

    engine::Ref<HeroLure> lure;
    ProgressThread hpRegen;
    /// The pause after a hit.
    ProgressThread dontHpRegen;
    /// He rides slower in the dark.
    ModifierPtr speedModifier;
};

} // namespace duskhold

namespace duskhold::Battle {

inline constexpr engine::Event<> HeroDie = "HeroDie";

} // namespace duskhold::Battle
