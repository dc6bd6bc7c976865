/// Milliseconds, as the game's tables and constants give many of its pauses. A routine waits with the engine's clocks,
/// each named after its own: `engine::WaitGameSeconds`, `engine::WaitRealSeconds` and `engine::WaitFrames`.
#pragma once

#include "engine/base/math.h"

namespace duskhold::U {

/// To the nearest millisecond.
inline int ToMiliseconds(float seconds) {
    return engine::RoundToInt(seconds * 1000);
}

/// Milliseconds, cut towards zero.
inline int DelayTime(float seconds) {
    return engine::Truncate(seconds * 1000);
}

inline float Seconds(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

} // namespace duskhold::U
