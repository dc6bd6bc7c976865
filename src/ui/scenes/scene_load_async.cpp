#include "ui/scenes/scene_load_async.h"

#include "core/events/events.h"
#include "core/objects/pool_service.h"
#include "core/scenes/scene_constant.h"
#include "core/time/delay_service.h"
#include "core/time/thread_service.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/time.h"
#include "ui/scenes/scene_overlays.h"

namespace duskhold::SceneLoadAsync {
namespace {

constexpr int overlayLeadMilliseconds = 1600;
constexpr int overlayTailMilliseconds = 500;
/// On top of the tail: the main menu takes this long to build itself.
constexpr int homeTailMilliseconds = 500;
constexpr float settleSeconds = 0.1f;

void Call(const std::function<void()>& callback) {
    if (callback)
        callback();
}

engine::Task<> LoadYourAsyncScene(std::string sceneName, std::function<void()> callback,
                                  std::function<void()> callbackBefore) {
    engine::Wait loaded = engine::Scene::Load(sceneName);
    PoolService::ClearCache();
    {
        const engine::ScopeExit reopenPools(PoolService::EnableReturnPool);
        U::NextSceneClear();
        AppBus().Emit(SceneLoadAsync::LoadSceneStart);

        co_await loaded;
        Call(callbackBefore);
        // The settling follows the game speed; but a back key pressed behind the overlay may already have paused
        // the new scene, whose game time would then never pass.
        const double settled = engine::Time::Now(engine::TimeBase::Game) + settleSeconds;
        co_await engine::WaitUntil(
            [settled] { return engine::Time::Now(engine::TimeBase::Game) >= settled || engine::Time::Scale() == 0; });
        Call(callback);
    }
    AppBus().Emit(SceneLoadAsync::LoadSceneFinish);
}

/// The overlay goes down however this ends: left up, it would lock the player out.
engine::Task<> LoadBehind(void (*hideOverlay)(bool isFade), std::string sceneName, SceneLoadOptions options) {
    const engine::ScopeExit uncover([&] { hideOverlay(options.isFade); });
    AppBus().Emit(SceneLoadAsync::ShowLoading);
    co_await engine::WaitRealSeconds(U::Seconds(overlayLeadMilliseconds));

    co_await LoadYourAsyncScene(sceneName, options.callback, options.callbackBefore);
    co_await options.preloadSomething;
    if (sceneName == SceneConstant::HomeScene)
        co_await engine::WaitRealSeconds(U::Seconds(homeTailMilliseconds));
    Call(options.callbackAfterLoadSuccess);

    co_await engine::WaitRealSeconds(U::Seconds(overlayTailMilliseconds));
    AppBus().Emit(SceneLoadAsync::HideLoading);
    if (options.waitTimeToHide > 0)
        co_await engine::WaitRealSeconds(U::Seconds(U::DelayTime(options.waitTimeToHide)));
    engine::Log::Info(sceneName + " is ready");
}

void HideLoadingOverlay(bool isFade) {
    UILoader::HideLoading(isFade);
}

void HideSplash(bool isFade) {
    if (const auto splash = ScreenSplash::Instance())
        splash->Hide(isFade);
}

} // namespace

// Each load is a routine of the application, so it is finished even when whoever awaits it goes with the old scene.

engine::Task<> Load(std::string sceneName, std::function<void()> callback, std::function<void()> callbackBefore) {
    co_await engine::RunInApp(LoadYourAsyncScene(sceneName, callback, callbackBefore)).Finished();
}

engine::Task<> LoadAndShowLoading(std::string sceneName, SceneLoadOptions options) {
    UILoader::ShowLoading(true);
    co_await engine::RunInApp(LoadBehind(HideLoadingOverlay, sceneName, std::move(options))).Finished();
}

engine::Task<> LoadAndShowSplash(std::string sceneName, SceneLoadOptions options) {
    ScreenSplash::Instance()->Show(false);
    co_await engine::RunInApp(LoadBehind(HideSplash, sceneName, std::move(options))).Finished();
}

} // namespace duskhold::SceneLoadAsync
