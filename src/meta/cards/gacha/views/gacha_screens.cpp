/*
 * Draws the shop's draw panels, plays the reveal of what was drawn, and fills the windows for
 * rates and item details. A panel button asks `GachaService` for a draw; the service is handed
 * `Reveal` through `ConnectReveal`, which opens the reveal screen or restarts the one that is up.
 * The reveal walks through `Property.rewards` with `count`, running one routine per result, and
 * ends in a grid with its own draw panel, from which the circle can start again. Widgets are built
 * in `OnAttach` and filled in `OnPropertySet` or `ReCheck`, so attaching has to come first.
 * `RegisterGachaScreens` has to run before any of these modals is asked for.
 */
#include "meta/cards/gacha/views/gacha_screens.h"

#include <fmt/format.h>

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "core/text/color_utils.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "core/time/player_time.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"
#include "meta/items/item_service.h"
#include "meta/items/views/item_screens.h"
#include "meta/quests/publisher_service.h"
#include "ui/economy/icon_view.h"
#include "ui/economy/money_bar.h"
#include "ui/links.h"
#include "ui/theme/theme.h"
#include "ui/widgets/notification.h"
#include "ui/widgets/progress_view.h"
#include "ui/widgets/tabs.h"
#include "ui/windows/modal_key.h"

