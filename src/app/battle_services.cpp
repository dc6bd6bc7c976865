/*
 * Describes to BattleManager how the features take part in a battle, without starting one.
 * Templates are left with the engine as a deferred step, while the start, equip and stop functions
 * and a few queries go into one BattleWiring. BattleManager thus reaches cards, perks, weapons and
 * buildings through stored functions.
 */
#include "app/battle_services.h"

#include "battle/allies/troops/troop_templates.h"
#include "battle/allies/weapons/weapon_service_in_game.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/building_templates.h"
#include "battle/core/battle_manager.h"
#include "battle/core/effects/effect_manager.h"
#include "battle/core/hits/auto_disable.h"
#include "battle/core/hits/hit_template.h"
#include "battle/core/statistic_service.h"
#include "battle/enemies/enemy_templates.h"
#include "battle/flow/silver/income_service.h"
#include "battle/flow/stage/challenge_service.h"
#include "battle/flow/stage/revert_campaign_service.h"
#include "battle/story/story_logic_templates.h"
#include "battle/story/story_service.h"
#include "battle/story/story_templates.h"
#include "core/sources/source.h"
#include "engine/scene/scene.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/research/research_in_game_service.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cards/card_battle.h"
#include "meta/perks/perk_service.h"
#include "meta/quests/publisher_service.h"

namespace duskhold {

void ConnectBattleServices() {
    // Read from the battle's tables and folders, which the splash has no need of: after its first picture, or as soon
    // as a template is asked for.
    engine::Templates::RegisterLater([] {
        RegisterEffectTemplates();
        RegisterHitTemplates();
        RegisterBuildingTemplates();
        RegisterTroopTemplates();
        RegisterEnemyTemplates();
        RegisterPerkTemplates();
        StoryTemplates::RegisterStoryTemplates();
        RegisterStoryLogicTemplates();
    });

    // Filled completely before Connect takes it, since it is moved away there and is not to be
    // read afterwards.
    BattleWiring wiring;
    wiring.prepare = {IncomeService::Reset};
    // clang-format off
    wiring.start = {
        EffectInGameService::InitEffect,
        CardService::InitCard,
        BuildingResearchInGameService::InitBuildingResearch,
        PerkInGamePlayService::InitPerks,
        WeaponServiceInGame::InitWeapon,
        ChallengeService::Init,
        StatisticInGameService::Reset,
        RevertCampaignService::Init,
    };
    wiring.equipHero = {WeaponServiceInGame::ReInitStat};
    // The order is its own, not that of the start reversed. TrackingCards stands before
    // RemoveCards, while the cards are still in place. The resets of statistics and income appear
    // here as well as in the start and prepare lists, so both ends of a battle clear them.
    wiring.stop = {
        CardService::TrackingCards,
        CardService::RemoveCards,
        WeaponServiceInGame::RemoveWeapon,
        BuildingResearchInGameService::RemoveBuildingResearch,
        PerkInGamePlayService::RemovePerks,
        StoryService::Remove,
        SourceService::OnDestroy,
        StatisticInGameService::Reset,
        IncomeService::Reset,
        EffectInGameService::ResetAll,
        ChallengeService::Remove,
        RevertCampaignService::Destroy,
    };
    // clang-format on
    wiring.troopReinforced = {[] { PublisherService::NotifyListener(SubjectType::SpawnTroopInBattle); }};
    wiring.modeName = ModeService::ModeName;
    // Worked out at each call, not when wired. All three conditions must hold: once the first
    // stage's status is no longer Open, playing it again answers false.
    wiring.isFirstStage = [] {
        return ModeService::GetModeType() == ModeType::Campaign && ModeService::CurrentStage() == FirstStage &&
               WorldMapService::GetStageStatus(FirstStage) == StageStatus::Open;
    };
    wiring.buildings = BuildingService::GetOpenBuildings;
    // Reads the picks when asked, so a hero chosen after this wiring is still found.
    wiring.pickedHero = [] { return WeaponServiceInGame::GetPicks().HeroPickCache; };
    BattleManager::Connect(std::move(wiring));
}

} // namespace duskhold
