/// A canvas of 1280 x 720 and a finger, for the widgets' tests.
#pragma once

#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

#include <gtest/gtest.h>

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it must stay in Rect's own namespace; a
// failed comparison then prints readable numbers.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

class WidgetStage : public testing::Test {
protected:
    using Phase = platform::PointerEvent::Phase;

    void TearDown() override { Frame::Quit(); }

    static void Step(int frames = 1) {
        while (frames-- > 0)
            Frame::Step();
    }
    // Feeds the event straight to the input, without stepping a frame; a test that needs one calls
    // Step itself.
    static void Touch(Phase phase, Vec2 point, int finger = 0) {
        Input::Feed(platform::PointerEvent{phase, finger, point.x, point.y});
    }
    static void Tap(Vec2 point) {
        Touch(Phase::Down, point);
        Touch(Phase::Up, point);
    }

    static constexpr Vec2 Middle{640, 360};
    // Made anew with each test's fixture; the scene owns it, and this is only a reference.
    Canvas& canvas = Scene::Create("canvas").Add<Canvas>();
};

} // namespace engine
