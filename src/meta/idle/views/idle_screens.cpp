/*
 * Draws the idle camp as a collecting window, a quick-earning window and a small summary under a
 * home button. The views ask `IdleRewardService` for the amounts and hand it the presses; its
 * announcement on the application's bus then makes the collecting window and the summary redraw.
 * Those two call `StartThread` when enabled and share the one timer, which the summary takes away
 * when disabled. Each also runs a loop of one second, since the passing of an hour reaches them by
 * no event.
 */
#include "meta/idle/views/idle_screens.h"

#include <fmt/format.h>

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"
#include "core/time/player_time.h"
#include "core/time/time_manager.h"
#include "core/time/time_utils.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/world_map_service.h"
#include "meta/idle/idle_reward_service.h"
#include "meta/idle/player_idle_reward.h"
#include "ui/economy/money_bar.h"
#include "ui/economy/rewards_view.h"
#include "ui/widgets/progress_view.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr Localization::Table IdleText{"idle"};

std::string Amount(float value) {
    return U::FormatNumber(value, RoundingType::NotRounding, 2);
}

std::string PerHour(float value) {
    return Format(IdleText("per_hour"), Amount(value));
}

// The pictures are numbered from 0 to one less than this, so a higher count needs further pictures
// under the same name.
constexpr int ChestStages = 4;

} // namespace

std::string IdleChestPicture(float fill) {
    // The cast rounds down: a fill of 0.625 gives 2.5 and so picture 2, and the last picture shows
    // from three quarters on. The clamp keeps a fill of exactly 1 from asking for picture 4, and a
    // negative fill at picture 0.
    const int stage = std::clamp(static_cast<int>(fill * ChestStages), 0, ChestStages - 1);
    return fmt::format("Graphics/IdleReward/idle_chest_{}", stage);
}

void ScreenIdleReward::OnAttach() {
    auto& window = Theme::Window(*this, Localization::Get("common", "idlereward"), Theme::WindowWidth::Medium);
    // `content` and `waiting` are siblings in the window, so that `Refresh` can swap one for the
    // other as a whole.
    content = Theme::Column(window, Theme::Gap::Medium);
    Widget& top = Theme::Row(*content, Theme::Gap::Large);
    Widget& camp = Theme::Column(top, Theme::Gap::Small);
    chest = Theme::Icon(camp, IdleChestPicture(0), 200);
    Slider& bar = Theme::ProgressBar(camp, Theme::Tone::Gold).Width(240);
    progressBar = bar;
    Label& countdown = Theme::Value(bar);
    progressView = bar.Owner().Add<ProgressView>(
        ProgressView::Parts{.slider = bar, .timeCountDown = countdown, .isSetRangeTime = true});
    progressMax = Theme::Tag(camp, IdleText("full"), Theme::Tone::Gold);

    Widget& stats = Theme::Column(top, Theme::Gap::Small).Width(380);
    valueGoldPerMinTxt =
        Theme::StatRow(stats, Resource::Money(MoneyType::Gold, 0).ResourceKey(), IdleText("gold_rate"));
    valueScrollPerMinTxt =
        Theme::StatRow(stats, Resource::Money(MoneyType::RandomScrollItem, 0).ResourceKey(), IdleText("scroll_rate"));
    earnMaxTxt = Theme::StatRow(stats, Theme::Glyph("chest_open"), IdleText("earn_max"));
    timeMaxTxt = Theme::StatRow(stats, Theme::Glyph("hourglass"), IdleText("time_max"));

    Theme::Caption(*content, IdleText("earned"));
    views = Theme::Well(*content).AddChild<RewardsView>("rewards", Theme::IconSize::Cell);

    Widget& buttons = Theme::Row(*content, Theme::Gap::Medium);
    Theme::Button(buttons, "quick_earning_btn", IdleText("quick"), Theme::Tone::Blue)
        .SetIcon(Theme::Glyph("hourglass"))
        .OnClick([] { UILoader::ShowModal(ModalKey::QuickEarning); });
    claimBtn = Theme::Button(buttons, "claim_btn", Localization::Get("common", "collect"), Theme::Tone::Gold)
                   .Large()
                   .OnClick([this] {
                       // A successful claim has already run `Refresh` through the bus, which gives
                       // the bar the new timer. `UpdateView` alone would redraw the numbers but
                       // leave the bar on its old source.
                       IdleRewardService::Claim();
                       UpdateView();
                   });
    claimAdsBtn = Theme::Button(buttons, "claim_ads_btn", IdleText("collect_double"), Theme::Tone::Violet)
                      .SetIcon(Theme::Glyph("video"))
                      .OnClick([this] {
                          // The video ends later, when this window may be gone, so the callback
                          // holds a `Ref` and tests it before redrawing.
                          IdleRewardService::ClaimWithAds([self = Ref(this)] {
                              if (self)
                                  self->Refresh();
                          });
                      });

    // In place of all that while the game has no time to count from.
    waiting = window.AddChild("idle_waiting").AsColumn(Theme::Gap::Medium).FillX();
    Theme::Icon(*waiting, Theme::Glyph("hourglass"), Theme::IconSize::Large);
    Theme::Text(*waiting, IdleText("no_clock"));
    waiting->Hide();
}

