/// The barrack and the archery range on the map: the ghosts of the troops that an upgrade would add, and the bar of a
/// fallen troop's replacement. The ranks themselves are `LogicTroopsBuilding`'s.
#pragma once

#include "battle/buildings/logic_troops_building.h"
#include "battle/buildings/on_map/building_base_unit_view.h"

namespace duskhold {

class BuildingTroopsView final : public BuildingBaseUnitView {
public:
    static constexpr int Places = LogicTroopsBuilding::Places;

private:
    void OnAttach() override;
    void OnUpdateView() override;
    void OnLateUpdate() override;
    void OnPreview(const StraitInfo* option) override;

    /// Of its present level; none before it is bound.
    int PlacesInUse() const;

    /// The ghost of the troop that an upgrade would add, one for each place.
    std::array<engine::Ref<engine::Sprite>, Places> ghosts;
    engine::Ref<engine::Bar> progress;
};

} // namespace duskhold
