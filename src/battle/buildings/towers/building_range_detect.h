/// The base of every attack of a tower or the castle: a sensor that holds the four nearest targets within the
/// building's range, and the timer that attacks them during the night.
#pragma once

#include "battle/buildings/building_config.h"
#include "battle/core/units/target_sensor.h"
#include "core/time/thread_service.h"

namespace duskhold {

class BuildingRangeDetect : public TargetSensor {
public:
    /// Arms it: the first attack comes one interval from now. The interval is the table's, less the building's
    /// `ReductionAttackCooldown`; attack speed has no say.
    virtual void SetBattle();
    virtual void StopAttack() { thread.Dispose(); }

    /// With none alive it looks again at once.
    UnitPtr GetTarget() override;
    using TargetSensor::GetTargetList;
    UnitList GetTargetList(int count) override { return FirstTargets(count); }

    /// Where shots start, from the building's position.
    engine::Vec2 attackPoint;

protected:
    explicit BuildingRangeDetect(engine::LayerMask sees);

    /// One volley.
    virtual void Shoot() = 0;

    /// A value of the option that the building has now.
    float Configured(BuildingStatTypeInCsv stat) const;
    /// The targets that the building's stats add to each volley.
    int ExtraTargets() const { return engine::Truncate(unit->GetStat(RPGStatType::BuildingTargetCount)); }
    /// A little off the mark each time.
    engine::Vec2 GetAttackPoint() const;

private:
    void OnInit() final;
    void OnUpdate() final;
    void UpdateCollider() final;
    float KeepRange() const final { return unit->GetStat(RPGStatType::AttackRange); }
    engine::Task<> Attack();

    ProgressThread thread;
};

} // namespace duskhold
