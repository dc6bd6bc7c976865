/// The renderer: draws the world as the camera sees it, then the interface. It starts at the first frame that it is
/// asked for, so a game that never draws pays nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Painter;

struct Screenshot {
    int width = 0;
    int height = 0;
    /// Red, green, blue and alpha, row by row from the top.
    std::vector<std::uint8_t> pixels;

    Color At(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;
};

namespace Renderer {

/// Its painter covers the screen in design pixels.
void SetInterfacePass(std::function<void(const Painter&)> pass);

/// Draws a frame and shows it. Like `Capture`, it throws a message for the player when the graphics cannot start.
void Present();
/// Draws a frame and reads it back.
Screenshot Capture();
/// Makes a frame as `Present` does, up to the hand-over to the driver, and drops it there: the pictures that it is the
/// first to draw still go to the driver, but nothing is drawn or shown. For a measure of our own work on many frames,
/// where a driver that draws in software would take far longer than the frames themselves.
void Rehearse();
/// Whether `Present` waits for the display. Known after the first frame.
bool WaitsForDisplay();
/// Before the window closes.
void Shutdown();

struct Stats {
    int drawCalls = 0;
    int quads = 0;
    /// The processor time of our own work on the frame (culling, sorting, batching, vertices, text, and reading and
    /// halving the pictures that it is the first to draw), up to the hand-over to the driver. The time inside the
    /// driver's calls that take those pictures is not ours.
    float cpuMilliseconds = 0;
    /// The real time spent in the driver's calls from the hand-over to the frame on screen, and in those that took
    /// the frame's new pictures. A driver that draws in software does all its drawing in them.
    float driverMilliseconds = 0;
};
Stats LastFrame();

} // namespace Renderer
} // namespace engine
