#include "app/screen_init.h"

#include "core/scenes/scene_constant.h"
#include "core/time/delay_service.h"
#include "core/time/time_manager.h"
#include "meta/shop/quests/publisher_service.h"
#include "online/cloud_utility.h"
#include "tutorial/tutorial_container.h"
#include "ui/notices/check_network_manager.h"
#include "ui/notices/store_notice.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/scenes/scene_overlays.h"
#include "ui/windows/back_key_manager.h"

namespace duskhold {
namespace {

using DelayService::DelayFrame;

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
        tutorialLayer.AddChild("fake_rect").Hide();
        tutorialLayer.AddChild("tutorial").Cover();
    }

    engine::Task<> SplashSceneDone() {
        co_await engine::WaitUntil([] { return CloudUtility::IsBackendInited; });
        if (!SceneConstant::IsInSceneSplash())
            co_return;
        co_await DelayFrame(10);
        co_await TimeManager::Instance().Synchronize();
        if (!TutorialContainer::IsPassed(TutorialStep::welcome_first))
            PublisherService::NotifyListener(SubjectType::Login);

        co_await SceneLoadAsync::LoadAndShowSplash(SceneConstant::HomeScene, {.waitTimeToHide = 1});
    }
};

} // namespace

void CreateScreenInit() {
    engine::Scene::Create("screen_init", [](engine::Object& root) { root.Add<ScreenInit>(); }).MakePersistent();
    ScreenLoading::Create();
}

} // namespace duskhold
