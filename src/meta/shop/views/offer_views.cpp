#include "meta/shop/views/offer_views.h"

#include <algorithm>

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "core/time/time_manager.h"
#include "meta/shop/daily_deals.h"
#include "meta/shop/views/pack_views.h"
#include "meta/shop/views/shop_text.h"
#include "ui/economy/money_bar.h"
#include "ui/economy/reward_screens.h"
#include "ui/widgets/notification.h"
#include "ui/widgets/progress_view.h"
#include "ui/widgets/tabs.h"
#include "ui/windows/go_to_service.h"
#include "ui/windows/modal_key.h"

namespace duskhold {

using namespace engine;

namespace {

/// The id of a family's first pack on show, or 0.
int FirstPackId(const PackFamily& family) {
    const std::vector<PackTemplateConfig>& packs = ShopService::Packs(family);
    return packs.empty() ? 0 : packs.front().id;
}

/// A clock and the time left, on a dark pill.
Ref<ProgressView> CountdownChip(Theme::Parent parent, std::string name) {
    Image& pill = Theme::Pill(parent).Named(std::move(name));
    Theme::Icon(pill, Theme::Glyph("hourglass"), Theme::IconSize::Small);
    return pill.Owner().Add<ProgressView>(ProgressView::Parts{.timeCountDown = Theme::Value(pill)});
}

/// Lists the deals of the group on show again, a few frames after a re-roll or a new day, once the counts settle.
class DealsRefresh final : public Component {
public:
    explicit DealsRefresh(Ref<PackList> list) : list(list) {}

private:
    void OnEnable() override {
        for (const AnyEvent event : {AnyEvent(DailyDeals::RerollDailyDeal), AnyEvent(PlayerTime::ResetDailyFeature)})
            AppBus().Listen(event, this, [this] { Run(Refresh()); });
        list->Show(ConditionService::OfferIsValid(OfferType::DailyDeal));
    }
    void OnDisable() override { AppBus().StopAll(this); }
    Task<> Refresh() {
        co_await WaitFrames(4);
        list->InitOrUpdateView();
    }

