// The perks of the mounts, which the hero rides, but for those that lay something on the field around the rider
// (mount_field_perks.cpp) and the tiers that only hand their values on (perk_announcements.cpp). Epic raises
// MoveSpeed and Legendary Dodge, see perk_catalogue.cpp.
#include "meta/perks/mount_perks.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/core/effects/effect_kinds.h"
#include "battle/core/hits/effect_helpers.h"
#include "battle/core/hits/movers.h"
#include "core/data/paths.h"
#include "core/objects/pool_service.h"
#include "core/text/format.h"
#include "core/time/delay_service.h"
#include "core/util/chance.h"
#include "meta/perks/grass_field.h"
#include "meta/perks/mosquito_move.h"
#include "meta/perks/perk_announcements.h"
#include "meta/perks/perk_helpers.h"
#include "meta/perks/perk_lists.h"

namespace duskhold::UnitEventName::PerkEvent {

/// Both shield mounts send this one.
inline constexpr engine::Event<> Perk3003UniqueFinishDuration = "Perk3003UniqueFinishDuration";
// Sent by the Unique tier of 3007 at each nightfall and heard by its Rare tier. The first one sets
// a flag there that stays set, so the later ones change nothing.
inline constexpr engine::Event<> Perk3007UniqueActive = "Perk3007UniqueActive";

} // namespace duskhold::UnitEventName::PerkEvent

namespace duskhold {
namespace {

using namespace UnitEventName;
using namespace PerkHelpers;
using Hit = DamagePtr;

/// The mark on a unit that a mount's perk speeds up.
std::string MarkerPath() {
    return Format(PathResourceUtils::pathEffect, "quick");
}

// 3000: a haste on every hit, a slow on whoever strikes the rider, and Attack with every kill of a night.

class PerkRare3000 final : public PerkRareLogic {
    float MoveSpeedPerecent() const { return a; }
    float DurationBuff() const { return b; }

    void OnInit() override {
        // The effect is built once and added again on every hit, so its speed and duration are
        // read here and not at each hit.
        haste = EffectFactory::Get(EffectID::Haste);
        haste->SetData(RPGStatType::MoveSpeed, RPGStatModType::BasePercent, MoveSpeedPerecent(), DurationBuff(), this);
        ListenUnit(Common::AttackTarget, [this] { Execute(); });
    }
    void Execute() override { EffectInGameService::AddEffect(haste, unit); }

    EffectPtr haste;
};

class PerkUnique3000 final : public PerkUniqueLogic {
    /// Negative: the attacker is slowed.
    float MoveSpeedPercent() const { return a; }
    float Duration() const { return b; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, MoveSpeedPercent(), this);
        ListenUnit(Common::TakeDamageSuccess, [this](const Hit& hit) { Mark(hit); });
    }
    // A missing hit is turned into a null attacker, so the one IsAlive test below covers a missing
    // record, a missing attacker and a dead one.
    void Mark(const Hit& hit) {
        // The one modifier serves every attacker, so one struck again keeps it only until its first time is up.
        if (const UnitPtr attacker = hit ? hit->GetAttacker() : nullptr; IsAlive(attacker))
            BattleManager::BonusStats(attacker, RPGStatType::MoveSpeed, statModifier, Duration());
    }

    ModifierPtr statModifier;
};

// Counts the basic hits that kill and turns the count into Attack, up to a cap. With AttackPercent
// 2 and MaxPercent 30, the 15th kill gives 30; the 16th would give 32 but is held at 30.
class PerkDivine3000 final : public PerkDivineLogic {
    float AttackPercent() const { return a; }
    float MaxPercent() const { return b; }

    void OnInit() override {
        // The 0 is only a start: Execute sets the value before the modifier is given to the unit.
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, 0, this);
        // Hits without a record or a defender are passed over, and so are those that the defender
        // survives.
        ListenUnit(Common::BasicAttackTrigger, [this](const Hit& hit) {
            if (hit && hit->defender && hit->DefenderIsDie())
                Execute();
        });
    }
    // With the count back at 0, the first kill of the new night sets the modifier to a single step
    // again.
    void OnStartNight() override { enemyDieCount = 0; }
    void Execute() override {
        ++enemyDieCount;
        statModifier->SetValue(std::min(MaxPercent(), AttackPercent() * static_cast<float>(enemyDieCount)));
        BattleManager::BonusStats(unit, RPGStatType::Attack, statModifier);
    }

