/// The buildings that shoot. The castle has its arrows; a tower carries all five attacks and arms one each night.
#pragma once

#include "battle/buildings/on_map/building_base_unit_view.h"
#include "battle/buildings/traits/trait.h"

namespace duskhold {

class BuildingRangeDetect;
class BuildingTowerBasicAttack;

class BuildingCastleView final : public BuildingBaseUnitView {
public:
    engine::Ref<BuildingTowerBasicAttack> basicAtk;

private:
    void OnAttach() override;
    void OnAfterInit() override;
    void OnStartNight() override;
    void OnDie() override;
    engine::Task<> AnnounceFall();
};

class BuildingTowerView final : public BuildingBaseUnitView {
public:
    engine::Ref<BuildingTowerBasicAttack> basicAtk;

private:
    void OnAttach() override;
    void OnAfterInit() override;
    void OnStartNight() override;
    void OnFinishNight() override { SwitchOff(); }
    void OnDie() override { SwitchOff(); }

    void SwitchOff();
    void StartTowerTrait(const TowerTraitDelivery& delivery);
    void PreviewRangeTowerTrait(Trait shown);

    /// `None` has the plain arrows.
    engine::OrderedMap<Trait, engine::Ref<BuildingRangeDetect>> attacks;
    /// The latest of its traits that brings an attack. It counts from the next night.
    Trait trait = Trait::None;
    engine::Ref<engine::Object> hotOilContainer;
};

} // namespace duskhold