    Ref<PackList> list;
};

/// What the shop's red dots and the offers' entries look again after.
std::vector<AnyEvent> OfferEvents() {
    return {ShopService::PackTaken,
            ShopService::PurchasedIapSuccess,
            DailyDeals::RerollDailyDeal,
            PlayerTime::ResetDailyFeature,
            TimeManager::ConnectTimeSuccess,
            LimitedPacks::ForceStartLimitedPack,
            LimitedPacks::CheckLimitedOffersRunning};
}

} // namespace

// The re-roll.

void ReRollDailyDealBtn::OnAttach() {
    AsRow(0);
    const auto reroll = [this](PurchaseType type) {
        return [this, type] {
            if (DailyDeals::Reroll(type))
                UpdateView();
        };
    };
    rollFree = Theme::Button(*this, "reroll_free_btn", {}, Theme::Tone::Gold).OnClick(reroll(PurchaseType::Free));
    rollAds = Theme::Button(*this, "reroll_ads_btn", {}, Theme::Tone::Blue)
                  .SetIcon(Theme::Glyph("video"))
                  .OnClick(reroll(PurchaseType::Ads));
    rollGem = AddChild<PriceButton>("reroll_gem_btn", ShopText("reroll"), Theme::Tone::Green);
    rollGem->OnClick(reroll(PurchaseType::Currency));
    disable = Theme::Button(*this, "reroll_disabled", ShopText("reroll_none"), Theme::Tone::Grey);
    disable->SetInteractable(false);
}

void ReRollDailyDealBtn::OnEnable() {
    for (const AnyEvent event : {AnyEvent(DailyDeals::RerollDailyDeal), AnyEvent(PlayerTime::ResetDailyFeature)})
        AppBus().Listen(event, this, [this] { UpdateView(); });
    UpdateView();
}

void ReRollDailyDealBtn::OnDisable() {
    AppBus().StopAll(this);
}

void ReRollDailyDealBtn::UpdateView() {
    const std::optional<PackData> option = DailyDeals::RerollOption();
    const PurchaseType type = option ? option->purchaseType : PurchaseType::None;
    const std::string count = DailyDeals::RerollCountText();
    rollFree->SetText(ShopText("reroll_free") + " " + count).Show(type == PurchaseType::Free);
    rollAds->SetText(ShopText("reroll") + " " + count).Show(type == PurchaseType::Ads);
    if (const RollDailyDealsConfig* config = DailyDeals::RerollConfig())
        rollGem->SetPrice(config->costRequire.GetResource());
    rollGem->Show(type == PurchaseType::Currency);
    disable->Show(type == PurchaseType::None);
}

void AddDailyDealsTab(ButtonContainer& tabs, Widget& pages) {
    Widget& page = Theme::Column(pages, Theme::Gap::Medium).Named("daily_deal_page").Cover().Align(Anchor::Top);
    Image& head = Theme::Well(page);
    head.AsRow(Theme::Gap::Large).Padding({20, 8}).FillX();
    Theme::Heading(head, ShopText("daily_deal_title"));
    Theme::Spacer(head);
    Theme::RoundButton(head, "watch_ads_pack_btn", "Graphics/IconShop/limited_pack_watch_ads", Theme::Tone::Blue, 60)
        .OnClick([] { UILoader::ShowModal(LimitedPacks::WatchAds.modal); })
        .With<WatchAdsLimitedPackButton>();
    head.AddChild<ReRollDailyDealBtn>("reroll");
    auto& list = Theme::ScrollRow(page).FillX().AddChild<PackList>("packs", ShopFamilies::DailyDeals).ShowsRenewal();
    page.Owner().Add<DealsRefresh>(list);
    tabs.AddTab("TabDailyDeal", ShopText("tab_daily_deal"), page, "Graphics/IconShop/daily_deal")
        .With<NotificationView>(NotificationType::DailyDeal, OfferEvents())
        .With<EnablePacksWithCondition>(OfferType::DailyDeal, OfferEvents());
}

void WatchAdsLimitedPackButton::OnCreate() {
    for (const AnyEvent event : {AnyEvent(ShopService::PackTaken), AnyEvent(MoneyService::UpdateResource)})
        AppBus().Listen(event, this, [this] { UpdateView(); });
    UpdateView();
}

void WatchAdsLimitedPackButton::UpdateView() {
    Owner().SetActive(ConditionService::OfferIsValid(OfferType::WatchAds) && !ShopService::HasNoAds());
}

// The first-purchase bonus.

void ScreenFirstPurchased::OnAttach() {
    auto& window =
        Theme::Window(*this, ShopText("first_purchase"), Theme::WindowWidth::Small, {.ribbon = Theme::Tone::Gold});
    Theme::Rays(window, 360);
    pack =
        window.AddChild<PackView>("pack_view", ShopFamilies::FirstPurchased, FirstPackId(ShopFamilies::FirstPurchased));
    note = Theme::Text(window, ShopText("first_purchase_note"));
    goTo =
        Theme::Button(window, "go_to_btn", ShopText("first_purchase_go"), Theme::Tone::Green).Large().OnClick([this] {
            Run(OnGoTo());
        });
}

void ScreenFirstPurchased::OnEnable() {
    for (const AnyEvent event : {AnyEvent(ShopService::PurchasedIapSuccess), AnyEvent(ShopService::PackTaken)})
        AppBus().Listen(event, this, [this] { UpdateView(); });
    AppBus().Listen(ShopService::PackTaken, this, [](const PackTake& take) {
        if (take.module == ShopFamilies::FirstPurchased.module && take.type == PurchaseType::Free)
            AppBus().Emit(ClaimFirstPurchased);
    });
    AppBus().Listen(ScreenShowReward::ToastRewardPopSuccess, this, &ScreenFirstPurchased::Pop);
    UpdateView();
}

void ScreenFirstPurchased::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenFirstPurchased::UpdateView() {
    const bool locked = !ShopService::IsPurchasedIap();
    goTo->Show(locked);
    note->Show(locked);
    pack->UpdateView();
}

void ScreenFirstPurchased::Pop(const RewardToken& token) {
    if (token.Get() == pack.Get())
        Run(ClosePop());
}

Task<> ScreenFirstPurchased::ClosePop() {
    if (co_await Close())
        AppBus().Emit(PopFirstPurchased);
}

Task<> ScreenFirstPurchased::OnGoTo() {
    if (ConditionService::OfferIsValid(OfferType::StarterPack) && UILoader::Exists(ModalKey::OfferStarterPack)) {
        // The bonus stays open beneath, and the next automatic offer is skipped.
        ShopService::SetShowStarterPack(true);
        ShopService::SetIgnoreAutoOffer(true);
        co_await UILoader::ShowModal(ModalKey::OfferStarterPack);
    } else if (co_await Close()) {
        GoToService::Go(GoToType::Shop);
    }
}

// A limited offer.

void ScreenLimitedPack::OnAttach() {
    auto& window =
        Theme::Window(*this, ShopText(kind.title), Theme::WindowWidth::Small, {.ribbon = Theme::Tone::Violet});
    rays = Theme::Rays(window, 360);
    if (kind.timed) {
        Widget& row = Theme::Row(window, Theme::Gap::Small).Named("countdown");
        Theme::Caption(row, ShopText("limited_ends_in"));
        view = CountdownChip(row, "time_left");
        countdown = row;
    }
    pack = window.AddChild<PackView>("pack_view", *kind.family, FirstPackId(*kind.family));
    ended = Theme::Heading(window, ShopText("limited_over")).Named("offer_over").Hidden();
    // Over the whole window once the offer is over, until the window has gone.
    cover = AddChild("cover").Cover().BlockPresses().Hidden();
}

void ScreenLimitedPack::OnEnable() {
    AppBus().Listen(ScreenShowReward::ToastRewardPopSuccess, this, &ScreenLimitedPack::Pop);
    AppBus().Listen(ShopService::PackTaken, this, [this](const PackTake& take) {
        if (take.module == kind.family->module && take.type == PurchaseType::IAP)
            AppBus().Emit(kind.purchased);
    });
    const bool valid = IsValid();
    pack->Show(valid);
    rays->Show(valid);
    ended->Show(!valid);
    if (countdown)
        countdown->Show(valid);
}

void ScreenLimitedPack::OnDisable() {
    AppBus().StopAll(this);
    thread.Dispose();
    thread = {};
}

bool ScreenLimitedPack::IsValid() {
    if (!kind.timed)
        return ConditionService::OfferIsValid(kind.offerType);
    if (!ConditionService::OfferIsValid(kind.offerType))
        return false;
    const auto seconds = static_cast<float>(std::max<std::int64_t>(ShopService::GetLimitedPackDuration(kind), 0));
    thread.Dispose();
    thread = ThreadService::Timer(seconds, engine::TimeBase::Real, kind.countdown)
                 .Subscribe([this] { Run(CloseWhenOnTop(true)); })
                 .AddTo(Ref<Component>(this))
                 .Start();
    view->SetSource(thread.Adapter());
    return true;
}

void ScreenLimitedPack::Pop(const RewardToken& token) {
    if (token.Get() == pack.Get())
        Run(CloseWhenOnTop(false));
}

Task<> ScreenLimitedPack::CloseWhenOnTop(bool ends) {
    if (std::exchange(closing, true))
        co_return;
    cover->Show();
    // Another window may lie above this one, such as the reward screen of a take made just before the end: this one
    // waits for it, and never closes it.
    co_await WaitUntil([this] {
        const Ref<ModalContainer> modals = UILoader::Modals();
        return !modals || (modals->Current().Get() == this && !modals->IsInTransition());
    });
    if (co_await Close() && ends)
        AppBus().Emit(kind.ended);
}

// The home screen's entries.

namespace {

constexpr float TimeLeftHeight = 26;

/// Shows its button while a limited offer is on show, with that offer's time left.
class LimitedOfferEntry final : public Component {
    void OnAttach() override {
        // The time left hangs under the caption, and the button keeps the room for it.
        Theme::IconButton& button = *Owner().Get<Theme::IconButton>();
        const float below = button.Hanging() + Theme::Gap::Small + TimeLeftHeight;
        Image& tag = Theme::Tag(button, {}, Theme::Tone::Red).Named("time_left").Height(TimeLeftHeight);
        tag.At(Anchor::Bottom, {0, below});
        button.Hang(below);
        view = tag.Owner().Add<ProgressView>(ProgressView::Parts{.timeCountDown = tag.Owner().GetInChildren<Label>()});
        for (const AnyEvent event : OfferEvents())
            AppBus().Listen(event, this, [this] { UpdateView(); });
        for (const LimitedKind& kind : LimitedPacks::Timed)
            AppBus().Listen(kind.ended, this, [this] { UpdateView(); });
    }
    void OnEnable() override { UpdateView(); }
    void UpdateView() {
        const LimitedKind* kind = LimitedPacks::OnOffer();
        Owner().SetActive(kind != nullptr);
        if (!kind)
            return;
        // In the window's last second, look again once it is over.
        const auto seconds = static_cast<float>(std::max<std::int64_t>(ShopService::GetLimitedPackDuration(*kind), 1));
        thread = ThreadService::Timer(seconds, engine::TimeBase::Real, "LimitedOfferEntry")
                     .Subscribe([this] { UpdateView(); })
                     .Start();
        view->SetSource(thread.Adapter());
        Owner().Get<Theme::IconButton>()->Icon().SetPicture("Graphics/IconShop/" + std::string(kind->family->source));
    }

    Ref<ProgressView> view;
    ProgressThread thread;
};

} // namespace

void AddFirstPurchasedEntry(Theme::IconButton& button) {
    button.Owner().Add<EnablePacksWithCondition>(OfferType::FirstPurchase, OfferEvents());
}

void AddLimitedOfferEntry(Theme::IconButton& button) {
    button.Owner().Add<LimitedOfferEntry>();
}

void OpenLimitedOffer() {
    if (const LimitedKind* kind = LimitedPacks::OnOffer())
        UILoader::ShowModal(kind->modal);
}

void RegisterOfferScreens() {
    UILoader::Register<ScreenFirstPurchased>(ModalKey::OfferFirstPurchased);
    for (const LimitedKind& kind : LimitedPacks::Kinds)
        UILoader::Register<ScreenLimitedPack>(kind.modal, std::cref(kind));
}

} // namespace duskhold
