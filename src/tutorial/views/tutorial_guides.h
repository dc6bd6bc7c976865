/// The guides of the tutorial's battle, which lead the hero by an arrow to the buildings that each step is about:
/// the castle, the houses, a tower and the barrack. While one leads, only the slots it is about can be used.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "engine/scene/component.h"

namespace duskhold {

class BuildSlot;
class ObjectIndicator;
class Unit;

/// Leads the hero to the castle, first to build it and later to raise it.
class TutorialGotoUpgradeCastle final : public engine::Component {
public:
    /// The second time round, only the castle's slots are left to use.
    explicit TutorialGotoUpgradeCastle(bool isSecond) : isSecond(isSecond) {}

    void Execute();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowInfo(const engine::Ref<Unit>& unit);

    const bool isSecond;
    engine::Ref<ObjectIndicator> arrow;
    std::vector<engine::Ref<BuildSlot>> buildSlots;
    bool isChecked = false;
};

/// Leads the hero from house to house, or to a tower, until enough are built or the silver runs short.
class TutorialBuildGuide final : public engine::Component {
public:
    /// `limit` builds of `unitId` end the step.
    TutorialBuildGuide(int unitId, int limit) : unitId(unitId), limit(limit) {}

    void Execute();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBuilt(const UnitPtr& built);
    engine::Task<> AfterBuilt(bool wanted);
    engine::Task<> SetDoneTut();
    bool PointAtNext();
    engine::Ref<Unit> FindNext() const;

    const int unitId;
    const int limit;
    engine::Ref<ObjectIndicator> arrow;
    std::vector<engine::Ref<engine::Object>> cache;
    std::vector<engine::Ref<BuildSlot>> buildSlots;
    int count = 0;
    bool isDone = true;
};

/// Leads the hero to an unbuilt barrack, and sees that he can pay for it.
class TutorialGotoBarrack final : public engine::Component {
public:
    void Execute(engine::Ref<Unit> barrack);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBuilt(const UnitPtr& built);
    engine::Task<> AfterBuilt(bool wanted);
    engine::Task<> SetDoneTut();

    engine::Ref<ObjectIndicator> arrow;
    engine::Ref<Unit> target;
    std::vector<engine::Ref<BuildSlot>> buildSlots;
    bool isDone = true;
};

} // namespace duskhold
