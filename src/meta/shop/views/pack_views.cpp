#include "meta/shop/views/pack_views.h"

#include <fmt/format.h>

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "core/time/player_time.h"
#include "ui/economy/purchase_template.h"
#include "ui/economy/reward_screens.h"
#include "ui/economy/rewards_view.h"
#include "ui/theme/theme.h"
#include "ui/widgets/notification.h"
#include "ui/widgets/tabs.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using namespace engine;

namespace {

std::string Text(std::string_view key) {
    return Localization::Get("shop", key);
}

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

} // namespace

// One pack.

void PackView::OnAttach() {
    Image& card = Theme::Card(*this);
    // Sold-out cards keep the height of the others.
    AsColumn(0).Width(300).FillY();
    card.AsColumn(Theme::Gap::Small).Fill().Padding(Theme::Gap::Medium).Align(Anchor::Top);
    picture = Theme::Icon(card, {}, Theme::IconSize::Large);
    face = card.AddChild<PurchaseTemplate>("face");
    face->InitButtons([this] { Take(PurchaseType::Ads); }, [this] { Take(PurchaseType::Currency); },
                      [this] { Take(PurchaseType::IAP); }, [this] { Take(PurchaseType::Free); });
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

PackView& PackView::WithArt(std::string path, std::string name, Vec2 size) {
    artPath = std::move(path);
    artName = std::move(name);
    picture->Size(size.x, size.y);
    UpdateView();
    return *this;
}

void PackView::UpdateView() {
    const PackTemplateConfig* pack = ShopService::FindPack(family, id);
    if (!pack || pack->purchaseList.empty())
        return;
    const std::vector<Reward>& rewards = pack->Rewards();
    std::string name = !artName.empty() ? artName : pack->localize.empty() ? std::string() : Text(pack->localize);
    if (name.empty() && !rewards.empty())
        name = rewards.front().GetResource().GetNameLocalize();
    if (!artPath.empty())
        picture->SetPicture(artPath);
    else if (!rewards.empty())
        picture->SetPicture(rewards.front().GetResource().ResourceKey());
    const PurchaseType type = ShopService::CurrentOption(family, id);
    face->SetData({.purchaseType = type,
                   .activePack = ShopService::IsActivePack(family, id),
                   .localize = std::move(name),
                   .count = ShopService::CountText(family, id),
                   .require = pack->GetResource(),
                   .sale = pack->sale,
                   .rewards = rewards});
    face->ShowDiscountIap();
}

void PackView::Take(PurchaseType type) {
    if (ShopService::TakePack(family, id, type, this))
        UpdateView();
}

void PackView::Pop(const RewardToken& token) {
    if (closesWindow && token.Get() == this)
        UILoader::PopModal("pack");
}

// A family's packs.

void PackList::OnAttach() {
    views.name = "pack";
    AsRow(Theme::Gap::Medium).Align(Anchor::Top).FillY();
}

void PackList::OnEnable() {
    InitOrUpdateView();
}

void PackList::InitOrUpdateView() {
    views.Show(
        *this, ShopService::Packs(family),
        [](PackView& view, const PackTemplateConfig& pack) { view.SetData(pack.id); }, family, 0);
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
        Widget& list = Theme::Column(lists, Theme::Gap::Medium).Named(fmt::format("{}_page", family.source)).Cover();
        list.AddChild<MilestoneTrack>("milestones", family);
        Theme::ScrollRow(list).FillX().AddChild<PackList>("packs", family);
        periods.AddTab(names[index], Text(texts[index]), list);
    }
    tabs.AddTab("TabPacks", Text("tab_packs"), page, Theme::Glyph("chest_gold_shut"))
        .With<NotificationView>(NotificationType::DWMPack, Refreshers(ShopFamilies::DailyPack));
}

} // namespace duskhold