namespace duskhold {

using namespace engine;

namespace {

// The number of effect sets the reveal builds, for the rarity values 0 to 5. A value beyond that
// still plays: `SetupRarity` falls back to the first set and the sound is clamped to the last one.
constexpr int RarityCount = 6;
// Both the building of the effects and the lookup in `SetupRarity` join this prefix to the rarity
// number, so the two must go on using the same form.
constexpr char PrefixNameFx[] = "gacha_rarity_";
constexpr Color ColorBlack = Color::Rgb(0x000000), ColorWhite = Color::Rgb(0xffffff);

// The one place that holds the live reveal. `OnCreate` fills it and `OnDestroy` empties it, so a
// reader has to expect an empty reference.
Ref<ScreenGacha>& TheReveal() {
    static Ref<ScreenGacha> instance;
    return instance;
}

std::string Text(std::string_view key) {
    return Localization::Get("gacha", key);
}

// For example "shut" for a card draw at 4 gives "Graphics/Gacha/portal_shut_4", and for an item
// draw "Graphics/Gacha/chest_shut_4".
std::string RarityPath(std::string_view what, GachaMode mode, int rarity) {
    return fmt::format("Graphics/Gacha/{}_{}_{}", mode == GachaMode::Card ? "portal" : "chest", what, rarity);
}

/// What a panel is called, and the chest or portal that stands for it.
struct PanelLook {
    std::string title, description;
    std::string picture;
};

// Card draws have a single look, so the type is not consulted for them; only item draws tell
// normal from premium.
PanelLook LookOf(GachaMode mode, GachaType type) {
    if (mode == GachaMode::Card)
        return {Text("premium_card"), Text("premium_card_des"), RarityPath("shut", mode, 4)};
    if (type == GachaType::Normal)
        return {Text("normal_item"), Text("normal_item_des"), RarityPath("shut", mode, 1)};
    return {Text("premium_item"), Text("premium_item_des"), RarityPath("shut", mode, 4)};
}

/// A draw panel as the shop shows it: its name and rates over the chest, and the buttons below.
Widget& AddPanel(Widget& parent, std::string name, GachaMode mode, GachaType type) {
    const PanelLook look = LookOf(mode, type);
    Image& card = Theme::Card(parent).Named(std::move(name));
    card.AsColumn(Theme::Gap::Small).FillY().Width(540).Align(Anchor::Top);
    Widget& top = Theme::Row(card, Theme::Gap::Medium).FillX();
    Widget& about = Theme::Column(top, Theme::Gap::Small).FillX();
    Theme::Heading(about, look.title).AlignLeft();
    Theme::Caption(about, look.description).AlignLeft();
    Theme::RoundButton(top, "rate_btn", Theme::Glyph("book"), Theme::Tone::Blue, 56)
        .SetCaption(Text("rates"))
        .OnClick([mode, type] { ShowRates(mode, type); });
    Widget& stage = card.AddChild("stage").Fill();
    Theme::Rays(stage, 300).SetOpacity(0.35f);
    Theme::Icon(stage, look.picture, 190).At(Anchor::Centre).Named("chest");
    // Only the premium item panel carries the pity line; the normal item panel and the card panel
    // go without it.
    if (mode == GachaMode::Item && type == GachaType::Premium)
        card.AddChild<GachaGuaranteedTxt>("guaranteed", mode, type);
    // The location travels with each draw to `Reveal`, where `InShop` means that there is no
    // earlier reveal to restart or pop first.
    card.AddChild<Gacha1Controller>("draws", mode, type, GachaLocation::InShop);
    return card;
}

} // namespace

// The draw panel.

void Gacha1Controller::OnAttach() {
    AsColumn(Theme::Gap::Small);
    Widget& once = Theme::Row(*this, Theme::Gap::Small);
    Widget& tens = Theme::Row(*this, Theme::Gap::Small);
    freeBtn = Theme::Button(once, "free_btn", Text("free_draw"), Theme::Tone::Gold)
                  .SetIcon(Theme::Glyph("sparkle"))
                  .OnClick([this] {
                      Drew(GachaService::OnGachaFree(gachaMode, type1, gachaLocation, GachaCountType::Gacha1));
                  });
    auto& ads = Theme::Button(once, "ads_btn", Text("video_draw"), Theme::Tone::Violet).SetIcon(Theme::Glyph("video"));
    ads.OnClick([this] {
        const GachaTypeSubConfig* sub = GachaService::GetGachaTypeValue(gachaMode, type1, GachaCountType::Gacha1);
        // The button stays visible under its "come back" tag once the videos are used up, so a
        // press can still arrive here and has to be refused. A missing configuration is refused
        // the same way.
        if (!sub || GachaService::GachaWatchAdsCount(gachaMode, type1, GachaCountType::Gacha1) >= sub->adsCount)
            return UILoader::ShowNotification(Localization::Get("common", "can_not_claim"));
        // The callback runs when the video is over, and the panel may be gone by then. Holding a
        // reference and testing it, rather than using `this`, keeps the callback from touching a
        // destroyed widget.
        const Ref<Gacha1Controller> self = this;
        GachaService::OnGachaAds(gachaMode, type1, gachaLocation, GachaCountType::Gacha1, [self] {
            if (self)
                self->CheckCondition();
        });
    });
    adsBtn = ads;
    adsBadge = Theme::Pill(ads).At(Anchor::TopRight, {14, -22}).Named("ads_count");
    adsCount = Theme::Caption(*adsBadge);
    adsHide = Theme::Tag(ads, Text("come_back"), Theme::Tone::Grey).Named("ads_hide").At(Anchor::Centre);
    // The handler refers to the price member itself, not to a copy. It is attached once, while the
    // prices are still unset, and so each press uses what the latest `ReCheck` stored. An unset
    // price makes the press do nothing.
    const auto single = [this](std::optional<Resource>& price) {
        return [this, &price] {
            if (price)
                Drew(GachaService::OnGachaResource(gachaMode, type1, gachaLocation, GachaCountType::Gacha1, *price));
        };
    };
    const auto ten = [this](std::optional<Resource>& price) {
        return [this, &price] {
            if (price)
                Drew(GachaService::OnGacha10(gachaMode, type1, gachaLocation, GachaCountType::Gacha10, *price));
        };
    };
    // Key and gem buttons of one size carry the same caption, as `CheckCondition` shows at most
    // one of the pair.
    keyBtn = once.AddChild<PriceButton>("key_btn", Text("draw_1"), Theme::Tone::Green);
    keyBtn->OnClick(single(keyResources));
    gemBtn = once.AddChild<PriceButton>("gem_btn", Text("draw_1"), Theme::Tone::Green);
    gemBtn->OnClick(single(gemResources));
    key10Btn = tens.AddChild<PriceButton>("key10_btn", Text("draw_10"), Theme::Tone::Blue);
    key10Btn->OnClick(ten(key10Resources));
    gem10Btn = tens.AddChild<PriceButton>("gem10_btn", Text("draw_10"), Theme::Tone::Blue);
    gem10Btn->OnClick(ten(gem10Resources));
    Widget& clock = Theme::Row(*this, Theme::Gap::Small).Named("time");
    Theme::Caption(clock, Text("videos_back_in"));
    clock.AddChild<TimeToNextReset>("countdown", ResetPeriod::Day);
    time = clock;
}

// Listening lasts only while the panel is enabled, so events missed in between are made up for by
// the full `ReCheck` here, which also reads the prices anew.
void Gacha1Controller::OnEnable() {
    AppBus().Listen(MoneyService::UpdateResource, this, [this] { CheckCondition(); });
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, [this] { CheckCondition(); });
    ReCheck();
}

