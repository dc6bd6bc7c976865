/*
 * Builds the battle's building displays once: the hold-to-pay grid is an object of the scene
 * itself, while the tooltip, the income panel and the trait picker share a canvas one order above
 * the scene's.
 */
#include "battle/buildings/views/building_panels.h"

#include "battle/buildings/views/building_tooltips.h"
#include "battle/buildings/views/building_upgrade_view.h"
#include "battle/buildings/views/pick_strait_manager.h"
#include "engine/ui/canvas.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

void AddBuildingPanels(engine::Object& scene) {
    scene.AddChild("hold_to_pay").Add<BuildingUpgradeView>();
    scene.AddChild("building_panels", [](engine::Object& root) {
        auto& canvas = root.Add<engine::Canvas>(CanvasOrder::Scene + 1);
        canvas.AddChild<BuildingTooptip>("building_tooltip");
        canvas.AddChild<IncomeDetailStatView>("income_detail");
        canvas.AddChild("pick_strait").Cover().With<PickStraitManager>();
    });
}

} // namespace duskhold
