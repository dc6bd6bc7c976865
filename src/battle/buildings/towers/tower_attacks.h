/// The ways in which a tower fights: plain arrows, and the four that its trait can give it.
#pragma once

#include "battle/buildings/towers/building_range_detect.h"

namespace duskhold {

class BattleComponent;

/// Arrows on an arc, at the nearest enemy. One whose target dies flies on to the next.
class BuildingTowerBasicAttack : public BuildingRangeDetect {
public:
    /// `bullet` is a template's name under "GamePlay/Building/".
    explicit BuildingTowerBasicAttack(std::string bullet = "arrow")
        : BuildingRangeDetect(Masks::Enemies), bullet(std::move(bullet)) {}

    std::string bullet;

protected:
    virtual int TargetCount() const { return ExtraTargets() + 1; }
    virtual void Launch(engine::Ref<BattleComponent> missile, const UnitPtr& target);

private:
    void Shoot() final;
};

/// Several targets at once, wall-breakers first.
class BuildingTowerFortress final : public BuildingTowerBasicAttack {
private:
    int TargetCount() const override;
    bool Sort(const UnitBattleInterface& a, const UnitBattleInterface& b) const override;
};

/// Fast straight bolts, at wall-breakers first and then at tankers.
class BuildingTowerBalista final : public BuildingTowerBasicAttack {
public:
    BuildingTowerBalista() : BuildingTowerBasicAttack("bolt") {}

private:
    void Launch(engine::Ref<BattleComponent> missile, const UnitPtr& target) override;
    bool Sort(const UnitBattleInterface& a, const UnitBattleInterface& b) const override;
};

/// Arrows, and on a timer of its own a splash of oil around the tower's foot.
class BuildingTowerHotOil final : public BuildingTowerBasicAttack {
public:
    void SetBattle() override;
    void StopAttack() override;

private:
    void Pour();

    ProgressThread threadSkill;
};

/// Heals the wounded friend with the least health.
class BuildingTowerChurch final : public BuildingRangeDetect {
public:
    BuildingTowerChurch() : BuildingRangeDetect(engine::MaskOf(GameLayers::Hero, GameLayers::Ally)) {}

private:
    void Shoot() override;
    void OnAddTarget(const UnitPtr& target) override;
    void UpdateTargets() override;
    bool Sort(const UnitBattleInterface& a, const UnitBattleInterface& b) const override;
};

} // namespace duskhold
