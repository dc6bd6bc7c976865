/// The troops that hero perks call up: they come with a look of their own, and those still standing at the end of the
/// night leave the field with one, since the day sends every troop home.
#pragma once

#include <string_view>

#include "battle/allies/troops/troop.h"

namespace duskhold::PerkSummons {

/// A troop of that kind at `point`, shown coming with `arrival` (no look when empty). Null when the kind has no
/// template.
std::shared_ptr<TroopsDataContainer> Summon(int unitId, engine::Vec2 point, std::string_view arrival = "perk_summon");
/// Shows a summoned troop going, where it stands.
void SeeOff(const UnitBattleInterface& troop);

} // namespace duskhold::PerkSummons
