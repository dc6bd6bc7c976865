#include "meta/shop/views/pack_views.h"

#include <fmt/format.h>

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "core/time/player_time.h"
#include "engine/base/log.h"
#include "meta/shop/pack_milestones.h"
#include "meta/shop/views/shop_text.h"
#include "ui/economy/purchase_template.h"
#include "ui/economy/reward_screens.h"
#include "ui/economy/rewards_view.h"
#include "ui/theme/theme.h"
#include "ui/widgets/notification.h"
#include "ui/widgets/progress_view.h"
#include "ui/widgets/snap.h"
#include "ui/widgets/tabs.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr float ShopCardWidth = 300;
constexpr float CardPadding = Theme::Gap::Medium;

/// What refreshes the pages of a family: its takes, its claims and its resets.
std::vector<AnyEvent> Refreshers(const PackFamily& family) {
    return {family.updated,
            family.claimed,
            ShopService::PackTaken,
            PlayerTime::ResetDailyFeature,
            PlayerTime::ResetWeeklyFeature,
            PlayerTime::ResetMonthlyFeature,
            MoneyService::UpdateResource};
}

std::optional<ResetPeriod> RenewsEvery(PackReset reset) {
    switch (reset) {
    case PackReset::Daily: return ResetPeriod::Day;
    case PackReset::Weekly: return ResetPeriod::Week;
    case PackReset::Monthly: return ResetPeriod::Month;
    // The adventure's packs end with its season, which its own screens count down.
    case PackReset::Season:
    case PackReset::Never: break;
    }
    return std::nullopt;
}

} // namespace

// One pack.

void PackView::OnAttach() {
    card = Theme::Card(*this);
    // Sold-out cards keep the height of the others.
    AsColumn(0).FillY();
    card->AsColumn(Theme::Gap::Small).Fill().Padding(CardPadding).Align(Anchor::Top);
    // The picture in the middle of its row, and the value tag in the room to its right, where it costs the card no line
    // and covers nothing.
    Widget& top = Theme::Row(*card, 0).FillX().Named("top");
    top.AddChild("left").FillX();
    picture = Theme::Icon(top, {}, Theme::IconSize::Large).Named("picture");
    Widget& right = top.AddChild("right").FillX().AsRow(0).Align(Anchor::Left).Padding({Theme::Gap::Small, 0, 0, 0});
    face = card->AddChild<PurchaseTemplate>("face");
    face->PutValueTagIn(right);
    Width(ShopCardWidth);
    face->NameRoom(ShopCardWidth - 2 * CardPadding);
    face->InitButtons([this] { Take(PurchaseType::Ads); }, [this] { Take(PurchaseType::Currency); },
                      [this] { Take(PurchaseType::IAP); }, [this] { Take(PurchaseType::Free); });
    Image& bonus = Theme::Tag(*card, {}, Theme::Tone::Green).Named("first").At(Anchor::TopLeft, {-10, -10});
    first = bonus;
    firstTxt = bonus.Owner().GetInChildren<Label>();
    // A sold-out card takes no press: nothing on it can be had any more.
    cover = card->AddChild("sold_out_cover").Cover().BlockPresses().Hidden();
}

PackView& PackView::CardWidth(float width) {
    Width(width);
    face->NameRoom(width - 2 * CardPadding);
    UpdateView();
    return *this;
}

PackView& PackView::LockedWhile(std::function<bool(int id)> locked, std::function<void()> pressed) {
    lockedWhile = std::move(locked);
    face->OnLockedPress(std::move(pressed));
    UpdateView();
    return *this;
}

PackView& PackView::ShowsValue() {
    if (value)
        return *this;
    // The amount heads the card, clear of the value ribbon beside the picture.
    value = Theme::Title(*card).Named("value");
    value->Owner().SetSiblingIndex(0);
    UpdateView();
    return *this;
}

PackView& PackView::ShowsRenewal() {
    const std::optional<ResetPeriod> period = RenewsEvery(family.reset);
    if (renews || !period)
        return *this;
    // The time until the pack renews heads the card.
    renews = card->AddChild<TimeToNextReset>("renews", *period);
    renews->Owner().SetSiblingIndex(0);
    return *this;
}

