// The perks of the weapons. Each item's tiers build on one another: the Rare tier acts, and the Unique and Divine
// tiers either add an effect of their own or hand the Rare tier, or the weapon, a value; those that only hand values on
// are rows of perk_announcements.cpp. Epic and Legendary raise Attack, see perk_catalogue.cpp.
#include "meta/perks/weapon_perks.h"
#include "battle/allies/troops/troop.h"
#include "battle/allies/weapons/sun_prism.h"
#include "battle/allies/weapons/weapon.h"
#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/core/hits/mechanics.h"
#include "battle/enemies/enemy_data_container.h"
#include "core/sound/sound_manager.h"
#include "core/util/chance.h"
#include "meta/perks/perk_announcements.h"
#include "meta/perks/perk_events.h"
#include "meta/perks/perk_lists.h"

namespace duskhold::UnitEventName::PerkEvent {

// How the three tiers of 1000 talk: the Rare tier sends RareActive after a counter-strike, the
// Divine tier may answer with DivineActive, whose record holds the burst's radius in `a` and its
// template, and the Rare tier then sends RareTriggerDivine for every unit that the burst reaches.
inline constexpr engine::Event<PerkDataDelivery> Perk1000DivineActive = "Perk1000DivineActive";
inline constexpr engine::Event<> Perk1000RareActive = "Perk1000RareActive";
inline constexpr engine::Event<> Perk1000RareTriggerDivine = "Perk1000RareTriggerDivine";
/// Where a frozen unit stood when its freeze ended.
inline constexpr engine::Event<engine::Vec2> Perk1006PassiveSkill = "Perk1006PassiveSkill";

} // namespace duskhold::UnitEventName::PerkEvent

namespace duskhold {
namespace {

using namespace UnitEventName;

UnitPtr Registered(int battleId) {
    return BattleManager::GetUnitBattle(battleId);
}

// A held record can outlast its unit, so a pointer that is not null does not suffice: the battle
// manager is asked too.
bool IsAlive(const UnitPtr& unit) {
    return unit && !BattleManager::IsDie(unit->UniqueId());
}

/// The hit record of a unit-bus event, whatever its concrete kind.
using Hit = DamagePtr;

// 1000: a counter-strike when the unit is hit, a heal on every strike, and a burst around the unit that strikes all
// it reaches.

class PerkRare1000 final : public PerkRareLogic {
    // Here and in the tiers below, such accessors give the configuration letters a name. Init
    // fills the letters before OnInit, so they can be read from there on.
    float TriggerPercent() const { return a; }
    float AttackPercent() const { return b; }
    float Radius() const { return c; }

    void OnInit() override {
        // The roll is made for every hit taken, but Execute strikes the unit's detected target,
        // which need not be the one that hit it.
        ListenUnit(Common::TakeDamageSuccess, [this] {
            if (U::IsTrigger(TriggerPercent()))
                Execute();
        });
        ListenUnit(PerkEvent::Perk1000DivineActive, [this](const PerkDataDelivery& burst) { Burst(burst); });
    }

    void Execute() override {
        SoundManager::Play(SoundGamePlay::sword_clang);
        const UnitPtr target = unit->GetDetectTarget();
        // The clang has sounded by now, so a won roll without a living target is heard but strikes
        // nobody, and neither the heal nor the burst follows.
        if (!IsAlive(target))
            return;
        Strike(target, &Point(UnitView::CastPoint));
        // Sent after the slash has started. The Unique tier heals on it and the Divine tier makes
        // its roll.
        Bus().Emit(PerkEvent::Perk1000RareActive);
    }

    /// A slash at the target's place as it is now, which cuts whoever it meets there.
    void Strike(const UnitPtr& target, engine::Ref<engine::Object> castPoint) {
        // The damage is fixed when the slash starts: with 200 Attack and 0.5 it deals 100 to
        // whoever it meets, even if Attack changes before contact.
        const float damage = AttackPercent() * LastAttack();
        SpawnTemplate(target->Position(), {.target = &target->UnitTransform(),
                                           .castPoint = castPoint,
                                           .OnTriggerAction = Guard([this, damage](const UnitPtr& hit) {
                                               DealWeapon(hit, damage, DamageType::MeleeDamage, AttackType::Other);
                                           }),
                                           .radius = Radius()});
    }

