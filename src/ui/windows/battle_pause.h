/// The pause of a battle, which its windows, its panels and the tutorial ask for, and the battle keeps.
#pragma once

#include "engine/base/event.h"

namespace duskhold::Battle {

inline constexpr engine::Event<> Paused = "Paused";
inline constexpr engine::Event<> UnPaused = "UnPaused";
inline constexpr engine::Event<> PausedGame = "PausedGame";
inline constexpr engine::Event<> UnPausedGame = "UnPausedGame";

} // namespace duskhold::Battle
