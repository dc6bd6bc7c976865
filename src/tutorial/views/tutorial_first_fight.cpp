/*
 * Starts the first fight with an arrow over it, then polls each frame until HoldFoes answers true,
 * passes the step, asks for the castle's step and clears up. Execute does nothing if the fight
 * cannot begin.
 */
#include "tutorial/views/tutorial_first_fight.h"

#include "battle/flow/hud/indicators.h"
#include "core/events/events.h"
#include "tutorial/first_battle.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_field.h"

namespace duskhold {

using namespace engine;
using namespace TutorialField;
using enum TutorialStep;
namespace Tutorial = TutorialContainer;

void TutorialTryNormalAttack::Execute() {
    if (!FirstBattle::CanBeginFight(enemySpawns))
        return;
    if (const auto indicators = EnemyIndicatorManager::Instance())
        indicators->HideAll();
    Vec2 centre;
    // Each spawn adds its share, so the arrow stands at their mean: (0, 0) and (4, 2) give (2, 1).
    for (const Vec2 place : enemySpawns)
        centre += place / static_cast<float>(enemySpawns.size());
    if (!objectIndicator)
        objectIndicator = MakeArrow("fight_arrow");
    PointAt(objectIndicator, centre);
    FirstBattle::BeginFight(enemySpawns);
}

void TutorialTryNormalAttack::OnUpdate() {
    if (!FirstBattle::HoldFoes())
        return;
    Tutorial::SetTutorialStatus(try_normal_attack, TutorialStatus::Passed);
    AppBus().Emit(TutorialContainer::ShowTutorial, go_to_upgrade_castle);
    Step3HideTutorialNormalAttack();
}

void TutorialTryNormalAttack::Step3HideTutorialNormalAttack() {
    HideArrow(objectIndicator);
    FirstBattle::EndFight();
}

void TutorialTryNormalAttack::OnDestroy() {
    FirstBattle::Abandon();
}

} // namespace duskhold
