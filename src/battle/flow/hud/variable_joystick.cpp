/*
 * Places the stick under the finger, lets a dynamic one trail it, and lights the arrow of the
 * quadrant it points to. The base Joystick does the steering; the overrides here move and dress
 * its background around those calls. Letting go fires OnPointerUpAction, whose listener from the
 * constructor pauses the battle and opens building when the hero stands in the sought slot.
 */
#include "battle/flow/hud/variable_joystick.h"

#include "battle/allies/hero/hero_move.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/on_map/build_slot.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_part.h"
#include "battle/core/units/unit_events.h"
#include "core/events/events.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "ui/theme/theme.h"
#include "ui/windows/battle_pause.h"

namespace duskhold {

using namespace engine;

namespace {

/// In radii: how far the finger goes before a dynamic stick follows it.
constexpr float MoveThreshold = 1;
// Offsets from an anchor have y down, so -48 lies above the bottom edge.
constexpr Vec2 RestingPlace{56, -48};
constexpr float RestingOpacity = 0.7f;
constexpr float ArrowDistance = 104;
/// With y up.
constexpr std::array<Vec2, 4> Quadrants{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

Ref<VariableJoystick> current;

bool StandsIn(const UnitBattleInterface& hero, const BuildSlot& slot) {
    const auto physics = hero.GetUnit().Owner().GetInChildren<ICharacterPhysic>();
    const Ref<Collider> collider = physics ? physics->Owner().Get<Collider>() : nullptr;
    return collider && collider->IsTouching(slot.GetCollider());
}

// Does nothing unless a slot is sought and the hero's collider touches it, so an ordinary release
// only ends the walk.
void CheckBuild() {
    const Ref<BuildSlot> slot = BattleManager::State().buildSlotSeek;
    const UnitPtr hero = BattleManager::MainHero();
    if (!slot || !hero || !StandsIn(*hero, *slot))
        return;
    // The building sends "UnPaused" when the player has chosen.
    BattleBus().Emit(Battle::Paused);
    hero->Observer().Emit(UnitEventName::CharacterEvent::Idle);
    // Every body under the hero is stopped, so none carries on with the velocity it had at the
    // release.
    for (const auto& body : hero->GetUnit().Owner().GetAllInChildren<Body>())
        body->SetVelocity({});
    slot->Building()->Observer().Emit(UnitEventName::BuildingEvent::FinishHoldUpgrade);
    // Cleared so that the next release does not open the same slot again.
    BattleManager::State().buildSlotSeek = nullptr;
}

} // namespace

VariableJoystick::VariableJoystick(JoystickType type)
    : WidgetOf(Theme::PartPath("joystick_base"), Theme::PartPath("joystick_knob")), joystickType(type) {
    OnPointerUpAction.Add(CheckBuild);
}

Ref<VariableJoystick> VariableJoystick::Current() {
    return current;
}

void VariableJoystick::OnCreate() {
    current = this;
    HeroMove::SteerWith(this);
    Background().Named("joystick_bg").At(Anchor::BottomLeft, RestingPlace).SetOpacity(RestingOpacity);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        // Quadrants have y up and the layout y down, hence the flip. The upper left {-1, 1}
        // becomes about {-0.71, -0.71}, which puts its arrow some 74 left of and above the centre.
        const Vec2 outward = Vec2{Quadrants[i].x, -Quadrants[i].y}.Normalized();
        arrows[i] = Background().AddChild<Image>("arrow", Theme::PartPath("joystick_arrow"));
        arrows[i]->At(Anchor::Centre, outward * ArrowDistance).Hide();
        arrows[i]->Owner().SetLocalRotation(outward.Angle() + 90);
    }
}

void VariableJoystick::OnPointerDown(const Pointer& pointer) {
    Background().SetScreenPosition(pointer.position);
    Background().SetOpacity(1);
    Joystick::OnPointerDown(pointer);
    OnPointerDownAction();
}

void VariableJoystick::OnPointerUp(const Pointer& pointer) {
    Background().Owner().SetLocalPosition({});
    Background().SetOpacity(RestingOpacity);
    Joystick::OnPointerUp(pointer);
    for (const auto& arrow : arrows)
        arrow->Hide();
    // A cancelled press tidies the stick like any other but must not start building.
    if (!pointer.cancelled)
        OnPointerUpAction();
}

void VariableJoystick::HandleInput(Vec2 offset) {
    // The offset is in radii. At a length of 1.25 with a radius of 100, the base moves 25 towards
    // the finger, which brings the finger back to the rim.
    if (const float beyond = offset.Length() - MoveThreshold; joystickType == JoystickType::Dynamic && beyond > 0) {
        Object& base = Background().Owner();
        base.SetLocalPosition(base.LocalPosition() + Vec2{offset.x, -offset.y}.Normalized() * (beyond * Radius()));
    }
    Joystick::HandleInput(offset);
    ShowArrow();
}

void VariableJoystick::ShowArrow() {
    const Vec2 input = Direction();
    // On an axis or at rest no quadrant fits, so the arrows stay as they were.
    if (input.x == 0 || input.y == 0)
        return;
    // Both signs must match, so exactly one arrow shows: input {0.6, -0.3} picks {1, -1}, the
    // lower right.
    for (std::size_t i = 0; i < arrows.size(); ++i)
        arrows[i]->Show(input.x * Quadrants[i].x > 0 && input.y * Quadrants[i].y > 0);
}

} // namespace duskhold
