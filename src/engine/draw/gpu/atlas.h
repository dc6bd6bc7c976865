/// The atlas: packs pictures and glyphs into a few large textures as they are first drawn, so that a frame needs few
/// batches. A large picture gets a texture of its own, which is freed when it has long gone unused.
#pragma once

#include "engine/draw/gpu/device.h"

namespace engine {

/// Where a bitmap lies on the device. It must stay at its address for the rest of the run.
struct Region {
    /// 0 until it is placed, and again once the atlas has dropped it.
    TextureId texture = 0;
    Rect uv;
    int area = 0;
    std::int64_t usedInFrame = -1;
};

namespace Atlas {

/// A bitmap as the atlas keeps it: with a margin that repeats its edges, so that no level of a texture bleeds into a
/// neighbour, and in whole texels of the smallest level. The picture lies inside, `Margin` pixels from the top left.
struct Framed {
    Bitmap pixels;
    int width = 0;
    int height = 0;
};
inline constexpr int Margin = 1 << (Device::Levels - 2);

/// Unset, until the picture is drawn into it; `Place` fills in the margin.
Framed Frame(int width, int height);

/// What `Use` weighs a region against. Kept by the atlas alone.
struct Current {
    std::int64_t frame = 0;
    /// The page that the last packed region drawn lies on.
    TextureId page = 0;
};
extern Current current;

/// Notes that the region is drawn in this frame, unless it is placed on no page or elsewhere than the last.
bool UseSlowly(Region& region);

/// Whether the region is drawn in this frame already and lies on the page of the last drawn, which is all that `Use`
/// needs to know without a call: so a loop that draws many can leave the call to a path of its own.
inline bool InUse(const Region& region) {
    return region.usedInFrame == current.frame && region.texture == current.page && region.texture != 0;
}
/// Notes that the region is drawn in this frame. False when it must be placed first. Thousands of pictures a frame ask,
/// nearly all already drawn in it and lying on the page of the one before.
inline bool Use(Region& region) {
    if (InUse(region)) [[likely]]
        return true;
    return UseSlowly(region);
}
void Place(Region& region, const Bitmap& bitmap);
/// Fills in the margin, which saves a copy of a large picture.
void Place(Region& region, Framed framed);

/// Between frames: frees what is unused, and starts over when the pages have become a jumble of past screens.
void Tidy();
void Clear();
int TextureCount();

} // namespace Atlas
} // namespace engine