void ScreenIdleReward::OnEnable() {
    AppBus().Listen(IdleRewardService::ClaimIdleReward, this, &ScreenIdleReward::Refresh);
    // The clock may come in while the window is open. `StartThread` could not start a count
    // without it, so it is run again then, and the waiting text gives way to the content.
    AppBus().Listen(TimeManager::ConnectTimeSuccess, this, &ScreenIdleReward::Restart);
    IdleRewardService::StartThread();
    Refresh();
    Run(KeepUpdated());
}

// The timer is left alone here, because the summary on the home button may still be reading it.
void ScreenIdleReward::OnDisable() {
    AppBus().StopAll(this);
    StopRoutines();
}

Task<> ScreenIdleReward::KeepUpdated() {
    for (;;) {
        co_await WaitRealSeconds(1);
        // The light redraw is enough each second; setting the bar's source again is left to
        // `Refresh`, which runs when the timer may have been replaced.
        UpdateView();
    }
}

void ScreenIdleReward::Restart() {
    IdleRewardService::StartThread();
    Refresh();
}

void ScreenIdleReward::Refresh() {
    const bool known = IdleRewardService::IsStartKnown();
    content->Show(known);
    waiting->Show(!known);
    if (!known)
        return;
    const ProgressThread& thread = IdleRewardService::Thread();
    // Past the cap there is nothing left to count down, and `UpdateView` hides the bar in favour
    // of the tag.
    if (thread && !IdleRewardService::IsMax())
        progressView->SetSource(thread.Adapter());
    UpdateView();
}

void ScreenIdleReward::UpdateView() {
    // The loop keeps ticking behind the waiting text too, where there are no amounts to show.
    if (!IdleRewardService::IsStartKnown())
        return;
    const float maps = static_cast<float>(U::GetMapPassed());
    for (const RewardWithBonus& entry : IdleRewardService::GetRewardsBonus()) {
        // Each hour adds as many units as maps passed, so a bonus of 2 with 12 maps reads 24 per
        // hour. Gold takes the coin multiplier as well, to agree with `GetReward`. An entry of
        // another kind has no rate row but still appears in the list of rewards below.
        if (entry.reward.Is(MoneyType::RandomScrollItem))
            valueScrollPerMinTxt->SetText(PerHour(entry.valueBonus * maps));
        else if (entry.reward.Is(MoneyType::Gold))
            valueGoldPerMinTxt->SetText(PerHour(entry.valueBonus * maps * MoneyService::CoinMultiplier()));
    }
    earnMaxTxt->SetText(Amount(IdleRewardService::GetIdleRewardMax()));
    timeMaxTxt->SetText(TimeUtils::ToTimeSpanString(IdleRewardService::IdleDurationTime()));
    // The plain amount, also beside the doubling button: the factor of 2 is applied only when the
    // video pays.
    views->InitOrUpdateView(IdleRewardService::GetRewardList());
    // Grey until a whole hour has been earned, as the collection itself refuses.
    const Theme::Tone gold = IdleRewardService::GetMultiplierReward() > 0 ? Theme::Tone::Gold : Theme::Tone::Grey;
    claimBtn->SetTone(gold);
    claimAdsBtn->SetTone(gold == Theme::Tone::Gold ? Theme::Tone::Violet : Theme::Tone::Grey);

    const bool full = IdleRewardService::IsMax();
    const bool running = IdleRewardService::Thread() && !full;
    progressBar->Show(running);
    progressMax->Show(!running);
    // At least 1, so that a cap of 0 in the table does not divide by zero below.
    const auto span = static_cast<float>(std::max<std::int64_t>(IdleRewardService::IdleDurationTime(), 1));
    // The time left is turned into the part filled: 3 hours left of 8 give 1 - 0.375 = 0.625.
    chest->SetPicture(IdleChestPicture(1 - static_cast<float>(IdleRewardService::GetRangeTimeMax()) / span));
}

