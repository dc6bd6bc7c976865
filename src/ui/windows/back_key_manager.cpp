/*
 * Answers a press of the back key with a task chosen by the scene, and drops the press while the
 * key is held off, earlier work runs or a window is in transition. At home the last handler is
 * closed, or the player is asked to quit; in a battle a handler is closed, or the battle pauses
 * behind a question. The pause events go out before that question, and Resume takes them back on
 * either answer.
 */
#include "ui/windows/back_key_manager.h"

#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "engine/application.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "ui/links.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/battle_pause.h"
#include "ui/windows/screen_confirm.h"

namespace duskhold {

using namespace engine;

namespace {

Ref<BackKeyManager> instance;

// Counts on GetAllInChildren listing what lies on top last.
Ref<IPressPopHandler> LastHandlerUnder(const Object& root) {
    const auto handlers = root.GetAllInChildren<IPressPopHandler>();
    return handlers.empty() ? nullptr : handlers.back();
}

void Resume() {
    BattleBus().Emit(Battle::UnPaused);
    BattleBus().Emit(Battle::UnPausedGame);
}

} // namespace

Ref<BackKeyManager> BackKeyManager::Instance() {
    return instance;
}

void BackKeyManager::OnCreate() {
    instance = this;
}

void BackKeyManager::OnUpdate() {
    if (!Input::BackPressed() || !Input::IsEnabled() || StopBackey || HaveTutorial)
        return;
    if (busy > 0 || UILoader::IsInTransition())
        return;
    if (SceneConstant::IsInHomeScene())
        Run(WhileBusy(PopCurrentScreen()));
    // The designers' effect test is a battle of its own, which the back key pauses with the way home.
    else if (SceneConstant::IsInAnyBattle() || Scene::ActiveName() == SceneConstant::VfxEditor)
        Run(WhileBusy(PopInBattleScene()));
}

Task<> BackKeyManager::WhileBusy(Task<> work) {
    // A count and not a flag, so that overlapping work, such as the load from BackHome, keeps the
    // key off until the last of it ends.
    ++busy;
    const ScopeExit done([this] { --busy; });
    co_await work;
}

Task<> BackKeyManager::PopCurrentScreen() {
    const Ref<IPressPopHandler> handler = LastHandlerUnder(Owner());
    // A screen comes last only when no modal follows it, so there is nothing to close and quitting
    // is offered.
    if (handler.As<ScreenBase>())
        co_await UILoader::ShowModal(ModalKey::Confirm,
                                     ConfirmProperty{Localization::Get("common", "title_quit_game"),
                                                     Localization::Get("common", "quit_game_des"), Application::Quit});
    else if (handler)
        co_await handler->OnPressPop();
}

Task<> BackKeyManager::PopInBattleScene() {
    Ref<IPressPopHandler> handler = LastHandlerUnder(Owner());
    // Windows under the owner go first; only without one is the scene itself searched for a
    // handler.
    if (!handler)
        handler = LastHandlerUnder(Scene::Root());
    if (handler)
        co_await handler->OnPressPop();
    else if (!UiLinks::Tutorial().isRunning())
        co_await AskToGoHome();
}

Task<> BackKeyManager::AskToGoHome() {
    BattleBus().Emit(Battle::Paused);
    BattleBus().Emit(Battle::PausedGame);
    const ConfirmProperty question{Localization::Get("common", "title_back_home"),
                                   Localization::Get("common", "back_home_des"), BackHome, Resume};
    // Without the question there would be no way to go on.
    if (!co_await UILoader::ShowModal(ModalKey::ScreenPaused, question))
        Resume();
}

void BackKeyManager::BackHome() {
    // The pause is lifted before the stage is given up, so that it does not outlast its battle.
    Resume();
    UiLinks::Campaign().abandonStage();
    instance->Run(instance->WhileBusy(SceneLoadAsync::LoadAndShowLoading(SceneConstant::HomeScene)));
}

} // namespace duskhold
