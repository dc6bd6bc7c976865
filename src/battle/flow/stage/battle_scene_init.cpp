/*
 * Runs the start-up steps as the scene is created, then ties the clock's scale to the pause events
 * until OnDisable runs the tear-down steps.
 */
#include "battle/flow/stage/battle_scene_init.h"

#include "core/events/events.h"
#include "core/player/setting_service.h"
#include "engine/base/log.h"
#include "tutorial/tutorial_container.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/battle_pause.h"

namespace duskhold {
namespace {

void RunSteps(const BattleWiring::Steps& steps) {
    for (const auto step : steps)
        engine::Log::Guarded("battle scene", step);
}

} // namespace

void BattleSceneInit::OnCreate() {
    RunSteps(startUp);
    AppBus().Listen(SceneLoadAsync::ShowLoading, this, &BattleSceneInit::CheckTutorial);
    BattleBus().Listen(Battle::PausedGame, this, [] { engine::Time::SetScale(0); });
    // The speed is read when play resumes, so a setting changed during the pause counts at once.
    BattleBus().Listen(Battle::UnPausedGame, this, [] { engine::Time::SetScale(SettingService::GetRealSpeed()); });
}

void BattleSceneInit::CheckTutorial() {
    TutorialContainer::CheckTutorial(Location::Campaign1, true);
    AppBus().Stop(SceneLoadAsync::ShowLoading, this, &BattleSceneInit::CheckTutorial);
}

void BattleSceneInit::OnDisable() {
    RunSteps(tearDown);
    // A battle left while paused would otherwise leave the clock at 0 for whatever comes next.
    engine::Time::SetScale(1);
}

} // namespace duskhold
