/*
 * Shows what an item would give back for its levels and for its upgrade counts, one tab each, and
 * asks ItemDownService to carry out the refund. Setting the property and pressing a refund button
 * both lead to UpdateView, which reads the item again and redraws both tabs. A press also raises a
 * flag, and the next dismissed reward pop-up uses that flag up and closes the window.
 */
#include "meta/items/views/screen_item_down.h"

#include "core/events/events.h"
#include "meta/items/item_down_service.h"
#include "meta/items/item_service.h"
#include "meta/items/views/item_screens.h"
#include "ui/economy/icon_view.h"
#include "ui/economy/reward_screens.h"
#include "ui/economy/rewards_view.h"
#include "ui/widgets/tabs.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;
using namespace ItemScreens;

void ScreenItemDown::OnAttach() {
    auto& window = Theme::Window(*this, ItemText("refund"), Theme::WindowWidth::Medium);
    container = window;
    auto& tabs = window.AddChild<ButtonContainer>("tabs");
    // Both columns exist before the tabs are added, because AddTab takes the column that belongs
    // to its tab.
    downLevelContainer = Theme::Column(window);
    downGradeContainer = Theme::Column(window);
    tabs.AddTab("tab_level", ItemText("refund_levels"), downLevelContainer);
    tabs.AddTab("tab_grade", ItemText("refund_counts"), downGradeContainer);

    levelRefund = Theme::Row(*downLevelContainer, Theme::Gap::Large);
    levelNothing = Theme::Text(*downLevelContainer, ItemText("refund_nothing"));
    levelConfirm =
        Theme::Button(*downLevelContainer, "level_down_btn", ItemText("refund"), Theme::Tone::Gold).OnClick([this] {
            // Raised before the service is called, so that a pop-up event sent during the call
            // would already find it.
            paid = true;
            ItemDownService::OnLevelDown(Property.itemDownGrade.inventoryId, true);
            UpdateView();
        });
    gradeRefund = Theme::Row(*downGradeContainer, Theme::Gap::Large);
    gradeNothing = Theme::Text(*downGradeContainer, ItemText("refund_nothing"));
    gradeConfirm =
        Theme::Button(*downGradeContainer, "grade_down_btn", ItemText("refund"), Theme::Tone::Gold).OnClick([this] {
            paid = true;
            ItemDownService::OnGradeDown(Property.itemDownGrade.inventoryId);
            UpdateView();
        });
}

void ScreenItemDown::OnEnable() {
    AppBus().Listen(ScreenShowReward::ToastRewardPopSuccess, this, &ScreenItemDown::OnRewardClosed);
}

void ScreenItemDown::OnDisable() {
    AppBus().StopAll(this);
}

// Reading and clearing the flag is one step, so a second event without a new refund does nothing.
void ScreenItemDown::OnRewardClosed() {
    // Only after its own refund, and only this window: what lies under it stays open.
    if (std::exchange(paid, false))
        Run(OnPressPop());
}

void ScreenItemDown::OnPropertySet() {
    UpdateView();
}

void ScreenItemDown::UpdateView() {
    const int inventoryId = Property.itemDownGrade.inventoryId;
    // Looked up anew by inventory id, since the copy in Property keeps the state from before a
    // refund.
    const std::optional<ItemResource> item = ItemService::GetItemResource(inventoryId);
    const auto show = [](Widget& row, const std::optional<ItemResource>& before, const ItemResource& after,
                         const std::vector<Reward>& refund) {
        row.RemoveChildren();
        if (before)
            row.AddChild<IconView>("before", Theme::IconSize::Cell).SetData(*before);
        Theme::Icon(row, Theme::Glyph("arrow_right"), Theme::IconSize::Small);
        row.AddChild<IconView>("after", Theme::IconSize::Cell).SetData(after);
        row.AddChild<RewardsView>("refund", 80.f).InitOrUpdateView(refund);
    };

    // A missing item counts as nothing to refund: the service is not asked, and the tab shows its
    // "nothing" text.
    const bool levels = item && ItemDownService::CanLevelDown(inventoryId);
    if (levels) {
        // The preview changes a copy, so the inventory stays as it is until the button is pressed.
        ItemResource after = *item;
        after.level = 0;
        show(*levelRefund, item, after, ItemDownService::GetLevelDownReward(inventoryId));
    }
    levelRefund->Show(levels);
    levelConfirm->Show(levels);
    levelNothing->Show(!levels);

    const bool counts = item && ItemDownService::CanGradeDown(inventoryId);
    if (counts) {
        ItemResource after = *item;
        // Drops the entry of the present rarity and keeps the others: at rarity 4, {3: 2, 4: 1}
        // becomes {3: 2}. Erasing a missing key changes nothing.
        after.upgradeRarityDict.erase(static_cast<int>(after.rarity));
        std::vector<Reward> refund{ItemDownService::GetGradeDownReward(inventoryId)};
        for (const Reward& reward : ItemDownService::GetLevelDownReward(inventoryId))
            refund.push_back(reward);
        show(*gradeRefund, item, after, refund);
    }
    gradeRefund->Show(counts);
    gradeConfirm->Show(counts);
    gradeNothing->Show(!counts);
}

} // namespace duskhold
