/// The events by which the shields among the status effects tell of their end.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "engine/base/event.h"

namespace duskhold::UnitEventName::EffectEvent {

inline constexpr engine::Event<> RemoveInvincibleShield = "RemoveInvincibleShield";
/// On the battle bus, with the unit that has lost its shield.
inline constexpr engine::Event<UnitPtr> RemoveShield = "RemoveShield";

} // namespace duskhold::UnitEventName::EffectEvent
