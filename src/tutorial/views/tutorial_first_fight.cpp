#include "tutorial/views/tutorial_first_fight.h"

#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/hud/indicators.h"
#include "core/events/events.h"
#include "tutorial/battle_tutorial.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_field.h"

namespace duskhold {

using namespace engine;
using namespace TutorialField;
using enum TutorialStep;
namespace Tutorial = TutorialContainer;

namespace {

/// The goblin of the first fight.
constexpr int FirstFoe = 11000;

} // namespace

void TutorialTryNormalAttack::Execute() {
    const UnitPtr& hero = BattleManager::MainHero();
    if (!hero || enemySpawns.empty())
        return;
    if (!statModifier)
        statModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, 10);
    if (!rangeStatModifier)
        rangeStatModifier = U::GetRpgStatModifier(RPGStatModType::BaseAdd, 4);
    BattleManager::BonusStats(hero, RPGStatType::Attack, statModifier);
    BattleManager::BonusStats(hero, RPGStatType::AttackRange, rangeStatModifier);
    BattleBus().Emit(BattleTutorial::UpdateRadius);
    if (const auto indicators = EnemyIndicatorManager::Instance())
        indicators->HideAll();
    Vec2 centre;
    for (const Vec2 place : enemySpawns)
        centre += place / static_cast<float>(enemySpawns.size());
    if (!objectIndicator)
        objectIndicator = MakeArrow("fight_arrow");
    PointAt(objectIndicator, centre);
    for (const Vec2 place : enemySpawns)
        if (const CharacterPtr enemy = EnemyService::SpawnEnemy(FirstFoe, 1, place))
            BattleBus().Emit(Battle::EnemySpawn, enemy);
    // He joins the battle's registry only at nightfall, and his blows count only from then on.
    BattleManager::AddUnitBattle(hero);
    isStart = true;
    BattleManager::EndBuffTutorial();
}

void TutorialTryNormalAttack::OnUpdate() {
    if (!isStart)
        return;
    if (BattleManager::EnemyList().empty()) {
        isStart = false;
        BattleBus().Emit(BattleTutorial::EndCampaignTutorial);
        Tutorial::SetTutorialStatus(try_normal_attack, TutorialStatus::Passed);
        AppBus().Emit(TutorialContainer::ShowTutorial, go_to_upgrade_castle);
        Step3HideTutorialNormalAttack();
        return;
    }
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
        if (!enemy->IsDie())
            enemy->Observer().Emit(UnitEventName::CharacterEvent::Idle);
}

void TutorialTryNormalAttack::Step3HideTutorialNormalAttack() {
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
        if (enemy->HasObject())
            enemy->HealthChange(-std::numeric_limits<float>::max());
    HideArrow(objectIndicator);
    isStart = false;
    if (const UnitPtr& hero = BattleManager::MainHero()) {
        if (statModifier)
            BattleManager::RemoveStat(hero, RPGStatType::Attack, statModifier);
        if (rangeStatModifier)
            BattleManager::RemoveStat(hero, RPGStatType::AttackRange, rangeStatModifier);
        BattleBus().Emit(BattleTutorial::UpdateRadius);
    }
}

void TutorialTryNormalAttack::OnDestroy() {
    if (isStart)
        BattleBus().Emit(BattleTutorial::EndCampaignTutorial);
}

} // namespace duskhold
