/// The path grid: the cells of the `Terrain` with the obstacles that stand on them. Without a terrain it covers an open
/// field of 64 x 40 units about the origin.
#pragma once

#include "engine/base/math.h"

namespace engine::Paths {

/// Builds the whole grid anew. Obstacles keep their own patches up to date without it.
void Rescan();

/// For an agent whose object is on `layer`.
bool IsWalkable(Vec2 point, int layer = 0);
/// The point itself when it is walkable, or when nothing is.
Vec2 NearestWalkable(Vec2 point, int layer = 0);
/// Where a straight walk ends: at `to`, or before the first thing in the way.
Vec2 WalkStraight(Vec2 from, Vec2 to, int layer = 0);

/// For the frame loop: plans, steers and moves the agents.
void Step();

} // namespace engine::Paths
