/*
 * Makes a unit's attributes once, when its component is created, and only then lets the derived
 * class set itself up.
 */
#include "battle/core/units/unit.h"

namespace duskhold {

Unit::Unit(int unitId, DamageType damageType, std::vector<UnitAttributeType> unitAttributeType)
    : unitId(unitId), unitType(U::GetUnitType(unitId)), damageType(damageType),
      unitAttributeType(std::move(unitAttributeType)) {}

void Unit::OnCreate() {
    attributeList = AttributeUnitFactory::Make(unitAttributeType, *this);
    OnAwake();
}

} // namespace duskhold
