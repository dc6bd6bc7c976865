/// The battle record: one life of one unit, with its stats, health and targets. Hits, sensors, effects and towers know
/// units only through it.
///
/// A record is shared and may outlast its life, while its pooled object goes on as another unit. It then keeps its last
/// battle id, under which nothing is registered, so ask `IsDie` before acting on a record that was kept.
#pragma once

#include "battle/core/effects/effect_manager.h"
#include "battle/core/stats/stat_collection.h"
#include "battle/core/units/unit.h"

namespace duskhold {

enum class UnitStatus { Idle, Move, Die, Attack };

class UnitBattleInterface : public engine::Tracked, public std::enable_shared_from_this<UnitBattleInterface> {
public:
    explicit UnitBattleInterface(Unit& unit);
    UnitBattleInterface(const UnitBattleInterface&) = delete;
    UnitBattleInterface& operator=(const UnitBattleInterface&) = delete;
    virtual ~UnitBattleInterface();

    /// These three throw once the scene object is destroyed.
    Unit& GetUnit() const { return *unit; }
    UnitObserver& Observer() const { return unit->Observer(); }
    UnitBindingView& View() const { return unit->View(); }
    bool HasObject() const { return static_cast<bool>(unit); }

    /// The battle id, its key in the registry.
    int UniqueId() const { return uniqueId; }
    void SetUniqueId(int id);
    int UnitId() const { return unitId; }
    int BuildingSpawnUniqueId() const { return unit->uniqueBuildingSpawnId; }
    virtual int Level() const { return 1; }
    /// What others aim at and measure to.
    virtual engine::Object& UnitTransform() const { return unit->Owner(); }
    engine::Vec2 Position() const { return UnitTransform().Position(); }
    /// What a reach from `from` is measured to: for a building, the edge of its footprint.
    virtual engine::Vec2 NearestPoint(engine::Vec2 /*from*/) const { return Position(); }

    /// The hero's collection is replaced twice a day: keep no reference into it.
    RPGStatCollection& Stats() const { return *stats; }
    void SetStats(std::unique_ptr<RPGStatCollection> replacement) { stats = std::move(replacement); }
    virtual float GetStat(RPGStatType type) const { return stats->Value(type); }
    /// Builds the stats anew from configuration, which drops every modifier.
    virtual void ReInitStats() {}

    /// Not in the registry, or out of health.
    bool IsDie() const;
    float CurrentHealth() const { return currentHp; }
    void SetCurrentHealth(float value) { currentHp = value; }
    /// The health stat, or 1 when that is not above 0.
    float MaxHealth() const;
    float HealthFraction() const { return currentHp / MaxHealth(); }
    /// Negative for damage. Health stops at the maximum and at 0, where the unit dies; the dead are left as they are.
    virtual void HealthChange(float health, bool isShowVfx = false);
    virtual void ResetHealth();
    /// Keeps the health's share of a maximum that has changed since it was last settled. For "AddBuffHp".
    void BuffHp();

    virtual UnitStatus Status() const { return UnitStatus::Idle; }
    virtual UnitPtr GetDetectTarget() { return nullptr; }
    virtual UnitList GetDetectTargetList(int /*count*/ = 1) { return {}; }
    virtual UnitPtr GetTargetToAttack() { return nullptr; }
    virtual UnitList GetDetectTargetToAttackList(int /*count*/) { return {}; }
    virtual DamageType GetDamageType() const { return unit->damageType; }
    virtual bool HasAttribute(UnitAttributeType type) const;

    /// Takes the unit out of the battle without a death.
    virtual void ResetAll() {}

    EffectManager& Effects() { return effects; }

protected:
    /// Right after "Die" has gone out on the unit's bus.
    virtual void OnKilled() {}
    /// A heal grows by the unit's `HpHealAllSource`; damage stays as it is.
    float WithHealBonus(float health) const;
    void ShowHealEffect() const;
    void EmitHealthChange() const;

    float currentHp = 0;

private:
    engine::Ref<Unit> unit;
    int unitId;
    int uniqueId = NoBattleId;
    std::unique_ptr<RPGStatCollection> stats;
    /// The maximum before its latest change, and as it was last seen; negative until first seen.
    mutable float oldMaxHp = -1;
    mutable float maxHp = -1;
    EffectManager effects{*this};
};

/// Sits beside a collider and names the record that is hit there.
class UnitHitBox {
public:
    /// Null while the unit is between lives.
    virtual UnitPtr GetUnitBattleInterface() const = 0;

protected:
    ~UnitHitBox() = default;
};

namespace BattleManagerExtension {

constexpr bool IsEnemy(int unitId) {
    return U::IsUnitType(unitId, UnitType::Enemy);
}
constexpr bool IsTroop(int unitId) {
    return U::IsUnitType(unitId, UnitType::Ally);
}
constexpr bool IsBuilding(int unitId) {
    return U::IsUnitType(unitId, UnitType::Build);
}
constexpr bool IsHero(int unitId) {
    return U::IsUnitType(unitId, UnitType::Hero);
}

} // namespace BattleManagerExtension
} // namespace duskhold
