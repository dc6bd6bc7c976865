/// The milestones of a pack family: rewards for a count of its options taken with one press since the family's last
/// reset, listed with the family's packs in its collection. Each is claimed once a period, and the claim sends the
/// family's `claimed`.
///
///     if (ShopService::ClaimMilestone(ShopFamilies::DailyPack, 3, view) == ShopService::MilestoneClaim::Claimed) ...
#pragma once

#include <vector>

#include "meta/shop/shop_service.h"

namespace duskhold::ShopService {

/// The milestones of a family's one-press takes since its last reset, in ascending order.
const std::vector<TotalPurchasedDWMConfig>& Milestones(const PackFamily& family);
/// How far a milestone's row is filled, 0 to 1: the count's way from the previous milestone `startPoint` to this one.
float MilestoneFill(const PackFamily& family, int mileStone, int startPoint);
/// The whole track's bar, 0 to 1: each milestone owns an equal share, whatever its threshold.
float MilestoneTrack(const PackFamily& family);
enum class MilestoneClaim { Claimed, AlreadyClaimed, NotReached };
/// Marks the milestone claimed and grants it, with the reward screen, when it is reached and not yet claimed; else
/// tells the player why not.
MilestoneClaim ClaimMilestone(const PackFamily& family, int mileStone, RewardToken source = {});

} // namespace duskhold::ShopService
