/// The rolls and weighted picks of the rules.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/math.h"

namespace duskhold::U {

/// Rolls a hundred-sided die against a fraction: 0 never succeeds, 1 always does.
bool IsTrigger(float chance);
/// The same with a continuous draw.
bool IsSuccessWithRate(float rate);

/// Picks an index by weight, where only the whole part of a weight counts. When all weights are 0 it shows `notiFull`
/// and picks nothing; a single weight is always picked.
std::optional<int> GachaIndex(std::span<const float> weights, const std::string& notiFail = {},
                              const std::string& notiFull = {});
/// Picks an index by weight, fractions included. The last when all are 0, and -1 for no weights.
int GetIndexInRate(std::span<const float> weights);

/// A point on the circle, not inside it.
engine::Vec2 GetRandomPositionAroundTarget(engine::Vec2 centre, float radius);

} // namespace duskhold::U
