/// The saved research behind `BuildingResearchService`.
#pragma once

#include "core/base/game_constant.h"
#include "core/events/events.h"
#include "core/player/data_player.h"
#include "core/time/player_time.h"

namespace duskhold {

struct ResearchBuildingData {
    /// Only part of the stored form, as is `adsCountSkip`: no research takes time.
    std::int64_t startTimeResearch = GameConstant::NULL_NUMBER;
    int upgradeCount = 0;
    int adsCountSkip = 0;

    void Describe(engine::Fields& fields) { fields("10", startTimeResearch)("11", upgradeCount)("12", adsCountSkip); }
};

struct PlayerBuildingResearchData {
    /// By node key, in the order in which the nodes were first researched.
    engine::OrderedMap<std::string, ResearchBuildingData> buildingResearchDict;

    void Describe(engine::Fields& fields) { fields("0", buildingResearchDict); }
};

class PlayerBuildingResearch final : public DataPlayerBaseGeneric<PlayerBuildingResearchData> {
public:
    PlayerBuildingResearch() : DataPlayerBaseGeneric(DataPlayerType::PlayerBuildingResearch) {}

private:
    void StartListening() override {
        AppBus().Listen(PlayerTime::ResetDailyFeature, this, &PlayerBuildingResearch::Reset);
    }
    void Reset() {
        for (auto& [key, progress] : dataBase.buildingResearchDict)
            progress.adsCountSkip = 0;
        Save();
    }
};

} // namespace duskhold