    int enemyDieCount = 0;
    ModifierPtr statModifier;
};

// 3001: a stunning strike from basic hits, likelier as the rider loses health, and a haste while it stays healthy.

class PerkRare3001 final : public PerkRareLogic {
    float TriggerPercent() const { return a; }
    float PercentAttack() const { return b; }
    float StunDuration() const { return c; }

    void OnInit() override {
        stun = EffectFactory::Get(EffectID::Stun);
        stun->SetData(RPGStatType::None, RPGStatModType::BaseAdd, 0, StunDuration(), this);
        ListenUnit(Common::BasicAttackTrigger, [this] { Execute(); });
        // Each event carries the whole bonus for the health lost at that moment, so it replaces
        // the previous one and is not added to it.
        ListenUnit(PerkEvent::Perk3001DivineActive, [this](float bonus) { triggerPercentBonus = bonus; });
    }
    void Execute() override {
        // The Divine tier's bonus stays 0 until that tier sends one, so without it the chance is
        // the Rare tier's own.
        if (!U::IsTrigger(TriggerPercent() + triggerPercentBonus))
            return;
        const UnitPtr target = unit->GetTargetToAttack();
        // With no living target there is nothing to charge at, and a charge still held from an
        // earlier trigger is put away as well.
        if (!IsAlive(target)) {
            PutAway(vfx);
            return;
        }
        // The damage hangs on the trigger callback and not on arrival: Strike runs for what the
        // charge touches, while the target only gives the direction of the move.
        vfx = SpawnTemplate(unit->Position(), {.target = &target->UnitTransform(),
                                               .OnTriggerAction = Guard([this](const UnitPtr& hit) { Strike(hit); }),
                                               .existTime = 1});
        // The spawn may give nothing, and the steps below use the object.
        if (!vfx)
            return;
        vfx->RideOn(unit->UnitTransform());
        // The charge runs from the rider to the target, and stuns and strikes all that it meets on the way.
        MoveToTarget::Execute(&vfx->Owner(), &target->UnitTransform(), ChargeSpeed, {}, {}, true);
    }
    // The blow is a share of the last attack: with PercentAttack 0.5 and a LastAttack of 200,
    // DealWeapon is handed 100.
    void Strike(const UnitPtr& target) {
        EffectInGameService::AddEffect(stun, target);
        // Of attack type Other, which sends no basic hit, so a strike never starts another.
        DealWeapon(target, PercentAttack() * LastAttack(), damageType, AttackType::Other);
    }
    void OnRemove() override { PutAway(vfx); }

    static constexpr float ChargeSpeed = 16;

    float triggerPercentBonus = 0;
    EffectPtr stun;
    DamageType damageType = DamageType::MeleeDamage;
    engine::Ref<BattleComponent> vfx;
};

/// A haste that holds while the rider's health stays at or above a share.
class PerkUnique3001 final : public PerkUniqueLogic {
    float MoveSpeedPercent() const { return a; }
    float HpToCompare() const { return b; }

    void OnInit() override {
        haste = EffectFactory::Get(EffectID::Haste);
        // The duration is 0 because health and not time ends this haste: HpChange takes it off.
        haste->SetData(RPGStatType::MoveSpeed, RPGStatModType::BasePercent, MoveSpeedPercent(), 0, this);
        ListenUnit(CharacterEvent::HealthChange, [this](float fraction) { HpChange(fraction); });
    }
    // The haste is given at nightfall without a look at the health; the next HealthChange decides
    // whether it stays.
    void OnStartNight() override { Execute(); }
    void Execute() override { EffectInGameService::AddEffect(haste, unit); }
    // The bound itself counts as healthy: with HpToCompare 0.5, a fraction of 0.5 keeps the haste
    // and 0.49 removes it.
    void HpChange(float fraction) {
        if (fraction >= HpToCompare())
            EffectInGameService::AddEffect(haste, unit);
        else
            EffectInGameService::RemoveEffect(haste, unit);
    }

