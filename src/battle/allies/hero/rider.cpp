/*
 * Assembles a rider from three items and keeps the weapon in step with the body. `Wear` replaces
 * the weapon object, binds the new one to the unit and dresses the rig, so it has to run before
 * `Swing`, `IdleAnim` or `MoveAnim`, which use the weapon unchecked. From then on the weapon's
 * clip sends the blow to the bearer's bus, and with `isRotate` an `Attack` event also turns and
 * aims the pose; idling or moving levels it again.
 */
#include "battle/allies/hero/rider.h"

#include <fmt/format.h>

#include "core/data/res_loader.h"
#include "engine/anim/rig_view.h"
#include "meta/items/item_service.h"

namespace duskhold {
namespace {

using namespace UnitEventName;

constexpr Outfit Starter{.weapon = GameConstant::WEAPON_DEFAULT, .mount = 3000, .hero = 4000};
/// The move speed at which a mount's gait plays at speed 1.
constexpr float GaitSpeed = 5;
/// Degrees above or below the level; beyond it the weapon would leave the hand's pose.
constexpr float SteepestAim = 55;

int OrStarter(int itemId, int starter) {
    return itemId == GameConstant::NULL_NUMBER ? starter : itemId;
}

std::string RigOf(const char* kind, int itemId, int starter) {
    return fmt::format("Graphics/Rigs/{}_{}", kind, OrStarter(itemId, starter));
}

} // namespace

Outfit Outfit::Equipped() {
    return {ItemService::GetCurrentWeaponPick(), ItemService::GetHorsePick(), ItemService::GetHeroPick()};
}

void Outfit::Dress(engine::RigView& rig, engine::Ref<engine::Animator> weaponAnimator) const {
    rig.SetRig(RigOf("mount", mount, Starter.mount));
    rig.Attach("saddle", RigOf("hero", hero, Starter.hero), weaponAnimator);
    rig.Attach("hand", RigOf("weapon", weapon, Starter.weapon));
}

const RiderLooks& RiderLooks::Get() {
    return ResLoader::Load<RiderLooks>();
}

const WeaponLook& RiderLooks::Weapon(int id) const {
    const auto found = std::ranges::find(weapons, id, &WeaponLook::id);
    // The list must not be empty, as `back` has nothing to return then.
    return found != weapons.end() ? *found : weapons.back();
}

void WeaponAnimator::OnAttach() {
    const float length = RiderLooks::Get().rider.attackLength;
    // The blow is an event inside the clip: a length of 0.5 and a `strikeAt` of 0.4 put it at 0.2.
    animator = Owner().Add<engine::Animator>(
        std::vector<engine::Clip>{
            {.state = "Idle", .motion = "idle"},
            {.state = "Attack",
             .motion = look.motion,
             .length = length,
             .events = {{CharacterEvent::DoAttack.GetName(), length * look.strikeAt}}},
        },
        engine::TimeBase::Game);
    Owner().SetLocalPosition(RiderLooks::Get().saddle);
    passivePoint = Owner().AddChild("muzzle");
    passivePoint->SetLocalPosition(look.muzzle);
}

void WeaponAnimator::SetAttribute(UnitPtr bearer, bool isRotate) {
    unit = std::move(bearer);
    attributeList = AttributeUnitFactory::Make(look.unitAttributeType, unit->GetUnit());
    animator->onEvent = [bearer = engine::Ref(&unit->GetUnit())](engine::Name event) {
        bearer->Observer().EmitClipEvent(event);
    };
    unit->View().BindingView(UnitView::PassivePoint, passivePoint);
    if (isRotate)
        unit->Observer().Listen(CharacterEvent::Attack, this, &WeaponAnimator::Rotate);
}

void WeaponAnimator::Discard() {
    attributeList.clear();
    unit->Observer().StopAll(this);
    Owner().SetActive(false);
    Owner().Destroy();
}

void WeaponAnimator::Attack(float speed) {
    animator->SetFloat("speed", speed);
    animator->Play("Attack");
}

void WeaponAnimator::Idle() {
    animator->Play("Idle");
    Pose(false, 0);
}

void WeaponAnimator::Rotate() {
    const UnitPtr target = unit->Observer().Latest(CharacterEvent::Attack);
    if (!target || unit->IsDie())
        return;
    const engine::Vec2 way = target->View().Transform(UnitView::Torso).Position() - Position();
    const bool mountFacesLeft = rig->Owner().LocalScale().x < 0;
    // Dropping the sign of x measures the slope alike on both sides: an offset of (-3, 3) is 45
    // degrees, while (1, 3) is about 72 and is clamped to 55.
    const float elevation = engine::Vec2{std::abs(way.x), way.y}.Angle();
    // The turn is relative to the mount, whose mirroring already carries the rider. A target on
    // the left gives true when the mount faces right, and false when it faces left.
    Pose((target->Position().x < unit->Position().x) != mountFacesLeft,
         look.aims ? std::clamp(elevation, -SteepestAim, SteepestAim) : 0);
}

void WeaponAnimator::Pose(bool backwards, float degrees) {
    const engine::Vec2 facing{backwards ? -1.f : 1.f, 1};
    if (Owner().LocalScale() != facing)
        Owner().SetLocalScale(facing);
    // A rig's y points down, and so its turns run the other way.
    rig->PlaceAttached("saddle", engine::Affine::From({}, 0, facing));
    rig->PlaceAttached("hand", engine::Affine::From({}, -degrees));
}

void RiderAnimator::Wear(const Outfit& outfit, bool isRotate) {
    // The old weapon goes first, so that its attributes are off the unit before the new ones come.
    if (lastWeapon)
        lastWeapon->Discard();
    rig = Owner().Get<engine::RigView>();
    const WeaponLook& look = RiderLooks::Get().Weapon(OrStarter(outfit.weapon, Starter.weapon));
    lastWeapon = Owner().AddChild("b_weapon").Add<WeaponAnimator>(look, rig);
    lastWeapon->SetAttribute(unit, isRotate);
    outfit.Dress(*rig, lastWeapon->GetAnimator());
}

void RiderAnimator::OnRemoveUnit() {
    // Emptying the reference keeps a later `Wear` from discarding the same weapon twice.
    if (const auto weapon = std::exchange(lastWeapon, nullptr))
        weapon->Discard();
}

void RiderAnimator::Swing(float speed) {
    lastWeapon->Attack(speed);
    RunAnimationWithName("Attack", speed);
}

void RiderAnimator::IdleAnim() {
    RunAnimationWithName("Idle");
    lastWeapon->Idle();
}

void RiderAnimator::MoveAnim() {
    const float speed = unit->GetStat(RPGStatType::MoveSpeed) / GaitSpeed;
    // A move speed of 7.5 plays the gait at 1.5; zero or less falls back to 1, so the mount does
    // not freeze or play backwards.
    RunAnimationWithName("Move", speed > 0 ? speed : 1);
    lastWeapon->Idle();
}

} // namespace duskhold
