/// The events by which the buildings' traits start what their buildings do, on the battle bus.
#pragma once

#include "battle/buildings/traits/trait.h"
#include "engine/base/event.h"

namespace duskhold::Battle::Trait {

inline constexpr engine::Event<CommanderDelivery> StartCommanderTrait = "StartCommanderTrait";
/// The battle id of the windmill.
inline constexpr engine::Event<int> StartScareRowTrait = "StartScareRowTrait";
inline constexpr engine::Event<TowerTraitDelivery> StartTowerTrait = "StartTowerTrait";

} // namespace duskhold::Battle::Trait
