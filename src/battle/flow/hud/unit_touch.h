/// The designers' touch on the battle: a press on a unit opens the stat inspector for it. It polls while a designer
/// is logged in to the hidden panel, and rests while the inspector that it opened is open.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace duskhold {

class MouseMove {
public:
    virtual ~MouseMove() = default;

    /// One poll of the presses that began this frame: the first of them is a touch's beginning. Nothing while
    /// `isPause`.
    virtual void Update();
    /// The unit under a screen point, or null. A press that a control of the screen takes finds none.
    virtual UnitPtr ObjectClicked(engine::Vec2 screenPosition) const;
    virtual void TouchHold(engine::Vec2) {}
    virtual void TouchEnd(engine::Vec2) {}
    /// Opens the inspector for the unit there, if there is one, and rests until it closes.
    virtual void TouchBegin(engine::Vec2 position);

    /// The unit last pressed.
    UnitPtr currentUnit;
    bool isPause = false;
};

namespace GamePlayLifeCycle {
/// A new touch handler for the battle that starts.
void Init();
/// The battle's, or null outside a battle.
MouseMove* MoveMouse();
} // namespace GamePlayLifeCycle

/// Makes the battle's touch handler and polls it every frame while a designer is logged in.
class GamePlayLifeCycleDriver final : public engine::Component {
    void OnCreate() override { GamePlayLifeCycle::Init(); }
    void OnUpdate() override;
    void OnDestroy() override;
};

} // namespace duskhold
