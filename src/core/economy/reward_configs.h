/// The reward tables of the free gifts and of the idle camp, which grow with the player's progress.
#pragma once

#include "core/economy/resource.h"
#include "core/util/ids.h"

namespace duskhold {

/// One gift of the free-reward table.
struct FreeRewardsData {
    int id = 0;
    Reward reward;
    /// Added for each map of the world that the player has reached.
    float valueBonus = 0;

    /// `highestStage` is the normal id of the highest stage reached.
    constexpr Reward GetReward(int highestStage) const {
        return RewardWithBonus{reward, valueBonus}.GetReward(static_cast<float>(U::GetMap(highestStage)));
    }
    constexpr Resource GetResource(int highestStage) const { return GetReward(highestStage).GetResource(); }
    constexpr bool IsMax(int max) const { return id == max; }
};
BOOST_DESCRIBE_STRUCT(FreeRewardsData, (), (id, reward, valueBonus))

struct FreeRewardsCollection {
    static constexpr std::string_view file = "Collection/free_reward_ads/free_reward_config";

    std::vector<FreeRewardsData> dataGroups;

    const std::vector<FreeRewardsData>& GetFreeRewardsData() const { return dataGroups; }
};
BOOST_DESCRIBE_STRUCT(FreeRewardsCollection, (), (dataGroups))

struct QuickEarnIdleRewardConfigData {
    /// The quick earnings are the rewards grown by the maps passed times this.
    int quickEarnTotal = 0;
    /// Minutes of idle earnings that a quick earning pays.
    int intervalIdle = 0;
    /// The longest absence that still pays.
    int maxIdle = 0;
    std::vector<RewardWithBonus> rewards;
};
BOOST_DESCRIBE_STRUCT(QuickEarnIdleRewardConfigData, (), (quickEarnTotal, intervalIdle, maxIdle, rewards))

struct QuickEarnIdleRewardCollection {
    static constexpr std::string_view file = "Collection/idle/quick_earn_idle_reward_config";

    QuickEarnIdleRewardConfigData dataGroups;
};
BOOST_DESCRIBE_STRUCT(QuickEarnIdleRewardCollection, (), (dataGroups))

} // namespace duskhold
