#include "battle/allies/missiles.h"
#include "battle/allies/weapons/weapon_events.h"
#include "battle/allies/weapons/weapon_kinds.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/hits/movers.h"
#include "core/sound/sound_manager.h"
#include "core/util/chance.h"
#include "meta/perks/perk_announcements.h"

namespace duskhold {
namespace {

using namespace UnitEventName;
using engine::Object;
using engine::Ref;

constexpr DamageType Ranged = DamageType::RangedDamage;
constexpr float ArrowSpeed = 13;

void Shoot(const Missile& missile, Object& muzzle, const UnitPtr& target, WeaponHit hit) {
    SoundManager::Play(SoundGamePlay::arrow_shoot_1);
    missile.Fire(muzzle, target, hit);
}

/// A skill that shows an aura around its carrier for as long as it lasts.
class AuraActive : public ActiveWeaponBase {
public:
    AuraActive() : ActiveWeaponBase(Ranged) {}

protected:
    void StartAura(std::string_view path, float seconds) {
        StartDuration(seconds);
        PutAway(aura);
        aura = SpawnAround(path, {.existTime = seconds});
    }

    void OnFinishDuration() override { PutAway(aura); }

private:
    void FinishNight() override { PutAway(aura); }
    void OnRemove() override { PutAway(aura); }

    Ref<BattleComponent> aura;
};

/// A burst in which each swing is a volley. Values: the attack speed it adds, further targets, duration, each arrow's
/// share of the attack, cooldown.
class WeaponActive1001 final : public AuraActive {
public:
    void Dispose() override {
        ActiveWeaponBase::Dispose();
        isInDuration = false;
        durationThread.Dispose();
    }

private:
    void OnInitData() override {
        cooldown = eActive;
        attackSpeed = U::GetRpgStatModifier(RPGStatModType::BasePercent, aActive, this);
        ListenUnit(CharacterEvent::DoAttack, [this] { Volley(); });
    }

    void OnActive() override {
        isInDuration = true;
        StartAura(templateKey + "_aura", cActive);
        BattleManager::BonusStats(unit, RPGStatType::AttackSpeed, attackSpeed, cActive);
    }

    void OnFinishDuration() override {
        AuraActive::OnFinishDuration();
        isInDuration = false;
    }

    void Volley() {
        if (!isInDuration)
            return;
        for (const UnitPtr& target : unit->GetDetectTargetToAttackList(engine::Truncate(bActive) + 1))
            Shoot({templateKey, Missile::Arc, ArrowSpeed}, Point(UnitView::PassivePoint), target, Hit(dActive));
    }

    ModifierPtr attackSpeed;
    bool isInDuration = false;
};

/// An arrow, except while the volley takes its place. Values: share of the attack.
class WeaponPassive1001 final : public PassiveWeaponBase {
public:
    WeaponPassive1001() : PassiveWeaponBase(Ranged) {}

private:
    void Execute(const UnitPtr& target, Object& point) override {
        if (!isInDurationActive)
            Shoot({templateKey, Missile::Arc, ArrowSpeed}, point, target, Hit(aPassive));
    }
};

/// Values: the attack speed it adds, duration, cooldown.
class HasteActive final : public AuraActive {
    void OnInitData() override {
        cooldown = cActive;
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, aActive, this);
    }

    void OnActive() override {
        BattleManager::BonusStats(unit, RPGStatType::AttackSpeed, statModifier, bActive);
        StartAura(templateKey, bActive);
    }

    ModifierPtr statModifier;
};

/// A bolt of lightning. Values: share of the attack.
class WeaponPassive1003 final : public PassiveWeaponBase {
public:
    WeaponPassive1003() : PassiveWeaponBase(Ranged) {}

private:
    void Execute(const UnitPtr& target, Object& point) override {
        Shoot({templateKey, Missile::Straight, Weapons::BoltSpeed(*unit)}, point, target, Hit(aPassive));
    }
};

/// A bolt of ice, which a perk may split between three targets. Values: share of the attack.
class WeaponPassive1006 final : public PassiveWeaponBase {
public:
    WeaponPassive1006() : PassiveWeaponBase(Ranged) {}

    void Passive() override {
        if (!U::IsTrigger(trigger))
            return PassiveWeaponBase::Passive();
        for (const UnitPtr& target : unit->GetDetectTargetList(3))
            Execute(target, Point(UnitView::PassivePoint));
    }

private:
    void OnInitData() override {
        ListenUnit(PerkEvent::Perk1006UniqueSkill, [this](const PerkDataDelivery& perk) { trigger = perk.a; });
    }

    void Execute(const UnitPtr& target, Object& point) override {
        Shoot({templateKey, Missile::Straight, 35}, point, target, Hit(aPassive));
    }

    /// The chance of the split.
    float trigger = 0;
};

/// A burst of water on the target, which a perk may double. Values: share of the attack, radius.
class WeaponPassive1007 final : public PassiveWeaponBase {
public:
    WeaponPassive1007() : PassiveWeaponBase(Ranged) {}

private:
    void OnInitData() override {
        ListenUnit(PerkEvent::Perk1007Unique, [this](const PerkDataDelivery& perk) { uniqueTrigger = perk.a; });
    }

    void Execute(const UnitPtr& target, Object& point) override {
        const WeaponHit hit = Hit(U::IsTrigger(uniqueTrigger) ? 2 * aPassive : aPassive);
        Object& torso = U::AimPoint(*target);
        Spawn(templateKey, torso.Position(),
              {.target = torso, .castPoint = point, .OnTriggerAction = hit, .radius = bPassive});
    }

    float uniqueTrigger = 0;
};

/// Does no harm itself: it is a quick way to set off the perks that answer a cast. Values: unused, duration, cooldown.
class WeaponActive1012 final : public AuraActive {
    void OnInitData() override { cooldown = cActive; }
    void OnActive() override { StartAura(templateKey, bActive); }
};

/// A blast under the target. Values: share of the attack, radius.
class WeaponPassive1012 final : public PassiveWeaponBase {
public:
    WeaponPassive1012() : PassiveWeaponBase(Ranged) {}

private:
    void Execute(const UnitPtr& target, Object& point) override {
        Spawn(templateKey, target->Position(),
              {.target = target->UnitTransform(),
               .castPoint = point,
               .OnTriggerAction = Hit(aPassive),
               .radius = bPassive});
    }
};

} // namespace

WeaponParts Weapons::HuntersBow() {
    return Make<WeaponActive1001, WeaponPassive1001>();
}

WeaponParts Weapons::StormRod() {
    return Make<HasteActive, WeaponPassive1003>();
}

WeaponParts Weapons::FrostCrossbow() {
    return Make<HasteActive, WeaponPassive1006>();
}

WeaponParts Weapons::TideTrident() {
    return Make<HasteActive, WeaponPassive1007>();
}

WeaponParts Weapons::DragonCannon() {
    return Make<WeaponActive1012, WeaponPassive1012>();
}

} // namespace duskhold
