/// The player's presses, wheel and keys, and who receives them. Points are design pixels on the screen.
///
/// The top-most widget that takes presses has a press until its release, unless a scroll view around it claims the
/// drag. A tap that no widget took goes to the world's tap targets.
#pragma once

#include "engine/ui/signal.h"
#include "engine/ui/widget.h"
#include "platform/input.h"

namespace engine {

/// Lets a world object be tapped.
class TapTarget final : public Component {
public:
    /// `area` is in the object's own frame, in world units. Where areas overlap, the nearest centre wins.
    TapTarget(Rect area, std::function<void()> action);

    /// Where to tap it.
    Vec2 ScreenPosition() const;

    Rect area;
    Signal<> tapped;
};

namespace Input {

/// Handlers run before this returns.
void Feed(const platform::InputEvent& event);
/// Begins a frame; only the frame loop calls it.
void Step();

/// Whether no `InputHold` stands. While one does, new presses, the wheel and the directions are dropped.
bool IsEnabled();

/// Whether a finger is down on a widget or a world object, from its press until its release.
bool IsPressing();
/// Whether the back key went down for this frame, held or not.
bool BackPressed();
/// Where presses began for this frame, whoever took them.
const std::vector<Vec2>& NewPresses();
/// The held direction keys: each of x (right) and y (up) is -1, 0 or 1.
Vec2 KeyAxes();
/// Whether the letter key, 'a' to 'z', is held, or went down for this frame. Both are false while input is held.
bool LetterHeld(char letter);
bool LetterPressed(char letter);

/// The widget that a press there would go to; a busy canvas answers for all in and behind it.
Ref<Widget> WidgetAt(Vec2 point);
/// The world object that a tap there would go to.
Ref<TapTarget> TargetAt(Vec2 point);
/// The object of either, and null while input is held.
Ref<Object> TakerAt(Vec2 point);
/// The objects that would answer a tap at their centre just now.
std::vector<Ref<Object>> Tappable();

} // namespace Input

/// Keeps all input off for as long as it lives: the first hold cancels the presses under way, and input comes back
/// when the last one is released. A hold is owned like anything else, by a routine's frame or a component, so it lets
/// go however its owner ends, and holders that overlap never turn input on under each other.
///
///     const engine::InputHold noInput;   // until the end of the routine, even one that throws or is stopped
class [[nodiscard("input comes back as soon as the hold is dropped")]] InputHold {
public:
    InputHold();
    ~InputHold() { Release(); }
    InputHold(InputHold&& other) noexcept;
    InputHold& operator=(InputHold&& other) noexcept;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    /// Lets go before the owner ends; a second call does nothing.
    void Release();

private:
    bool held = false;
};

} // namespace engine
