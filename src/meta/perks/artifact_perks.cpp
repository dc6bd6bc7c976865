// The perks of the artifacts, which the hero carries, but for those that strike random enemies from the sky
// (artifact_strike_perks.cpp) and the tiers that only hand their values on (perk_announcements.cpp). Epic and
// Legendary raise Health, see perk_catalogue.cpp.
#include "battle/allies/troops/troop.h"
#include "battle/allies/weapons/weapon.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/core/effects/effect_kinds.h"
#include "battle/core/hits/movers.h"
#include "core/objects/pool_service.h"
#include "core/time/delay_service.h"
#include "core/time/thread_service.h"
#include "core/util/chance.h"
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "meta/perks/perk_announcements.h"
#include "meta/perks/perk_events.h"
#include "meta/perks/perk_helpers.h"
#include "meta/perks/perk_lists.h"

namespace duskhold::UnitEventName::PerkEvent {

// Hands the Divine tier's add and remove actions to the Rare aura, which calls them for the units
// that come and go.
inline constexpr engine::Event<PerkDataDelivery> Perk2003DivineActive = "Perk2003DivineActive";
/// The heal just given, before the unit's own heal bonus.
inline constexpr engine::Event<float> Perk2007RareActive = "Perk2007RareActive";
// Sent at each start of the Unique tier's heal; the Divine tier gives its bonuses on it.
inline constexpr engine::Event<> Perk2013UniqueActive = "Perk2013UniqueActive";
// Sent whenever that heal is cleared away, even if none was running, so listeners must bear it
// more than once for one cast.
inline constexpr engine::Event<> Perk2013UniqueFinishDuration = "Perk2013UniqueFinishDuration";

} // namespace duskhold::UnitEventName::PerkEvent

namespace duskhold {
namespace {

using namespace UnitEventName;
using Hit = DamagePtr;

using PerkHelpers::Feet, PerkHelpers::IsAlive;

// 2001: a heal for those around a fallen troop, more for the badly hurt with the Divine tier, and a pulse of attack
// speed around the hero.

class PerkRare2001 final : public PerkRareLogic {
    // The tiers' numbers arrive as a, b, c and d, and their meaning differs from perk to perk;
    // these accessors name them.
    float Distance() const { return a; }
    float Healing() const { return b; }

    void OnInit() override {
        ListenBattle(Battle::TroopsDie, [this](const UnitPtr& fallen) { HealAround(fallen); });
        // The Divine tier has no class here: it only sends its values, which are kept for the
        // heals that follow.
        ListenUnit(PerkEvent::Perk2001DivineActive, [this](const PerkDataDelivery& divine) {
            healingUpPercent = divine.a;
            hpPercentToCompare = divine.b;
            isHasDivine = true;
        });
    }

    float GetLastHealing(float percentCurrentHp) const {
        // The threshold itself counts as hurt. With a heal of 100, a raise of 0.5 and a threshold
        // of 0.3, a unit at 0.3 health gets 150 and one at 0.31 gets 100.
        const bool hurt = isHasDivine && percentCurrentHp <= hpPercentToCompare;
        return hurt ? Healing() + Healing() * healingUpPercent : Healing();
    }

    /// By hand, around the troop that fell last.
    void Execute() override {
        if (const UnitPtr* last = BattleBus().Last(Battle::TroopsDie))
            HealAround(*last);
    }
    void HealAround(const UnitPtr& fallen) {
        // Other units are reported by no heal: the fallen must exist and be a troop, and the perk
        // must still have its own unit.
        if (!fallen || !BattleManagerExtension::IsTroop(fallen->UnitId()) || !unit)
            return;
        // The heal is worked out as the area touches each unit, from its health at that moment and
        // not at the time of the fall.
        SpawnTemplate(fallen->Position(), {.OnTriggerAction = Guard([this](const UnitPtr& target) {
                                               target->HealthChange(GetLastHealing(target->HealthFraction()), true);
                                           }),
                                           .radius = Distance()});
    }