void Gacha1Controller::OnDisable() {
    AppBus().StopAll(this);
}

// The price members are stored before the buttons are redrawn, because `CheckCondition` decides
// from the members and the press handlers spend by them. Call it after `SetMode`, which changes
// only the mode and type and leaves the old prices in place.
void Gacha1Controller::ReCheck() {
    key10Resources = GachaService::GetGachaKey(gachaMode, type1, GachaCountType::Gacha10);
    gem10Resources = GachaService::GetGachaGem(gachaMode, type1, GachaCountType::Gacha10);
    keyResources = GachaService::GetGachaKey(gachaMode, type1, GachaCountType::Gacha1);
    gemResources = GachaService::GetGachaGem(gachaMode, type1, GachaCountType::Gacha1);
    key10Btn->SetPrice(key10Resources);
    gem10Btn->SetPrice(gem10Resources);
    keyBtn->SetPrice(keyResources);
    gemBtn->SetPrice(gemResources);
    CheckCondition();
}

// Works from the stored prices and the current counts and balances, so it can be repeated at will.
// A free draw that is open takes the place of the video button.
void Gacha1Controller::CheckCondition() {
    constexpr GachaCountType one = GachaCountType::Gacha1;
    const bool freeOpen =
        !GachaService::IsGachaFree(gachaMode, type1, one) && GachaService::CanGachaFree(gachaMode, type1, one);
    freeBtn->Show(freeOpen);
    // Hidden up front because the branch below, the only place that shows it again, is skipped
    // while a free draw is open.
    time->Hide();
    adsBtn->Show(!freeOpen);
    if (!freeOpen) {
        const int watched = GachaService::GachaWatchAdsCount(gachaMode, type1, one);
        const GachaTypeSubConfig* sub = GachaService::GetGachaTypeValue(gachaMode, type1, one);
        // With 5 videos a day and 2 watched the badge reads "3/5". At 5 watched the badge gives
        // way to the "come back" tag and the countdown appears. With 0 allowed, or no
        // configuration, both the button and the countdown stay hidden.
        const int max = sub ? sub->adsCount : 0;
        adsBtn->Show(max > 0);
        adsCount->SetText(fmt::format("{}/{}", max - watched, max));
        adsHide->Show(watched >= max);
        adsBadge->Show(watched < max);
        time->Show(max > 0 && watched >= max);
    }
    // The price is tested before it is read, so a draw without a key price counts as "not enough
    // keys" and falls to gems. The gem button shows even when the gems do not suffice.
    const bool keys = keyResources && MoneyService::IsEnoughMoney(*keyResources);
    keyBtn->Show(keyResources && keys);
    gemBtn->Show(gemResources && !keys);
    // Judged apart from the single draw: with 4 keys, a single price of 1 and a ten-draw price of
    // 10, the single draw offers keys while the ten-draw offers gems.
    const bool keys10 = key10Resources && MoneyService::IsEnoughMoney(*key10Resources);
    key10Btn->Show(key10Resources && keys10);
    gem10Btn->Show(gem10Resources && !keys10);
}

// Takes the answer of the draw call. A refused draw changes nothing, so the buttons are left as
// they stand.
void Gacha1Controller::Drew(bool done) {
    if (!done)
        return;
    CheckCondition();
}

// The pity count.

void GachaGuaranteedTxt::OnAttach() {
    localizeTxt = Theme::Caption(*this).AlignLeft().Named("guaranteed_txt");
    // Listens from attach to destroy rather than by enable and disable, so the count also follows
    // draws made while this label is out of sight.
    AppBus().Listen(GachaService::GachaItem, this, &GachaGuaranteedTxt::Refresh);
    Refresh();
}