void PackView::OnEnable() {
    for (const AnyEvent event : Refreshers(family))
        AppBus().Listen(event, this, [this] { UpdateView(); });
    AppBus().Listen(ScreenShowReward::ToastRewardPopSuccess, this, &PackView::Pop);
    UpdateView();
}

void PackView::OnDisable() {
    AppBus().StopAll(this);
}

void PackView::SetData(int packId) {
    id = packId;
    UpdateView();
}

void PackView::UpdateView() {
    const PackTemplateConfig* pack = ShopService::FindPack(family, id);
    if (!pack || pack->purchaseList.empty())
        return;
    const std::vector<Reward>& rewards = pack->Rewards();
    std::string name = pack->localize.empty() ? std::string() : ShopText(pack->localize);
    // A card that shows its amount large says what it is by its picture and its tab.
    if (name.empty() && !rewards.empty() && !value)
        name = rewards.front().GetResource().GetNameLocalize();
    picture->SetPicture(ShopService::PackPicture(family, id));
    if (value)
        value->SetText(ShopService::PackValueText(family, id));
    const float bonus = ShopService::FirstTakeBonus(family, id);
    firstTxt->SetText(Localization::Get("shop", "first_take_bonus", U::FormatNumber(bonus)));
    first->Show(bonus > 0);
    const bool locked = lockedWhile && lockedWhile(id);
    const bool active = ShopService::IsActivePack(family, id) && (!opens || opens(id)) && !locked;
    Theme::SetCardKind(*card, active ? Theme::CardKind::Plain : Theme::CardKind::Grey);
    // A locked card still answers its locked button.
    cover->Show(!active && !locked);
    // A family that is not open yet shows its pack without a button.
    const bool open = !family.open || family.open();
    const PurchaseType type = open ? ShopService::CurrentOption(family, id) : PurchaseType::None;
    face->SetData({.purchaseType = type,
                   .activePack = active,
                   .locked = locked,
                   .localize = std::move(name),
                   .count = ShopService::CountText(family, id),
                   .require = pack->GetResource(),
                   .sale = pack->sale,
                   .rewards = rewards});
    face->ShowDiscountIap();
}

void PackView::Take(PurchaseType type) {
    if (taker ? taker(id, type, this) : ShopService::TakePack(family, id, type, this))
        UpdateView();
}

void PackView::Pop(const RewardToken& token) {
    if (!closesWindow || token.Get() != this)
        return;
    // The window goes with this view: what follows its closing runs on its own.
    RunInApp([](std::optional<Event<>> closed) -> Task<> {
        co_await UILoader::PopModal("pack");
        if (closed)
            AppBus().Emit(*closed);
    }(afterClose));
}

// A family's packs.

void PackList::OnAttach() {
    views.name = "pack";
    AsRow(Theme::Gap::Medium).Align(Anchor::Top).FillY();
    empty = Theme::Text(*this, ShopText("no_packs")).Named("no_packs").Hidden();
    // In a list of its own, it shows whole cards at either end of the scroll.
    const Ref<Object> parent = Owner().Parent();
    if (const Ref<ScrollView> list = parent ? parent->Get<ScrollView>() : Ref<ScrollView>{})
        parent->Add<WholeItems>(
            list, [self = Ref<PackList>(this)] { return self ? self->Cards() : std::vector<Ref<Widget>>{}; });
}

std::vector<Ref<Widget>> PackList::Cards() const {
    return {views.All().begin(), views.All().end()};
}

void PackList::OnEnable() {
    InitOrUpdateView();
}

void PackList::InitOrUpdateView() {
    static const std::vector<PackTemplateConfig> none;
    const std::vector<PackTemplateConfig>* shown = packs ? packs() : &ShopService::Packs(family);
    if (!shown || (!packs && shown->empty()))
        Log::Error("LOAD PACK FAIL " + std::string(family.collection));
    const std::vector<PackTemplateConfig>& list = shown ? *shown : none;
    empty->Show(list.empty());
    views.Show(
        *this, list,
        [this](PackView& view, const PackTemplateConfig& pack) {
            view.SetData(pack.id);
            if (showsValues)
                view.ShowsValue();
            if (showsRenewal)
                view.ShowsRenewal();
            if (cardWidth > 0)
                view.CardWidth(cardWidth);
        },
        family, 0);
}

