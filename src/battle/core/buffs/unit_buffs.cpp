/*
 * Hands the modifiers of one row to units and picks the units by the row's family. `Make` has to
 * run first: until then there are no modifiers and `BonusStat` does nothing. The start goes
 * through `ApplyBuffFirst`, delivery by delivery over the whole field, while spawns and nightfall
 * go through `ApplyBuffListener`, unit by unit. Both end in `BonusStat`, which chooses between a
 * delivery's ordinary modifier and its building variant.
 */
#include "battle/core/buffs/unit_buffs.h"

#include <algorithm>

#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit_attribute.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/phase_source.h"
#include "battle/flow/stage/setup_battle.h"
#include "core/events/events.h"
#include "core/util/ids.h"

namespace duskhold {
namespace {

bool IsBuilding(const UnitPtr& unit) {
    return U::IsUnitType(unit->UnitId(), UnitType::Build);
}

/// What the enemies' kinds in a row name.
std::vector<std::string> KindsOf(const UnitBattleInterface& enemy) {
    std::vector<std::string> kinds;
    if (enemy.HasAttribute(UnitAttributeType::Fly))
        kinds.emplace_back("Fly");
    // Each enemy gets one of these two, and any damage type but `RangedDamage` counts as melee. A
    // flyer with ranged damage is thus both "Fly" and "Ranged".
    kinds.emplace_back(enemy.GetDamageType() == DamageType::RangedDamage ? "Ranged" : "Melee");
    return kinds;
}

} // namespace

UnitBuffs::UnitBuffs(PhaseSource& owner, BuffRow row, BuffHabits habits)
    : owner(owner), row(std::move(row)), habits(habits) {}

const ModifierPtr& UnitBuffs::Modifier(std::size_t index) const {
    // Gives the out-of-range case something to refer to, since the method returns a reference.
    static const ModifierPtr none;
    return index < statModifiers.size() ? statModifiers[index] : none;
}

void UnitBuffs::Make(const std::function<float(std::size_t)>& value) {
    // Both lists run parallel to `row.deliveries`. A delivery that gives nothing still takes a
    // null slot, so later ones keep their index; the deliveries must not change once this has run.
    statModifiers.clear();
    intervalModifiers.clear();
    for (std::size_t index = 0; index < row.deliveries.size(); ++index) {
        const StatDelivery& delivery = row.deliveries[index];
        const float amount = value(index);
        const bool given = amount != 0 || !habits.zeroGivesNothing;
        statModifiers.push_back(given ? U::GetRpgStatModifier(delivery.statModType, amount, &owner) : nullptr);
        // Only attack speed gets a second modifier, a `BaseAdd` whatever type the row names. For
        // {BasePercent, AttackSpeed} with value 20, a troop gets 20 as `BasePercent` on
        // `AttackSpeed`, a building 20 as `BaseAdd` on `ReductionAttackCooldown`.
        intervalModifiers.push_back(given && delivery.rpgStatType == RPGStatType::AttackSpeed
                                        ? U::GetRpgStatModifier(RPGStatModType::BaseAdd, amount, &owner)
                                        : nullptr);
    }
}

void UnitBuffs::BonusStat(const UnitPtr& unit, std::size_t index) {
    if (!unit || index >= statModifiers.size())
        return;
    if (intervalModifiers[index] && IsBuilding(unit))
        return BattleManager::BonusStats(unit, RPGStatType::ReductionAttackCooldown, intervalModifiers[index], 0, true);
    BattleManager::BonusStats(unit, row.deliveries[index].rpgStatType, statModifiers[index], 0, true);
}

void UnitBuffs::RemoveStat(const UnitPtr& unit, std::size_t index) {
    if (!unit || index >= statModifiers.size())
        return;
    // Must choose as `BonusStat` does, or it would look for the modifier under a stat that never
    // received it.
    if (intervalModifiers[index] && IsBuilding(unit))
        return BattleManager::RemoveStat(unit, RPGStatType::ReductionAttackCooldown, intervalModifiers[index]);
    BattleManager::RemoveStat(unit, row.deliveries[index].rpgStatType, statModifiers[index]);
}

bool UnitBuffs::HasTroops() const {
    using enum BuffFamily;
    return row.family == Troop || row.family == TroopAndHero || row.family == TroopAndBuilding || row.family == All;
}

bool UnitBuffs::HasHero() const {
    using enum BuffFamily;
    return row.family == Hero || row.family == TroopAndHero || row.family == All;
}

// Means the mixes only. The plain `Building` family is tested by itself, because it also skips
// ignored buildings, fills `cacheList` and is repeated through the owner.
bool UnitBuffs::HasBuildings() const {
    return row.family == BuffFamily::TroopAndBuilding || row.family == BuffFamily::All;
}

// As it starts.

void UnitBuffs::ApplyBuffFirst() {
    for (std::size_t index = 0; index < row.deliveries.size(); ++index)
        ApplyBuffFirst(index);
}

void UnitBuffs::ApplyBuffFirst(std::size_t index) {
    if (row.family == BuffFamily::Building) {
        // Cleared for each delivery, so after a row of three, such as `TowerRangeAttackAndSpeed`,
        // the list holds what the third one reached.
        cacheList.clear();
        for (const BuildingPtr& building : BuildingList(BuildingService::AllBuildings())) {
            if (IsIgnored(*building) || !row.deliveries[index].Reaches(building->UnitId()))
                continue;
            BonusStat(building, index);
            cacheList.push_back(building);
        }
        return;
    }
    // The loop walks a list of its own, so a change to the ally list while bonuses are given can't
    // upset it. Only `troopBuff` decides here; the unit lists count in `GiveTroop`.
    if (HasTroops())
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            if (PassesTroopBuff(row.troopBuff, troop->UnitId()))
                BonusStat(troop, index);
    if (HasBuildings())
        GiveBuildings(index);
    // There may be no hero; `BonusStat` ignores a null unit.
    if (HasHero())
        BonusStat(BattleManager::MainHero(), index);
}

// For the mixes: neither the ignored buildings nor `cacheList` play a part here.
void UnitBuffs::GiveBuildings(std::size_t index) {
    for (const BuildingPtr& building : BuildingList(BuildingService::AllBuildings()))
        if (row.deliveries[index].Reaches(building->UnitId()))
            BonusStat(building, index);
}

void UnitBuffs::GiveEveryBuilding() {
    for (std::size_t index = 0; index < row.deliveries.size(); ++index)
        GiveBuildings(index);
}

// One unit.

void UnitBuffs::GiveListed(const UnitPtr& unit) {
    for (std::size_t index = 0; index < row.deliveries.size(); ++index)
        if (row.deliveries[index].Reaches(unit->UnitId()))
            BonusStat(unit, index);
}

void UnitBuffs::GiveTroop(const UnitPtr& troop) {
    if (PassesTroopBuff(row.troopBuff, troop->UnitId()))
        GiveListed(troop);
}

void UnitBuffs::GiveEnemy(const UnitPtr& enemy) {
    if (row.tagList) {
        const std::vector<std::string> kinds = KindsOf(*enemy);
        // One shared kind is enough. With the row's list {"Fly"}, an enemy of {"Fly", "Melee"}
        // passes and one of {"Melee"} gets nothing.
        if (std::ranges::none_of(*row.tagList,
                                 [&](const std::string& kind) { return std::ranges::count(kinds, kind) > 0; }))
            return;
    }
    for (std::size_t index = 0; index < row.deliveries.size(); ++index)
        BonusStat(enemy, index);
}

void UnitBuffs::ApplyBuffListener(const UnitPtr& unit) {
    switch (row.family) {
    case BuffFamily::Hero:
    case BuffFamily::Building: return GiveListed(unit);
    case BuffFamily::Troop: return GiveTroop(unit);
    case BuffFamily::Enemy: return GiveEnemy(unit);
    case BuffFamily::TroopAndHero:
    // The hero skips the `troopBuff` filter, so a melee-only or ranged-only row would still reach
    // him.
    case BuffFamily::All: return unit == BattleManager::MainHero() ? GiveListed(unit) : GiveTroop(unit);
    case BuffFamily::TroopAndBuilding:
        if (unit != BattleManager::MainHero())
            GiveTroop(unit);
        return;
    }
}

// The battle's moments.

void UnitBuffs::AtDawn() {
    // Runs the owner again instead of calling `ApplyBuffFirst` directly, so whatever the owner
    // does on execution is repeated too.
    if (row.family == BuffFamily::Building)
        owner.Execute();
    else if (HasBuildings())
        GiveEveryBuilding();
}

void UnitBuffs::AtNightfall() {
    if (row.family == BuffFamily::TroopAndBuilding)
        return;
    if (row.family == BuffFamily::Enemy) {
        // Opens the hearing that `AtNightEnd` closes under the same condition.
        if (habits.enemiesByNightOnly)
            BattleBus().Listen(Battle::EnemySpawn, this, &UnitBuffs::EnemySpawn);
        else
            for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
                ApplyBuffListener(enemy);
        return;
    }
    if (HasHero())
        if (const UnitPtr& hero = BattleManager::MainHero())
            ApplyBuffListener(hero);
    if (HasTroops())
        for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
            ApplyBuffListener(troop);
}

void UnitBuffs::AtNightEnd() {
    if (row.family == BuffFamily::Enemy && habits.enemiesByNightOnly)
        BattleBus().Stop(Battle::EnemySpawn, this, &UnitBuffs::EnemySpawn);
}

void UnitBuffs::HearSpawns() {
    if (HasTroops())
        BattleBus().Listen(Battle::TroopsSpawn, this, &UnitBuffs::TroopsSpawn);
    if (row.family == BuffFamily::Enemy && !habits.enemiesByNightOnly)
        BattleBus().Listen(Battle::EnemySpawn, this, &UnitBuffs::EnemySpawn);
}

void UnitBuffs::HearFieldSet() {
    if (row.family == BuffFamily::Building || (HasBuildings() && habits.mixesWaitForField))
        BattleBus().Listen(Battle::AfterInitGamePlayDelaySecond, this, &UnitBuffs::FieldSet);
}

// Drops all three whatever the family, which also ends a night-only hearing when the bonus goes
// away in mid-night.
void UnitBuffs::StopHearing() {
    BattleBus().Stop(Battle::TroopsSpawn, this, &UnitBuffs::TroopsSpawn);
    BattleBus().Stop(Battle::EnemySpawn, this, &UnitBuffs::EnemySpawn);
    BattleBus().Stop(Battle::AfterInitGamePlayDelaySecond, this, &UnitBuffs::FieldSet);
}

void UnitBuffs::TroopsSpawn(const UnitPtr& troop) {
    if (troop && BattleManagerExtension::IsTroop(troop->UnitId()))
        ApplyBuffListener(troop);
}

void UnitBuffs::EnemySpawn(const UnitPtr& enemy) {
    if (enemy && BattleManagerExtension::IsEnemy(enemy->UnitId()))
        ApplyBuffListener(enemy);
}

void UnitBuffs::FieldSet() {
    if (row.family == BuffFamily::Building)
        owner.Execute();
    else
        GiveEveryBuilding();
}

// Buildings passed by.

void UnitBuffs::BuildingIgnoreAdd(const BuildingDataContainer& building) {
    // Keeps each id once, and an id rather than a pointer, so the list doesn't keep a building
    // alive.
    if (!IsIgnored(building))
        buildingContainerIgnoreAddList.push_back(building.UniqueId());
}

bool UnitBuffs::IsIgnored(const BuildingDataContainer& building) const {
    return std::ranges::count(buildingContainerIgnoreAddList, building.UniqueId()) > 0;
}

} // namespace duskhold
