/*
 * Answers a battle's questions about its mode through one active mode object, and starts or
 * replays campaign battles. The campaign mode holds no data itself: stage, level and rewards come
 * from the world map and bonus services, the wave counters from variables here, and each counted
 * wave goes straight into the saved campaign record. Both ways into a battle run the same
 * coroutine, which checks the price, makes the campaign active, takes the payment, closes windows
 * and only then loads the scene.
 */
#include "meta/campaign/mode_service.h"

#include "battle/flow/silver/economy_in_game_service.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "core/text/localization.h"
#include "engine/base/log.h"
#include "meta/adventure/adventure_mode.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/reward_bonus_service.h"
#include "meta/campaign/world_map_service.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {
namespace {

// Empty until a mode is set or first asked for. Setting another destroys the previous object,
// which ends every reference to it.
std::unique_ptr<IModeGamePlay> activeMode;

/// The campaign's battle. It outlasts the mode object, which is made anew whenever the mode is chosen.
int currentWave = 0;
// Merely stored and handed back: GetMaxWave and IsMaxWave go by the level's config instead, and
// ResetInBattle leaves it as it is.
int maximumWave = 0;
/// A battle being paid for and loaded. A second tap while it is under way must not pay again.
engine::Routine starting;

/// Short of stamina, the player is offered the stamina packs; short of anything else, told.
bool CanPay(const Resource& require) {
    if (MoneyService::IsEnoughMoney(require))
        return true;
    // The offer needs both a stamina price and an existing window. If either is lacking, the check
    // is repeated in its telling form.
    if (Reward::From(require).Is(MoneyType::Stamina) && UILoader::Exists(ModalKey::OfferStaminaPack))
        UILoader::ShowModal(ModalKey::OfferStaminaPack);
    else
        MoneyService::IsEnoughMoney(require, Shortfall::Tell);
    return false;
}

/// Pays for a battle at the current stage and goes to it: a replay from the window over a finished battle, or a start
/// from the stage's own window.
engine::Task<> PlayCurrentStage(Resource require, bool replay) {
    if (!CanPay(require))
        co_return;
    // The mode object that asked may be gone from here on.
    ModeService::SetModeGamePlay(ModeType::Campaign);
    // Read once, before the awaits, so the stage named in a replay's payment is also the one set
    // as playing, even if the selection changes while windows close.
    const int stage = WorldMapService::CurrentStage();
    if (replay)
        MoneyService::SubOne(require, "campaign_replay", Format("stage_{0}", stage));
    else
        MoneyService::SubOne(require, "battle", "battle");
    UILoader::ShowLoading(true);
    co_await (replay ? UILoader::PopModal() : UILoader::RemoveAll());
    WorldMapService::SetStagePlaying(stage);
    co_await SceneLoadAsync::Load(SceneConstant::BattleHome);
}

// All objects of this class share the wave counters above, so one from MakeModeGamePlay is a
// separate object but counts the same waves as an active campaign.
class CampaignInterface final : public IModeGamePlay {
public:
    ModeType GetModeType() const override { return ModeType::Campaign; }
    std::string ModeName() const override {
        return WorldMapService::DifficultyKey(WorldMapService::GetDifficulty(CurrentStage()));
    }
    int CurrentStage() const override { return WorldMapService::CurrentStage(); }
    const WorldMapConfig& GetCurrentWorldMapConfig() const override {
        return WorldMapService::GetCurrentWorldMapConfig();
    }
    bool CanShowStory() const override { return CurrentStage() != FirstStage; }
    bool CanShowTut() const override { return CurrentStage() == FirstStage; }
    float EnemyAtkStatBonusBase() const override { return 1; }
    float EnemyHpStatBonusBase() const override { return 1; }

