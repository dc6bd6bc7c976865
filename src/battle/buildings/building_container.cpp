/*
 * Sets up a stage in timed steps: `OnCreate` only subscribes, and `AfterInitGamePlay` starts
 * `InitGame`, which makes the units from `dataList`, gives them ids and records, places the hero
 * and then hides the loading screen. `LoadDataFromEditor` leaves `units` and `dataList` parallel,
 * index by index. The path grid is scanned at once after a build, and a few frames late at
 * nightfall.
 */
#include "battle/buildings/building_container.h"

#include <fmt/format.h>

#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/building_templates.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "engine/path/paths.h"
#include "engine/scene/scene.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

/// From the castle.
constexpr engine::Vec2 HeroStart{2, 2};
/// Frames into a night, once the night's units have joined the battle.
constexpr int NightScanFrames = 4;

} // namespace

void BuildingContainer::OnCreate() {
    BattleManager::RestartUniqueIds();
    BattleBus().Listen(Battle::StartNight, this, [this] { Run(ScanAtNight()); });
    BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, [] { Scan(); });
    BattleBus().Listen(Battle::AfterInitGamePlay, this, [this] { Run(InitGame()); });
}

void BuildingContainer::Scan() {
    engine::Paths::Rescan();
}

engine::Task<> BuildingContainer::ScanAtNight() {
    co_await engine::WaitFrames(NightScanFrames);
    Scan();
}

engine::Task<> BuildingContainer::InitGame() {
    LoadDataFromEditor();
    co_await engine::WaitFrames(5);
    for (const engine::Ref<Unit>& unit : units) {
        // The id comes first, since a `BuildingDataContainer` copies it from the unit in its
        // constructor.
        unit->uniqueId = BattleManager::TakeBuildingUniqueId();
        BuildingService::AddBuilding(*unit, 0);
        unit->Observer().Emit(UnitEventName::BuildingEvent::OpenReferBuilding);
    }

    co_await engine::WaitRealSeconds(0.1f);
    // With the first building of the list at (10, 5) the hero starts at (12, 7). Without a hero or
    // buildings nobody is moved, but the event below still goes out.
    if (const UnitPtr& hero = BattleManager::MainHero(); hero && !units.empty())
        hero->GetUnit().Owner().SetPosition(units.front()->Position() + HeroStart);
    BattleBus().Emit(Battle::SetHeroPositionDone);

    co_await engine::WaitRealSeconds(1);
    UILoader::HideLoading(true);
    AppBus().Emit(SceneLoadAsync::ShowLoading);
}

void BuildingContainer::LoadDataFromEditor() {
    DestroyUnits();
    engine::OrderedMap<int, int> made;
    engine::OrderedMap<int, engine::Ref<Unit>> byGId;
    for (const BuildingMapData& data : dataList) {
        const std::string slotName = fmt::format("slot_{}_{}", data.unitId, made[data.unitId]++);
        const auto place = [&](engine::Object& object) {
            object.SetName(fmt::format("unit_{}", data.unitId));
            object.SetPosition(data.pos.XY());
            object.SetLocalScale(data.localScale.XY());
            object.SetLocalRotation(data.localEuler.z);
            if (const auto view = object.Get<IBuildingView>())
                view->NameSlots(slotName);
        };
        units.push_back(engine::Templates::Instantiate(BuildingTemplate(data.unitId), Owner(), place)->Get<Unit>());
        // If two entries share a `gId`, links lead to the first.
        if (!byGId.contains(data.gId))
            byGId[data.gId] = units.back();
    }

    // Links wait for a second pass, because a building may open one that comes later in the list
    // and did not exist yet in the first.
    for (std::size_t index = 0; index < units.size(); ++index) {
        auto& links = units[index]->Owner().Get<IBuildingView>()->openBuildings;
        for (const BuildingLinkingData& link : dataList[index].linkingBuildings) {
            links.push_back({.level = link.level});
            // A number that no entry has gives an empty ref and is skipped.
            for (const int gId : link.gIdList)
                if (const engine::Ref<Unit> opened = byGId.ValueOr(gId))
                    links.back().buildings.push_back(opened);
        }
    }
}

void BuildingContainer::DestroyUnits() {
    // The list is emptied before the objects are destroyed, so code that runs meanwhile finds no
    // dying units in it.
    for (const engine::Ref<Unit>& unit : std::exchange(units, {}))
        if (unit)
            unit->Owner().Destroy();
}

} // namespace duskhold