    EffectPtr haste;
};

// Turns lost health into extra strike chance for the Rare tier. With 2000 maximum health, 1500
// left, HpToComapre 1 and BonusTriggerSkill 0.02, 500 is lost, which makes 500 / 100 / 1 = 5 steps
// and a bonus of 0.1. Steps are not rounded, so 550 lost counts as 5.5.
class PerkDivine3001 final : public PerkDivineLogic {
    /// Hundreds of health lost for each step of the bonus.
    float HpToComapre() const { return a; }
    float BonusTriggerSkill() const { return b; }

    void OnInit() override {
        // The fraction that the event carries is not used, since Execute needs the absolute
        // amounts and reads them from the unit.
        ListenUnit(CharacterEvent::HealthChange, [this] { Execute(); });
    }
    void Execute() override {
        const float fraction = unit->HealthFraction();
        // A health event that leaves the fraction as it was sends nothing on.
        if (fraction == oldPercent)
            return;
        oldPercent = fraction;
        // Held at 0 so that health above the maximum cannot turn into a negative bonus.
        const float lost = std::max(0.f, unit->MaxHealth() - unit->CurrentHealth());
        // A step size of 0 gives no bonus instead of a division by zero.
        const float steps = HpToComapre() > 0 ? lost / 100 / HpToComapre() : 0;
        // A bonus of 0 is told as well, so that the chance falls back once the rider is healed to full.
        Bus().Emit(PerkEvent::Perk3001DivineActive, steps * BonusTriggerSkill());
    }

    // Starting at 0 lets the first report through even when the rider is at full health.
    float oldPercent = 0;
};

// 3003 and 3004: Attack while the rider is healthy, an invincible shield on a cooldown by night, and life steal
// whenever a shield ends. The two items act alike, and their tiers share one event.

class ShieldMountRare : public PerkRareLogic {
    float AttackPercent() const { return a; }
    float HpToCompare() const { return b; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, AttackPercent(), this);
        ListenUnit(CharacterEvent::HealthChange, [this](float fraction) { HpChange(fraction); });
    }
    // Attack is given at nightfall whatever the health is; HpChange takes it away at the next
    // change that leaves the rider below the share.
    void OnStartNight() override { Execute(); }
    void Execute() override { BattleManager::BonusStats(unit, RPGStatType::Attack, statModifier); }
    void HpChange(float fraction) {
        if (fraction >= HpToCompare())
            BattleManager::BonusStats(unit, RPGStatType::Attack, statModifier);
        else
            BattleManager::RemoveStat(unit, RPGStatType::Attack, statModifier);
    }

    // The same modifier object is used to give and to take the bonus, so RemoveStat names exactly
    // what BonusStats added.
    ModifierPtr statModifier;
};

// A loop of cooldown and shield that runs by night. With a cooldown of 20, the shield comes 20
// after nightfall; if it ends at 35, the next one comes at 55, because the wait starts when the
// shield ends and not when it is added.
class ShieldMountUnique : public PerkUniqueLogic {
    float CooldownAddShield() const { return a; }
    /// Real seconds that the shield lasts after the first hit that it stops.
    float InvicibleDuration() const { return b; }

    void OnInit() override {
        ListenUnit(EffectEvent::RemoveInvincibleShield, [this] { RemoveInvincibleShieldListener(); });
        invicibleShield = EffectFactory::Get(EffectID::InvincibleShield);
        // InvicibleDuration goes in as the effect's value, while the duration is 0: the shield's
        // time does not run from the moment it is added.
        invicibleShield->SetData(RPGStatType::None, RPGStatModType::BaseAdd, InvicibleDuration(), 0, this);
    }
    void OnStartNight() override { Execute(); }
    void Execute() override {
        // The old timer is dropped first, so that two cooldowns never run side by side and add the
        // shield twice.
        threadCooldownAddShield.Dispose();
        threadCooldownAddShield =
            ThreadService::TimerInBattle(CooldownAddShield()).Subscribe(Guard([this] { AddBuff(); })).Start();
    }
    void AddBuff() { EffectInGameService::AddEffect(invicibleShield, unit); }
    void RemoveInvincibleShieldListener() {
        // Sent before the night is checked, so the Divine tier gives its life steal for a shield
        // that ends after the night too.
        Bus().Emit(PerkEvent::Perk3003UniqueFinishDuration);
        // A shield that ends after the night has no next shield to wait for: the next night starts its own.
        if (BattleManager::IsNight())
            Execute();
    }
    // The shield is removed before the timer is disposed. If the removal sends
    // RemoveInvincibleShield while it still counts as night, the listener starts a new cooldown,
    // and the disposal then stops that one as well.
    void OnFinishNight() override {
        EffectInGameService::RemoveEffect(invicibleShield, unit);
        threadCooldownAddShield.Dispose();
    }
    void OnRemove() override { threadCooldownAddShield.Dispose(); }

