/*
 * Routes platform events to widgets, world targets and key state. Feed handles pointers at once: a
 * press is recorded with its widget and the target behind it, may pass to a parent widget that
 * wants the drag, and ends in a release, a cancel or a world tap. Back key, letters and press
 * positions are gathered until Step hands them to the frame. An `InputHold` raises a shared count,
 * which shuts out new presses and masks the direction and letter queries.
 */
#include "engine/ui/input.h"

#include "engine/ui/text_field.h"

#include <map>
#include <set>
#include <utility>

#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/ui/joystick.h"
#include "engine/ui/widget_tree.h"

namespace engine {
namespace {

/// How far a finger may wander and still be tapping, in design pixels.
constexpr float TapSlack = 12;

// `widget` hears of the press and may be null. `target` is the world object found when it began,
// because a tap counts only if it ends on the same one. `travelled` stays set once the finger has
// left the slack, even if it returns.
struct Press {
    Pointer pointer;
    Ref<WidgetCore> widget;
    Ref<TapTarget> target;
    bool travelled = false;
};

struct State {
    /// The input holds that stand; input is on while there are none.
    int holds = 0;
    std::map<int, Press> presses;
    std::map<platform::Key, bool> held;
    bool backPending = false;
    bool back = false;
    std::set<char> heldLetters;
    std::set<char> pendingLetters;
    std::set<char> newLetters;
    std::vector<Vec2> pendingPresses;
    std::vector<Vec2> newPresses;
    std::vector<Ref<TapTarget>> targets;
};

State& TheState() {
    // The state is never destroyed, so holds released while the program shuts down still find it.
    static auto& state = *new State;
    return state;
}

// At a scale of 2, the platform's point (200, 100) becomes (100, 50).
Vec2 ToScreen(float x, float y) {
    return Vec2{x, y} / Screen::Scale();
}

} // namespace

struct Presses {
    // Widget and pointer are taken by value, since the hook may end the press and erase the record
    // they came from.
    static void Tell(Ref<WidgetCore> widget, void (WidgetCore::*hook)(const Pointer&), Pointer pointer) {
        if (widget)
            Log::Guarded("a press", [&] { (widget.Get()->*hook)(pointer); });
    }

    static void Begin(int id, Vec2 point) {
        State& state = TheState();
        // A press still recorded under this id missed its release, and is cancelled so that its
        // widget is not left held.
        End(id, point, true);
        // Noted ahead of the check for holds, so NewPresses also reports a press that is then
        // dropped.
        state.pendingPresses.push_back(point);
        if (state.holds > 0)
            return;
        const Ref<Widget> widget = Input::WidgetAt(point);
        TextField::PressedOn(widget);
        Press press{{.id = id, .position = point, .start = point}, widget, TargetBehind(widget, point)};
        // A widget follows one finger, and swallows any other.
        for (const auto& [otherId, other] : state.presses)
            if (press.widget && other.widget == press.widget)
                press.widget = nullptr;
        // The record must stand before the widget is told: a handler that takes an `InputHold`
        // then finds this press and cancels it.
        state.presses[id] = press;
        Tell(press.widget, &WidgetCore::OnPointerDown, press.pointer);
    }

    static void Move(int id, Vec2 point) {
        const auto found = TheState().presses.find(id);
        // Moves without a recorded press are ignored, among them those of a finger whose press a
        // hold dropped or cancelled.
        if (found == TheState().presses.end())
            return;
        Press& press = found->second;
        press.pointer.delta = point - std::exchange(press.pointer.position, point);
        const Vec2 travel = point - press.pointer.start;

        Ref<WidgetCore> loser;
        // The claim is settled once, when the finger first leaves the slack: a travel of (9, 9) is
        // about 12.7 long and does. The search starts at the widget that has the press, so that
        // one keeps it if it wants the drag.
        if (!press.travelled && travel.Length() > TapSlack) {
            press.travelled = true;
            Ref<WidgetCore> claimant = press.widget;
            while (claimant && !claimant->WantsDrag(travel))
                claimant = claimant->ParentWidget();
            if (claimant && claimant != press.widget)
                loser = std::exchange(press.widget, claimant);
        }
        // The handlers may end the press.
        const Press now = press;
        // The old widget gets a cancelled release, so a button under the finger does not click.
        // The new one gets a press before its first drag, as if the finger had begun on it.
        if (loser) {
            Pointer lost = now.pointer;
            lost.cancelled = true;
            Tell(loser, &WidgetCore::OnPointerUp, lost);
            Tell(now.widget, &WidgetCore::OnPointerDown, now.pointer);
        }
        Tell(now.widget, &WidgetCore::OnPointerDrag, now.pointer);
    }

