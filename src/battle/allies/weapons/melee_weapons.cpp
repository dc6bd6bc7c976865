#include "battle/allies/hero/hero_move.h"
#include "battle/allies/weapons/weapon_events.h"
#include "battle/allies/weapons/weapon_kinds.h"
#include "battle/core/effects/effect.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/hits/movers.h"
#include "core/sound/sound_manager.h"
#include "core/util/chance.h"
#include "meta/perks/perk_announcements.h"
#include "meta/perks/weapon_perks.h"

namespace duskhold {
namespace {

using namespace UnitEventName;
using engine::Object;
using engine::Ref;

constexpr DamageType Melee = DamageType::MeleeDamage;

/// A blow that lands at once. Values: its share of the attack.
template <SoundGamePlay Sound>
class SlashPassive final : public PassiveWeaponBase {
public:
    SlashPassive() : PassiveWeaponBase(Melee) {}

private:
    void Execute(const UnitPtr& target, Object& point) override {
        SoundManager::Play(Sound);
        Hit(aPassive)(target);
        Object& aim = U::AimPoint(*target);
        if (const auto slash = Spawn(templateKey, point.Position(), {.target = aim, .castPoint = point}))
            slash->ShowImpact(aim.Position());
    }
};

/// Blades that circle the carrier for as long as their template lasts. Values: share of the attack, radius, cooldown.
class WeaponActive1000 final : public ActiveWeaponBase {
public:
    WeaponActive1000() : ActiveWeaponBase(Melee) {}

private:
    void OnInitData() override { cooldown = cActive; }
    void OnDie() override { PutAway(zone); }
    void OnRemove() override { PutAway(zone); }

    void OnActive() override {
        SoundManager::Play(SoundGamePlay::sword_clang);
        zone = SpawnAround(
            templateKey, {.castPoint = Point(UnitView::CastPoint), .OnTriggerAction = Hit(aActive), .radius = bActive});
        StartDuration(zone ? zone->timer : 0);
    }

    Ref<BattleComponent> zone;
};

/// Three widening rings. Values: the first radius, share of the attack, what each ring adds to the radius, cooldown.
class WeaponActive1002 final : public ActiveWeaponBase {
public:
    WeaponActive1002() : ActiveWeaponBase(Melee) {}

private:
    /// How many each ring can hit.
    static constexpr std::array RingCaps{2, 5, 8};
    /// Real seconds.
    static constexpr float RingPause = 0.4f;

    void OnInitData() override { cooldown = dActive; }

    void OnActive() override {
        StartDuration(RingPause * RingCaps.size());
        SoundManager::Play(SoundGamePlay::weapon_41002_active);
        engine::Run(this, Whirl(Hit(bActive)));
    }

    engine::Task<> Whirl(WeaponHit hit) {
        float radius = aActive;
        for (const int cap : RingCaps) {
            Ring(hit, radius, cap);
            radius += cActive;
            co_await engine::WaitRealSeconds(RingPause);
        }
    }

    void Ring(WeaponHit hit, float radius, int cap) const {
        struct Tally {
            Ref<BattleComponent> ring;
            int struck = 0;
        };
        const auto tally = std::make_shared<Tally>();
        const auto strike = [tally, hit, cap](const UnitPtr& target) {
            if (tally->struck++ >= cap)
                return;
            tally->ring->ShowImpact(U::AimPoint(*target).Position());
            hit(target);
        };
        tally->ring = Spawn(templateKey, unit->Position(),
                            {.castPoint = Point(UnitView::CastPoint),
                             .OnTriggerAction = strike,
                             .radius = radius,
                             .isShowImpact = false});
    }
};

/// A vortex whose hits heal the carrier. Values: share of the attack, share of that which heals, cooldown.
class WeaponActive1005 final : public ActiveWeaponBase {
public:
    WeaponActive1005() : ActiveWeaponBase(Melee) {}

private:
    void OnInitData() override {
        cooldown = cActive;
        ListenUnit(PerkEvent::Perk1005UniqueActive, [this] { OnActive(); });
    }
    void OnDie() override { PutAway(bullet); }
    void OnRemove() override { PutAway(bullet); }

