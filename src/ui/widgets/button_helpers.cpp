/*
 * Builds click handlers as closures over copies of their arguments, and drives the scale feedback
 * of buttons. The event helpers meet in EmitOn and differ just in the bus they pass. The feedback
 * components take over their button in OnCreate and hand lists of scales to ScaleThrough, which
 * keeps one tween at a time; OnDisable ends it.
 */
#include "ui/widgets/button_helpers.h"

#include "core/events/events.h"
#include "core/text/localization.h"

namespace duskhold {

using namespace engine;

namespace {

ClickHandler EmitOn(Bus& bus, std::vector<Event<>> events) {
    // The bus is held by reference and must outlive the handler, while the list belongs to the
    // handler. NoEvent entries are skipped, so an omitted eventUp gives a handler that does
    // nothing.
    return [&bus, events = std::move(events)] {
        for (const Event<> event : events)
            if (event != NoEvent)
                bus.Emit(event);
    };
}

} // namespace

ClickHandler ButtonEmitEvent(std::vector<Event<>> eventIdList) {
    return EmitOn(AppBus(), std::move(eventIdList));
}

ClickHandler ButtonEmitEventGamePlay(std::vector<Event<>> eventIdList) {
    return EmitOn(BattleBus(), std::move(eventIdList));
}

ClickHandler ButtonShortNotiHelper(std::string category, std::string key) {
    // The text is looked up at the click, not when the handler is made.
    return [=] { UILoader::ShowNotification(Localization::Get(category, key)); };
}

ClickHandler ButtonShowScreenHelper(std::string screenKey, ScreenType screenType) {
    return [=] { UILoader::Push(screenType, screenKey); };
}

ClickHandler ButtonSoundHelper(SoundUI sound) {
    return [sound] { SoundManager::Play(sound); };
}

void UIEventButtonDownUpHelper(Button& button, Event<> eventDown, Event<> eventUp) {
    button.pressed.Add(ButtonEmitEventGamePlay({eventDown}));
    button.released.Add(ButtonEmitEventGamePlay({eventUp}));
}

Button& ButtonFeedback::TakeOverButton() {
    return Owner().Get<Button>()->SetSquash(1);
}

void ButtonFeedback::ScaleThrough(std::vector<float> scales, float secondsEach, Ease ease) {
    tween.Kill();
    if (scales.empty() || !IsRunning())
        return;
    tween = Tweens::Scale(Owner(), scales.front(), RealSeconds(secondsEach)).SetEase(ease);
    scales.erase(scales.begin());
    // Each step passes on the shortened list: {1.15, 1} at 0.08 s grows, then returns, and after
    // 0.16 s the empty list ends it.
    tween.OnComplete([=, this] { ScaleThrough(scales, secondsEach, ease); });
}

void ButtonFeedback::OnDisable() {
    tween.Kill();
    Owner().SetLocalScale(1);
}

void ButtonScaleHelper::OnCreate() {
    TakeOverButton().OnClick([this] { ScaleThrough({1.15f, 1}, 0.08f, type); });
}

void UIScaleHelper::OnCreate() {
    const auto wobble = [this](bool down) {
        if (highLight)
            highLight->Show(down);
        ScaleThrough(down ? std::vector{1.1f, 0.9f} : std::vector{0.8f, 1.f}, 0.1f);
    };
    Button& button = TakeOverButton();
    button.pressed.Add([wobble] { wobble(true); });
    button.released.Add([wobble] { wobble(false); });
}

void UI_ButtonExtensions::OnCreate() {
    Button& button = TakeOverButton();
    // A single scale, so the button stays sunk until the release replaces the motion.
    button.pressed.Add([this] { ScaleThrough({onDownScalePercent}, holdDuration); });
    button.released.Add([this] { ScaleThrough({1}, holdDuration); });
}

} // namespace duskhold
