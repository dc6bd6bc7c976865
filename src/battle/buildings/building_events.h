/// The events of buildings: on a building's own bus its upgrades, its income and the traits offered with a level, and
/// on the battle bus what the rest of the battle hears of them.
#pragma once

#include "battle/buildings/traits/trait.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "engine/base/event.h"

namespace duskhold::UnitEventName::BuildingEvent {

inline constexpr engine::Event<> FinishHoldUpgrade = "FinishHoldUpgrade";
inline constexpr engine::Event<> Upgrade = "Upgrade";
inline constexpr engine::Event<> UpdateView = "UpdateView";
inline constexpr engine::Event<> CancelPick = "CancelPick";
inline constexpr engine::Event<> OpenReferBuilding = "OpenReferBuilding";
/// The index of the trait picked for the new level.
inline constexpr engine::Event<int> PickStraitBuilding = "PickStraitBuilding";
inline constexpr engine::Event<Trait> PickTraitSuccess = "PickTraitSuccess";
/// The trait whose preview is shown.
inline constexpr engine::Event<Trait> ShowInfoTrait = "ShowInfoTrait";

} // namespace duskhold::UnitEventName::BuildingEvent

namespace duskhold::Battle::Building {

/// The silver that a building pays out at dawn flies to the purse coin by coin.
inline constexpr engine::Event<CoinFlyDelivery> FarmBuildIncome = "FarmBuildIncome";
inline constexpr engine::Event<CoinFlyDelivery> HouseBuildIncome = "HouseBuildIncome";
/// The silver paid back for a hold let go before the build.
inline constexpr engine::Event<CoinFlyDelivery> CancelUpgradeBuilding = "CancelUpgradeBuilding";
/// The whole of a building's payout, once the coins have flown.
inline constexpr engine::Event<float> TotalFarmBuildIncome = "TotalFarmBuildIncome";
inline constexpr engine::Event<float> TotalHouseBuildIncome = "TotalHouseBuildIncome";
/// The battle id of the barracks.
inline constexpr engine::Event<int> TroopsBuildingUpgradeSuccess = "TroopsBuildingUpgradeSuccess";
inline constexpr engine::Event<UnitPtr> BuildOrUpgradeSuccess = "BuildOrUpgradeSuccess";
inline constexpr engine::Event<UnitPtr> IsBuildSuccess = "IsBuildSuccess";
inline constexpr engine::Event<UnitPtr> IsUpgradeSuccess = "IsUpgradeSuccess";
inline constexpr engine::Event<> BuildOrUpgradeFail = "BuildOrUpgradeFail";

} // namespace duskhold::Battle::Building

namespace duskhold::Battle::Trait {

inline constexpr engine::Event<CommanderDelivery> StartCommanderTrait = "StartCommanderTrait";
inline constexpr engine::Event<TowerTraitDelivery> StartTowerTrait = "StartTowerTrait";
/// The battle id of the windmill.
inline constexpr engine::Event<int> StartScareRowTrait = "StartScareRowTrait";

} // namespace duskhold::Battle::Trait

namespace duskhold::Battle {

/// The castle has fallen.
inline constexpr engine::Event<> BuildingMainDie = "BuildingMainDie";
/// The trait whose card is shown, and the building that would gain it.
inline constexpr engine::Event<duskhold::Trait> PickStraitShowInfo = "PickStraitShowInfo";
inline constexpr engine::Event<engine::Ref<Unit>> BuildingPickStraitShowInfo = "BuildingPickStraitShowInfo";
inline constexpr engine::Event<duskhold::Trait> PickStraitSuccess = "PickStraitSuccess";

} // namespace duskhold::Battle
