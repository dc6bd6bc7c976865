/// What a building does by day: it offers its next level when the hero stops in its slot, and rises when the player has
/// picked. Houses, farms and windmills also pay at dawn.
///
/// Nothing here charges silver but `BuyOption`, which the picker calls. "Upgrade" and then "UpdateView" on a building's
/// bus is a free upgrade.
#pragma once

#include "battle/buildings/building_data_container.h"
#include "battle/buildings/traits/trait.h"
#include "engine/base/event.h"

namespace duskhold {

/// What a building asks of the trait picker.
struct PickStraitProperty {
    engine::Ref<Unit> unit;
    int uniqueId = NoBattleId;
    int buildingId = 0;
    /// The level that it would reach.
    int level = 0;
    /// Takes the option's index.
    std::function<void(int)> pickSuccess;
    std::function<void()> pickFail;
    bool isNewTrait = false;
    engine::Vec2 position;
};

/// On the battle bus, from the buildings to their panels.
namespace BuildingRequest {
inline constexpr engine::Event<PickStraitProperty> ShowStrait = "ShowStrait";
inline constexpr engine::Event<> CancelHold = "CancelHold";
} // namespace BuildingRequest

class IBuildingLogic : public engine::Tracked {
public:
    virtual ~IBuildingLogic() = default;

    void SetUnit(BuildingDataContainer& owner);
    /// Once the building's view has been set too, in the same frame.
    void ViewSet() { OnViewSet(); }
    void RemoveUnit();

protected:
    virtual void OnStartLogic() {}
    virtual void OnViewSet() {}
    virtual void OnRemoveLogic() {}

    /// It owns this logic.
    BuildingDataContainer* container = nullptr;

private:
    void FinishHoldUpgrade();
    void Upgrade();
    void PickStraitBuilding(int pick);
};

struct TraitInfoContainer;

namespace BuildingService {
std::unique_ptr<IBuildingLogic> GetBuildingLogic(int id);
/// Whether the picker's option can be bought now: research has opened it, and the silver covers the level's price.
bool CanBuyOption(const PickStraitProperty& request, const TraitInfoContainer& option);
/// Buys an option of the picker: the building rises through the request's `pickSuccess`, the pick is announced and its
/// trait granted, and only then is the price, as it stood before, taken from the silver. False, doing nothing, when
/// `CanBuyOption` says no.
bool BuyOption(const PickStraitProperty& request, const TraitInfoContainer& option);
/// The income that the player is shown, bonuses included.
float GetIncomeDisplay(const BuildingDataContainer& building);
} // namespace BuildingService

} // namespace duskhold

namespace duskhold::Battle {

inline constexpr engine::Event<> FinishStopPlayer = "FinishStopPlayer";
inline constexpr engine::Event<> StopPlayer = "StopPlayer";

} // namespace duskhold::Battle

namespace duskhold::Battle::Building {

inline constexpr engine::Event<> BuildOrUpgradeFail = "BuildOrUpgradeFail";
inline constexpr engine::Event<UnitPtr> BuildOrUpgradeSuccess = "BuildOrUpgradeSuccess";
inline constexpr engine::Event<UnitPtr> IsBuildSuccess = "IsBuildSuccess";
inline constexpr engine::Event<UnitPtr> IsUpgradeSuccess = "IsUpgradeSuccess";

} // namespace duskhold::Battle::Building

namespace duskhold::Battle {

inline constexpr engine::Event<duskhold::Trait> PickStraitSuccess = "PickStraitSuccess";

} // namespace duskhold::Battle

namespace duskhold::UnitEventName::BuildingEvent {

inline constexpr engine::Event<Trait> PickTraitSuccess = "PickTraitSuccess";

} // namespace duskhold::UnitEventName::BuildingEvent