void GachaGuaranteedTxt::OnDestroy() {
    AppBus().StopAll(this);
}

void GachaGuaranteedTxt::Refresh() {
    const int left = GachaService::GuaranteedCountDown(gachaMode, gachaType, GachaCountType::Gacha1);
    // A negative count is shown as 1, while 0 and above appear as they are: -1 gives "1", 0 gives
    // "0" and 7 gives "7".
    const std::string number = ColorUtils::GetStringWithColor("#00FFF7", std::to_string(left < 0 ? 1 : left));
    localizeTxt->SetText(Format(Localization::Get("shop", "gacha_guaranteed"), number));
}

// The shop.

void ScreenShop::OnAttach() {
    auto& page = Theme::Page(*this, Localization::Get("common", "shop"), "Graphics/Backdrops/shop");
    AddMoneyBar(*page.corner, MoneyType::Gem);
    AddMoneyBar(*page.corner, MoneyType::GoldenItemKey);
    AddMoneyBar(*page.corner, MoneyType::GoldenCardKey);
    page.AsColumn(0);
    auto& tabs = page.AddChild<ButtonContainer>("shop_tabs");
    Widget& pages = page.AddChild("pages").Fill();

    Widget& items = Theme::Row(pages, Theme::Gap::Large).Named("gacha_item_page").Cover().Align(Anchor::Top);
    AddPanel(items, "gacha_item_normal", GachaMode::Item, GachaType::Normal);
    AddPanel(items, "gacha_10_weapon", GachaMode::Item, GachaType::Premium);
    Widget& cards = Theme::Row(pages, Theme::Gap::Large).Named("gacha_card_page").Cover().Align(Anchor::Top);
    AddPanel(cards, "gacha_card_container", GachaMode::Card, GachaType::Premium);

    // The events on which the dots of both tabs are worked out again. `UpdateNotiGacha` is the one
    // that the reveal sends as it is disabled.
    const std::vector<AnyEvent> redraw{GachaService::GachaItem, GachaService::GachaCard, GachaService::UpdateNotiGacha,
                                       PlayerTime::ResetDailyFeature};
    tabs.AddTab("TabGachaItem", Text("tab_item"), items, Theme::Glyph("chest_gold_shut"))
        .With<NotificationView>(NotificationType::GachaItemFree, redraw);
    tabs.AddTab("TabGachaSkill", Text("tab_card"), cards, Theme::Glyph("book"))
        .With<NotificationView>(NotificationType::GachaCard, redraw);
}

// The reveal.

Ref<ScreenGacha> ScreenGacha::Instance() {
    return TheReveal();
}

void ScreenGacha::OnCreate() {
    // The first screen keeps the place: another one created while it is still registered does not
    // displace it.
    if (!TheReveal())
        TheReveal() = this;
}

void ScreenGacha::OnDestroy() {
    // Only the registered screen may clear the entry; another instance going away must not
    // unregister the live one.
    if (TheReveal().Get() == this)
        TheReveal() = {};
}

void ScreenGacha::OnDisable() {
    // Tells the shop's tabs to refresh their dots, since draws may have been made on this screen
    // while it covered them.
    AppBus().Emit(GachaService::UpdateNotiGacha);
}

