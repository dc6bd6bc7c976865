/// The stick that walks the hero. It comes to the finger wherever the field is touched, and letting go of it on a
/// build slot starts building there.
#pragma once

#include "engine/ui/joystick.h"
#include "engine/ui/signal.h"

#include <array>

namespace duskhold {

/// A dynamic stick trails a finger that goes beyond its rim.
enum class JoystickType { Floating, Dynamic };

class VariableJoystick final : public engine::WidgetOf<VariableJoystick, engine::Joystick> {
public:
    explicit VariableJoystick(JoystickType type = JoystickType::Dynamic);

    /// Null outside a battle.
    static engine::Ref<VariableJoystick> Current();

    engine::Signal<> OnPointerDownAction;
    /// Not for a press that was taken away.
    engine::Signal<> OnPointerUpAction;

private:
    void OnCreate() override;
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void HandleInput(engine::Vec2 offset) override;
    void ShowArrow();

    JoystickType joystickType;
    /// One for each quadrant.
    std::array<engine::Ref<engine::Image>, 4> arrows;
};

} // namespace duskhold