    EffectPtr invicibleShield;
    ProgressThread threadCooldownAddShield;
};

// Keeps no timer and no state of its own. Each end of a shield, announced by the Unique tier, adds
// the same prepared life steal for Duration.
class ShieldMountDivine : public PerkDivineLogic {
    float LifeStealValuePercent() const { return a; }
    float Duration() const { return b; }

    void OnInit() override {
        ListenUnit(PerkEvent::Perk3003UniqueFinishDuration, [this] { Execute(); });
        lifeSteal = EffectFactory::Get(EffectID::LifeSteal);
        lifeSteal->SetData(RPGStatType::LifeSteal, RPGStatModType::BaseAdd, LifeStealValuePercent(), Duration(), this);
    }
    void Execute() override { EffectInGameService::AddEffect(lifeSteal, unit); }

    EffectPtr lifeSteal;
};

// These classes are empty, so a change to one of the three bases reaches both items at once.
class PerkRare3003 final : public ShieldMountRare {};
class PerkUnique3003 final : public ShieldMountUnique {};
class PerkDivine3003 final : public ShieldMountDivine {};
class PerkRare3004 final : public ShieldMountRare {};
class PerkUnique3004 final : public ShieldMountUnique {};
class PerkDivine3004 final : public ShieldMountDivine {};

// 3006: the tower nearest the rider attacks faster, Attack for a while after any building falls, and with no tower
// standing the hero and the castle attack faster.

bool IsTower(int unitId) {
    return Contains(BattleManager::TowerList, unitId);
}

/// The mark spawned for a unit, at its feet.
engine::Ref<AutoDisable> ShowMarker(const UnitBattleInterface& marked) {
    return PoolService::SpawnEffect<AutoDisable>(MarkerPath(), marked.UnitId(), {.position = Feet(marked)});
}

// Switches the marker off instead of destroying it, since it came from the pool, and clears the
// caller's reference so that a marker already given back is not moved or hidden again.
void PutAway(engine::Ref<AutoDisable>& marker) {
    if (marker)
        marker->Owner().SetActive(false);
    marker = nullptr;
}

