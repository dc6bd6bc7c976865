/// The two buses that carry the traffic between features.
#pragma once

#include "engine/base/bus.h"

namespace duskhold {

/// Resources, resets, scene loads and whatever else concerns the whole application.
engine::Bus& AppBus();
/// Days and nights, waves, spawns, income, victory and defeat.
engine::Bus& BattleBus();

} // namespace duskhold
