/// The castle paying its level in silver, as a shrine and a card make it do at the end of a night.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace duskhold {

/// Adds the castle's level in silver at once, then sends a coin from the castle to the hero for each, ten frames
/// apart. Nothing without a castle.
engine::Task<> PayCastleLevel(UnitPtr castle);

} // namespace duskhold

namespace duskhold::Battle::Building {

inline constexpr engine::Event<CoinFlyDelivery> CastleIncome = "CastleIncome";

} // namespace duskhold::Battle::Building