void ScreenGacha::OnAttach() {
    Theme::Backdrop(*this, "Graphics/Backdrops/gacha");
    Widget& column = AddChild("column").Cover().AsColumn(Theme::Gap::Medium);
    revealArea = column.AddChild("reveal").Fill();
    // Each pass adds exactly one entry to `glows`, `bursts`, `gachaRarities`, `befores` and
    // `afters`, so one index means the same rarity in all five. `SetupRarity` and `OnPropertySet`
    // depend on that.
    for (int rarity = 0; rarity < RarityCount; ++rarity) {
        Widget& effect = revealArea->AddChild(PrefixNameFx + std::to_string(rarity)).Cover();
        // Grows with the rarity: the higher, the larger the burst.
        const float size = 300 + 40.f * static_cast<float>(rarity);
        Widget& before = effect.AddChild("fx_before_gacha").Cover();
        glows.push_back(Theme::Icon(before, "", size).At(Anchor::Centre));
        Widget& after = effect.AddChild("fx_after_gacha").Cover();
        // At rarity 0 the size is 300, giving rays of 480 and a burst of 360; at rarity 5 it is
        // 500, giving 800 and 600.
        Theme::Rays(after, size * 1.6f)
            .SetColor(ColorUtils::GetColorWithHex(ColorUtils::GetColorWithRarity(static_cast<Rarity>(rarity))));
        bursts.push_back(Theme::Icon(after, "", size * 1.2f).At(Anchor::Centre));
        gachaRarities.push_back(effect);
        befores.push_back(before);
        afters.push_back(after);
    }
    icon = Theme::Icon(*revealArea, "", 220).At(Anchor::Centre).Named("icon");
    panelName = Theme::Pill(*revealArea).At(Anchor::Bottom, {0, -20}).Named("panel_name");
    textName = Theme::Heading(*panelName).Named("reward_name");

    panelReward = Theme::Column(*revealArea, Theme::Gap::Large).Cover().Named("panel_reward").Align(Anchor::Centre);
    Theme::Title(*panelReward, Text("results"));
    rewardsView.name = "reward";
    rewardsGrid = Theme::Grid(*panelReward, 5, Theme::Gap::Medium).Named("rewards");
    rewardsGrid->CentreLastLine();
    // The mode and type given here are only a start: `OnPropertySet` sets them again for each set
    // of results.
    gacha1Controller = panelReward->AddChild<Gacha1Controller>("draw_again", Property.gachaMode, Property.gachaType,
                                                               GachaLocation::InScreenGacha);
    Theme::Button(*panelReward, "close_reveal_btn", Localization::Get("common", "close"), Theme::Tone::Red)
        .OnClick([this] { Run(OnPressPop()); });
    panelReward->Hide();

    Widget& buttons = Theme::Row(column, Theme::Gap::Large).Named("skip_buttons");
    buttonSkip = Theme::Button(buttons, "skip_btn", Text("skip"), Theme::Tone::Blue).OnClick([this] { Skip(); });
    buttonSkipAll =
        Theme::Button(buttons, "skip_all_btn", Text("skip_all"), Theme::Tone::Grey).OnClick([this] { SkipAll(); });
}

// Puts the screen back to its first state, as it serves both a fresh opening and a restart through
// `ReUpdate`, where the result grid is still up and the skip buttons are hidden.
void ScreenGacha::OnPropertySet() {
    for (int rarity = 0; rarity < RarityCount; ++rarity) {
        glows[static_cast<std::size_t>(rarity)]->SetPicture(RarityPath("glow", Property.gachaMode, rarity));
        bursts[static_cast<std::size_t>(rarity)]->SetPicture(RarityPath("burst", Property.gachaMode, rarity));
    }
    panelReward->Hide();
    buttonSkip->Show();
    buttonSkipAll->Show();
    count = 0;
    gacha1Controller->Hide();
    // The mode has to be set before `ReCheck`, which looks up the prices by it.
    gacha1Controller->SetMode(Property.gachaMode, Property.gachaType);
    gacha1Controller->ReCheck();
    Open();
}

void ScreenGacha::ReUpdate(std::vector<Reward> rewards) {
    // Stopped before the results are swapped, since a routine still waiting would go on to index
    // the new list with the old position.
    StopWaits();
    Property.rewards = std::move(rewards);
    OnPropertySet();
}

bool ScreenGacha::IsShowingRewards() const {
    return panelReward && panelReward->IsShown();
}

// Runs once per result and once more at the end: with ten results, `count` 0 to 9 each start an
// animation and 10 brings up the grid. An empty list goes straight to the grid.
void ScreenGacha::Open() {
    if (count >= std::ssize(Property.rewards))
        return ShowReward();
    SetupRarity(Property.rewards[static_cast<std::size_t>(count)].resRarity);
    // The handle is kept so that `StopWaits` can cut the sequence short at whichever wait it has
    // reached.
    waits = Run(Animate());
}