    void Burst(const PerkDataDelivery& burst) {
        SpawnTemplate(unit->Position(),
                      {.target = &unit->UnitTransform(),
                       .OnTriggerAction = Guard([this](const UnitPtr& reached) {
                           // No cast point is passed, as this slash comes from the burst and not
                           // from the unit's hand.
                           Strike(reached, {});
                           // An event of its own, not RareActive: the Divine tier listens to
                           // RareActive, so sending that here could set off burst after burst. The
                           // Unique tier hears both.
                           Bus().Emit(PerkEvent::Perk1000RareTriggerDivine);
                       }),
                       .radius = burst.a},
                      burst.templateKey);
    }
};

class PerkUnique1000 final : public PerkUniqueLogic {
    float HealingPercent() const { return a; }

    void OnInit() override {
        // A counter-strike heals once and each unit reached by a burst heals once more. With 500
        // health at most and 0.02, one heal is 10, so a counter-strike whose burst reaches three
        // units gives 40.
        ListenUnit(PerkEvent::Perk1000RareActive, [this] { Execute(); });
        ListenUnit(PerkEvent::Perk1000RareTriggerDivine, [this] { Execute(); });
    }
    void Execute() override { unit->HealthChange(unit->MaxHealth() * HealingPercent(), true); }
};

class PerkDivine1000 final : public PerkDivineLogic {
    float TriggerPercent() const { return a; }
    float Radius() const { return b; }

    void OnInit() override {
        // Built once, as Init has already set the key and the values. The key travels with the
        // record because the Rare tier spawns the burst and would use its own template otherwise.
        deli = {.a = Radius(), .templateKey = prefabKey};
        ListenUnit(PerkEvent::Perk1000RareActive, [this] { Execute(); });
    }
    void Execute() override {
        if (U::IsTrigger(TriggerPercent()))
            Bus().Emit(PerkEvent::Perk1000DivineActive, deli);
    }

    PerkDataDelivery deli;
};

// 1001: a splash on the hits of a swing that won its roll, a shorter cooldown for every basic hit, and sharper
// criticals.

class PerkRare1001 final : public PerkRareLogic {
    float TriggerPercent() const { return a; }
    float DamagePercent() const { return b; }
    float Radius() const { return c; }

    void OnInit() override {
        // One roll for the whole swing: its result holds for the hits that follow until the next
        // DoAttack rolls again, so one swing splashes on all its hits or on none.
        ListenUnit(CharacterEvent::DoAttack, [this] { isTrigger = U::IsTrigger(TriggerPercent()); });
        ListenUnit(Common::BasicAttackTrigger, [this](const Hit& hit) {
            if (isTrigger)
                Splash(hit);
        });
        // A skill hit follows the result of the last swing as well; it makes no roll of its own.
        ListenUnit(WeaponEvent::ActiveSkill, [this](const Hit& hit) {
            if (!isTrigger)
                return;
            Splash(hit);
            SoundManager::Play(SoundGamePlay::weapon_41001_perk1);
        });
    }

    void Splash(const Hit& hit) {
        if (!hit || !hit->defender)
            return;
        SpawnTemplate(hit->defender->Position(), {.target = &hit->defender->UnitTransform(),
                                                  .OnTriggerAction = Guard([this](const UnitPtr& reached) {
                                                      // Attack is read at contact, so a change of Attack
                                                      // while the splash is out counts. The attack type is
                                                      // the splash's own, which lets listeners tell it
                                                      // from a basic or skill hit.
                                                      DealWeapon(reached, DamagePercent() * LastAttack(),
                                                                 DamageType::MeleeDamage, AttackType::Perk41001Rare);
                                                  }),
                                                  .radius = Radius()});
    }

    bool isTrigger = false;
};

class PerkUnique1001 final : public PerkUniqueLogic {
    float CooldownReduction() const { return a; }

    void OnInit() override {
        // Sent for every basic hit, in seconds: with 0.2, five hits shorten the cooldown by 1
        // second in all.
        ListenUnit(Common::BasicAttackTrigger, [this] { Execute(); });
    }
    void Execute() override { Bus().Emit(PerkEvent::ReductionActiveCooldown, CooldownReduction()); }
};

class PerkDivine1001 final : public PerkDivineLogic {
    float CritRate() const { return a; }
    float CritDmg() const { return b; }

