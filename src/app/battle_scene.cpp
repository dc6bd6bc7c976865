/*
 * Builds four battle scenes: the campaign's, the adventure's, the map editor's play-test and the
 * effect editor's. Each builder sets the battle's dressings first, then calls the shared
 * BuildFight, and adds its own objects only after that. BuildFight hands the StartUp and TearDown
 * lists to BattleSceneInit and makes the common children in a fixed order. Its template parameter
 * swaps the one component that sets the battle up.
 */
#include "app/battle_scene.h"

#include "battle/allies/hero/hero_revive_service.h"
#include "battle/allies/hero/hero_switches.h"
#include "battle/allies/hero/hero_templates.h"
#include "battle/buildings/build_hold_service.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/on_map/preview_range_manager.h"
#include "battle/buildings/traits/trait_service.h"
#include "battle/buildings/views/building_panels.h"
#include "battle/editor/play_editor.h"
#include "battle/editor/vfx_editor.h"
#include "battle/editor/views/map_editor_scene.h"
#include "battle/editor/views/vfx_editor_scene.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/hud/battle_screen.h"
#include "battle/flow/hud/unit_touch.h"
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

// Hands over the functions without calling any of them. The columns read row by row, so
// BuildingService comes first and HeroLureService last.
BattleWiring::Steps StartUp() {
    return {
        BuildingService::Init,  BattleManager::Init,  EconomyInGameService::Init,
        EnemyService::Init,     TraitService::Init,   HeroReviveService::Init,
        BuildHoldService::Init, HeroRunService::Init, HeroLureService::Init,
    };
}

// Not StartUp in reverse: EnemyService comes first here, and EconomyInGameService goes before
// BuildingService. NotifyQuestCache has no partner in StartUp, so neither list can be worked out
// from the other.
BattleWiring::Steps TearDown() {
    return {
        EnemyService::OnDestroy,        EconomyInGameService::Destroy, BuildingService::Destroy,
        BattleManager::Destroy,         TraitService::Destroy,         HeroReviveService::Destroy,
        QuestService::NotifyQuestCache, BuildHoldService::Destroy,     HeroRunService::Destroy,
        HeroLureService::Destroy,
    };
}

// Objects hear the battle's events in the order in which they are made here.
template <class Setup = SetupBattle>
void BuildFight(engine::Object& scene) {
    scene.Add<BattleSceneInit>(StartUp(), TearDown());
    scene.AddChild("hero", BuildHero);
    scene.AddChild("camera").Add<CameraStory>();
    // SetupBattle, unless the caller names another type. The editors' replacements take this same
    // place, so the order of the objects around it stays the same.
    scene.AddChild("setup_battle").Add<Setup>();
    scene.AddChild("night_and_day").Add<NightAndDayManager>();
    scene.AddChild("coins").Add<CoinFlyController>();
    // The circles of the towers' and the hero's reach, which the views ask for from the first frame.
    scene.AddChild("preview_range").Add<PreviewRangeManager>();
    // The builders below look this child up by name and dereference the result at once, so a new
    // name here has to be carried over to them.
    scene.AddChild("gameplay_canvas", BuildBattleScreen);
    AddBuildingPanels(scene);
    scene.AddChild("game_play_life_cycle").Add<GamePlayLifeCycleDriver>();
}

} // namespace

void BuildBattleScene(engine::Object& scene) {
    BattleDressings::Set({});
    BuildFight(scene);
    // Comes after BuildFight, so the tutorial's map is made last, behind the objects of the fight.
    if (IsTutorialBattle())
        scene.AddChild("tutorial_campaign_manager", BuildTutorialMap);
}

void BuildPlayEditorScene(engine::Object& scene) {
    BattleDressings::Set({});
    BuildFight<SetupBattleEditor>(scene);
    scene.AddChild("play_editor").Add<PlayEditorManager>();
    AddPlayEditorControls(*scene.Find("gameplay_canvas"));
}

void BuildVfxEditorScene(engine::Object& scene) {
    BattleDressings::Set({});
    BuildFight<SetupVfxEditor>(scene);
    BuildVfxEditorControls(scene, *scene.Find("gameplay_canvas"));
}

void BuildAdventureScene(engine::Object& scene) {
    BattleDressings::Set(AdventureBattle::Dressing());
    BuildFight(scene);
    scene.AddChild("adventure").Add<AdventureBattleStart>();
    // The relics start before the shrines and the blessings, and end before them.
    scene.AddChild("relics").Add<RelicBattle>();
    scene.AddChild("adventure_bonuses").Add<AdventureBonusesInBattle>();
    AddRelicBar(*scene.Find("gameplay_canvas"));
}

} // namespace duskhold
