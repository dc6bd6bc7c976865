/// The silver of a hold to build: a coin for each cell that fills. What a hold has taken goes back to the purse, once,
/// if it stops short of its end or if the build that follows it fails; a build that succeeds keeps it. The coins that
/// go back are seen to fly from where they were paid ("CancelUpgradeBuilding").
#pragma once

#include "battle/flow/silver/economy_in_game_service.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace duskhold::BuildHoldService {

/// As a battle begins and ends.
void Init();
void Destroy();

/// Whether the next cell can be paid for: the purse holds a coin.
bool CanPayCell();
/// Takes a coin for the cell at `position`; false, taking nothing, when `CanPayCell` says no.
bool PayCell(engine::Vec2 position);
/// Every cell is paid: what the hold took waits on the build that follows.
void Complete();
/// The hold under way ends short of its end, and gives back what it took.
void Cancel();

} // namespace duskhold::BuildHoldService

namespace duskhold::Battle::Building {

/// The silver paid back for a hold let go before the build.
inline constexpr engine::Event<CoinFlyDelivery> CancelUpgradeBuilding = "CancelUpgradeBuilding";

} // namespace duskhold::Battle::Building
