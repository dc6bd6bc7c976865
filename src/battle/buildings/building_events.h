/// The events on a building's own bus: its upgrades, its income and the traits offered with a level.
#pragma once

#include "battle/buildings/traits/trait.h"
#include "engine/base/bus.h"

namespace duskhold::UnitEventName::BuildingEvent {

inline constexpr engine::Event<> UpdateIncome = "UpdateIncome";
inline constexpr engine::Event<> FinishHoldUpgrade = "FinishHoldUpgrade";
inline constexpr engine::Event<> Upgrade = "Upgrade";
inline constexpr engine::Event<> Build = "Build";
inline constexpr engine::Event<> UpdateView = "UpdateView";
inline constexpr engine::Event<> CancelPick = "CancelPick";
inline constexpr engine::Event<> OpenReferBuilding = "OpenReferBuilding";
/// The index of the trait picked for the new level.
inline constexpr engine::Event<int> PickStraitBuilding = "PickStraitBuilding";
inline constexpr engine::Event<Trait> PickTraitSuccess = "PickTraitSuccess";
/// The trait whose preview is shown.
inline constexpr engine::Event<Trait> ShowInfoTrait = "ShowInfoTrait";

} // namespace duskhold::UnitEventName::BuildingEvent
