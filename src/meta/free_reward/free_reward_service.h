/// The free-reward ladder: each video watched today pays the next row, until the rows run out; a new day starts it
/// again at the first. A row grows with the map of the world that the player has reached.
#pragma once

#include <functional>

#include "core/economy/reward_configs.h"
#include "core/economy/rewards_service.h"
#include "core/player/data_player.h"
#include "engine/base/event.h"

namespace duskhold {

struct PlayerFreeRewardsData {
    /// Rows claimed today, which is also the id of the current row.
    int adsIndex = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerFreeRewardsData, (), (adsIndex))

class PlayerFreeRewards final : public DataPlayerBaseGeneric<PlayerFreeRewardsData> {
public:
    PlayerFreeRewards() : DataPlayerBaseGeneric(DataPlayerType::PlayerFreeRewards) {}

    int GetFreeAdsCount() const { return dataBase.adsIndex; }
    void AddFreeAdsCount() {
        ++dataBase.adsIndex;
        Save();
    }

private:
    void StartListening() override;
    void ResetAds() {
        dataBase.adsIndex = 0;
        Save();
    }
};

namespace FreeRewardService {

/// On the application's bus once a row has paid, with its id.
inline constexpr engine::Event<int> WatchRewardSuccess = "WatchRewardSuccess";
/// The progress bar counts this many rows.
inline constexpr int LadderLength = 6;

const std::vector<FreeRewardsData>& Rows();
/// Rows are left today.
bool IsNotification();
int GetFreeAdsCount();
/// What the row pays now.
Reward GetReward(const FreeRewardsData& row);
/// The row whose id is today's count; null once the ladder is done.
const FreeRewardsData* CurrentRow();
/// Only the current row can be claimed. It pays when the video has been watched, if it is still the current row
/// then, and calls `paid`.
bool Claim(int id, RewardToken source = {}, std::function<void()> paid = {});

} // namespace FreeRewardService
} // namespace duskhold
