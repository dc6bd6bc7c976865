/*
 * Builds the guide's speech for a step from a table of rows, each registered as a template.
 * Attaching lays out the portrait and the bubble, and enabling clears what an earlier use left, so
 * a step sets its callbacks only after that. `Run` passes taps on to `Skip`, while `OnLateUpdate`
 * raises the opacity. A tap, a step's trigger or the timer of a timed view then leads to
 * `FadeOut`, which `isLeaving` lets through once, and `Back` runs the step's last callback and
 * hides the view.
 */
#include "tutorial/views/tutorial_view.h"

#include "core/events/events.h"
#include "core/text/localization.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/views.h"
#include "tutorial/views/tutorial_layer.h"
#include "ui/theme/theme.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr float PortraitSize = 168;
constexpr float SpeechWidth = 560;
/// From the screen's edge, and from its top to below the top bar.
constexpr float EdgeGap = 24, UnderTopBar = 100;

/// A step's view: whether it waits for the player, and how long a timed one stays.
struct ViewRow {
    TutorialStep step;
    bool isInteract;
    // Counts from the end of the fade-in, and only for a view that is not interactive.
    float timeRemain = 2;
    bool letsPlayOn = false;
};

using enum TutorialStep;

constexpr ViewRow views[] = {
    {welcome_first, false, 5},
    {try_joystick, true, 2, true},
    {try_normal_attack, false, 5, true},
    {try_to_upgrade_castle, true},
    {try_go_to_night, true},
    {show_npc_content_house, false, 4.5f},
    {show_npc_content_tower, false, 4.5f},
    {go_to_upgrade_castle_2, false, 4, true},
    {try_to_upgrade_castle_2, true},
    {try_to_command_barrack, true},
    {go_to_building_research, true},
    {upgrade_in_building_research, true},
    {confirm_research, true},
    {go_to_battle, true},
    {confirm_battle, true},
    {go_to_shop, true},
    {go_to_gacha_card_tab, true},
    {gacha_card_success, true},
    {go_to_equip_card, true},
    {equip_card, true},
    {confirm_equip_card, true},
    {go_to_shop_2, true},
    {go_to_gacha_item_tab, true},
    {gacha_hero_success, true},
    {go_to_equip_item, true},
    {equip_hero, true},
    {confirm_equip_item, true},
};

} // namespace

void TutorialBaseView::OnAttach() {
    Cover().IgnorePresses();
    Widget& speech =
        AddChild("speech").AsRow(Theme::Gap::Medium).At(Anchor::TopLeft, {EdgeGap, UnderTopBar}).IgnorePresses();
    this->speech = speech;
    speech.AddChild<Image>("guide", "Graphics/Tutorial/guide").Size(PortraitSize);
    Image& bubble = Theme::Bubble(speech).Width(SpeechWidth);
    Theme::Heading(bubble, Localization::Get("tutorial", "guide_name"));
    Theme::Text(bubble, Localization::Get("tutorial", "tutorial_" + EnumName(step))).Wrap();
    // The hint belongs to the views for which `Run` picks `SkipMode::Anywhere`, since only there
    // does a tap at any place go on.
    if (!isInteract && !letsPlayOn)
        Theme::Caption(bubble, Localization::Get("tutorial", "tap_to_go_on"));
}

void TutorialBaseView::OnEnable() {
    // What a step hooked to the view the last time it was out of the pool is not this step's.
    BattleBus().StopAll(this);
    isLeaving = false;
    age = 0;
    // No spot yet, so that the first `StandClear` has no earlier one to keep.
    spot = -1;
    callBack = onBack = {};
    SetOpacity(0);
}

