/// One stat change that a bonus hands out: the kind of modifier, the stat, and which units may take it. The bonuses of
/// cards and of the adventure name their changes with it; the value comes from the bonus's own row.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/core/stats/stat.h"

namespace duskhold {

struct StatDelivery {
    RPGStatModType statModType = RPGStatModType::BasePercent;
    RPGStatType rpgStatType = RPGStatType::None;
    /// The unit ids that qualify: none means every unit of the family, an empty list none at all.
    std::optional<std::vector<int>> unitList;

    bool Reaches(int unitId) const;
};

/// A fixed list of unit ids as a unit list.
template <std::size_t N>
std::vector<int> IdsOf(const std::array<int, N>& ids) {
    return {ids.begin(), ids.end()};
}

} // namespace duskhold
