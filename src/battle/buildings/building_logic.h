/// What a building does by day: it offers its next level when the hero stops in its slot, and rises when the player has
/// picked. Houses, farms and windmills also pay at dawn.
///
/// Nothing here charges silver; the picker does. "Upgrade" and then "UpdateView" on a building's bus is a free upgrade.
#pragma once

#include "battle/buildings/building_data_container.h"

namespace duskhold {

class IBuildingLogic : public engine::Tracked {
public:
    virtual ~IBuildingLogic() = default;

    void SetUnit(BuildingDataContainer& owner);
    void RemoveUnit();

protected:
    virtual void OnStartLogic() {}

    /// It owns this logic.
    BuildingDataContainer* container = nullptr;

private:
    void FinishHoldUpgrade();
    void Upgrade();
    void PickStraitBuilding();
};

namespace BuildingService {
std::unique_ptr<IBuildingLogic> GetBuildingLogic(int id);
}

} // namespace duskhold
