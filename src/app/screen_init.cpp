/*
 * Builds the persistent root of the interface and leads the player from the splash to the first
 * scene. Attaching the component sets up the containers, the back key and the notices. Its first
 * frame starts a coroutine that waits for the backend, fetches a signed-in user's data,
 * synchronizes the clock and then picks the map editor, the first campaign battle or the home
 * screen.
 */
#include "app/screen_init.h"
#include "battle/editor/map_editor_service.h"

#include "core/scenes/scene_constant.h"
#include "core/time/delay_service.h"
#include "core/time/time_manager.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/world_map_service.h"
#include "meta/quests/publisher_service.h"
#include "online/cloud_utility.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/home_steps.h"
#include "tutorial/views/tutorial_layer.h"
#include "ui/notices/check_network_manager.h"
#include "ui/notices/store_notice.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/scenes/scene_overlays.h"
#include "ui/windows/back_key_manager.h"

namespace duskhold {
namespace {

class ScreenInit final : public engine::Component {
    void OnAttach() override {
        Owner().Add<BackKeyManager>();
        InitContainer();
        Owner().AddChild("network_check").Add<CheckNetworkManager>();
        Owner().AddChild("store_notice").Add<StoreNotice>();
    }

    void OnFirstFrame() override { Run(SplashSceneDone()); }

    void InitContainer() {
        UILoader::CreateContainers(Owner());
        auto& tutorialLayer =
            Owner().AddChild(ContainerKey::TutorialContainerLayer).Add<engine::Canvas>(CanvasOrder::Tutorial);
        tutorialLayer.AddChild<TutorialLayer>("tutorial").Cover().With<TutorialCheckHelper>();
    }

    engine::Task<> SplashSceneDone() {
        // The flow goes no further until this flag is set, so the steps below can count on an
        // initialized backend.
        co_await engine::WaitUntil([] { return CloudUtility::IsBackendInited; });
        // Looked at after the wait, because the scene may have changed meanwhile. Anywhere but in
        // the splash the flow ends without loading a scene.
        if (!SceneConstant::IsInSceneSplash())
            co_return;
        co_await engine::WaitFrames(5);
        if (CloudUtility::GetBackendUser())
            co_await CloudUtility::GetDatas();
        co_await engine::WaitFrames(5);
        co_await TimeManager::Instance().Synchronize();
        if (!TutorialContainer::IsPassed(TutorialStep::welcome_first))
            PublisherService::NotifyListener(SubjectType::Login);

        // A new player learns in the first battle, and sees the home screen only once the first night has begun.
        std::string scene = SceneConstant::HomeScene;
        // Tested before the tutorial, so an editor run reaches the editor whatever steps have been
        // passed.
        if (MapEditorService::Edited().editorRun) {
            scene = SceneConstant::MapEditor;
        } else if (!TutorialContainer::IsPassed(TutorialStep::try_go_to_night)) {
            // The mode and the stage are set before the load starts, so both are in place when the
            // battle scene is built.
            ModeService::SetModeGamePlay(ModeType::Campaign);
            WorldMapService::SetStagePlaying(FirstStage);
            scene = SceneConstant::BattleHome;
        }
        co_await SceneLoadAsync::LoadAndShowSplash(scene, {.waitTimeToHide = 1});
    }
};

} // namespace

// The root must outlive the splash scene, since the flow that it starts replaces that scene
// itself.
void CreateScreenInit() {
    engine::Scene::Create("screen_init", [](engine::Object& root) { root.Add<ScreenInit>(); }).MakePersistent();
    ScreenLoading::Create();
}

} // namespace duskhold
