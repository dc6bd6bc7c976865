/*
 * Builds the draw panels of the shop and the screens around them, then plays what a draw gave. A
 * panel's button calls GachaService, which hands the results to Reveal through the hook set in
 * RegisterGachaScreens, and Reveal puts up a ScreenGacha or restarts the one alive. That screen
 * runs one result at a time through a chain of routines, sharing `count` and `canSkip`, and ends
 * on a summary with a panel of its own. Widgets are made once in OnAttach and refilled later, so
 * OnAttach has to come before any update. RegisterGachaScreens has to run before these modals are
 * asked for.
 */
#include "meta/gacha/views/gacha_screens.h"

#include "meta/shop/views/advantage_views.h"
#include "meta/shop/views/chapter_pack_views.h"
#include "meta/shop/views/growth_fund_views.h"
#include "meta/shop/views/offer_views.h"
#include "meta/shop/views/pack_views.h"
#include "meta/shop/views/pack_windows.h"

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
#include "engine/ui/controls.h"
#include "meta/items/item_service.h"
#include "meta/items/views/item_screens.h"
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

// Rarities run from 0 to 5. The picture paths, the name tags, the reveal's per-rarity lists and
// the clamp of the sound's number are all sized by this, and so is the widest light band in
// ScreenGacha::OnAttach.
constexpr int RarityCount = 6;
/// The reveal's pictures put the result this share of their height above their middle, in the light over the chest.
constexpr float LightRise = 0.16f;

// Holds the one reveal that Instance hands out. ScreenGacha::OnCreate fills it and OnDestroy
// empties it, so it may be null at any time between reveals.
Ref<ScreenGacha>& TheReveal() {
    static Ref<ScreenGacha> instance;
    return instance;
}

constexpr Localization::Table Text{"gacha"};

// Items use chests and cards use portals: "shut" with Card and 4 gives
// Graphics/Gacha/portal_shut_4, and "glow" with Item and 2 gives Graphics/Gacha/chest_glow_2. The
// rarity is not checked here, so callers keep it within 0 to RarityCount - 1.
std::string RarityPath(std::string_view what, GachaMode mode, int rarity) {
    return fmt::format("Graphics/Gacha/{}_{}_{}", mode == GachaMode::Card ? "portal" : "chest", what, rarity);
}

Theme::Tone ToneOf(Rarity rarity) {
    return Theme::RarityTone(static_cast<int>(rarity));
}

/// A band across `parent`, `share` of its height, whose middle is where the result floats in the reveal's pictures.
Widget& AtTheLight(Widget& parent, const std::string& name, float share) {
    Widget& column = parent.AddChild(name + "_band").Cover().AsColumn(0).IgnorePresses();
    // The middle of the band stays at 0.5 - 0.16 = 0.34 of the height whatever the share. The
    // result's band of 0.42 leaves 0.13 above and 0.45 below, and 0.13 + 0.21 is 0.34. A share
    // above 0.68 would make `above` negative.
    const float above = 0.5f - LightRise - share / 2;
    column.AddChild("above").FillX().FillY(above);
    Widget& band = column.AddChild(name).FillX().FillY(share);
    column.AddChild("below").FillX().FillY(1 - above - share);
    return band;
}

/// What a panel is called, and the chest or portal that stands for it.
struct PanelLook {
    std::string title, description;
    std::string picture;
};

// Card mode is decided first and ignores the type, so a card panel has the premium look whichever
// type it is given.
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
    // Two side by side share what the shop's tab rail leaves of the screen.
    card.AsColumn(Theme::Gap::Small).Fill().MaxWidth(540).Align(Anchor::Top);
    Widget& top = Theme::Row(card, Theme::Gap::Medium).FillX();
    Widget& about = Theme::Column(top, Theme::Gap::Small).FillX();
    Theme::Heading(about, look.title).AlignLeft();
    Theme::Caption(about, look.description).AlignLeft();
    // The rates' caption is wider than their button, so the row leaves it room either side and below.
    constexpr float RatesButton = 56, RatesCaption = 124, Beside = (RatesCaption - RatesButton) / 2;
    auto& rates = Theme::RoundButton(top, "rate_btn", Theme::Glyph("book"), Theme::Tone::Blue, RatesButton);
    rates.SetCaption(Text("rates"), RatesCaption).With<RateInfoBtn>(mode, type);
    rates.Margin({Beside, 0, Beside, rates.Hanging()});
    Widget& stage = card.AddChild("stage").Fill();
    Theme::Rays(stage, 300).SetOpacity(0.35f);
    Image& chest = Theme::Icon(stage, look.picture, 190).At(Anchor::Centre).Named("chest");
    // A sticker on the lid's corner while today's draw is free, low enough to leave a grand chest's crown in sight.
    Image& free = Theme::Tag(chest, Text("free_draw"), Theme::Tone::Gold).At(Anchor::TopRight, {-4, 66});
    free.Named("free_badge").Owner().SetLocalRotation(12);
    free.Owner().SetLocalScale(1.4f);
    if (mode == GachaMode::Item && type == GachaType::Premium)
        card.AddChild<GachaGuaranteedTxt>("guaranteed", mode, type);
    // The controller is given the sticker because it is the one that knows whether the free draw
    // is open; CheckCondition then shows or hides it along with the free button.
    card.AddChild<Gacha1Controller>("draws", mode, type, GachaLocation::InShop).SetFreeBadge(free);
    return card;
}

} // namespace

