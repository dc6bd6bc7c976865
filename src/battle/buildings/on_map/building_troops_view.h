/// The barrack and the archery range. Each morning they fill their places with fresh troops, and at night they replace
/// the fallen, one at a time.
#pragma once

#include "battle/buildings/on_map/building_base_unit_view.h"
#include "core/time/thread_service.h"

namespace duskhold {

class BuildingTroopsView final : public BuildingBaseUnitView {
public:
    /// No building keeps more troops, whatever its bonuses.
    static constexpr int Places = 15;

private:
    /// One place in the ranks in front of the building.
    struct TroopsContainer {
        /// The ghost of the troop that an upgrade would add.
        engine::Ref<engine::Sprite> sprite;
        /// Whether a troop has been sent there this day, or this night.
        bool spawnedSolider = false;
    };

    void OnAttach() override;
    void OnAfterInit() override;
    void OnUpdateView() override;
    void OnUpgrade() override;
    void OnStartDay() override;
    void OnStartNight() override;
    void OnFinishNight() override { Reset(); }
    void OnDie() override { Reset(); }
    void OnPreview(const StraitInfo* option) override;

    engine::Task<> FillNewPlaces();
    void SendOut(TroopsContainer& place);
    void UnitDieListener(const UnitPtr& troop);
    void Respawn();
    /// Forgets the fallen who wait to be replaced.
    void Reset();
    /// The places of its present level.
    std::span<TroopsContainer> InUse() { return std::span(allSpawns).first(numberSpawner); }
    void ClearPlaces();

    std::array<TroopsContainer, Places> allSpawns;
    int numberSpawner = 0;
    /// How many wait to be replaced.
    int stackInGame = 0;
    bool isDefending = false;
    ProgressThread threadCooldown;
    engine::Ref<engine::Bar> progress;
};

} // namespace duskhold
