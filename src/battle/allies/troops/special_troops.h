/// The troops that ride and fight like a second hero: the champion whom a story sends, and the copies of the player's
/// own hero that perks call up. Their weapon's passive is their basic hit.
#pragma once

#include "battle/allies/hero/rider.h"
#include "battle/allies/troops/troop.h"
#include "engine/base/event.h"

namespace duskhold {

class WeaponBase;

inline constexpr int SpecialTroopId = 24001;

/// Whoever spawns it sets both fields before `CreateRecord`.
class TroopStory final : public Troop {
public:
    using Troop::Troop;

    CharacterPtr CreateRecord() override;

    /// All three are of the highest rarity.
    Outfit outfit{.weapon = 1000, .mount = 3003, .hero = 4004};
    float ratePower = 1;
};

/// Its stats are the hero's.
class SpecialTroopsDataContainer final : public TroopsDataContainer {
public:
    using TroopsDataContainer::TroopsDataContainer;

    void ReInitStats() override;
    /// That of its weapon, once it is armed.
    DamageType GetDamageType() const override;
};

/// Gives a hero-like troop its look, its weapon and its items' stats, for one life.
class ArmedTroopAnimator : public RiderAnimator {
public:
    ArmedTroopAnimator();
    ~ArmedTroopAnimator() override;

    /// For "Attack" the mount stands, and only the weapon strikes.
    void RunAnimationWithName(engine::Name state, float speed = 1) override;
    /// Null until it is dressed.
    const WeaponLook* Weapon() const { return lastWeapon ? &lastWeapon->look : nullptr; }

protected:
    struct Kit {
        Outfit outfit;
        Rarity weapon;
        Rarity mount;
        Rarity hero;
        bool turnsToTarget;
    };

    void CastActive();

    /// Null when its weapon slot is empty.
    std::unique_ptr<WeaponBase> CurrentWeapon;

private:
    virtual Kit GetKit() const = 0;
    /// Takes up the events on which it casts. The weapon's passive hears each swing first.
    virtual void OnArmed() = 0;

    void OnInit() final;
    void OnRemoveUnit() final;
    void AttackAnim() final;
    void DieAnim() final;
    engine::Task<> InitObject();
    void ReInitStat(const Kit& kit);
};

/// Casts at its first blow, and again whenever its skill is ready.
class SpecialTroopAnimator final : public ArmedTroopAnimator {
    Kit GetKit() const override;
    void OnArmed() override;
};

/// Carries what the player has equipped, and casts only when a perk passes the hero's cast on.
class TroopCopyAnimator final : public ArmedTroopAnimator {
    Kit GetKit() const override;
    void OnArmed() override;
};

} // namespace duskhold

namespace duskhold::UnitEventName::TroopEvent {

inline constexpr engine::Event<> UpdateRadius = "UpdateRadius";

} // namespace duskhold::UnitEventName::TroopEvent
