/*
 * Settles a finished battle: it records the result, then looks up and pays the stage and wave
 * rewards, and keeps the stage part as an offer that a video can pay once more. There is a single
 * offer, shared by all functions here; each settlement replaces it, and the video's payment
 * empties it.
 */
#include "meta/campaign/result_service.h"

#include "core/economy/rewards_service.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/reward_bonus_service.h"
#include "meta/quests/publisher_service.h"
#include "online/ads_service.h"
#include "online/location_tracking.h"
#include "tutorial/tutorial_container.h"

#include <fmt/format.h>

namespace duskhold::ResultService {
namespace {

struct Offer {
    int stage = 0;
    std::vector<Reward> rewards;
};

Offer offer;

std::vector<Reward> Pay(int stage, std::vector<Reward> rewards) {
    // Gold is multiplied before duplicates are merged, and the answer of the grant itself is
    // passed on.
    return RewardsService::RecieveManyRewards(
        RewardsService::FixDuplicateRewards(WithCoinMultiplier(std::move(rewards))),
        {.source = LocationTracking::BattleResult, .sourceId = std::to_string(stage)});
}

void OfferAgain(int stage, std::vector<Reward> granted) {
    // Works on its own copy, so the settlement shown on the screen keeps its stars.
    std::erase_if(granted, [](const Reward& reward) { return reward.Is(MoneyType::CampaignStar); });
    offer = {stage, std::move(granted)};
}

} // namespace

Settlement SettleVictory(int stage, int wavesWon) {
    TutorialContainer::SetTutorialDoneInLocation(Location::Campaign2);
    if (ModeService::GetModeType() == ModeType::Campaign)
        PublisherService::NotifyListener(SubjectType::CampaignWin, 1, QuestLocation::All);
    // Must come before the rewards are looked up, as milestones are compared with the recorded
    // wins.
    ModeService::SetStagePlayingAfterWinning(stage);
    Settlement paid{.clearTime = ModeService::ClearTime(stage)};
    paid.stage = Pay(stage, ModeService::GetMapBonusReward(stage));
    paid.waves = Pay(stage, ModeService::GetWaveBonusReward(stage, wavesWon));
    OfferAgain(stage, paid.stage);
    return paid;
}

Settlement SettleDefeat(int stage, int wavesWon) {
    ModeService::SetStagePlayingAfterLost(stage);
    Settlement paid;
    paid.waves = Pay(stage, ModeService::GetWaveBonusReward(stage, wavesWon));
    paid.stage = Pay(stage, ModeService::GetWaveLoseBonusReward(stage, wavesWon));
    // The waves' part is never offered again, after a win or a defeat.
    OfferAgain(stage, paid.stage);
    return paid;
}

const std::vector<Reward>& VideoOffer() {
    return offer.rewards;
}

bool DoubleByVideo(std::function<void(const std::vector<Reward>&)> paid) {
    if (offer.rewards.empty())
        return false;
    // The callback captures no rewards: it pays whatever offer stands when it runs.
    AdsService::ShowRewardedVideo(fmt::format("{}_{}", LocationTracking::BattleResult, offer.stage),
                                  [paid = std::move(paid)] {
                                      // If two videos were started for one offer, the second finds
                                      // it empty and pays nothing, and its `paid` is not called.
                                      if (offer.rewards.empty())
                                          return;
                                      // The exchange empties the offer before the grant starts.
                                      // The amounts already include the coin multiplier, so it is
                                      // not applied again: 150 gold granted pays 150 more.
                                      const std::vector<Reward> granted = RewardsService::RecieveManyRewards(
                                          std::exchange(offer.rewards, {}), {.type = PurchaseType::Ads,
                                                                             .source = LocationTracking::BattleResult,
                                                                             .sourceId = std::to_string(offer.stage)});
                                      if (paid)
                                          paid(granted);
                                  });
    return true;
}

} // namespace duskhold::ResultService
