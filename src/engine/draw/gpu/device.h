/// The graphics device: OpenGL ES 2 on the game's window. A frame is recorded as a list of quads, in batches that share
/// a texture and a clip, and is handed to the driver in one go.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "platform/large_pages.h"

namespace engine {

/// Large pages for a large picture, and no clearing of pixels that are about to be drawn over: pixels that a `resize`
/// adds are left unset, and `resize(count, 0)` clears them.
template <class T>
struct PixelAllocator : platform::LargePageAllocator<T> {
    template <class U>
    struct rebind {
        using other = PixelAllocator<U>;
    };

    PixelAllocator() = default;
    template <class U>
    PixelAllocator(const PixelAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

/// Premultiplied red, green, blue and alpha, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t, PixelAllocator<std::uint32_t>> pixels;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t color;
    /// A byte each: flash, grey, darkened by night, additive.
    std::uint32_t manner;
};

using TextureId = unsigned;

namespace Device {

/// A texture has this many levels, each half the size of the one before.
inline constexpr int Levels = 4;

/// Does nothing when already started. Throws a message for the player.
void Start();
void Stop();
bool WaitsForDisplay();
int LargestTexture();

/// Sizes and places are multiples of the smallest level's texel.
TextureId CreateTexture(int width, int height);
void Upload(TextureId texture, int x, int y, Bitmap bitmap);
/// A texture of the larger size with the old one's pixels in its top left corner, at every level. The old one is left
/// as it was, for the quads of this frame that still use it.
TextureId Enlarge(TextureId texture, int width, int height, int newWidth, int newHeight);
void DeleteTexture(TextureId texture);
/// The next level of a picture, in place: each pixel, channel by channel, the rounded mean of the four it covers. An
/// odd last row or column is left out.
void Halve(Bitmap& bitmap);

/// The time spent inside the driver's texture calls since the last time it was asked: this thread's processor time
/// and the real time. A driver that draws in software may finish drawing earlier frames in them.
struct TextureTime {
    double cpuMilliseconds = 0;
    double realMilliseconds = 0;
};
TextureTime TakeTextureTime();

struct Scenery {
    int width = 0;
    int height = 0;
    Color background;
    float night = 0;
    Color nightColor;
};

void BeginFrame(const Scenery& scenery);
/// The quads recorded so far are lights; those that follow go to the screen.
void EndLights();
/// The four corners to fill in, in real pixels, in order around the quad.
Vertex* AddQuad(TextureId texture, const Rect& clip, bool night);
/// Room for the corners of quads that follow each other, as `AddQuad` gives them: at least one, and as many as `most`
/// where they all join the batch that the first one joins or opens; `granted` says how many. What is written there is
/// added by `AddQuads`, before anything else is.
Vertex* QuadRoom(TextureId texture, const Rect& clip, bool night, int most, int& granted);
/// The first `count` quads of the room, whose corners are written.
void AddQuads(int count);
/// The corners of the bands between `circles` closed polygons of `sides` corners each, which the bands share: circle
/// after circle, each in order round it. A band is a quad for each side, which joins the two corners of that side to
/// the same two of the next circle; the bands are drawn one after the other, each from its first side round. For at
/// most `CornersInBatch` corners.
Vertex* AddBands(TextureId texture, const Rect& clip, bool night, int circles, int sides);
/// The 16 corners of a grid of three cells by three, row by row from the top left, and a quad for each cell whose bit
/// is set in `cells`, bit `3 * row + column`, in that order. Cells that touch share their corners, as the parts of a
/// stretched picture with a border do.
Vertex* AddGrid(TextureId texture, const Rect& clip, bool night, unsigned cells);
/// What a corner of a ring's band carries in place of a picture's place: its depth in real pixels from the ring's outer
/// edge and from its inner one. The shader draws such a quad white, opaque where both depths reach a pixel and fading
/// evenly to nothing where either does not; a picture's places are never negative, and these always are.
inline Vec2 RingPlace(float fromOuter, float fromInner) {
    return {-1 - fromOuter, -1 - fromInner};
}
/// All that 16-bit indices can reach.
inline constexpr int CornersInBatch = 65536;
int BatchCount();
int QuadCount();
void Submit();

/// After `Submit`.
void Show();
std::vector<std::uint8_t> ReadPixels();

} // namespace Device
} // namespace engine
