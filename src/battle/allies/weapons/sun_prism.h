/// The sun prism's word to its item's perks, on the hero's bus.
#pragma once

#include "engine/base/event.h"

namespace duskhold::UnitEventName::PerkEvent {

inline constexpr engine::Event<> Perk1009StopPassive = "Perk1009StopPassive";

} // namespace duskhold::UnitEventName::PerkEvent
