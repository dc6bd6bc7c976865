/// A rider, such as the hero: a mount, a body in its saddle and a weapon in the body's hand, each the look of an item.
/// The weapon has an animator of its own, so that the rider can strike while the mount runs.
#pragma once

#include "battle/core/characters/character_animator.h"
#include "battle/core/characters/character_frame.h"

namespace engine {
class RigView;
}

namespace duskhold {

/// Item ids. An empty slot shows the starter item's look.
struct Outfit {
    /// What the player has equipped.
    static Outfit Equipped();

    /// Also for a preview outside battle, which has no weapon animator.
    void Dress(engine::RigView& rig, engine::Ref<engine::Animator> weaponAnimator = {}) const;

    int weapon = GameConstant::NULL_NUMBER;
    int mount = GameConstant::NULL_NUMBER;
    int hero = GameConstant::NULL_NUMBER;
};

struct WeaponLook {
    int id = 0;
    /// The rider's motion for a blow, and the fraction of it at which the blow lands.
    engine::Name motion;
    float strikeAt = 0.4f;
    DamageType damageType = DamageType::MeleeDamage;
    /// What it gives its bearer.
    std::vector<UnitAttributeType> unitAttributeType;
    /// Whether it is pointed at the target, not swung.
    bool aims = false;
    /// Where its effects start, from the saddle, in world units.
    engine::Vec2 muzzle;
};
BOOST_DESCRIBE_STRUCT(WeaponLook, (), (id, motion, strikeAt, damageType, unitAttributeType, aims, muzzle))

struct RiderLooks {
    static constexpr std::string_view file = "GamePlay/Allies/riders";

    static const RiderLooks& Get();

    /// The last one for an id that has none.
    const WeaponLook& Weapon(int id) const;

    CharacterLook rider;
    engine::Vec2 saddle;
    std::vector<WeaponLook> weapons;
};
BOOST_DESCRIBE_STRUCT(RiderLooks, (), (rider, saddle, weapons))

/// The weapon in a rider's hand. Its attack clip sends the bearer "DoAttack", so its pace is the bearer's attack rate.
class WeaponAnimator final : public engine::Component {
public:
    WeaponAnimator(const WeaponLook& look, engine::Ref<engine::RigView> rig) : look(look), rig(rig) {}

    /// With `isRotate`, the rider turns in the saddle and points it at each target.
    void SetAttribute(UnitPtr bearer, bool isRotate);
    /// Takes its attributes and its listener off the bearer, and its object with them.
    void Discard();
    void Attack(float speed);
    void Idle();
    engine::Animator& GetAnimator() const { return *animator; }

    const WeaponLook& look;

private:
    void OnAttach() override;
    void Rotate();
    void Pose(bool backwards, float degrees);

    engine::Ref<engine::RigView> rig;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Object> passivePoint;
    UnitPtr unit;
    AttributeList attributeList;
};

/// What the animators of the hero and of the hero-like troops share.
class RiderAnimator : public CharacterAnimator {
protected:
    /// Assembles the three pieces, in place of any before.
    void Wear(const Outfit& outfit, bool isRotate);
    /// Plays the weapon's blow at that speed.
    void Swing(float speed);

    void OnRemoveUnit() override;
    void IdleAnim() override;
    void MoveAnim() override;

    engine::Ref<engine::RigView> rig;
    engine::Ref<WeaponAnimator> lastWeapon;
};

} // namespace duskhold
