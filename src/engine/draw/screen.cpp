/*
 * Scales by the tighter of the two sides, and counts an empty side as one pixel, so Size never
 * divides by nought.
 */
#include "engine/draw/screen.h"

#include "platform/window.h"

namespace engine::Screen {
namespace {

Vec2 Pixels() {
    const auto [width, height] = platform::Window::PixelSize();
    return {std::max<float>(width, 1), std::max<float>(height, 1)};
}

} // namespace

Vec2 Size() {
    return Pixels() / Scale();
}

float Scale() {
    const Vec2 pixels = Pixels();
    return std::min(pixels.x / 1280, pixels.y / 720);
}

} // namespace engine::Screen
