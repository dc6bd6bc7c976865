/// The first fight of the tutorial's battle: goblins that stand still, a hero made stronger, and an arrow to them.
#pragma once

#include "battle/core/stats/stat.h"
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
    bool isStart = false;
    ModifierPtr statModifier;
    ModifierPtr rangeStatModifier;
};

} // namespace duskhold
