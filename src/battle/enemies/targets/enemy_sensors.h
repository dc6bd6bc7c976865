/// An enemy's two sensors. They do not sweep: several times a second each asks who is within its circle, and orders
/// them by its family's rule.
#pragma once

#include "battle/core/units/target_sensor.h"
#include "battle/enemies/targets/target_rules.h"

namespace duskhold {

template <class Role>
class EnemySensor : public Role {
public:
    void FinishDurationMoveToHero() { lockedUntil = 0; }

protected:
    /// A query is due after at least `pause` seconds, and at most twice that.
    EnemySensor(const TargetRule& rule, float pause) : rule(rule), pause(pause) {}

    /// An override calls this too.
    void OnInit() override;
    virtual void CheckForTargets();

    /// Keeps those of `found` that the rule ranks, in its order.
    void List(UnitList found);
    /// Null unless the taunt lock holds a living unit.
    UnitPtr LockTarget() const;
    bool IsRegrouping() const;

    const TargetRule& rule;

private:
    void OnUpdate() final;
    void UpdateCollider() final {}
    void Reset() final;
    void Lock(UnitPtr target);

    const float pause;
    float timeCheck = 0;
    UnitPtr targetWasInteract;
    double lockedUntil = 0;
    float intervalMoveToHero = 0;
};

/// Where it should walk: to the castle, unless it finds something better within 50 units.
class EnemyDetectTarget final : public EnemySensor<ICharacterDetectTarget> {
public:
    explicit EnemyDetectTarget(const TargetRule& rule) : EnemySensor(rule, 0.2f) {}

    UnitPtr GetTarget() override;
    /// A hunter hears at each asking whether the hero is in sight.
    bool AskingTells() const override {
        return rule.answer == TargetRule::Answer::ManEater || rule.answer == TargetRule::Answer::Slayer;
    }
    using TargetSensor::GetTargetList;
    /// All of it, whatever the count.
    UnitList GetTargetList(int) override { return seekTargets; }

private:
    void SetupDefaultTarget() override;
    void OnInit() override;
    void CheckForTargets() override;
    UnitPtr Hunt();

    /// The leader of its formation.
    std::weak_ptr<UnitBattleInterface> parent;
};

/// What it should hit: something whose outline is within its attack range.
class EnemyDetectToAttackBase final : public EnemySensor<ICharacterAttackTarget> {
public:
    explicit EnemyDetectToAttackBase(const TargetRule& rule) : EnemySensor(rule, 0.1f) {}

    UnitPtr GetTarget() override;
    /// After the binding, which sets it to the attack range.
    void SetRadius(float value) { radius = value; }

private:
    void OnInit() override;
    void CheckForTargets() override;
    void UpdateTargets() override;
    /// Whether its edge is in reach, or its centre is with `slack` added to the square of the radius.
    bool IsNear(const UnitPtr& target, float slack) const;
    bool IsListed(const UnitPtr& target) const;
    UnitPtr FirstWalkTarget() const;

    bool isCharging = false;
};

} // namespace duskhold