    float healingUpPercent = 0;
    float hpPercentToCompare = 0;
    bool isHasDivine = false;
};

// Two timers take turns: the cooldown ends in a pulse, and the pulse's duration ends in a new
// cooldown. So the period is their sum: with a cooldown of 10 and a duration of 4, pulses come at
// 10, 24 and 38.
class PerkUnique2001 final : public PerkUniqueLogic {
    float Cooldown() const { return a; }
    float Distance() const { return b; }
    float AttackSpeedPercent() const { return c; }
    float Duration() const { return d; }

    void OnStartNight() override {
        // Built on the first night and used again after that; all the units reached share this one
        // modifier.
        if (!statModifier)
            statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, AttackSpeedPercent(), this);
        Execute();
    }
    void Execute() override {
        cooldownThread = ThreadService::TimerInBattle(Cooldown()).Subscribe(Guard([this] { BuffAtk(); })).Start();
    }
    void BuffAtk() {
        SpawnTemplate(unit->Position(), {.OnTriggerAction = Guard([this](const UnitPtr& target) {
                                             BattleManager::BonusStats(target, RPGStatType::AttackSpeed, statModifier,
                                                                       Duration());
                                         }),
                                         .radius = Distance()});
        // The next cooldown starts only when the bonus has run out, so one pulse does not overlap
        // the next.
        durationThread = ThreadService::TimerInBattle(Duration()).Subscribe(Guard([this] { Execute(); })).Start();
    }
    // Either timer may be the one pending, and each would start the other, so both must go to
    // break the cycle.
    void OnFinishNight() override {
        cooldownThread.Dispose();
        durationThread.Dispose();
    }
    void OnRemove() override { OnFinishNight(); }

    ProgressThread cooldownThread;
    ProgressThread durationThread;
    ModifierPtr statModifier;
};

// 2002: a shield for the hero at intervals by night, for those beside him too with the Divine tier, and a stun around
// any unit whose shield ends.

class PerkRare2002 final : public PerkRareLogic {
    float Interval() const { return a; }
    float ShieldValue() const { return b; }
    float DurationShield() const { return c; }

    void OnInit() override {
        // Read at each shield, so the Divine tier may announce itself at any time and counts from
        // the next one.
        ListenUnit(PerkEvent::Perk2002DivineActive, [this] { isDivineActive = true; });
        // One effect, with its value and duration set once, serves the hero and those beside him.
        effect = EffectFactory::Get(EffectID::Shield);
        effect->SetData(RPGStatType::None, RPGStatModType::BaseAdd, ShieldValue(), DurationShield(), this);
    }
    void OnStartNight() override {
        thread = ThreadService::IntervalInBattle(Interval()).Subscribe(Guard([this] { Execute(); })).Start();
    }
    void Execute() override {
        // The interval keeps running after the hero's death; its beats then do nothing.
        if (BattleManager::IsDie(unit->UniqueId()))
            return;
        if (isDivineActive) {
            // The Ref holds one area, so the last must be put away before it is overwritten, or
            // nothing could remove it.
            PutAway();
            battleComponent = SpawnTemplate(unit->Position(), {.OnTriggerAction = Guard([this](const UnitPtr& target) {
                                                                   EffectInGameService::AddEffect(effect, target);
                                                               })});
            // Makes the area follow the hero instead of staying where it was spawned.
            if (battleComponent)
                battleComponent->RideOn(unit->UnitTransform());
        }
        // The hero gets his shield directly, with or without the Divine tier's area.
        EffectInGameService::AddEffect(effect, unit);
    }
    void PutAway() { PerkHelpers::PutAway(battleComponent); }
    void OnFinishNight() override {
        thread.Dispose();
        PutAway();
    }
    void OnRemove() override { OnFinishNight(); }

