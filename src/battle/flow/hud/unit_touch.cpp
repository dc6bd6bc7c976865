/*
 * Turns a designer's press into a stat inspector for the unit under it. The driver component owns
 * the handler's lifetime and polls it; each poll takes the first new press, looks for a unit there
 * and opens the modal. `isPause` then holds further presses back until no modal is left.
 */
#include "battle/flow/hud/unit_touch.h"

#include <memory>

#include "battle/core/units/unit_battle_interface.h"
#include "battle/core/units/unit_queries.h"
#include "battle/flow/views/screen_stat_inspector.h"
#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/input.h"
#include "engine/ui/joystick.h"
#include "meta/cheat/cheat_service.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

// Made by Init and released when the driver is destroyed, so a pointer from MoveMouse must not be
// kept beyond that.
std::unique_ptr<MouseMove> moveMouse;

} // namespace

void MouseMove::Update() {
    // Its own close button lets it go; a window that the battle's end closed must too.
    if (isPause && !UILoader::IsInTransition() && UILoader::Modals()->Count() == 0)
        isPause = false;
    if (isPause)
        return;
    const std::vector<engine::Vec2>& presses = engine::Input::NewPresses();
    if (presses.empty())
        return;
    TouchBegin(presses.front());
}

UnitPtr MouseMove::ObjectClicked(engine::Vec2 screenPosition) const {
    // The joystick lies over the whole field and shares its taps; any other control keeps its press.
    if (const engine::Ref<engine::Widget> widget = engine::Input::WidgetAt(screenPosition);
        widget && !dynamic_cast<const engine::Joystick*>(widget.Get()))
        return nullptr;
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera)
        return nullptr;
    const engine::Vec2 world = camera->ScreenToWorld(screenPosition);
    // With several colliders under the point, the first that leads to a unit wins; those that lead
    // to none are passed over.
    for (const engine::Collider* collider : engine::Physics::OverlapPoint(world, Masks::Enemies | Masks::Defenders))
        if (UnitPtr unit = U::GetTargetToAttack(collider->Owner()))
            return unit;
    return nullptr;
}

void MouseMove::TouchBegin(engine::Vec2 position) {
    // Set before the window checks, so it changes even when no inspector opens, and a press on
    // empty ground makes it null.
    currentUnit = ObjectClicked(position);
    // Over another window the touch is that window's.
    if (!currentUnit || UILoader::IsInTransition() || UILoader::Modals()->Count() > 0)
        return;
    isPause = true;
    UILoader::ShowModal(ModalKey::ToolTipTest, TooltipStatUnitProperty(currentUnit->UniqueId(), currentUnit->UnitId()));
}

void GamePlayLifeCycle::Init() {
    moveMouse = std::make_unique<MouseMove>();
}

MouseMove* GamePlayLifeCycle::MoveMouse() {
    return moveMouse.get();
}

void GamePlayLifeCycleDriver::OnUpdate() {
    // Asked every frame, so logging in during a battle takes effect without a new handler.
    if (moveMouse && CheatService::IsCheat())
        moveMouse->Update();
}

void GamePlayLifeCycleDriver::OnDestroy() {
    moveMouse.reset();
}

} // namespace duskhold
