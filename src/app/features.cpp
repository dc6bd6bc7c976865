#include "app/features.h"

#include "app/battle_services.h"
#include "app/home_layout.h"
#include "app/home_scene_init.h"
#include "app/start_up.h"
#include "core/scenes/scene_constant.h"
#include "engine/scene/scene.h"
#include "ui/ui_templates.h"

namespace duskhold {

void ConnectFeatures() {
    ConnectBattleServices();
}

void RegisterTemplates() {
    RegisterUiTemplates();
    RegisterHomeScreen();
}

void RegisterScenes() {
    engine::Scene::Register(SceneConstant::LoaderScene, BuildLoaderScene);
    engine::Scene::Register(SceneConstant::SplashScene, BuildSplashScene);
    engine::Scene::Register(SceneConstant::HomeScene, BuildHomeScene);
}

} // namespace duskhold