    EffectPtr effect;
    engine::Ref<BattleComponent> battleComponent;
    bool isDivineActive = false;
    ProgressThread thread;
};

// Listens on the battle's bus and not the hero's own, so a shield that ends on any unit sets off a
// stun there, whoever gave it. A unit without an object is passed over, having no place to spawn
// at.
class PerkUnique2002 final : public PerkUniqueLogic {
    float StunDuration() const { return a; }

    void OnInit() override {
        stun = EffectFactory::Get(EffectID::Stun);
        stun->SetDuration(StunDuration(), this);
        BattleBus().Listen(EffectEvent::RemoveShield, Life(), [this](const UnitPtr& bare) {
            if (!bare || !bare->HasObject())
                return;
            SpawnTemplate(bare->Position(), {.OnTriggerAction = Guard([this](const UnitPtr& target) {
                                                 EffectInGameService::AddEffect(stun, target);
                                             })});
        });
    }

    EffectPtr stun;
};

// 2003: an Attack aura around the hero, reach as well with the Divine tier, and hits that grow with the distance.

class PerkRare2003 final : public PerkRareLogic {
    float AttackPercent() const { return a; }
    float Radius() const { return b; }

    void OnInit() override {
        // Both actions stay empty without the Divine tier, which is why AddAura and RemoveAura
        // test them before the call.
        ListenUnit(PerkEvent::Perk2003DivineActive, [this](const PerkDataDelivery& divine) {
            addFromDivine = divine.action1;
            removeFromDivine = divine.action2;
        });
    }
    void OnStartNight() override { Execute(); }
    void Execute() override {
        // Lets Execute be called again without leaving an earlier aura behind.
        PutAway();
        engine::Object& feet = Point(UnitView::EffectLeg);
        // Entering gives the bonus and leaving takes it back. The bonus has no duration, so the
        // two callbacks must stay a pair.
        vfx = SpawnTemplate(feet.Position(), {.target = &feet,
                                              .OnTriggerAction = Guard([this](const UnitPtr& t) { AddAura(t); }),
                                              .OnEndTriggerAction = Guard([this](const UnitPtr& t) { RemoveAura(t); }),
                                              .radius = Radius()});
        if (vfx)
            vfx->RideOn(feet);
    }
    void AddAura(const UnitPtr& target) {
        // Made for the first unit that enters and kept, so that RemoveAura names the same modifier
        // that was given.
        if (!statModifier)
            statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, AttackPercent(), this);
        BattleManager::BonusStats(target, RPGStatType::Attack, statModifier);
        if (addFromDivine)
            addFromDivine(target);
    }
    void RemoveAura(const UnitPtr& target) {
        BattleManager::RemoveStat(target, RPGStatType::Attack, statModifier);
        if (removeFromDivine)
            removeFromDivine(target);
    }
    void PutAway() { PerkHelpers::PutAway(vfx); }
    void OnFinishNight() override { PutAway(); }
    void OnRemove() override { PutAway(); }

    ModifierPtr statModifier;
    engine::Ref<BattleComponent> vfx;
    std::function<void(const UnitPtr&)> addFromDivine;
    std::function<void(const UnitPtr&)> removeFromDivine;
};

// The bonus grows with the square of the distance, not evenly: at 2 a hit gains 18 from 3 away and
// 72 from 6 away. It is added to the flat bonus the hit already has, before the hit lands.
class PerkUnique2003 final : public PerkUniqueLogic {
    float DamageMeter() const { return a; }

    void OnInit() override {
        ListenUnit(Common::PreAttack, [this](const Hit& hit) {
            if (hit->defender && hit->defender->HasObject())
                hit->totalFlatDamageStatMod +=
                    DamageMeter() * DistanceSquared(hit->defender->Position(), unit->Position());
        });
    }
};

// Finds no units itself: the area it spawns is for show and has no triggers. The range bonus works
// through the Rare tier's aura, which calls the two actions sent to it at the start of the night.
class PerkDivine2003 final : public PerkDivineLogic {
    float AttackRangePercent() const { return a; }

