/// The one road by which features pay the player. A grant is complete, and saved, when the call returns.
#pragma once

#include <string>
#include <vector>

#include "core/economy/resource.h"
#include "engine/base/ref.h"

namespace duskhold {

/// Whoever asked for the reward modal. It comes back as the payload of `Ui::ToastRewardPopSuccess`.
using RewardToken = engine::Ref<engine::Tracked>;

/// What the reward modal shows.
struct ToastRewardProperties {
    std::vector<Reward> rewards;
    RewardToken source;
};

/// The circumstances of a grant: `{.source = "quest", .sourceId = "quest_3", .showPopup = true}`.
struct Grant {
    PurchaseType type = PurchaseType::Free;
    /// The paying feature and its row, for analytics.
    std::string source;
    std::string sourceId;
    RewardToken sourceObject;
    bool showPopup = false;
    /// The analytics id of a store pack's purchase.
    std::string eventId;
};

namespace RewardsService {

void RecieveReward(const Reward& reward, const Grant& grant);
/// Grants each by itself, without merging. Answers what is shown: random scrolls are replaced by what they held.
std::vector<Reward> RecieveManyRewards(const std::vector<Reward>& rewards, const Grant& grant);
/// Opens the reward modal, and grants nothing.
void ShowToast(std::vector<Reward> rewards, RewardToken source = {});

/// Sums the rewards of one kind and id, in the order first seen. Items must match in rarity and level too.
std::vector<Reward> FixDuplicateRewardsList(const std::vector<Reward>& rewards);
/// The same, without the entries that come to 0.
std::vector<Reward> FixDuplicateRewards(const std::vector<Reward>& rewards);

/// Without rarity and level.
std::vector<Reward> GetRewardFromResource(const std::vector<Resource>& resources);
std::vector<Resource> GetRequireCost(const std::vector<CostRequire>& costs);

} // namespace RewardsService
} // namespace duskhold
