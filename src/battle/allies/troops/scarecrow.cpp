/*
 * Builds a scarecrow's record and carries it from spawn to death. `Init` sets the stats and health
 * before it binds the parts, then hangs the record's life on its windmill's. `HealthChange`
 * announces the death, `OnDie` takes the unit off the battle manager's lists, and `ResetAll`
 * unbinds and hides it at `DieEnd`.
 */
#include "battle/allies/troops/scarecrow.h"

#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"

namespace duskhold {

using namespace UnitEventName;

CharacterPtr ScareRow::CreateRecord() {
    const auto record = std::make_shared<ScareRowDataContainer>(*this);
    record->Init();
    return record;
}

void ScareRowDataContainer::Init() {
    SetStats(AllyStats(UnitId()));
    ResetHealth();
    Bind({view, anim, physic, detectTarget, detectToAttackTarget, ability});
    if (const auto building = BuildingService::GetBuilding(BuildingSpawnUniqueId())) {
        windmill = building->GetUnit();
        // So large a loss is clamped to 0, so the windmill's death takes the ordinary path through
        // `HealthChange`.
        windmill->Observer().Listen(Common::Die, this, [this] { HealthChange(-std::numeric_limits<float>::max()); });
    }
    Observer().Listen(CharacterEvent::Die, this, &ScareRowDataContainer::OnDie);
    Observer().Listen(CharacterEvent::DieEnd, this, &ScareRowDataContainer::ResetAll);
    BattleBus().Listen(Battle::StartNight, this, [this] { BattleManager::AddUnitBattle(shared_from_this()); });
}

void ScareRowDataContainer::HealthChange(float health, bool /*isShowVfx*/) {
    // Once at 0 it stays there: no heal revives it, and `Die` is not emitted twice.
    if (currentHp <= 0)
        return;
    currentHp = std::clamp(currentHp + health, 0.f, MaxHealth());
    if (currentHp <= 0)
        Observer().Emit(CharacterEvent::Die);
}

void ScareRowDataContainer::OnDie() {
    BattleManager::RemoveUnitBattle(shared_from_this());
    BattleManager::RemoveScareRow(shared_from_this());
}

void ScareRowDataContainer::ResetAll() {
    if (windmill)
        windmill->Observer().StopAll(this);
    UnbindAll();
    GetUnit().Owner().SetActive(false);
}

} // namespace duskhold
