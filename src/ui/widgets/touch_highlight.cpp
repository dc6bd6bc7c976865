/*
 * Marks presses with a ring that widens, thins and fades. While there is a modal container,
 * OnUpdate spawns one pooled ripple for each new press, and the ripple draws itself from the time
 * it was enabled. RegisterTemplate has to come before the first press, since the ripple is spawned
 * by that template's key.
 */
#include "ui/widgets/touch_highlight.h"

#include "core/events/events.h"
#include "core/objects/pool_service.h"
#include "engine/anim/tween.h"
#include "engine/draw/painter.h"
#include "engine/ui/input.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/theme/theme.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr char TemplatePath[] = "touch_1";

class Ripple final : public Widget {
    void OnAttach() override { At(Anchor::TopLeft).Pivot(Anchor::Centre).Size(80); }
    // Taken at each enabling: a reused ripple with its old start would already have an age of 1
    // and draw nothing.
    void OnEnable() override { start = Time::Now(TimeBase::Real); }

    void Draw(const Painter& painter) override {
        constexpr float Seconds = 0.35f;
        const float age = Clamp01(static_cast<float>(Time::Now(TimeBase::Real) - start) / Seconds);
        // Halfway, at 0.175 seconds, the eased age is 0.875, so in a box 80 wide the radius is 8 +
        // 32 * 0.875 = 36. The stroke goes by the plain age and is 4 wide at half opacity.
        const float radius = Lerp(8, Bounds().width / 2, Eased(Ease::OutCubic, age));
        if (age < 1)
            painter.StrokeEllipse({}, {radius, radius}, Lerp(7, 1, age), {Theme::Colors::Cream.WithAlpha(1 - age)});
    }

    double start = 0;
};

} // namespace

void TouchHighlight::RegisterTemplate() {
    Templates::Register(TemplatePath, [](Object& root) { root.Add<Ripple>(); });
}

void TouchHighlight::OnCreate() {
    // The ripples only mark the presses: a press looks for what it reaches behind them, and never among them.
    layer = Owner().Add<Canvas>(CanvasOrder::Notices + 1);
    layer->IgnorePresses();
    AppBus().Listen(SceneLoadAsync::LoadSceneStart, this, [this] { layer->RemoveChildren(); });
}

void TouchHighlight::OnUpdate() {
    if (UILoader::Modals())
        for (const Vec2 point : Input::NewPresses())
            PoolService::UI::Return(PoolService::Spawn(TemplatePath, {.position = point, .parent = Owner()}), 1);
}

} // namespace duskhold
