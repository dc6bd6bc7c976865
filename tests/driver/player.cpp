/*
 * Turns requests such as "tap this object" into platform events, feeds them to `Input` and steps
 * the game's frames so that they take effect. A press on a named object goes through `Reach`,
 * which polls until hit testing gives the point to that object, and then `Stroke`, which spreads
 * the press over frames. The editing functions act on the text field that has the focus, so
 * something must have focused one first. `Monkey` sends the same kinds of events at random without
 * waiting for the interface, while the functions at the end only read the screen.
 */
#include "driver/player.h"

#include "engine/ui/text_field.h"

#include "core/scenes/scene_constant.h"

#include "engine/application.h"
#include "engine/base/random.h"
#include "engine/draw/renderer.h"
#include "engine/draw/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/containers.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/views.h"
#include "platform/clock.h"

#include <algorithm>
#include <filesystem>

#include <fmt/ranges.h>

namespace test::Player {
namespace {

using namespace engine;
using Phase = platform::PointerEvent::Phase;

/// Seconds for which a tap waits for its object to come within reach: enough for a scene's overlay to lift.
constexpr float tapPatience = 8;
// Frames between the finger's going down and its lifting in a plain tap. The monkey draws some
// shorter presses, down to none at all.
constexpr int framesPerPress = 4;

bool IsInterfaceBusy() {
    // Those in the active part of the scene, whether or not they are switched on.
    return std::ranges::any_of(Interface::AllCanvases(), [](const Ref<Canvas>& canvas) {
        return canvas && canvas->Owner().IsActive() && canvas->IsBusy();
    });
}

// `where` counts for a widget only: {0.5, 0.5} on a rectangle that starts at (100, 40) and
// measures 200 by 60 gives (200, 70). A tap target has a single position, and an object that is
// neither gives nothing.
std::optional<Vec2> PointOn(const Object& object, Vec2 where) {
    if (const auto widget = object.Get<Widget>())
        return widget->ScreenRect().Min() + widget->ScreenRect().Size() * where;
    if (const auto target = object.GetInChildren<TapTarget>())
        return target->ScreenPosition();
    return std::nullopt;
}

/// A press on a button's label is a press on the button, and a press on a cell is one on the button inside it.
bool Reaches(const Object& object, Vec2 point) {
    const Ref<Object> taker = Input::TakerAt(point);
    // A press while a window moves, or at a point off the screen, is refused even where hit
    // testing finds a taker.
    if (!taker || IsInterfaceBusy() || !Rect::Between({}, Screen::Size()).Contains(point))
        return false;
    // When the taker encloses the object, it must be tappable itself. Otherwise a panel that
    // merely lies around the object and swallows the press would pass for its button.
    const auto widget = taker->Get<Widget>();
    return taker->IsWithin(object) || (object.IsWithin(*taker) && widget && widget->IsTappable());
}

// The search for the list starts at the parent, so an object with a scroll view of its own is not
// told to scroll within itself. A widget whose position is already inside the list's rectangle
// stays put, which keeps the repeated calls from `Reach` from moving the list again.
void ScrollIntoView(const Object& object) {
    const auto widget = object.Get<Widget>();
    const auto list = object.Parent() ? object.Parent()->GetInParent<ScrollView>() : nullptr;
    if (widget && list && !list->ScreenRect().Contains(widget->ScreenPosition()))
        list->ScrollTo(*widget);
}

// Explains a failed `Reach` by the state at the end of the wait. It looks at the first object of
// the name alone, though `Reach` tried the others too.
std::string WhyOutOfReach(std::string_view name, Vec2 where) {
    const auto objects = Game::FindAll(name);
    if (objects.empty())
        return "it is not there";
    const auto point = PointOn(*objects.front(), where);
    if (!point)
        return "it is neither a widget nor a tap target";
    if (!Input::IsEnabled())
        return "input is switched off";
    const Ref<Object> taker = Input::TakerAt(*point);
    return fmt::format("the press at ({:.0f}, {:.0f}) goes to {}", point->x, point->y,
                       taker ? taker->Path() : "nothing");
}

// The moves are even steps that end at `to`: with four frames they stand at 1/4, 1/2, 3/4 and the
// whole way. The cast keeps the fraction from being an integer division, which would hold the
// finger at `from` until the last frame. With no frames, down and up fall within the same frame.
// The closing step lets the game act on the release before the caller looks.
void Stroke(Vec2 from, Vec2 to, int frames) {
    Touch(Phase::Down, from);
    for (int frame = 1; frame <= frames; ++frame) {
        Game::Step();
        if (from != to)
            Touch(Phase::Move, Lerp(from, to, static_cast<float>(frame) / frames));
    }
    Touch(Phase::Up, to);
    Game::Step();
}

std::vector<Ref<Label>> VisibleLabels() {
    std::vector<Ref<Label>> labels;
    for (const auto& widget : Interface::VisibleWidgets())
        if (const auto label = widget.As<Label>(); label && !label->GetText().empty())
            labels.push_back(label);
    return labels;
}

} // namespace

// After a timeout the state is read again to name the cause; when input is off and the interface
// is busy too, the input is blamed.
void WaitUntilReady(float seconds) {
    if (!Game::StepUntil([] { return Input::IsEnabled() && !IsInterfaceBusy(); }, seconds))
        throw PlayError(Input::IsEnabled() ? "the interface stays busy" : "input stays switched off");
}

Vec2 Reach(std::string_view name, Vec2 where) {
    // Written by the predicate as it tries the objects. `any_of` stops at the first that can be
    // reached, so on success this holds that object's point; what failed tries leave here is not
    // returned, since the timeout throws.
    Vec2 found;
    const auto reachable = [&](const Ref<Object>& object) {
        ScrollIntoView(*object);
        const auto point = PointOn(*object, where);
        found = point.value_or(Vec2());
        return point && Reaches(*object, *point);
    };
    if (!Game::StepUntil([&] { return std::ranges::any_of(Game::FindAll(name), reachable); }, tapPatience))
        throw PlayError(fmt::format("cannot press {}: {}", name, WhyOutOfReach(name, where)));
    return found;
}

void Tap(std::string_view name, Vec2 where) {
    const Vec2 point = Reach(name, where);
    Stroke(point, point, framesPerPress);
}

// Takes a third of a second: at 60 frames a second, 20 moves. The start is the object's middle and
// must be reachable, while the end is not checked and may lie off the object.
void Drag(std::string_view name, Vec2 by) {
    const Vec2 point = Reach(name);
    Stroke(point, point + by, Time::FramesPerSecond / 3);
}

void Type(std::string_view name, std::string_view text) {
    using Kind = platform::TextEvent::Kind;
    Tap(name);
    const engine::Ref<engine::TextField> field = engine::TextField::Focused();
    // The focused field is compared with the last part of the path, so "window/name" asks for
    // "name". Without a slash `rfind` gives `npos`, which wraps to 0 on adding one and leaves the
    // whole name.
    if (!field || field->Owner().GetName() != name.substr(name.rfind('/') + 1))
        throw PlayError(fmt::format("{} takes no typing", name));
    // No frame is stepped in this loop, so it relies on each erase changing the text within
    // `Feed`.
    while (!field->GetText().empty())
        Input::Feed(platform::TextEvent{Kind::Erase, {}});
    Input::Feed(platform::TextEvent{Kind::Insert, std::string(text)});
    Game::Step();
}

namespace {

/// The field that has the keyboard, or a complaint.
engine::Ref<engine::TextField> Typing() {
    // `Write` and `PressEditKey` call this for its exception alone, so that a script fails at once
    // when there is no field to take its input.
    const engine::Ref<engine::TextField> field = engine::TextField::Focused();
    if (!field || !field->IsRunning())
        throw PlayError("no text field has the keyboard");
    return field;
}

} // namespace

void Write(std::string_view text) {
    Typing();
    Input::Feed(platform::TextEvent{platform::TextEvent::Kind::Insert, std::string(text)});
    Game::Step();
}

void PressEditKey(std::string_view chord) {
    using Kind = platform::TextEvent::Kind;
    static constexpr std::pair<std::string_view, Kind> keys[] = {
        {"ctrl+a", Kind::SelectAll}, {"backspace", Kind::Erase}, {"delete", Kind::EraseForward},
        {"left", Kind::Left},        {"right", Kind::Right},     {"home", Kind::Home},
        {"end", Kind::End},          {"enter", Kind::Submit},    {"tab", Kind::Next},
    };
    // "shift+home" becomes "home" with the flag set. Shift goes with the four caret moves only, so
    // "shift+delete" is refused, while "ctrl+a" is a key of the table as a whole. The chord is
    // checked before the field, so a misspelt one is reported even when nothing has the keyboard.
    const bool shift = chord.starts_with("shift+");
    const std::string_view key = shift ? chord.substr(6) : chord;
    const auto found = std::ranges::find(keys, key, &std::pair<std::string_view, Kind>::first);
    if (found == std::end(keys) || (shift && found->second != Kind::Left && found->second != Kind::Right &&
                                    found->second != Kind::Home && found->second != Kind::End))
        throw PlayError(fmt::format("{} is no key of editing", chord));
    Typing();
    Input::Feed(platform::TextEvent{found->second, {}, shift});
    Game::Step();
}

void Back() {
    // The result is dropped on purpose of the wait's limit: unlike `WaitUntilReady`, this presses
    // the key even if the interface is still busy when the patience runs out.
    Game::StepUntil([] { return Input::IsEnabled() && !IsInterfaceBusy(); }, tapPatience);
    PressBack();
}

// The step between the two events gives the game a frame in which the key is down.
void PressBack() {
    SetKey(platform::Key::Back, true);
    Game::Step();
    SetKey(platform::Key::Back, false);
    Game::Step();
}

// Callers think in design pixels and the event carries scaled ones: at a scale of 2, (100, 50) is
// sent as (200, 100).
void Touch(Phase phase, Vec2 point, int finger) {
    Input::Feed(platform::PointerEvent{
        .phase = phase, .id = finger, .x = point.x * Screen::Scale(), .y = point.y * Screen::Scale()});
}

void SetKey(platform::Key key, bool down) {
    Input::Feed(platform::KeyEvent{key, down});
}

MonkeyCount Monkey(int actions, const std::function<void()>& beforeEach) {
    // One draw from the shared generator seeds a separate one, so the monkey's own rolls take
    // nothing more from the shared sequence.
    Generator dice(Random().Next());
    // Braces evaluate from left to right, so x is drawn before y and the same seed gives the same
    // points.
    const auto anywhere = [&] { return Screen::Size() * Vec2{dice.Value(), dice.Value()}; };
    MonkeyCount count;
    const std::int64_t firstFrame = Time::Frame();
    std::optional<std::int64_t> busySince;
    for (int action = 0; action < actions; ++action) {
        // Calling an empty `std::function` throws, hence the test. It runs before the counts
        // below, which therefore see whatever it changed.
        if (beforeEach)
            beforeEach();
        ++count.inputs;
        count.inBattle += duskhold::SceneConstant::IsInBattleScene() ? 1 : 0;
        const bool busy = !Input::IsEnabled() || IsInterfaceBusy();
        count.whileBusy += busy ? 1 : 0;
        // Keeps the frame of the first busy look in a row and clears it at a free one. Busy looks
        // at frames 100, 130 and 150 make the longest time 50; a single busy look makes 0, and a
        // spell between two looks goes unseen.
        busySince = busy ? busySince.value_or(Time::Frame()) : std::optional<std::int64_t>();
        count.longestBusy = std::max(count.longestBusy, busySince ? Time::Frame() - *busySince : 0);
        // One roll chooses the action, against limits that add up: below 0.6 a tap on something
        // tappable, the next 0.08 a tap anywhere, the next 0.1 a drag, and so on. With nothing
        // tappable, a roll below 0.6 falls through to the tap anywhere.
        const float choice = dice.Value();
        const auto tappable = Input::Tappable();
        if (choice < 0.6f && !tappable.empty()) {
            const Object& object = *tappable[dice.Range(0, static_cast<int>(tappable.size()))];
            const Vec2 point = PointOn(object, {dice.Range(0.2f, 0.8f), 0.5f}).value();
            Stroke(point, point, dice.Range(0, framesPerPress));
            // Now and then twice, as an impatient finger does, before the first has had its effect.
            if (dice.Value() < 0.1f) {
                Game::Step(dice.Range(0, 6));
                // The point is not looked up again, so this press lands on whatever has come to
                // that place since the first.
                Stroke(point, point, dice.Range(0, framesPerPress));
            }
        } else if (choice < 0.68f) {
            const Vec2 point = anywhere();
            Stroke(point, point, framesPerPress);
        } else if (choice < 0.78f) {
            const Vec2 from = anywhere(), to = anywhere();
            Stroke(from, to, dice.Range(1, Time::FramesPerSecond));
        } else if (choice < 0.86f) {
            PressBack();
        } else if (choice < 0.9f) {
            const Vec2 point = anywhere();
            // The event is fed directly, so it needs the scaling that `Touch` does for the finger.
            // The amount runs from -3 to 3, as the upper bound is left out, and may be 0.
            Input::Feed(platform::WheelEvent{point.x * Screen::Scale(), point.y * Screen::Scale(),
                                             static_cast<float>(dice.Range(-3, 4))});
            Game::Step();
        } else if (choice < 0.94f) {
            const auto key = static_cast<platform::Key>(dice.Range(1, 5));
            SetKey(key, true);
            Game::Step(dice.Range(1, Time::FramesPerSecond));
            SetKey(key, false);
            Game::Step();
        } else if (choice < 0.97f) {
            // A second finger comes down while the first is held, and either may lift first.
            const Vec2 fingers[] = {anywhere(), tappable.empty() ? anywhere() : PointOn(*tappable.front(), {}).value()};
            // The identifiers are 1 and 2, so the game can tell the two fingers apart. The second
            // presses the corner of the first tappable object, if there is one.
            const auto finger = [&](Phase phase, int index) {
                const Vec2 point = fingers[index] * Screen::Scale();
                Input::Feed(platform::PointerEvent{.phase = phase, .id = index + 1, .x = point.x, .y = point.y});
            };
            finger(Phase::Down, 0);
            Game::Step();
            finger(Phase::Down, 1);
            Game::Step(dice.Range(1, framesPerPress));
            // Either 0 or 1, so that `1 - firstUp` is the other finger and both are lifted
            // whatever the roll.
            const int firstUp = dice.Range(0, 2);
            finger(Phase::Up, firstUp);
            Game::Step();
            finger(Phase::Up, 1 - firstUp);
            Game::Step();
        } else {
            // The window loses the focus in the middle of a press, for a moment or a while, and gets it back.
            const Vec2 point = anywhere();
            Touch(Phase::Down, point);
            Game::Step();
            Touch(Phase::Cancel, point);
            Application::SetPaused(true);
            // No frame is stepped while paused, so the game meets the whole gap at once when it
            // resumes: up to five seconds four times in five, otherwise a minute to two hours.
            platform::Clock::Advance(dice.Value() < 0.8f ? dice.Range(0.f, 5.f) : dice.Range(60.f, 7200.f));
            Application::SetPaused(false);
            Game::Step();
        }
        // Often too soon for the interface, which is the point.
        Game::Wait(dice.Value() < 0.3f ? dice.Range(0.f, 0.1f) : dice.Range(0.3f, 0.8f));
        // The request is withdrawn in the same turn in which it is counted, so it neither ends the
        // run nor counts again at the next input.
        count.quits += Application::IsQuitting() ? 1 : 0;
        Application::CancelQuit();
    }
    // A yes to leaving the game quits once its window has closed, which may be after the last input.
    Game::StepUntil([] { return Input::IsEnabled() && !IsInterfaceBusy(); }, tapPatience);
    count.quits += Application::IsQuitting() ? 1 : 0;
    Application::CancelQuit();
    count.frames = Time::Frame() - firstFrame;
    return count;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const auto& label : VisibleLabels())
        texts.push_back(WithoutTags(label->GetText()));
    return texts;
}

