/*
 * Implements scene components that work independently of one another. The capture picks its folder
 * once on the first frame, then at the end of chosen frames reads the screen, merges its two
 * halves into one picture with alpha and saves it. The projectile works out its curve and flight
 * time at the start of a run, and a task then moves the object frame by frame. The look-ups read
 * maps that the scene fills and answer with null for an unknown name.
 */
#include "battle/editor/dev_tools.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "ui/windows/ui_loader.h"

#include <cmath>
#include <fmt/format.h>

namespace duskhold {

using engine::Vec2;

namespace {

constexpr float ShortestDirection = 1e-5f;

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

template <class Map>
auto Lookup(const Map& map, const std::string& name) -> const typename Map::mapped_type* {
    // Uses find and not the index operator, so a missing name adds no entry. The pointer leads
    // into the map itself and lasts only as long as that entry does.
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

std::filesystem::path ScreenshotSequenceCapture::ChooseFolder(const std::string& base) {
    std::filesystem::path chosen = base;
    // With "shots" and "shots1" already there, the loop ends on "shots2". An earlier capture is
    // therefore not written over.
    for (int number = 1; std::filesystem::exists(chosen); ++number)
        chosen = base + std::to_string(number);
    std::filesystem::create_directories(chosen);
    return chosen;
}

engine::Screenshot ScreenshotSequenceCapture::RebuildAlpha(const engine::Screenshot& screen) {
    const int half = screen.width / 2;
    engine::Screenshot out{half, screen.height, {}};
    out.pixels.resize(static_cast<std::size_t>(half) * static_cast<std::size_t>(screen.height) * 4);
    for (int row = 0; row < screen.height; ++row)
        for (int column = 0; column < half; ++column) {
            const auto at = [&](int x) { return static_cast<std::size_t>((row * screen.width + x) * 4); };
            const std::uint8_t* left = &screen.pixels[at(column)];
            const std::uint8_t* right = &screen.pixels[at(half + column)];
            // Over black a pixel shows a·c, over white a·c + (1 − a), so left minus right is a −
            // 1. Red alone is enough to find it. For example, left 40 and right 95 give 200/255.
            const float alpha = (left[0] - right[0]) / 255.f + 1;
            std::uint8_t* pixel = &out.pixels[static_cast<std::size_t>((row * half + column) * 4)];
            // The left half holds the colour already multiplied by alpha, so it is divided out: 40
            // over an alpha of 200/255 gives 0.2, stored as 51. A fully clear pixel has no colour
            // to recover and is set to 0, which also avoids dividing by zero.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = alpha <= 0 ? 0 : Channel(left[channel] / 255.f / alpha);
            pixel[3] = Channel(alpha);
        }
    return out;
}

std::string ScreenshotSequenceCapture::FileName(const std::filesystem::path& folder, std::int64_t frameCount) {
    return fmt::format("{}/{:04d} shot.png", folder.string(), frameCount);
}

void ScreenshotSequenceCapture::OnFirstFrame() {
    realFolder = ChooseFolder(folder);
}

void ScreenshotSequenceCapture::OnEndOfFrame() {
    // Logic runs at 120 frames a second: a picture is taken on the first of them in each of the capture's own frames
    // of game time, so that a second of the game gives `frameRate` pictures (at 25, four or five frames apart).
    const std::int64_t now = engine::Time::Frame();
    // The integer division numbers the capture's own frames. At a rate of 25 the number changes at
    // engine frames 5, 10, 15, 20 and 24. The lower bound of 1 keeps a zero or negative rate from
    // stopping the capture altogether.
    const auto slot = [rate = std::max(1, frameRate)](std::int64_t at) {
        return at * rate / engine::Time::FramesPerSecond;
    };
    if (frame >= framesToCapture || slot(now) == slot(now - 1))
        return;
    // The file carries the engine's frame number, so the names have gaps, while `frame` counts the
    // pictures taken and ends the capture.
    const std::string file = FileName(realFolder, engine::Time::Frame());
    RebuildAlpha(engine::Renderer::Capture()).SavePng(file);
    engine::Log::Info(fmt::format("Frame {}", frame));
    ++frame;
}

Vec2 BulletTest::CalculatorPos(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

Vec2 BulletTest::ControlPoint(Vec2 from, Vec2 to) {
    const float distance = (to - from).Length();
    // Two points that almost coincide get no direction, as dividing by their distance could divide
    // by zero.
    const Vec2 direction = distance > ShortestDirection ? (to - from) / distance : Vec2{};
    // From (0, 0) to (10, 0) the control point is (5, 2). The curve only approaches it and peaks
    // at a height of 1.
    return from + direction * distance * 0.5f + Vec2{0, 1} * (distance / 5);
}

void BulletTest::OnUpdate() {
    if (engine::Input::LetterPressed('q'))
        Run();
}

void BulletTest::Run() {
    const Vec2 from = start->Position();
    const Vec2 to = target->Position();
    // Ten units at a speed of 5 take 2 seconds. The time comes from the straight line, not the
    // longer arc. A speed of zero or less gives 0, and the flight then ends before its first step.
    totalTime = speed > 0 ? (to - from).Length() / speed : 0;
    Component::Run(Fly(from, ControlPoint(from, to), to));
}

engine::Task<> BulletTest::Fly(Vec2 p0, Vec2 p1, Vec2 p2) {
    const double began = engine::Time::Now(engine::TimeBase::Game);
    // The heading is the curve's direction at its end, from the control point to the target, and
    // is held for the whole flight.
    const float heading = std::atan2(p2.y - p1.y, p2.x - p1.x) * 57.29578f;
    // A `totalTime` of 0 fails this test at once, so the division below never meets it.
    while (totalTime > static_cast<float>(engine::Time::Now(engine::TimeBase::Game) - began)) {
        const float t = static_cast<float>(engine::Time::Now(engine::TimeBase::Game) - began) / totalTime;
        Owner().SetPosition(CalculatorPos(p0, p1, p2, t));
        Owner().SetLocalRotation(heading);
        co_await engine::WaitFrames(1);
    }
}

engine::Ref<engine::Object> AllResourceLoadEditorManager::GetScreen(const std::string& name) const {
    const auto* found = Lookup(screenDict, name);
    return found ? *found : engine::Ref<engine::Object>();
}

const MapTemplate* AllResourceLoadEditorManager::GetMap(const std::string& name) const {
    return Lookup(mapDict, name);
}

engine::Ref<engine::Object> AllResourceLoadEditorManager::GetDecorMap(const std::string& name) const {
    const auto* found = Lookup(mapDecorDict, name);
    return found ? *found : engine::Ref<engine::Object>();
}

void PageDevelopmentManager::OnFirstFrame() {
    UILoader::ShowScreen(_resourceKey);
}

} // namespace duskhold
