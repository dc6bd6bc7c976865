/*
 * Compares the active scene's name with the constants afresh on every call. The endless scene and
 * the editor scenes count as no battle here.
 */
#include "core/scenes/scene_constant.h"

#include "engine/scene/scene.h"

namespace duskhold::SceneConstant {

bool IsInSceneSplash() {
    return engine::Scene::ActiveName() == SplashScene;
}

bool IsInHomeScene() {
    return engine::Scene::ActiveName() == HomeScene;
}

bool IsInBattleScene() {
    return engine::Scene::ActiveName() == BattleHome;
}

bool IsInAnyBattle() {
    return IsInBattleScene() || engine::Scene::ActiveName() == Adventure;
}

} // namespace duskhold::SceneConstant
