/// A character's two sensors: the detector finds what to walk to, the attack sensor what it can hit from where it
/// stands. Each keeps a short sorted list, which it refreshes at night by sweeping a growing circle around itself.
///
/// The circle is no collider. A sweep asks once who is within its full reach, and takes them in as it grows past them.
#pragma once

#include "battle/core/characters/character_part.h"
#include "battle/core/units/unit_queries.h"

namespace duskhold {

class TargetSensor : public CharacterPart {
public:
    /// Null when there is none.
    virtual UnitPtr GetTarget() { return nullptr; }
    /// Whether `GetTarget` tells its unit something besides the answer, so that it must be asked even when the
    /// answer is of no use.
    virtual bool AskingTells() const { return false; }
    virtual UnitList GetTargetList(int count) = 0;
    /// The list as it stands, not pruned.
    const UnitList& GetTargetList() const { return seekTargets; }
    virtual bool HasTarget() const { return !seekTargets.empty(); }

    /// Prunes the list and starts a sweep now.
    void ForceRefresh();
    void RemoveTarget(const UnitPtr& target) { std::erase(seekTargets, target); }
    void ClearTarget() { seekTargets.clear(); }
    /// Whatever its case.
    bool IsTargetValid(engine::Name tag) const;

    /// Whom it can find.
    engine::LayerMask layerMask = 0;
    TagList tags;
    /// The reach of a sweep.
    float radius;
    int Max = 3;

protected:
    struct Rhythm {
        /// Seconds between sweeps, drawn once between these two, and the seconds that the circle takes to grow.
        float shortestPause;
        float longestPause;
        float growth;
        /// How far beyond `Max` the list may grow.
        int spare;
    };
    TargetSensor(float radius, Rhythm rhythm) : radius(radius), rhythm(rhythm) {}

    /// An override calls these three too; one that queries on a timer of its own replaces `OnUpdate`.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Starts a sweep, in place of one that is under way.
    virtual void UpdateCollider();
    /// Drops the dead and those beyond `KeepRange`.
    virtual void UpdateTargets();
    virtual float KeepRange() const { return radius; }
    virtual void OnAddTarget(const UnitPtr& target);
    /// Whether `a` goes before `b`: by default, whether it is nearer.
    virtual bool Sort(const UnitBattleInterface& a, const UnitBattleInterface& b) const;
    /// When the sensor is disabled.
    virtual void Reset() { ClearTarget(); }

    void SortTargets();
    UnitPtr FirstLiving() const;
    /// Prunes first; with nobody left it starts a sweep, unless one has just begun.
    UnitPtr FirstLivingOrRefresh();
    /// Prunes, then answers the first `count`.
    UnitList FirstTargets(int count);
    float DistanceSquaredTo(const UnitBattleInterface& other) const {
        return DistanceSquared(Position(), other.NearestPoint(Position()));
    }

    UnitList seekTargets;
    /// A sweep has begun within the last moment, so there is no point in forcing another.
    bool isRunning = false;

private:
    struct Candidate {
        float distance;
        UnitPtr record;
    };

    void RefreshTargets();
    void Grow();
    void ForceDoneUpdateCollider();

    Rhythm rhythm;
    float intervalTimeRefresh = 0;
    float time = 0;
    float timeCheckRunning = 0;
    /// Seconds that the circle has grown; negative while there is none.
    float sweepAge = -1;
    /// Those it has yet to reach, the nearest last.
    std::vector<Candidate> ahead;
};

class ICharacterDetectTarget : public TargetSensor {
public:
    ICharacterDetectTarget() : ICharacterDetectTarget({1, 3, 1, 0}) {}

    using TargetSensor::GetTargetList;
    UnitList GetTargetList(int /*count*/) override { return {}; }

protected:
    /// At each binding, ahead of `OnInit`.
    virtual void SetupDefaultTarget() {}

    explicit ICharacterDetectTarget(Rhythm rhythm) : TargetSensor(50, rhythm) {}

    UnitPtr defaultTarget;

private:
    void OnBind() final { SetupDefaultTarget(); }
};

/// Its list holds one more than `Max`.
class ICharacterAttackTarget : public TargetSensor {
public:
    ICharacterAttackTarget() : TargetSensor(1, {0.3f, 0.5f, 0.2f, 1}) {}

    using TargetSensor::GetTargetList;
    UnitList GetTargetList(int count) override { return FirstTargets(count); }

protected:
    float KeepRange() const override { return unit->GetStat(RPGStatType::AttackRange); }
};

} // namespace duskhold
