/// The first fight of the tutorial's battle as the player sees it: an arrow to the goblins, until they have fallen.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace duskhold {

class ObjectIndicator;

class TutorialTryNormalAttack final : public engine::Component {
public:
    explicit TutorialTryNormalAttack(std::vector<engine::Vec2> enemySpawns) : enemySpawns(std::move(enemySpawns)) {}

    void Execute();
    void Step3HideTutorialNormalAttack();

private:
    void OnUpdate() override;
    void OnDestroy() override;

    std::vector<engine::Vec2> enemySpawns;
    engine::Ref<ObjectIndicator> objectIndicator;
};

} // namespace duskhold