    void OnInit() override {
        // Rolled once at the start of the cast, so its hits share one result. With a CritChance of
        // 0.2 and a bonus of 0.1 the roll is made against 0.3.
        ListenUnit(WeaponEvent::StartActiveSkill,
                   [this] { isForceCrit = U::IsTrigger(unit->GetStat(RPGStatType::CritChance) + CritRate()); });
        // PreAttack lets the tier change the shared hit record itself; what Sharpen writes is seen
        // by whoever reads the record afterwards.
        ListenUnit(Common::PreAttack, [this](const Hit& hit) { Sharpen(*hit); });
    }

    void Sharpen(TakeDamageBaseDelivery& hit) const {
        // Hits typed Other stay as they are. Any other type that comes past here gets both
        // bonuses, and the skill's hits also take the result rolled at the start of the cast.
        if (hit.attackType == AttackType::Other)
            return;
        if (hit.attackType == AttackType::Active)
            hit.isForceCritical = isForceCrit;
        hit.criticalRateBonus += CritRate();
        hit.criticalDamageBonus += CritDmg();
    }

    bool isForceCrit = false;
};

// 1002: a strike straight off the health on basic hits, a second one with the Divine tier, and a stun on the
// skill's hits.

class PerkRare1002 final : public PerkRareLogic {
    float TriggerPercent() const { return a; }
    float DamageRawPercent() const { return b; }

    void OnInit() override {
        // The Divine tier acts through this message: it deals nothing here itself, and its value
        // `a` is the chance of the second blow. Until the message comes, a basic hit strikes once
        // at most.
        ListenUnit(PerkEvent::Perk1002DivineActive, [this](const PerkDataDelivery& divine) {
            deli = divine;
            isDivineActive = true;
        });
        ListenUnit(Common::BasicAttackTrigger, [this](const Hit& hit) { Run(Strike(hit)); });
    }

    // The second blow: the damage is passed in, so it equals the first even if Attack has changed
    // during the wait.
    void Smite(const UnitPtr& defender, float damage) const {
        SoundManager::Play(SoundGamePlay::weapon_41002_active);
        SpawnTemplate(defender->Position(), {});
        DealStraight(defender, damage);
    }

    // The hit is taken by value, since the routine goes on after the listener has returned and a
    // reference would dangle.
    engine::Task<> Strike(Hit hit) {
        if (!U::IsTrigger(TriggerPercent()))
            co_return;
        SoundManager::Play(SoundGamePlay::weapon_41002_active);
        const UnitPtr defender = hit ? hit->defender : nullptr;
        if (!defender)
            co_return;
        const float damage = LastAttack() * DamageRawPercent();
        SpawnTemplate(defender->Position(), {});
        DealStraight(defender, damage);
        // Rolled only after the first roll is won, so the chances multiply: 0.3 for the first and
        // 0.5 here give a second blow on 0.15 of the hits.
        if (!isDivineActive || !U::IsTrigger(deli.a))
            co_return;
        // Real time, so that the second blow keeps its rhythm at any game speed.
        co_await engine::WaitRealSeconds(0.3f);
        // The defender may have died during the wait. The local pointer keeps its record readable,
        // but not the unit alive. If the tier is removed meanwhile, the routine ends and this is
        // never reached.
        if (IsAlive(defender))
            Smite(defender, damage);
    }

    bool isDivineActive = false;
    PerkDataDelivery deli;
};

class PerkUnique1002 final : public PerkUniqueLogic {
    float StunDuration() const { return a; }

    void OnInit() override {
        // One effect serves every stun of this tier. It carries the tier as its source, and its
        // duration is set once here.
        stun = EffectFactory::Get(EffectID::Stun);
        stun->SetDuration(StunDuration(), this);
        ListenUnit(Common::AttackTarget, [this](const Hit& hit) {
            // Basic hits come through this event too; without the test they would stun as well.
            if (hit->attackType == AttackType::Active)
                EffectInGameService::AddEffect(stun, hit->defender);
        });
    }

    EffectPtr stun;
};

// 1003: a ricochet from every hit, a slow on every hit, and a blast where a ricochet ends.

class PerkRare1003 final : public PerkRareLogic {
    // Cut towards zero, so 3.9 gives 3.
    int Count() const { return engine::Truncate(a); }
    float PercentDamage() const { return b; }
    /// Negative: each hop is weaker.
    float ReduceDamage() const { return c; }