    void OnStartNight() override {
        Execute();
        // Both are set before the event carries them off. They go through Guard because another
        // perk keeps them and calls them later.
        deli.action1 = Guard([this](const UnitPtr& target) { AddBuffAura(target); });
        deli.action2 = Guard([this](const UnitPtr& target) { RemoveBuffAura(target); });
        Bus().Emit(PerkEvent::Perk2003DivineActive, deli);
    }
    void Execute() override {
        PutAway();
        vfx = SpawnTemplate(unit->Position(), {.target = &unit->UnitTransform()});
        if (vfx)
            vfx->RideOn(unit->UnitTransform());
    }
    void AddBuffAura(const UnitPtr& target) {
        if (!statModifier)
            statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, AttackRangePercent(), this);
        BattleManager::BonusStats(target, RPGStatType::AttackRange, statModifier);
    }
    // Called by the Rare tier's RemoveAura as a unit leaves; this class does not take the range
    // back anywhere else.
    void RemoveBuffAura(const UnitPtr& target) {
        BattleManager::RemoveStat(target, RPGStatType::AttackRange, statModifier);
    }
    void PutAway() { PerkHelpers::PutAway(vfx); }
    void OnFinishNight() override { PutAway(); }
    void OnRemove() override { PutAway(); }

    ModifierPtr statModifier;
    PerkDataDelivery deli;
    engine::Ref<BattleComponent> vfx;
};

// 2004: a slow on the hero's targets, a freeze for whoever strikes him, and harder hits on the slowed and frozen.

class PerkRare2004 final : public PerkRareLogic {
    void OnInit() override {
        slow = EffectFactory::Get(EffectID::Slow);
        // Here a is the chance, b the strength of the slow and c its duration.
        slow->SetData(RPGStatType::Slow, RPGStatModType::BasePercent, b, c, this);
        ListenUnit(Common::AttackTarget, [this](const Hit& hit) {
            // Rolled anew for each hit, and a target that the hit has killed is left alone.
            if (U::IsTrigger(a) && IsAlive(hit->defender))
                EffectInGameService::AddEffect(slow, hit->defender);
        });
    }

    EffectPtr slow;
};

// Here a is the chance and b the duration of the freeze. The effect is made at the first roll that
// succeeds and then used again.
class PerkUnique2004 final : public PerkUniqueLogic {
    void OnInit() override {
        ListenUnit(Common::TakeDamageSuccess, [this](const Hit& hit) {
            if (!U::IsTrigger(a))
                return;
            if (!freeze) {
                freeze = EffectFactory::Get(EffectID::Freeze);
                freeze->SetDuration(b, this);
            }
            // Damage may come without an attacker, and then there is nobody to freeze.
            if (const UnitPtr attacker = hit->GetAttacker())
                EffectInGameService::AddEffect(freeze, attacker);
        });
    }

    EffectPtr freeze;
};

// Asks only whether the defender is slowed or frozen, not by whom, so effects from elsewhere count
// as well. A target that is both gets the bonus once: with 0.2 the hit gains 0.2, not 0.4. The hit
// must have a defender.
class PerkDivine2004 final : public PerkDivineLogic {
    void OnInit() override {
        ListenUnit(Common::PreAttack, [this](const Hit& hit) {
            UnitBattleInterface& defender = *hit->defender;
            if (EffectInGameService::IsFreeze(defender) || EffectInGameService::IsSlow(defender))
                hit->totalPercentDamageStatMod += a;
        });
    }
};

// 2005: a shorter cooldown by night, Attack for a while after each cast, and a chance that the skill is ready again
// as soon as its effect ends.