void ScreenGacha::SetupRarity(Rarity rarity) {
    const std::string wanted = PrefixNameFx + std::to_string(static_cast<int>(rarity));
    Ref<Widget> shown;
    for (const Ref<Widget>& effect : gachaRarities)
        if (effect->Owner().GetName() == wanted)
            shown = effect;
    // A rarity without an effect of its own borrows the first one, so `fxBefore` and `fxAfter` are
    // set in any case before `Animate` uses them.
    if (!shown)
        shown = gachaRarities.front();
    for (const Ref<Widget>& effect : gachaRarities)
        effect->Show(effect == shown);
    // The position in `gachaRarities` is also the position in `befores` and `afters`. The search
    // cannot miss, because `shown` was taken from this very list.
    const auto place = static_cast<std::size_t>(std::ranges::find(gachaRarities, shown) - gachaRarities.begin());
    fxBefore = befores[place];
    fxAfter = afters[place];
}

Task<> ScreenGacha::Animate() {
    revealArea->Show();
    icon->Show();
    // Skipping stays shut until the icon has grown in, so quick presses cannot race through
    // results that have not yet appeared.
    canSkip = false;
    co_await WaitFrames(1);
    fxBefore->Hide();
    panelName->Hide();
    fxAfter->Hide();
    ShowItem();
    icon->Owner().SetLocalScale(0.2f);
    // Black turns the picture into a silhouette; `AfterScale` sets it back to white, which brings
    // out the true colours.
    icon->SetColor(ColorBlack);
    grow = Tweens::Scale(icon->Owner(), 1.f, RealSeconds(durationScaleIcon)).SetEase(Ease::OutBack);
    co_await grow.Finished();
    canSkip = true;
    fxBefore->Show();
    co_await AfterScale();
}

Task<> ScreenGacha::AfterScale() {
    co_await WaitRealSeconds(delayAfterScale);
    co_await WaitRealSeconds(delayShowIcon);
    // Looked up after the waits and used up before the next one, so the reference is not held
    // while the routine sleeps.
    const Reward& reward = Property.rewards[static_cast<std::size_t>(count)];
    icon->SetColor(ColorWhite);
    panelName->Show();
    fxAfter->Show();
    // The burst, and a sound that grows with the rarity.
    const int rarity = static_cast<int>(reward.resRarity);
    // The clamp keeps the sound name within 0 to 5, even for a rarity that has no effect of its
    // own.
    SoundManager::Play(fmt::format("sfx_gacha_reveal_{}", std::clamp(rarity, 0, RarityCount - 1)));
    Tweens::Scale(fxAfter->Owner(), 1.f, RealSeconds(0.3f)).SetEase(Ease::OutBack);
    fxAfter->Owner().SetLocalScale(0.4f);
    co_await WaitRealSeconds(0.3f);
    fxBefore->Hide();
    co_await WaitRealSeconds(delayNextItem);
    // Moves on by the same path as the button. `Skip` stops the routine that this code is running
    // in, so it has to stay the last step.
    Skip();
}

void ScreenGacha::ShowItem() {
    const Resource shown = Property.rewards[static_cast<std::size_t>(count)].GetResource();
    icon->SetPicture(shown.ResourceKey());
    textName->SetText(ColorUtils::GetStringWithRarity(shown.rarity, shown.GetNameLocalize()));
}

// The grow-in is a tween with its own handle, so stopping the routine is not enough: the tween
// must be killed as well, or it would go on scaling the icon.
void ScreenGacha::StopWaits() {
    waits.Stop();
    grow.Kill();
}

void ScreenGacha::Skip() {
    // Cleared at once, so that a second press before the next grow-in has begun cannot skip again.
    if (!std::exchange(canSkip, false))
        return;
    // Advanced before `Open`, which reads it to choose between the next result and the grid.
    ++count;
    StopWaits();
    Open();
}

// Goes to the grid without moving `count`, which therefore keeps the position where the player
// left off until the next `OnPropertySet` sets it to 0.
void ScreenGacha::SkipAll() {
    if (!std::exchange(canSkip, false))
        return;
    StopWaits();
    ShowReward();
}

