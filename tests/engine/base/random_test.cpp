/*
 * Two generators of one seed spend two draws each, one through Value and Next, the other through
 * Skip, and must then agree on four more.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Generator, SkippingADrawLeavesTheLaterDrawsAsTheyWere) {
    for (const std::uint64_t seed : {0ull, 1ull, 0x632be59bd9b4e019ull, ~0ull}) {
        Generator drawn(seed), skipped(seed);
        drawn.Value();
        skipped.Skip();
        drawn.Next();
        skipped.Skip();
        for (int draw = 0; draw < 4; ++draw)
            EXPECT_EQ(skipped.Value(), drawn.Value()) << seed;
    }
}

} // namespace
} // namespace engine