void IdleRewardInfoView::OnAttach() {
    Widget& button = *Owner().Get<Widget>();
    // Under the button's caption the count, and under the count the tag of a full chest; the button keeps the room
    // for both, so that neither lies over a text.
    constexpr float Height = 24;
    const Ref<Theme::IconButton> round = Owner().Get<Theme::IconButton>();
    // Measured downward from the button: with 20 already hanging and a gap of 8, the count sits at
    // 20 + 8 + 24 = 52, and the room reserved at the end is 52 + 8 + 24 = 84, which takes in the
    // tag.
    const float below = (round ? round->Hanging() : 0) + Theme::Gap::Small + Height;
    hide = button.AddChild("idle_info").Size(112, Height).At(Anchor::Bottom, {0, below});
    bar = Theme::ProgressBar(*hide, Theme::Tone::Gold).Size(112, Height);
    valueTxt = Theme::Value(*bar);
    // The count's timer runs only over what is left of the cap, so the bar measures it against the whole cap: five
    // hours of eight away show five eighths.
    progressView = bar->Owner().Add<ProgressView>(ProgressView::Parts{.slider = bar, .isSetRangeTime = true});
    progressMax =
        Theme::Tag(*hide, IdleText("full"), Theme::Tone::Gold).At(Anchor::Bottom, {0, Height + Theme::Gap::Small});
    if (round)
        round->Hang(below + Theme::Gap::Small + Height);
}

void IdleRewardInfoView::OnEnable() {
    // While the feature is locked the summary starts no timer, listener or loop, so an unlocking
    // shows the next time it is enabled.
    if (!FeatureService::IsUnlockFeature(FeatureType::IdleReward)) {
        hide->Hide();
        return;
    }
    IdleRewardService::StartThread();
    AppBus().Listen(IdleRewardService::ClaimIdleReward, this, &IdleRewardInfoView::Refresh);
    AppBus().Listen(TimeManager::ConnectTimeSuccess, this, [this] {
        IdleRewardService::StartThread();
        Refresh();
    });
    Refresh();
    Run(FollowTheHours());
}

void IdleRewardInfoView::OnDisable() {
    AppBus().StopAll(this);
    StopRoutines();
    // Under the same condition as the start in `OnEnable`: a summary that is locked has no timer
    // of its own to take away.
    if (FeatureService::IsUnlockFeature(FeatureType::IdleReward))
        IdleRewardService::RemoveThread();
}

Task<> IdleRewardInfoView::FollowTheHours() {
    // The hours are counted on the wall clock, which a frame's time does not follow while the game sleeps.
    for (;;) {
        co_await WaitRealSeconds(1);
        // The units are compared, not the hours, so a newly passed map counts as a change too: 5
        // hours with 12 maps give 60, with 13 maps 65. Both sides come from the same whole-number
        // product, so the exact comparison of floats holds.
        if (IdleRewardService::GetMultiplierReward() != shown) {
            Refresh();
            AppBus().Emit(IdleRewardService::IdleHourPassed);
        }
    }
}

