/// The frame of a battle scene: it starts the battle's services, stops them when the scene goes, and stops time while
/// the game is paused.
#pragma once

#include "battle/core/battle_manager.h"
#include "engine/scene/component.h"

namespace duskhold {

/// It comes first in its scene, so that the services hear every event ahead of the scene's objects.
class BattleSceneInit final : public engine::Component {
public:
    BattleSceneInit(BattleWiring::Steps startUp, BattleWiring::Steps tearDown)
        : startUp(std::move(startUp)), tearDown(std::move(tearDown)) {}

private:
    void OnCreate() override;
    void OnDisable() override;
    /// Once, when the overlay first moves after the scene started: the first battle's tutorial may have a step to show.
    void CheckTutorial();

    BattleWiring::Steps startUp;
    BattleWiring::Steps tearDown;
};

} // namespace duskhold
