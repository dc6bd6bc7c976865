/// The one way from scene to scene. It clears what must not outlive a scene and announces the change.
///
/// A load outlives its caller's scene, so it runs in the application, and its callbacks copy what they need:
///
///     engine::RunInApp(SceneLoadAsync::LoadAndShowLoading(SceneConstant::HomeScene));
#pragma once

#include "engine/base/event.h"
#include "engine/scene/routine.h"

#include <functional>
#include <string>

namespace duskhold {

struct SceneLoadOptions {
    /// As soon as the new scene is there.
    std::function<void()> callbackBefore;
    /// When it has settled.
    std::function<void()> callback;
    /// Awaited after the load, still behind the overlay.
    engine::Task<> preloadSomething;
    /// After the preload.
    std::function<void()> callbackAfterLoadSuccess;
    /// Whether the overlay fades out at the end.
    bool isFade = true;
    /// Further seconds for which the overlay stays up.
    float waitTimeToHide = 0;
};

namespace SceneLoadAsync {

/// On the application's bus as the old scene is about to go, and once the new one stands.
inline constexpr engine::Event<> LoadSceneStart = "LoadSceneStart";
inline constexpr engine::Event<> LoadSceneFinish = "LoadSceneFinish";
/// On the application's bus as the loading overlay rises and as it falls: one event, so that its listeners hear both.
inline constexpr engine::Event<> ShowLoading = "ShowLoading";
inline constexpr engine::Event<> HideLoading = ShowLoading;

/// With no overlay and no fixed waits.
engine::Task<> Load(std::string sceneName, std::function<void()> callback = {},
                    std::function<void()> callbackBefore = {});

engine::Task<> LoadAndShowLoading(std::string sceneName, SceneLoadOptions options = {});

/// For the very first change, from the splash scene.
engine::Task<> LoadAndShowSplash(std::string sceneName, SceneLoadOptions options = {});

} // namespace SceneLoadAsync
} // namespace duskhold