    void OnInit() override {
        // A ricochet from a basic hit deals its damage through DealStraight, not as a BasicAttack
        // hit, so the chain that a skill hit begins does not feed itself without end.
        ListenUnit(Common::BasicAttackTrigger, [this](const Hit& hit) {
            if (hit->defender)
                Bounce(hit->defender->Position(), true, false);
        });
        ListenUnit(WeaponEvent::ActiveSkill, [this](const Hit& hit) {
            if (hit->defender)
                Bounce(hit->defender->Position(), false, true);
        });
    }
    void Execute() override { Bounce(unit->Position(), false, false); }

    /// A basic ricochet weakens from hop to hop and strikes straight off the health; the skill's keeps its strength
    /// and strikes as basic hits, each of which starts a ricochet of its own.
    void Bounce(engine::Vec2 from, bool weakens, bool asBasicHits) {
        const engine::Ref<BattleComponent> bullet = SpawnTemplate(from, {});
        if (!bullet)
            return;
        // Shared, because the callback runs again for later hops and each must find what the last
        // one left. A plain captured float would not do: Guard's wrapper is not mutable, so the
        // callback could not change it.
        const auto damage = std::make_shared<float>(LastAttack() * PercentDamage());
        RicochetProperty property;
        property.bulletCount = static_cast<float>(Count());
        property.success = Guard([this, damage, weakens, asBasicHits](int battleId) {
            // Looked up by id at the moment of contact; a unit that is no longer registered is
            // passed over and does not weaken the bullet.
            const UnitPtr reached = Registered(battleId);
            if (!reached)
                return;
            // Applied before the blow, so the first unit reached already takes less: with 100
            // Attack, 0.5 and -0.2 the bullet starts at 50 and deals 40, then 32.
            if (weakens)
                *damage += *damage * ReduceDamage();
            if (asBasicHits)
                DealWeapon(reached, *damage, DamageType::RangedDamage, AttackType::BasicAttack);
            else
                DealStraight(reached, *damage);
        });
        // The template is started first and given its hop count and callback afterwards, which is
        // why a failed spawn has to return early above.
        bullet->ModifyMechanicProperty(property);
    }
};

class PerkUnique1003 final : public PerkUniqueLogic {
    float SlowPercent() const { return a; }
    float Duration() const { return b; }

    void OnInit() override {
        slow = EffectFactory::Get(EffectID::Slow);
        slow->SetData(RPGStatType::Slow, RPGStatModType::BasePercent, SlowPercent(), Duration(), this);
        // One callback for both events, so skill hits and basic hits slow alike, with the same
        // effect.
        const auto slowDefender = [this](const Hit& hit) {
            if (hit->defender)
                EffectInGameService::AddEffect(slow, hit->defender);
        };
        ListenUnit(WeaponEvent::ActiveSkill, slowDefender);
        ListenUnit(Common::BasicAttackTrigger, slowDefender);
    }

    EffectPtr slow;
};

class PerkDivine1003 final : public PerkDivineLogic {
    float RangeDamagePercent() const { return a; }
    float Radius() const { return b; }

    void OnInit() override {
        // Fires where a ricochet ends, whichever kind it was, and takes Attack as it is at that
        // moment, not as it was when the bullet left.
        ListenUnit(Mechanic::LastRicochet, [this](engine::Vec2 where) {
            const float damage = RangeDamagePercent() * LastAttack();
            SpawnTemplate(where,
                          {.OnTriggerAction = Guard([this, damage](const UnitPtr& hit) { DealStraight(hit, damage); }),
                           .radius = Radius()});
        });
    }
};

// 1004: Attack while the skill lasts, more buildings to shoot at, and a longer reach with a wider skill.

class PerkRare1004 final : public PerkRareLogic {
    /// It raises Attack, whatever the name says.
    float AttackSpeedUp() const { return a; }

    void OnInit() override {
        // Made once and kept: the same modifier is laid on at the start of the skill and handed
        // back at its end, so RemoveStat takes off this bonus and no other.
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, AttackSpeedUp(), this);
        ListenUnit(ActiveSkill::ActiveSkillStart,
                   [this] { BattleManager::BonusStats(unit, RPGStatType::Attack, statModifier); });
        ListenUnit(ActiveSkill::FinishDurationActiveSkill,
                   [this] { BattleManager::RemoveStat(unit, RPGStatType::Attack, statModifier); });
    }