// The milestones.

void MilestoneView::OnAttach() {
    AsColumn(Theme::Gap::Small);
    auto& button = Theme::RoundButton(*this, fmt::format("milestone_{}", config.mileStone), Theme::Glyph("chest_shut"),
                                      Theme::Tone::Blue, 76);
    button.SetCaption(std::to_string(config.mileStone)).OnClick([this] {
        if (ShopService::ClaimMilestone(family, config.mileStone, this) == ShopService::MilestoneClaim::NotReached)
            RewardsService::ShowToast(config.GetRewards());
        UpdateView();
    });
    chest = button;
    claimed = Theme::Dot(button);
    UpdateView();
}

void MilestoneView::UpdateView() {
    auto& button = static_cast<Theme::IconButton&>(*chest);
    const bool reached = ShopService::MilestoneFill(family, config.mileStone, startPoint) >= 1;
    const bool taken = reached && ShopService::GetClaimedReward(family, config.mileStone);
    button.Icon().SetPicture(Theme::Glyph(taken ? "chest_open" : reached ? "chest_gold_shut" : "chest_shut"));
    button.SetTone(taken ? Theme::Tone::Grey : reached ? Theme::Tone::Gold : Theme::Tone::Blue);
    claimed->Show(reached && !taken);
}

void MilestoneTrack::OnAttach() {
    Image& well = Theme::Well(*this);
    AsRow(0).FillX();
    well.AsRow(Theme::Gap::Medium).Padding({16, 6, 16, 22});
    Widget& points = Theme::Column(well, 0).Width(220);
    total = Theme::Caption(points);
    bar = Theme::ProgressBar(points, Theme::Tone::Gold).FillX();
    int start = 0;
    for (const TotalPurchasedDWMConfig& config : ShopService::Milestones(family)) {
        rows.push_back(well.AddChild<MilestoneView>("milestone", family, config, start));
        start = config.mileStone;
    }
}

void MilestoneTrack::OnEnable() {
    for (const AnyEvent event : Refreshers(family))
        AppBus().Listen(event, this, [this] { InitOrUpdateView(); });
    InitOrUpdateView();
}

void MilestoneTrack::InitOrUpdateView() {
    total->SetText(Localization::Get("shop", "milestone_total", ShopService::GetPurchaseIAPCountWithType(family)));
    bar->SetValue(ShopService::MilestoneTrack(family));
    for (const auto& row : rows)
        row->UpdateView();
}

// The shop's page.

void AddPeriodicPacksTab(ButtonContainer& tabs, Widget& pages) {
    Widget& page = Theme::Column(pages, Theme::Gap::Small).Named("periodic_pack_page").Cover().Align(Anchor::Top);
    auto& periods = page.AddChild<ButtonContainer>("period_tabs");
    Widget& lists = page.AddChild("period_pages").Fill();
    const char* names[] = {"TabDailyPack", "TabWeeklyPack", "TabMonthlyPack"};
    const char* texts[] = {"tab_daily", "tab_weekly", "tab_monthly"};
    for (std::size_t index = 0; index < ShopFamilies::Periodic.size(); ++index) {
        const PackFamily& family = *ShopFamilies::Periodic[index];
        Widget& list = Theme::Column(lists, Theme::Gap::Medium)
                           .Named(fmt::format("{}_page", family.source))
                           .Cover()
                           .Align(Anchor::Top);
        list.AddChild<MilestoneTrack>("milestones", family);
        Theme::ScrollRow(list).FillX().AddChild<PackList>("packs", family).ShowsRenewal();
        periods.AddTab(names[index], ShopText(texts[index]), list);
    }
    tabs.AddTab("TabPacks", ShopText("tab_packs"), page, Theme::Glyph("chest_gold_shut"))
        .With<NotificationView>(NotificationType::DWMPack, Refreshers(ShopFamilies::DailyPack));
}

} // namespace duskhold