// A result's name.

void NameAndRarity::Build(Widget& row, std::string labelName) {
    // Makes a tag for every rarity up front, all hidden, so that Show has just to pick one. Build
    // appends to `rarities`, whose index is the rarity, so it is to be called once for each
    // NameAndRarity.
    name = Theme::Heading(row).Named(std::move(labelName));
    for (int rarity = 0; rarity < RarityCount; ++rarity)
        rarities.push_back(Theme::Tag(row, Localization::Get("rarity", fmt::format("rarity_{}", rarity)),
                                      ToneOf(static_cast<Rarity>(rarity)))
                               .Named(fmt::format("rarity_{}", rarity))
                               .Hidden());
}

void NameAndRarity::Show(const Resource& shown) const {
    name->SetText(shown.GetNameLocalize());
    // A rarity outside the range takes the nearest tag, so 7 shows the tag of 5 and exactly one
    // tag is visible after each call.
    const int rarity = std::clamp(static_cast<int>(shown.rarity), 0, RarityCount - 1);
    for (int each = 0; each < RarityCount; ++each)
        rarities[static_cast<std::size_t>(each)]->Show(each == rarity);
}

// The buttons of a panel.

void Gacha1FreeBtn::OnAttach() {
    // The click is wired once, here, and the action is looked up at the press. Init can therefore
    // replace the action any number of times, as ReCheck does, without a press running it twice.
    // Until Init has been called a press does nothing. The video and price buttons work the same
    // way.
    btn = Owner().Get<Button>();
    btn->clicked.Add([this] { OnGacha(); });
}

void Gacha1FreeBtn::OnGacha() const {
    if (onGachaSuccess)
        onGachaSuccess();
}

void Gacha1AdsBtn::OnAttach() {
    // The button is fetched as a TextButton but kept as a plain Button. UpdateVisual casts it back
    // to change its tone, which is valid because this component is attached to a TextButton.
    auto& button = *Owner().Get<Theme::TextButton>();
    btn = button;
    btn->clicked.Add([this] { OnGacha(); });
    // The count sits on the button's face after its word, and gives its place to "tomorrow" once the day's videos
    // are used up, so that neither hangs over a neighbour nor covers the word.
    badge = Theme::Pill(button).Named("ads_count");
    adsCount = Theme::Caption(*badge);
    hide = Theme::Tag(button, Text("come_back"), Theme::Tone::Grey).Named("ads_hide");
}

void Gacha1AdsBtn::UpdateVisual(const std::string& text, bool canClaim) {
    adsCount->SetText(text);
    badge->Show(canClaim);
    hide->Show(!canClaim);
    // Grey once the day's videos are used up; a press then says so.
    static_cast<Theme::TextButton&>(*btn).SetTone(canClaim ? Theme::Tone::Violet : Theme::Tone::Grey);
}

void Gacha1AdsBtn::OnGacha() const {
    if (onGachaSuccess)
        onGachaSuccess();
}

void GachaResourceBtn::OnAttach() {
    btn = Owner().Get<PriceButton>();
    btn->clicked.Add([this] { OnGacha(); });
}

void GachaResourceBtn::Init(const std::optional<Resource>& price, std::function<void()> action) {
    // The price is kept as well as shown, since CheckCondition compares its id with the price the
    // service picks to decide between the key and the gem button.
    resource = price;
    onGachaSuccess = std::move(action);
    btn->SetPrice(price);
}

void GachaResourceBtn::OnGacha() const {
    if (onGachaSuccess)
        onGachaSuccess();
}

// The draw panel.

void Gacha1Controller::OnAttach() {
    // The first row holds the single draws (free, video, key, gem) and the second the ten-draws.
    // The buttons have neither action nor price yet; ReCheck gives them both when the panel is
    // enabled.
    AsColumn(Theme::Gap::Small);
    Widget& once = Theme::Row(*this, Theme::Gap::Small);
    Widget& tens = Theme::Row(*this, Theme::Gap::Small);
    freeBtn = Theme::Button(once, "free_btn", Text("free_draw"), Theme::Tone::Gold)
                  .SetIcon(Theme::Glyph("sparkle"))
                  .Owner()
                  .Add<Gacha1FreeBtn>();
    adsBtn = Theme::Button(once, "ads_btn", Text("video_draw"), Theme::Tone::Violet)
                 .SetIcon(Theme::Glyph("video"))
                 .Owner()
                 .Add<Gacha1AdsBtn>();
    const auto priced = [](Widget& row, std::string name, std::string_view text, Theme::Tone tone) {
        return Ref<GachaResourceBtn>(
            row.AddChild<PriceButton>(std::move(name), Text(text), tone).Owner().Add<GachaResourceBtn>());
    };
    keyBtn = priced(once, "key_btn", "draw_1", Theme::Tone::Green);
    gemBtn = priced(once, "gem_btn", "draw_1", Theme::Tone::Green);
    key10Btn = priced(tens, "key10_btn", "draw_10", Theme::Tone::Blue);
    gem10Btn = priced(tens, "gem10_btn", "draw_10", Theme::Tone::Blue);
    Widget& clock = Theme::Row(*this, Theme::Gap::Small).Named("time");
    Theme::Caption(clock, Text("videos_back_in"));
    clock.AddChild<TimeToNextReset>("countdown", ResetPeriod::Day);
    time = clock;
}

