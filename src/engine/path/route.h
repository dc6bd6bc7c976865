/// Finding the way, one straight leg at a time. All who head for one goal share one search, which spreads from the goal
/// only as far as they stand and only so much in a frame.
#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/physics/layers.h"

namespace engine {

class PathObstacle;

struct Leg {
    enum Kind {
        /// Nothing lies between the walker and its destination.
        Direct,
        /// The way goes on from `end`.
        Partway,
        /// `end` is as near as the walker can get.
        Last,
    };

    Kind kind = Direct;
    Vec2 end;
    /// What seals the way beyond a last leg.
    Ref<PathObstacle> barrier;
};

namespace Routes {

/// Nothing while the search has not come as far as `from`: ask again in the next frame.
std::optional<Leg> NextLeg(Vec2 from, Vec2 destination, LayerMask walker);
/// Grants the searches their share of a new frame.
void BeginFrame();

} // namespace Routes
} // namespace engine