void ScreenGacha::ShowReward() {
    // Closes skipping for good on this run; a late `Skip` would otherwise raise `count` and open
    // again behind the grid.
    canSkip = false;
    StopWaits();
    for (const Ref<Widget>& effect : gachaRarities)
        effect->Hide();
    icon->Hide();
    panelName->Hide();
    buttonSkip->Hide();
    buttonSkipAll->Hide();
    panelReward->Show();
    rewardsView.Show(*rewardsGrid, Property.rewards,
                     [](IconView& cell, const Reward& reward) { cell.SetData(reward.GetResource()); });
    // The results fly in one after another.
    int place = 0;
    // The views are reused between draws, so some may be hidden leftovers. Counting only the shown
    // ones keeps the delays free of gaps.
    for (const Ref<IconView>& cell : rewardsView.All())
        if (cell->IsShown()) {
            cell->Owner().SetLocalScale(0.f);
            // The first cell starts at once and each next one 0.06 seconds later: the tenth starts
            // at 0.54 and has landed by 0.79 seconds.
            Tweens::Scale(cell->Owner(), 1.f, RealSeconds(0.25f))
                .SetDelay(0.06f * static_cast<float>(place++))
                .SetEase(Ease::OutBack);
        }
    gacha1Controller->Show();
}

Task<> ScreenGacha::OnPressPop() {
    // The event follows the pop, so listeners hear of the end once the modal has been taken down.
    // No member is used after this wait, as the screen may no longer exist.
    co_await UILoader::PopModal(ModalKey::Gacha);
    AppBus().Emit(GachaService::TutorialGachaEnd);
}

namespace {

/// Brings up the reveal. A draw made on the reveal screen starts it over: the item reveal comes up anew, the card
/// reveal starts again in place.
Task<> Reveal(GachaProperty property, GachaLocation location) {
    // The property is taken by value because the routine can sleep through a pop below, when the
    // caller's object may already be gone.
    if (location == GachaLocation::InScreenGacha) {
        if (property.gachaMode == GachaMode::Card) {
            // Only the results are handed over; the mode and type stay those of the screen, whose
            // own panel made the draw. If no reveal is alive, nothing is shown.
            if (const Ref<ScreenGacha> reveal = ScreenGacha::Instance())
                reveal->ReUpdate(property.rewards);
            co_return;
        }
        // Waited for, so that the old reveal is popped before the new one is asked for.
        co_await UILoader::PopModal();
    }
    co_await UILoader::ShowModal(ModalKey::Gacha, std::move(property));
}

} // namespace

// The rates.

void ShowRates(GachaMode mode, GachaType type) {
    UILoader::ShowModal(ModalKey::RateInfo, ShowRateProperty{GachaService::GetInfoList(mode, type),
                                                             Localization::Get("common", "gacha_rate_info")});
}

void ScreenShowRateInfo::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Small);
    container = window;
    rows = Theme::Column(Theme::Well(window), Theme::Gap::Small).FillX().Named("rates");
}

void ScreenShowRateInfo::OnPropertySet() {
    // The cast is unchecked: it holds because `OnAttach` stored a window frame in `container`.
    static_cast<Theme::WindowFrame&>(*container).title->SetText(Property.localizeTitle);
    // Sorts a copy, which leaves the property in its given order. The sort is stable, so entries
    // of the same rarity keep their order among themselves.
    std::vector<RateInfo> sorted = Property.rateInfoList;
    std::ranges::stable_sort(sorted, {}, &RateInfo::rarity);
    // Rows are added afresh each time, so the old ones must go first or they would pile up when
    // the window is filled again.
    rows->RemoveChildren();
    for (const RateInfo& rate : sorted) {
        const int rarity = static_cast<int>(rate.rarity);
        Widget& row = Theme::Row(*rows, Theme::Gap::Medium).FillX().Named(fmt::format("rate_info_view_{}", rarity));
        Theme::Icon(row, fmt::format("Graphics/IconRarity/icon_rarity_{}", rarity), Theme::IconSize::Small);
        // A rarity that cannot be drawn, with a rate of 0, has its name in the colour of the
        // common rarity instead of its own.
        Theme::Text(row,
                    ColorUtils::GetStringWithRarity(rate.rate > 0 ? rate.rarity : Rarity::Common,
                                                    Localization::Get("rarity", rate.key + std::to_string(rarity))))
            .AlignLeft()
            .FillX();
        Theme::Value(row, engine::ToText(rate.rate) + "%").Named("rate_txt");
    }
}