// Scans at an interval by night. Each scan spawns a trigger area that rides with the unit, gathers
// the towers it touches, waits a few frames and moves the bonus to the closest one. The bonus is
// held by at most one tower at a time, the one in currentTowerEarnBuff.
class PerkRare3006 final : public PerkRareLogic {
    float AttackSpeedValue() const { return a; }
    float Delay() const { return b; }
    float Radius() const { return c; }

public:
    // Null until a scan finds a tower, and null again after a scan that finds none in range.
    const UnitPtr& Favoured() const { return currentTowerEarnBuff; }

private:
    void OnInit() override { statModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, AttackSpeedValue(), this); }
    void OnStartNight() override {
        thread.Dispose();
        thread = ThreadService::IntervalInBattle(Delay())
                     .Subscribe(Guard([this] { Run(FindNearTower()); }))
                     .AddTo(&unit->GetUnit())
                     .Start();
    }
    engine::Task<> FindNearTower() {
        // Emptied before each scan so that towers touched by an earlier area do not count in this
        // one.
        unitBattleList.clear();
        // The area reports every unit that it touches, so only ids from the tower list are kept,
        // and AddOnce keeps a tower from being listed twice. A tower that leaves the area is
        // dropped from the list again.
        vfx =
            SpawnRiding(Point(UnitView::EffectLeg),
                        {.OnTriggerAction = Guard([this](const UnitPtr& near) {
                             if (IsTower(near->UnitId()))
                                 AddOnce(unitBattleList, near);
                         }),
                         .OnEndTriggerAction = Guard([this](const UnitPtr& away) { RemoveFrom(unitBattleList, away); }),
                         .radius = Radius()});
        // The list is filled by the callbacks above, so it is read only after they have had some
        // frames to run. Read at once, it would still be empty.
        co_await engine::WaitFrames(5);
        const UnitPtr closest = U::GetClosest(unit->Position(), unitBattleList);
        if (!closest) {
            // The flag is cleared along with the tower, so that the next tower found is given the
            // bonus again.
            isBuffTower = false;
            // The field is emptied before the call, so whoever hears the event sent there already
            // finds no favoured tower.
            TakeBonusFrom(std::exchange(currentTowerEarnBuff, nullptr));
            PutAway(vfxBuffTower);
            co_return;
        }
        ShowVfxBuff(*closest);
        // Only a change of tower takes the bonus away. If the rider goes from tower A to tower B,
        // A loses it here, and the cleared flag lets B receive it below.
        if (currentTowerEarnBuff && currentTowerEarnBuff != closest) {
            isBuffTower = false;
            TakeBonusFrom(currentTowerEarnBuff);
        }
        currentTowerEarnBuff = closest;
        // While the same tower stays closest the flag is already true, so repeated scans neither
        // add the bonus again nor send the event again.
        if (!std::exchange(isBuffTower, true)) {
            BattleManager::BonusStats(closest, RPGStatType::ReductionAttackCooldown, statModifier);
            closest->Observer().Emit(PerkEvent::Perk3006RareActive);
        }
    }
    // The tower may have lost its object since the bonus was given: the stat is removed in any
    // case, but the event goes only to a tower that still has one.
    void TakeBonusFrom(const UnitPtr& tower) const {
        if (!tower)
            return;
        BattleManager::RemoveStat(tower, RPGStatType::ReductionAttackCooldown, statModifier);
        // The same event serves for giving and for taking the bonus. It carries no value, so it
        // tells only that something has changed.
        if (tower->HasObject())
            tower->Observer().Emit(PerkEvent::Perk3006RareActive);
    }
    // One marker is moved from tower to tower and a new one is spawned only when none is held.
    void ShowVfxBuff(const UnitBattleInterface& tower) {
        if (!vfxBuffTower)
            vfxBuffTower = ShowMarker(tower);
        else
            vfxBuffTower->Owner().SetPosition(Feet(tower));
    }
    // Stops the scans and hides the marks, but leaves the bonus and currentTowerEarnBuff as they
    // are; a later scan or OnRemove takes the bonus back.
    void OnFinishNight() override {
        unitBattleList.clear();
        thread.Dispose();
        // The qualifier is needed: the PutAway for markers declared above hides the one from
        // PerkHelpers, which takes the trigger area.
        PerkHelpers::PutAway(vfx);
        PutAway(vfxBuffTower);
    }
    void OnRemove() override {
        // OnFinishNight does not take the bonus, so it has to be taken here, or the tower would
        // keep it after the perk is gone.
        TakeBonusFrom(std::exchange(currentTowerEarnBuff, nullptr));
        OnFinishNight();
    }

    engine::Ref<BattleComponent> vfx;
    engine::Ref<AutoDisable> vfxBuffTower;
    UnitList unitBattleList;
    ProgressThread thread;
    UnitPtr currentTowerEarnBuff;
    ModifierPtr statModifier;
    // True while currentTowerEarnBuff holds the bonus.
    bool isBuffTower = false;
};

