#include "engine/draw/gpu/device.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Device, HalvingTakesTheRoundedMeanOfEachChannelOfFourPixels) {
    // Two rows of three pixels; the third column is left out.
    Bitmap bitmap{3, 2, {0x01020304, 0x05060708, 0xffffffff, 0x090a0b0c, 0x0d0e0f10, 0xffffffff}};
    Device::Halve(bitmap);
    ASSERT_EQ(bitmap.width, 1);
    ASSERT_EQ(bitmap.height, 1);
    // Alpha (1 + 5 + 9 + 13) / 4 = 7, and so on: each channel apart, none carrying into the next.
    EXPECT_EQ(bitmap.pixels[0], 0x0708090au);

    const struct {
        std::uint32_t corners[4];
        std::uint32_t mean;
    } cases[] = {
        {{0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff}, 0xffffffff},
        {{0xff000000, 0x00ff0000, 0x0000ff00, 0x000000ff}, 0x40404040},
        // 1.5 goes up to 2, 1.25 down to 1.
        {{0x01000001, 0x02000001, 0x01000002, 0x02000001}, 0x02000001},
        {{0x00fe0000, 0x00ff0000, 0x00ff0000, 0x00ff0000}, 0x00ff0000},
    };
    for (const auto& [corners, mean] : cases) {
        Bitmap square{2, 2, {corners[0], corners[1], corners[2], corners[3]}};
        Device::Halve(square);
        EXPECT_EQ(square.pixels[0], mean) << std::hex << corners[0];
    }

    // Every pixel of larger pictures, from its own four: in rows that the quick way covers whole, in rows with a few
    // pixels past it, and past an odd column that is left out.
    for (const int width : {8, 22, 23}) {
        SCOPED_TRACE(width);
        Bitmap large{width, 4, {}};
        for (std::uint32_t at = 0; at < static_cast<std::uint32_t>(width) * 4; ++at)
            large.pixels.push_back(at * 0x01030507u ^ at * at * 0x00fb0d11u);
        const Bitmap original = large;
        Device::Halve(large);
        ASSERT_EQ(large.width, width / 2);
        ASSERT_EQ(large.height, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width / 2; ++x) {
                std::uint32_t expected = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    int sum = 2;
                    for (const int corner : {0, 1, width, width + 1})
                        sum += static_cast<int>(original.pixels[2 * y * width + 2 * x + corner] >> shift & 255);
                    expected |= static_cast<std::uint32_t>(sum / 4) << shift;
                }
                EXPECT_EQ(large.pixels[y * (width / 2) + x], expected) << x << ", " << y;
            }
    }
}

TEST(Device, QuadsGivenRoomTogetherOpenTheBatchesThatOneAtATimeWould) {
    // A batch holds CornersInBatch corners; a room of quads stops where the batch is full, or where a new one opens.
    const Rect clip{0, 0, 64, 64};
    constexpr int before = Device::CornersInBatch / 4 - 2;
    for (const int most : {1, 2, 3, 8}) {
        Device::BeginFrame({});
        for (int quad = 0; quad < before; ++quad)
            Device::AddQuad(1, clip, false);
        int granted = 0;
        int added = 0;
        for (int left = most; left > 0; left -= granted, added += granted) {
            Device::QuadRoom(1, clip, false, left, granted);
            ASSERT_GE(granted, 1);
            ASSERT_LE(granted, left);
            Device::AddQuads(granted);
        }
        EXPECT_EQ(Device::QuadCount(), before + most) << most;
        // Two quads still fit the first batch, and the rest open a second.
        EXPECT_EQ(Device::BatchCount(), most > 2 ? 2 : 1) << most;
        // Another texture or clip opens a batch of its own at once.
        Device::QuadRoom(2, clip, false, 4, granted);
        Device::AddQuads(granted);
        Device::QuadRoom(2, {0, 0, 32, 32}, false, 4, granted);
        Device::AddQuads(granted);
        EXPECT_EQ(Device::BatchCount(), (most > 2 ? 2 : 1) + 2) << most;
    }
    Device::BeginFrame({});
}

} // namespace
} // namespace engine