// An item's window.

void ScreenItemInfoViewGacha::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Medium);
    container = window;
    Widget& top = Theme::Row(window, Theme::Gap::Large).Align(Anchor::Top);
    face = top.AddChild("face");
    Widget& about = Theme::Column(top, Theme::Gap::Small).FillX();
    nameTxt = Theme::Heading(about).AlignLeft().Named("item_name");
    rarityTxt = Theme::Text(about).AlignLeft().Named("item_rarity");
    desStatTxt = Theme::Text(about).AlignLeft().Named("item_stats");
    perkContainer = Theme::Column(Theme::Well(window), Theme::Gap::Small).FillX().Named("perks");
}

void ScreenItemInfoViewGacha::OnPropertySet() {
    const ItemResource& item = Property;
    static_cast<Theme::WindowFrame&>(*container).title->SetText(ItemService::GetNameLocalize(item.id));
    face->RemoveChildren();
    // The empty handler means that pressing the picture does nothing here.
    face->AddChild<ItemHeroView>("item_view", item, [] {}, Theme::IconSize::Huge);
    nameTxt->SetText(ItemService::GetNameLocalize(item.id));
    const int rarity = static_cast<int>(item.rarity);
    rarityTxt->SetText(
        ColorUtils::GetStringWithRarity(item.rarity, Localization::Get("rarity", fmt::format("rarity_{}", rarity))));
    desStatTxt->SetText(ItemService::GetLocalizeStatItem(item));

    // Cleared before the configuration is looked at, so an item without one does not show the
    // perks of the item before it.
    perkContainer->RemoveChildren();
    const ItemConfig* config = ItemService::GetItemConfig(item.id);
    // Switches the surrounding well rather than the column, so that no empty frame is left when
    // there are no perks to list.
    perkContainer->Owner().Parent()->SetActive(config && !config->perkConfigs.empty());
    if (!config)
        return;
    for (const ItemPerkConfig& tier : config->perkConfigs) {
        // Tiers that unlock at the common rarity get no row. If an item has no others, the well
        // stays visible but empty.
        if (tier.rarityUnlock == Rarity::Common)
            continue;
        // A tier opens at its own rarity: for an item of rarity value 2, the tiers 1 and 2 are
        // open and tier 3 is muted with a lock.
        const bool locked = item.rarity < tier.rarityUnlock;
        Widget& row = Theme::Row(*perkContainer, Theme::Gap::Medium)
                          .FillX()
                          .Named(fmt::format("perk_{}", static_cast<int>(tier.rarityUnlock)));
        Theme::Icon(
            row,
            fmt::format("Graphics/IconItemRarityUpgrade/icon_circle_rarity_{}", static_cast<int>(tier.rarityUnlock)),
            Theme::IconSize::Small);
        Label& text = Theme::Text(row, tier.GetLocalize(item.id)).AlignLeft().FillX();
        text.SetColor(locked ? Theme::Colors::Muted : Theme::Colors::Cream);
        Theme::Icon(row, Theme::Glyph("lock"), Theme::IconSize::Small).Named("lock").Show(locked);
    }
}

void RegisterGachaScreens() {
    UILoader::Register<ScreenShop>(ModalKey::Shop);
    UILoader::Register<ScreenGacha>(ModalKey::Gacha);
    UILoader::Register<ScreenShowRateInfo>(ModalKey::RateInfo);
    UILoader::Register<ScreenItemInfoViewGacha>(ModalKey::ItemInfo);
    // Lets other screens open the item window through the link, without knowing the class behind
    // it.
    UiLinks::Items().showInfo = [](const ItemResource& item) { UILoader::ShowModal(ModalKey::ItemInfo, item); };
    // Run in the app rather than on a screen, because the item path of `Reveal` pops the very
    // screen on which the draw was made and still has to open the next one.
    GachaService::ConnectReveal(
        [](const GachaProperty& property, GachaLocation location) { RunInApp(Reveal(property, location)); });
}

} // namespace duskhold
