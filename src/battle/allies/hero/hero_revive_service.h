/// The fallen hero's way back. He returns after his `RespawnCooldown` in seconds of game time, which a pause holds,
/// or one frame into the next day if that comes first. The countdown belongs to the battle, whatever its screen shows,
/// and ends with it.
#pragma once

#include "engine/base/event.h"
#include <optional>

namespace duskhold::HeroReviveService {

struct Countdown {
    /// Seconds.
    float remaining = 0;
    float interval = 0;
};

/// As a battle begins and ends.
void Init();
void Destroy();

/// While he is down and waits to return.
std::optional<Countdown> Current();

} // namespace duskhold::HeroReviveService

namespace duskhold::Battle {

inline constexpr engine::Event<> HeroRevive = "HeroRevive";

} // namespace duskhold::Battle
