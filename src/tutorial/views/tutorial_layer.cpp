/*
 * Runs the tutorial's steps and draws the layer they appear on: the darkness with its lit hole,
 * the pointing hand, the tap areas and the button that skips everything. A ShowTutorial event
 * leads to StartStep, which awaits the script registered for that step. Scripts work through the
 * TutorialContainer functions at the end, which mostly record what is wanted in `focusState`,
 * `fingerState` and `skipState`. OnLateUpdate turns that state into positions frame by frame. The
 * widgets live in `parts`, which OnAttach fills; before that, the functions that need them do
 * nothing or answer empty.
 */
#include "tutorial/views/tutorial_layer.h"

#include "battle/flow/hud/indicators.h"
#include "core/events/events.h"
#include "core/objects/pool_service.h"
#include "core/text/localization.h"
#include "core/time/delay_service.h"
#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/draw/painter.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/joystick.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/clear_spot.h"
#include "tutorial/views/tutorial_view.h"
#include "ui/theme/theme.h"
#include "ui/windows/back_key_manager.h"
#include "ui/windows/battle_pause.h"

#include <unordered_map>

namespace duskhold {

using namespace engine;

namespace {

// The hole's size for a target that has none of its own.
constexpr Vec2 DefaultSizeDelta{200, 130};
/// Seconds for the hole to glide to a new target.
constexpr float FocusGlide = 0.3f;
/// Seconds for the darkness to come.
constexpr float FocusFade = 0.1f;
/// The darkness around the hole.
constexpr Color Dark = InkColor;
constexpr float DarkOpacity = 200.f / 255;
constexpr float FingerSize = 96;
/// Frames after a view starts in which only the hole takes taps, so that a tap meant for what came before is not
/// taken for this step's.
constexpr int GuardFrames = 10;

std::unordered_map<TutorialStep, StepScript>& Scripts() {
    // Built on first use, so a step can be registered even before this file's own globals are set
    // up.
    static std::unordered_map<TutorialStep, StepScript> scripts;
    return scripts;
}

/// The parts of the one layer.
struct Parts {
    Ref<TutorialLayer> layer;
    Ref<Widget> focus;
    Ref<Widget> hole;
    // Above, below, left and right of the hole, in the order in which PlaceFocus lays them out.
    std::array<Ref<Image>, 4> dark;
    Ref<Widget> finger;
    Ref<Image> hand;
    Ref<Image> centre;
    Ref<Widget> skip;
    Ref<Button> nextStepInSide;
    Ref<Button> clickOutSide;
    Ref<Button> skipAll;
    Ref<Widget> fakeRect;
};
Parts parts;

/// Where the hole is, where it is going, and what it follows.
struct FocusState {
    // While this is set, the goal follows it every frame; when empty, the goal stays where GlideTo
    // put it.
    Ref<Widget> target;
    float scale = 1;
    // The hole as last placed, without the pulse; `from` and `goal` are the ends of its glide, and
    // `glide` runs from 0 to 1 between them.
    Rect hole;
    Rect from;
    Rect goal;
    float glide = 1;
    float pulse = 1;
    Tween pulseTween;
} focusState;

struct FingerState {
    Ref<Widget> target;
    Finger pose = Finger::Up;
    float phase = 0;
    /// All that the hand covers over its swing, which the skip button keeps clear of; empty while it is hidden.
    Rect sweep;
} fingerState;

struct SkipState {
    std::function<void()> action;
    SkipMode mode = SkipMode::Hole;
    // Only compared as an address in HideSkipOf and never read through, so it may outlast the
    // object.
    const void* owner = nullptr;
    /// Grows with every new action, so that an old guard does not open a newer panel early.
    int serial = 0;
    /// The skip button's spot, kept while no other is clearer.
    int spot = -1;
} skipState;

Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

/// A control's label belongs to it: a caption under a round button hangs half below its rim.
Rect WithLabels(Ref<Widget> target) {
    Rect rect = target->ScreenRect();
    // Looks at direct children only; a label deeper down, switched off or without text does not
    // widen the rectangle.
    for (const Object* child : target->Owner().Children())
        if (const Ref<Label> label = child->ActiveSelf() ? child->Get<Label>() : Ref<Label>{};
            label && !label->GetText().empty())
            rect = Union(rect, label->ScreenRect());
    return rect;
}

Rect ScreenRectOf(Ref<Widget> target, float scale) {
    const Rect rect = WithLabels(target);
    // A target without a size still gets a hole that can be seen and tapped, 200 by 130 around its
    // centre, whatever the scale.
    if (rect.width <= 0 || rect.height <= 0)
        return Rect::Around(rect.Centre(), DefaultSizeDelta);
    return Rect::Around(rect.Centre(), rect.Size() * scale);
}

void GlideTo(Rect goal) {
    // Starts from where the hole is now, so a new target in the middle of a glide causes no jump.
    focusState.from = focusState.hole;
    focusState.goal = goal;
    focusState.glide = 0;
}

void PlaceFocus() {
    if (!parts.focus || !parts.focus->IsShown())
        return;
    // Read anew each frame, so the hole stays on a target that moves or changes size.
    if (focusState.target)
        focusState.goal = ScreenRectOf(focusState.target, focusState.scale);
    // At 60 frames a second each frame adds 1/18, so a glide takes 18 frames. Real time keeps it
    // going while the battle is paused.
    focusState.glide = std::min(1.f, focusState.glide + Time::Delta(TimeBase::Real) / FocusGlide);
    parts.focus->SetOpacity(parts.focus->Opacity() + Time::Delta(TimeBase::Real) / FocusFade);
    const float t = Eased(Ease::OutCubic, focusState.glide);
    const Rect hole = {Lerp(focusState.from.Min(), focusState.goal.Min(), t).x,
                       Lerp(focusState.from.Min(), focusState.goal.Min(), t).y,
                       Lerp(focusState.from.width, focusState.goal.width, t),
                       Lerp(focusState.from.height, focusState.goal.height, t)};
    focusState.hole = hole;
    // The pulse changes only what is drawn; `hole` stays without it, so a glide begun in mid-pulse
    // starts from the true size.
    const Rect shown = Rect::Around(hole.Centre(), hole.Size() * focusState.pulse);
    const Vec2 screen = Screen::Size();
    const float left = std::max(0.f, shown.x), top = std::max(0.f, shown.y);
    const float right = std::min(screen.x, shown.Max().x), bottom = std::min(screen.y, shown.Max().y);
    // On a screen of 1000 by 600, a hole of 200 by 100 at (400, 200) leaves 1000 by 200 above,
    // 1000 by 300 below, and 400 by 100 on either side. The lower limit of 0 matters when the hole
    // lies partly or wholly off the screen.
    parts.dark[0]->At(Anchor::TopLeft, {0, 0}).Size(screen.x, std::max(0.f, top));
    parts.dark[1]->At(Anchor::TopLeft, {0, bottom}).Size(screen.x, std::max(0.f, screen.y - bottom));
    parts.dark[2]->At(Anchor::TopLeft, {0, top}).Size(std::max(0.f, left), std::max(0.f, bottom - top));
    parts.dark[3]->At(Anchor::TopLeft, {right, top}).Size(std::max(0.f, screen.x - right), std::max(0.f, bottom - top));
    parts.hole->At(Anchor::TopLeft, shown.Min()).Size(std::max(1.f, shown.width), std::max(1.f, shown.height));
    // The size never goes below 1, so a closed hole has to be hidden or its rim would remain.
    parts.hole->Show(shown.width > 4);
    if (parts.skip && parts.skip->IsShown()) {
        // Without a hole there is nothing inside to tap.
        parts.nextStepInSide->Show(skipState.mode != SkipMode::Through && shown.width > 4 && shown.height > 4);
        parts.nextStepInSide->At(Anchor::TopLeft, shown.Min())
            .Size(std::max(1.f, shown.width), std::max(1.f, shown.height));
    }
}

void PlaceFinger() {
    // Emptied before the early returns, so the skip button does not keep clear of a hand that is
    // gone.
    fingerState.sweep = {};
    if (!parts.finger || !parts.finger->IsShown())
        return;
    // A target that is gone or inactive takes the hand down, and it stays down until ShowFinger is
    // called again.
    if (!fingerState.target || !fingerState.target->Owner().IsActive())
        return parts.finger->Hide();
    fingerState.phase += Time::Delta(TimeBase::Real);
    // A linear glide there and back, 0.35 s each way.
    const float swing = std::fmod(fingerState.phase, 0.7f) / 0.35f;
    // `swing` runs from 0 to 2: at 0.35 s it is 1 and `bob` is 1, at 0.525 s it is 1.5 and `bob`
    // is back to 0.5.
    const float bob = swing < 1 ? swing : 2 - swing;
    const Rect rect = fingerState.target->ScreenRect();
    const Vec2 point = rect.Centre();
    const bool centre = fingerState.pose == Finger::Center;
    // The hand travels a part of this: 150 * 0.25 = 37.5 for Up, 150 * 0.1 = 15 for Center, and 25
    // for other poses.
    const float reach = centre || fingerState.pose == Finger::Up ? 150 : 100;
    // The hand rests below what it points up at, and rises towards it; at the foot of the screen it comes from above.
    const float apart = std::min(rect.height / 2, 60.f) + FingerSize * 0.45f;
    // On a screen 720 high, a target 80 high centred at 650 gives `apart` = 40 + 43.2 = 83.2. With
    // 76.8 for the hand that reaches 810, so it comes from above.
    const bool fromAbove = point.y + apart + FingerSize * 0.8f > Screen::Size().y;
    const float side = fromAbove ? -1 : 1;
    const Vec2 rest = point + Vec2{0, side * apart};
    const Vec2 spot = centre ? point + Vec2{0, -bob * reach * 0.1f} : rest + Vec2{0, side * (1 - bob) * reach * 0.25f};
    const Vec2 far = centre ? point + Vec2{0, -reach * 0.1f} : rest + Vec2{0, side * reach * 0.25f};
    const Vec2 near = centre ? point : rest;
    // Covers both ends of the swing and not the present spot, or the skip button might hop about
    // in time with the hand.
    fingerState.sweep =
        Union(Rect::Around(near, {FingerSize, FingerSize}), Rect::Around(far, {FingerSize, FingerSize}));
    parts.finger->At(Anchor::TopLeft, spot - Vec2{FingerSize, FingerSize} / 2).Size(FingerSize);
    parts.finger->Owner().SetLocalRotation(fromAbove && !centre ? 180 : 0);
    parts.hand->Show(!centre);
    parts.centre->Show(centre);
}

void Pulse() {
    if (!parts.focus || !parts.focus->IsShown())
        return;
    // Quick taps outside would otherwise leave two tweens writing the same value; the new one
    // carries on from where the old one stopped.
    focusState.pulseTween.Kill();
    focusState.pulseTween =
        Tweens::Sequence(parts.focus.Get(), {Tweens::To(parts.focus.Get(), focusState.pulse, 1.05f, RealSeconds(0.05f)),
                                             Tweens::To(parts.focus.Get(), focusState.pulse, 0.95f, RealSeconds(0.2f)),
                                             Tweens::To(parts.focus.Get(), focusState.pulse, 1.f, RealSeconds(0.1f))});
}

// Keeps the layer's own controls out of InSight, or the skip button would try to keep clear of
// itself.
bool InLayer(const Object& object) {
    return static_cast<bool>(object.GetInParent<TutorialLayer>());
}

/// What the guide and the skip button leave in sight: the hole and the label of what it lights, and the title and
/// close button of every window and page; rather also the topmost window's controls and words, or with no window up
/// the screen's controls, and the counters.
ClearSpot::Sight InSight() {
    ClearSpot::Sight sight;
    // Takes the goal and not the present hole, so the guide settles at once instead of shifting
    // along with the glide.
    if (parts.focus && parts.focus->IsShown() && focusState.goal.width > 4 && focusState.goal.height > 4)
        sight.must.push_back(focusState.goal.Grown(12));
    Ref<Widget> topWindow;
    for (const Ref<Theme::WindowFrame>& window : Scene::FindAll<Theme::WindowFrame>()) {
        if (window->title)
            sight.must.push_back(window->title->ParentWidget()->ScreenRect());
        if (window->closeButton && window->closeButton->IsShown())
            sight.must.push_back(window->closeButton->ScreenRect());
        // The last window found counts as the topmost.
        topWindow = window;
    }
    for (const Ref<Theme::PageBody>& page : Scene::FindAll<Theme::PageBody>()) {
        if (!page->title)
            continue;
        sight.must.push_back(page->title->ScreenRect());
        // Found by its name beside the title; a page whose button is called something else gets no
        // room kept for it here.
        if (const Ref<Object> back = page->title->Owner().Parent()->Find("close_btn"))
            if (const Ref<Widget> button = back->Get<Widget>())
                sight.must.push_back(button->ScreenRect());
    }
    const Object& around = topWindow ? topWindow->Owner() : Scene::Root();
    for (const Ref<Button>& button : around.GetAllInChildren<Button>())
        if (!InLayer(button->Owner()))
            sight.rather.push_back(button->ScreenRect());
    // A window's words are what the player reads in it; its pictures may go under the guide for a while.
    if (topWindow)
        for (const Ref<Label>& label : around.GetAllInChildren<Label>())
            sight.rather.push_back(label->ScreenRect());
    // The arrow that leads the player is what the step is about.
    for (const Ref<ObjectIndicator>& arrow : Scene::FindAll<ObjectIndicator>())
        if (arrow->Covers().width > 0)
            sight.must.push_back(arrow->Covers());
    for (const Ref<Joystick>& stick : Scene::FindAll<Joystick>())
        sight.rather.push_back(stick->ScreenRect());
    // The counters are known only by the image name `pill`, so renaming it would let the guide
    // cover them.
    for (const Ref<Image>& image : Scene::FindAll<Image>())
        if (image->Owner().GetName() == "pill" && !InLayer(image->Owner()))
            sight.rather.push_back(image->ScreenRect());
    return sight;
}

/// The guide of each view that is up, then the skip button, each clear of what the player must see and of the other.
void PlaceGuideAndSkip() {
    const bool skipShown = parts.skip && parts.skip->IsShown() && parts.skipAll;
    std::vector<Ref<TutorialBaseView>> views = parts.layer->Owner().GetAllInChildren<TutorialBaseView>();
    if (!skipShown && views.empty())
        return;
    // Looking round the whole screen ten times a second is often enough for what moves under the layer.
    static ClearSpot::Sight seen;
    static float sinceSeen = 1;
    // `sinceSeen` starts at 1, so the first call looks at once. Only rectangles are kept, so they
    // may be up to a tenth of a second old but refer to no widget.
    if ((sinceSeen += Time::Delta(TimeBase::Real)) >= 0.1f)
        seen = InSight(), sinceSeen = 0;
    // Works on a copy, as the places added below hold for this frame only and would pile up in
    // `seen`.
    ClearSpot::Sight sight = seen;
    // Each view's place is added before the next is chosen, so later views, and the skip button
    // after them, can keep clear of it.
    for (const Ref<TutorialBaseView>& view : views)
        sight.must.push_back(view->StandClear(sight));
    if (!skipShown)
        return;
    // The hand must not hide the way out of the tutorial, nor take the presses meant for it.
    if (fingerState.sweep.width > 0)
        sight.must.push_back(fingerState.sweep);
    const Vec2 size = parts.skipAll->ScreenRect().Size();
    const Vec2 screen = Screen::Size();
    constexpr float EdgeGap = 24, UnderTopBar = 96;
    // With a screen of 1280 by 720 and a button of 200 by 60, `right` is 1280 - 200 - 24 = 1056
    // and `foot` is 720 - 60 - 24 = 636.
    const float right = screen.x - size.x - EdgeGap, foot = screen.y - size.y - EdgeGap;
    const Vec2 corners[] = {{right, UnderTopBar}, {right, foot},        {EdgeGap, UnderTopBar},
                            {EdgeGap, foot},      {right, EdgeGap / 2}, {EdgeGap, EdgeGap / 2}};
    std::vector<Rect> spots;
    for (const Vec2 corner : corners)
        spots.push_back({corner.x, corner.y, size.x, size.y});
    // The answer is used as an index into `spots` right away, so it has to be one of the six.
    skipState.spot = ClearSpot::Pick(spots, sight, skipState.spot);
    parts.skipAll->At(Anchor::TopLeft, spots[skipState.spot].Min());
}

void OnClickInside() {
    if (!parts.skip || !parts.skip->IsShown())
        return;
    // Hidden before the action runs, because the action may set up the next panel, which would
    // then be hidden instead.
    parts.skip->Hide();
    // Emptied before the call, so a new action set from within this one is kept and no action runs
    // twice.
    if (const auto action = std::exchange(skipState.action, {}))
        action();
}

void OnClickOutSide() {
    if (skipState.mode == SkipMode::Anywhere)
        return OnClickInside();
    // Comes back to this layer as a Pulse, through the listener set in OnCreate, to draw the eye
    // to the hole.
    AppBus().Emit(TutorialLayer::ClickOutSide);
}

void OnSkipAll() {
    // Dropped and not run, as it would carry on the step that is being skipped.
    skipState.action = {};
    TutorialContainer::SkipAll();
    if (const auto backKey = BackKeyManager::Instance())
        backKey->HaveTutorial = false;
    TutorialContainer::HideFinger();
    TutorialContainer::HideAll();
    // A step may have paused the battle and now will not get to resume it.
    BattleBus().Emit(Battle::UnPaused);
}

Task<> OpenSkipButtonsLater(int serial) {
    co_await WaitFrames(GuardFrames);
    // If the guard of action 5 wakes after action 6 was set, 5 is not 6 and it leaves the buttons
    // locked; action 6 has a guard of its own.
    if (serial != skipState.serial || !parts.skip)
        co_return;
    parts.clickOutSide->SetInteractable(true);
    parts.skipAll->SetInteractable(true);
}

Task<> StartStep(TutorialStep step) {
    namespace Tutorial = TutorialContainer;
    // welcome_first also stands for no step at all, see the reset below, so it must be let through
    // or it could never start from rest.
    if (step == Tutorial::currentStep && step != TutorialStep::welcome_first)
        co_return;
    if (Tutorial::GetTutorialStatus(step) != TutorialStatus::Open)
        co_return;
    const auto script = Scripts().find(step);
    if (script == Scripts().end())
        co_return;
    // Marked before the script is awaited, so a repeated event for the same step is turned away
    // above while the script still runs.
    Tutorial::isRunning = true;
    Tutorial::currentStep = step;
    // One that throws is a fault already.
    StepRun run = StepRun::NotNow;
    try {
        run = co_await script->second();
    } catch (...) {
        Log::CurrentException("tutorial step " + EnumName(step));
    }
    // The step is now on the screen, so `isRunning` and `currentStep` stay set.
    if (run == StepRun::Shown)
        co_return;
    if (run == StepRun::Missing)
        Log::Fault("########## Error tutorial: " + EnumName(step));
    Tutorial::SeekExceptionAndHideTutorial();
    // Another step may have started meanwhile; only this one's own marks are undone.
    if (Tutorial::currentStep == step) {
        Tutorial::isRunning = false;
        Tutorial::currentStep = TutorialStep::welcome_first;
    }
}

} // namespace

Ref<TutorialLayer> TutorialLayer::Instance() {
    return parts.layer;
}

void TutorialLayer::OnAttach() {
    parts.layer = this;
    Widget& focus = AddChild("tut_focus_ui").Cover().IgnorePresses().Hidden();
    parts.focus = focus;
    for (Ref<Image>& dark : parts.dark)
        dark = focus.AddChild<Image>("bg_darked", Theme::PartPath("white")).SetColor(Dark).Size(0);
    for (const Ref<Image>& dark : parts.dark)
        dark->SetOpacity(DarkOpacity);
    parts.hole = focus.AddChild("hole").IgnorePresses();
    parts.hole->AddChild<Image>("rim", "Graphics/Tutorial/focus_rim").SetScaling(Image::Scaling::Stretch).Cover({-10});

    Widget& finger = AddChild("finger").IgnorePresses().Hidden();
    parts.finger = finger;
    parts.hand = finger.AddChild<Image>("hand", "Graphics/Tutorial/finger").Cover();
    parts.centre = finger.AddChild<Image>("finger_center", Theme::PartPath("ring")).Cover().Hidden();

    Widget& skip = AddChild("skip").Cover().Hidden();
    parts.skip = skip;
    // Added before the inside button and the skip button, which therefore lie above it and get
    // their taps first.
    parts.clickOutSide = skip.AddChild<Button>("click_outside").Cover();
    parts.clickOutSide->SetSquash(1).OnClick(OnClickOutSide);
    parts.nextStepInSide = skip.AddChild<Button>("next_step_inside").Size(0);
    parts.nextStepInSide->SetSquash(1).OnClick(OnClickInside);
    auto& skipAll = Theme::Button(skip, "skip_all", Localization::Get("tutorial", "skip_all"), Theme::Tone::Blue);
    // Only a first place; PlaceGuideAndSkip moves the button as soon as it is shown.
    skipAll.At(Anchor::TopRight, {-24, 96}).OnClick(OnSkipAll);
    parts.skipAll = skipAll;

    parts.fakeRect = AddChild("fake_rect").IgnorePresses().Size(0);
}

void TutorialLayer::OnCreate() {
    AppBus().Listen(TutorialContainer::ShowTutorial, this, &TutorialLayer::OnShowTutorial);
    AppBus().Listen(TutorialLayer::ClickOutSide, this, Pulse);
}

void TutorialLayer::OnLateUpdate() {
    // The order matters: the hand's sweep must be this frame's when the skip button is placed
    // around it.
    PlaceFocus();
    PlaceFinger();
    PlaceGuideAndSkip();
}

void TutorialLayer::OnShowTutorial(TutorialStep step) {
    if (!TutorialContainer::IsCompleted())
        RunInApp(StartStep(step));
}

namespace TutorialContainer {

void RegisterStep(TutorialStep step, StepScript script) {
    // A second script for the same step replaces the first.
    Scripts()[step] = script;
}

void RegisterSteps(std::span<const std::pair<TutorialStep, StepScript>> scripts) {
    for (const auto& [step, script] : scripts)
        RegisterStep(step, script);
}

Ref<Widget> FakeRect() {
    return parts.fakeRect;
}

void ShowTutFocus(Ref<Widget> target, bool darken, float scale) {
    if (!parts.focus || !target)
        return;
    const bool wasShown = parts.focus->IsShown();
    parts.focus->Show();
    // Puts the darkness at the back of the layer, so the hand, the guides and the buttons stay
    // above it.
    parts.focus->Owner().SetSiblingIndex(0);
    for (const Ref<Image>& dark : parts.dark)
        dark->Show(darken);
    // From hidden, the hole begins at one and a half times the screen, 1920 by 1080 on 1280 by
    // 720, so the darkness closes in from outside. If the focus is already up, the hole glides
    // over from the last target.
    if (!wasShown) {
        parts.focus->SetOpacity(0);
        focusState.hole = Rect::Around(Screen::Size() / 2, Screen::Size() * 1.5f);
    }
    focusState.target = target;
    focusState.scale = scale;
    GlideTo(ScreenRectOf(target, scale));
    AppBus().Emit(TutorialLayer::FocusTutorial, target);
}

void HideTutFocus() {
    // The inside button lies over the hole, so the two go together.
    HideSkip();
    focusState.target = {};
    if (parts.focus)
        parts.focus->Hide();
}

// The darkness or the hand alone does not count; it takes a tap panel or a guide's view.
bool IsShowing() {
    if (parts.skip && parts.skip->IsShown())
        return true;
    return parts.layer && !parts.layer->Owner().GetAllInChildren<TutorialBaseView>().empty();
}

Rect FocusHole() {
    return parts.focus && parts.focus->IsShown() ? focusState.hole : Rect{};
}

void SetForFirst() {
    if (!parts.focus)
        return;
    // From hidden, the hole starts closed, so no opening is seen; if the focus is already up, the
    // old hole shrinks towards the middle of the screen.
    if (!parts.focus->IsShown())
        focusState.hole = Rect::Around(Screen::Size() / 2, {0, 0});
    parts.focus->Show();
    parts.focus->Owner().SetSiblingIndex(0);
    for (const Ref<Image>& dark : parts.dark)
        dark->Show();
    focusState.target = {};
    GlideTo(Rect::Around(Screen::Size() / 2, {0, 0}));
}

void SetRectDefault() {
    // Has to be cleared, or PlaceFocus would set the goal back to the target on the next frame and
    // the hole would not close.
    focusState.target = {};
    GlideTo(Rect::Around(focusState.hole.Centre(), {0, 0}));
}

void ShowFinger(Ref<Widget> target, Finger pose) {
    if (!parts.finger || !target)
        return;
    // Also starts the swing from the beginning and empties the old sweep.
    fingerState = {target, pose, 0};
    parts.finger->Show();
    parts.finger->Owner().BringToFront();
    // Placed at once, so the hand does not appear for a frame where it last was.
    PlaceFinger();
}

void HideFinger() {
    fingerState.target = {};
    if (parts.finger)
        parts.finger->Hide();
}

void ResetFingerInGamePlay() {
    HideFinger();
}

void SetSkipAction(std::function<void()> action, SkipMode mode, const void* owner) {
    if (!parts.skip)
        return;
    skipState.action = std::move(action);
    skipState.mode = mode;
    skipState.owner = owner;
    skipState.spot = -1;
    parts.clickOutSide->Show(mode != SkipMode::Through);
    parts.nextStepInSide->Show(mode != SkipMode::Through);
    // Has to grow before the new guard is started, which carries this number; older guards no
    // longer match.
    ++skipState.serial;
    parts.skip->Show();
    parts.skip->Owner().BringToFront();
    // Locked until OpenSkipButtonsLater opens them after ten frames; the inside button stays
    // usable meanwhile.
    parts.clickOutSide->SetInteractable(false);
    parts.skipAll->SetInteractable(false);
    // With no target the button would keep the size of an earlier hole and take taps there.
    if (!focusState.target)
        parts.nextStepInSide->Size(0);
    RunInApp(OpenSkipButtonsLater(skipState.serial));
}

void HideSkip() {
    if (parts.skip)
        parts.skip->Hide();
}

void HideSkipOf(const void* owner) {
    // An owner that finishes late must not take down the panel that another has put up since.
    if (skipState.owner == owner)
        HideSkip();
}

void SeekExceptionAndHideTutorial() {
    HideFinger();
    HideSkip();
    HideTutFocus();
}

void HideAll() {
    SeekExceptionAndHideTutorial();
    // The views are gathered in a list first, so one that leaves the layer as it hides does not
    // upset the loop.
    for (const Ref<TutorialBaseView>& view :
         parts.layer ? parts.layer->Owner().GetAllInChildren<TutorialBaseView>() : std::vector<Ref<TutorialBaseView>>{})
        view->Hide();
}

Ref<TutorialBaseView> GetTutorialView(TutorialStep step) {
    if (!parts.layer)
        return {};
    // The step's enum name is the key in the pool, so the two have to be renamed together.
    const Ref<Object> spawned = PoolService::Tutorial::Get(EnumName(step), Ref<Object>(&parts.layer->Owner()));
    if (!spawned)
        return {};
    // A view from the pool may come back with the order and scale of its last use.
    spawned->BringToFront();
    spawned->SetLocalScale(1);
    return spawned->Get<TutorialBaseView>();
}

} // namespace TutorialContainer
} // namespace duskhold
