/// Where the tutorial's guide and its skip button stand. Each has a few spots, in order of preference; it takes the
/// first that covers nothing the player must see (the control that the step points at with its label, the title and
/// the close button of the window it is in), and of spots that all cover something, the one that covers least. What
/// it had rather not cover (the window's other controls, the counters of the top bar) only decides between spots that
/// are equally clear of the rest.
#pragma once

#include "engine/base/math.h"

#include <span>
#include <vector>

namespace duskhold::ClearSpot {

struct Sight {
    std::vector<engine::Rect> must;
    std::vector<engine::Rect> rather;
};

/// The index of the chosen spot; -1 without spots. The spot at `current` keeps its place unless another covers
/// strictly less, so that a guide does not hop between two spots that are as good.
int Pick(std::span<const engine::Rect> spots, const Sight& sight, int current = -1);

/// The area of the two rectangles' overlap.
float Overlap(const engine::Rect& a, const engine::Rect& b);

} // namespace duskhold::ClearSpot