    int CurrentWave() const override { return currentWave; }
    int GetMaxWave() const override { return static_cast<int>(GetCurrentWorldMapConfig().dataRounds.size()); }
    int MaximumWave() const override { return maximumWave; }
    void SetMaximumWave(int count) override { maximumWave = count; }
    void AddSilverGame() override { WorldMapService::AddSilverGame(); }
    bool IsMaxWave() const override { return currentWave >= GetCurrentWorldMapConfig().GetMaxWave(); }
    const SpawnDataConfig& GetSpawnDataByWave() const override {
        const WorldMapConfig& level = GetCurrentWorldMapConfig();
        // The counter doubles as the index of the wave to fight: with none won, it looks up 0.
        // When nothing is found the last round stands in, so a level needs at least one round.
        const SpawnDataConfig* wave = level.GetSpawnData(currentWave);
        return wave ? *wave : level.dataRounds.back();
    }
    void ResetInBattle() override { currentWave = 0; }
    // Counts and records before announcing, so CurrentWave already agrees with the event's number.
    // From 0, the first call records 1 and emits 1.
    void AddWave() override {
        AddWaveWithNoEvent();
        BattleBus().Emit(ModeService::NextWave, currentWave);
    }
    void AddWaveWithNoEvent() override { RecordWave(++currentWave); }
    void SetWave(int wave) override {
        currentWave = wave;
        RecordWave(wave + 1);
    }

    void SetStagePlayingAfterWinning(int stage) override { WorldMapService::SetStagePlayingAfterWinning(stage); }
    void SetStagePlayingAfterLost(int stage) override { WorldMapService::SetStagePlayingAfterLost(stage); }
    int ClearTime(int stage) const override { return StageRewardBonusService::GetMileStone(stage); }
    std::vector<Reward> GetMapBonusReward(int stage) const override {
        return StageRewardBonusService::GetBonusReward(stage);
    }
    std::vector<Reward> GetWaveBonusReward(int stage, int wave) override {
        return WaveRewardBonusService::GetBonusReward(stage, wave);
    }
    std::vector<Reward> GetWaveLoseBonusReward(int stage, int wave) const override {
        return WaveLoseRewardBonusService::GetBonusReward(stage, wave);
    }

    Resource GetRequireCost() const override { return ModeService::CampaignBattleCost(); }
    // The routine is kept outside this object and its coroutine takes its arguments by value, so
    // it can carry on after the switch of mode destroys the object that asked.
    void Replay(Resource require) override {
        if (!starting.IsRunning())
            starting = engine::RunInApp(PlayCurrentStage(require, true));
    }

    std::string GetFullLocalize(int stage) const override { return WorldMapService::GetFullLocalize(stage); }
    std::string GetStageBattleResult(int stageId) const override { return Numbered("stage", stageId); }
    std::string GetMapBattleResult(int mapId) const override { return Numbered("map", mapId); }

private:
    void RecordWave(int wavesWon) const {
        DataPlayer::GetModule<PlayerWorldMap>().UpdateWavePassed(CurrentStage(), wavesWon);
    }
    static std::string Numbered(std::string_view key, int number) {
        return Format("{0} {1}", Localization::Get("world_map", key), number);
    }
};

} // namespace

void IModeGamePlay::AddSilverGame() {
    EconomyInGameService::AddCoin(GetCurrentWorldMapConfig().SilverStart());
}

// Creates the campaign on first use, so callers need no setup and never get a null mode.
IModeGamePlay& ModeService::ModeGamePlay() {
    if (!activeMode)
        SetModeGamePlay(ModeType::Campaign);
    return *activeMode;
}

void ModeService::SetModeGamePlay(ModeType type) {
    activeMode = MakeModeGamePlay(type);
}

// Any type but Adventure yields the campaign, so a new ModeType needs its own branch here.
std::unique_ptr<IModeGamePlay> ModeService::MakeModeGamePlay(ModeType type) {
    if (type == ModeType::Adventure)
        return AdventureModeService::MakeMode();
    return std::make_unique<CampaignInterface>();
}

// Takes ownership. After a null pointer, the next ModeGamePlay call falls back to the campaign.
void ModeService::SetModeGamePlay(std::unique_ptr<IModeGamePlay> mode) {
    activeMode = std::move(mode);
}

Resource ModeService::CampaignBattleCost() {
    return Resource::Money(MoneyType::Stamina, static_cast<float>(MoneyService::GetCampaignStamina()));
}

// The price is read when the start is asked for and passed along, so the check and the payment use
// the same amount.
void ModeService::StartCampaignBattle() {
    if (!starting.IsRunning())
        starting = engine::RunInApp(PlayCurrentStage(ModeService::CampaignBattleCost(), false));
}

} // namespace duskhold
