#include "platform/large_pages.h"

#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(LargePages, ABlockKeepsItsPixelsWhileItGrowsPastTheThresholdAndShrinksBack) {
    using Pixels = std::vector<std::uint32_t, platform::LargePageAllocator<std::uint32_t>>;
    const std::size_t large = 3 * platform::LargePages::Threshold / sizeof(std::uint32_t);
    Pixels pixels(1000);
    std::iota(pixels.begin(), pixels.end(), 0u);
    // From the heap into large pages, and a copy of that back onto the heap: each freed as it was allocated.
    pixels.resize(large, 7);
    EXPECT_EQ(pixels[999], 999u);
    EXPECT_EQ(pixels[large - 1], 7u);
    pixels.resize(1000);
    pixels.shrink_to_fit();
    EXPECT_EQ(pixels.back(), 999u);
    const Pixels copy(large, 9);
    EXPECT_EQ(copy[large / 2], 9u);
}

} // namespace
