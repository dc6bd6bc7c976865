/// The rewards of a quest, a chest, a mail or a battle, as a row of icon cells that wraps when it must.
#pragma once

#include "ui/economy/icon_view.h"
#include "ui/widgets/lists.h"

namespace duskhold {

enum class RewardShowType { none, claimed, bonus, first_clear };

struct LabelledReward {
    Reward reward;
    RewardShowType type = RewardShowType::none;
    /// Whether the label of that type shows.
    bool flag = true;
};

class RewardsView : public engine::WidgetOf<RewardsView> {
public:
    explicit RewardsView(float cellSize = Theme::IconSize::Cell);

    void InitOrUpdateView(const std::vector<Reward>& rewards);
    /// Each with whether it is claimed.
    void InitOrUpdateView(const std::vector<std::pair<Reward, bool>>& rewards);
    void InitOrUpdateViewWithType(const std::vector<LabelledReward>& rewards);

    ReusedViews<IconView> iconViews;

private:
    float cellSize;
};

/// The information behind a draw's result: on any item, on a card, and on nothing else.
void ShowGachaInfo(const Reward& reward);

/// The results of a draw. A `Cell` has `SetData(reward, onClick)`.
template <class Cell>
class RewardsViewGacha : public engine::WidgetOf<RewardsViewGacha<Cell>> {
public:
    RewardsViewGacha() { this->AsGrid(0, Theme::Gap::Medium); }

    void InitOrUpdateView(const std::vector<Reward>& rewards) {
        iconViews.Show(*this, rewards, [](Cell& cell, const Reward& reward) { cell.SetData(reward, ShowGachaInfo); });
    }

    ReusedViews<Cell> iconViews;
};

} // namespace duskhold
