/// The growth funds' screens: a fund's panel (its summary, its track of rows with a free lane over a royal one, its
/// premium button and its progress), the window of the six stage funds, and the shop's tab of the funds. The renown
/// fund's window and buttons are in `quest_growth_fund_views.h`.
#pragma once

#include "core/time/thread_service.h"
#include "engine/base/event.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "meta/shop/growth_fund.h"
// The renown fund's own screens and buttons, which some screens reach through this header.
#include "meta/shop/views/quest_growth_fund_views.h"
#include "ui/widgets/progress_view.h"
#include "ui/windows/window_bases.h"

namespace duskhold {

class RewardsView;

namespace GrowthFundViews {
/// On the application's bus when the group tabs start and at each tab press: the shown lists reload.
inline constexpr engine::Event<> UpdateGrowthFundTab = "UpdateGrowthFundTab";
/// How far a row's bar is filled: half at its milestone, full past it, from its previous row's point `startPoint`.
float Fill(int startPoint, int mileStone, int progress);
} // namespace GrowthFundViews

/// The widgets of one row: its milestone, its bar, and its free side over its royal one, each with its lock, its
/// highlight while it can be claimed, its claimed mark and its claim button.
class GrowthViewTemplate final : public engine::WidgetOf<GrowthViewTemplate> {
public:
    static constexpr float CellWidth = 176, SideHeight = 116, MarkerHeight = 56;

    void InitOrUpdateView(int startPoint, int mileStone, bool isPurchasePack, int progress, bool isClaimedAirDrop,
                          bool isClaimPremium, const std::string& localizeMileStone, const std::vector<Reward>& airDrop,
                          const std::vector<Reward>& premium);

    struct Side {
        engine::Ref<engine::Image> card;
        engine::Ref<RewardsView> view;
        engine::Ref<engine::Widget> hide, highLight, claimed;
        engine::Ref<engine::Button> claimBtn;
    };
    Side airDrop, premium;

private:
    void OnAttach() override;
    Side AddSide(std::string_view name);

    engine::Ref<engine::Label> clearWaveTxt;
    engine::Ref<engine::Slider> fillAmountImg;
};

/// A row of a fund, kept by its list and given a row each time it comes into view.
class GrowthView final : public engine::WidgetOf<GrowthView> {
public:
    explicit GrowthView(const GrowthFund& fund) : fund(fund) {}

    void SetData(GrowthFundContainer row, int rowStartPoint, std::function<void()> rowClaimAll);
    void InitOrUpdateView();

private:
    void OnAttach() override;
    void OnClaim();

    const GrowthFund& fund;
    engine::Ref<GrowthViewTemplate> look;
    GrowthFundContainer config;
    int startPoint = 0;
    std::function<void()> claimAll;
};

/// A fund's panel: the summary of what its first group holds, the track, the premium button and the progress; the
/// normal world-1 fund also has its group tabs. The list listens only while it is shown.
class GrowthFundPanel final : public engine::WidgetOf<GrowthFundPanel> {
public:
    explicit GrowthFundPanel(const GrowthFund& fund) : fund(fund) {}

    void InitOrUpdateData();
    /// The claim routine: claims everything claimable in the current group, on both sides.
    engine::Task<> OnClaimAll();
    engine::Task<> JumToIndex();

    const GrowthFund& fund;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdatePremium();
    void AddGroupTabs(engine::Widget& parent);

    engine::Ref<RewardsView> iconViews;
    engine::Ref<engine::RecycleList> scroller;
    engine::Ref<engine::Widget> premiumBtn, premiumTaken;
    engine::Ref<engine::Label> progressTxt;
    std::vector<GrowthFundContainer> dataList;
    bool isClaiming = false;
};

/// "screen_all_growth_fund": a tab for each stage fund, with its red dot.
class ScreenAllGrowthFund final : public ModalCommon {
private:
    void OnAttach() override;
};

class ButtonContainer;

/// Adds the shop's tab of the growth funds, whose cards open their windows.
void AddGrowthFundTab(ButtonContainer& tabs, engine::Widget& pages);

/// The red dot's events of a fund: its claims and premium take, and whatever moves its progress.
std::vector<engine::AnyEvent> GrowthFundRefreshers(const GrowthFund& fund);

void RegisterGrowthFundScreens();

} // namespace duskhold
