/// A battle does not know which game mode it belongs to. It asks `ModeService` for its stage, waves, rewards and texts,
/// and tells it what was won and lost.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/economy/resource.h"
#include "engine/base/event.h"
#include "meta/campaign/level_config.h"

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(ModeType, Campaign, Adventure)

class IModeGamePlay {
public:
    virtual ~IModeGamePlay() = default;

    virtual ModeType GetModeType() const = 0;
    /// The "mode" of the battle's analytics events.
    virtual std::string ModeName() const = 0;
    /// With its difficulty digit.
    virtual int CurrentStage() const = 0;
    virtual const IMapConfig& GetCurrentWorldMapConfig() const = 0;
    virtual bool CanShowStory() const = 0;
    /// Whether the first battle's limits on the build slots apply.
    virtual bool CanShowTut() const = 0;
    /// Factors on the enemies' stats.
    virtual float EnemyAtkStatBonusBase() const = 0;
    virtual float EnemyHpStatBonusBase() const = 0;

    /// The waves of this battle won so far.
    virtual int CurrentWave() const = 0;
    /// The count of the level's waves.
    virtual int GetMaxWave() const = 0;
    /// The count as the wave counter stored it.
    virtual int MaximumWave() const = 0;
    virtual void SetMaximumWave(int count) = 0;
    /// Gives the battle its starting silver, once its economy has started. By default the level's `SilverStart`.
    virtual void AddSilverGame();
    /// Whether the current wave is the last.
    virtual bool IsMaxWave() const = 0;
    /// The current wave; the last one once all are won.
    virtual const SpawnDataConfig& GetSpawnDataByWave() const = 0;
    virtual void ResetInBattle() = 0;
    /// Counts a won wave, and announces `GamePlay::NextWave` with the new wave on the battle's bus.
    virtual void AddWave() = 0;
    virtual void AddWaveWithNoEvent() = 0;
    virtual void SetWave(int wave) = 0;

    virtual void SetStagePlayingAfterWinning(int stage) = 0;
    virtual void SetStagePlayingAfterLost(int stage) = 0;
    /// The milestone of wins reached; 1 marks the rewards as those of a first clear.
    virtual int ClearTime(int stage) const = 0;
    virtual std::vector<Reward> GetMapBonusReward(int stage) const = 0;
    /// Asking takes them: the caller grants them in the same frame.
    virtual std::vector<Reward> GetWaveBonusReward(int stage, int wave) = 0;
    virtual std::vector<Reward> GetWaveLoseBonusReward(int stage, int wave) const = 0;

    virtual Resource GetRequireCost() const = 0;
    /// Pays, and starts the current stage.
    virtual void Replay(Resource require) = 0;

    virtual std::string GetFullLocalize(int stage) const = 0;
    /// The lines of the result screens, from the stage's number on its map and from the map's number.
    virtual std::string GetStageBattleResult(int stageId) const = 0;
    virtual std::string GetMapBattleResult(int mapId) const = 0;
};

namespace ModeService {

/// On the battle's bus as a wave begins, with its number from 1.
inline constexpr engine::Event<int> NextWave = "NextWave";

/// The campaign, until another is set. It stays across scenes; do not hold it.
IModeGamePlay& ModeGamePlay();
void SetModeGamePlay(ModeType type);
/// For a mode that a tool or a test brings along.
void SetModeGamePlay(std::unique_ptr<IModeGamePlay> mode);
/// A mode of that type of its own, which is not the active one.
std::unique_ptr<IModeGamePlay> MakeModeGamePlay(ModeType type);

/// The stamina that a campaign battle takes.
Resource CampaignBattleCost();
/// Starts the campaign's current stage from the window before a battle: the campaign becomes the mode, its stamina is
/// spent, every window closes and the battle loads. Without the stamina the stamina packs' window opens, and nothing
/// else happens.
/// While one start is under way, another does nothing.
void StartCampaignBattle();

// clang-format off
inline ModeType GetModeType() { return ModeGamePlay().GetModeType(); }
inline std::string ModeName() { return ModeGamePlay().ModeName(); }
inline int CurrentStage() { return ModeGamePlay().CurrentStage(); }
inline const IMapConfig& GetCurrentWorldMapConfig() { return ModeGamePlay().GetCurrentWorldMapConfig(); }
inline bool CanShowStory() { return ModeGamePlay().CanShowStory(); }
inline bool CanShowTut() { return ModeGamePlay().CanShowTut(); }
inline float EnemyAtkStatBonus() { return ModeGamePlay().EnemyAtkStatBonusBase(); }
inline float EnemyHpStatBonus() { return ModeGamePlay().EnemyHpStatBonusBase(); }

inline int CurrentWave() { return ModeGamePlay().CurrentWave(); }
inline int GetMaxWave() { return ModeGamePlay().GetMaxWave(); }
inline int MaximumWave() { return ModeGamePlay().MaximumWave(); }
inline void SetMaximumWave(int count) { ModeGamePlay().SetMaximumWave(count); }
inline void AddSilverGame() { ModeGamePlay().AddSilverGame(); }
inline bool IsMaxWave() { return ModeGamePlay().IsMaxWave(); }
inline const SpawnDataConfig& GetSpawnDataByWave() { return ModeGamePlay().GetSpawnDataByWave(); }
inline void ResetInBattle() { ModeGamePlay().ResetInBattle(); }
inline void AddWave() { ModeGamePlay().AddWave(); }
inline void AddWaveWithNoEvent() { ModeGamePlay().AddWaveWithNoEvent(); }
inline void SetWave(int wave) { ModeGamePlay().SetWave(wave); }

inline void SetStagePlayingAfterWinning(int stage) { ModeGamePlay().SetStagePlayingAfterWinning(stage); }
inline void SetStagePlayingAfterLost(int stage) { ModeGamePlay().SetStagePlayingAfterLost(stage); }
inline int ClearTime(int stage) { return ModeGamePlay().ClearTime(stage); }
inline auto GetMapBonusReward(int stage) { return ModeGamePlay().GetMapBonusReward(stage); }
inline auto GetWaveBonusReward(int stage, int wave) { return ModeGamePlay().GetWaveBonusReward(stage, wave); }
inline auto GetWaveLoseBonusReward(int stage, int wave) { return ModeGamePlay().GetWaveLoseBonusReward(stage, wave); }

inline Resource GetRequireCost() { return ModeGamePlay().GetRequireCost(); }
inline void Replay(Resource require) { ModeGamePlay().Replay(require); }

inline std::string GetFullLocalize(int stage) { return ModeGamePlay().GetFullLocalize(stage); }
inline std::string GetStageBattleResult(int stageId) { return ModeGamePlay().GetStageBattleResult(stageId); }
inline std::string GetMapBattleResult(int mapId) { return ModeGamePlay().GetMapBattleResult(mapId); }
// clang-format on

} // namespace ModeService
} // namespace duskhold
