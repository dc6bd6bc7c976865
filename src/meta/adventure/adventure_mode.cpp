/*
 * Runs an adventure battle as a game mode: it pays for the selected slot's battle, loads the
 * scene, and answers questions about waves, enemy strength, cost and rewards. `StartBattle` and
 * `Replay` launch the same coroutine, and one routine handle keeps a second start from overlapping
 * the first. Stage and wave counters are file-level state, shared by the free functions and every
 * mode object. The stage is taken from the selection at the start, whereas completing a node and
 * naming the result read the selection as it is at that moment.
 */
#include "meta/adventure/adventure_mode.h"

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "meta/adventure/adventure_service.h"
#include "meta/campaign/player_world_map.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/ui_loader.h"

namespace duskhold::AdventureModeService {
namespace {

// A level's id, not its position in the table. It is 0 until the first start, and `Level()` then
// gives the level with id 0 or, without one, the last level.
int stagePlaying = 0;
int currentWave = 0;
int maximumWave = 0;
/// A battle being paid for and loaded.
engine::Routine starting;

const AdventureConfig& Level() {
    return DataManager::AdventureModes().GetAdventureConfig(stagePlaying);
}

/// Pays, and loads the battle of the selected slot. `closeAll` for the node screen, which goes with every window; a
/// replay closes the result screen only.
engine::Task<> Start(Resource require, bool closeAll) {
    // `StartBattle` has checked this already, but a replay comes here without any check, and
    // nothing may be charged for a battle that cannot start.
    if (!CanStartBattle() || !MoneyService::IsEnoughMoney(require, Shortfall::Tell))
        co_return;
    // Set before the scene loads, because `Level()` and `Power()` both answer from it.
    stagePlaying = AdventureService::GetStageId();
    ModeService::SetModeGamePlay(ModeType::Adventure);
    MoneyService::SubOne(require, AdventureService::battleSource, AdventureService::battleSource);
    UILoader::ShowLoading(true);
    if (closeAll)
        co_await UILoader::RemoveAll();
    else
        co_await UILoader::PopModal();
    co_await SceneLoadAsync::Load(SceneConstant::Adventure);
    // Reached only once the awaited load has resumed this coroutine.
    AdventureService::SetInAdventureMode(true);
}

class AdventureModeInterface final : public IModeGamePlay {
public:
    ModeType GetModeType() const override { return ModeType::Adventure; }
    std::string ModeName() const override { return "adventure"; }
    int CurrentStage() const override { return stagePlaying; }
    const AdventureConfig& GetCurrentWorldMapConfig() const override { return Level(); }
    bool CanShowStory() const override { return true; }
    bool CanShowTut() const override { return false; }
    float EnemyAtkStatBonusBase() const override { return Power().statAtk; }
    float EnemyHpStatBonusBase() const override { return Power().statHp; }

    int CurrentWave() const override { return currentWave; }
    /// A count, unlike the level's number of its last wave.
    int GetMaxWave() const override { return static_cast<int>(Level().dataRounds.size()); }
    int MaximumWave() const override { return maximumWave; }
    void SetMaximumWave(int count) override { maximumWave = count; }
    // With five waves `GetMaxWave()` above is 5, but the level's own is 4, so wave 4 already
    // counts as the last.
    bool IsMaxWave() const override { return Level().dataRounds.empty() || currentWave >= Level().GetMaxWave(); }
    const SpawnDataConfig& GetSpawnDataByWave() const override {
        const AdventureConfig& level = Level();
        // The counter can run past the table, as `AddWave` has no upper limit; the level's last
        // wave is then served again. That wave exists because `AdventureModeCollection::Convert`
        // refuses levels without waves.
        if (const SpawnDataConfig* wave = level.GetSpawnData(currentWave))
            return *wave;
        return *level.GetSpawnData(level.GetMaxWave());
    }
    void ResetInBattle() override { currentWave = 0; }
    void AddWave() override {
        // The counter moves first, so listeners receive the number of the new wave.
        AddWaveWithNoEvent();
        BattleBus().Emit(ModeService::NextWave, currentWave);
    }
    void AddWaveWithNoEvent() override { ++currentWave; }
    void SetWave(int wave) override { currentWave = wave; }

    /// The node's row, once: a replay of a row already passed passes nothing.
    void SetStagePlayingAfterWinning(int) override {
        if (AdventureService::CompleteNode(AdventureService::NodeSelected(), AdventureService::SlotSelected()))
            AppBus().Emit(PlayerWorldMap::PassedStage);
    }
    void SetStagePlayingAfterLost(int) override {}
    int ClearTime(int) const override { return 0; }
    std::vector<Reward> GetMapBonusReward(int stage) const override {
        return AdventureService::GetBattleReward(stage, false);
    }
    std::vector<Reward> GetWaveBonusReward(int, int) override { return {}; }
    std::vector<Reward> GetWaveLoseBonusReward(int, int) const override { return {}; }

    Resource GetRequireCost() const override { return AdventureService::GetBattleRequire().GetResource(); }
    // The qualified name is needed: a bare `Replay` would find this member and call itself without
    // end.
    void Replay(Resource require) override { AdventureModeService::Replay(require); }

    std::string GetFullLocalize(int stage) const override { return GetStageBattleResult(stage); }
    /// The row of the node, never the stage.
    std::string GetStageBattleResult(int) const override {
        return Format("{0} {1}", Localization::Get("common", "node"), AdventureService::NodeSelected());
    }
    std::string GetMapBattleResult(int) const override { return {}; }

private:
    static AdventurePowerStageConfig Power() {
        const AdventurePowerStageCollection& power = DataManager::AdventurePowerStages();
        // Asks for the difficulty of the stage in play, not of the selected slot; every answer
        // other than 1 takes the normal row.
        return AdventureService::GetDifficultyWithRealId(stagePlaying) == 1 ? power.GetHardPowerStage()
                                                                            : power.GetNormalPowerStage();
    }
};

} // namespace

int StagePlaying() {
    return stagePlaying;
}

int CurrentWave() {
    return currentWave;
}

std::unique_ptr<IModeGamePlay> MakeMode() {
    return std::make_unique<AdventureModeInterface>();
}

bool CanStartBattle() {
    const int node = AdventureService::NodeSelected(), slot = AdventureService::SlotSelected();
    // A selection that the map lacks yields an empty detail of kind `Null`, so it fails the
    // comparison with `Battle`.
    return AdventureService::CanEnterAdventure() &&
           DataManager::AdventureProgress().GetNodeConfig(node, slot).slotType == AdventureSlotTypes::Battle &&
           AdventureService::IsSelectable(node, slot);
}

bool StartBattle() {
    if (starting.IsRunning() || !CanStartBattle())
        return false;
    const Resource require = AdventureService::GetBattleRequire().GetResource();
    // Asked here as well as in `Start`, so that the caller learns of a shortfall; a refusal inside
    // the coroutine does not reach it.
    if (!MoneyService::IsEnoughMoney(require, Shortfall::Tell))
        return false;
    starting = engine::RunInApp(Start(require, true));
    // True means that the start was launched, not that the battle has loaded.
    return true;
}

void Replay(Resource require) {
    // A request made while a start is still running is dropped, so two quick ones pay once.
    if (!starting.IsRunning())
        starting = engine::RunInApp(Start(require, false));
}

} // namespace duskhold::AdventureModeService
