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
/// The index of the trait picked for the new level.
inline constexpr engine::Event<int> PickStraitBuilding = "PickStraitBuilding";

} // namespace duskhold::UnitEventName::BuildingEvent

namespace duskhold::Battle::Building {

/// The silver that a building pays out at dawn flies to the purse coin by coin.
inline constexpr engine::Event<CoinFlyDelivery> FarmBuildIncome = "FarmBuildIncome";
inline constexpr engine::Event<CoinFlyDelivery> HouseBuildIncome = "HouseBuildIncome";
/// The whole of a building's payout, once the coins have flown.
inline constexpr engine::Event<float> TotalFarmBuildIncome = "TotalFarmBuildIncome";
inline constexpr engine::Event<float> TotalHouseBuildIncome = "TotalHouseBuildIncome";

} // namespace duskhold::Battle::Building

namespace duskhold::Battle {

/// The castle has fallen.
inline constexpr engine::Event<> BuildingMainDie = "BuildingMainDie";

} // namespace duskhold::Battle

namespace duskhold::Battle {

/// A building, or the segment that holds a wall's health by night.
inline constexpr engine::Event<UnitPtr> BuildingDie = "BuildingDie";

} // namespace duskhold::Battle
