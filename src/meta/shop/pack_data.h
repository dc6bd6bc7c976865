/// One way of taking a pack: how it is paid, and how often. In a table it is an option and its limit; in a save, the
/// times that option has been taken.
#pragma once

#include <boost/describe/class.hpp>

#include "core/base/enums.h"
#include "engine/base/ordered_map.h"

namespace duskhold {

struct PackData {
    PurchaseType purchaseType = PurchaseType::Free;
    int purchaseCount = 0;
};
BOOST_DESCRIBE_STRUCT(PackData, (), (purchaseType, purchaseCount))

/// The saved counts of one pack, by way of taking it.
using PurchaseDictionary = engine::OrderedMap<PurchaseType, PackData>;
/// The saved counts of a family of packs, by pack id.
using PackDictionary = engine::OrderedMap<int, PurchaseDictionary>;

} // namespace duskhold
