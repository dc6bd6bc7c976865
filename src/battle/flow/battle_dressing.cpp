/*
 * Keeps one dressing, blank until `Set` replaces it whole; `Current` hands out a reference to it.
 */
#include "battle/flow/battle_dressing.h"

namespace duskhold::BattleDressings {
namespace {

BattleDressing current;

} // namespace

const BattleDressing& Current() {
    return current;
}

void Set(BattleDressing dressing) {
    current = std::move(dressing);
}

} // namespace duskhold::BattleDressings
