/*
 * Checks which index Pick returns for a list of spots, given the rectangles that must stay in
 * sight, those that had rather, and the spot now in use.
 */
#include "tutorial/views/clear_spot.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using duskhold::ClearSpot::Pick;
using duskhold::ClearSpot::Sight;
using engine::Rect;

// They lie apart, so a rectangle inside one covers nothing of the others.
const Rect topLeft{0, 0, 100, 50}, bottom{0, 100, 100, 50}, topRight{200, 0, 100, 50};
const std::vector<Rect> spots = {topLeft, bottom, topRight};

TEST(ClearSpot, TakesTheFirstSpotThatLeavesEverythingInSight) {
    struct Case {
        const char* what;
        Sight sight;
        int current;
        int expected;
    };
    // A current of -1 means no spot is in use yet. In the case with everything covered, the
    // overlaps are 5000, 100 and 2500, so index 1 wins.
    const Case cases[] = {
        {"nothing to leave in sight", {}, -1, 0},
        {"the lit control under the first spot", {{{10, 10, 20, 20}}, {}}, -1, 1},
        {"a title under the first two", {{{10, 10, 20, 20}, {50, 120, 10, 10}}, {}}, -1, 2},
        {"everything covered: the least", {{{0, 0, 100, 50}, {0, 100, 10, 10}, {200, 0, 50, 50}}, {}}, -1, 1},
        {"a control it had rather not cover", {{}, {{10, 10, 20, 20}}}, -1, 1},
        {"rather gives way to must", {{{0, 100, 100, 50}}, {{0, 0, 100, 50}, {200, 0, 100, 50}}}, -1, 0},
        {"a clear spot is kept", {}, 2, 2},
        {"a covered spot is left for a clearer one", {{{200, 0, 10, 10}}, {}}, 2, 0},
        {"as covered as the best, it is kept", {{{0, 0, 10, 10}, {0, 100, 10, 10}, {200, 0, 10, 10}}, {}}, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pick(spots, c.sight, c.current), c.expected) << c.what;
    // With no spots there is no index to give, hence -1.
    EXPECT_EQ(Pick({}, {}), -1);
}

} // namespace
} // namespace test
