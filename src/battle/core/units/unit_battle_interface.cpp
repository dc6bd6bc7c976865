/*
 * Keeps the health of one life against a maximum that moves with the stats. `MaxHealth` notices a
 * changed stat and remembers the maximum before it, from which `BuffHp` rescales the health.
 */
#include "battle/core/units/unit_battle_interface.h"

#include "battle/core/battle_manager.h"
#include "battle/core/hits/auto_disable.h"

namespace duskhold {

UnitBattleInterface::UnitBattleInterface(Unit& unit)
    : unit(unit), unitId(unit.unitId), stats(StatManager::InitNewStatCollection()) {}

UnitBattleInterface::~UnitBattleInterface() = default;

void UnitBattleInterface::SetUniqueId(int id) {
    uniqueId = unit->uniqueId = id;
}

bool UnitBattleInterface::IsDie() const {
    return BattleManager::IsDie(uniqueId);
}

float UnitBattleInterface::MaxHealth() const {
    const float stat = GetStat(RPGStatType::Health);
    if (stat != maxHp) {
        oldMaxHp = maxHp < 0 ? stat : maxHp;
        maxHp = stat;
    }
    return maxHp > 0 ? maxHp : 1;
}

void UnitBattleInterface::HealthChange(float health, bool isShowVfx) {
    if (currentHp <= 0 || !unit)
        return;
    // A listener to `Die` may drop the last other reference to this record, which is still used
    // below.
    const UnitPtr keptAlive = shared_from_this();
    if (isShowVfx)
        ShowHealEffect();
    currentHp = std::min(MaxHealth(), currentHp + health);
    if (currentHp <= 0) {
        // Set before `Die` goes out, so that a nested call returns at the top and the death is
        // told once.
        currentHp = 0;
        Observer().Emit(UnitEventName::Common::Die);
        OnKilled();
    }
    EmitHealthChange();
}

void UnitBattleInterface::ResetHealth() {
    currentHp = MaxHealth();
    oldMaxHp = maxHp;
}

// At 50 of 100, a stat raised to 150 gives 50 * 150 / 100 = 75. `MaxHealth` has to run first, as
// it updates `oldMaxHp`; a second call changes nothing.
void UnitBattleInterface::BuffHp() {
    const float maximum = MaxHealth();
    if (oldMaxHp > 0)
        currentHp = std::min(currentHp * maximum / oldMaxHp, maximum);
    oldMaxHp = maxHp;
}

bool UnitBattleInterface::HasAttribute(UnitAttributeType type) const {
    return std::ranges::count(unit->unitAttributeType, type) > 0;
}

float UnitBattleInterface::WithHealBonus(float health) const {
    return health > 0 ? health * (1 + GetStat(RPGStatType::HpHealAllSource)) : health;
}

void UnitBattleInterface::ShowHealEffect() const {
    ShowEffect("hp", View().Transform(UnitView::EffectLeg).Position());
}

void UnitBattleInterface::EmitHealthChange() const {
    Observer().Emit(UnitEventName::CharacterEvent::HealthChange, HealthFraction());
}

} // namespace duskhold
