#include "battle/buildings/build_hold_service.h"

#include "battle/buildings/building_logic.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/events/events.h"
#include "engine/base/ref.h"

namespace duskhold::BuildHoldService {
namespace {

namespace Building = Battle::Building;

engine::Lifetime battle;
/// Where the coins were paid: in the hold under way, and in the last one completed, which waits on its build.
std::vector<engine::Vec2> filled;
std::vector<engine::Vec2> awaitingBuild;

/// Gives back a coin for each position, and empties the list.
void Refund(std::vector<engine::Vec2>& cells) {
    if (cells.empty())
        return;
    const CoinFlyDelivery flight{.positions = std::exchange(cells, {})};
    EconomyInGameService::AddCoin(static_cast<float>(flight.positions.size()));
    BattleBus().Emit(Building::CancelUpgradeBuilding, flight);
}

} // namespace

void Init() {
    Destroy();
    BattleBus().Listen(Building::BuildOrUpgradeSuccess, &battle, [] { filled = awaitingBuild = {}; });
    BattleBus().Listen(Building::BuildOrUpgradeFail, &battle, [] { Refund(awaitingBuild); });
}

void Destroy() {
    battle.Renew();
    filled.clear();
    awaitingBuild.clear();
}

bool CanPayCell() {
    return EconomyInGameService::GetCoin() >= 1;
}

bool PayCell(engine::Vec2 position) {
    if (!CanPayCell())
        return false;
    filled.push_back(position);
    EconomyInGameService::SubCoin(1);
    return true;
}

void Complete() {
    awaitingBuild = std::exchange(filled, {});
}

void Cancel() {
    Refund(filled);
}

} // namespace duskhold::BuildHoldService
