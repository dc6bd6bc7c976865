/// The saved progress of the campaign. Features reach it through `WorldMapService`.
#pragma once

#include "core/player/data_player.h"
#include "engine/base/event.h"
#include "meta/campaign/stage_id.h"

namespace duskhold {

struct StageInfoData {
    StageStatus stageStatus = StageStatus::Open;
    int passedCount = 0;
    /// By the number of waves won in a battle, from 1: how often that was reached, and whether its reward was taken.
    engine::OrderedMap<int, int> wavePassedDict;
    engine::OrderedMap<int, bool> wavePassedReceivedDict;
};
BOOST_DESCRIBE_STRUCT(StageInfoData, (), (stageStatus, passedCount, wavePassedDict, wavePassedReceivedDict))

struct PlayerCampaignData {
    /// By the world part, the map part and the whole of a stage id, difficulty digit and all.
    engine::OrderedMap<int, engine::OrderedMap<int, engine::OrderedMap<int, StageInfoData>>> campaignDict;
    /// The highest normal stage passed, and the highest opened.
    int stageMax = FirstStage - 1;
    int nextStageMax = 0;
    /// Only part of the stored form.
    int battleId = 0;
    /// The enemies met, in that order.
    std::vector<int> enemy2ndMetList;
    /// With their difficulty digits.
    int stageNightMareMax = 0;
    int stageHardMax = 0;

    void Describe(engine::Fields& fields);
};

class PlayerWorldMap final : public DataPlayerBaseGeneric<PlayerCampaignData> {
public:
    /// On the application's bus at each won stage.
    static constexpr engine::Event<> PassedStage = "PassedStage";
    /// On the application's bus at the first win of the stage that completes its map: with that stage, then with the
    /// map.
    static constexpr engine::Event<int> PassedMapWithStage = "PassedMapWithStage";
    static constexpr engine::Event<int> PassedMap = "PassedMap";

    PlayerWorldMap() : DataPlayerBaseGeneric(DataPlayerType::PlayerWorldMap) {}

    /// Refuses a locked stage. Saves.
    bool SetStagePlaying(int stage);
    /// A passed stage stays passed. Announces a pass and the first pass of a map. Does not save.
    void AddStageInfo(int stage, StageStatus status);
    /// Saves.
    void UpdateWavePassed(int stage, int wavePassed);
    /// A reward that was taken stays taken. Saves.
    void SetWavePassed(int stage, int wavePassed, bool isReceived);
    void AddEnemyMetSecond(const std::vector<int>& enemyIds);
    /// Opens each normal stage that the level table has gained since the one before it on its map was passed. Saves.
    void OpenStagesAddedBehind();

    bool IsContainStage(int stage) const { return Find(stage) != nullptr; }
    StageStatus GetStageStatus(int stage) const;
    int GetPassedCount(int stage) const;
    int GetWavePassedCount(int stage, int wave) const;
    int GetWavePassedMax(int stage) const;
    bool IsReceivedWaveReward(int stage, int wavePassed) const;
    bool IsMapOpen(int mode, int map) const;

    /// Where the player is in the campaign. It is not saved: it starts at the highest stage opened.
    struct Selection {
        int stagePlaying = 0;
        int worldId = 0;
        int mapId = 0;
    } selection;

private:
    void InitData() override { SetStagePlaying(FirstStage); }
    void AfterLoad() override;
    /// A record from the cloud may be older than the level table.
    void AfterSynchroData() override {
        AfterLoad();
        OpenStagesAddedBehind();
    }

    const StageInfoData* Find(int stage) const;
    StageInfoData& Entry(int stage);
    void SetStageMax(int stage);
    void OpenSecondWorld();
};

} // namespace duskhold
