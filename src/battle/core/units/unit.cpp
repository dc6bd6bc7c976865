#include "battle/core/units/unit.h"

#include "core/events/events.h"

namespace duskhold {

Unit::Unit(int unitId, DamageType damageType, std::vector<UnitAttributeType> unitAttributeType)
    : unitId(unitId), unitType(U::GetUnitType(unitId)), damageType(damageType),
      unitAttributeType(std::move(unitAttributeType)) {}

void Unit::OnCreate() {
    attributeList = AttributeUnitFactory::Make(unitAttributeType, *this);
    OnAwake();
}

void EmitBattleUnit(engine::Name event, UnitPtr unit) {
    BattleBus().Emit(event, std::move(unit));
}

UnitPtr GetBattleUnit(engine::Name event) {
    return BattleBus().Get<UnitPtr>(event);
}

} // namespace duskhold
