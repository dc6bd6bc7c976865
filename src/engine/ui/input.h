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

/// The global switch. Off, it cancels the presses under way and drops new presses, the wheel and the directions.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Whether the back key went down for this frame, whatever the switch says.
bool BackPressed();
/// Where presses began for this frame, whoever took them.
const std::vector<Vec2>& NewPresses();
/// The held direction keys: each of x (right) and y (up) is -1, 0 or 1.
Vec2 KeyAxes();

/// The widget that a press there would go to; a busy canvas answers for all in and behind it.
Ref<Widget> WidgetAt(Vec2 point);
/// The world object that a tap there would go to.
Ref<TapTarget> TargetAt(Vec2 point);
/// The object of either, and null while the switch is off.
Ref<Object> TakerAt(Vec2 point);
/// The objects that would answer a tap at their centre just now.
std::vector<Ref<Object>> Tappable();

} // namespace Input
} // namespace engine
