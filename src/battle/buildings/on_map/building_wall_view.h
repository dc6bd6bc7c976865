/// Walls. A wall is a gate and the pieces that it lists; only the gate is built, and the pieces copy its level.
///
/// At night a wall does not fight as buildings. Every piece is a segment in the registry, all the segments share one
/// pool of health, and when that is empty they fall together.
#pragma once

#include "battle/buildings/on_map/building_base_unit_view.h"

namespace duskhold {

class BuildingWallRenderInBattle;

class BuildingWallView final : public BuildingBaseUnitView {
private:
    friend class BuildingWallRenderInBattle;

    void OnAttach() override;
    void OnStartNight() override;
    void OnFinishNight() override;
    void OpenBuildingRefer() override;

    std::vector<engine::Ref<BuildingWallView>> Pieces() const;
    /// Takes or gives the whole wall's health. `struck` is the segment that it came through.
    void ChangeSharedHealth(float change, UnitPtr struck);

    /// The unit of this piece's segment, which has a bus and a battle id of its own.
    engine::Ref<Unit> segmentUnit;
    /// On a gate, during a night: its own segment, then those of its pieces.
    std::vector<std::shared_ptr<BuildingWallRenderInBattle>> segments;
};

} // namespace duskhold
