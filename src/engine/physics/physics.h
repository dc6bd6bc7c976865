/// Questions about the colliders that are on. The answers hold for this very moment, not for the last frame.
#pragma once

#include <limits>

#include "engine/physics/collider.h"

namespace engine::Physics {

/// The colliders on `layers` that the circle touches, nearest first and at most `limit`. Nearness is measured to a
/// collider's outline. The pointers are good until the end of the frame.
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers,
                                     int limit = std::numeric_limits<int>::max());
/// The colliders on `layers` that hold the point, the one with the nearest centre first.
std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask layers = AllLayers);

/// For the frame loop: moves the bodies, then finds and tells the entries and exits.
void Step();

} // namespace engine::Physics
