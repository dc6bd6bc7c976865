/// Which troops a bonus of a card or a story reaches.
#pragma once

#include "core/util/ids.h"
#include "engine/base/enum.h"

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(TroopBuff, AllTroop, MeleeTroop, RangeTroop)

constexpr bool PassesTroopBuff(TroopBuff buff, int unitId) {
    switch (buff) {
    case TroopBuff::MeleeTroop: return U::IsMeleeTroop(unitId);
    case TroopBuff::RangeTroop: return U::IsRangeTroop(unitId);
    default: return true;
    }
}

} // namespace duskhold
