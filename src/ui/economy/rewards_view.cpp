/*
 * Turns lists of rewards into a grid of icon cells. Both InitOrUpdateView overloads wrap their
 * entries as LabelledReward and pass them to InitOrUpdateViewWithType, which alone fills the
 * cells. ShowGachaInfo stands apart from the grid and opens the information on one reward by its
 * type.
 */
#include "ui/economy/rewards_view.h"

#include "ui/links.h"

namespace duskhold {

RewardsView::RewardsView(float cellSize) : cellSize(cellSize) {
    AsGrid(0, Theme::Gap::Medium).CentreLastLine();
    iconViews.name = "reward";
}

void RewardsView::InitOrUpdateView(const std::vector<Reward>& rewards) {
    std::vector<LabelledReward> labelled;
    // The type stays none, so no label shows even though flag defaults to true.
    for (const Reward& reward : rewards)
        labelled.push_back({reward});
    InitOrUpdateViewWithType(labelled);
}

void RewardsView::InitOrUpdateView(const std::vector<std::pair<Reward, bool>>& rewards) {
    std::vector<LabelledReward> labelled;
    for (const auto& [reward, claimed] : rewards)
        labelled.push_back({reward, RewardShowType::claimed, claimed});
    InitOrUpdateViewWithType(labelled);
}

void RewardsView::InitOrUpdateViewWithType(const std::vector<LabelledReward>& rewards) {
    Show();
    const auto fill = [](IconView& view, const LabelledReward& entry) {
        view.SetData(entry.reward.GetResource());
        // Sets all three labels each time, true or false, so that a reused cell keeps none from
        // its last reward.
        view.SetClaimLabel(entry.flag && entry.type == RewardShowType::claimed);
        view.SetBonusLabel(entry.flag && entry.type == RewardShowType::bonus);
        view.SetFirstLabel(entry.flag && entry.type == RewardShowType::first_clear);
    };
    iconViews.Show(*this, rewards, fill, cellSize);
}

void ShowGachaInfo(const Reward& reward) {
    if (reward.resType == ResourceType::Item)
        ShowItemPreview(reward.GetResource());
    else if (reward.resType == ResourceType::Card)
        UiLinks::Cards().showInfo(reward.resId);
}

} // namespace duskhold
