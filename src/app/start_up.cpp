#include "app/start_up.h"

#include "core/scenes/scene_constant.h"
#include "engine/data/assets.h"
#include "engine/scene/scene.h"
#include "platform/paths.h"

namespace duskhold {

void StartGame() {
    engine::Assets::SetRoot(platform::Paths::ShippedData());
    engine::Scene::Register(SceneConstant::SplashScene, [](engine::Object&) {});
    engine::Scene::Load(SceneConstant::SplashScene);
}

} // namespace duskhold