void Gacha1Controller::OnEnable() {
    // A change of money can switch a button between keys and gems, and the daily reset can reopen
    // the free and video draws. OnDisable drops both listeners, so a disabled panel misses such
    // changes; ReCheck below reads everything afresh to make up for it.
    AppBus().Listen(MoneyService::UpdateResource, this, [this] { CheckCondition(); });
    AppBus().Listen(PlayerTime::ResetDailyFeature, this, [this] { CheckCondition(); });
    ReCheck();
}

void Gacha1Controller::OnDisable() {
    AppBus().StopAll(this);
}

void Gacha1Controller::ReCheck() {
    using enum GachaCountType;
    // A press pays the price that the service chooses, which is the one its button shows.
    const auto draw = [this](GachaCountType count) {
        // The closure reads the mode and type when pressed, whereas the prices are read once,
        // below. After SetMode a ReCheck is therefore needed, or the buttons would show the old
        // prices while drawing in the new mode.
        return [this, count] { Drew(GachaService::DrawPaid(gachaMode, type1, gachaLocation, count)); };
    };
    key10Resources = GachaService::GetGachaKey(gachaMode, type1, Gacha10);
    key10Btn->Init(key10Resources, draw(Gacha10));
    gem10Resources = GachaService::GetGachaGem(gachaMode, type1, Gacha10);
    gem10Btn->Init(gem10Resources, draw(Gacha10));
    keyResources = GachaService::GetGachaKey(gachaMode, type1, Gacha1);
    keyBtn->Init(keyResources, draw(Gacha1));
    gemResources = GachaService::GetGachaGem(gachaMode, type1, Gacha1);
    gemBtn->Init(gemResources, draw(Gacha1));
    freeBtn->Init([this] { Drew(GachaService::OnGachaFree(gachaMode, type1, gachaLocation, Gacha1)); });
    // The callback may come long after the press, when the panel could be gone, for instance
    // because the draw replaced the reveal it stood on. It therefore holds a Ref and tests it
    // before touching the panel.
    adsBtn->Init([this] {
        // Runs once the video has paid, whether or not the draw then gave anything.
        GachaService::DrawForVideo(gachaMode, type1, gachaLocation, [self = Ref(this)] {
            if (self)
                self->CheckCondition();
        });
    });
    CheckCondition();
}

void Gacha1Controller::CheckCondition() {
    constexpr GachaCountType one = GachaCountType::Gacha1;
    // The free draw and the video draw exclude each other: while the free one is open the video
    // button and the countdown stay hidden, and the badge, which the reveal's own panel does not
    // have, follows the free button.
    const bool freeOpen = GachaService::IsNotifiCanGachaFree(gachaMode, type1, one);
    freeBtn->Owner().SetActive(freeOpen);
    if (freeBadge)
        freeBadge->Show(freeOpen);
    time->Hide();
    adsBtn->Owner().SetActive(!freeOpen);
    if (!freeOpen) {
        // With 2 of 5 videos left the button reads "2/5". When no draw for a video is possible the
        // button stays in view, greyed, and the countdown to the next day joins it. With `most` at
        // 0 both are hidden.
        const GachaService::VideoDraws videos = GachaService::VideoDrawsToday(gachaMode, type1);
        const bool canDraw = GachaService::CanDrawForVideo(gachaMode, type1);
        // A type without videos has no video button.
        adsBtn->Owner().SetActive(videos.most > 0);
        adsBtn->UpdateVisual(fmt::format("{}/{}", videos.left, videos.most), canDraw);
        time->Show(videos.most > 0 && !canDraw);
    }
    const auto showPaid = [this](GachaResourceBtn& key, GachaResourceBtn& gem, GachaCountType count) {
        // The service picks what a draw costs and the buttons follow it. If the price it returns
        // has the id of the key button's price, the key button shows and the gem button hides;
        // with another id it is the other way round. With no price at all both hide.
        const std::optional<Resource> price = GachaService::PaidDrawPrice(gachaMode, type1, count);
        const bool keys = price && key.Price() && price->id == key.Price()->id;
        key.Owner().SetActive(keys);
        gem.Owner().SetActive(price && !keys);
    };
    showPaid(*keyBtn, *gemBtn, one);
    showPaid(*key10Btn, *gem10Btn, GachaCountType::Gacha10);
}

Gacha1Controller::SingleDraws Gacha1Controller::SingleDrawButtons() const {
    return {freeBtn->Owner().Get<Button>(), keyBtn->Owner().Get<Button>(), gemBtn->Owner().Get<Button>()};
}

// A draw that did not go through leaves the buttons as they were. The paid and free draws report
// here, while the video draw refreshes through its own callback.
void Gacha1Controller::Drew(bool done) {
    if (done)
        CheckCondition();
}

// The pity count.

void GachaGuaranteedTxt::OnAttach() {
    localizeTxt = Theme::Caption(*this).AlignLeft().Named("guaranteed_txt");
    // Listens from attach to destroy, unlike the draw panel, which stops while disabled. The count
    // thus stays right even when an item draw happens while this text is hidden.
    AppBus().Listen(GachaService::GachaItem, this, &GachaGuaranteedTxt::Refresh);
    Refresh();
}

void GachaGuaranteedTxt::OnDestroy() {
    AppBus().StopAll(this);
}

