#include "meta/adventure/bonus_buffs.h"

#include <algorithm>

#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "engine/base/log.h"

namespace duskhold {
// The base.

template <class Row, class Key, SourceType Kind>
void AdventureBonus<Row, Key, Kind>::InitData(const Row& row) {
    config = row;
    engine::Log::Info("Init success " + config.GetLocalizeName());
    StartSettled();
}

template <class Row, class Key, SourceType Kind>
void AdventureBonus<Row, Key, Kind>::Remove() {
    Leave();
    OnRemove();
    engine::Routines::StopAll(this);
}

template <class Row, class Key, SourceType Kind>
std::string AdventureBonus<Row, Key, Kind>::GetLocalizeDes() const {
    return config.GetLocalize(config.ValueColour());
}

// Stat changes.

template <class Base>
ModifierPtr BonusBuffBase<Base>::Modifier(std::size_t index) const {
    return index < statModifiers.size() ? statModifiers[index] : nullptr;
}

template <class Base>
void BonusBuffBase<Base>::OnInit() {
    InitDelivery();
    statModifiers.clear();
    for (std::size_t index = 0; index < buffs.size(); ++index) {
        const float value = this->config.Value(index);
        statModifiers.push_back(value == 0 ? nullptr : U::GetRpgStatModifier(buffs[index].statModType, value, this));
    }
}

template <class Base>
void BonusBuffBase<Base>::OnExecute() {
    for (std::size_t index = 0; index < buffs.size(); ++index)
        ApplyBuffFirst(index);
}

template <class Base>
void BonusBuffBase<Base>::BonusStat(const UnitPtr& unit, std::size_t index) {
    if (const ModifierPtr modifier = Modifier(index); unit && modifier)
        BattleManager::BonusStats(unit, buffs[index].rpgStatType, modifier, 0, true);
}

template <class Base>
void BonusBuffBase<Base>::ApplyBuffListener(const UnitPtr& unit) {
    for (std::size_t index = 0; index < buffs.size(); ++index)
        if (buffs[index].Reaches(unit->UnitId()))
            BonusStat(unit, index);
}

// Buildings.

template <class Base>
void BonusBuffBuilding<Base>::BuildingIgnoreAdd(const BuildingDataContainer& container) {
    if (!IsIgnored(container))
        buildingContainerIgnoreAddList.push_back(container.UniqueId());
}

template <class Base>
bool BonusBuffBuilding<Base>::IsIgnored(const BuildingDataContainer& building) const {
    return std::ranges::count(buildingContainerIgnoreAddList, building.UniqueId()) > 0;
}

template <class Base>
void BonusBuffBuilding<Base>::ApplyBuffFirst(std::size_t index) {
    for (const BuildingPtr& building : BuildingList(BuildingService::AllBuildings()))
        if (!IsIgnored(*building) && this->buffs[index].Reaches(building->UnitId()))
            this->BonusStat(building, index);
}

template <class Base>
void BonusBuffBuilding<Base>::OnInit() {
    BonusBuffBase<Base>::OnInit();
    BattleBus().Listen(Battle::AfterInitGamePlayDelaySecond, this, &BonusBuffBuilding::AfterInitGamePlayDelaySecond);
}

template <class Base>
void BonusBuffBuilding<Base>::OnRemove() {
    BattleBus().Stop(Battle::AfterInitGamePlayDelaySecond, this, &BonusBuffBuilding::AfterInitGamePlayDelaySecond);
}

// Troops, buildings and the hero.

template <class Base>
void BonusBuffForTroopAndHeroAndBuilding<Base>::BuildingsGet(std::size_t index) {
    for (const BuildingPtr& building : BuildingList(BuildingService::AllBuildings()))
        if (this->buffs[index].Reaches(building->UnitId()))
            this->BonusStat(building, index);
}

template <class Base>
void BonusBuffForTroopAndHeroAndBuilding<Base>::ApplyBuffFirst(std::size_t index) {
    BonusBuffForTroop<Base>::ApplyBuffFirst(index);
    BuildingsGet(index);
    this->BonusStat(BattleManager::MainHero(), index);
}

template <class Base>
void BonusBuffForTroopAndHeroAndBuilding<Base>::ApplyBuffListener(const UnitPtr& unit) {
    if (unit == BattleManager::MainHero())
        BonusBuffBase<Base>::ApplyBuffListener(unit);
    else
        BonusBuffForTroop<Base>::ApplyBuffListener(unit);
}

template <class Base>
void BonusBuffForTroopAndHeroAndBuilding<Base>::OnStartDay() {
    for (std::size_t index = 0; index < this->buffs.size(); ++index)
        BuildingsGet(index);
}

template <class Base>
void BonusBuffForTroopAndHeroAndBuilding<Base>::OnStartNight() {
    if (const UnitPtr& hero = BattleManager::MainHero())
        ApplyBuffListener(hero);
    BonusBuffForTroop<Base>::OnStartNight();
}

// Enemies.

template <class Base>
void BonusBuffForEnemy<Base>::OnStartNight() {
    BattleBus().Listen(Battle::EnemySpawn, this, &BonusBuffForEnemy::EnemySpawn);
}

template <class Base>
void BonusBuffForEnemy<Base>::OnFinishNight() {
    BattleBus().Stop(Battle::EnemySpawn, this, &BonusBuffForEnemy::EnemySpawn);
}

template <class Base>
void BonusBuffForEnemy<Base>::OnRemove() {
    OnFinishNight();
}

template <class Base>
void BonusBuffForEnemy<Base>::EnemySpawn(const UnitPtr& enemy) {
    if (!enemy || !BattleManagerExtension::IsEnemy(enemy->UnitId()))
        return;
    for (std::size_t index = 0; index < this->buffs.size(); ++index)
        this->BonusStat(enemy, index);
}

template class AdventureBonus<BlessingCurseAdventureConfig, BlessingCurseType, SourceType::BlessAndCurse>;
template class AdventureBonus<ShrineBuffConfig, ShrineBuffType, SourceType::Shrine>;
template class BonusBuffBase<BlessingCurseBase>;
template class BonusBuffBase<ShrineBase>;
template class BonusBuffBuilding<BlessingCurseBase>;
template class BonusBuffBuilding<ShrineBase>;
template class BonusBuffForTroopAndHeroAndBuilding<BlessingCurseBase>;
template class BonusBuffForTroopAndHeroAndBuilding<ShrineBase>;
template class BonusBuffForEnemy<BlessingCurseBase>;

} // namespace duskhold
