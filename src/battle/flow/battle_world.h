/// What the battle's rules ask of the views of its world: a number rising over a point of the field, and whether the
/// camera has turned from the hero. The views under `world/` answer them, so that a rule names none of them.
#pragma once

#include "battle/core/damage.h"
#include "engine/base/math.h"

namespace duskhold::BattleWorld {

/// A number that pops up at `at`, in the colour of its kind, rises and goes.
void ShowNumber(engine::Vec2 at, float amount, HealChangeTypes kind);
/// The camera is showing something other than the hero, who is then to hold still.
bool IsCameraAway();

} // namespace duskhold::BattleWorld
