/*
 * Records which effects each unit carries and which units have had one, so that the end of a night
 * or the removal of a unit can clear them. A call to the service passes through the unit's manager
 * to the effect itself. Removal takes the same path, or starts from the unit's bus when an
 * effect's time runs out.
 */
#include "battle/core/effects/effect_manager.h"

#include "battle/core/battle_manager.h"
#include "battle/core/effects/effect.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"

namespace duskhold {
namespace {

/// The units that have had an effect this night, in that order.
UnitList affected;

void RemoveUnitEffectManager(const UnitPtr& unit) {
    EffectInGameService::RemoveUnitEffect(unit);
}

} // namespace

void EffectManager::AddEffect(const EffectPtr& effect, std::function<void()> finishDuration) {
    // Duplicates are told by pointer, not by kind: two separately made stuns can both be on one
    // unit.
    if (unit.IsDie() || std::ranges::count(effects, effect) > 0)
        return;
    // The first effect opens the listener, and `Recount` closes it once the list is empty.
    if (effects.empty())
        unit.Observer().Listen(UnitEventName::Common::RemoveEffect, &listening,
                               [this](const EffectPtr& effect) { RemoveEffectListener(effect); });
    // Listed and counted before it runs, so that listeners called from `Execute` already find it
    // through `Has` and can remove it.
    effects.push_back(effect);
    Recount();
    effect->Execute(unit.shared_from_this(), std::move(finishDuration));
}

void EffectManager::RemoveEffect(const EffectPtr& effect) {
    // The reference may point into the list that is about to change; this copy also keeps the
    // effect alive through its own removal.
    const EffectPtr leaving = effect;
    std::erase(effects, leaving);
    Recount();
    leaving->RemoveEffect(unit.shared_from_this());
}

void EffectManager::RemoveAllEffect(std::optional<EffectGroupID> group) {
    // Walks a copy, because `RemoveEffect` erases from the list.
    for (const EffectPtr& effect : std::vector(effects))
        if (!group || effect->groupId == group)
            RemoveEffect(effect);
}

void EffectManager::RemoveEffectListener(const EffectPtr& effect) {
    if (effect)
        RemoveEffect(effect);
}

// Rebuilds the mask instead of clearing one bit, since another effect of the same kind may remain.
// Stun (2) and Burning (9) give 4 + 512 = 516.
void EffectManager::Recount() {
    kinds = 0;
    for (const EffectPtr& effect : effects)
        kinds |= 1u << static_cast<int>(effect->type);
    if (effects.empty())
        listening.Renew();
}

void EffectInGameService::InitEffect() {
    ResetAll();
    BattleBus().Listen(Battle::FinishNight, ResetAll);
    BattleBus().Listen(Battle::RemoveUnit, RemoveUnitEffectManager);
}

void EffectInGameService::ResetAll() {
    // The list is emptied first, so whatever the removals set off cannot disturb this loop.
    for (const UnitPtr& unit : std::exchange(affected, {}))
        unit->Effects().RemoveAllEffect();
}

void EffectInGameService::AddEffect(const EffectPtr& effect, const UnitPtr& unit,
                                    std::function<void()> finishDuration) {
    if (!effect || !unit || unit->IsDie())
        return;
    // A unit stays listed after its effects have ended, hence the check against listing it twice.
    if (std::ranges::count(affected, unit) == 0)
        affected.push_back(unit);
    unit->Effects().AddEffect(effect, std::move(finishDuration));
}

void EffectInGameService::RemoveEffect(const EffectPtr& effect, const UnitPtr& unit) {
    // A retired record's object may be another unit by now, which must not hear of this.
    if (effect && unit && (BattleManager::IsContainUnit(unit->UniqueId()) || unit->Effects().Has(effect->type)))
        unit->Effects().RemoveEffect(effect);
}

void EffectInGameService::RemoveEffectAllDebuff(const UnitPtr& unit) {
    unit->Effects().RemoveAllEffect(EffectGroupID::CrowControl);
    unit->Effects().RemoveAllEffect(EffectGroupID::DOT);
}

void EffectInGameService::RemoveUnitEffect(const UnitPtr& unit) {
    // `unit` may refer to the very entry being erased, so a copy is kept. A second call finds
    // nothing to erase and does nothing.
    if (const UnitPtr leaving = unit; std::erase(affected, leaving) > 0)
        leaving->Effects().RemoveAllEffect();
}

bool EffectInGameService::IsCC(UnitBattleInterface& unit) {
    return unit.Effects().Has(EffectID::Stun) || IsFreeze(unit);
}

bool EffectInGameService::IsFreeze(UnitBattleInterface& unit) {
    return unit.Effects().Has(EffectID::Freeze);
}

bool EffectInGameService::IsSlow(UnitBattleInterface& unit) {
    return unit.Effects().Has(EffectID::Slow);
}

bool EffectInGameService::IsChanneling(UnitBattleInterface& unit) {
    return unit.Effects().Has(EffectID::Channeling);
}

} // namespace duskhold
