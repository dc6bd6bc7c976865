/*
 * Builds and drives the two overlays that hide a change of scene. The shared base has to build the
 * canvas first, since the progress column hangs from it, and the column before any progress is
 * set. Showing and hiding go through a fade that the base steps on its updates. The splash fills
 * its bar from a routine, the loading screen from a tween, and neither measures the load itself.
 */
#include "ui/scenes/scene_overlays.h"

#include "core/text/localization.h"
#include "ui/scenes/overlay_scenery.h"
#include "ui/theme/theme.h"
#include "ui/version/version_txt.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

constexpr float barWidth = 640;
constexpr float splashProgressPerSecond = 0.5f;
/// The shortest time for which the loading screen is up.
constexpr float loadingSeconds = 2.1f;

Ref<ScreenSplash> splash;

class BlockingCanvas final : public Canvas {
public:
    BlockingCanvas() : Canvas(CanvasOrder::Loading) {}
    bool IsBusy() const override { return true; }
};

std::string TipKey(int number) {
    return fmt::format("loading_tip_{}", number);
}

} // namespace

Widget& SceneOverlay::BuildCanvas(std::string_view backdropPath) {
    // The canvas sits on the overlay's own object, so switching that object on or off covers both.
    canvas = Owner().Add<BlockingCanvas>();
    backdrop = Theme::Backdrop(*canvas, backdropPath);
    return *canvas;
}

Widget& SceneOverlay::BuildProgress() {
    auto& column =
        canvas->AddChild("progress").AsColumn(Theme::Gap::Small).At(Anchor::Bottom, {0, -Theme::Gap::Medium});
    slider = Theme::ProgressBar(column, Theme::Tone::Gold).Width(barWidth);
    rider = OverlayScenery::Rider(*slider).At(Anchor::TopLeft);
    text = Theme::Value(column);
    return column;
}

void SceneOverlay::SetProgress(float value) {
    slider->SetValue(value);
    // The rider's place is clamped here because the splash's last step can pass 1. A value of 0.5
    // puts it at 320 of the bar's 640.
    rider->Owner().SetLocalPosition({barWidth * Clamp01(value), 0});
    text->SetText(
        Localization::Get("common", value > 0.97f ? "init_success" : (value > 0.5f ? "load_resource" : "init_scene")));
}

void SceneOverlay::SetEnable(bool isFade) {
    // This also calls off a fade-out that is under way.
    fade = {};
    // A fade-out that was called off may have left the canvas partly transparent.
    canvas->SetOpacity(1);
    if (isFade)
        fade.Animate(canvas);
    Owner().SetActive(true);
    Owner().BringToFront();
}

void SceneOverlay::SetDisable(bool isFade) {
    if (!isFade)
        return Owner().SetActive(false);
    // The object stays active until the fade is over. The flag holds until `SetEnable` puts a
    // fresh fade in place.
    fade.fadeOut = true;
    fade.Animate(canvas, [this] { Owner().SetActive(false); });
}

void ScreenSplash::Create() {
    // The overlay must outlive the scenes whose change it hides.
    Scene::Create("screen_splash", [](Object& root) { splash = root.Add<ScreenSplash>(); }).MakePersistent();
}

Ref<ScreenSplash> ScreenSplash::Instance() {
    return splash;
}

void ScreenSplash::OnAttach() {
    auto& screen = BuildCanvas("Graphics/Backdrops/splash");
    OverlayScenery::Motes(screen, Theme::Colors::Gold);
    OverlayScenery::Chase(screen);
    OverlayScenery::Logo(screen);
    progress = BuildProgress().Hidden();
    Theme::Caption(screen, VersionTxt::Version()).At(Anchor::BottomRight, Vec2{-1, -1} * Theme::Gap::Medium);

    constexpr float approachSeconds = 11;
    backdrop->Owner().SetLocalScale(1.08f);
    Tweens::Scale(backdrop->Owner(), 1.f, RealSeconds(approachSeconds));
}

void ScreenSplash::Show(bool isFade) {
    progress->Show();
    Run(FakeProgress());
    SetEnable(isFade);
}

Task<> ScreenSplash::FakeProgress() {
    // At 0.5 per second the bar takes two seconds of game time, whatever the load is doing.
    for (float first = 0; first < 1; co_await WaitFrames()) {
        first += splashProgressPerSecond * Time::Delta(engine::TimeBase::Game);
        SetProgress(first);
    }
}

void ScreenLoading::Create() {
    Scene::Create("screen_loading", [](Object& root) {
        UILoader::SetLoadingScene(root.Add<ScreenLoading>());
        root.SetActive(false);
    }).MakePersistent();
}

void ScreenLoading::OnAttach() {
    auto& screen = BuildCanvas("Graphics/Backdrops/loading");
    OverlayScenery::Motes(screen, Theme::Colors::Cream);
    tip =
        Theme::Text(Theme::Panel(screen).At(Anchor::Top, {0, Theme::Gap::Large})).MaxWidth(Theme::WindowWidth::Medium);
    BuildProgress();
}

void ScreenLoading::Show(bool isFade) {
    // Goes through the tips in order and starts again where the next key is missing: with three
    // tips it shows 1, 2, 3, 1.
    tipNumber = Localization::Has("common", TipKey(tipNumber + 1)) ? tipNumber + 1 : 1;
    tip->SetText(Localization::Get("common", TipKey(tipNumber)));

    // The former tween has to stop before the reset, or it would go on writing its own values to
    // the bar.
    filling.Kill();
    SetProgress(0);
    filling = Tweens::Value(this, 0, 1, RealSeconds(loadingSeconds), [this](float value) { SetProgress(value); });
    filling.SetEase(Ease::InOutSine);
    SetEnable(isFade);
}

void ScreenLoading::Hide(bool isFade) {
    // Takes the bar to its end if it is still filling. The fixed waits of `LoadBehind`, 1.6 and
    // 0.5 seconds, already add up to the tween's 2.1.
    filling.Complete();
    SetDisable(isFade);
}

} // namespace duskhold