class PerkRare2005 final : public PerkRareLogic {
    // Made before the first night, since both giving and taking back need the same modifier.
    void OnInit() override { statModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, a, this); }
    void OnStartNight() override { Execute(); }
    void Execute() override { BattleManager::BonusStats(unit, RPGStatType::ReductionActiveCooldown, statModifier); }
    // The bonus was given without a duration, so the end of the night has to take it back.
    void OnFinishNight() override {
        BattleManager::RemoveStat(unit, RPGStatType::ReductionActiveCooldown, statModifier);
    }
    void OnRemove() override { OnFinishNight(); }

    ModifierPtr statModifier;
};

// The Attack bonus ends by its own duration, while a timer of the same length takes the look away.
// The two are separate, so they must be given the same time.
class PerkUnique2005 final : public PerkUniqueLogic {
    float BuffAttackPercent() const { return a; }
    float Duration() const { return b; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffAttackPercent(), this);
        ListenUnit(ActiveSkill::ActiveSkillStart, [this] { Execute(); });
    }
    void Execute() override {
        thread = ThreadService::TimerInBattle(Duration()).Subscribe(Guard([this] { HideVfx(); })).Start();
        // A cast while the look is still up keeps it and only sets the timer anew, so looks do not
        // pile up.
        if (!vfx) {
            engine::Object& feet = Point(UnitView::EffectLeg);
            vfx = SpawnTemplate(feet.Position(), {});
            if (vfx)
                vfx->RideOn(feet);
        }
        BattleManager::BonusStats(unit, RPGStatType::Attack, statModifier, Duration());
    }
    void HideVfx() { PerkHelpers::PutAway(vfx); }
    // Only the look and its timer are cleared; the bonus has its own duration and runs out by
    // itself.
    void OnFinishNight() override {
        HideVfx();
        thread.Dispose();
    }
    void OnRemove() override { OnFinishNight(); }

    ModifierPtr statModifier;
    engine::Ref<BattleComponent> vfx;
    ProgressThread thread;
};

// Rolls once when the skill's effect ends, and cuts the cooldown by an event on the hero's bus,
// not by a stat as the Rare tier does.
class PerkDivine2005 final : public PerkDivineLogic {
    void OnInit() override {
        ListenUnit(ActiveSkill::FinishDurationActiveSkill, [this] {
            if (U::IsTrigger(a))
                Bus().Emit(PerkEvent::ReductionActiveCooldown, 9999.f);
        });
    }
};

// 2007: a heal when hit, the same heal for the nearest troop, and more of it with the Divine tier.

class PerkRare2007 final : public PerkRareLogic {
    // A share of the Health stat: 0.05 with 0.03 from the Divine tier makes 0.08, which heals 80
    // at 1000 Health.
    float LastPercentHealing() const { return a + percentHealingDivine; }

    void OnInit() override {
        ListenUnit(Common::TakeDamageSuccess, [this] { Execute(); });
        ListenUnit(PerkEvent::Perk2007DivineActive,
                   [this](const PerkDataDelivery& divine) { percentHealingDivine = divine.a; });
    }
    void Execute() override {
        // Here b is the chance and a the share, the other way round from 2004.
        if (!U::IsTrigger(b))
            return;
        const float heal = LastPercentHealing() * unit->GetStat(RPGStatType::Health);
        unit->HealthChange(heal, true);
        // Sent only when the roll succeeds and after the hero's own heal, so the Unique tier needs
        // no roll and passes on the same amount.
        Bus().Emit(PerkEvent::Perk2007RareActive, heal);
    }

    float percentHealingDivine = 0;
};

// Depends on the Rare tier, whose event brings the amount. With no troop in the ally list the heal
// goes to nobody.
class PerkUnique2007 final : public PerkUniqueLogic {
    void OnInit() override {
        ListenUnit(PerkEvent::Perk2007RareActive, [this](float heal) {
            if (const UnitPtr troop = GetClosestTarget())
                troop->HealthChange(heal, true);
        });
    }
    /// The first of equals in the ally list.
    UnitPtr GetClosestTarget() const {
        UnitPtr closest;
        float best = 0;
        for (const CharacterPtr& troop : BattleManager::AllyList()) {
            // Squared distances order the troops as well as true ones do, without a root for each.
            const float distance = DistanceSquared(troop->Position(), unit->Position());
            // The first troop is taken whatever its distance, as best means nothing until then;
            // the strict comparison after that keeps the earlier of equals.
            if (!closest || distance < best) {
                closest = troop;
                best = distance;
            }
        }
        return closest;
    }
};

