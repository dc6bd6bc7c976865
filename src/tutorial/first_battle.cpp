/*
 * Runs the tutorial's first fight on top of the ordinary battle. `BeginFight` strengthens the hero
 * and spawns the goblins, `HoldFoes` then keeps them idle each frame and notices the victory, and
 * `EndFight` removes what is left of both. `Abandon` is for a battle that ends in between. They
 * share `isFighting` and the two boosts.
 */
#include "tutorial/first_battle.h"

#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/damage.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/enemy_service.h"
#include "core/events/events.h"
#include "meta/campaign/mode_service.h"
#include "tutorial/battle_tutorial.h"
#include "tutorial/tutorial_container.h"

namespace duskhold::FirstBattle {
namespace {

bool isFighting = false;
// Kept after the fight begins because `EndFight` must hand back the same modifier that was added.
// Null until the first `BeginFight`.
ModifierPtr attackBoost;
ModifierPtr rangeBoost;

} // namespace

void Welcome() {
    TutorialContainer::SetTutorialStatus(TutorialStep::welcome_first, TutorialStatus::Passed);
    ModeService::SetStagePlayingAfterLost(ModeService::CurrentStage());
}

bool CanBeginFight(const std::vector<engine::Vec2>& spawns) {
    return BattleManager::MainHero() && !spawns.empty();
}

bool BeginFight(const std::vector<engine::Vec2>& spawns) {
    if (!CanBeginFight(spawns))
        return false;
    const UnitPtr& hero = BattleManager::MainHero();
    if (!attackBoost)
        attackBoost = U::GetRpgStatModifier(RPGStatModType::BaseAdd, AttackBoost);
    if (!rangeBoost)
        rangeBoost = U::GetRpgStatModifier(RPGStatModType::BaseAdd, RangeBoost);
    BattleManager::BonusStats(hero, RPGStatType::Attack, attackBoost);
    BattleManager::BonusStats(hero, RPGStatType::AttackRange, rangeBoost);
    // After the bonus, so that the hero measures the longer range.
    BattleBus().Emit(BattleTutorial::UpdateRadius);
    for (const engine::Vec2 place : spawns)
        if (const CharacterPtr enemy = EnemyService::SpawnEnemy(FirstFoe, 1, place))
            BattleBus().Emit(Battle::EnemySpawn, UnitPtr(enemy));
    // He joins the battle's registry only at nightfall, and his blows count only from then on.
    BattleManager::AddUnitBattle(hero);
    // Set after the spawning: `HoldFoes` takes an empty list of enemies for a victory.
    isFighting = true;
    BattleManager::EndBuffTutorial();
    return true;
}

bool IsFighting() {
    return isFighting;
}

bool HoldFoes() {
    if (!isFighting)
        return false;
    if (BattleManager::EnemyList().empty()) {
        // Cleared before the event, so that a listener already finds the fight over, and the
        // victory is answered only once.
        isFighting = false;
        BattleBus().Emit(BattleTutorial::EndCampaignTutorial);
        return true;
    }
    // Walks over a copy, as what the event sets off may change the list.
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
        if (!enemy->IsDie())
            enemy->Observer().Emit(UnitEventName::CharacterEvent::Idle);
    return false;
}

void EndFight() {
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
        if (enemy->HasObject())
            enemy->HealthChange(-std::numeric_limits<float>::max());
    isFighting = false;
    if (const UnitPtr& hero = BattleManager::MainHero()) {
        if (attackBoost)
            BattleManager::RemoveStat(hero, RPGStatType::Attack, attackBoost);
        if (rangeBoost)
            BattleManager::RemoveStat(hero, RPGStatType::AttackRange, rangeBoost);
        BattleBus().Emit(BattleTutorial::UpdateRadius);
    }
}

void Abandon() {
    // The flag is cleared as it is read, so a second call, or one after the victory, sends
    // nothing.
    if (std::exchange(isFighting, false))
        BattleBus().Emit(BattleTutorial::EndCampaignTutorial);
}

} // namespace duskhold::FirstBattle
