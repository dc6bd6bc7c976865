/// The tables of the lucky wheel and of the play-time rewards.
#pragma once

#include <vector>

#include "core/economy/resource.h"
#include "meta/shop/pack_data.h"

namespace duskhold {

/// One slot of the wheel. Its `id` is its place on the wheel, from 0, and keys its saved bonus counter.
struct LuckyWheelSubConfig {
    int id = 0;
    /// The first is what a hit pays.
    std::vector<Reward> rewards;
    /// Added for each map of the world that the player has reached.
    float valueBonus = 0;
    /// The weight while the counter is 0, and what each spin that misses the slot adds to it.
    float baseRate = 0;
    float bonusRate = 0;

    /// The weight, from the saved counter: the whole part of base plus bonus times the spins missed.
    int GetLastRate() const;
    Reward GetReward() const;
};
BOOST_DESCRIBE_STRUCT(LuckyWheelSubConfig, (), (id, rewards, valueBonus, baseRate, bonusRate))

struct LuckyWheelConfig {
    int group = 0;
    std::vector<LuckyWheelSubConfig> luckyWheelConfigs;
};
BOOST_DESCRIBE_STRUCT(LuckyWheelConfig, (), (group, luckyWheelConfigs))

/// Only the first wheel turns.
struct LuckyWheelCollection {
    static constexpr std::string_view file = "Collection/online_reward/lucky_wheel_config";

    std::vector<LuckyWheelConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(LuckyWheelCollection, (), (dataGroups))

/// One row of the play-time rewards: reached after `mileStone` minutes online today, claimed freely or by video up
/// to `packData.purchaseCount` times a day.
struct RowBaseRewardConfig {
    int id = 0;
    int mileStone = 0;
    std::vector<Reward> rewards;
    PackData packData;
};
BOOST_DESCRIBE_STRUCT(RowBaseRewardConfig, (), (id, mileStone, rewards, packData))

struct PlayRewardConfig {
    RowBaseRewardConfig config;
};
BOOST_DESCRIBE_STRUCT(PlayRewardConfig, (), (config))

struct PlayRewardCollection {
    static constexpr std::string_view file = "Collection/online_reward/play_reward_config";

    std::vector<PlayRewardConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(PlayRewardCollection, (), (dataGroups))

} // namespace duskhold
