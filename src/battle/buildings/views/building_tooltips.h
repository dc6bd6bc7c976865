/// The two small panels that explain a building: what its next level brings, while the hero stands in its slot, and
/// where its income comes from, when its label is tapped.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "ui/screen.h"

namespace duskhold {

class BuildingTooptip final : public engine::WidgetOf<BuildingTooptip> {
private:
    void OnAttach() override;
    void SeekHero(const UnitPtr& unit);

    /// The battle id of the building that it tells of.
    int shownId = -1;
    engine::Ref<engine::Image> sprite;
    engine::Ref<engine::Label> nameTxt;
    engine::Ref<engine::Label> localizeTxt;
};

class IncomeDetailStatView final : public engine::WidgetOf<IncomeDetailStatView>, public IPressPopHandler {
public:
    engine::Task<> OnPressPop() override;

private:
    void OnAttach() override;
    void SetData(const UnitPtr& unit);

    engine::Ref<engine::Label> nameTxt;
    engine::Ref<engine::Widget> rows;
};

} // namespace duskhold
