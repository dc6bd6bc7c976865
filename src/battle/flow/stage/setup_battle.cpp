/*
 * Carries a battle from its first frame to the result screen. Creation resets the mode's battle
 * state and remembers the stage; the first frame subscribes to the outcome events and starts the
 * coroutine that loads the map and announces the opening. A won wave pays silver, then either
 * moves the count on or decides the battle. The first decision sets `isShowBattleResult`, which
 * turns later ones away, and a win or a defeat then travels over the bus to the handlers here that
 * open the result.
 */
#include "battle/flow/stage/setup_battle.h"

#include "battle/core/battle_manager.h"
#include "battle/flow/battle_dressing.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/stage/battle_report.h"
#include "battle/flow/stage/stage_map.h"
#include "battle/story/story_service.h"
#include "core/events/events.h"
#include "core/time/delay_service.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/campaign/world_map_service.h"
#include "meta/quests/publisher_service.h"
#include "ui/windows/battle_pause.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

// The key comes by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
engine::Task<> ShowBattleResult(std::string key) {
    co_await UILoader::RemoveAll();
    co_await engine::WaitUntil([] { return !UILoader::IsInTransition(); });
    BattleBus().Emit(Battle::UnPausedGame);
    co_await UILoader::ShowModal(key);
}

void SetupBattle::OnCreate() {
    stage = ModeService::CurrentStage();
    ModeService::ResetInBattle();
    // The battle is fought for the stage's waves as they stand when it begins.
    ModeService::SetMaximumWave(ModeService::GetMaxWave());
    BattleManager::State().lurePoint = Owner().AddChild("lure_point");
    BattleManager::State().startTime = static_cast<float>(engine::Time::Now(engine::TimeBase::Game));
    Run(AddStartingSilver());
}

void SetupBattle::OnFirstFrame() {
    BattleBus().Listen(Battle::WinWave, this, &SetupBattle::OnWinWave);
    BattleBus().Listen(Battle::LoseInNight, this, &SetupBattle::OnLoseInNight);
    BattleBus().Listen(Battle::Win, this, &SetupBattle::OnWin);
    BattleBus().Listen(Battle::Lose, this, &SetupBattle::OnLose);
    Run(InitMap());
}

// Only OnWin sets `isWin`, so a campaign battle left for home is recorded as lost, just like a
// defeat.
void SetupBattle::OnDestroy() {
    // Another mode keeps its own account of what was lost.
    if (!isWin && ModeService::GetModeType() == ModeType::Campaign)
        WorldMapService::SetStagePlayingAfterLost(stage);
    if (const auto* enemies = WorldMapService::GetWorldMapEnemyList(stage))
        WorldMapService::AddEnemyMetList(enemies->enemyList);
    ModeService::ResetInBattle();
}

void SetupBattle::OnApplicationQuit() {
    if (!isShowBattleResult)
        ReportBattleEnd(BattleEnd::QuitGame);
}

void SetupBattle::Abandon() {
    // The flag is set in the same step that tests it: a second call does nothing, and a wave won
    // or a night lost afterwards is ignored.
    if (std::exchange(isShowBattleResult, true))
        return;
    BattleBus().Emit(Battle::StopFight);
    ReportBattleEnd(BattleEnd::WentHome);
}

engine::Task<> SetupBattle::AddStartingSilver() {
    co_await engine::WaitFrames(5);
    ModeService::AddSilverGame();
}

// The map has to be loaded before StartDay goes out, since the spawn points' manager subscribes on
// its creation and would miss an earlier one. A stage without a map still runs through the same
// announcements.
engine::Task<> SetupBattle::InitMap() {
    BattleBus().Emit(Battle::InitGamePlay);
    const bool hasMap =
        StageMap::Load(Owner(), WorldMapService::StageDifficultyOriginId(stage), BattleDressings::Current().land);
    co_await engine::WaitFrames(3);
    BattleBus().Emit(Battle::StartDay);
    co_await engine::WaitFrames(3);
    BattleBus().Emit(Battle::AfterInitGamePlay);
    // It is the layout that lifts the overlay, once its buildings stand.
    if (!hasMap)
        UILoader::HideLoading(true);

    co_await engine::WaitRealSeconds(1);
    // Replaces the value from OnCreate, so that the game time spent on the opening is left out.
    BattleManager::State().startTime = static_cast<float>(engine::Time::Now(engine::TimeBase::Game));
    if (ModeService::GetModeType() == ModeType::Campaign)
        PublisherService::NotifyListener(SubjectType::PlayCampaign, 1, QuestLocation::All);
    co_await engine::WaitRealSeconds(0.5f);
    // The map's story characters registered when it loaded.
    StoryService::SetupStoryPrepare();
    co_await engine::WaitRealSeconds(1.5f);
    BattleBus().Emit(Battle::AfterInitGamePlayDelaySecond);
}

void SetupBattle::OnWinWave() {
    if (isShowBattleResult)
        return;
    // Paid before the wave count moves on, because the amount is read from the current wave; the
    // last wave is paid as well.
    EconomyInGameService::AddCoinWinWave(ModeService::GetSpawnDataByWave().silverDropMax);
    if (!ModeService::IsMaxWave())
        return ModeService::AddWave();
    isShowBattleResult = true;
    ReportBattleEnd(BattleEnd::Won);
    ModeService::AddWaveWithNoEvent();
    BattleBus().Emit(Battle::Win);
}

void SetupBattle::OnWin() {
    isWin = true;
    BattleManager::Reset();
    BattleBus().Emit(Battle::StopFight);
    Run(ShowBattleResult(ModalKey::Victory));
}

void SetupBattle::OnLoseInNight() {
    if (std::exchange(isShowBattleResult, true))
        return;
    BattleBus().Emit(Battle::StopFight);
    BattleBus().Emit(Battle::Lose);
}

void SetupBattle::OnLose() {
    ReportBattleEnd(BattleEnd::Lost);
    // After a loss by night this is the second StopFight, as OnLoseInNight has already sent one,
    // so listeners must bear the repeat.
    BattleBus().Emit(Battle::StopFight);
    BattleManager::Reset();
    Run(ShowBattleResult(ModalKey::Lose));
}

} // namespace duskhold
