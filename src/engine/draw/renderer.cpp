/*
 * Builds a frame in a fixed order (lights, world layers, interface), then hands it to the driver
 * or drops it. Presenting, capturing and rehearsing share that path and differ in the hand-over
 * and in what follows it. The interface pass and the last frame's figures live in file-wide
 * variables: the pass stays until it is replaced, and the figures are overwritten by each frame.
 */
#include "engine/draw/renderer.h"

#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/gpu/atlas.h"
#include "engine/draw/screen.h"
#include "engine/draw/world/world_pass.h"
#include "platform/clock.h"
#include "platform/window.h"

#include <png.h>

namespace engine {
namespace {

std::function<void(const Painter&)> interfacePass;
Renderer::Stats stats;

float MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Without `handOver` the frame is dropped where it would go to the driver, which draws nothing.
Device::Scenery DrawFrame(bool handOver = true) {
    Device::Start();
    const double began = platform::Clock::ThreadMilliseconds();
    const auto [width, height] = platform::Window::PixelSize();
    const Ref<Camera> camera = Camera::Main();
    const Device::Scenery scenery =
        camera ? Device::Scenery{width, height, camera->background, Clamp01(camera->night), camera->nightColor}
               : Device::Scenery{width, height, InkColor};
    // Discards the time gathered before this frame, so that the second call below counts this
    // frame's pictures alone.
    Device::TakeTextureTime();
    Device::BeginFrame(scenery);

    // At 2560 x 1440 the scale is 2, so the design point (1280, 720) lands on the pixel (2560,
    // 1440). The rectangle is in real pixels.
    const Painter screen(Affine::From({}, 0, Vec2{1, 1} * Screen::Scale()),
                         {0, 0, static_cast<float>(width), static_cast<float>(height)});
    if (camera) {
        const WorldPass world(screen.Within(camera->Projection()));
        if (scenery.night > 0)
            world.PaintLights();
        Device::EndLights();
        // At night the background is painted as a rectangle too. It must come before the layers,
        // which it would otherwise cover.
        if (scenery.night > 0)
            screen.UnderNight(true).Fill(Rect::Between({}, Screen::Size()), {scenery.background});
        world.PaintLayers(scenery.night > 0);
    }
    if (interfacePass)
        Log::Guarded("drawing the interface", [&] { interfacePass(screen); });

    const double built = platform::Clock::ThreadMilliseconds();
    // The pictures first drawn in the frame went to the driver as they were met; that time is the driver's.
    const Device::TextureTime uploads = Device::TakeTextureTime();
    const auto handedOver = std::chrono::steady_clock::now();
    if (handOver)
        Device::Submit();
    // If building took 5 ms of processor time and 2 of them went to uploads, our own share is 3.
    stats = {Device::BatchCount(), Device::QuadCount(), static_cast<float>(built - began - uploads.cpuMilliseconds),
             static_cast<float>(uploads.realMilliseconds) + MillisecondsSince(handedOver)};
    Atlas::Tidy();
    return scenery;
}

} // namespace

Color Screenshot::At(int x, int y) const {
    // In a picture 10 wide, pixel (3, 2) begins at byte (2 * 10 + 3) * 4 = 92. An x must stay
    // below the width, or it lands in a later row.
    const std::uint8_t* pixel = &pixels.at((y * width + x) * 4);
    return Color::Rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

void Screenshot::SavePng(const std::string& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), width * 4, nullptr))
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file, image.message));
}

void Renderer::SetInterfacePass(std::function<void(const Painter&)> pass) {
    interfacePass = std::move(pass);
}

void Renderer::Present() {
    DrawFrame();
    const auto shown = std::chrono::steady_clock::now();
    Device::Show();
    // The frame's figures were replaced just above, so this adds the showing to the same frame.
    stats.driverMilliseconds += MillisecondsSince(shown);
}

void Renderer::Rehearse() {
    DrawFrame(false);
}

Screenshot Renderer::Capture() {
    // The size is the one that the frame was drawn at, not asked of the window again.
    const Device::Scenery scenery = DrawFrame();
    return {scenery.width, scenery.height, Device::ReadPixels()};
}

bool Renderer::WaitsForDisplay() {
    return Device::WaitsForDisplay();
}

void Renderer::Shutdown() {
    Atlas::Clear();
    Device::Stop();
}

Renderer::Stats Renderer::LastFrame() {
    return stats;
}

} // namespace engine
