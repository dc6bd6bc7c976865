/*
 * Pays for minutes played today in three ways: one row at a time, each reached free row at once,
 * or one claim of each unfinished row. The loaded table gives the amounts and limits, the saved
 * module holds the claims made today, and HasClaimsLeft compares the two. ClaimRow grants and
 * counts through Pay, while ClaimAll and InstantClaim let ClaimOnceEach count the claims and then
 * grant its result themselves. Whichever way pays, PlayRewardAdsSuccess goes out after the claims
 * are saved, so listeners read the new counts.
 */
#include <algorithm>
#include <tuple>

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/text/localization.h"
#include "meta/online_reward/lucky_wheel_service.h"
#include "meta/online_reward/player_online_reward.h"
#include "meta/shop/shop_service.h"
#include "online/ads_service.h"
#include "online/location_tracking.h"
#include "ui/windows/ui_loader.h"

namespace duskhold::LuckyWheelService {
namespace {

constexpr std::int64_t SecondsInMinute = 60;
constexpr int InstantClaimPack = 1;
constexpr char InstantClaimSource[] = "instant_claim_play_reward";

PlayerPlayReward& Module() {
    return DataPlayer::GetModule<PlayerPlayReward>();
}

// The pointer leads into the loaded table, not a copy, so callers must not keep it across a wait;
// null when no row has the id.
const RowBaseRewardConfig* Find(int id) {
    for (const PlayRewardConfig& row : GetPlayRewardConfig())
        if (row.config.id == id)
            return &row.config;
    return nullptr;
}

// The first test also keeps a milestone of 0 out of the division. The division is whole: for a
// milestone of 30, 29 minutes give 0 and 30 give 1.
bool IsReached(const RowBaseRewardConfig& row) {
    return row.mileStone > 0 && GetCurrencyPlayRewardProgressPoint() / row.mileStone >= 1;
}

bool IsDueForClaimAll(const RowBaseRewardConfig& row) {
    return row.packData.purchaseType != PurchaseType::Ads && HasClaimsLeft(row) && IsReached(row);
}

/// One claim of each row that passes, in the list's order, each saved; answers what they pay, one entry a reward.
std::vector<Reward> ClaimOnceEach(bool (*passes)(const RowBaseRewardConfig&)) {
    std::vector<Reward> rewards;
    for (const RowBaseRewardConfig& row : DisplayOrder()) {
        if (!passes(row))
            continue;
        SetClaimPlayReward(row.id, row.packData.purchaseType);
        const std::vector<Reward> paid = RowRewards(row);
        rewards.insert(rewards.end(), paid.begin(), paid.end());
    }
    return rewards;
}

// `type` goes with the grant only; the claim is counted under the row's own kind, the key that
// HasClaimsLeft reads.
void Pay(const RowBaseRewardConfig& row, PurchaseType type, RewardToken source) {
    RewardsService::RecieveManyRewards(
        RowRewards(row), {.type = type,
                          .source = LocationTracking::PlayReward,
                          .sourceId = std::string(LocationTracking::PlayReward) + "_" + std::to_string(row.id),
                          .sourceObject = source,
                          .showPopup = true});
    SetClaimPlayReward(row.id, row.packData.purchaseType);
    AppBus().Emit(PlayRewardAdsSuccess);
}

} // namespace

// A balance of 0 must give 1, or each claim would pay nothing.
int ClaimMultiplier() {
    const auto owned = static_cast<int>(MoneyService::Balance(MoneyType::XPlayReward));
    return owned > 0 ? owned : 1;
}

std::vector<Reward> RowRewards(const RowBaseRewardConfig& row) {
    // A copy is scaled, so the table keeps its configured amounts: with a multiplier of 2, a
    // reward of 50 pays 100 and still reads 50 in the table.
    std::vector<Reward> rewards = row.rewards;
    for (Reward& reward : rewards)
        reward.resNumber *= static_cast<float>(ClaimMultiplier());
    return rewards;
}

const std::vector<PlayRewardConfig>& GetPlayRewardConfig() {
    return ResLoader::Load<PlayRewardCollection>().dataGroups;
}

// The reference leads into the saved record, which the daily reset clears, so it should be used at
// once. Changing the count through it does not save; SetClaimPlayReward does.
PackData& GetPlayerRewardClaimCount(int id, PurchaseType type) {
    return Module().GetPackData(id, type);
}

void SetClaimPlayReward(int id, PurchaseType type) {
    Module().ClaimReward(id, type);
}

std::int64_t GetCurrencyPlayRewardProgressPoint() {
    // Part minutes are dropped: 119 seconds count as 1 minute.
    return DataPlayer::GetModule<PlayerTime>().dataBase.timeStampOnlineADay / SecondsInMinute;
}

// With a limit of 3, counts of 0 to 2 pass and 3 does not; a limit of 0 leaves the row closed.
bool HasClaimsLeft(const RowBaseRewardConfig& row) {
    return GetPlayerRewardClaimCount(row.id, row.packData.purchaseType).purchaseCount < row.packData.purchaseCount;
}

// The table's order matters: the first unfinished row that is free or by video settles the answer.
// A video row counts whatever its minutes, a free one only once its milestone is reached.
bool PlayRewardIsNotification() {
    for (const PlayRewardConfig& entry : GetPlayRewardConfig()) {
        const RowBaseRewardConfig& row = entry.config;
        if (!HasClaimsLeft(row))
            continue;
        if (row.packData.purchaseType == PurchaseType::Ads)
            return true;
        if (row.packData.purchaseType == PurchaseType::Free)
            return GetCurrencyPlayRewardProgressPoint() >= row.mileStone;
    }
    return false;
}

bool PlayRewardAdsIsNotification() {
    return std::ranges::any_of(GetPlayRewardConfig(), [](const PlayRewardConfig& entry) {
        return entry.config.packData.purchaseType == PurchaseType::Ads && HasClaimsLeft(entry.config);
    });
}

float RowProgress(const RowBaseRewardConfig& row) {
    if (row.mileStone <= 0)
        return 1;
    // Not capped at 1: 45 minutes over a milestone of 30 give 1.5.
    return static_cast<float>(GetCurrencyPlayRewardProgressPoint()) / static_cast<float>(row.mileStone);
}

std::vector<RowBaseRewardConfig> DisplayOrder() {
    // Rows without a milestone first; then those with claims left and last those done, each by their minutes, free
    // and video rows alike, as a player reads the day's rewards.
    auto key = [](const RowBaseRewardConfig& row) {
        if (row.mileStone == 0)
            return std::tuple{0, 0, 0, row.id};
        // A finished row at 10 minutes has the key {1, 1, 10, id} and sorts after an unfinished
        // one at 30 with {1, 0, 30, id}.
        return std::tuple{1, HasClaimsLeft(row) ? 0 : 1, row.mileStone, row.id};
    };
    // Rows are copied out, so the order stays as it was on the call even while ClaimOnceEach uses
    // up claims on its way through it.
    std::vector<RowBaseRewardConfig> rows;
    for (const PlayRewardConfig& entry : GetPlayRewardConfig())
        rows.push_back(entry.config);
    std::ranges::stable_sort(rows, {}, key);
    return rows;
}

bool ClaimRow(int id, RewardToken source, std::function<void()> paid) {
    const RowBaseRewardConfig* row = Find(id);
    if (!row)
        return false;
    if (!HasClaimsLeft(*row)) {
        UILoader::ShowNotification(Localization::Get("common", "claimed"));
        return false;
    }
    // As the row shows it: one without a milestone is full, though claim all passes it by.
    if (RowProgress(*row) < 1) {
        UILoader::ShowNotification(Localization::Get("common", "not_enough_condition"));
        return false;
    }
    if (row->packData.purchaseType == PurchaseType::Ads) {
        // The callback takes the id rather than the row, and looks the row up afresh when the
        // video ends. The true below means only that the video was asked for; `paid` is what tells
        // of the grant.
        AdsService::ShowRewardedVideo(LocationTracking::PlayReward, [id, source, paid = std::move(paid)] {
            // The day may have turned while the video ran.
            const RowBaseRewardConfig* row = Find(id);
            if (!row || !HasClaimsLeft(*row))
                return;
            Pay(*row, PurchaseType::Ads, source);
            if (paid)
                paid();
        });
        return true;
    }
    Pay(*row, PurchaseType::Free, source);
    if (paid)
        paid();
    return true;
}

bool CanClaimAll() {
    return std::ranges::any_of(GetPlayRewardConfig(),
                               [](const PlayRewardConfig& entry) { return IsDueForClaimAll(entry.config); });
}

std::vector<Reward> ClaimAll(RewardToken source) {
    std::vector<Reward> rewards = ClaimOnceEach(IsDueForClaimAll);
    if (rewards.empty()) {
        UILoader::ShowNotification(Localization::Get("shop", "nothing_to_claim"));
        return {};
    }
    // Merged before the grant, so two rows paying the same resource arrive as one entry.
    rewards = RewardsService::FixDuplicateRewards(rewards);
    RewardsService::RecieveManyRewards(rewards, {.type = PurchaseType::Currency,
                                                 .source = LocationTracking::PlayReward,
                                                 .sourceId = LocationTracking::PlayReward,
                                                 .sourceObject = source,
                                                 .showPopup = true});
    AppBus().Emit(PlayRewardAdsSuccess);
    return rewards;
}

const PackTemplateConfig* GetPack(int packId) {
    return ShopService::PackAt(ShopFamilies::PlayRewardPack, packId);
}

bool CheckCanClaim() {
    return std::ranges::any_of(GetPlayRewardConfig(), [](const PlayRewardConfig& entry) {
        return entry.config.packData.purchaseType != PurchaseType::Ads && HasClaimsLeft(entry.config);
    });
}

std::vector<Reward> InstantClaim(RewardToken source) {
    if (!GetPack(InstantClaimPack))
        return {};
    // Only rows not of the video kind count here, so a day with nothing but video rows left is
    // refused, though the claim below would take them too.
    if (!CheckCanClaim()) {
        UILoader::ShowNotification(Localization::Get("shop", "nothing_to_claim"));
        return {};
    }
    // Both refusals come before this step, so a refused press records no purchase and uses up no
    // claim.
    ShopService::AddPurchasedIap();
    std::vector<Reward> rewards = ClaimOnceEach(HasClaimsLeft);
    // Granted entry by entry, then shown once, merged.
    const std::vector<Reward> shown = RewardsService::RecieveManyRewards(
        rewards, {.type = PurchaseType::Free, .source = InstantClaimSource, .sourceId = {}, .showPopup = false});
    // Merges what the grant answered, not the list passed to it, so the toast and the caller get
    // the same result.
    rewards = RewardsService::FixDuplicateRewards(shown);
    RewardsService::ShowToast(rewards, source);
    AppBus().Emit(PlayRewardAdsSuccess);
    return rewards;
}

} // namespace duskhold::LuckyWheelService
