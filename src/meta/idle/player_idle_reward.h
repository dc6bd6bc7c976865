/// The saved side of the idle camp: when the player last collected, and the quick earnings seen by video today.
#pragma once

#include <cstdint>

#include "core/player/data_player.h"
#include "core/time/player_time.h"

namespace duskhold {

struct PlayerIdleRewardModeData {
    /// Unix seconds of the last idle collection; -1 until an idle view first starts the count.
    std::int64_t lastTimeReceived = -1;
    /// Quick earnings taken by video today.
    std::int64_t quickClaimAdsCount = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerIdleRewardModeData, (), (lastTimeReceived, quickClaimAdsCount))

/// Stored under the key `PlayerRewardMode`.
class PlayerIdleRewardMode final : public DataPlayerBaseGeneric<PlayerIdleRewardModeData> {
public:
    PlayerIdleRewardMode() : DataPlayerBaseGeneric(DataPlayerType::PlayerRewardMode) {}

    /// While the count has never started, the player's first time online.
    std::int64_t GetLastTimeReceived() const {
        return dataBase.lastTimeReceived == -1 ? DataPlayer::GetModule<PlayerTime>().dataBase.firstTimeOnline
                                               : dataBase.lastTimeReceived;
    }
    void SetLastTimeReceived(std::int64_t time) {
        dataBase.lastTimeReceived = time;
        Save();
    }
    /// These two leave the saving to the next save.
    void Reset() { dataBase.quickClaimAdsCount = 0; }
    void AddAdsCount() { ++dataBase.quickClaimAdsCount; }
    bool CanWatchAds() const { return dataBase.quickClaimAdsCount < 1; }

private:
    void StartListening() override;
};

} // namespace duskhold