    static void End(int id, Vec2 point, bool cancelled) {
        // The record is taken out before any hook runs, so a handler that cancels presses cannot
        // end this one twice.
        auto ended = TheState().presses.extract(id);
        if (!ended)
            return;
        Press& press = ended.mapped();
        const Ref<Widget> widget = cancelled ? nullptr : Input::WidgetAt(point);
        // Decided before the widget hears of the release, since its handler may change what lies
        // at the point. The target is tested again afterwards, as that handler may also have
        // destroyed it.
        const bool tapsWorld =
            !cancelled && !press.travelled && press.target && TargetBehind(widget, point) == press.target;
        press.pointer.position = point;
        press.pointer.cancelled = cancelled;
        press.pointer.inside = !cancelled && Ref<WidgetCore>(widget) == press.widget;
        Tell(press.widget, &WidgetCore::OnPointerUp, press.pointer);
        if (tapsWorld && press.target)
            press.target->tapped();
    }

    template <class Test>
    static void CancelIf(Test test) {
        // The loop runs over a copy, because End and the handlers change the map. An id that has
        // gone in the meantime is passed over by End.
        if (!TheState().presses.empty())
            for (const auto& [id, press] : std::map(TheState().presses))
                if (test(press))
                    End(id, press.pointer.position, true);
    }

    static void Wheel(Vec2 point, float notches) {
        Ref<WidgetCore> widget = Input::WidgetAt(point);
        // The notches go up from the widget under the point to the first that uses them.
        while (widget && !widget->OnWheel(notches))
            widget = widget->ParentWidget();
    }

    static bool HidesWorld(Ref<WidgetCore> widget) { return widget && !widget->SharesTaps(); }

    /// The world object that a tap there would go to, given the widget there: a press asks for that once.
    static Ref<TapTarget> TargetBehind(const Ref<Widget>& widget, Vec2 point) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera || HidesWorld(widget))
            return {};
        const Vec2 world = camera->ScreenToWorld(point);
        const auto distance = [&](Ref<TapTarget> target) { return Distance(target->ScreenPosition(), point); };
        Ref<TapTarget> nearest;
        // The area is tested in the target's own frame, but nearness is measured on the screen
        // from the area's centre. At equal distance the earlier target stays.
        for (const Ref<TapTarget>& target : TheState().targets)
            if (target && target->IsRunning() && target->area.Contains(target->Owner().WorldTransform().ToLocal(world)))
                if (!nearest || distance(target) < distance(nearest))
                    nearest = target;
        return nearest;
    }
};

TapTarget::TapTarget(Rect area, std::function<void()> action) : area(area) {
    tapped.Add(std::move(action));
    // Dead entries are cleared when a new target joins, so loops over the list have to test for
    // null.
    std::erase_if(TheState().targets, [](const auto& target) { return !target; });
    TheState().targets.emplace_back(this);
}

Vec2 TapTarget::ScreenPosition() const {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the answer is the origin.
    return camera ? camera->WorldToScreen(Owner().WorldTransform().Point(area.Centre())) : Vec2{};
}