// The bonus does not stack; each further fall only restarts its time. With a Duration of 10 and
// buildings falling at 0 and at 6, Attack is raised once and lasts until 16.
class PerkUnique3006 final : public PerkUniqueLogic {
    float BuffAttackValue() const { return a; }
    float Duration() const { return b; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, BuffAttackValue(), this);
        ListenBattle(Battle::BuildingDie, [this] { Execute(); });
    }
    void Execute() override {
        if (!std::exchange(isBuff, true))
            BattleManager::BonusStats(unit, RPGStatType::Attack, statModifier);
        // The running timer is dropped so that the earlier fall's end cannot cut the renewed time
        // short.
        _thread.Dispose();
        _thread = ThreadService::Timer(Duration(), engine::TimeBase::Game)
                      .Subscribe(Guard([this] {
                          BattleManager::RemoveStat(unit, RPGStatType::Attack, statModifier);
                          // Cleared together with the stat, so that the next fall adds the bonus
                          // anew.
                          isBuff = false;
                      }))
                      .AddTo(&unit->GetUnit())
                      .Start();
    }
    void OnRemove() override { _thread.Dispose(); }

    ProgressThread _thread;
    ModifierPtr statModifier;
    bool isBuff = false;
};

// Holds for as long as no building from the tower list stands. The same modifier is given to the
// hero and to the castle, but on different stats: AttackSpeed for the hero and
// ReductionAttackCooldown for the castle.
class PerkDivine3006 final : public PerkDivineLogic {
    float BuffAttackSpeedValue() const { return a; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, BuffAttackSpeedValue(), this);
        ListenBattle(Battle::BuildingDie, [this] { Execute(); });
    }
    void OnStartNight() override { Execute(); }
    // The building that fell is not looked at. Every tower id is asked for anew, so the answer is
    // right both at nightfall, after building by day, and when the last tower falls.
    void Execute() override {
        bool anyTower = false;
        for (const int towerId : BattleManager::TowerList)
            anyTower = anyTower || !BuildingService::GetBuildingsBuilt(towerId).empty();
        if (anyTower)
            RemoveBuff();
        else
            AddBuff();
    }
    void AddBuff() {
        if (const UnitPtr& hero = BattleManager::MainHero()) {
            BattleManager::BonusStats(hero, RPGStatType::AttackSpeed, statModifier);
            Mark(*hero);
        }
        // The castle is also sent the event, as the favoured tower of the Rare tier is, because
        // its bonus sits on the same stat.
        if (const UnitPtr& castle = BattleManager::MainBuilding()) {
            BattleManager::BonusStats(castle, RPGStatType::ReductionAttackCooldown, statModifier);
            Mark(*castle);
            castle->Observer().Emit(PerkEvent::Perk3006RareActive);
        }
    }
    void Mark(const UnitBattleInterface& marked) {
        const engine::Ref<AutoDisable> marker = ShowMarker(marked);
        if (!marker)
            return;
        // The marker hangs on the unit's foot point, and the zero local position below puts it
        // right there, so it moves along with the hero.
        marker->Owner().SetParent(marked.View().Transform(UnitView::EffectLeg), engine::Keep::LocalPlace);
        marker->Owner().SetLocalPosition({});
        listVfx.push_back(marker);
    }
    // Also called when no bonus was given, for instance at a nightfall with a tower standing, so
    // it must not rely on AddBuff having run.
    void RemoveBuff() {
        if (const UnitPtr& hero = BattleManager::MainHero())
            BattleManager::RemoveStat(hero, RPGStatType::AttackSpeed, statModifier);
        if (const UnitPtr& castle = BattleManager::MainBuilding()) {
            BattleManager::RemoveStat(castle, RPGStatType::ReductionAttackCooldown, statModifier);
            if (castle->HasObject())
                castle->Observer().Emit(PerkEvent::Perk3006RareActive);
        }
        // The list is emptied in the same step, so a second call, such as the removal after the
        // night's end, finds no marker to put away twice.
        for (engine::Ref<AutoDisable>& marker : std::exchange(listVfx, {}))
            PutAway(marker);
    }
    void OnFinishNight() override { RemoveBuff(); }
    void OnRemove() override { RemoveBuff(); }

    ModifierPtr statModifier;
    std::vector<engine::Ref<AutoDisable>> listVfx;
};

// 3007: a chance to heal back a hit, larger at low health with the Divine tier, and a larger heal the more health has
// been lost with the Unique tier.

class PerkRare3007 final : public PerkRareLogic {
    float Chance() const { return a; }
    float FinalChance() const { return Chance() + chanceDivine; }

