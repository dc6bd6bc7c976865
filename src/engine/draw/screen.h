/// The screen in design pixels, y down: at least 1280 x 720, and wider or taller as the window's shape asks.
#pragma once

#include "engine/base/math.h"

namespace engine {

/// Design pixels in one world unit.
inline constexpr float PixelsPerUnit = 40;

namespace Screen {

/// 1280 x 960 at 4:3, 1680 x 720 at 21:9.
Vec2 Size();
/// The window's real pixels in one design pixel.
float Scale();

} // namespace Screen
} // namespace engine
