#include "battle/buildings/on_map/building_troops_view.h"

#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/roster_events.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"

namespace duskhold {
namespace {

/// Ranks of five in front of the building, each filled from its middle outwards.
engine::Vec2 PlaceInRanks(int index) {
    constexpr std::array Files{0.f, -0.9f, 0.9f, -1.8f, 1.8f};
    constexpr std::array<engine::Vec2, 3> Ranks{{{-0.2f, -3.5f}, {0.25f, -2.9f}, {-0.2f, -2.3f}}};
    return Ranks[index / Files.size()] + engine::Vec2{Files[index % Files.size()], 0};
}

} // namespace

void BuildingTroopsView::OnAttach() {
    BuildingBaseUnitView::OnAttach();
    for (int index = 0; index < Places; ++index) {
        engine::Object& place = Owner().AddChild("place");
        place.SetLocalPosition(PlaceInRanks(index));
        allSpawns[index].sprite = place.Add<engine::Sprite>();
        allSpawns[index].sprite->color.a = 0.5f;
    }
    progress = Owner().AddChild("respawn").Add<engine::Bar>(engine::Vec2{1.8f, 0.2f}, engine::Color::Rgb(0x58c1e6));
    Reset();
}

void BuildingTroopsView::OnAfterInit() {
    BattleBus().Listen(Battle::TroopsDie, this, &BuildingTroopsView::UnitDieListener);
}

void BuildingTroopsView::OnUpdateView() {
    numberSpawner = std::clamp(BuildingService::GetNumberSpawn(*building, Level(), Pick()), 0, Places);
    progress->Owner().SetLocalPosition({0, Measure().top + 0.5f});
}

void BuildingTroopsView::OnUpgrade() {
    BattleBus().Emit(Battle::Building::TroopsBuildingUpgradeSuccess, building->UniqueId());
    Run(FillNewPlaces());
}

engine::Task<> BuildingTroopsView::FillNewPlaces() {
    co_await engine::WaitFrames(1);
    for (TroopsContainer& place : InUse())
        if (!place.spawnedSolider)
            SendOut(place);
}

void BuildingTroopsView::OnStartDay() {
    ClearPlaces();
    for (TroopsContainer& place : InUse())
        SendOut(place);
}

void BuildingTroopsView::OnStartNight() {
    Reset();
    ClearPlaces();
    isDefending = Level() > 0;
}

void BuildingTroopsView::ClearPlaces() {
    for (TroopsContainer& place : allSpawns)
        place.spawnedSolider = false;
}

void BuildingTroopsView::SendOut(TroopsContainer& place) {
    place.spawnedSolider = true;
    BattleBus().Emit(Battle::SpawnUnitInBuilding,
                     SpawnUnitInBuildingDelivery{building->UniqueId(), building->UnitId(), building->Option()->spawnId,
                                                 1, place.sprite->Position()});
}

void BuildingTroopsView::UnitDieListener(const UnitPtr& troop) {
    if (!isDefending || !troop || troop->BuildingSpawnUniqueId() != building->UniqueId() || numberSpawner == 0)
        return;
    stackInGame = std::min(numberSpawner, stackInGame + 1);
    if (threadCooldown)
        return;
    progress->fill = 0;
    progress->Owner().SetActive(true);
    threadCooldown =
        ThreadService::IntervalInBattle(std::max(1.f, building->GetStat(RPGStatType::SpawnTime)), "BuildingTroopsView")
            .Subscribe([this] { Respawn(); })
            .SubscribePerFrame([this] {
                progress->fill = engine::Fraction(threadCooldown.CooldownCurrent(), threadCooldown.CooldownMax());
            })
            .AddTo(this)
            .Start();
}

void BuildingTroopsView::Respawn() {
    if (std::ranges::all_of(InUse(), &TroopsContainer::spawnedSolider))
        ClearPlaces();
    SoundManager::Play(SoundGamePlay::unit_spawn);
    SendOut(*std::ranges::find(allSpawns, false, &TroopsContainer::spawnedSolider));
    if (--stackInGame > 0)
        return;
    threadCooldown.Dispose();
    progress->Owner().SetActive(false);
}

void BuildingTroopsView::Reset() {
    isDefending = false;
    stackInGame = 0;
    threadCooldown.Dispose();
    progress->Owner().SetActive(false);
}

void BuildingTroopsView::OnPreview(const StraitInfo* option) {
    const int count = option ? BuildingService::GetNumberSpawn(*building, Level() + 1, option->indexStrait) : 0;
    for (int index = 0; index < Places; ++index)
        allSpawns[index].sprite->picture =
            index >= numberSpawner && index < count
                ? engine::Picture(PathOf(PathResourceUtils::iconTroopPreview, option->spawnId))
                : engine::Picture();
}

} // namespace duskhold
