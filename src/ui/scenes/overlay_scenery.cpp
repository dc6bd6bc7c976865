/*
 * Adds the moving pieces of the overlays to a widget given by the caller. The motes are computed
 * afresh from the clock at each draw and keep no state, while the logo and the runners are handed
 * to tweens that carry on by themselves. The runners remove themselves at the end of their
 * crossing; the logo floats for as long as it exists.
 */
#include "ui/scenes/overlay_scenery.h"

#include "engine/anim/rig_view.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"
#include "engine/draw/screen.h"
#include "engine/ui/views.h"

namespace duskhold::OverlayScenery {

using namespace engine;

namespace {

class MoteField final : public Widget {
public:
    explicit MoteField(Color color) : color(color) {}

private:
    void Draw(const Painter& painter) override {
        constexpr int count = 46;
        const auto now = static_cast<float>(Time::Now(TimeBase::Real));
        const Vec2 size = Bounds().Size();
        // The same draws in every frame, so that each mote's path follows from the time alone.
        Generator dice;
        for (int mote = 0; mote < count; ++mote) {
            const float lifeSeconds = dice.Range(4.f, 8.f);
            // The draw shifts each mote's phase, so they do not all rise together. At 10 seconds,
            // with a life of 4 and a draw of 0.7, the sum is 3.2 and the age 0.2.
            const float age = std::fmod(now / lifeSeconds + dice.Value(), 1.f);
            const Vec2 start = size * Vec2{dice.Range(-0.5f, 0.5f), dice.Range(0.05f, 0.5f)};
            const Vec2 at = start + Vec2{24 * std::sin(now + mote), -260 * age};
            // The sine is zero at both ends of a life, which hides the jump from the top back to
            // the start.
            const float radius = dice.Range(1.5f, 3.5f), alpha = std::sin(age * Pi);
            painter.Glow(at, Vec2{5, 5} * radius, {.color = color.WithAlpha(alpha / 2), .additive = true});
            painter.FillEllipse(at, {radius, radius}, {.color = color.WithAlpha(alpha)});
        }
    }

    Color color;
};

struct Runner {
    const char* rig;
    float startSeconds;
    /// 1 runs to the right, -1 to the left.
    float direction;
    float strideSeconds;
};

// Two run to the right and five come back. The second is across at 0.25 + 2.7 = 2.95 seconds, just
// before the first return at 3.
constexpr Runner chase[] = {
    {"Graphics/Rigs/unit_11000", 0.0f, 1, 0.3f},    {"Graphics/Rigs/unit_21001", 0.25f, 1, 0.36f},
    {"Graphics/Rigs/unit_21001", 3.0f, -1, 0.26f},  {"Graphics/Rigs/unit_11000", 3.3f, -1, 0.3f},
    {"Graphics/Rigs/unit_11002", 3.48f, -1, 0.36f}, {"Graphics/Rigs/unit_11001", 3.64f, -1, 0.3f},
    {"Graphics/Rigs/unit_17001", 3.85f, -1, 0.5f},
};

} // namespace

void Logo(Widget& screen) {
    Object& logo = screen.AddChild<Image>("logo", "Graphics/Brand/logo").At(Anchor::Centre, {0, -205}).Owner();
    logo.SetLocalScale(0);
    // The logo stays at scale zero for the delay; the float below has none and is under way by
    // then.
    Tweens::Scale(logo, 1.f, RealSeconds(0.7f)).SetDelay(0.3f).SetEase(Ease::OutBack);
    Tweens::MoveLocal(logo, {0, 10}, RealSeconds(1.8f))
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopKind::Yoyo);
}

void Motes(Widget& screen, Color color) {
    screen.AddChild<MoteField>("motes", color).Cover();
}

void Chase(Widget& screen) {
    constexpr float magnification = 1.6f, crossingSeconds = 2.7f, margin = 2;
    // Half the screen in the stage's magnified units, plus a margin that puts both ends of the run
    // out of sight. A width of 1920 gives 600 / PixelsPerUnit + 2.
    const float edge = Screen::Size().x / 2 / PixelsPerUnit / magnification + margin;
    Object& stage = screen.AddChild<DioramaView>("chase", magnification).At(Anchor::Bottom, {0, -18}).Stage();
    for (const Runner& runner : chase) {
        Object& figure = stage.AddChild("runner");
        figure.Add<RigView>(runner.rig).Loop("move", runner.strideSeconds);
        // A direction of -1 mirrors the figure, and the same factor swaps the start and the end of
        // its path.
        figure.SetLocalScale({runner.direction, 1});
        figure.SetLocalPosition({-edge * runner.direction, 0});
        Tweens::MoveLocal(figure, {edge * runner.direction, 0}, RealSeconds(crossingSeconds))
            .SetDelay(runner.startSeconds)
            .SetEase(Ease::Linear)
            .OnComplete([&figure] { figure.Destroy(); });
    }
}

Widget& Rider(Widget& parent) {
    auto& view = parent.AddChild<DioramaView>("rider", 0.8f).Size(0);
    auto& horse = view.Stage().AddChild("king").Add<RigView>("Graphics/Rigs/mount_3000");
    horse.Attach("saddle", "Graphics/Rigs/hero_4000");
    horse.Attach("hand", "Graphics/Rigs/weapon_1000");
    horse.Loop("move", 0.42f);
    return view;
}

} // namespace duskhold::OverlayScenery