    void OnInit() override {
        // The flag is never cleared here: once the Unique tier has announced itself, every later
        // heal includes the bonus for lost health.
        ListenUnit(PerkEvent::Perk3007UniqueActive, [this] { canAddBonusHpLost = true; });
        // The record comes from the Divine row of 3007 in perk_announcements.cpp, which sends two
        // values at nightfall: `a` is the health share and `b` the extra chance. Until the first
        // one arrives both fields are 0 and add nothing.
        ListenUnit(PerkEvent::Perk3007DivineActive, [this](const PerkDataDelivery& divine) {
            hpTriggerDivine = divine.a;
            chanceDivineConfig = divine.b;
        });
        ListenUnit(Common::TakeDamageSuccess, [this](const Hit& hit) { HealBack(hit); });
    }
    void HealBack(const Hit& hit) {
        if (!hit)
            return;
        const float fraction = unit->HealthFraction();
        // Worked out anew for each hit, so the extra chance goes away as soon as the rider is
        // above the share again.
        chanceDivine = fraction <= hpTriggerDivine ? chanceDivineConfig : 0;
        if (!U::IsTrigger(FinalChance()))
            return;
        const float lost = hit->finalDamage;
        // The heal starts from the hit's final damage. For a hit of 100 with 40% of health left,
        // the Rare tier alone gives back 100, and with the Unique tier 100 + 0.6 * 100 = 160.
        unit->HealthChange(lost + (canAddBonusHpLost ? (1 - fraction) * lost : 0), true);
    }

    float chanceDivineConfig = 0;
    float chanceDivine = 0;
    float hpTriggerDivine = 0;
    bool canAddBonusHpLost = false;
};

class PerkUnique3007 final : public PerkUniqueLogic {
    void OnStartNight() override { Execute(); }
    void Execute() override { Bus().Emit(PerkEvent::Perk3007UniqueActive); }
};

// 3013: Dodge that grows with speed, Attack from every dodge with the Unique tier, and with the Divine tier a cleanse
// and a burst of speed at a steady pace by night.

class PerkRare3013 final : public PerkRareLogic {
    float DodgePercent() const { return a; }
    float IncreaseDodgePerMoveSpeed() const { return b; }
    float Cap() const { return c; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, DodgePercent(), this);
        // Kept apart from the flat part because its value is rewritten at every tick while
        // DodgePercent stays fixed.
        statDodgePerMoveSpeedModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, 0, this);
        // Given at once, so the flat Dodge does not have to wait for the first tick in battle.
        BattleManager::BonusStats(unit, RPGStatType::Dodge, statModifier);
        _thread = ThreadService::IntervalInBattle(1).Subscribe(Guard([this] { Execute(); })).Start();
    }
    // Follows the current speed, so hastes and slows change the Dodge at the next tick. With 0.5
    // per point of speed and a cap of 3, a speed of 4 gives 2 and a speed of 8 would give 4 but is
    // held at 3.
    void Execute() override {
        statDodgePerMoveSpeedModifier->SetValue(
            std::min(Cap(), IncreaseDodgePerMoveSpeed() * unit->GetStat(RPGStatType::MoveSpeed)));
        // The flat part too: the hero's stats are rebuilt at the end of every day and night, which drops it.
        BattleManager::BonusStats(unit, RPGStatType::Dodge, statModifier);
        BattleManager::BonusStats(unit, RPGStatType::Dodge, statDodgePerMoveSpeedModifier);
    }
    void OnRemove() override {
        // The timer stops first, since another tick would give both modifiers back.
        _thread.Dispose();
        BattleManager::RemoveStat(unit, RPGStatType::Dodge, statModifier);
        BattleManager::RemoveStat(unit, RPGStatType::Dodge, statDodgePerMoveSpeedModifier);
    }

    ModifierPtr statModifier;
    ModifierPtr statDodgePerMoveSpeedModifier;
    ProgressThread _thread;
};

