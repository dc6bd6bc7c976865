/// The hero's two sensors.
#pragma once

#include "battle/core/units/target_sensor.h"
#include "engine/physics/collider.h"

namespace duskhold {

/// Everyone within his attack range, nearest first. Unlike a sweep, its circle is always on, so he strikes the moment
/// that he rides into reach.
class HeroDetectToAttack final : public ICharacterAttackTarget, private engine::TriggerListener {
public:
    UnitPtr GetTarget() override { return FirstLiving(); }
    /// A negative count asks for them all.
    UnitList GetTargetList(int count) override;

private:
    void OnAttach() override;
    void OnInit() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void UpdateCollider() override {}
    void UpdateTargets() override;
    engine::Task<> UpdateRadius();
    void LoseInNight();

    engine::Ref<engine::Collider> circle;
    /// Seconds between two sortings of the list, and since the last.
    float sortInterval = 0;
    float sinceSort = 0;
    /// The tutorial's first fight is by day, and he fights it as at night.
    bool isTutorial = false;
};

/// The few enemies nearest to him, however far off.
class HeroDetectTarget final : public ICharacterDetectTarget {
public:
    HeroDetectTarget();

    UnitPtr GetTarget() override { return FirstLivingOrRefresh(); }
    UnitList GetTargetList(int count) override { return FirstTargets(count); }

private:
    void OnInit() override;
    void UpdateCollider() override;
};

} // namespace duskhold
