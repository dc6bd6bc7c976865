#include "ui/widgets/snap.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

TEST(Snap, ScalesItemsByTheirDistanceFromTheCentre) {
    struct Case {
        float distance, spacing, scale;
    };
    for (const Case& c : {
             Case{0, 200, 1},
             Case{20, 200, 0.9f},
             Case{50, 200, 0.75f},
             Case{200, 200, 0.75f},
             Case{900, 200, 0.75f},
             // Items that lie on top of each other give nothing to measure by, and keep their size.
             Case{0, 0, 1},
             Case{30, 0, 1},
         })
        EXPECT_FLOAT_EQ(Snap::ScaleAt(c.distance, c.spacing), c.scale) << c.distance << " of " << c.spacing;
}

} // namespace
} // namespace duskhold
