/*
 * Runs a battle on the map kept in MapEditorService::Edited. One component lays the map out, waits
 * a few frames between the opening events so that each step can settle, and then listens for won
 * waves and a lost night until one of them decides the outcome. A second component places the
 * hero, pays the test silver and leads back to the editor. Beside them, a small form turns typed
 * text into an enemy entry and hands it to the spawn points.
 */
#include "battle/editor/play_editor.h"

#include "battle/buildings/building_container.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/editor/map_editor_service.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/stage/setup_battle.h"
#include "battle/flow/stage/spawn_points.h"
#include "battle/flow/stage/stage_map.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "core/text/localization.h"
#include "engine/base/bus.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "meta/campaign/level_config.h"

#include "meta/campaign/mode_service.h"
#include "meta/cheat/cheat_service.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"
#include <charconv>

namespace duskhold {

void SetupBattleEditor::OnCreate() {
    // Only the form's enemies come while a designer plays a map.
    CheatService::SetModeTest(true);
    lurePoint = engine::Ref<engine::Object>(&Owner().AddChild("lure_point"));
    BattleManager::State().lurePoint = lurePoint;
    BattleManager::State().startTime = static_cast<float>(engine::Time::Now(engine::TimeBase::Game));
}

// Enabling can happen more than once; the exchange lets only the first one lay out the map.
void SetupBattleEditor::OnEnable() {
    if (!std::exchange(started, true))
        Run(InitMap());
}

void SetupBattleEditor::OnFirstFrame() {
    BattleBus().Listen(Battle::WinWave, this, &SetupBattleEditor::OnWinWave);
    BattleBus().Listen(Battle::LoseInNight, this, &SetupBattleEditor::OnLoseInNight);
    ModeService::ResetInBattle();
    ModeService::SetMaximumWave(ModeService::GetMaxWave());
}

// Takes back the test mode that OnCreate switched on, so it lasts only as long as this component.
void SetupBattleEditor::OnDestroy() {
    CheatService::SetModeTest(false);
    ModeService::ResetInBattle();
}

engine::Task<> SetupBattleEditor::InitMap() {
    const MapEditorService::EditedMap& edited = MapEditorService::Edited();
    // With no map handed over, the loading screen is taken down and none of the opening events are
    // sent.
    if (!edited.map) {
        UILoader::HideLoading(true);
        co_return;
    }
    LevelDesignMapEditor& map = StageMap::LoadTemplate(Owner(), edited.name, *edited.map);
    // The map may be gone after a wait, so the code below tests this reference instead of using
    // the plain one.
    const engine::Ref<LevelDesignMapEditor> mapRef(&map);
    // The play-test shows the borders that the designer marked.
    if (!map.Map().borderDelivery.empty())
        map.ShowBorder();
    co_await engine::WaitFrames(2);
    // Without a building the hero stays where it is.
    if (const UnitPtr& hero = BattleManager::MainHero();
        hero && mapRef && mapRef->buildingContainer && !mapRef->buildingContainer->units.empty())
        hero->GetUnit().Owner().SetPosition(mapRef->buildingContainer->units.front()->Position());
    co_await engine::WaitFrames(1);
    // Counted from the layout, this comes after 2 + 1 = 3 frames, StartDay after 5 and
    // AfterInitGamePlay after 8. Listeners of a later event may count on the earlier ones having
    // been sent.
    BattleBus().Emit(Battle::InitGamePlay);
    co_await engine::WaitFrames(2);
    BattleBus().Emit(Battle::StartDay);
    co_await engine::WaitFrames(3);
    BattleBus().Emit(Battle::AfterInitGamePlay);
}

// Only the last wave settles the battle. An earlier one pays its silver and moves on, leaving
// `decided` false so that the next win or loss still counts.
void SetupBattleEditor::OnWinWave() {
    if (decided)
        return;
    // Paid before the wave moves on, because the spawn data is asked for without naming a wave.
    EconomyInGameService::AddCoinWinWave(ModeService::GetSpawnDataByWave().silverDropMax);
    if (!ModeService::IsMaxWave()) {
        UILoader::ShowNotification(Localization::Get("designer", "mission_success"));
        return ModeService::AddWave();
    }
    // Set before the events below, so a win or loss that they might raise finds the outcome
    // settled.
    decided = true;
    ModeService::AddWaveWithNoEvent();
    BattleManager::Reset();
    BattleBus().Emit(Battle::StopFight);
    BattleBus().Emit(Battle::Win);
    UILoader::ShowNotification(Localization::Get("designer", "mission_passed"));
    Run(ShowBattleResult(ModalKey::Victory));
}

// Tests and marks in one step: a second loss, or one after the final win, does nothing.
void SetupBattleEditor::OnLoseInNight() {
    if (std::exchange(decided, true))
        return;
    BattleManager::Reset();
    BattleBus().Emit(Battle::StopFight);
    Run(ShowBattleResult(ModalKey::Lose));
}

// For example, id "7", location "", number "x3" and level "0" give enemy 7 at location 0, one of
// them, at level 2.
std::optional<EnemyData> PlayTestSpawn::ReadForm(std::string_view enemyId, std::string_view location,
                                                 std::string_view number, std::string_view level) {
    // The whole text must be the number. An empty field, "12a", " 5", "+5" or a value too large
    // for an int gives none.
    const auto whole = [](std::string_view text) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
    };
    const std::optional<int> id = whole(enemyId);
    // An id of -1 counts as no id.
    if (!id || *id == -1)
        return std::nullopt;
    EnemyData entry{.enemyId = *id,
                    .enemyLevel = whole(level).value_or(2),
                    .spawnNumber = whole(number).value_or(1),
                    .spawnLocation = whole(location).value_or(0)};
    // A typed 0 is a valid number, so the default above does not catch it.
    if (entry.enemyLevel == 0)
        entry.enemyLevel = 2;
    return entry;
}

void PlayTestSpawn::SpawnPlayTest(const EnemyData& entry) {
    for (const engine::Ref<SpawnPoint>& point : engine::Scene::FindAll<SpawnPoint>())
        point->SpawnTest(entry);
}

void PlayTestSpawn::OnClickSpawn(std::string_view enemyId, std::string_view location, std::string_view number,
                                 std::string_view level) {
    if (const auto entry = ReadForm(enemyId, location, number, level))
        SpawnPlayTest(*entry);
    else
        UILoader::ShowNotification("Điền lại enemy id");
}

// SetupBattleEditor::InitMap sets the hero's position as well, two frames after its layout, when
// the map has a building.
void PlayEditorManager::OnFirstFrame() {
    if (const UnitPtr& hero = BattleManager::MainHero())
        hero->GetUnit().Owner().SetPosition(MapEditorService::Config().HeroPos);
    Run(PaySilver());
    BattleBus().Listen(MapEditorEvent::BackToMapEditor, this,
                       [] { engine::RunInApp(SceneLoadAsync::LoadAndShowLoading(SceneConstant::MapEditor)); });
}

engine::Task<> PlayEditorManager::PaySilver() {
    // The battle's purse is opened a few frames in, with the stage's own starting silver.
    co_await engine::WaitFrames(6);
    ModeService::AddSilverGame();
    EconomyInGameService::AddCoin(TestSilver);
}

} // namespace duskhold
