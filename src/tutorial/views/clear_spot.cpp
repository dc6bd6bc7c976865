/*
 * Scores each spot by the area it would hide and picks the cheapest, with no state kept between
 * calls.
 */
#include "tutorial/views/clear_spot.h"

#include <algorithm>

namespace duskhold::ClearSpot {

using engine::Rect;

namespace {

/// What a spot covers of each list, compared as must first.
struct Cost {
    // The defaulted comparison follows declaration order, so `must` has to stay ahead of `rather`:
    // {0, 90} beats {1, 0}.
    float must = 0;
    float rather = 0;
    auto operator<=>(const Cost&) const = default;
};

float Covered(const Rect& spot, std::span<const Rect> rects) {
    float area = 0;
    // Where two of the rects overlap each other, the shared area counts twice.
    for (const Rect& rect : rects)
        area += Overlap(spot, rect);
    return area;
}

} // namespace

float Overlap(const Rect& a, const Rect& b) {
    const float width = std::min(a.Max().x, b.Max().x) - std::max(a.x, b.x);
    const float height = std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

int Pick(std::span<const Rect> spots, const Sight& sight, int current) {
    int best = -1;
    Cost bestCost;
    for (int index = 0; index < static_cast<int>(spots.size()); ++index) {
        const Cost cost{Covered(spots[index], sight.must), Covered(spots[index], sight.rather)};
        // Strictly less, so the earlier spot wins a tie: equal costs at 1 and 2 pick 1.
        if (best < 0 || cost < bestCost)
            best = index, bestCost = cost;
    }
    // An index out of range, such as -1, means that there is no spot to keep.
    if (current >= 0 && current < static_cast<int>(spots.size())) {
        const Cost kept{Covered(spots[current], sight.must), Covered(spots[current], sight.rather)};
        if (!(bestCost < kept))
            return current;
    }
    return best;
}

} // namespace duskhold::ClearSpot