void TutorialBaseView::Run() {
    // `letsPlayOn` is tested before `isInteract`: `try_joystick` has both and gets `Through`, not
    // `Hole`. The action tests its reference because the view may be gone by the time of the tap.
    TutorialContainer::SetSkipAction(
        [view = Ref<TutorialBaseView>(this)] {
            if (view)
                view->Skip();
        },
        letsPlayOn   ? SkipMode::Through
        : isInteract ? SkipMode::Hole
                     : SkipMode::Anywhere);
    // Written as `Component::Run` because this class's own `Run` hides the inherited one.
    if (!isInteract)
        Component::Run(FadeIn());
}

void TutorialBaseView::OnLateUpdate() {
    age += Time::Delta(TimeBase::Real);
    // Once the view is leaving, `FadeOut` owns the opacity, and writing it here as well would undo
    // the fade.
    if (!isLeaving)
        SetOpacity(std::min(1.f, age / TimeIn));
}

Rect TutorialBaseView::StandClear(const ClearSpot::Sight& sight) {
    const Vec2 size = speech->ScreenRect().Size();
    const Vec2 screen = Screen::Size();
    // With a speech of 800 x 200 on a screen of 1920 x 1080, `right` is 1096, `foot` 856, `middle`
    // 560 and `half` 440.
    const float right = screen.x - size.x - EdgeGap, foot = screen.y - size.y - EdgeGap;
    const float middle = (screen.x - size.x) / 2;
    // Under the top bar's left corner first, where the eye starts; over the top bar last.
    const float half = (screen.y - size.y) / 2;
    const Vec2 corners[] = {{EdgeGap, UnderTopBar}, {middle, foot},      {right, UnderTopBar}, {EdgeGap, foot},
                            {right, foot},          {EdgeGap, half},     {right, half},        {middle, UnderTopBar},
                            {EdgeGap, EdgeGap / 2}, {right, EdgeGap / 2}};
    std::vector<Rect> spots;
    // A speech larger than the screen would give negative places; it starts at 0 instead, so that
    // its top left stays in sight.
    for (const Vec2 corner : corners)
        spots.push_back({std::max(0.f, corner.x), std::max(0.f, corner.y), size.x, size.y});
    spot = ClearSpot::Pick(spots, sight, spot);
    speech->At(Anchor::TopLeft, spots[spot].Min());
    return spots[spot];
}

void TutorialBaseView::OnCallBack() {
    if (isLeaving)
        return;
    // Emptied before it runs, so an action that leads back here does not run twice. A timed view
    // that runs out goes straight to `FadeOut` and never calls it.
    if (const auto action = std::exchange(callBack, {}))
        action();
    Component::Run(FadeOut());
    TutorialContainer::SetRectDefault();
}

Task<> TutorialBaseView::FadeIn() {
    // The opacity itself rises in `OnLateUpdate`; this only waits. `welcome_first` stays 0.5 + 5 =
    // 5.5 seconds before it fades, unless a tap has sent it off earlier.
    co_await WaitRealSeconds(TimeIn + timeRemain);
    if (!isLeaving)
        co_await FadeOut();
}

Task<> TutorialBaseView::FadeOut() {
    // Tests and sets the flag in one step, so that a second fade ends here and `Back` is reached
    // once.
    if (std::exchange(isLeaving, true))
        co_return;
    // Starts from the opacity reached so far: a tap 0.1 seconds in finds 0.2, and the view fades
    // from there without a jump to full.
    const float from = Opacity();
    for (float left = TimeOut; left > 0; left -= Time::Delta(TimeBase::Real)) {
        SetOpacity(from * left / TimeOut);
        co_await WaitFrames();
    }
    Back();
}

void TutorialBaseView::Back() {
    if (const auto action = std::exchange(onBack, {}))
        action();
    TutorialContainer::HideSkipOf(this);
    Hide();
}

void RegisterTutorialViews() {
    for (const ViewRow& row : views)
        Templates::Register("Tutorial/tutorial_" + EnumName(row.step), [row](Object& root) {
            root.Add<TutorialBaseView>(row.step, row.isInteract, row.timeRemain, row.letsPlayOn);
        });
}

} // namespace duskhold