// 2008: regeneration while the hero's health is low, Attack while it is high, and with the Divine tier speed and life
// steal while it is low.

class PerkRare2008 final : public PerkRareLogic {
    float PercentHpLostTrigger() const { return a; }
    float PercentRegenHpLostHealing() const { return b; }

    void OnInit() override {
        // Each change of health comes here, up or down, and decides whether the regeneration
        // should run.
        ListenUnit(CharacterEvent::HealthChange, [this] { Execute(); });
    }
    void Execute() override {
        if (unit->HealthFraction() > PercentHpLostTrigger()) {
            hpRegen.Dispose();
            return;
        }
        // Health may change many times a second while it is low; starting the interval again each
        // time would keep putting off the next tick.
        if (hpRegen && hpRegen.IsRunning())
            return;
        hpRegen = ThreadService::IntervalInBattle(1).Subscribe(Guard([this] { Tick(); })).Start();
    }
    void Tick() {
        // A hero who has died must not be healed back, so the regeneration ends itself.
        if (unit->CurrentHealth() <= 0)
            return hpRegen.Dispose();
        // Heals a share of what is missing, so it weakens as health returns: with 1000 at most and
        // a share of 0.05, a hero at 0.4 gets 30 and one at 0.9 gets 5.
        unit->HealthChange((1 - unit->HealthFraction()) * unit->MaxHealth() * PercentRegenHpLostHealing(), true);
    }
    void OnFinishNight() override { hpRegen.Dispose(); }
    void OnRemove() override { hpRegen.Dispose(); }

    ProgressThread hpRegen;
};

/// A bonus that holds while the unit's health is on one side of a threshold, with a look at its feet.
class HealthBonus {
protected:
    // Switches the look off and forgets it, so that the next bonus shows a new one and does not
    // touch this one again.
    void PutAway() {
        if (vfx)
            vfx->Owner().SetActive(false);
        vfx = nullptr;
    }
    engine::Ref<AutoDisable> vfx;
};

// Here a is the threshold, which itself counts as high, and b the share of Attack. Health is
// checked at each change and also as the night starts, since a hero at full health may see no
// change that would give him the bonus.
class PerkUnique2008 final : public PerkUniqueLogic, HealthBonus {
    void OnInit() override {
        ListenUnit(CharacterEvent::HealthChange, [this] { Execute(); });
    }
    void OnStartNight() override { Execute(); }
    void Execute() override {
        if (unit->HealthFraction() >= a)
            AddBuff();
        else
            RemoveBuff();
    }
    void AddBuff() {
        if (!statModifier)
            statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, b, this);
        BattleManager::BonusStats(unit, RPGStatType::Attack, statModifier);
        // Each check above the threshold comes through here, so the old look goes before a new one
        // is shown.
        PutAway();
        engine::Object& feet = Point(UnitView::EffectLeg);
        vfx = ShowEffect("tough", feet.Position());
        if (vfx)
            vfx->Owner().SetParent(feet);
    }
    void RemoveBuff() {
        BattleManager::RemoveStat(unit, RPGStatType::Attack, statModifier);
        PutAway();
    }
    void OnFinishNight() override { RemoveBuff(); }
    void OnRemove() override { RemoveBuff(); }

    ModifierPtr statModifier;
};