    void OnActive() override {
        if (unit->IsDie())
            return;
        SoundManager::Play(SoundGamePlay::weapon_41005_passive);
        const auto drain = [carrier = unit, hit = Hit(aActive), share = bActive](const UnitPtr& target) {
            hit(target);
            carrier->HealthChange(hit.damage * share);
        };
        bullet = SpawnAround(templateKey, {.castPoint = Point(UnitView::CastPoint), .OnTriggerAction = drain});
    }

    Ref<BattleComponent> bullet;
};

/// A sweep that hits all it catches. Values: share of the attack, radius.
class WeaponPassive1005 final : public PassiveWeaponBase {
public:
    WeaponPassive1005() : PassiveWeaponBase(Melee) {}

private:
    void Execute(const UnitPtr& target, Object& point) override {
        SoundManager::Play(SoundGamePlay::weapon_41005_passive);
        Object& aim = U::AimPoint(*target);
        const auto sweep =
            Spawn(templateKey, point.Position(),
                  {.target = aim, .castPoint = point, .OnTriggerAction = Hit(aPassive), .radius = bPassive});
        if (sweep)
            sweep->ShowImpact(aim.Position());
    }
};

/// A fissure that stuns. Values: share of the attack, seconds of the stun, length, cooldown.
class WeaponActive1013 final : public ActiveWeaponBase {
public:
    WeaponActive1013() : ActiveWeaponBase(Melee) {}

private:
    /// With no enemy this near, it runs the way the carrier last rode.
    static constexpr float AimRadius = 5;

    void OnInitData() override {
        cooldown = dActive;
        stun->SetDuration(bActive, this);
        ListenUnit(CharacterEvent::Joystick, [this](engine::Vec2 stick) {
            if (stick != engine::Vec2{})
                lastDirection = stick;
        });
    }

    void OnActive() override {
        const engine::Vec2 origin = unit->Position();
        const Object* aim =
            U::GetNearestTarget(origin, AimRadius, engine::MaskOf(GameLayers::Enemy), std::numeric_limits<int>::max());
        const auto strike = [hit = Hit(aActive), stun = stun](const UnitPtr& target) {
            hit(target);
            EffectInGameService::AddEffect(stun, target);
        };
        const auto fissure =
            Spawn(templateKey, origin,
                  {.castPoint = Point(UnitView::ActivePoint), .OnTriggerAction = strike, .radius = cActive});
        // The template runs along its negative x axis.
        if (fissure)
            fissure->Owner().SetLocalRotation((-(aim ? aim->Position() - origin : lastDirection)).Angle());
    }

    EffectPtr stun = EffectFactory::Get(EffectID::Stun);
    engine::Vec2 lastDirection;
};

/// A smash on the ground under the target, which a perk lets stun it. Values: share of the attack.
class WeaponPassive1013 final : public PassiveWeaponBase {
public:
    WeaponPassive1013() : PassiveWeaponBase(Melee) {}

private:
    void OnInitData() override {
        ListenUnit(PerkEvent::Perk1013Rare, [this](const PerkDataDelivery& perk) {
            chanceStunRare = perk.a;
            stun->SetDuration(perk.b, this);
        });
    }

    void Execute(const UnitPtr& target, Object& point) override {
        const auto strike = [hit = Hit(aPassive), chance = chanceStunRare, stun = stun, target](const UnitPtr& caught) {
            hit(caught);
            if (U::IsTrigger(chance))
                EffectInGameService::AddEffect(stun, target);
        };
        Spawn(templateKey, target->Position(),
              {.target = target->UnitTransform(), .castPoint = point, .OnTriggerAction = strike});
    }

    EffectPtr stun = EffectFactory::Get(EffectID::Stun);
    float chanceStunRare = 0;
};

} // namespace

WeaponParts Weapons::KnightsSword() {
    return Make<WeaponActive1000, SlashPassive<SoundGamePlay::weapon_41000_passive>>();
}

WeaponParts Weapons::WhirlwindAxe() {
    return Make<WeaponActive1002, SlashPassive<SoundGamePlay::weapon_41002_passive>>();
}

WeaponParts Weapons::BloodScythe() {
    return Make<WeaponActive1005, WeaponPassive1005>();
}

WeaponParts Weapons::QuakeHammer() {
    return Make<WeaponActive1013, WeaponPassive1013>();
}

} // namespace duskhold
