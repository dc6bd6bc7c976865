/*
 * Turns a family's count of one-press takes into progress bars and claimable rewards. Rows come
 * from the family's collection, while the count and claimed flags are asked for by family, so no
 * progress is kept here. The bars only read; a claim checks threshold, then flag, before it
 * records, grants and announces.
 */
#include "meta/shop/pack_milestones.h"

#include <algorithm>
#include <iterator>

#include "core/events/events.h"
#include "core/text/localization.h"
#include "ui/windows/ui_loader.h"

namespace duskhold::ShopService {

// The static empty list outlives the call, so a family without a collection still yields a valid
// reference.
const std::vector<TotalPurchasedDWMConfig>& Milestones(const PackFamily& family) {
    static const std::vector<TotalPurchasedDWMConfig> none;
    const ShopOfferCollection* collection = Collection(family);
    return collection ? collection->GetTotalPurchaseDWMConfig() : none;
}

float MilestoneFill(const PackFamily& family, int mileStone, int startPoint) {
    const int taken = GetPurchaseIAPCountWithType(family);
    if (taken >= mileStone)
        return 1;
    // Here `startPoint` < `taken` < `mileStone`, so the divisor is positive: 4 taken between 3 and
    // 5 gives 1 / 2.
    if (startPoint < taken)
        return static_cast<float>(taken - startPoint) / static_cast<float>(mileStone - startPoint);
    return 0;
}

float MilestoneTrack(const PackFamily& family) {
    const std::vector<TotalPurchasedDWMConfig>& rows = Milestones(family);
    if (rows.empty())
        return 0;
    const int taken = GetPurchaseIAPCountWithType(family);
    // Needs ascending rows. With milestones 2, 5, 10 and 3 taken, one is reached and `part` is 1 /
    // 3, so the bar is about 0.44. Past the last, `part` stays 0 and the bar is 1.
    const auto above = std::ranges::find_if(rows, [&](const auto& row) { return row.mileStone > taken; });
    const auto reached = static_cast<float>(above - rows.begin());
    float part = 0;
    if (above != rows.end()) {
        const int previous = above == rows.begin() ? 0 : std::prev(above)->mileStone;
        if (above->mileStone != previous)
            part = static_cast<float>(taken - previous) / static_cast<float>(above->mileStone - previous);
    }
    return (reached + part) / static_cast<float>(rows.size());
}

MilestoneClaim ClaimMilestone(const PackFamily& family, int mileStone, RewardToken source) {
    const std::vector<TotalPurchasedDWMConfig>& rows = Milestones(family);
    const auto row = std::ranges::find(rows, mileStone, &TotalPurchasedDWMConfig::mileStone);
    if (row == rows.end() || GetPurchaseIAPCountWithType(family) < mileStone) {
        UILoader::ShowNotification(Localization::Get("shop", "is_not_reached_progress"));
        return MilestoneClaim::NotReached;
    }
    if (GetClaimedReward(family, mileStone)) {
        UILoader::ShowNotification(Localization::Get("shop", "is_claimed_reward"));
        return MilestoneClaim::AlreadyClaimed;
    }
    // Marked before the grant, so a second claim arriving while rewards are handed out finds the
    // flag set.
    SetClaimedReward(family, mileStone, true);
    RewardsService::RecieveManyRewards(row->GetRewards(), {.type = PurchaseType::Free,
                                                           .source = std::string(family.source),
                                                           .sourceId = PlacementId(family, mileStone),
                                                           .sourceObject = source,
                                                           .showPopup = true});
    AppBus().Emit(family.claimed);
    return MilestoneClaim::Claimed;
}

} // namespace duskhold::ShopService
