#include "engine/application.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/draw/renderer.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

namespace engine::Application {
namespace {

using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int framesBetweenWriteAttempts = 2 * Time::FramesPerSecond;
constexpr int backgroundFrameRate = 30;

bool quitting = false;
bool paused = false;
bool runInBackground = false;
int targetFrameRate = 60;
std::int64_t nextWriteAttempt = 0;

/// Each frame's changes go to disk in the background; a pause waits for them, since the system may end a paused game.
void CommitStore(bool wait) {
    if (wait ? platform::Preferences::Commit() : platform::Preferences::CommitInBackground())
        return;
    Log::Error("Cannot save the progress: " + platform::Preferences::WriteError());
    nextWriteAttempt = Time::Frame() + framesBetweenWriteAttempts;
}

/// Where the display's own pacing works, drawing has already taken longer than this.
Seconds ShortestTurn() {
    const int rate = std::min(paused ? backgroundFrameRate : targetFrameRate, platform::Window::RefreshRate());
    return Seconds(0.95 / rate);
}

} // namespace

void Quit() {
    quitting = true;
}

void CancelQuit() {
    quitting = false;
}

bool IsQuitting() {
    return quitting;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::max(1, framesPerSecond);
}

void SetRunInBackground(bool run) {
    runInBackground = run;
}

void Run() {
    FramePacer pacer;
    // Nothing sounds before the first picture, which opening the device would only hold up.
    bool deviceOpened = false;
    // Nor are the templates kept for later registered before the first scene has been drawn. A data error in them
    // still ends the game at its start.
    bool drawnAfterFrame = false;
    for (auto last = Steady::now(); !quitting;) {
        const auto now = Steady::now();
        const int frames = pacer.FramesAfter(Seconds(now - std::exchange(last, now)).count());

        const auto events = platform::Window::PollEvents();
        for (const auto& event : events.input)
            Input::Feed(event);
        SetPaused(!events.focused);
        quitting |= events.closeRequested;

        for (int frame = 0; frame < frames && !quitting && (!paused || runInBackground); ++frame)
            Step();
        if (platform::Window::IsVisible())
            Renderer::Present();
        if (!std::exchange(deviceOpened, true) && !Audio::Open())
            Log::Info("There is no sound device, so the game is silent");
        if (frames > 0 && !std::exchange(drawnAfterFrame, true))
            Templates::RegisterWaiting();
        std::this_thread::sleep_until(now + ShortestTurn());
    }
}

void Step() {
    platform::Clock::Advance(1.0 / Time::FramesPerSecond);
    Frame::Step();
    if (Time::Frame() >= nextWriteAttempt)
        CommitStore(false);
}

void SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause)
        return;
    Frame::Pause(pause);
    CommitStore(true);
}

bool ShutDown() {
    SetPaused(true);
    Frame::Quit();
    const bool saved = platform::Preferences::Close();
    Audio::Close();
    Renderer::Shutdown();
    platform::Window::Close();
    return saved;
}

int FramePacer::FramesAfter(double seconds) {
    // A display's beat is never measured exactly. Tolerating a little debt gives a 60 Hz display two frames every
    // time, where the bare sum would now and then give it one and then three. The debt is carried, so no time is lost.
    constexpr double toleratedDebt = 0.8;
    const double passed = std::min<double>(seconds * Time::FramesPerSecond, MostFramesAtOnce);
    owed += passed;
    const double frames =
        std::max(0.0, std::round(std::abs(owed - std::round(passed)) < toleratedDebt ? passed : owed));
    owed -= frames;
    return static_cast<int>(frames);
}

} // namespace engine::Application