// Line breaks count as spaces, so "Log out anyway?" is found in "Log out\nanyway?". The words must
// stand within one label, in the same case.
bool Sees(std::string_view words) {
    return std::ranges::any_of(VisibleTexts(), [&](std::string text) {
        std::ranges::replace(text, '\n', ' ');
        return text.find(words) != std::string::npos;
    });
}

std::string Look() {
    std::vector<std::string> windows, tappable, spilling;
    for (const auto& window : Scene::FindAll<WindowBase>())
        windows.push_back(window->Owner().GetName());
    for (const auto& object : Input::Tappable())
        tappable.push_back(object->GetName());
    for (const auto& label : VisibleLabels())
        if (label->Overflows())
            spilling.push_back(WithoutTags(label->GetText()));

    std::string report = fmt::format("{} {}\n  tap: {}\n  text: {}\n", Scene::ActiveName(), fmt::join(windows, " > "),
                                     fmt::join(tappable, " "), fmt::join(VisibleTexts(), " | "));
    // The line appears only when some label's text does not fit.
    if (!spilling.empty())
        report += fmt::format("  too long: {}\n", fmt::join(spilling, " | "));
    return report;
}

void Shot(const std::string& file) {
    // A bare file name has an empty parent path; made absolute first, it has the working folder as
    // its parent.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    Renderer::Capture().SavePng(file);
}

} // namespace test::Player
