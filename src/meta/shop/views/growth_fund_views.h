/// The growth funds' screens: a fund's panel (its summary, its track of rows with a free lane over a royal one, its
/// premium button and its progress), the window of the six stage funds, and their entry buttons.
#pragma once

#include "core/time/thread_service.h"
#include "engine/base/event.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "meta/shop/growth_fund.h"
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

/// "screen_quest_growth_fund": the renown fund's panel with its season's countdown. Coming up, it starts a season.
class ScreenQuestGrowthFund final : public ModalCommon {
private:
    void OnAttach() override;
};

/// Starts the renown fund's season, if none runs and its offer holds, each time it is enabled.
class CheckStartQuestGrowthFund final : public engine::Component {
    void OnEnable() override;
};

/// The time left in the renown fund's season, or the clock's error.
class TimeQuestGrowthFund final : public engine::WidgetOf<TimeQuestGrowthFund> {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<ProgressView> view;
    ProgressThread thread;
};

/// The home screen's window on the renown fund: the row to reach next, how far the renown is, and a glow once a row
/// can be claimed. It shows while the fund's offer holds, and opens its window.
class QuestGrowthInMainMenu final : public engine::WidgetOf<QuestGrowthInMainMenu> {
public:
    void UpdateView();

private:
    void OnAttach() override;
    void OnDestroy() override;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Label> mileStoneTxt, progressTxt;
    engine::Ref<engine::Widget> vfxCanClaim;
};

/// The card slots' button that leads to the renown fund, whose royal track opens the premium card slot. It shows while
/// that slot is not owned.
class SlotCardView final : public engine::WidgetOf<SlotCardView> {
public:
    void UpdateView();

private:
    void OnAttach() override;
    void OnDestroy() override;
    void OnClickSlot();
};

class ButtonContainer;

/// Adds the shop's tab of the growth funds, whose cards open their windows.
void AddGrowthFundTab(ButtonContainer& tabs, engine::Widget& pages);

/// The red dot's events of a fund: its claims and premium take, and whatever moves its progress.
std::vector<engine::AnyEvent> GrowthFundRefreshers(const GrowthFund& fund);

void RegisterGrowthFundScreens();

} // namespace duskhold