void GachaGuaranteedTxt::Refresh() {
    const int left = GachaService::GuaranteedCountDown(gachaMode, gachaType, gachaCount);
    // A negative count is shown as 1, so -1 reads "1" while 0 reads "0" and 7 reads "7".
    const std::string number = ColorUtils::GetStringWithColor("#00FFF7", std::to_string(left < 0 ? 1 : left));
    localizeTxt->SetText(Format(Localization::Get("shop", "gacha_guaranteed"), number));
}

// The shop.

void ScreenShop::OnAttach() {
    auto& page = Theme::Page(*this, Localization::Get("common", "shop"), "Graphics/Backdrops/shop");
    AddMoneyBar(*page.corner, MoneyType::Gem);
    AddMoneyBar(*page.corner, MoneyType::GoldenItemKey);
    AddMoneyBar(*page.corner, MoneyType::GoldenCardKey);
    // The shop has more tabs than a row holds with their names: they stand in a rail beside the pages.
    page.AsRow(Theme::Gap::Medium).Align(Anchor::Top);
    auto& tabs = page.AddChild<ButtonContainer>("shop_tabs").Rail();
    Widget& pages = page.AddChild("pages").Fill();

    // Both draw pages cover the same area and are switched by their tabs. The item page holds two
    // panels side by side, the card page a single one.
    Widget& items = Theme::Row(pages, Theme::Gap::Large).Named("gacha_item_page").Cover().Align(Anchor::Top);
    AddPanel(items, "gacha_item_normal", GachaMode::Item, GachaType::Normal);
    AddPanel(items, "gacha_10_weapon", GachaMode::Item, GachaType::Premium);
    Widget& cards = Theme::Row(pages, Theme::Gap::Large).Named("gacha_card_page").Cover().Align(Anchor::Top);
    AddPanel(cards, "gacha_card_container", GachaMode::Card, GachaType::Premium);

    // The events after which a tab's notification mark looks again. UpdateNotiGacha comes from
    // ScreenGacha::OnDisable, so the marks also catch up when the reveal goes away.
    const std::vector<AnyEvent> redraw{GachaService::GachaItem, GachaService::GachaCard, GachaService::UpdateNotiGacha,
                                       PlayerTime::ResetDailyFeature};
    tabs.AddTab("TabGachaItem", Text("tab_item"), items, Theme::Glyph("chest_gold_shut"))
        .With<NotificationView>(NotificationType::GachaItemFree, redraw);
    tabs.AddTab("TabGachaSkill", Text("tab_card"), cards, Theme::Glyph("book"))
        .With<NotificationView>(NotificationType::GachaCard, redraw);
    AddPeriodicPacksTab(tabs, pages);
    AddDailyDealsTab(tabs, pages);
    AddLastingPackTabs(tabs, pages);
    AddAdvantagePacksTab(tabs, pages);
    AddGrowthFundTab(tabs, pages);
    AddChapterPacksTab(tabs, pages);
}

// The reveal.

Ref<ScreenGacha> ScreenGacha::Instance() {
    return TheReveal();
}

void ScreenGacha::OnCreate() {
    // A reveal that comes up anew is made while the one it replaces, closed already, waits to be destroyed.
    if (!TheReveal() || !TheReveal()->Owner().IsActive())
        TheReveal() = this;
}

void ScreenGacha::OnDestroy() {
    // By the time a replaced reveal is destroyed, the new one may have registered itself in
    // OnCreate. Clearing without this test would wipe out the new one's entry, and Instance would
    // return nothing while a reveal is on screen.
    if (TheReveal().Get() == this)
        TheReveal() = {};
}

void ScreenGacha::OnDisable() {
    AppBus().Emit(GachaService::UpdateNotiGacha);
}