namespace Input {

void Feed(const platform::InputEvent& event) {
    using Phase = platform::PointerEvent::Phase;
    State& state = TheState();
    if (const auto* pointer = std::get_if<platform::PointerEvent>(&event)) {
        const Vec2 point = ToScreen(pointer->x, pointer->y);
        // Begin tests for holds itself. Moves and releases need no test, because the first hold
        // cancels the presses that stood.
        if (pointer->phase == Phase::Down)
            Presses::Begin(pointer->id, point);
        else if (pointer->phase == Phase::Move)
            Presses::Move(pointer->id, point);
        else
            Presses::End(pointer->id, point, pointer->phase == Phase::Cancel);
    } else if (const auto* wheel = std::get_if<platform::WheelEvent>(&event)) {
        if (state.holds == 0)
            Presses::Wheel(ToScreen(wheel->x, wheel->y), wheel->notches);
    } else if (const auto* key = std::get_if<platform::KeyEvent>(&event)) {
        // Keys are recorded during a hold too, so a release in that time is not missed, and a key
        // still down counts again afterwards.
        state.held[key->key] = key->down;
        state.backPending |= key->down && key->key == platform::Key::Back;
    } else if (const auto* letter = std::get_if<platform::LetterEvent>(&event)) {
        if (letter->down) {
            state.heldLetters.insert(letter->letter);
            // Kept apart from the held letters, so one that goes down and up between two steps
            // still counts as pressed for a frame.
            state.pendingLetters.insert(letter->letter);
        } else {
            state.heldLetters.erase(letter->letter);
        }
    } else if (const auto* typed = std::get_if<platform::TextEvent>(&event)) {
        if (state.holds == 0)
            TextField::Receive(*typed);
    }
}

void Step() {
    State& state = TheState();
    // Each exchange empties what was gathered, so a press of the back key or a letter is reported
    // for one frame.
    state.back = std::exchange(state.backPending, false);
    state.newLetters = std::exchange(state.pendingLetters, {});
    state.newPresses = std::exchange(state.pendingPresses, {});
    // A widget that has stopped running loses its press here, with a cancelled release.
    Presses::CancelIf([](const Press& press) { return press.widget && !press.widget->IsRunning(); });
    Joystick::FollowKeys();
}

bool IsEnabled() {
    return TheState().holds == 0;
}

bool IsPressing() {
    return !TheState().presses.empty();
}

bool BackPressed() {
    return TheState().back;
}

const std::vector<Vec2>& NewPresses() {
    return TheState().newPresses;
}

Vec2 KeyAxes() {
    using platform::Key;
    // Opposite keys cancel out: left and right together give 0.
    const auto held = [](Key key) { return TheState().held[key] ? 1.f : 0.f; };
    return IsEnabled() ? Vec2{held(Key::Right) - held(Key::Left), held(Key::Up) - held(Key::Down)} : Vec2{};
}

bool LetterHeld(char letter) {
    return IsEnabled() && TheState().heldLetters.contains(letter);
}

bool LetterPressed(char letter) {
    return IsEnabled() && TheState().newLetters.contains(letter);
}

Ref<Widget> WidgetAt(Vec2 point) {
    // The hit test relies on the widgets' places, so the layout must be up to date first.
    Layout::Ensure();
    const std::vector<Canvas*> canvases = WidgetTree::Canvases();
    // Canvases come from back to front and are walked in reverse. A busy one answers with itself,
    // which ends the search before anything behind it is reached.
    for (auto each = canvases.rbegin(); each != canvases.rend(); ++each) {
        Canvas& canvas = **each;
        if (canvas.IsBusy())
            return canvas;
        if (WidgetCore* hit = WidgetTree::Hit(canvas, WidgetTree::PlaceOf(canvas), point))
            return static_cast<Widget*>(hit);
    }
    return {};
}

Ref<TapTarget> TargetAt(Vec2 point) {
    return Presses::TargetBehind(WidgetAt(point), point);
}

Ref<Object> TakerAt(Vec2 point) {
    // The target comes first, since TargetAt already gives none under a widget that keeps taps to
    // itself. Under one that shares them, the world object wins.
    Ref<Component> taker = TargetAt(point);
    if (!taker)
        taker = WidgetAt(point);
    return taker && IsEnabled() ? &taker->Owner() : nullptr;
}

std::vector<Ref<Object>> Tappable() {
    std::vector<Ref<Object>> tappable;
    const Rect screen = Rect::Between({}, Screen::Size());
    const auto consider = [&](Ref<Object> object, Vec2 point) {
        // VisibleWidgets includes those behind a cover; asking who would take a tap at the centre
        // weeds them out.
        if (screen.Contains(point) && TakerAt(point) == object)
            tappable.push_back(object);
    };
    for (const Ref<Widget>& widget : Interface::VisibleWidgets())
        if (widget->IsTappable())
            consider(widget->Owner(), widget->ScreenPosition());
    for (const Ref<TapTarget>& target : TheState().targets)
        if (target)
            consider(target->Owner(), target->ScreenPosition());
    return tappable;
}

} // namespace Input
InputHold::InputHold() : held(true) {
    // The count rises before the presses are cancelled, so their handlers already find input off.
    if (TheState().holds++ == 0)
        Presses::CancelIf([](const Press&) { return true; });
}

// The source no longer holds, so its destructor leaves the count alone.
InputHold::InputHold(InputHold&& other) noexcept : held(std::exchange(other.held, false)) {}

InputHold& InputHold::operator=(InputHold&& other) noexcept {
    if (this != &other) {
        // The other hold still counts while this one lets go, so passing it on does not turn input
        // on in between.
        Release();
        held = std::exchange(other.held, false);
    }
    return *this;
}

void InputHold::Release() {
    if (std::exchange(held, false))
        --TheState().holds;
}

} // namespace engine
