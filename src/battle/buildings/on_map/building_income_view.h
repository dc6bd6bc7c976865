/// Houses, farms and windmills: the label that tells what each pays, and the windmill's scarecrow.
#pragma once

#include "battle/buildings/on_map/building_base_unit_view.h"
#include "engine/base/event.h"

namespace duskhold {

class SilverTag;

class BuildingIncomeView : public BuildingBaseUnitView {
public:
    /// Opens the panel that lists the bonuses behind the figure, as a tap on the label does.
    void ShowIncomeView() const;

protected:
    void OnAttach() override;
    void OnAfterInit() override;

private:
    void OnUpdateView() final;
    void OnStartDay() final;
    void OnFinishDay() final;
    void OnStartNight() final;
    void OnDie() final;
    engine::Task<> UpdateIncome();

    engine::Ref<SilverTag> incomeView;
    engine::Routine refresh;
    /// From dusk to dawn only houses show their label.
    bool keepsHidden = false;
};

class BuildingWindmillView final : public BuildingIncomeView {
private:
    void OnAfterInit() override;
    void SpawnScareRow(int windmill);
};

} // namespace duskhold

namespace duskhold::BuildingRequest {

inline constexpr engine::Event<UnitPtr> ShowIncomeDetail = "ShowIncomeDetail";

} // namespace duskhold::BuildingRequest