void ScreenGacha::OnAttach() {
    Theme::Backdrop(*this, "Graphics/Backdrops/gacha");
    Widget& column = AddChild("column").Cover().AsColumn(Theme::Gap::Medium).Padding({0, Theme::Gap::Large});
    revealArea = column.AddChild("reveal").Fill();
    // Each rarity's chest or portal, as tall as the stage: its halo behind it, the chest standing shut, and the
    // burst that opens it.
    for (int rarity = 0; rarity < RarityCount; ++rarity) {
        // The name ends in the rarity's number because SetupRarity finds the effect by it. The
        // seven lists filled in this loop run in parallel: the same index in each belongs to the
        // same rarity, so each pass has to add one entry to every list.
        Widget& effect = revealArea->AddChild(prefixNameFx + std::to_string(rarity)).Cover();
        Widget& before = effect.AddChild("fx_before_gacha").Cover();
        glows.push_back(before.AddChild<Image>("glow").Cover());
        stands.push_back(effect.AddChild<Image>("stand").Cover());
        Widget& after = effect.AddChild("fx_after_gacha").Cover();
        // Spinning light in the rarity's colour, wider for the higher rarities.
        Widget& light = AtTheLight(after, "light", 0.5f + 0.035f * static_cast<float>(rarity));
        Theme::Rays(light, 1).Cover().SetColor(Theme::RarityColor(rarity));
        bursts.push_back(after.AddChild<Image>("burst").Cover());
        gachaRarities.push_back(effect);
        befores.push_back(before);
        afters.push_back(after);
        lights.push_back(light);
    }
    icon = AtTheLight(*revealArea, "result", 0.42f).AddChild<Image>("icon").Cover();
    Widget& nameRow = column.AddChild("name_row").FillX().Height(64);
    panelName = Theme::Pill(nameRow).At(Anchor::Centre).Named("panel_name");
    revealedName.Build(*panelName, "reward_name");
    textName = revealedName.name;

    Widget& buttons = Theme::Row(column, Theme::Gap::Large).Named("skip_buttons");
    buttonSkip = Theme::Button(buttons, "skip_btn", Text("skip"), Theme::Tone::Blue).OnClick([this] { Skip(); });
    buttonSkipAll =
        Theme::Button(buttons, "skip_all_btn", Text("skip_all"), Theme::Tone::Grey).OnClick([this] { SkipAll(); });

    // The summary covers the whole screen and stays hidden while results are revealed. Its
    // visibility is also what IsShowingRewards reports.
    panelReward = Theme::Column(*this, Theme::Gap::Large).Cover().Named("panel_reward").Align(Anchor::Centre);
    Theme::Title(*panelReward, Text("results"));
    rewardsView.name = "reward";
    // Ten results fill two lines of five. A single one makes a short last line, which is centred
    // so that it does not stand at the left edge.
    rewardsGrid = Theme::Grid(*panelReward, 5, Theme::Gap::Medium).Named("rewards");
    rewardsGrid->CentreLastLine();
    // A single result is named under its icon; ten would not fit their names.
    singleName = Theme::Pill(*panelReward).Named("single_name");
    summaryName.Build(*singleName, "single_reward_name");
    guaranteed = panelReward->AddChild<GachaGuaranteedTxt>("guaranteed", GachaMode::Item, GachaType::Premium);
    // The mode and type are set again in OnPropertySet, because a card reveal can be restarted in
    // place with new results.
    gacha1Controller = panelReward->AddChild<Gacha1Controller>("draw_again", Property.gachaMode, Property.gachaType,
                                                               GachaLocation::InScreenGacha);
    // Closes through OnPressPop, so that the button also sends TutorialGachaEnd after the pop.
    buttonClose =
        Theme::Button(*panelReward, "close_reveal_btn", Localization::Get("common", "close"), Theme::Tone::Red)
            .OnClick([this] { Run(OnPressPop()); });
    panelReward->Hide();
}

void ScreenGacha::OnPropertySet() {
    // The pictures are chosen here and not in OnAttach, since chest or portal depends on the mode
    // of the draw being shown.
    for (int rarity = 0; rarity < RarityCount; ++rarity) {
        const auto place = static_cast<std::size_t>(rarity);
        glows[place]->SetPicture(RarityPath("glow", Property.gachaMode, rarity));
        stands[place]->SetPicture(RarityPath("stand", Property.gachaMode, rarity));
        bursts[place]->SetPicture(RarityPath("burst", Property.gachaMode, rarity));
    }
    panelReward->Hide();
    buttonSkip->Show();
    buttonSkipAll->Show();
    count = 0;
    gacha1Controller->Hide();
    // SetMode goes before ReCheck, which reads the prices for the mode and type it finds. The
    // panel is filled while hidden and comes into view at the end of ShowReward.
    gacha1Controller->SetMode(Property.gachaMode, Property.gachaType);
    gacha1Controller->ReCheck();
    guaranteed->Show(Property.gachaMode == GachaMode::Item && Property.gachaType == GachaType::Premium);
    // Has to be the last step. With an empty list of rewards Open goes straight to ShowReward, and
    // the hides and shows above would then undo the summary it puts up.
    Open();
}

void ScreenGacha::ReUpdate(std::vector<Reward> rewards) {
    // The old routines are stopped before the rewards change. ShowIcon indexes Property.rewards by
    // `count`, so one still waiting would read the new list at the old position.
    StopWaits();
    Property.rewards = std::move(rewards);
    OnPropertySet();
}

bool ScreenGacha::IsShowingRewards() const {
    return panelReward && panelReward->IsShown();
}

void ScreenGacha::Open() {
    // With ten rewards `count` runs from 0 to 9, and the Skip that makes it 10 ends here in the
    // summary. An empty list ends here on the first call.
    if (count >= std::ssize(Property.rewards))
        return ShowReward();
    // Comes before the hides below, because it points fxBefore, fxAfter and `stand` at the effect
    // of this result's rarity.
    SetupRarity(Property.rewards[static_cast<std::size_t>(count)].resRarity);
    // Until the grow-in begins, the last result is gone and the chest waits shut.
    icon->Hide();
    panelName->Hide();
    fxBefore->Hide();
    fxAfter->Hide();
    stand->Show();
    growRoutine = Run(Animate());
}

void ScreenGacha::SetupRarity(Rarity rarity) {
    // Rarity 3 looks for "gacha_rarity_3". A rarity without an effect of that name falls back to
    // the first one. The index for the other lists is taken from the effect found, not from the
    // rarity, so it stays in range in that case too.
    const std::string wanted = prefixNameFx + std::to_string(static_cast<int>(rarity));
    auto shown = std::ranges::find_if(gachaRarities,
                                      [&](const Ref<Widget>& effect) { return effect->Owner().GetName() == wanted; });
    if (shown == gachaRarities.end())
        shown = gachaRarities.begin();
    for (const Ref<Widget>& effect : gachaRarities)
        effect->Show(effect == *shown);
    const auto place = static_cast<std::size_t>(shown - gachaRarities.begin());
    fxBefore = befores[place];
    fxAfter = afters[place];
    fxLight = lights[place];
    stand = stands[place];
    burst = bursts[place];
}

