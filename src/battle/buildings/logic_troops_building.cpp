/*
 * Sends out a building's troops by marking places in its ranks and emitting a spawn event for each
 * place. Bind counts the places and starts listening; from then on the battle's events drive
 * everything. By day the marks are cleared and the counted places filled, and an upgrade fills
 * those still unmarked. By night the marks start empty, each fallen troop of this building adds to
 * a waiting count, and one repeating cooldown works that count down. Reset ends the replacing at
 * dawn, at the building's death or when the logic is removed.
 */
#include "battle/buildings/logic_troops_building.h"

#include "battle/allies/troops/troop.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"

namespace duskhold {
namespace {

namespace Own = UnitEventName::BuildingEvent;

} // namespace

engine::Vec2 LogicTroopsBuilding::PlaceInRanks(int index) {
    constexpr std::array Files{0.f, -0.9f, 0.9f, -1.8f, 1.8f};
    constexpr std::array<engine::Vec2, 3> Ranks{{{-0.2f, -3.5f}, {0.25f, -2.9f}, {-0.2f, -2.3f}}};
    // Valid for 0 to 14, three ranks of five. Index 7 is rank 1, file 2: (0.25 + 0.9, -2.9), so
    // (1.15, -2.9).
    return Ranks[index / Files.size()] + engine::Vec2{Files[index % Files.size()], 0};
}

std::optional<float> LogicTroopsBuilding::Replacing() const {
    if (!threadCooldown)
        return std::nullopt;
    return engine::Fraction(threadCooldown.CooldownCurrent(), threadCooldown.CooldownMax());
}

void LogicTroopsBuilding::OnViewSet() {
    engine::Run(this, Bind());
}

engine::Task<> LogicTroopsBuilding::Bind() {
    // The view binds a frame after it is set, and this right after it, so that each of the day's and the night's
    // events reaches the building's ranks just after its view, as it always has: which troops spawn first depends on
    // that order.
    co_await engine::WaitFrames(1);
    Count();
    BattleBus().Listen(Battle::StartDay, this, &LogicTroopsBuilding::StartDay);
    BattleBus().Listen(Battle::StartNight, this, &LogicTroopsBuilding::StartNight);
    BattleBus().Listen(Battle::FinishNight, this, &LogicTroopsBuilding::Reset);
    container->Observer().Listen(UnitEventName::Common::Die, this, &LogicTroopsBuilding::Reset);
    container->Observer().Listen(Own::UpdateView, this, &LogicTroopsBuilding::Upgraded);
    BattleBus().Listen(Battle::TroopsDie, this, &LogicTroopsBuilding::UnitDieListener);
}

// The limit protects allSpawns, which has room for Places marks: 3 troops with a bonus of 20 count
// as 15, and a negative sum as 0.
void LogicTroopsBuilding::Count() {
    numberSpawner =
        std::clamp(BuildingService::GetNumberSpawn(*container, container->Level(),
                                                   container->buildingPack.GetStraitWithLevel(container->Level())),
                   0, Places);
}

void LogicTroopsBuilding::StartDay() {
    Count();
    ClearPlaces();
    for (int index = 0; index < numberSpawner; ++index)
        SendOut(index);
}

void LogicTroopsBuilding::StartNight() {
    // Reset also turns defending off, so it must come before isDefending is set. A plot at level 0
    // does not defend.
    Reset();
    ClearPlaces();
    isDefending = container->Level() > 0;
}

void LogicTroopsBuilding::Upgraded() {
    // Emitted before the new count, so a listener that asks PlacesInUse now still gets the old
    // number.
    BattleBus().Emit(Battle::Building::TroopsBuildingUpgradeSuccess, container->UniqueId());
    Count();
    engine::Run(this, FillNewPlaces());
}

engine::Task<> LogicTroopsBuilding::FillNewPlaces() {
    co_await engine::WaitFrames(1);
    // Going from 3 places to 5 by day sends out places 3 and 4. A troop that fell during the day
    // keeps its mark and is not replaced here.
    for (int index = 0; index < numberSpawner; ++index)
        if (!allSpawns[index].spawnedSolider)
            SendOut(index);
}

void LogicTroopsBuilding::ClearPlaces() {
    for (TroopsContainer& place : allSpawns)
        place.spawnedSolider = false;
}

void LogicTroopsBuilding::SendOut(int index) {
    // The spawn id comes from the building's present option, so it must have one when this is
    // called.
    allSpawns[index].spawnedSolider = true;
    const engine::Vec2 place = container->GetUnit().Owner().WorldTransform().Point(PlaceInRanks(index));
    BattleBus().Emit(Battle::SpawnUnitInBuilding,
                     SpawnUnitInBuildingDelivery{container->UniqueId(), container->UnitId(),
                                                 container->Option()->spawnId, 1, place});
}

void LogicTroopsBuilding::UnitDieListener(const UnitPtr& troop) {
    if (!isDefending || !troop || troop->BuildingSpawnUniqueId() != container->UniqueId() || numberSpawner == 0)
        return;
    // No more wait than the building has places. A death during a running cooldown just joins the
    // count and does not restart it.
    stackInGame = std::min(numberSpawner, stackInGame + 1);
    if (threadCooldown)
        return;
    // A SpawnTime below 1 counts as 1. The stat is read when the cooldown starts, so a later
    // change waits for the next cooldown.
    threadCooldown = ThreadService::IntervalInBattle(std::max(1.f, container->GetStat(RPGStatType::SpawnTime)),
                                                     "LogicTroopsBuilding")
                         .Subscribe([this] { Respawn(); })
                         .AddTo(container->GetUnit().Owner())
                         .Start();
}

void LogicTroopsBuilding::Respawn() {
    const auto inUse = std::span(allSpawns).first(numberSpawner);
    // Once the places in use are all marked, the marks start over so that the search below finds
    // one. With three places, four replacements go to 0, 1, 2 and 0 again.
    if (std::ranges::all_of(inUse, &TroopsContainer::spawnedSolider))
        ClearPlaces();
    SoundManager::Play(SoundGamePlay::unit_spawn);
    SendOut(
        static_cast<int>(std::ranges::find(allSpawns, false, &TroopsContainer::spawnedSolider) - allSpawns.begin()));
    // The interval keeps running while others wait: if two fall, the second is replaced one more
    // interval after the first, and then the cooldown ends.
    if (--stackInGame > 0)
        return;
    threadCooldown.Dispose();
}

void LogicTroopsBuilding::Reset() {
    isDefending = false;
    stackInGame = 0;
    threadCooldown.Dispose();
}

const LogicTroopsBuilding* TroopsLogicOf(const BuildingDataContainer& building) {
    // Casting the address yields null for another kind of logic, where casting a reference would
    // throw.
    return dynamic_cast<const LogicTroopsBuilding*>(&building.Logic());
}

} // namespace duskhold
