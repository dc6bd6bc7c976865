/*
 * Shows growth funds as tracks of milestone rows, with a free reward above each progress marker
 * and a royal one below. Progress, claims and the royal purchase are read from
 * `GrowthFundService`; a panel loads the fund's rows, binds list cells to them by index, and each
 * row draws itself from the service's current answers. A claim press travels from the row's button
 * through its callback to the panel, which claims for the fund as a whole and reloads. While
 * enabled, the panel also reloads on the group-tab and royal-purchase events. The stage funds'
 * window and the shop's tab are assembled around these parts.
 */
#include "meta/shop/views/growth_fund_views.h"

#include <fmt/format.h>

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "engine/scene/routine.h"
#include "meta/campaign/player_world_map.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/views/shop_text.h"
#include "ui/economy/rewards_view.h"
#include "ui/theme/theme.h"
#include "ui/widgets/notification.h"
#include "ui/widgets/tabs.h"
#include "ui/windows/modal_key.h"

namespace duskhold {

using namespace engine;

namespace {

// One flag serves the whole list, because a side of a row is claimed as a unit; the order of the
// rewards is kept.
std::vector<std::pair<Reward, bool>> Marked(const std::vector<Reward>& rewards, bool claimed) {
    std::vector<std::pair<Reward, bool>> marked;
    for (const Reward& reward : rewards)
        marked.emplace_back(reward, claimed);
    return marked;
}

/// The tabs of the stage funds' window, in the order of `GrowthFunds::Stage`.
struct FundTab {
    const GrowthFund& fund;
    NotificationType notification;
    // A key for `ShopText`, whereas `difficulty` is looked up in the "world_map" table.
    const char* world;
    const char* difficulty;
};
const FundTab fundTabs[] = {
    {GrowthFunds::Normal, NotificationType::GrowthFundNormal, "fund_world_1", "easy"},
    {GrowthFunds::Hard, NotificationType::GrowthFundHard, "fund_world_1", "hard"},
    {GrowthFunds::NightMare, NotificationType::GrowthFundNightMare, "fund_world_1", "nightmare"},
    {GrowthFunds::NormalWorld2, NotificationType::GrowthFundNormalWorld2, "fund_world_2", "easy"},
    {GrowthFunds::HardWorld2, NotificationType::GrowthFundHardWorld2, "fund_world_2", "hard"},
    {GrowthFunds::NightMareWorld2, NotificationType::GrowthFundNightMareWorld2, "fund_world_2", "nightmare"},
};

} // namespace

// Half the bar means the milestone is reached, and a full bar that progress has gone beyond it.
// From 10 to 20, progress 15 gives 5 / 10 * 0.5 = 0.25, 20 gives 0.5 and 21 gives 1. The order of
// the tests matters: the division runs only when progress lies strictly between the two points, so
// equal points never divide by zero, and a milestone equal to its start can still count as
// reached.
float GrowthFundViews::Fill(int startPoint, int mileStone, int progress) {
    if (progress > mileStone)
        return 1;
    if (progress == mileStone)
        return 0.5f;
    if (progress <= startPoint)
        return 0;
    return static_cast<float>(progress - startPoint) / static_cast<float>(mileStone - startPoint) * 0.5f;
}

// What can change a fund's claim badge: a claim, the royal purchase, a switch of group, a passed
// stage or a changed balance. The first two are the fund's own events; the others are shared by
// all funds.
std::vector<AnyEvent> GrowthFundRefreshers(const GrowthFund& fund) {
    return {fund.claimAllEvent, fund.premiumEvent, GrowthFundViews::UpdateGrowthFundTab, PlayerWorldMap::PassedStage,
            MoneyService::UpdateResource};
}

// A row's widgets.

GrowthViewTemplate::Side GrowthViewTemplate::AddSide(std::string_view name) {
    Side side;
    side.card = Theme::Card(*this);
    side.card->Named(std::string(name)).AsColumn(Theme::Gap::Small).Size(CellWidth - 12, SideHeight);
    side.card->Align(Anchor::Centre).Padding(Theme::Gap::Small);
    side.highLight = Theme::Selection(*side.card);
    side.view = side.card->AddChild<RewardsView>("rewards", 50.f);
    side.view->AsRow(4);
    // The button and the claimed tag share this fixed foot, so swapping one for the other does not
    // move the rewards above.
    Widget& foot = side.card->AddChild("foot").Size(CellWidth - 24, 40);
    side.claimBtn =
        Theme::Button(foot, "claim_btn", Localization::Get("common", "collect"), Theme::Tone::Gold).Small().Cover();
    side.claimed = Theme::Tag(foot, ShopText("fund_claimed"), Theme::Tone::Green);
    side.claimed->At(Anchor::Centre);
    side.hide = side.card->AddChild("locked").Cover();
    Theme::Icon(*side.hide, Theme::Glyph("lock"), Theme::IconSize::Small).At(Anchor::TopRight, {-2, 2});
    return side;
}

void GrowthViewTemplate::OnAttach() {
    AsColumn(Theme::Gap::Small).Width(CellWidth).Align(Anchor::Top);
    airDrop = AddSide("free");
    // The marker stands between the two sides, and its height is the constant that the panel's
    // lane heads also use; change the order or a height here and the heads no longer line up.
    Widget& marker = AddChild("milestone").AsColumn(2).Width(CellWidth).Height(MarkerHeight);
    clearWaveTxt = Theme::Heading(marker).Named("milestone_txt");
    fillAmountImg = Theme::ProgressBar(marker, Theme::Tone::Gold).Width(CellWidth);
    premium = AddSide("royal");
}

void GrowthViewTemplate::InitOrUpdateView(int startPoint, int mileStone, bool isPurchasePack, int progress,
                                          bool isClaimedAirDrop, bool isClaimPremium,
                                          const std::string& localizeMileStone, const std::vector<Reward>& airDropList,
                                          const std::vector<Reward>& premiumList) {
    // `startPoint` and `mileStone` must be in the same unit as `progress`; the row converts its
    // stage to a point before calling.
    const float fill = GrowthFundViews::Fill(startPoint, mileStone, progress);
    fillAmountImg->SetValue(fill);
    // A bar between 0 and 0.5 is an intermediate state: the free side has lost its lock but cannot
    // be claimed yet. With points 10 and 20, that is progress 11 to 19.
    const bool reached = fill >= 0.5f;
    const bool freeClaimable = reached && !isClaimedAirDrop;
    const bool premiumClaimable = reached && isPurchasePack && !isClaimPremium;

    // The lock and the claim button never show together: the lock needs an empty bar, or no royal
    // purchase on the royal side, and each of these also rules out claiming.
    airDrop.hide->Show(fill == 0);
    airDrop.claimed->Show(isClaimedAirDrop);
    airDrop.highLight->Show(freeClaimable);
    airDrop.claimBtn->Show(freeClaimable);
    premium.hide->Show(fill == 0 || !isPurchasePack);
    premium.claimed->Show(isClaimPremium);
    premium.highLight->Show(premiumClaimable);
    premium.claimBtn->Show(premiumClaimable);
    Theme::SetCardKind(*airDrop.card, isClaimedAirDrop ? Theme::CardKind::Grey : Theme::CardKind::Plain);
    Theme::SetCardKind(*premium.card, isClaimPremium ? Theme::CardKind::Grey : Theme::CardKind::Gold);

    clearWaveTxt->SetText(localizeMileStone);
    airDrop.view->InitOrUpdateView(Marked(airDropList, isClaimedAirDrop));
    premium.view->InitOrUpdateView(Marked(premiumList, isClaimPremium));
}

// A row.

void GrowthView::OnAttach() {
    look = AddChild<GrowthViewTemplate>("template");
    // Both buttons run the same handler, because a press claims for the whole fund, whichever side
    // or row it came from.
    look->airDrop.claimBtn->OnClick([this] { OnClaim(); });
    look->premium.claimBtn->OnClick([this] { OnClaim(); });
}

// Called each time the list binds this row to an index, so everything that belongs to the former
// index, the callback and the widget's name included, is replaced before the redraw.
void GrowthView::SetData(GrowthFundContainer row, int rowStartPoint, std::function<void()> rowClaimAll) {
    config = std::move(row);
    startPoint = rowStartPoint;
    claimAll = std::move(rowClaimAll);
    Named(fmt::format("row_{}", config.id));
    InitOrUpdateView();
}

void GrowthView::OnClaim() {
    if (claimAll)
        claimAll();
    InitOrUpdateView();
}

void GrowthView::InitOrUpdateView() {
    // The stage in `config.mileStone` becomes a point through `GetStartPoint`, as the previous
    // row's did for `startPoint`. The bar thus covers just the stretch between two neighbouring
    // rows.
    look->InitOrUpdateView(
        startPoint, GrowthFundService::GetStartPoint(fund, config.mileStone),
        GrowthFundService::GetIsPurchasePack(fund), GrowthFundService::GetProgress(fund),
        GrowthFundService::GetAirDropClaimed(fund, config.id), GrowthFundService::GetPremiumClaimed(fund, config.id),
        GrowthFundService::GetLocalize(fund, config.mileStone), config.GetAirDropRewards(), config.GetPremiumRewards());
}

// A fund's panel.

void GrowthFundPanel::OnAttach() {
    AsColumn(Theme::Gap::Small).Fill().Align(Anchor::Top);
    Widget& top = Theme::Row(*this, Theme::Gap::Medium);
    Image& summary = Theme::Well(top);
    summary.AsRow(Theme::Gap::Medium).Padding({16, 6, 16, 6});
    Theme::Heading(summary, ShopText("growth_fund_total"));
    iconViews = summary.AddChild<RewardsView>("summary", 56.f);
    iconViews->AsRow(Theme::Gap::Small);
    iconViews->InitOrUpdateView(GrowthFundService::GetTotalRewardList(fund));
    Theme::Spacer(top);
    Widget& progress = Theme::Column(top, 0).Width(200);
    Theme::Caption(progress,
                   ShopText(fund.progress == FundProgress::QuestPoints ? "quest_fund_points" : "fund_reached"));
    progressTxt = Theme::Heading(progress, GrowthFundService::GetProgressLocalize(fund)).Named("progress_txt");
    premiumBtn = Theme::Button(top, "premium_btn", ShopText("fund_take_royal"), Theme::Tone::Gold)
                     .SetIcon(Theme::Glyph("crown"))
                     .OnClick([this] {
                         // The button gives way to the tag only if the service reports success;
                         // otherwise it stays for another try.
                         if (GrowthFundService::TakePremium(fund))
                             UpdatePremium();
                     });
    premiumTaken = Theme::Tag(top, Localization::Get("common", "purchased"), Theme::Tone::Gold).Named("premium_taken");
    // The fund is recognised by address, so this must be the shared object and not a copy. With a
    // single group there is nothing to switch between, and the tabs are left out.
    if (&fund == &GrowthFunds::Normal && GrowthFundService::GetCount(fund) > 1)
        AddGroupTabs(*this);

    Widget& track = Theme::Row(*this, 0).Fill();
    // The lanes' heads: what is free, and what the royal track adds.
    Widget& lanes = track.AddChild("lanes").AsColumn(Theme::Gap::Small).Width(96).Align(Anchor::Top).Padding({0, 18});
    for (const auto& [glyph, key, height] : {std::tuple{"chest_shut", "fund_lane_free", GrowthViewTemplate::SideHeight},
                                             {"", "", GrowthViewTemplate::MarkerHeight},
                                             {"crown", "fund_lane_royal", GrowthViewTemplate::SideHeight}}) {
        // Each head takes its height from the row template, in the template's order from top to
        // bottom, which keeps it level with its part of the rows.
        Widget& head = lanes.AddChild("lane").AsColumn(2).Size(96, height);
        if (*glyph) {
            Theme::Icon(head, Theme::Glyph(glyph), Theme::IconSize::Medium);
            Theme::Caption(head, ShopText(key));
        }
    }
    auto& well = Theme::Well(track);
    well.Fill().Padding(8);
    // The step from one row to the next is the cell's width plus the small gap. `JumToIndex`
    // multiplies by the same sum, so the two must change together.
    scroller =
        well.AddChild<RecycleList>("growth_list", Scrolls::Across, GrowthViewTemplate::CellWidth + Theme::Gap::Small);
    // The first function makes a row inside its holder, the second fills it for an index; only the
    // second knows which milestone is shown.
    scroller->SetCells([this](Widget& holder) -> GrowthView& { return holder.AddChild<GrowthView>("row", fund); },
                       [this](GrowthView& row, int index) {
                           const auto at = static_cast<std::size_t>(index);
                           // The previous row's point; a stage the table lacks has point 0 and is counted as such.
                           const int start =
                               at == 0 ? 0 : GrowthFundService::GetStartPoint(fund, dataList[at - 1].mileStone);
                           // The row keeps this callback, so it holds a checked ref to the panel
                           // in place of a bare `this`. The claim runs as the panel's routine, not
                           // the row's.
                           row.SetData(dataList[at], start, [self = Ref(this)] {
                               if (self)
                                   self->Run(self->OnClaimAll());
                           });
                       });
    dataList = GrowthFundService::GetGrowthFundConfigList(fund);
    // Must come after the scroller, the progress text and the royal button are made, since it uses
    // them all.
    InitOrUpdateData();
    GrowthFundService::OnAddRewards(fund);
}

void GrowthFundPanel::AddGroupTabs(Widget& parent) {
    auto& tabs = parent.AddChild<ButtonContainer>("group_tabs");
    // Starts from the first group before any rows are read; `OnAttach` calls this ahead of loading
    // `dataList`.
    GrowthFundService::SetCurrentGroup(fund, 0);
    // Groups count from 0 in the service and from 1 in the tab's text, and those beyond
    // `MaxGroups` get no tab.
    for (int group = 0; group < std::min(GrowthFundService::GetCount(fund), GrowthFunds::MaxGroups); ++group)
        tabs.AddTab(fmt::format("group_{}", group), Localization::Get("shop", "fund_group", group + 1));
    tabs.OnPick([this](int group) {
        // The group is set before the event goes out, because the listeners read the rows again
        // from the service and would otherwise load the old group.
        GrowthFundService::SetCurrentGroup(fund, group);
        AppBus().Emit(GrowthFundViews::UpdateGrowthFundTab);
    });
}

void GrowthFundPanel::OnEnable() {
    if (fund.jumpsWhenShown)
        Run(JumToIndex());
    GrowthFundService::OnAddRewards(fund);
    // Listening lasts only while the panel is enabled; `OnDisable` drops both events at once.
    for (const AnyEvent event : {AnyEvent(GrowthFundViews::UpdateGrowthFundTab), AnyEvent(fund.premiumEvent)})
        AppBus().Listen(event, this, [this] { InitOrUpdateData(); });
    UpdatePremium();
}

void GrowthFundPanel::OnDisable() {
    AppBus().StopAll(this);
}

void GrowthFundPanel::UpdatePremium() {
    const bool taken = GrowthFundService::GetIsPurchasePack(fund);
    premiumBtn->Show(!taken);
    premiumTaken->Show(taken);
}

void GrowthFundPanel::InitOrUpdateData() {
    // The rows are read anew because the group may have changed, and they must be replaced before
    // the count is set, as the cells index into `dataList`.
    dataList = GrowthFundService::GetGrowthFundConfigList(fund);
    GrowthFundService::OnAddRewards(fund);
    scroller->SetCount(static_cast<int>(dataList.size()));
    // Back to the start first: the jump below leaves the position alone when fewer than two rows
    // come before its target.
    scroller->SetNormalizedPosition({0, 0});
    scroller->Refresh();
    progressTxt->SetText(GrowthFundService::GetProgressLocalize(fund));
    UpdatePremium();
    Run(JumToIndex());
}

Task<> GrowthFundPanel::JumToIndex() {
    // Progress and rows are read after the wait, so the jump goes by what holds three frames later
    // and not at the call.
    co_await WaitFrames(3);
    const int progress = GrowthFundService::GetProgress(fund);
    const auto first = std::ranges::find_if(dataList, [&](const GrowthFundContainer& row) {
        return GrowthFundService::GetStartPoint(fund, row.mileStone) >= progress;
    });
    // With points 5, 10, 15 and 20 and progress 17, k is 3 and the view moves by one step, putting
    // index 1 first. A point equal to progress counts as not yet passed. When every row is passed,
    // k is the row count and the target lies two rows before the end; an empty list gives 0 and no
    // move.
    const auto k = static_cast<int>(first - dataList.begin());
    // The first row not yet passed shows with two rows before it.
    if (k - 2 >= 0)
        scroller->SetOffset({static_cast<float>(k - 2) * (GrowthViewTemplate::CellWidth + Theme::Gap::Small), 0});
}

Task<> GrowthFundPanel::OnClaimAll() {
    // Tests and sets the flag in one step, so presses during a running claim end here. Each later
    // way out must clear it, or the panel would never claim again.
    if (std::exchange(isClaiming, true))
        co_return;
    if (!GrowthFundService::ClaimAll(fund, this)) {
        UILoader::ShowNotification(ShopText("nothing_to_claim"));
        // The flag stays set for this second, so repeated presses do not pile up notifications.
        co_await WaitRealSeconds(1);
        isClaiming = false;
        co_return;
    }
    // Reloads the rows, so the claimed tags, buttons and progress text follow the new state, and
    // the list jumps to the current milestone again.
    InitOrUpdateData();
    isClaiming = false;
}

// The window.

void ScreenAllGrowthFund::OnAttach() {
    // Two lines of it fill a tab's face.
    constexpr float TwoLineTab = 19;
    auto& page = Theme::Page(*this, ShopText("growth_fund"), "Graphics/Backdrops/shop");
    page.AsColumn(0);
    auto& tabs = page.AddChild<ButtonContainer>("fund_tabs");
    Widget& pages = page.AddChild("pages").Fill();
    for (const FundTab& tab : fundTabs) {
        // Each fund gets its own panel, and all of them cover the same area; the tab made below is
        // tied to its panel.
        auto& panel = pages.AddChild<GrowthFundPanel>(fmt::format("{}_panel", tab.fund.location), tab.fund).Cover();
        // Six tabs share the width: the world above, its difficulty below, keeps each narrow in every language.
        const std::string title =
            fmt::format("{}\n{}", ShopText(tab.world), Localization::Get("world_map", tab.difficulty));
        auto& button = tabs.AddTab(fmt::format("Tab_{}", tab.fund.location), title, panel);
        // The badge watches this fund's events alone, so each tab answers for its own rewards.
        button.With<NotificationView>(tab.notification, GrowthFundRefreshers(tab.fund));
        button.Owner().GetInChildren<Label>()->SetFontSize(TwoLineTab);
    }
}

// The shop's tab.

void AddGrowthFundTab(ButtonContainer& tabs, Widget& pages) {
    Widget& page = Theme::Row(pages, Theme::Gap::Large).Named("growth_fund_page").Cover().Align(Anchor::Centre);
    const struct {
        const char* name;
        const char* icon;
        const char* title;
        const char* description;
        const char* modal;
        NotificationType notification;
    } cards[] = {
        {"stage_funds", "Graphics/IconMain/feature_growth_fund", "growth_fund", "growth_fund_des",
         ModalKey::AllGrowthFund, NotificationType::AllGrowthFund},
        {"quest_fund", "Graphics/IconMain/feature_quest_growth_fund", "quest_growth_fund", "quest_growth_fund_des",
         ModalKey::QuestGrowthFund, NotificationType::None},
    };
    // The stage card and the shop's tab speak for all the stage funds at once, so their badges
    // need the events of every one.
    std::vector<AnyEvent> refreshers;
    for (const GrowthFund* fund : GrowthFunds::Stage)
        std::ranges::copy(GrowthFundRefreshers(*fund), std::back_inserter(refreshers));
    for (const auto& card : cards) {
        Image& face = Theme::Card(page);
        // The renown fund is offered from the second map on.
        if (card.modal == std::string_view(ModalKey::QuestGrowthFund))
            face.Owner().Add<EnablePacksWithCondition>(OfferType::QuestGrowthFund);
        face.Named(card.name).AsColumn(Theme::Gap::Medium).Size(360, 380).Padding(Theme::Gap::Medium);
        Theme::Icon(face, card.icon, Theme::IconSize::Huge);
        Theme::Heading(face, ShopText(card.title));
        Theme::Caption(face, ShopText(card.description));
        Theme::Spacer(face);
        // The click comes long after this function and its local table are gone, so the handler
        // takes its own copy of the key.
        const std::string modal = card.modal;
        Theme::Button(face, "open_btn", Localization::Get("common", "open"), Theme::Tone::Blue)
            .OnClick([modal] { UILoader::ShowModal(modal); })
            .With<NotificationView>(card.notification, refreshers);
    }
    // Carries the same notification as the stage card, so the player sees it before opening the
    // page.
    tabs.AddTab("TabGrowthFund", ShopText("tab_growth_fund"), page, "Graphics/IconMain/feature_growth_fund")
        .With<NotificationView>(NotificationType::AllGrowthFund, refreshers);
}

void RegisterGrowthFundScreens() {
    // The keys must be those the cards pass to `ShowModal`, and registration has to come before
    // the first press on Open.
    UILoader::Register<ScreenAllGrowthFund>(ModalKey::AllGrowthFund);
    UILoader::Register<ScreenQuestGrowthFund>(ModalKey::QuestGrowthFund);
}

} // namespace duskhold
