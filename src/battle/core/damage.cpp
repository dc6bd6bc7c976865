/*
 * Works out hits and stat bonuses on unit records. A hit with an attacker goes through Strike,
 * which lets both sides' listeners change or cancel it, rolls the critical, applies Armour, counts
 * the damage and takes the health; a raw or building hit goes through PrepareRaw and SubHp.
 * Listeners share the one delivery object, so the order of the events decides which of their
 * changes still count. Bonuses go onto the record's stats and, when timed, come off again in a
 * routine.
 */
#include "battle/core/damage.h"

#include <fmt/format.h>

#include "battle/core/battle_manager.h"
#include "battle/core/statistic_service.h"
#include "core/data/paths.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "meta/cheat/cheat_service.h"

namespace duskhold::BattleManager {
namespace {

using namespace UnitEventName::Common;

/// What stands between a hit and the defender's health.
struct Armour {
    // Any type other than MeleeDamage is met with the range resistance. Both stats are copied
    // here, so later modifiers do not alter this hit.
    Armour(const UnitBattleInterface& defender, DamageType type)
        : defense(defender.GetStat(RPGStatType::Defense)),
          resistance(defender.GetStat(type == DamageType::MeleeDamage ? RPGStatType::MeleeResistance
                                                                      : RPGStatType::RangeResistance)) {}

    float Against(const TakeDamageBaseDelivery& hit, float critDamage, float dmgRate) const {
        // A base of 100 with a percent modifier of 0.2 and a flat 10 makes a raw 130; a critDamage
        // of 0.5 makes 195, a defense of 0.2 leaves 156 and a resistance of 0.5 leaves 78, at a
        // dmgRate of 1. The floor of 0 stops a negative result from healing the defender.
        const float raw = hit.totalFlatDamageStatMod + hit.baseDamage * (hit.totalPercentDamageStatMod + 1);
        return std::max(0.f, (1 - resistance) * (((1 - defense) * ((critDamage + 1) * raw)) * dmgRate));
    }

