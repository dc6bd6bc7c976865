/*
 * Finds what a stage pays by matching its table rows with the counts in the player's campaign
 * record. The stage and defeat lookups only read, while the wave lookup also marks what it hands
 * out as received, so it must not be used for a preview. Gold comes out unmultiplied except in the
 * stage preview; whoever pays applies `WithCoinMultiplier` once.
 */
#include "meta/campaign/reward_bonus_service.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "meta/campaign/player_world_map.h"

namespace duskhold {
namespace {

// Null both when the table cannot be found and when it has no row for the stage.
template <class Collection>
const typename Collection::Row* RowOf(int stage) {
    if (const auto* collection = ResLoader::Find<Collection>())
        for (const auto& row : collection->dataGroups)
            if (row.stage == stage)
                return &row;
    return nullptr;
}

template <class Collection>
const auto* ResultsOf(int stage) {
    const auto* row = RowOf<Collection>(stage);
    return row ? &row->results : nullptr;
}

PlayerWorldMap& Campaign() {
    return DataPlayer::GetModule<PlayerWorldMap>();
}

// `extraWins` looks ahead without recording anything. With milestones 1, 3 and 5 and two wins, 0
// gives milestone 1 and 1 gives milestone 3.
StageRewardMilestoneModel MilestoneOf(int stage, int extraWins) {
    if (const auto* results = ResultsOf<StageRewardBonusCollection>(stage)) {
        if (const auto win = std::ranges::find(*results, true, &StageRewardResultModel::stageResult);
            win != results->end()) {
            StageRewardMilestoneModel reached;
            // The last match in table order wins, not the highest, so milestones must be listed in
            // ascending order. If none is reached, the default stays: milestone 0 without rewards.
            for (const StageRewardMilestoneModel& milestone : win->milestones)
                if (milestone.milestone <= Campaign().GetPassedCount(stage) + extraWins)
                    reached = milestone;
            return reached;
        }
    }
    return {GameConstant::NULL_NUMBER};
}

} // namespace

std::vector<Reward> WithCoinMultiplier(std::vector<Reward> rewards) {
    for (Reward& reward : rewards)
        if (reward.Is(MoneyType::Gold))
            reward.resNumber *= MoneyService::CoinMultiplier();
    return rewards;
}

int StageRewardBonusService::GetMileStone(int stage) {
    return MilestoneOf(stage, 0).milestone;
}

std::vector<Reward> StageRewardBonusService::GetBonusReward(int stage) {
    return MilestoneOf(stage, 0).rewards;
}

std::vector<Reward> StageRewardBonusService::GetBonusRewardPreview(int stage) {
    return WithCoinMultiplier(MilestoneOf(stage, 1).rewards);
}

const WaveRewardConfig* WaveRewardBonusService::GetWaveRewardConfig(int stage) {
    return RowOf<WaveRewardBonusCollection>(stage);
}

std::vector<Reward> WaveRewardBonusService::GetBonusReward(int stage, int wave) {
    std::vector<Reward> due;
    const auto* results = ResultsOf<WaveRewardBonusCollection>(stage);
    if (!results)
        return due;
    for (const WaveRewardResultModel& result : *results) {
        for (const WaveRewardMilestoneModel& milestone : result.milestones) {
            // The count comes from the record, so the battle's waves must be recorded first. The
            // received mark is asked again for each milestone, so once one has paid, the wave's
            // later ones do not.
            if (result.wave <= wave && milestone.milestone <= Campaign().GetWavePassedCount(stage, result.wave) &&
                !Campaign().IsReceivedWaveReward(stage, result.wave)) {
                Campaign().SetWavePassed(stage, result.wave, true);
                due.insert(due.end(), milestone.rewards.begin(), milestone.rewards.end());
            }
        }
    }
    return due;
}

int WaveRewardBonusService::GetWaveMaxReward(int stage) {
    const auto* results = ResultsOf<WaveRewardBonusCollection>(stage);
    // Takes the last row as the highest wave, which holds only for rows in ascending order.
    return results && !results->empty() ? results->back().wave : 0;
}

std::vector<Reward> WaveLoseRewardBonusService::GetBonusReward(int stage, int wave) {
    const auto* results = ResultsOf<WaveLoseRewardBonusCollection>(stage);
    if (!results || results->empty())
        return {};
    // With rows for waves 5, 10 and 15, wave 7 takes the row of 10, and wave 20 falls back to that
    // of 15. This too needs ascending rows.
    const auto first = std::ranges::find_if(*results, [wave](const auto& result) { return result.wave >= wave; });
    return (first != results->end() ? *first : results->back()).rewards;
}

} // namespace duskhold