Task<> ScreenGacha::Animate() {
    // First of four linked stages: Animate starts AfterScale, which starts ShowIcon, which starts
    // NextItem. With the default timings a result takes 0.45 + 0.35 + 0.4 + 0.3 + 1 = 2.5 seconds,
    // so ten take about 25 when nobody skips. Each stage has its own Routine, so that StopWaits
    // can end whichever is waiting.
    co_await WaitFrames(1);
    canSkip = false;
    fxBefore->Hide();
    panelName->Hide();
    fxAfter->Hide();
    ShowItem();
    icon->Show();
    icon->Owner().SetLocalScale(startScaleIcon);
    // Black turns the icon into a silhouette while it grows. ShowIcon sets it to white when the
    // chest opens, which gives the picture its own colours back.
    icon->SetColor(colorBlack);
    grow = Tweens::Scale(icon->Owner(), endScaleIcon, RealSeconds(durationScaleIcon)).SetEase(easeScaleIcon);
    co_await grow.Finished();
    // Skipping is possible from the end of the grow-in, so every result is seen at least as a
    // silhouette unless SkipAll passes over it.
    canSkip = true;
    fxBefore->Show();
    // The chest shakes while its light rises.
    shake = Tweens::MoveLocal(stand->Owner(), {5, 0}, RealSeconds(0.05f))
                .SetEase(Ease::InOutSine)
                .SetLoops(Tween::Forever, LoopKind::Yoyo);
    delayAfterScaleRoutine = Run(AfterScale());
}

Task<> ScreenGacha::AfterScale() {
    co_await WaitRealSeconds(delayAfterScale);
    showIconRoutine = Run(ShowIcon());
}

Task<> ScreenGacha::ShowIcon() {
    co_await WaitRealSeconds(delayShowIcon);
    // The shake loops without end and has to be killed by hand. It can stop anywhere between 0 and
    // 5 units to the side, so the stand is put back to its resting place for the next result of
    // this rarity.
    shake.Kill();
    stand->Owner().SetLocalPosition({});
    icon->SetColor(colorWhite);
    panelName->Show();
    fxAfter->Show();
    // The chest bursts open, with light and a sound that grow with the rarity.
    stand->Hide();
    // `count` still points at the result on show, since Skip, which raises it, also stops this
    // routine. The sound's number is clamped, so a rarity of 7 plays sfx_gacha_reveal_5.
    const int rarity = static_cast<int>(Property.rewards[static_cast<std::size_t>(count)].resRarity);
    SoundManager::Play(fmt::format("sfx_gacha_reveal_{}", std::clamp(rarity, 0, RarityCount - 1)));
    fxLight->Owner().SetLocalScale(0.4f);
    Tweens::Scale(fxLight->Owner(), 1.f, RealSeconds(0.3f)).SetEase(Ease::OutBack);
    // The fade belongs to the screen and StopWaits does not end it. If the player skips within its
    // 0.15 seconds, SetupRarity points `burst` at another picture; the copy keeps the fade on the
    // one it began with.
    const Ref<Image> shown = burst;
    Tweens::Value(this, 0, 1, RealSeconds(0.15f), [shown](float opacity) {
        if (shown)
            shown->SetOpacity(opacity);
    });
    // The icon swells to 1.15 of its size and settles again in 0.12 + 0.18 = 0.3 seconds, the same
    // time that the wait below holds the halo before hiding it.
    Tweens::Sequence(&icon->Owner(), {Tweens::Scale(icon->Owner(), endScaleIcon * 1.15f, RealSeconds(0.12f)),
                                      Tweens::Scale(icon->Owner(), endScaleIcon, RealSeconds(0.18f))});
    co_await WaitRealSeconds(0.3f);
    fxBefore->Hide();
    delayNextItemRoutine = Run(NextItem());
}

Task<> ScreenGacha::NextItem() {
    co_await WaitRealSeconds(delayNextItem);
    // Moving on by itself takes the same path as a press. This has to be the last step, because
    // Skip calls StopWaits, which stops the routine this runs in, and Open may already have begun
    // the next result.
    Skip();
}

void ScreenGacha::ShowItem() {
    const Resource shown = Property.rewards[static_cast<std::size_t>(count)].GetResource();
    icon->SetPicture(shown.ResourceKey());
    revealedName.Show(shown);
}

// Ends the running stage and its two tweens, and leaves `canSkip` and `count` to the caller.
// `stand` is null until SetupRarity has run once, as when the first list of rewards is empty.
void ScreenGacha::StopWaits() {
    growRoutine.Stop();
    delayAfterScaleRoutine.Stop();
    showIconRoutine.Stop();
    delayNextItemRoutine.Stop();
    grow.Kill();
    shake.Kill();
    if (stand)
        stand->Owner().SetLocalPosition({});
}

void ScreenGacha::Skip() {
    // Cleared at once, so that a second press before the next grow-in has ended cannot skip again.
    if (!std::exchange(canSkip, false))
        return;
    ++count;
    StopWaits();
    Open();
}

void ScreenGacha::SkipAll() {
    // Jumps to the summary without raising `count`, which then stays at the result that was on
    // show. During a grow-in the press is ignored, as in Skip.
    if (!std::exchange(canSkip, false))
        return;
    StopWaits();
    ShowReward();
}

