#include "app/battle_scene.h"

#include "battle/allies/hero/hero_revive_service.h"
#include "battle/allies/hero/hero_switches.h"
#include "battle/allies/hero/hero_templates.h"
#include "battle/buildings/build_hold_service.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/traits/trait_service.h"
#include "battle/buildings/views/building_panels.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/hud/battle_screen.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/stage/battle_scene_init.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "battle/flow/stage/setup_battle.h"
#include "battle/flow/world/battle_camera.h"
#include "battle/flow/world/coin_fly.h"
#include "meta/adventure/adventure_battle.h"
#include "meta/adventure/adventure_bonus_battle.h"
#include "meta/adventure/relics.h"
#include "meta/adventure/views/relic_bar.h"
#include "meta/quests/publisher_service.h"
#include "tutorial/views/tutorial_campaign.h"

namespace duskhold {
namespace {

/// What a mode adds to the battle's services: started once the registry is up and before the silver, and ended
/// before everything else, each in its own order.
struct ModeServices {
    BattleWiring::Steps start, stop;
};

BattleWiring::Steps StartUp(const ModeServices& mode) {
    BattleWiring::Steps steps{BuildingService::Init, BattleManager::Init};
    steps.insert(steps.end(), mode.start.begin(), mode.start.end());
    steps.insert(steps.end(),
                 {EconomyInGameService::Init, EnemyService::Init, TraitService::Init, HeroReviveService::Init,
                  BuildHoldService::Init, HeroRunService::Init, HeroLureService::Init});
    return steps;
}

BattleWiring::Steps TearDown(const ModeServices& mode) {
    BattleWiring::Steps steps = mode.stop;
    steps.insert(steps.end(), {
                                  EnemyService::OnDestroy,
                                  EconomyInGameService::Destroy,
                                  BuildingService::Destroy,
                                  BattleManager::Destroy,
                                  TraitService::Destroy,
                                  HeroReviveService::Destroy,
                                  QuestService::NotifyQuestCache,
                                  BuildHoldService::Destroy,
                                  HeroRunService::Destroy,
                                  HeroLureService::Destroy,
                              });
    return steps;
}

// Objects hear the battle's events in the order in which they are made here.
void BuildFight(engine::Object& scene, const ModeServices& mode = {}) {
    scene.Add<BattleSceneInit>(StartUp(mode), TearDown(mode));
    scene.AddChild("hero", BuildHero);
    scene.AddChild("camera").Add<CameraStory>();
    scene.AddChild("setup_battle").Add<SetupBattle>();
    scene.AddChild("night_and_day").Add<NightAndDayManager>();
    scene.AddChild("coins").Add<CoinFlyController>();
    scene.AddChild("gameplay_canvas", BuildBattleScreen);
    AddBuildingPanels(scene);
}

} // namespace

void BuildBattleScene(engine::Object& scene) {
    BattleDressings::Set({});
    BuildFight(scene);
    if (IsTutorialBattle())
        scene.AddChild("tutorial_campaign_manager", BuildTutorialMap);
}

void BuildAdventureScene(engine::Object& scene) {
    BattleDressings::Set(AdventureBattle::Dressing());
    // The adventure's relics, shrines, blessings and curses join here as they come, in that order at both ends.
    BuildFight(scene, {.start = {}, .stop = {}});
    scene.AddChild("adventure").Add<AdventureBattleStart>();
    // The relics, then the shrines and the blessings and curses, start in that order.
    scene.AddChild("relics").Add<RelicBattle>();
    scene.AddChild("adventure_bonuses").Add<AdventureBonusesInBattle>();
    AddRelicBar(*scene.Find("gameplay_canvas"));
}

} // namespace duskhold
