/// The ranks of the barrack and the archery range. Each morning the building fills its places with fresh troops, and
/// an upgrade fills those that it adds; by night it replaces the fallen, one at a time at its `SpawnTime`.
#pragma once

#include "battle/buildings/building_logic.h"
#include "core/time/thread_service.h"

#include "engine/base/event.h"
#include <array>
#include <optional>

namespace duskhold {

class LogicTroopsBuilding final : public IBuildingLogic {
public:
    /// No building keeps more troops, whatever its bonuses.
    static constexpr int Places = 15;

    /// Ranks of five in front of the building, each filled from its middle outwards: where the troop of each place is
    /// sent out, from the building's position.
    static engine::Vec2 PlaceInRanks(int index);

    /// The places of its present level, as they were last counted.
    int PlacesInUse() const { return numberSpawner; }
    /// How far the replacement of a fallen troop has come, from 0 to 1; nothing while none is under way.
    std::optional<float> Replacing() const;

private:
    /// One place in the ranks.
    struct TroopsContainer {
        /// Whether a troop has been sent there this day, or this night.
        bool spawnedSolider = false;
    };

    void OnViewSet() override;
    void OnRemoveLogic() override { Reset(); }

    engine::Task<> Bind();
    void Count();
    void StartDay();
    void StartNight();
    void Upgraded();
    engine::Task<> FillNewPlaces();
    void SendOut(int index);
    void UnitDieListener(const UnitPtr& troop);
    void Respawn();
    /// Forgets the fallen who wait to be replaced.
    void Reset();
    void ClearPlaces();

    std::array<TroopsContainer, Places> allSpawns;
    int numberSpawner = 0;
    /// How many wait to be replaced.
    int stackInGame = 0;
    bool isDefending = false;
    ProgressThread threadCooldown;
};

/// The troops' logic of a barrack or an archery range; null for any other building.
const LogicTroopsBuilding* TroopsLogicOf(const BuildingDataContainer& building);

} // namespace duskhold

namespace duskhold::Battle::Building {

/// The battle id of the barracks.
inline constexpr engine::Event<int> TroopsBuildingUpgradeSuccess = "TroopsBuildingUpgradeSuccess";

} // namespace duskhold::Battle::Building