// The mirror of the Unique tier: the bonus holds at or below the threshold a, with b as move speed
// and c as life steal. The start of the night checks too, for a hero who enters it already hurt.
class PerkDivine2008 final : public PerkDivineLogic, HealthBonus {
    void OnInit() override {
        ListenUnit(CharacterEvent::HealthChange, [this] { Execute(); });
        // While the bonus holds each basic hit heals the hero by its share of the damage dealt.
        ListenUnit(Common::BasicAttackTrigger, [this](const Hit& hit) {
            // With c at 0.1 a basic hit of 200 heals 20. Hits that did no damage heal nothing.
            if (holding && hit->finalDamage > 0)
                unit->HealthChange(hit->finalDamage * c);
        });
    }
    void OnStartNight() override { Execute(); }
    void Execute() override {
        if (unit->HealthFraction() <= a)
            AddBuff();
        else
            RemoveBuff();
    }
    void AddBuff() {
        // The two modifiers are made together, so testing one is enough.
        if (!statModifierMoveSpeed) {
            statModifierMoveSpeed = U::GetRpgStatModifier(RPGStatModType::BasePercent, b, this);
            statModifierLifeSteal = U::GetRpgStatModifier(RPGStatModType::BaseAdd, c, this);
        }
        BattleManager::BonusStats(unit, RPGStatType::MoveSpeed, statModifierMoveSpeed);
        BattleManager::BonusStats(unit, RPGStatType::LifeSteal, statModifierLifeSteal);
        // Tells the hit listener that the bonus is on; RemoveBuff clears it along with the stats.
        holding = true;
        PutAway();
        vfx = ShowEffect("Haste", Feet(*unit));
    }
    void RemoveBuff() {
        BattleManager::RemoveStat(unit, RPGStatType::MoveSpeed, statModifierMoveSpeed);
        BattleManager::RemoveStat(unit, RPGStatType::LifeSteal, statModifierLifeSteal);
        holding = false;
        PutAway();
    }
    void OnFinishNight() override { RemoveBuff(); }
    void OnRemove() override { RemoveBuff(); }

    ModifierPtr statModifierMoveSpeed;
    ModifierPtr statModifierLifeSteal;
    bool holding = false;
};

// 2013: burning hits from a cast until the skill is ready again, a heal for a while after the cast, and Attack and
// attack speed during that heal with the Divine tier.

class PerkRare2013 final : public PerkRareLogic {
    void OnInit() override {
        burning = EffectFactory::Get(EffectID::Burning);
        // The cast opens a window in which hits burn, and the skill's finish event closes it.
        ListenUnit(ActiveSkill::ActiveSkillStart, [this] { canApply = true; });
        ListenUnit(ActiveSkill::ActiveSkillFinish, [this] { canApply = false; });
        ListenUnit(Common::PreAttack, [this](const Hit& hit) {
            // Only basic hits and those of the active skill burn; damage of any other type passes
            // without setting the effect again.
            if (!canApply || (hit->attackType != AttackType::BasicAttack && hit->attackType != AttackType::Active))
                return;
            // Set again at each hit because the burn follows the hero's latest Attack: 0.3 of 200
            // burns for 60, over the duration b.
            burning->SetData(RPGStatType::None, RPGStatModType::BaseAdd, a * LastAttack(), b, this);
            EffectInGameService::AddEffect(burning, hit->defender);
        });
    }
    // The night may end before the skill's finish event; without this the first hits of the next
    // night would still burn.
    void OnFinishNight() override { canApply = false; }
    void OnRemove() override { canApply = false; }

    bool canApply = false;
    EffectPtr burning;
};

