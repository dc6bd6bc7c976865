/// Status effects on units: who carries which, and the questions that the night loop and the hero ask about them.
#pragma once

#include <functional>
#include <optional>

#include <boost/describe/enum.hpp>

#include "battle/core/units/unit_fwd.h"
#include "engine/base/ref.h"

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(EffectID, None, Channeling, Stun, LifeSteal, InvincibleShield, Shield, Freeze, Haste, Quick,
                        Burning, Slow)

enum class EffectGroupID { Buff = 1, CrowControl, DeBuff, DOT };

/// The effects on one unit, in the order they were applied. It is part of the unit's record.
class EffectManager {
public:
    explicit EffectManager(UnitBattleInterface& unit) : unit(unit) {}

    /// An effect that the unit already carries is neither restarted nor prolonged, and the dead take none.
    void AddEffect(const EffectPtr& effect, std::function<void()> finishDuration);
    /// The effect's end runs even when the unit does not carry it.
    void RemoveEffect(const EffectPtr& effect);
    /// Those of one group, or all.
    void RemoveAllEffect(std::optional<EffectGroupID> group = {});
    bool Has(EffectID kind) const { return (kinds >> static_cast<int>(kind) & 1) != 0; }

private:
    void RemoveEffectListener(const EffectPtr& effect);
    void Recount();

    UnitBattleInterface& unit;
    std::vector<EffectPtr> effects;
    /// A bit for each kind among them, since the night loop asks every frame.
    unsigned kinds = 0;
    /// Owns the listener on the unit's bus, which a pooled object's next life must not inherit.
    engine::Lifetime listening;
};

namespace EffectInGameService {

void InitEffect();
/// Ends every effect on every unit, as the end of each night does.
void ResetAll();

/// `finishDuration` runs if the effect's time runs out, and not when it is removed early.
void AddEffect(const EffectPtr& effect, const UnitPtr& unit, std::function<void()> finishDuration = {});
void RemoveEffect(const EffectPtr& effect, const UnitPtr& unit);
/// Stuns, freezes and burns. A slow stays.
void RemoveEffectAllDebuff(const UnitPtr& unit);
void RemoveUnitEffect(const UnitPtr& unit);

/// Stunned or frozen.
bool IsCC(UnitBattleInterface& unit);
bool IsFreeze(UnitBattleInterface& unit);
bool IsSlow(UnitBattleInterface& unit);
bool IsChanneling(UnitBattleInterface& unit);

} // namespace EffectInGameService

} // namespace duskhold
