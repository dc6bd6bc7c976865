/// A troop's sensors: whom it walks to, and whom it can hit from where it stands. While the hero's lure holds it, both
/// answer nobody.
#pragma once

#include "battle/core/units/target_sensor.h"

namespace duskhold {

/// Whom a kind of troop goes for first. Between equals, the nearer.
BOOST_DEFINE_ENUM_CLASS(TroopPreference, Nearest, MostHealth, Tankers)

/// What a troop's two sensors share.
template <class Sensor>
class TroopSensor : public Sensor {
public:
    TroopSensor(engine::LayerMask layers, TroopPreference preference);

protected:
    /// An override calls this too.
    void OnInit() override;
    bool Sort(const UnitBattleInterface& a, const UnitBattleInterface& b) const override;

    bool isOnLure = false;

private:
    TroopPreference preference;
};

class TroopDetectTarget : public TroopSensor<ICharacterDetectTarget> {
public:
    using TroopSensor::TroopSensor;

    UnitPtr GetTarget() override { return isOnLure ? nullptr : FirstLivingOrRefresh(); }
    UnitList GetTargetList(int count) override { return FirstTargets(count); }
};

/// A spider hunts those that its perk names, in a `UnitList` sent as "Perk4006RareActive", and otherwise follows the
/// hero. It ignores the lure.
class TroopSpiderDetectTarget final : public TroopDetectTarget {
public:
    using TroopDetectTarget::TroopDetectTarget;

    UnitPtr GetTarget() override;

private:
    void SetupDefaultTarget() override;
    void OnInit() override;
    void OnAddTarget(const UnitPtr&) override {}
};

/// Asks who is in range several times a second, instead of sweeping.
class TroopDetectToAttack final : public TroopSensor<ICharacterAttackTarget> {
public:
    using TroopSensor::TroopSensor;

    UnitPtr GetTarget() override { return isOnLure ? nullptr : FirstLiving(); }

private:
    void OnUpdate() override;
    void UpdateCollider() override {}
    void UpdateTargets() override;
    void CheckForTargets();
    float Reach() const;

    /// Seconds until it next asks.
    float timeCheck = 0;
};

/// The attack sensor of a hero-like troop, whose range changes with its weapon.
class TroopSpecialDetectToAttack final : public TroopSensor<ICharacterAttackTarget> {
public:
    using TroopSensor::TroopSensor;

    UnitPtr GetTarget() override { return isOnLure ? nullptr : FirstLivingOrRefresh(); }

private:
    void OnInit() override;
    void UpdateRadius();
};

} // namespace duskhold