    ModifierPtr statModifier;
};

class PerkUnique1004 final : public PerkUniqueLogic {
    float Number() const { return a; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, Number(), this);
        BattleManager::BonusStats(unit, RPGStatType::BuildingTargetCount, statModifier);
        // Sent at once and not through SendAfter, so a listener has to be on the bus before the
        // tier is built.
        Bus().Emit(PerkEvent::Perk1004UniqueActive, PerkDataDelivery{.a = Number()});
    }
    // Remove has ended the tier's listeners by now but the unit is still held, so the modifier can
    // be given back.
    void OnRemove() override { BattleManager::RemoveStat(unit, RPGStatType::BuildingTargetCount, statModifier); }

    ModifierPtr statModifier;
};

class PerkDivine1004 final : public PerkDivineLogic {
    /// A flat amount of reach, whatever the name says.
    float AttackRangePercent() const { return a; }
    float SkillActiveRadius() const { return b; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, AttackRangePercent(), this);
        // The skill's radius is not a stat: it goes to the weapon by message, while the reach
        // below is laid on as a modifier.
        Bus().Emit(PerkEvent::Perk1004DivineActive, PerkDataDelivery{.a = SkillActiveRadius()});
        AddRange();
    }
    // The hero's stats are built anew before every night, which drops the reach.
    void OnStartNight() override { AddRange(); }
    void OnRemove() override { BattleManager::RemoveStat(unit, RPGStatType::AttackRange, statModifier); }

    void AddRange() const { BattleManager::BonusStats(unit, RPGStatType::AttackRange, statModifier); }

    ModifierPtr statModifier;
};

// 1005: healing from the deaths nearby, a second cast when hit, and the end of the weakened.

class PerkRare1005 final : public PerkRareLogic {
    float HpPercent() const { return a; }

    void OnInit() override {
        // Both buses of death are heard, so fallen allies heal as well as fallen enemies. The kind
        // passed along filters out a unit whose id is of another type.
        ListenBattle(Battle::TroopsDie, [this](const UnitPtr& fallen) { HealFrom(fallen, UnitType::Ally); });
        ListenBattle(Battle::EnemyDie, [this](const UnitPtr& fallen) { HealFrom(fallen, UnitType::Enemy); });
    }

    /// Within twice the unit's attack range.
    void HealFrom(const UnitPtr& fallen, UnitType kind) const {
        // Positions are compared below, so the unit needs an object on the field.
        if (!fallen || !U::IsUnitType(fallen->UnitId(), kind) || !unit->HasObject())
            return;
        const float range = unit->GetStat(RPGStatType::AttackRange);
        // Compared in squares to spare a root, hence the 4 for twice the range. With a range of 5
        // the limit is 100: a death 8 away (64) heals, one exactly 10 away does not.
        if (DistanceSquared(fallen->Position(), unit->Position()) < 4 * range * range)
            unit->HealthChange(unit->MaxHealth() * HpPercent(), false);
    }
};

class PerkUnique1005 final : public PerkUniqueLogic {
    float TriggerPercent() const { return a; }

    void OnInit() override {
        ListenUnit(Common::TakeDamageSuccess, [this] {
            // This tier only rolls and tells; the event carries no value, and what follows is up
            // to its listener.
            if (U::IsTrigger(TriggerPercent()))
                Bus().Emit(PerkEvent::Perk1005UniqueActive);
        });
    }
};

class PerkDivine1005 final : public PerkDivineLogic {
    float TriggerPercent() const { return a; }
    float HpPercent() const { return b; }

    void OnInit() override {
        ListenUnit(Common::AttackTarget, [this](const Hit& hit) {
            if (!U::IsTrigger(TriggerPercent()))
                return;
            const UnitPtr defender = hit->defender;
            // Strictly below the share: with 0.2, a defender at 30 of 200 health (0.15) is struck,
            // one at 40 of 200 is not. Those already dead are passed over, so no second look
            // appears on them.
            if (!IsAlive(defender) || defender->CurrentHealth() / defender->MaxHealth() >= HpPercent())
                return;
            // Read before the blow, so that the look's place does not depend on what the blow does
            // to the defender's view.
            const engine::Vec2 feet = defender->View().Transform(UnitView::EffectLeg).Position();
            // Meant to outweigh what health is left. The item's figure still grows only by the
            // health lost, 30 in the example above, because DealStraight measures it.
            DealStraight(defender, 9999);
            SpawnTemplate(feet, {});
        });
    }
};

// 1006: a freeze from basic hits, a blast when it ends, a longer freeze from the Divine tier, and a chance handed to
// the weapon.

