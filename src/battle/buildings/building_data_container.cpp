/*
 * Keeps a building's record in step with its table row and handles its fall. `SetUnit` subscribes
 * it to its own bus, then binds the logic and the view, and `RemoveUnit` undoes this. Base stats
 * come from the option picked at the present level. `HealthChange` takes damage as a negative
 * amount; at 0 health it marks the building as fallen and, for the main one, announces the night
 * as lost.
 */
#include "battle/buildings/building_data_container.h"

#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/core/damage.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"

namespace duskhold {

void BuildingData::SetStraitDefaultForCurrentLevel() {
    // With option 1 picked at level 2 and nothing recorded for level 3, level 3 gets 1. A pick
    // already recorded stays.
    if (!straitDict.contains(level))
        straitDict[level] = GetPickStraitPrev(level);
}

BuildingDataContainer::BuildingDataContainer(Unit& unit, engine::Ref<IBuildingView> view,
                                             std::unique_ptr<IBuildingLogic> logic, BuildingData buildingPack)
    : UnitBattleInterface(unit), buildingPack(std::move(buildingPack)), view(view), logic(std::move(logic)) {
    SetUniqueId(unit.uniqueId);
    LoadBaseStats();
}

// Defined here because deleting `logic` needs the whole type, which the header only declares.
BuildingDataContainer::~BuildingDataContainer() = default;

void BuildingDataContainer::SetUnit() {
    Observer().Listen(UnitEventName::EffectEvent::AddBuffHp, this, &BuildingDataContainer::BuffHp);
    Observer().Listen(UnitEventName::BuildingEvent::Upgrade, this, &BuildingDataContainer::UpdateStats);
    logic->SetUnit(*this);
    if (view)
        view->SetUnit(std::static_pointer_cast<BuildingDataContainer>(shared_from_this()));
    logic->ViewSet();
}

void BuildingDataContainer::RemoveUnit() {
    if (HasObject())
        Observer().StopAll(this);
    logic->RemoveUnit();
    if (view)
        view->RemoveUnit();
}

engine::Vec2 BuildingDataContainer::NearestPoint(engine::Vec2 from) const {
    return view ? view->NearestPoint(from) : Position();
}

const StraitInfo* BuildingDataContainer::Option() const {
    return BuildingService::GetBuildingStatConfig(UnitId(), Level())
        .GetOption(buildingPack.GetStraitWithLevel(Level()));
}

void BuildingDataContainer::LoadBaseStats() {
    const StraitInfo* option = Option();
    // A stat that the option leaves out is set to 0, so no base value of the former level lingers.
    // `HpPercent` and its like convert to `None` and are passed over.
    for (const auto& each : engine::Enumerators<BuildingStatTypeInCsv>)
        if (const RPGStatType type = U::ConvertBuildingStatCsvTo(each.value); type != RPGStatType::None)
            Stats().GetStat(type)->SetStatBaseValue(option ? option->GetStat(each.value) : 0);
    Stats().UpdateStatModifiers();
}

void BuildingDataContainer::UpdateStats() {
    BuildingService::UpdateBuildingStats(UniqueId());
}

void BuildingDataContainer::HealthChange(float health, bool /*isShowVfx*/) {
    // A fallen building ignores healing as well as damage, so a positive amount cannot raise it
    // again.
    if (currentHp <= 0 || !HasObject())
        return;
    // A listener to the fall may let go of the last other pointer to this record, which
    // `EmitHealthChange` still needs.
    const UnitPtr keptAlive = shared_from_this();
    currentHp = std::clamp(currentHp + health, 0.f, MaxHealth());
    if (currentHp <= 0) {
        CheckLose();
        Observer().Emit(UnitEventName::Common::Die);
    }
    EmitHealthChange();
}

void BuildingDataContainer::ResetHealth() {
    UnitBattleInterface::ResetHealth();
    buildingPack.isDie = false;
}

void BuildingDataContainer::CheckLose() {
    // The fall is announced once, until `ResetHealth` clears the flag.
    if (std::exchange(buildingPack.isDie, true))
        return;
    BattleBus().Emit(Battle::BuildingDie, shared_from_this());
    if (buildingPack.isMain) {
        BattleBus().Emit(Battle::StopFight);
        BattleBus().Emit(Battle::LoseInNight);
    }
}

BuildingPtr AsBuilding(const UnitPtr& unit) {
    return std::dynamic_pointer_cast<BuildingDataContainer>(unit);
}

} // namespace duskhold
