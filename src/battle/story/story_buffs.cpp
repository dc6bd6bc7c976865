/*
 * Gives units the stat modifiers of a story. OnInit builds one modifier per delivery, so
 * statModifiers and buffs share their indices, and OnExecute then hands each delivery to the units
 * present at the pick. Later units are reached through spawn events, and the start of a night goes
 * over the hero, the troops or the enemies again. Each family decides which units pass, while
 * BonusStat and RemoveStat do the actual change.
 */
#include "battle/story/story_buffs.h"

#include <algorithm>

#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"

namespace duskhold {

bool BuffDelivery::Reaches(int unitId) const {
    // Without a list every unit is reached; an empty list reaches none.
    return !unitList || std::ranges::count(*unitList, unitId) > 0;
}

ModifierPtr StoryBuffBase::Modifier(std::size_t index) const {
    return index < statModifiers.size() ? statModifiers[index] : nullptr;
}

void StoryBuffBase::OnInit() {
    InitBuff();
    // Cleared so that modifier k stays paired with delivery k even if this runs again.
    statModifiers.clear();
    for (const BuffDelivery& delivery : buffs)
        statModifiers.push_back(U::GetRpgStatModifier(delivery.statModType, delivery.value, this));
}

void StoryBuffBase::OnExecute() {
    for (std::size_t index = 0; index < buffs.size(); ++index)
        ApplyBuffFirst(index);
}

void StoryBuffBase::BonusStat(const UnitPtr& unit, std::size_t index) {
    // Events are connected before OnInit has built the modifiers, so an early call may find no
    // modifier at this index and does nothing. A null unit, such as an absent hero, is skipped
    // too.
    if (unit && index < statModifiers.size())
        BattleManager::BonusStats(unit, buffs[index].rpgStatType, statModifiers[index], 0, true);
}

void StoryBuffBase::RemoveStat(const UnitPtr& unit, std::size_t index) {
    // Passes the same modifier object that BonusStat gave, not a new one of equal value.
    if (unit && index < statModifiers.size())
        BattleManager::RemoveStat(unit, buffs[index].rpgStatType, statModifiers[index]);
}

// The unit must not be null here: its id is read before BonusStat could test it.
void StoryBuffBase::ApplyBuffListener(const UnitPtr& unit) {
    for (std::size_t index = 0; index < buffs.size(); ++index)
        if (buffs[index].Reaches(unit->UnitId()))
            BonusStat(unit, index);
}

// The hero.

void StoryBuffHero::ApplyBuffFirst(std::size_t index) {
    BonusStat(BattleManager::MainHero(), index);
}

void StoryBuffHero::OnStartNight() {
    // The qualified call bypasses virtual dispatch, so an override of ApplyBuffListener in a
    // derived kind does not run for the hero here.
    if (const UnitPtr& hero = BattleManager::MainHero())
        StoryBuffBase::ApplyBuffListener(hero);
}

// Troops.

void StoryBuffTroop::ApplyBuffFirst(std::size_t index) {
    // Walks a copy, so the loop stays valid if applying a stat changes the ally list.
    for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
        if (PassesTroopBuff(troopBuff, troop->UnitId()))
            BonusStat(troop, index);
}

void StoryBuffTroop::ApplyBuffListener(const UnitPtr& unit) {
    if (PassesTroopBuff(troopBuff, unit->UnitId()))
        StoryBuffBase::ApplyBuffListener(unit);
}

void StoryBuffTroop::OnStartListening() {
    BattleBus().Listen(Battle::TroopsSpawn, this, &StoryBuffTroop::TroopsSpawn);
}

void StoryBuffTroop::OnStopListening() {
    BattleBus().Stop(Battle::TroopsSpawn, this, &StoryBuffTroop::TroopsSpawn);
}

void StoryBuffTroop::TroopsSpawn(const UnitPtr& troop) {
    if (troop && BattleManagerExtension::IsTroop(troop->UnitId()))
        ApplyBuffListener(troop);
}

void StoryBuffTroop::OnStartNight() {
    for (const CharacterPtr& troop : std::vector(BattleManager::AllyList()))
        ApplyBuffListener(troop);
}

// Buildings.

void StoryBuffBuilding::BuildingIgnoreAdd(const BuildingDataContainer& container) {
    if (!IsIgnored(container))
        buildingContainerIgnoreAddList.push_back(container.UniqueId());
}

bool StoryBuffBuilding::IsIgnored(const BuildingDataContainer& building) const {
    return std::ranges::count(buildingContainerIgnoreAddList, building.UniqueId()) > 0;
}

void StoryBuffBuilding::ApplyBuffFirst(std::size_t index) {
    // Starts afresh for each delivery, so the list holds the buildings that the latest one
    // reached.
    cacheList.clear();
    for (const BuildingPtr& building : BuildingList(BuildingService::AllBuildings())) {
        if (IsIgnored(*building) || !buffs[index].Reaches(building->UnitId()))
            continue;
        BonusStat(building, index);
        cacheList.push_back(building);
    }
}

void StoryBuffBuilding::OnInit() {
    StoryBuffBase::OnInit();
    // This subscription is made at init and dropped in OnRemove, apart from the listening hooks. A
    // derived kind that overrides either method must call this one to keep the pair balanced.
    BattleBus().Listen(Battle::AfterInitGamePlayDelaySecond, this, &StoryBuffBuilding::AfterInitGamePlayDelaySecond);
}

void StoryBuffBuilding::OnRemove() {
    BattleBus().Stop(Battle::AfterInitGamePlayDelaySecond, this, &StoryBuffBuilding::AfterInitGamePlayDelaySecond);
}

// Enemies.

void StoryBuffForEnemy::ApplyBuffListener(const UnitPtr& unit) {
    // With a tag list, an enemy needs a scene object whose tag is in it; HasObject is tested first
    // because the tag is read from that object. Without a list, every enemy passes.
    if (tagList && (!unit->HasObject() || std::ranges::count(*tagList, unit->GetUnit().Owner().Tag().Text()) == 0))
        return;
    for (std::size_t index = 0; index < buffs.size(); ++index)
        BonusStat(unit, index);
}

void StoryBuffForEnemy::OnStartListening() {
    BattleBus().Listen(Battle::EnemySpawn, this, &StoryBuffForEnemy::EnemySpawn);
}

void StoryBuffForEnemy::OnStopListening() {
    BattleBus().Stop(Battle::EnemySpawn, this, &StoryBuffForEnemy::EnemySpawn);
}

void StoryBuffForEnemy::EnemySpawn(const UnitPtr& enemy) {
    if (enemy && BattleManagerExtension::IsEnemy(enemy->UnitId()))
        ApplyBuffListener(enemy);
}

void StoryBuffForEnemy::OnStartNight() {
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
        ApplyBuffListener(enemy);
}

} // namespace duskhold