class PerkRare1006 final : public PerkRareLogic {
    float RangedDamagePercent() const { return a; }
    float Radius() const { return b; }
    float FreezeTriggerPercent() const { return c; }
    float Duration() const { return d; }

    void OnInit() override {
        // One freeze effect for the tier; the Divine message below changes its duration in place.
        freeze = EffectFactory::Get(EffectID::Freeze);
        freeze->SetDuration(Duration(), this);
        // The end of a freeze reaches the blast by way of the unit's bus, not by a direct call, so
        // other listeners on that bus can hear it too.
        ListenUnit(PerkEvent::Perk1006PassiveSkill, [this](engine::Vec2 where) { Explode(where); });
        ListenUnit(PerkEvent::Perk1006Divine, [this](const PerkDataDelivery& divine) {
            durationBonusFromDivine = divine.a;
            // Reckoned from the tier's own duration, not from the current one, so a repeated
            // message does not pile up: 1 second with a bonus of 0.5 gives 1.5 however often it
            // comes.
            freeze->SetDuration(Duration() + durationBonusFromDivine, this);
        });
        ListenUnit(Common::BasicAttackTrigger, [this](const Hit& hit) { Freeze(hit->defender); });
    }

    void Freeze(const UnitPtr& defender) {
        if (!defender || !U::IsTrigger(FreezeTriggerPercent()))
            return;
        // The hit has already killed the defender, so there is nothing to freeze: the blast that
        // would have followed the thaw comes at once.
        if (!IsAlive(defender))
            return Explode(defender->Position());
        // Held weakly, so that the effect's callback does not keep the record of a fallen unit
        // alive. If the record or its object is gone by the end of the freeze, no event is sent
        // and no blast follows.
        const std::weak_ptr<UnitBattleInterface> frozen = defender;
        EffectInGameService::AddEffect(freeze, defender, Guard([this, frozen] {
                                           if (const UnitPtr thawed = frozen.lock(); thawed && thawed->HasObject())
                                               Bus().Emit(PerkEvent::Perk1006PassiveSkill, thawed->Position());
                                       }));
    }

    void Explode(engine::Vec2 where) {
        // Attack is read when the blast starts, at the thaw and not at the hit that froze. The
        // blast strikes through DealStraight, not as a basic hit, so it does not roll for new
        // freezes.
        const float damage = LastAttack() * RangedDamagePercent();
        SpawnTemplate(where,
                      {.OnTriggerAction = Guard([this, damage](const UnitPtr& hit) { DealStraight(hit, damage); }),
                       .radius = Radius()});
    }

    float durationBonusFromDivine = 0;
    EffectPtr freeze;
};

// 1007: a slow from basic hits, longer with the Divine tier, and a chance of a critical handed to the weapon.

class PerkRare1007 final : public PerkRareLogic {
    float SlowPercent() const { return a; }
    float SlowDuration() const { return b; }
    // The Divine bonus is 0 until its message comes: 2 seconds then become 3 with a bonus of 1.
    float LastDuration() const { return SlowDuration() + slowBonusDurationFromDivine; }

    void OnInit() override {
        slow = EffectFactory::Get(EffectID::Slow);
        slow->SetData(RPGStatType::Slow, RPGStatModType::BasePercent, SlowPercent(), LastDuration(), this);
        // Only stores the bonus. The effect takes it up at the next basic hit, which sets the
        // duration anew.
        ListenUnit(PerkEvent::Perk1007Divine,
                   [this](const PerkDataDelivery& divine) { slowBonusDurationFromDivine = divine.a; });
        ListenUnit(Common::BasicAttackTrigger, [this](const Hit& hit) {
            if (!IsAlive(hit->defender))
                return;
            // The slow keeps the strength that it was made with.
            slow->SetDuration(LastDuration(), this);
            EffectInGameService::AddEffect(slow, hit->defender);
        });
    }

    float slowBonusDurationFromDivine = 0;
    EffectPtr slow;
};

// 1009: a slowing aura on the last enemy hit, its burn by night with the Unique tier, and a stun of all in it when a
// basic hit kills, with the Divine tier.

class PerkRare1009 final : public PerkRareLogic {
    float SlowPercent() const { return a; }
    float Radius() const { return b; }
    float Duration() const { return c; }