void IdleRewardInfoView::Refresh() {
    if (!IdleRewardService::IsStartKnown()) {
        hide->Hide();
        return;
    }
    const ProgressThread& thread = IdleRewardService::Thread();
    const bool running = thread && !IdleRewardService::IsMax();
    // A running timer drives the bar through its adapter; otherwise the bar is set to full by
    // hand, next to the tag.
    if (running)
        progressView->SetSource(thread.Adapter());
    else
        bar->SetValue(1);
    progressMax->Show(!running);
    hide->Show();
    // Remembered as drawn, so that `FollowTheHours` measures the next change against what the
    // player sees.
    shown = IdleRewardService::GetMultiplierReward();
    valueTxt->SetText("×" + Amount(shown));
}

void ScreenQuickEarningIdleReward::OnAttach() {
    auto& window = Theme::Window(*this, IdleText("quick_title"), Theme::WindowWidth::Small);
    Theme::Icon(window, Theme::Glyph("hourglass"), Theme::IconSize::Large);
    // The minutes serve the description only; the size of the block comes from
    // `GetQuickRewardPerMin`.
    Theme::Text(window, Localization::Get("common", "quick_idle_earn_des", IdleRewardService::GetQuickEarnMin()));
    views = Theme::Well(window).AddChild<RewardsView>("rewards", Theme::IconSize::Cell);
    Widget& buttons = Theme::Row(window, Theme::Gap::Medium);
    Widget& adsSide = Theme::Column(buttons, Theme::Gap::Small);
    watchAds = Theme::Button(adsSide, "watch_ads_btn", IdleText("free_daily"), Theme::Tone::Violet)
                   .SetIcon(Theme::Glyph("video"))
                   .OnClick([this] {
                       IdleRewardService::QuickClaimWithAds([self = Ref(this)] {
                           if (self)
                               self->Refresh();
                       });
                   });
    // Takes the place of the video button once today's earning is used, and a press explains why
    // instead of doing nothing.
    hideWatchAds = Theme::Button(adsSide, "watched_btn", IdleText("come_back"), Theme::Tone::Grey).OnClick([] {
        UILoader::ShowNotification(Localization::Get("common", "not_available"));
    });
    time = adsSide.AddChild<TimeToNextReset>("time", ResetPeriod::Day);
    quickClaim = buttons.AddChild<PriceButton>("quick_claim_btn", IdleText("use_ticket"), Theme::Tone::Gold, true);
    // Only the label of the price: the service charges its own `SkipTicketPrice`, so the two have
    // to be changed together.
    quickClaim->SetPrice(Resource::Money(MoneyType::SkipTicket, 1));
    quickClaim->OnClick([this] {
        IdleRewardService::ClaimWithSkipTicket();
        Refresh();
    });
}

void ScreenQuickEarningIdleReward::OnEnable() {
    // Tickets gained or spent elsewhere change the button's tone, and the daily reset brings the
    // video button back, both while the window stays open.
    AppBus().Listen(MoneyService::UpdateResource, this, &ScreenQuickEarningIdleReward::Refresh);
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, &ScreenQuickEarningIdleReward::Refresh);
    Refresh();
}

void ScreenQuickEarningIdleReward::OnDisable() {
    AppBus().StopAll(this);
}

void ScreenQuickEarningIdleReward::Refresh() {
    const bool used = !IdleRewardService::CanQuickClaimWithAds();
    watchAds->Show(!used);
    hideWatchAds->Show(used);
    time->Show(used);
    // Worked out anew each time, as the block grows with the maps passed and its gold with the
    // coin multiplier.
    views->InitOrUpdateView(IdleRewardService::GetQuickEarnRewardList());
    // Grey without a ticket; a press then says what is missing.
    quickClaim->SetTone(IdleRewardService::CanClaimWithSkipTicket() ? Theme::Tone::Gold : Theme::Tone::Grey);
}

// Has to run before either key is shown; the collecting window itself opens the other by
// `ModalKey::QuickEarning`. The summary is a component and not a window, so it is not registered
// here.
void RegisterIdleScreens() {
    UILoader::Register<ScreenIdleReward>(ModalKey::IdleReward);
    UILoader::Register<ScreenQuickEarningIdleReward>(ModalKey::QuickEarning);
}

} // namespace duskhold
