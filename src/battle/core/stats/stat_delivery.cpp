/*
 * Tests a unit id against the optional list by linear search.
 */
#include "battle/core/stats/stat_delivery.h"

#include <algorithm>

namespace duskhold {

bool StatDelivery::Reaches(int unitId) const {
    return !unitList || std::ranges::count(*unitList, unitId) > 0;
}

} // namespace duskhold