    void OnInit() override {
        slow = EffectFactory::Get(EffectID::Slow);
        slow->SetData(RPGStatType::Slow, RPGStatModType::BasePercent, SlowPercent(), Duration(), this);
        // One aura at a time is kept. Enter and Leave keep the list of those inside it, and both
        // the nightly burn and the stun work from that list.
        ListenUnit(Common::BasicAttackTrigger, [this](const Hit& hit) { OnHit(hit->defender); });
        ListenUnit(PerkEvent::Perk1009StopPassive, [this] {
            if (battleComponent)
                battleComponent->SwitchOff();
        });
        // The Unique and Divine tiers only send their values; the burn and the stun are carried
        // out here, because this tier owns the aura and the list. The flags tell that a message
        // has come.
        ListenUnit(PerkEvent::Perk1009Unique, [this](const PerkDataDelivery& unique) {
            perkUnique = unique;
            isHasUnique = true;
        });
        ListenUnit(PerkEvent::Perk1009Divine, [this](const PerkDataDelivery& divine) {
            perkDivine = divine;
            isHasDivine = true;
        });
    }

    void OnHit(const UnitPtr& defender) {
        if (!defender)
            return;
        // A basic hit whose defender is already dead counts as the kill that sets off the stun.
        // The aura stays where it is.
        if (!IsAlive(defender))
            return DivineStun();
        // The handle goes stale when the template's use ends, so this test also tells whether a
        // new aura is needed.
        if (battleComponent) {
            // The beam strikes many times a second: the aura only moves to a new target.
            if (following != defender)
                battleComponent->RideOn(defender->UnitTransform());
            following = defender;
            return;
        }
        // Set before the spawn; if no aura starts, the handle stays empty and the next hit tries
        // again.
        following = defender;
        battleComponent = SpawnTemplate(defender->Position(),
                                        {.OnTriggerAction = Guard([this](const UnitPtr& entered) { Enter(entered); }),
                                         .OnEndTriggerAction = Guard([this](const UnitPtr& left) { Leave(left); }),
                                         .radius = Radius()});
        if (battleComponent)
            battleComponent->RideOn(defender->UnitTransform());
    }

    void Enter(const UnitPtr& entered) {
        // Kept free of duplicates: a unit listed twice would burn twice per tick.
        if (std::ranges::find(cacheEnemyList, entered) == cacheEnemyList.end())
            cacheEnemyList.push_back(entered);
        EffectInGameService::AddEffect(slow, entered);
    }

    void Leave(const UnitPtr& left) {
        // Undoes both halves of Enter; a unit left on the list would go on burning outside the
        // aura.
        std::erase(cacheEnemyList, left);
        EffectInGameService::RemoveEffect(slow, left);
    }

    void DivineStun() {
        if (!isHasDivine)
            return;
        // Made at the first kill and not in OnInit, because the duration comes with the Divine
        // message. Later kills use the same effect.
        if (!stun) {
            stun = EffectFactory::Get(EffectID::Stun);
            stun->SetDuration(perkDivine.a, this);
        }
        // The look needs the aura's place and is left out without one; those still on the list are
        // stunned either way.
        if (battleComponent)
            SpawnTemplate(battleComponent->Position(), {}, perkDivine.templateKey);
        // Goes through a copy, since what happens to a unit in the loop may call Leave, which
        // erases from the list.
        for (const UnitPtr& inside : UnitList(cacheEnemyList))
            EffectInGameService::AddEffect(stun, inside);
    }

    void OnStartNight() override {
        // Tested at the start of the night only: a Unique message that comes later starts the burn
        // on the next night.
        if (!isHasUnique)
            return;
        uniqueThread = ThreadService::IntervalInBattle(0.5f, "PerkRare1009")
                           .Subscribe(Guard([this] {
                               // Reckoned at every tick, so changes of Attack count. With 100
                               // Attack and 0.1 a tick deals 10, and at two ticks a second 20 per
                               // second.
                               const float damage = LastAttack() * perkUnique.a;
                               // A copy again: a tick may kill, and a unit that leaves the aura is
                               // erased from the list.
                               for (const UnitPtr& inside : UnitList(cacheEnemyList))
                                   DealStraight(inside, damage);
                           }))
                           .Start();
    }

    void OnFinishNight() override {
        // The interval is not owned by the tier's lifetime, so it is stopped by hand. Clearing the
        // list also lets go of the unit records that it kept alive.
        uniqueThread.Dispose();
        uniqueThread = {};
        cacheEnemyList.clear();
    }
    void OnRemove() override {
        // The burn has to be stopped here as well, because a tier can be removed in the middle of
        // a night.
        OnFinishNight();
        if (battleComponent)
            battleComponent->SwitchOff();
    }

