/*
 * Runs the daily ladder on one saved counter, which is both the number of rows paid and the id of
 * the next row to claim. Claim checks the id and asks for the video; when that is watched, Pay
 * checks the id again, grants the reward, raises the counter and announces it. The daily reset
 * event puts the counter back to 0.
 */
#include "meta/free_reward/free_reward_service.h"

#include "core/data/res_loader.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "core/time/player_time.h"
#include "meta/campaign/world_map_service.h"
#include "online/ads_service.h"
#include "online/location_tracking.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

void PlayerFreeRewards::StartListening() {
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, &PlayerFreeRewards::ResetAds);
}

namespace FreeRewardService {
namespace {

PlayerFreeRewards& Module() {
    return DataPlayer::GetModule<PlayerFreeRewards>();
}

std::string SourceId(int id) {
    return std::string(LocationTracking::FreeReward) + "_" + std::to_string(id);
}

/// The video's payout for row `id`: nothing unless it is the current row.
bool Pay(int id, RewardToken source) {
    // A day that turned while the video ran has moved the ladder back to its start.
    const FreeRewardsData* row = CurrentRow();
    // For example, a video begun on row 2 pays nothing if the reset came meanwhile: the current
    // row is then 0.
    if (!row || row->id != id)
        return false;
    RewardsService::RecieveReward(GetReward(*row), {.type = PurchaseType::Ads,
                                                    .source = LocationTracking::FreeReward,
                                                    .sourceId = SourceId(id),
                                                    .sourceObject = source,
                                                    .showPopup = true});
    // Raised before the event goes out, so a listener that reads the count after row 2 has paid
    // gets 3.
    Module().AddFreeAdsCount();
    AppBus().Emit(WatchRewardSuccess, id);
    return true;
}

} // namespace

const std::vector<FreeRewardsData>& Rows() {
    return ResLoader::Load<FreeRewardsCollection>().GetFreeRewardsData();
}

bool IsNotification() {
    return GetFreeAdsCount() < std::ssize(Rows());
}

int GetFreeAdsCount() {
    return Module().GetFreeAdsCount();
}

Reward GetReward(const FreeRewardsData& row) {
    return row.GetReward(WorldMapService::GetStageMaxReached());
}

const FreeRewardsData* CurrentRow() {
    // Matches ids, not positions, so the ids must run from 0 without a gap: a missing one would
    // end the ladder there.
    for (const FreeRewardsData& row : Rows())
        if (row.id == GetFreeAdsCount())
            return &row;
    return nullptr;
}

bool Claim(int id, RewardToken source, std::function<void()> paid) {
    const FreeRewardsData* row = CurrentRow();
    if (!row || row->id != id) {
        // No current row means the whole ladder is done, hence "claimed"; any other mismatch gets
        // the condition message.
        UILoader::ShowNotification(Localization::Get("common", row ? "not_enough_condition" : "claimed"));
        return false;
    }
    AdsService::ShowRewardedVideo(SourceId(id), [id, source, paid = std::move(paid)] {
        if (Pay(id, source) && paid)
            paid();
    });
    // True means only that the video was asked for; the payout is reported through `paid`.
    return true;
}

} // namespace FreeRewardService
} // namespace duskhold