    float defense;
    float resistance;
};

/// The draw is never 0, so a chance of 0 never succeeds.
bool Roll(float chance) {
    // A Value of 0.75 draws 0.25: a chance of 0.3 succeeds and one of 0.2 fails. A chance of 1 or
    // more always succeeds.
    return 1 - engine::Random().Value() <= chance;
}

bool Cancelled(const DamagePtr& hit) {
    if (hit->isIgnoreAttack)
        hit->defender->Observer().Emit(IgnoreTakeDamage, hit);
    return hit->isIgnoreAttack;
}

// finalDamage is read after OnTakeDamage, so a listener can still change the loss, though a
// counted hit is in the statistics by then. HealthChange is sent even when the cheat leaves the
// health as it was; it is the event that ShowHealth listens to.
void SubHp(const DamagePtr& hit) {
    UnitBattleInterface& defender = *hit->defender;
    if (!CheatService::IgnoreTakeDamage()) {
        defender.Observer().Emit(OnTakeDamage, hit);
        defender.HealthChange(-hit->finalDamage);
    }
    defender.Observer().Emit(UnitEventName::CharacterEvent::HealthChange, defender.HealthFraction());
}

void Count(float damage, const std::string& row, const std::string& icon, const char* category,
           const std::string& key) {
    StatisticInGameService::GetDealDamageStatistic(row, icon, category, key).dealDamage += damage;
}

std::string ItemIcon(int itemId) {
    return PathOf(PathResourceUtils::iconItems, itemId);
}

/// Only the player's side is counted. `weaponId` is 0 for a unit's own hit.
void CountHit(const UnitBattleInterface& attacker, int weaponId, AttackType attackType, float damage) {
    const UnitType type = attacker.GetUnit().unitType;
    if (type != UnitType::Hero && type != UnitType::Ally)
        return;
    const char* side = type == UnitType::Hero ? "hero_" : "ally_";
    const int id = attacker.UnitId();
    // A weapon's own blows are basic or active; the other kinds come from its item's perks.
    const bool isPerk = attackType == AttackType::Other || attackType == AttackType::Perk41001Rare;
    if (weaponId != 0 && isPerk) {
        Count(damage, fmt::format("{}perk_{}", side, weaponId), ItemIcon(weaponId), "item",
              fmt::format("item_perk_{}", weaponId));
    } else if (weaponId != 0) {
        Count(damage, fmt::format("{}weapon_{}", side, weaponId), ItemIcon(weaponId), "item",
              fmt::format("item_name_{}", weaponId));
    } else if (type == UnitType::Hero) {
        Count(damage, fmt::format("{}{}", side, id), ItemIcon(PickedHero()), "unit",
              fmt::format("unit_{}", PickedHero()));
    } else {
        Count(damage, fmt::format("{}{}", side, id), fmt::format("{}{}", PathResourceUtils::iconTroop, id), "unit",
              fmt::format("unit_{}", id));
    }
}

/// The course of a hit that has an attacker.
void Strike(const DamagePtr& hit, int weaponId, float dmgRate) {
    const UnitPtr attacker = hit->GetAttacker();
    UnitObserver& attackerBus = attacker->Observer();
    UnitObserver& defenderBus = hit->defender->Observer();

    // Both sides are told before the check, so either can cancel the hit or change its modifiers
    // and bonuses. A cancelled one ends with IgnoreTakeDamage, uncounted and without loss of
    // health.
    defenderBus.Emit(PreTakeDamage, hit);
    attackerBus.Emit(PreAttack, hit);
    if (Cancelled(hit))
        return;

    // The bonus adds to the chance: 0.1 and 0.15 make 0.25. isForceCritical wins whatever the
    // draw.
    hit->isCritical = Roll(attacker->GetStat(RPGStatType::CritChance) + hit->criticalRateBonus) || hit->isForceCritical;
    float critDamage = 0;
    if (hit->isCritical) {
        // Sent before CritDamage is read, so a listener that raises the stat affects this very
        // hit.
        attackerBus.Emit(UnitEventName::CharacterEvent::CritDmg);
        critDamage = attacker->GetStat(RPGStatType::CritDamage) + hit->criticalDamageBonus;
    }
    hit->finalDamage = Armour(*hit->defender, hit->GetDamageType()).Against(*hit, critDamage, dmgRate);
    CountHit(*attacker, weaponId, hit->attackType, hit->finalDamage);
    SubHp(hit);

    defenderBus.Emit(TakeDamageSuccess, hit);
    defenderBus.Emit(WasAttacked, hit);
    attackerBus.Emit(AttackTarget, hit);
    if (hit->attackType == AttackType::BasicAttack)
        attackerBus.Emit(BasicAttackTrigger, hit);
    else if (hit->attackType == AttackType::Active && weaponId != 0)
        attackerBus.Emit(UnitEventName::WeaponEvent::ActiveSkill, hit);
}

/// A hit without an attacker, worked out but not yet dealt; null when it does not land.
DamagePtr PrepareRaw(float damageRaw, int defenderId, float critDmg, DamageType damageType, bool isCrit,
                     float dmgRate) {
    const UnitPtr defender = GetUnitBattle(defenderId);
    if (!defender)
        return nullptr;
    // Defense and resistance are read ahead of PreTakeDamage here, while Strike reads them after
    // it. Changes that listeners make to the hit's own modifiers still count, since Against reads
    // those last.
    const Armour armour(*defender, damageType);
    const auto hit = std::make_shared<TakeDamageRawDelivery>();
    hit->defender = defender;
    hit->damageType = damageType;
    hit->baseDamage = damageRaw;
    hit->isCritical = isCrit;
    defender->Observer().Emit(PreTakeDamage, DamagePtr(hit));
    if (Cancelled(hit))
        return nullptr;
    hit->finalDamage = armour.Against(*hit, critDmg, dmgRate);
    return hit;
}

// For a record other than the main hero's, Attack stands for the stat that matches its damage
// type, the one TakeDamage takes its base from.
RPGStatType Resolve(const UnitPtr& record, RPGStatType type) {
    return type == RPGStatType::Attack && record != MainHero() ? U::GetRPGDamageType(record->GetDamageType()) : type;
}

/// Records cache their speeds, and hear of a change through these events.
void AnnounceSpeed(const UnitBattleInterface& record, RPGStatType type) {
    if (type == RPGStatType::MoveSpeed)
        record.Observer().Emit(UnitEventName::EffectEvent::UpdateMoveSpeed);
    else if (type == RPGStatType::AttackSpeed)
        record.Observer().Emit(UnitEventName::EffectEvent::UpdateAttackSpeed);
}

// The modifier comes off even when the object is gone; the speed events are sent only while there
// is one.
void TakeOff(const UnitBattleInterface& record, RPGStatType type, const ModifierPtr& statMod, bool update) {
    record.Stats().RemoveStatModifier(type, statMod, update);
    if (record.HasObject())
        AnnounceSpeed(record, type);
}

// The parameters are taken by value, because the caller's references may be gone when the wait
// ends. The share of the record lets the modifier come off even after the unit's life is over.
engine::Task<> EndBonus(UnitPtr record, RPGStatType type, ModifierPtr statMod, float duration, bool update,
                        std::function<void()> onComplete) {
    co_await engine::WaitGameSeconds(duration);
    TakeOff(*record, type, statMod, update);
    if (onComplete)
        onComplete();
}

} // namespace

void TakeDamage(int attackerId, int defenderId, float dmgRate, AttackType attackType) {
    const UnitPtr defender = GetUnitBattle(defenderId);
    const UnitPtr attacker = GetUnitBattle(attackerId);
    if (!defender || !attacker)
        return;
    // A dodge ends the hit before a delivery exists, so there is no PreTakeDamage and no count.
    // Hits by weapon, building or perk do not roll for it.
    if (Roll(defender->GetStat(RPGStatType::Dodge))) {
        defender->Observer().Emit(UnitEventName::CharacterEvent::Dodge);
        return;
    }
    const auto hit = std::make_shared<TakeDamageByUnitDelivery>();
    hit->attacker = attacker;
    hit->defender = defender;
    hit->baseDamage = attacker->GetStat(U::GetRPGDamageType(attacker->GetDamageType()));
    hit->attackType = attackType;
    Strike(hit, 0, dmgRate);
}

void TakeDamageByWeapon(int attackerId, int defenderId, int weaponId, float damageRaw, DamageType damageType,
                        float dmgRate, AttackType attackType) {
    const auto hit = std::make_shared<TakeDamageByWeaponDelivery>();
    hit->defender = GetUnitBattle(defenderId);
    hit->attacker = GetUnitBattle(attackerId);
    hit->damageType = damageType;
    hit->baseDamage = damageRaw;
    hit->attackType = attackType;
    if (hit->defender && hit->attacker)
        Strike(hit, weaponId, dmgRate);
}

void TakeDamageRaw(float damageRaw, int defenderId, float critDmg, DamageType damageType, bool isCrit, float dmgRate) {
    if (const DamagePtr hit = PrepareRaw(damageRaw, defenderId, critDmg, damageType, isCrit, dmgRate))
        SubHp(hit);
}

void TakeDamageByBuilding(const UnitPtr& building, float damageRaw, int defenderId, float critDmg,
                          DamageType damageType, bool isCrit, float dmgRate) {
    // An own share keeps the record alive through the events, even if a listener clears the
    // pointer that the caller passed by reference.
    const UnitPtr source = building;
    const DamagePtr hit = PrepareRaw(damageRaw, defenderId, critDmg, damageType, isCrit, dmgRate);
    if (!hit)
        return;
    const int id = source->UnitId();
    // The scarecrow shoots as a building does, but it is listed with the troops.
    if (BattleManagerExtension::IsBuilding(id))
        Count(hit->finalDamage, fmt::format("building_{}", id),
              fmt::format("{}{}_0", PathResourceUtils::iconBuilding, id), "building",
              fmt::format("building_name_{}", id));
    else
        Count(hit->finalDamage, fmt::format("ally_{}", id), fmt::format("{}{}", PathResourceUtils::iconTroop, id),
              "unit", fmt::format("unit_{}", id));
    SubHp(hit);
    source->Observer().Emit(AttackTarget, hit);
}

// Goes straight to the health: no armour, no critical, no cancelling and no entry in the
// statistics. A raw 20 at a rate of 1.5 takes 30; a negative product takes nothing.
void TakeDamageByPerk(int defenderId, float damageRaw, float dmgRate) {
    if (const UnitPtr defender = GetUnitBattle(defenderId)) {
        defender->HealthChange(-std::max(0.f, damageRaw * dmgRate));
        defender->Observer().Emit(UnitEventName::CharacterEvent::HealthChange, defender->HealthFraction());
    }
}

void BonusStats(const UnitPtr& record, RPGStatType type, const ModifierPtr& statMod, float duration, bool update,
                std::function<void()> onComplete) {
    if (!record || !statMod)
        return;
    // Settled once, so that EndBonus later takes the modifier off the same stat it went onto.
    type = Resolve(record, type);
    record->Stats().AddStatModifier(type, statMod, update);
    if (type == RPGStatType::Health)
        record->Observer().Emit(UnitEventName::EffectEvent::AddBuffHp);
    AnnounceSpeed(*record, type);
    // A duration of 0 starts no routine: the bonus stays until it is removed, and onComplete is
    // not called.
    if (duration != 0)
        engine::RunInScene(EndBonus(record, type, statMod, duration, update, std::move(onComplete)));
}

void BonusStats(int battleId, RPGStatType type, const ModifierPtr& statMod, float duration, bool update) {
    BonusStats(GetUnitBattle(battleId), type, statMod, duration, update);
}

void RemoveStat(const UnitPtr& record, RPGStatType type, const ModifierPtr& statMod, bool update) {
    if (record && statMod)
        TakeOff(*record, record->HasObject() ? Resolve(record, type) : type, statMod, update);
}

void RemoveStat(int battleId, RPGStatType type, const ModifierPtr& statMod, bool update) {
    if (const UnitPtr record = GetUnitBattle(battleId); record && statMod)
        TakeOff(*record, type, statMod, update);
}

} // namespace duskhold::BattleManager