    engine::Ref<BattleComponent> battleComponent;
    UnitPtr following;
    EffectPtr slow;
    bool isHasDivine = false;
    PerkDataDelivery perkDivine;
    EffectPtr stun;
    bool isHasUnique = false;
    PerkDataDelivery perkUnique;
    ProgressThread uniqueThread;
    UnitList cacheEnemyList;
};

// 1013: a stun handed to the weapon, attack speed after a cast and a shorter cooldown for every enemy that falls,
// and a weighted bonus on every hit.

class PerkUnique1013 final : public PerkUniqueLogic {
    float AttackSpeedPercent() const { return a; }
    float ReductionCooldownActiveSkill() const { return b; }

    void OnInit() override {
        // One modifier for the whole life of the tier, so that the one laid on after a cast is the
        // one taken off at the end of the night.
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, AttackSpeedPercent(), this);
        ListenUnit(ActiveSkill::ActiveSkillStart, [this] { Execute(); });
        // Heard on the battle's bus, so every fallen enemy counts, whoever struck it down. With
        // 0.5, four deaths shorten the cooldown by 2 seconds.
        ListenBattle(Battle::EnemyDie,
                     [this] { Bus().Emit(PerkEvent::ReductionActiveCooldown, ReductionCooldownActiveSkill()); });
    }
    void Execute() override { BattleManager::BonusStats(unit, RPGStatType::AttackSpeed, statModifier); }
    // The bonus is not bound to the length of the skill: once a cast has laid it on, it stays
    // until the night is over.
    void OnFinishNight() override { BattleManager::RemoveStat(unit, RPGStatType::AttackSpeed, statModifier); }
    // Otherwise the attack speed would outlast a tier that is removed during the night.
    void OnRemove() override { OnFinishNight(); }

    ModifierPtr statModifier;
};

class PerkDivine1013 final : public PerkDivineLogic {
    void OnInit() override {
        // Index 0 is a plain hit, 1 and 2 the two bonuses.
        weightList = {e * 100, a * 100, c * 100};
        ListenUnit(Common::PreAttack, [this](const Hit& hit) {
            // Damage from perks that carries another attack type gets no draw.
            if (hit->attackType != AttackType::BasicAttack && hit->attackType != AttackType::Active)
                return;
            // Drawn anew for every hit. An empty answer equals neither 1 nor 2, so the hit then
            // stays plain.
            const std::optional<int> pick = U::GachaIndex(weightList);
            if (pick == 1)
                hit->totalPercentDamageStatMod += b;
            else if (pick == 2)
                hit->totalPercentDamageStatMod += d;
        });
    }

    std::vector<float> weightList;
};

} // namespace

// The classes above are local to this file, so this list is their only way into the registries: a
// new tier has to be entered here under its item's id. An item may lack a family here, as 1013
// does among the Rares.
PerkLists::Family PerkLists::Weapons() {
    return {
        .rares =
            {
                Rares::Of<PerkRare1000>(1000),
                Rares::Of<PerkRare1001>(1001),
                Rares::Of<PerkRare1002>(1002),
                Rares::Of<PerkRare1003>(1003),
                Rares::Of<PerkRare1004>(1004),
                Rares::Of<PerkRare1005>(1005),
                Rares::Of<PerkRare1006>(1006),
                Rares::Of<PerkRare1007>(1007),
                Rares::Of<PerkRare1009>(1009),
            },
        .uniques = {Uniques::Of<PerkUnique1000>(1000), Uniques::Of<PerkUnique1001>(1001),
                    Uniques::Of<PerkUnique1002>(1002), Uniques::Of<PerkUnique1003>(1003),
                    Uniques::Of<PerkUnique1004>(1004), Uniques::Of<PerkUnique1005>(1005),
                    Uniques::Of<PerkUnique1013>(1013)},
        .divines = {Divines::Of<PerkDivine1000>(1000), Divines::Of<PerkDivine1001>(1001),
                    Divines::Of<PerkDivine1003>(1003), Divines::Of<PerkDivine1004>(1004),
                    Divines::Of<PerkDivine1005>(1005), Divines::Of<PerkDivine1013>(1013)},
    };
}

} // namespace duskhold
