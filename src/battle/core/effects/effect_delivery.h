/// One status effect on one unit. It owns that application's timers and listeners, which end with it.
#pragma once

#include "battle/core/hits/auto_disable.h"
#include "battle/core/units/unit_fwd.h"

namespace duskhold {

struct EffectBaseDelivery : engine::Tracked {
    std::weak_ptr<UnitBattleInterface> unit;
    /// Its look on the unit, if it has one.
    engine::Ref<AutoDisable> vfx;
};

} // namespace duskhold
