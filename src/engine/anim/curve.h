/// A number that changes over a span from 0 to 1, smoothly from key to key.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

/// The keys are (t, value), in order. Before the first and after the last the value holds.
using Curve = std::vector<Vec2>;

/// The value at `t` from `key`, the last key at or before it, or the first where `t` lies before them all.
inline float SampleFrom(const Vec2* key, const Vec2* last, float t) {
    if (key == last || t <= key->x)
        return key->y;
    const float along = (t - key->x) / (key[1].x - key->x);
    return key->y + (key[1].y - key->y) * along * along * (3 - 2 * along);
}

/// `Sample` on keys that lie side by side with others, `keys` of them (at least one).
inline float SampleKeys(const Vec2* key, std::size_t keys, float t) {
    const Vec2* const last = key + keys - 1;
    while (key != last && key[1].x <= t)
        ++key;
    return SampleFrom(key, last, t);
}

/// `SampleKeys` on keys that a key whose time is not a number follows, to the same bits. No time lies at or past that
/// key, so the search for the key before `t` need not count: the motions of rigs and the curves of effects that move
/// are kept so.
inline float SampleEndedKeys(const Vec2* key, std::size_t keys, float t) {
    const Vec2* const last = key + keys - 1;
    while (key[1].x <= t)
        ++key;
    return SampleFrom(key, last, t);
}

inline float Sample(const Curve& curve, float t, float whenEmpty) {
    return curve.empty() ? whenEmpty : SampleKeys(curve.data(), curve.size(), t);
}

} // namespace engine
