/// The events that the mounts' perks send to the hero and to the buildings that they strengthen, on the unit's bus.
#pragma once

#include "engine/base/event.h"

namespace duskhold::UnitEventName::PerkEvent {

/// The strike chance that the health lost adds.
inline constexpr engine::Event<float> Perk3001DivineActive = "Perk3001DivineActive";
inline constexpr engine::Event<> Perk3006RareActive = "Perk3006RareActive";

} // namespace duskhold::UnitEventName::PerkEvent
