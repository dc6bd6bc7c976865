/// What a campaign battle pays: for winning the stage, for reaching a wave for the first time, and for losing.
/// These services only name the rewards; `ResultService` grants them. A stage without a row pays nothing.
#pragma once

#include <vector>

#include "core/data/single_row.h"
#include "core/economy/resource.h"
#include "engine/data/record.h"

namespace duskhold {

struct StageRewardMilestoneModel {
    /// How often the stage must have been won, or the wave reached.
    int milestone = 0;
    std::vector<Reward> rewards;
};
BOOST_DESCRIBE_STRUCT(StageRewardMilestoneModel, (), (milestone, rewards))
/// A wave's milestones have the stage's shape, counting how often the wave was reached.
using WaveRewardMilestoneModel = StageRewardMilestoneModel;

struct WaveRewardResultModel {
    /// The number of waves won.
    int wave = 0;
    std::vector<WaveRewardMilestoneModel> milestones;
};
BOOST_DESCRIBE_STRUCT(WaveRewardResultModel, (), (wave, milestones))

struct StageRewardResultModel {
    /// True for a win.
    bool stageResult = false;
    std::vector<StageRewardMilestoneModel> milestones;
};
BOOST_DESCRIBE_STRUCT(StageRewardResultModel, (), (stageResult, milestones))

struct WaveLoseRewardResultModel {
    int wave = 0;
    std::vector<Reward> rewards;
};
BOOST_DESCRIBE_STRUCT(WaveLoseRewardResultModel, (), (wave, rewards))

/// The three reward tables, a row a stage, differ only in their results and their files.
template <class Result, FileName File>
struct BonusCollection {
    static constexpr std::string_view file = File;

    struct Row {
        int stage = 0;
        std::vector<Result> results;

        void Describe(engine::Fields& fields) { fields("stage", stage)("results", results); }
    };
    std::vector<Row> dataGroups;

    void Describe(engine::Fields& fields) { fields("dataGroups", dataGroups); }
};

using StageRewardBonusCollection =
    BonusCollection<StageRewardResultModel, "Collection/gameplay/world_map/stage_reward_bonus">;
using WaveRewardBonusCollection =
    BonusCollection<WaveRewardResultModel, "Collection/gameplay/world_map/wave_reward_bonus">;
using WaveLoseRewardBonusCollection =
    BonusCollection<WaveLoseRewardResultModel, "Collection/gameplay/world_map/wave_lose_reward_bonus">;
using StageRewardConfig = StageRewardBonusCollection::Row;
using WaveRewardConfig = WaveRewardBonusCollection::Row;
using WaveLoseRewardConfig = WaveLoseRewardBonusCollection::Row;

/// The rewards with their gold multiplied by the player's coin packs.
std::vector<Reward> WithCoinMultiplier(std::vector<Reward> rewards);

namespace StageRewardBonusService {

/// The last milestone that the stage's wins have reached: 0 for none, `GameConstant::NULL_NUMBER` without a row.
int GetMileStone(int stage);
std::vector<Reward> GetBonusReward(int stage);
/// What the next win would pay, coin packs included.
std::vector<Reward> GetBonusRewardPreview(int stage);

} // namespace StageRewardBonusService

namespace WaveRewardBonusService {

/// Takes the rewards that are due up to `wave`. Each wave of a stage pays once in the player's life.
std::vector<Reward> GetBonusReward(int stage, int wave);
/// The last wave that pays; 0 for none.
int GetWaveMaxReward(int stage);
/// Null without a row.
const WaveRewardConfig* GetWaveRewardConfig(int stage);

} // namespace WaveRewardBonusService

namespace WaveLoseRewardBonusService {

/// Those of the first row at or after `wave`, else of the last.
std::vector<Reward> GetBonusReward(int stage, int wave);

} // namespace WaveLoseRewardBonusService
} // namespace duskhold