class PerkUnique3013 final : public PerkUniqueLogic {
    float AttackPercent() const { return a; }
    float Duration() const { return b; }
    float Stack() const { return c; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, 0, this);
        ListenUnit(CharacterEvent::Dodge, [this] { Execute(); });
    }
    void Execute() override {
        // Counts first and then holds the count at the limit: with a Stack of 5, the sixth dodge
        // makes 6 and is set back to 5, so it renews the time but adds no Attack.
        if (Stack() < static_cast<float>(++count))
            count = Whole(Stack());
        // The modifier carries the whole sum: with AttackPercent 4, the third dodge sets it to 12.
        statModifier->SetValue(AttackPercent() * static_cast<float>(count));
        BattleManager::BonusStats(unit, RPGStatType::Attack, statModifier);
        // Each dodge restarts the time for all the stacks together; they do not run out one by
        // one.
        _thread.Dispose();
        _thread = ThreadService::TimerInBattle(Duration()).Subscribe(Guard([this] { RemoveBuff(); })).Start();
    }
    /// The stacks stay: the next dodge of the night goes on from them.
    void RemoveBuff() { BattleManager::RemoveStat(unit, RPGStatType::Attack, statModifier); }
    // Here the stacks are lost as well, unlike in RemoveBuff alone, so each night starts from
    // none.
    void OnFinishNight() override {
        count = 0;
        _thread.Dispose();
        RemoveBuff();
    }
    void OnRemove() override { OnFinishNight(); }

    ModifierPtr statModifier;
    ProgressThread _thread;
    int count = 0;
};

class PerkDivine3013 final : public PerkDivineLogic {
    float Interval() const { return a; }
    float MoveSpeedPercent() const { return b; }
    float Duration() const { return c; }

    void OnInit() override {
        statModifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, MoveSpeedPercent(), this);
    }
    void OnStartNight() override {
        _thread = ThreadService::IntervalInBattle(Interval()).Subscribe(Guard([this] { Execute(); })).Start();
    }
    // Debuffs are cleared before the speed is given. The bonus ends by itself after Duration, so
    // with an Interval longer than that the rider has a pause between bursts.
    void Execute() override {
        EffectInGameService::RemoveEffectAllDebuff(unit);
        BattleManager::BonusStats(unit, RPGStatType::MoveSpeed, statModifier, Duration());
        // The cleanse and the speed do not depend on the unit's object, but the effect needs a
        // place to stand.
        if (unit->HasObject())
            ShowEffect("perk_3013_divine", Feet(*unit));
    }
    void OnFinishNight() override {
        _thread.Dispose();
        // Taken off by hand, since a burst begun shortly before the night's end would otherwise
        // run on for the rest of its Duration.
        BattleManager::RemoveStat(unit, RPGStatType::MoveSpeed, statModifier);
    }
    void OnRemove() override { OnFinishNight(); }

    ProgressThread _thread;
    ModifierPtr statModifier;
};

} // namespace

// A tier acts only once it has a row here under its item's id. The Divine tier of 3007 has none
// because it only hands its values on, and its row is in Announcements(); a second one here would
// register that tier twice.
PerkLists::Family PerkLists::Mounts() {
    return {
        .rares = {Rares::Of<PerkRare3000>(3000), Rares::Of<PerkRare3001>(3001), Rares::Of<PerkRare3003>(3003),
                  Rares::Of<PerkRare3004>(3004), Rares::Of<PerkRare3006>(3006), Rares::Of<PerkRare3007>(3007),
                  Rares::Of<PerkRare3013>(3013)},
        .uniques = {Uniques::Of<PerkUnique3000>(3000), Uniques::Of<PerkUnique3001>(3001),
                    Uniques::Of<PerkUnique3003>(3003), Uniques::Of<PerkUnique3004>(3004),
                    Uniques::Of<PerkUnique3006>(3006), Uniques::Of<PerkUnique3007>(3007),
                    Uniques::Of<PerkUnique3013>(3013)},
        .divines = {Divines::Of<PerkDivine3000>(3000), Divines::Of<PerkDivine3001>(3001),
                    Divines::Of<PerkDivine3003>(3003), Divines::Of<PerkDivine3004>(3004),
                    Divines::Of<PerkDivine3006>(3006), Divines::Of<PerkDivine3013>(3013)},
    };
}

} // namespace duskhold
