/*
 * Turns the star's values into stat modifiers and hands them to units, one delivery at a time.
 * CardBuffBase::OnInit makes the modifiers, and OnExecute then gives each delivery to the units
 * that already stand, through ApplyBuffFirst. Units that come later, or are visited again at
 * nightfall, pass through ApplyBuffListener, which hands over all deliveries that fit. The
 * families differ in the units they reach and the events they hear, while BonusStat and RemoveStat
 * are the common way on and off a unit. The delivery index ties a buff, its value and its
 * modifiers together.
 */
#include "meta/cards/card_buffs.h"

#include <algorithm>

#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit_attribute.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/core/units/unit_observer.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "core/util/ids.h"

namespace duskhold {
namespace {

bool IsBuilding(const UnitPtr& unit) {
    return U::IsUnitType(unit->UnitId(), UnitType::Build);
}

// An enemy has one or two kinds: a flyer with ranged damage gives {"Fly", "Ranged"}, and any
// damage type but RangedDamage counts as "Melee".
std::vector<std::string> KindsOf(const UnitBattleInterface& enemy) {
    std::vector<std::string> kinds;
    if (enemy.HasAttribute(UnitAttributeType::Fly))
        kinds.emplace_back("Fly");
    kinds.emplace_back(enemy.GetDamageType() == DamageType::RangedDamage ? "Ranged" : "Melee");
    return kinds;
}

} // namespace

// The deliveries must be set first, since the loop makes one slot for each. A value of 0, or an
// index past d, leaves a null in its slot, so that the indices stay aligned: a = 0.1, b = 0, c = 5
// gives a modifier, null, a modifier. An AttackSpeed delivery gets a second, BaseAdd modifier for
// buildings.
void CardBuffBase::OnInit() {
    InitCardDelivery();
    statModifiers.clear();
    intervalModifiers.clear();
    const float values[] = {cardContainer.a, cardContainer.b, cardContainer.c, cardContainer.d};
    for (std::size_t index = 0; index < cardBuffs.size(); ++index) {
        const float value = index < std::size(values) ? values[index] : 0;
        const bool given = value != 0;
        statModifiers.push_back(given ? U::GetRpgStatModifier(cardBuffs[index].statModType, value, this) : nullptr);
        intervalModifiers.push_back(given && cardBuffs[index].rpgStatType == RPGStatType::AttackSpeed
                                        ? U::GetRpgStatModifier(RPGStatModType::BaseAdd, value, this)
                                        : nullptr);
    }
}

void CardBuffBase::OnExecute() {
    for (std::size_t index = 0; index < cardBuffs.size(); ++index)
        ApplyBuffFirst(index);
}

// Buildings take an AttackSpeed delivery as ReductionAttackCooldown with the interval modifier,
// and other units take the stat as the row names it. A null unit is ignored, and so is an index
// without a slot, as before OnInit has filled the lists.
void CardBuffBase::BonusStat(const UnitPtr& unit, std::size_t index) {
    if (!unit || index >= statModifiers.size())
        return;
    if (intervalModifiers[index] && IsBuilding(unit))
        return BattleManager::BonusStats(unit, RPGStatType::ReductionAttackCooldown, intervalModifiers[index], 0, true);
    BattleManager::BonusStats(unit, cardBuffs[index].rpgStatType, statModifiers[index], 0, true);
}

// Must choose stat and modifier by the same test as BonusStat; otherwise it would look for a
// modifier that the unit was never given.
void CardBuffBase::RemoveStat(const UnitPtr& unit, std::size_t index) {
    if (!unit || index >= statModifiers.size())
        return;
    if (intervalModifiers[index] && IsBuilding(unit))
        return BattleManager::RemoveStat(unit, RPGStatType::ReductionAttackCooldown, intervalModifiers[index]);
    BattleManager::RemoveStat(unit, cardBuffs[index].rpgStatType, statModifiers[index]);
}

void CardBuffBase::ApplyBuffListener(const UnitPtr& unit) {
    for (std::size_t index = 0; index < cardBuffs.size(); ++index)
        if (cardBuffs[index].Reaches(unit->UnitId()))
            BonusStat(unit, index);
}

void CardBuffBase::ApplyToBuildings(std::size_t index) {
    for (const BuildingPtr& building : BuildingList(BuildingService::AllBuildings()))
        if (cardBuffs[index].Reaches(building->UnitId()))
            BonusStat(building, index);
}

void CardBuffBase::ApplyEveryDeliveryToBuildings() {
    for (std::size_t index = 0; index < cardBuffs.size(); ++index)
        ApplyToBuildings(index);
}

// Buildings.

void CardBuffBuilding::BuildingIgnoreAdd(const BuildingDataContainer& container) {
    if (std::ranges::count(buildingContainerIgnoreAddList, container.UniqueId()) == 0)
        buildingContainerIgnoreAddList.push_back(container.UniqueId());
}

// Buildings on the ignore list are passed over by their unique id, so one building can drop out
// while others with the same unit id still get the bonus.
void CardBuffBuilding::ApplyBuffFirst(std::size_t index) {
    for (const BuildingPtr& building : BuildingList(BuildingService::AllBuildings()))
        if (std::ranges::count(buildingContainerIgnoreAddList, building->UniqueId()) == 0 &&
            cardBuffs[index].Reaches(building->UnitId()))
            BonusStat(building, index);
}

void CardBuffBuilding::OnInit() {
    CardBuffBase::OnInit();
    BattleBus().Listen(Battle::AfterInitGamePlayDelaySecond, this, &CardBuffBuilding::AfterInitGamePlayDelaySecond);
}

void CardBuffBuilding::OnRemoveCard() {
    BattleBus().Stop(Battle::AfterInitGamePlayDelaySecond, this, &CardBuffBuilding::AfterInitGamePlayDelaySecond);
}

// Enemies.

void CardBuffForEenmy::ApplyBuffListener(const UnitPtr& unit) {
    // Without a tag list every enemy qualifies; with one, a single matching tag is enough. For
    // {"Ranged"}, a flying archer of kinds {"Fly", "Ranged"} passes and a melee walker does not.
    // The deliveries are then given without asking Reaches.
    if (tagList) {
        const std::vector<std::string> kinds = KindsOf(*unit);
        if (std::ranges::none_of(*tagList, [&](const std::string& tag) { return std::ranges::count(kinds, tag) > 0; }))
            return;
    }
    for (std::size_t index = 0; index < cardBuffs.size(); ++index)
        BonusStat(unit, index);
}

void CardBuffForEenmy::InitEvent() {
    CardBuffBase::InitEvent();
    BattleBus().Listen(Battle::EnemySpawn, this, &CardBuffForEenmy::EnemySpawn);
}

void CardBuffForEenmy::RemoveEvent() {
    CardBuffBase::RemoveEvent();
    BattleBus().Stop(Battle::EnemySpawn, this, &CardBuffForEenmy::EnemySpawn);
}

void CardBuffForEenmy::EnemySpawn(const UnitPtr& enemy) {
    if (enemy && U::IsUnitType(enemy->UnitId(), UnitType::Enemy))
        ApplyBuffListener(enemy);
}

void CardBuffForEenmy::OnStartNight() {
    // The loop walks a copy, so a change to the enemy list while bonuses are applied cannot
    // invalidate it.
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
        ApplyBuffListener(enemy);
}

// Troops and the hero.

void CardBuffForTroopAndHero::ApplyBuffFirst(std::size_t index) {
    CardBuffForTroop::ApplyBuffFirst(index);
    // There may be no hero at this moment; BonusStat ignores a null unit.
    BonusStat(BattleManager::MainHero(), index);
}

// The hero takes the base path, which tests only Reaches; all other units go through the troop
// family's own rules.
void CardBuffForTroopAndHero::ApplyBuffListener(const UnitPtr& unit) {
    if (unit == BattleManager::MainHero())
        CardBuffBase::ApplyBuffListener(unit);
    else
        CardBuffForTroop::ApplyBuffListener(unit);
}

void CardBuffForTroopAndHero::OnStartNight() {
    if (const UnitPtr& hero = BattleManager::MainHero())
        ApplyBuffListener(hero);
    CardBuffForTroop::OnStartNight();
}

// Troops and buildings.

template <class Base>
void CardBuffAlsoBuildings<Base>::OnInit() {
    Base::OnInit();
    BattleBus().Listen(Battle::AfterInitGamePlayDelaySecond, this,
                       &CardBuffAlsoBuildings::ApplyEveryDeliveryToBuildings);
}

// Takes back the listener that OnInit registered, with the same event, object and method, so the
// bus no longer calls a card that has been removed.
template <class Base>
void CardBuffAlsoBuildings<Base>::OnRemoveCard() {
    BattleBus().Stop(Battle::AfterInitGamePlayDelaySecond, this, &CardBuffAlsoBuildings::ApplyEveryDeliveryToBuildings);
}

// The member definitions are in this source file, so each base used elsewhere has to be
// instantiated here. A new base needs its own line.
template class CardBuffAlsoBuildings<CardBuffForTroop>;
template class CardBuffAlsoBuildings<CardBuffForTroopAndHero>;

void CardBuffForTroopAndBuilding::ApplyBuffFirst(std::size_t index) {
    CardBuffForTroop::ApplyBuffFirst(index);
    ApplyToBuildings(index);
}

// The hero is held back here because this family serves troops and buildings only.
void CardBuffForTroopAndBuilding::ApplyBuffListener(const UnitPtr& unit) {
    if (unit != BattleManager::MainHero())
        CardBuffForTroop::ApplyBuffListener(unit);
}

// Troops, buildings and the hero.

void CardBuffForTroopAndHeroAndBuilding::ApplyBuffFirst(std::size_t index) {
    CardBuffForTroop::ApplyBuffFirst(index);
    ApplyToBuildings(index);
    BonusStat(BattleManager::MainHero(), index);
}

} // namespace duskhold
