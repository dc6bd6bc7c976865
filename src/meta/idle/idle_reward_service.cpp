/*
 * Turns the time since the last collection into a count of units, scales the reward table by it
 * and pays the result, keeping one countdown timer for the views. Previews and payouts both go
 * through `Scaled`, so a list is worked out the same way as the payment. An idle collection reads
 * the rewards, moves the saved start to now, replaces the timer, grants, and then announces
 * itself. Quick earnings share the grant and the announcement but touch neither the start nor the
 * timer.
 */
#include "meta/idle/idle_reward_service.h"

#include <algorithm>

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "core/time/time_utils.h"
#include "meta/campaign/world_map_service.h"
#include "meta/idle/player_idle_reward.h"
#include "meta/quests/publisher_service.h"
#include "online/ads_service.h"
#include "online/location_tracking.h"
#include "ui/windows/ui_loader.h"

namespace duskhold::IdleRewardService {
namespace {

constexpr std::int64_t SecondsInHour = 3600;

ProgressThread threadToView;

PlayerIdleRewardMode& Module() {
    return DataPlayer::GetModule<PlayerIdleRewardMode>();
}

std::int64_t Now() {
    return DataPlayer::GetModule<PlayerTime>().GetCurrentTime();
}

std::int64_t MapsPassed() {
    return U::GetMapPassed();
}

// `factor` comes on top of the coin multiplier already applied by `GetReward`: gold of 100 under a
// coin multiplier of 1.5 gives 150, and 300 when doubled.
std::vector<Reward> Scaled(float multiply, float factor = 1) {
    std::vector<Reward> rewards;
    for (const RewardWithBonus& entry : GetRewardsBonus()) {
        Reward reward = GetReward(entry, multiply);
        reward.resNumber *= factor;
        rewards.push_back(reward);
    }
    return rewards;
}

void ClaimSuccess() {
    AppBus().Emit(ClaimIdleReward);
    PublisherService::NotifyListener(SubjectType::ReceiveIdleReward, 1, QuestLocation::All);
}

Grant IdleGrant() {
    return {.type = PurchaseType::Free,
            .source = LocationTracking::IdleReward,
            .sourceId = LocationTracking::IdleReward,
            .showPopup = true};
}

/// The multiplier is taken before the count restarts.
void Collect(float factor) {
    const std::vector<Reward> rewards = Scaled(GetMultiplierReward(), factor);
    Module().SetLastTimeReceived(Now());
    // Has to follow the new start, because the timer's length is read from it. The announcement
    // comes last, so that listeners find the fresh timer.
    StartThread();
    RewardsService::RecieveManyRewards(rewards, IdleGrant());
    ClaimSuccess();
}

bool RefuseNothing() {
    if (GetMultiplierReward() > 0)
        return false;
    UILoader::ShowNotification(Localization::Get("shop", "nothing_to_claim"));
    return true;
}

} // namespace

const QuickEarnIdleRewardConfigData& Config() {
    return ResLoader::Load<QuickEarnIdleRewardCollection>().dataGroups;
}

// Both divisions drop the remainder: 5 h 59 min away under a cap of 8 hours, with 12 maps passed,
// gives 5 × 12 = 60, and a collection then gives up the 59 minutes, as the count restarts at now.
// A clock behind the start counts as 0 hours, not as a negative amount.
float GetMultiplierReward() {
    const std::int64_t last = Module().GetLastTimeReceived();
    if (last == -1)
        return 0;
    const std::int64_t hours = std::max<std::int64_t>((Now() - last) / SecondsInHour, 0);
    const std::int64_t cap = Config().maxIdle / SecondsInHour;
    return static_cast<float>(std::min(hours, cap) * MapsPassed());
}

bool IsStartKnown() {
    return Module().GetLastTimeReceived() != -1;
}

// Strictly more than the cap: at exactly the cap the multiplier is already at its highest while
// this is still false.
bool IsMax() {
    const std::int64_t last = Module().GetLastTimeReceived();
    return last != -1 && Now() - last > Config().maxIdle;
}

std::int64_t GetRangeTimeMax() {
    return std::max<std::int64_t>(Config().maxIdle + Module().GetLastTimeReceived() - Now(), 0);
}

float GetIdleRewardMax() {
    return static_cast<float>(MapsPassed() * (Config().maxIdle / SecondsInHour));
}

Reward GetReward(const RewardWithBonus& reward, float multiply) {
    Reward grown = reward.GetReward(multiply);
    if (grown.resId == static_cast<int>(MoneyType::Gold))
        grown.resNumber *= MoneyService::CoinMultiplier();
    return grown;
}

std::vector<Reward> GetRewardList() {
    return Scaled(GetMultiplierReward());
}

// No time enters here: this is the unit count of the whole quick block, and it takes the place of
// the idle multiplier in `Scaled`.
float GetQuickRewardPerMin() {
    return static_cast<float>(MapsPassed() * Config().quickEarnTotal);
}

std::vector<Reward> GetQuickEarnRewardList() {
    return Scaled(GetQuickRewardPerMin());
}

const std::vector<RewardWithBonus>& GetRewardsBonus() {
    return Config().rewards;
}

int GetQuickEarnMin() {
    return Config().intervalIdle;
}

std::int64_t IdleDurationTime() {
    return Config().maxIdle;
}

void StartThread() {
    // The old timer goes first, so repeated calls leave a single one, and the early return below
    // leaves none.
    RemoveThread();
    // Until the game knows the time there is nothing to count from: a start of 0 would pay the whole cap as soon as
    // the clock came in.
    if (Module().dataBase.lastTimeReceived == -1 && TimeUtils::IsSet(Now()))
        Module().SetLastTimeReceived(Now());
    if (!IsStartKnown())
        return;
    // With 5 of 8 hours gone the timer runs for the remaining 10800 seconds, while `maxRangeTime`
    // carries the full 28800.
    threadToView = ThreadService::Timer(static_cast<float>(GetRangeTimeMax()), engine::TimeBase::Real,
                                        "PlayerIdleReward", {.maxRangeTime = IdleDurationTime()});
    threadToView.Restart();
}

void RemoveThread() {
    threadToView.Dispose();
    threadToView = {};
}

const ProgressThread& Thread() {
    return threadToView;
}

bool Claim() {
    if (RefuseNothing())
        return false;
    Collect(1);
    return true;
}

bool ClaimWithAds(std::function<void()> paid) {
    if (RefuseNothing())
        return false;
    // The amount is worked out when the video ends, so an hour completed during it is paid too, up
    // to the cap.
    AdsService::ShowRewardedVideo(adsPlacement, [paid = std::move(paid)] {
        PayDoubled();
        if (paid)
            paid();
    });
    return true;
}

void PayDoubled() {
    Collect(2);
}

namespace {

/// What a quick earning costs without a video.
Resource SkipTicketPrice() {
    return Resource::Money(MoneyType::SkipTicket, 1);
}

} // namespace

bool CanClaimWithSkipTicket() {
    return MoneyService::IsEnoughMoney(SkipTicketPrice());
}

bool ClaimWithSkipTicket() {
    if (!MoneyService::IsEnoughMoney(SkipTicketPrice(), Shortfall::Tell))
        return false;
    const std::vector<Reward> rewards = GetQuickEarnRewardList();
    MoneyService::SubOne(SkipTicketPrice(), LocationTracking::IdleReward, LocationTracking::IdleReward);
    RewardsService::RecieveManyRewards(rewards, IdleGrant());
    ClaimSuccess();
    return true;
}

bool CanQuickClaimWithAds() {
    return Module().CanWatchAds();
}

bool QuickClaimWithAds(std::function<void()> paid) {
    if (!CanQuickClaimWithAds()) {
        UILoader::ShowNotification(Localization::Get("common", "not_available"));
        return false;
    }
    AdsService::ShowRewardedVideo(quickAdsPlacement, [paid = std::move(paid)] {
        PayQuickByAds();
        if (paid)
            paid();
    });
    return true;
}

void PayQuickByAds() {
    // Asked again because the payment comes later than the press, and the day's one earning may
    // have been taken in between.
    if (!CanQuickClaimWithAds())
        return;
    RewardsService::RecieveManyRewards(GetQuickEarnRewardList(), IdleGrant());
    Module().AddAdsCount();
    Module().Save();
    ClaimSuccess();
}

} // namespace duskhold::IdleRewardService

namespace duskhold {

// The daily reset clears the video count alone; the start of the idle hours stays as it was.
void PlayerIdleRewardMode::StartListening() {
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, &PlayerIdleRewardMode::Reset);
}

} // namespace duskhold