void ScreenGacha::ShowReward() {
    // Open can lead here without a skip when there are no rewards, so the flag is cleared and the
    // waits stopped here as well. Otherwise a late press or stage could start a result over the
    // summary.
    canSkip = false;
    StopWaits();
    for (const Ref<Widget>& effect : gachaRarities)
        effect->Hide();
    // The place the results fly from is read off the icon in screen coordinates, before the icon
    // is hidden.
    const Vec2 chest = icon->ScreenPosition();
    icon->Hide();
    panelName->Hide();
    buttonSkip->Hide();
    buttonSkipAll->Hide();
    panelReward->Show();
    rewardsView.Show(*rewardsGrid, Property.rewards,
                     [](IconView& cell, const Reward& reward) { cell.SetData(reward.GetResource()); });
    singleName->Show(Property.rewards.size() == 1);
    if (Property.rewards.size() == 1)
        summaryName.Show(Property.rewards.front().GetResource());
    // The results fly from the chest into their places, one after another.
    int place = 0;
    for (const Ref<IconView>& cell : rewardsView.All()) {
        Object& owner = cell->Owner();
        // Cells are reused between draws, so one may still carry the tween, offset or scale of an
        // earlier flight. All are reset, including those this draw leaves unused, which are then
        // passed over and take no turn in the order.
        Tweens::KillAll(&owner);
        owner.SetLocalPosition({});
        owner.SetLocalScale(1);
        if (!cell->IsShown())
            continue;
        // Starts are 0.06 seconds apart: the first of ten leaves at once, the tenth after 0.54
        // seconds, landing at 0.89.
        const float delay = 0.06f * static_cast<float>(place++);
        owner.SetLocalPosition(cell->LocalPositionAt(chest));
        owner.SetLocalScale(0.3f);
        Tweens::MoveLocal(owner, {}, RealSeconds(0.35f)).SetDelay(delay).SetEase(Ease::OutCubic);
        Tweens::Scale(owner, 1.f, RealSeconds(0.35f)).SetDelay(delay).SetEase(Ease::OutBack);
    }
    gacha1Controller->Show();
}

Task<> ScreenGacha::OnPressPop() {
    // The event goes out after the pop has finished, so its listeners find the reveal closed. No
    // member of the screen is used after the wait.
    co_await UILoader::PopModal(ModalKey::Gacha);
    AppBus().Emit(GachaService::TutorialGachaEnd);
}

namespace {

/// Brings up the reveal. A draw made on the reveal screen starts it over: the item reveal comes up anew, the card
/// reveal starts again in place.
Task<> Reveal(GachaProperty property, GachaLocation location) {
    // `property` is taken by value because this routine waits for a pop while still needing it. A
    // draw from the shop skips this block and simply shows the modal.
    if (location == GachaLocation::InScreenGacha) {
        if (property.gachaMode == GachaMode::Card) {
            // With no reveal alive, a card draw made on the reveal screen brings up nothing.
            if (const Ref<ScreenGacha> reveal = ScreenGacha::Instance())
                reveal->ReUpdate(property.rewards);
            co_return;
        }
        co_await UILoader::PopModal();
    }
    co_await UILoader::ShowModal(ModalKey::Gacha, std::move(property));
}

} // namespace

// The rates.

void RateInfoBtn::OnAttach() {
    Owner().Get<Button>()->clicked.Add([this] { Show(); });
}

void RateInfoBtn::Show() const {
    // The list is asked for at each press, for the mode and type given when the button was made.
    UILoader::ShowModal(ModalKey::RateInfo, ShowRateProperty{GachaService::GetInfoList(gachaMode, type),
                                                             Localization::Get("common", "gacha_rate_info")});
}

void RateInfoView::OnAttach() {
    AsRow(Theme::Gap::Medium).FillX();
    icon = Theme::Icon(*this, {}, Theme::IconSize::Small);
    rarityTxt = Theme::Text(*this).AlignLeft().FillX();
    bar = AddChild("share").Width(220);
    rateTxt = Theme::Value(*this).Named("rate_txt").Width(96);
}

void RateInfoView::UpdateView(const RateInfo& rate) {
    const int rarity = static_cast<int>(rate.rarity);
    Named(fmt::format("rate_info_view_{}", rarity));
    icon->SetPicture(fmt::format("Graphics/IconRarity/icon_rarity_{}", rarity));
    rarityTxt->SetText(Localization::Get("rarity", rate.key + std::to_string(rarity)));
    // A row can be reused for another rarity, and the bar takes its tone when it is made, so the
    // old bar is removed and a new one built.
    bar->RemoveChildren();
    // The rate is a percentage while the bar runs from 0 to 1, so 25 fills a quarter of it.
    Theme::ProgressBar(*bar, ToneOf(rate.rarity)).Height(22).SetValue(rate.rate / 100);
    rateTxt->SetText(engine::ToText(rate.rate) + "%");
}

void ScreenShowRateInfo::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Medium);
    container = window;
    title = *window.title;
    loopList = Theme::Column(Theme::Well(window), Theme::Gap::Small).FillX().Named("rates");
    rows.name = "rate_info_view";
}

void ScreenShowRateInfo::InitOrUpdateView() {
    // Sorts a copy, which leaves the order in Property as it was given.
    rateInfoList = Property.rateInfoList;
    std::ranges::stable_sort(rateInfoList, Compare);
    rows.Show(*loopList, rateInfoList, [](RateInfoView& row, const RateInfo& rate) { row.UpdateView(rate); });
    title->SetText(Property.localizeTitle);
}

// An item's window.