// Heals every half second by a share of the latest Attack, until b has passed or the skill
// finishes, whichever comes first. With b at 5 that is about ten heals. Its two events lend the
// same span to the Divine tier.
class PerkUnique2013 final : public PerkUniqueLogic {
    void OnInit() override {
        ListenUnit(ActiveSkill::ActiveSkillStart, [this] { Execute(); });
        ListenUnit(ActiveSkill::ActiveSkillFinish, [this] { Dispose(); });
    }
    void Execute() override {
        thread = ThreadService::IntervalInBattle(0.5f).Subscribe(Guard([this] { Healing(); })).Start();
        threadDuration = ThreadService::TimerInBattle(b).Subscribe(Guard([this] { Dispose(); })).Start();
        // A new cast may come while the last look is still up, and the Ref can hold only one.
        if (vfx)
            vfx->SwitchOff();
        engine::Object& feet = Point(UnitView::EffectLeg);
        vfx = SpawnTemplate(feet.Position(), {});
        if (vfx)
            vfx->RideOn(feet);
        Bus().Emit(PerkEvent::Perk2013UniqueActive);
    }
    void Healing() const { unit->HealthChange(LastAttack() * a, true); }
    // Reached from the timer, the skill's finish, the end of the night and the perk's removal, so
    // it often runs a second time for the same cast and must do no harm then.
    void Dispose() {
        thread.Dispose();
        threadDuration.Dispose();
        PerkHelpers::PutAway(vfx);
        Bus().Emit(PerkEvent::Perk2013UniqueFinishDuration);
    }
    void OnFinishNight() override { Dispose(); }
    void OnRemove() override { Dispose(); }

    ProgressThread thread;
    ProgressThread threadDuration;
    engine::Ref<BattleComponent> vfx;
};

// Has no timer of its own. The bonuses are given without a duration and last from the Unique
// tier's start event to its finish event, so without that tier they are not given at all.
class PerkDivine2013 final : public PerkDivineLogic {
    void OnInit() override {
        statAttackModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, a, this);
        statAttackSpeedModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, b, this);
        ListenUnit(PerkEvent::Perk2013UniqueActive, [this] { Execute(); });
        ListenUnit(PerkEvent::Perk2013UniqueFinishDuration, [this] { Dispose(); });
    }
    void Execute() override {
        BattleManager::BonusStats(unit, RPGStatType::Attack, statAttackModifier);
        BattleManager::BonusStats(unit, RPGStatType::AttackSpeed, statAttackSpeedModifier);
    }
    // Also runs when no bonus is held, because the finish event and the end of the night both lead
    // here.
    void Dispose() const {
        BattleManager::RemoveStat(unit, RPGStatType::Attack, statAttackModifier);
        BattleManager::RemoveStat(unit, RPGStatType::AttackSpeed, statAttackSpeedModifier);
    }
    void OnFinishNight() override { Dispose(); }
    void OnRemove() override { Dispose(); }

    ModifierPtr statAttackModifier;
    ModifierPtr statAttackSpeedModifier;
};

} // namespace

// The classes above are local to this file, so a perk can be reached only through this table, and
// a new one must be entered under its id and tier. 2001, 2002 and 2007 have no Divine entry here:
// their Rare classes take that tier's values from an event.
PerkLists::Family PerkLists::Artifacts() {
    return {
        .rares = {Rares::Of<PerkRare2001>(2001), Rares::Of<PerkRare2002>(2002), Rares::Of<PerkRare2003>(2003),
                  Rares::Of<PerkRare2004>(2004), Rares::Of<PerkRare2005>(2005), Rares::Of<PerkRare2007>(2007),
                  Rares::Of<PerkRare2008>(2008), Rares::Of<PerkRare2013>(2013)},
        .uniques = {Uniques::Of<PerkUnique2001>(2001), Uniques::Of<PerkUnique2002>(2002),
                    Uniques::Of<PerkUnique2003>(2003), Uniques::Of<PerkUnique2004>(2004),
                    Uniques::Of<PerkUnique2005>(2005), Uniques::Of<PerkUnique2007>(2007),
                    Uniques::Of<PerkUnique2008>(2008), Uniques::Of<PerkUnique2013>(2013)},
        .divines = {Divines::Of<PerkDivine2003>(2003), Divines::Of<PerkDivine2004>(2004),
                    Divines::Of<PerkDivine2005>(2005), Divines::Of<PerkDivine2008>(2008),
                    Divines::Of<PerkDivine2013>(2013)},
    };
}

} // namespace duskhold
