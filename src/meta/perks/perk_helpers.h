/// Small pieces that the perk catalogues share: who is still in the fight, where a unit's feet are, and how a
/// look that a tier keeps is put away.
#pragma once

#include <algorithm>

#include "battle/allies/troops/troop.h"
#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/core/hits/battle_component.h"

namespace duskhold::PerkHelpers {

/// Registered and with health left.
inline bool IsAlive(const UnitPtr& unit) {
    return unit && !BattleManager::IsDie(unit->UniqueId());
}

inline engine::Vec2 Feet(const UnitBattleInterface& unit) {
    return unit.View().Transform(UnitView::EffectLeg).Position();
}

/// A tier's value read as a unit id or a count: cut towards zero.
inline int Whole(float value) {
    return engine::Truncate(value);
}

/// The troop record behind a unit, or null for any other kind.
inline std::shared_ptr<TroopsDataContainer> AsTroop(const UnitPtr& unit) {
    return std::dynamic_pointer_cast<TroopsDataContainer>(unit);
}

/// A troop of that kind, or null.
inline std::shared_ptr<TroopsDataContainer> TroopOfKind(const UnitPtr& unit, int unitId) {
    return unit && unit->UnitId() == unitId ? AsTroop(unit) : nullptr;
}

/// Switches off the look that `vfx` holds, if it is still out, and forgets it.
inline void PutAway(engine::Ref<BattleComponent>& vfx) {
    if (vfx)
        vfx->SwitchOff();
    vfx = nullptr;
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

/// Appends unless it is there; true when it was not.
template <class List, class Item>
bool AddOnce(List& list, const Item& item) {
    if (Contains(list, item))
        return false;
    list.push_back(item);
    return true;
}

/// True when it was there.
template <class List, class Item>
bool RemoveFrom(List& list, const Item& item) {
    return std::erase(list, item) > 0;
}

/// A hit of the unit's own basic attack or active skill.
inline bool IsOwnBlow(const DamagePtr& hit) {
    return hit && (hit->attackType == AttackType::BasicAttack || hit->attackType == AttackType::Active);
}

/// Kills a summoned troop as its time runs out: past any shield, with no heal to undo it.
inline void Dismiss(const UnitPtr& troop) {
    if (troop && troop->HasObject())
        troop->HealthChange(-std::numeric_limits<float>::max());
}

} // namespace duskhold::PerkHelpers