void PerkItemInfo::OnAttach() {
    AsRow(Theme::Gap::Medium).FillX();
    iconRarity = Theme::Icon(*this, {}, Theme::IconSize::Small);
    desTxt = Theme::Text(*this).AlignLeft().FillX();
    iconLock = Theme::Icon(*this, Theme::Glyph("lock"), Theme::IconSize::Small).Named("lock");
}

void PerkItemInfo::SetData(const std::string& iconPath, const std::string& text, bool locked) {
    iconRarity->SetPicture(iconPath);
    desTxt->SetText(text);
    // Both colours come from the owner of the row, which has to set them before the first call, as
    // PerkItemContainer does right after making it.
    desTxt->SetColor(locked ? lockColor : openColor);
    iconLock->Show(locked);
}

void PerkItemContainer::OnAttach() {
    rewardAnchor = Theme::Column(Theme::Well(*this), Theme::Gap::Small).FillX().Named("perks");
}

void PerkItemContainer::InitOrUpdateView(const ItemResource& item) {
    // Without a configuration the container hides and its rows keep their old contents. They are
    // filled again by the next item that has one.
    const ItemConfig* config = ItemService::GetItemConfig(item.id);
    Show(config != nullptr);
    if (!config)
        return;
    std::size_t index = 0;
    for (const ItemPerkConfig& tier : config->perkConfigs) {
        const int unlock = static_cast<int>(tier.rarityUnlock);
        // Rows are kept between items and a new one is made just when the tiers outnumber them, so
        // `index` never passes the end of iconViews.
        if (index == iconViews.size()) {
            PerkItemInfo& row = rewardAnchor->AddChild<PerkItemInfo>(fmt::format("perk_{}", index));
            // Brown on the parchment while open, faded while the item is below the tier.
            row.openColor = Theme::Colors::Brown;
            row.lockColor = Theme::Colors::Brown.WithAlpha(0.45f);
            iconViews.emplace_back(row);
        }
        PerkItemInfo& row = *iconViews[index++];
        // A tier at the item's own rarity is open: an item of rarity 2 with tiers at 1, 2 and 3
        // has just the last one locked.
        row.SetData(fmt::format("Graphics/IconItemRarityUpgrade/icon_circle_rarity_{}", unlock),
                    tier.GetLocalize(item.id), item.rarity < tier.rarityUnlock);
        // The Common tier is what every item has; it is not listed.
        row.Show(tier.rarityUnlock != Rarity::Common);
    }
    // Rows left from an item with more tiers are hidden. After four tiers and then two, rows 2 and
    // 3 go; without this they would show the earlier item's perks.
    for (; index < iconViews.size(); ++index)
        iconViews[index]->Hide();
    // Without a tier beyond Common there is nothing to list.
    Show(std::ranges::any_of(iconViews, [](const Ref<PerkItemInfo>& row) { return row->IsShown(); }));
}

void ScreenItemInfoViewGacha::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Medium);
    container = window;
    Widget& top = Theme::Row(window, Theme::Gap::Large).Align(Anchor::Top);
    itemView = top.AddChild("item_face");
    Widget& about = Theme::Column(top, Theme::Gap::Small).FillX();
    nameTxt = Theme::Heading(about).AlignLeft().Named("item_name");
    rarityTxt = Theme::Text(about).AlignLeft().Named("item_rarity");
    desStatTxt = Theme::Text(about).AlignLeft().Named("item_stats");
    perkContainer = window.AddChild<PerkItemContainer>("perk_container").FillX();
}

void ScreenItemInfoViewGacha::UpdateView() {
    itemResource = Property.itemResource;
    // `container` is the window frame made in OnAttach, which is what makes this cast valid.
    static_cast<Theme::WindowFrame&>(*container).title->SetText(ItemService::GetNameLocalize(itemResource.id));
    // The item's view gets its data when it is made, so the old one is removed and a new one built
    // for each item. Its empty action means that pressing it does nothing.
    itemView->RemoveChildren();
    itemView->AddChild<ItemHeroView>("item_view", itemResource, [] {}, Theme::IconSize::Huge);
    desStatTxt->SetText(ItemService::GetLocalizeStatItem(itemResource));
    const int rarity = static_cast<int>(itemResource.rarity);
    rarityTxt->SetText(Theme::RarityText(rarity, Localization::Get("rarity", fmt::format("rarity_{}", rarity))));
    nameTxt->SetText(ItemService::GetNameLocalize(itemResource.id));
    perkContainer->InitOrUpdateView(itemResource);
}

void RegisterGachaScreens() {
    UILoader::Register<ScreenShop>(ModalKey::Shop);
    UILoader::Register<ScreenGacha>(ModalKey::Gacha);
    UILoader::Register<ScreenShowRateInfo>(ModalKey::RateInfo);
    UILoader::Register<ScreenItemInfoViewGacha>(ModalKey::ItemInfo);
    // Lets other screens open the item window through UiLinks without including this one.
    UiLinks::Items().showInfo = [](const ItemResource& item) {
        UILoader::ShowModal(ModalKey::ItemInfo, ItemInfoViewGachaProperty{item});
    };
    // Connects the service's draws to the reveal. The routine is run by the app and not by a
    // screen, because Reveal may pop the very screen the draw was made on and still has to show
    // the next one.
    GachaService::ConnectReveal(
        [](const GachaProperty& property, GachaLocation location) { RunInApp(Reveal(property, location)); });
}

} // namespace duskhold
