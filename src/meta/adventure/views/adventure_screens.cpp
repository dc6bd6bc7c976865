/*
 * Builds the adventure's windows and keeps them in step with `AdventureService`, which holds the
 * progress they show. Each window makes its widgets once in `OnAttach`; the node windows then fill
 * them from `Property`, except the gate, which asks the service for the current gate. Presses go
 * to the services, and the windows follow the outcome through bus events, a redraw or a close of
 * their own. Work that must outlive a window, such as ending the season or making an offer after
 * the climb, runs in the application instead. `RegisterAdventureScreens` ties the windows to the
 * keys that open them.
 */
#include "meta/adventure/views/adventure_screens.h"

#include "core/data/paths.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/delay_service.h"
#include "core/time/time_manager.h"
#include "core/time/time_utils.h"
#include "engine/scene/routine.h"
#include "meta/adventure/adventure_battle.h"
#include "meta/adventure/adventure_mode.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/blessing_curse_service.h"
#include "meta/adventure/shrine_service.h"
#include "meta/adventure/views/adventure_info_screens.h"
#include "meta/adventure/views/adventure_map_view.h"
#include "meta/adventure/views/bonus_views.h"
#include "meta/shop/shop_service.h"
#include "meta/shop/views/adventure_pack_views.h"
#include "ui/economy/money_bar.h"
#include "ui/economy/reward_screens.h"
#include "ui/economy/rewards_view.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;
using Slot = AdventureSlotTypes;

namespace {

// Serves the lines that take no values; those with values name the table in a call of
// `Localization::Get`.
constexpr Localization::Table Text{"adventure"};
/// How far the header's shadow reaches down over the climb.
constexpr float EdgeShade = 36;

std::string StepName(int order) {
    return fmt::format("{} {}", Localization::Get("common", "node"), order);
}

/// The node's picture, large, over slow rays.
Image& NodePicture(Theme::Parent parent, std::string_view typePath) {
    // The picture is returned, not the stage, so that a window can change it later: the gate and
    // the hero keep it, the chest does not.
    Widget& stage = parent.AddChild("node_picture").Size(240, 190);
    Theme::Rays(stage, 230);
    return stage.AddChild<Image>("picture", AdventurePicture(typePath)).At(Anchor::Bottom).Pivot(Anchor::Bottom);
}

/// Pops windows off the top until the climb itself has gone, then ends the season. It belongs to the application,
/// since the climb that started it is among what it closes.
Task<> CloseTheClimb(Ref<WindowBase> climb) {
    // A pop and a waited frame each use up one try, so the loop ends after 600 passes even if the
    // climb never goes. `climb` turns null once the screen is destroyed, and a doomed owner counts
    // as gone too.
    for (int tries = 0; climb && !climb->Owner().IsDoomed() && tries < 600; ++tries) {
        // No pop is asked for during a transition, and a pop that was refused waits a frame before
        // the next try. After a pop that worked, the loop looks at the climb again at once, so a
        // stack of windows comes down one by one.
        if (UILoader::Modals()->IsInTransition() || !co_await UILoader::PopModal("adventure_end"))
            co_await WaitFrames(1);
    }
    // Comes after the loop because open windows go on reading the season's progress, the gate's at
    // each frame. It also runs when the tries have run out, so the season ends in either case.
    AdventureService::EndSeason();
    UILoader::ShowNotification(Localization::Get("common", "adventure_end"));
}

/// The shop's own offer comes up a moment after the climb has gone, as it does when home comes up: the hero pack
/// that a hero claim asked for, else the offers of the run. A window that took the screen meanwhile, such as the
/// pop-up of a feature that a hero opened, comes first, and the home screen makes the offer once it has closed.
Task<> OfferAfterTheClimb() {
    co_await WaitRealSeconds(0.1f);
    // The stack is looked at only after the wait, so a window opened during that tenth of a second
    // is seen and holds the offer back.
    if (!UILoader::IsInTransition() && UILoader::Modals() && UILoader::Modals()->Count() == 0)
        ShopService::ShowAutoOffer();
}

} // namespace

// Rows count from 1 at the foot, indices from 0 at the top: with 50 rows, index 0 gives row 50 and
// index 49 gives row 1. The same subtraction turns a row back into its index, which is how the
// jumps find the player's row.
int ScreenAdventureMode::OrderAt(int index) {
    return AdventureService::GetNodeCount() - index;
}

// Ends by filling in what the bus events would otherwise bring only at the next change: the ticket
// count and the summit's pill. The jump is started last, when the list has its cells and its
// count.
void ScreenAdventureMode::OnAttach() {
    auto& page = Theme::Page(*this, Localization::Get("common", "adventuremode"), "Graphics/Backdrops/adventure");
    // The season's time and the tickets stand in the header's corner.
    Image& season = Theme::Pill(*page.corner);
    season.Owner().SetName("season");
    Theme::Icon(season, AdventurePicture("Adventure/season"), Theme::IconSize::Small);
    seasonText = Theme::Value(season);
    Image& tickets = Theme::Pill(*page.corner);
    tickets.Owner().SetName("tickets");
    Theme::Icon(tickets, PathOf(PathResourceUtils::iconResources, static_cast<int>(MoneyType::AdventureTicket)),
                Theme::IconSize::Small);
    Widget& counts = Theme::Column(tickets, 0);
    ticketValueText = Theme::Value(counts);
    nextTicketText = Theme::Caption(counts);

    page.AddChild<AdventureProgessView>("progress").Margin({40, 0, 40, 64});
    Image& summit = Theme::Pill(page).Named("map_finished");
    Theme::Icon(summit, Theme::Glyph("trophy"), Theme::IconSize::Small);
    Theme::Value(summit, Text("map_finished"));
    finished = summit;

    // The climb runs to the screen's sides and foot, so no strip of the sky behind shows at its seams; along its top
    // it passes into the header's shadow rather than being cut off in the open.
    Widget& frame =
        page.AddChild("map_frame")
            .Fill()
            .Margin({-Theme::PagePadding.before.x, 0, -Theme::PagePadding.after.x, -Theme::PagePadding.after.y});
    loopList = frame.AddChild<RecycleList>("node_map", Scrolls::Down, AdventureRowController::CellHeight).Cover();
    Image& shade = frame.AddChild<Image>("edge_shade", Theme::PartPath("shade")).SetScaling(Image::Scaling::Stretch);
    shade.At(Anchor::Top).FillX().Height(EdgeShade).IgnorePresses();
    shade.SetOpacity(0.55f);
    // The part darkens downwards; the header's shadow darkens upwards.
    shade.Owner().SetLocalRotation(180);
    loopList->SetCells(
        [](Widget& holder) -> AdventureRowController& { return holder.AddChild<AdventureRowController>("row"); },
        [](AdventureRowController& row, int index) {
            // The row's data is looked up afresh whenever a cell is filled, so nothing about
            // progress is kept in this closure.
            row.InitData(DataManager::AdventureProgress().GetNodeConfig(OrderAt(index)));
        });
    loopList->SetCount(AdventureService::GetNodeCount());
    AddAdventureInfoButtons(page);
    UpdateTicket();
    finished->Show(AdventureService::IsMapFinished());
    Run(JumpToCurrent());
}

void ScreenAdventureMode::OnCreate() {
    AppBus().Listen(AdventureService::PassNode, this, &ScreenAdventureMode::OnPassNode);
    AppBus().Listen(MoneyService::UpdateResource, this, &ScreenAdventureMode::UpdateTicket);
    AdventureService::SetInAdventureMode(false);
}

// The bus was given this screen as a plain pointer, so both listeners must go before it does.
void ScreenAdventureMode::OnDestroy() {
    AppBus().StopAll(this);
}

Task<> ScreenAdventureMode::JumpToCurrent() {
    // At once, so that the climb never shows its summit first, and again once the window has settled.
    const auto jump = [this] {
        // With 50 rows and the player on row 12 the index is 38, which `OrderAt` turns back into
        // 12. Progress past the last row, such as 51, would give -1 and is held at 0, the summit.
        loopList->JumpTo(std::max(0, AdventureService::GetNodeCount() - AdventureService::GetProgressNode()));
    };
    // Until the list has been laid out it has no range to scroll in, and a jump would have nowhere
    // to go. The wait stops after 30 frames, since a list that fits its frame may never have a
    // range.
    for (int frame = 0; frame < 30 && loopList->Range().y <= 0; ++frame)
        co_await WaitFrames(1);
    jump();
    // `delay` lies between the two jumps: 200 milliseconds after the first, the second corrects
    // whatever the settling of the window has moved.
    co_await WaitRealSeconds(U::Seconds(delay));
    jump();
}

void ScreenAdventureMode::OnPassNode() {
    // The rows in view are made anew; a place pressed in this frame stays until the frame ends.
    loopList->Refresh();
    finished->Show(AdventureService::IsMapFinished());
    // The view follows the player up the climb.
    loopList->JumpTo(std::max(0, AdventureService::GetNodeCount() - AdventureService::GetProgressNode()));
}

// The event is listened to without its details, so the count is written again whichever resource
// changed. Three tickets of five read "3/5"; with no limit only "3" is shown.
void ScreenAdventureMode::UpdateTicket() {
    const int max = AdventureService::GetMaxTicket();
    ticketValueText->SetText(
        fmt::format("{0}{1}", AdventureService::GetTicket(),
                    max == AdventureService::unlimitedTickets ? std::string() : fmt::format("/{0}", max)));
}

void ScreenAdventureMode::OnUpdate() {
    // Without the season's data or a known time the seconds left mean nothing, and a zero among
    // them would close the climb and reset the season. Nothing is judged until both are there.
    if (ended || !AdventureService::GetEventData() ||
        TimeManager::Instance().GetCurrentTimeGmt0() == GameConstant::NULL_NUMBER)
        return;
    const std::int64_t left = AdventureService::GetSecondsLeft();
    if (left <= 0) {
        // Set before the closing starts, because this method may run for many more frames while
        // the windows above are popped, and each of them would start another closing.
        ended = true;
        RunInApp(CloseTheClimb(Ref<WindowBase>(this)));
        return;
    }
    // The texts are made again only when the number of seconds changes, not at each frame.
    // `shownSeconds` starts at -1, and `left` is above 0 here, so the first pass always writes
    // them.
    if (left == shownSeconds)
        return;
    shownSeconds = left;
    seasonText->SetText(Localization::Get("adventure", "season_ends", TimeUtils::ToTimeSpanString2(left)));
    // No value means that no ticket is on its way; the label is then emptied and hidden. It is
    // refreshed in step with the season's seconds, so it needs no timer of its own.
    const std::optional<std::int64_t> next = AdventureService::SecondsToNextTicket();
    nextTicketText->SetText(next ? Localization::Get("adventure", "next_ticket", TimeUtils::ToTimeSpanString(*next))
                                 : std::string());
    nextTicketText->Show(next.has_value());
}

// A close that was refused leaves the climb up and makes no offer. The offer runs in the
// application because this screen is on its way out by then.
Task<> ScreenAdventureMode::OnPressPop() {
    if (co_await Close())
        RunInApp(OfferAfterTheClimb());
}

void ScreenAdventureNodeBattle::OnAttach() {
    auto& window = Theme::Window(*this, Text("battle"), Theme::WindowWidth::Large);
    title = window.title;
    container = window;
    Widget& top = Theme::Row(window, Theme::Gap::Large);
    // The width leaves room for the copy that `OnPropertySet` scales by 1.3: 176 becomes 228.8.
    // The two factors must be changed together.
    slotHolder =
        top.AddChild("slot").Size(AdventureSlotController::SlotWidth * 1.3f, AdventureSlotController::SlotHeight);
    Widget& words = Theme::Column(top, Theme::Gap::Small).FillX().Align(Anchor::Left);
    stageText = Theme::Heading(words).AlignLeft();
    // Where the battle is fought: the land of the place, under its crest.
    Widget& land = Theme::Row(words, Theme::Gap::Small).Align(Anchor::Left);
    land.Owner().SetName("battle_land");
    landCrest = Theme::Icon(land, {}, Theme::IconSize::Small);
    landName = Theme::Text(land);
    about = Theme::Text(words).AlignLeft();
    blessings = words.AddChild<BlessingCurseList>("bless_curse");
    Widget& well = Theme::Well(window);
    Theme::Heading(well, Localization::Get("common", "rewards"));
    rewardsView = well.AddChild<RewardsView>("rewards");
    playButton = window.AddChild<PriceButton>("play_btn", Text("fight"), Theme::Tone::Green);
    // The node and the slot were chosen on the map; the mode asks the cost again, charges it and loads the battle.
    playButton->Large().OnClick([] { AdventureModeService::StartBattle(); });
    // A designer passes the row without the fight.
    auto& skipButton = Theme::Button(window, "skip_btn", Localization::Get("gacha", "skip"), Theme::Tone::Violet);
    skipButton.Small().OnClick([this] { Run(Skip()); });
    skip = &skipButton;
}

// The right to skip is asked again at the press, before anything closes. The row is passed only
// after the window has closed, through a static call that reads nothing of the window.
Task<> ScreenAdventureNodeBattle::Skip() {
    if (AdventureService::CanCheatPassNode() && co_await Close())
        AdventureService::CheatPassNode();
}

// Only part of what is shown comes from `Property`. The blessings, the reward and the cost are the
// service's answers for its own current stage and slot, so the place must have been selected there
// before this window gets its data.
void ScreenAdventureNodeBattle::OnPropertySet() {
    const ScreenAdventureNodeBattleProperty& shown = Property;
    // Difficulty 1 keeps the plain title; 2 and above take the hard one.
    title->SetText(Text(shown.data.Difficulty() > 1 ? "battle_hard" : "battle"));
    // The property may be set again on the same window, and without this the copies of the slot
    // would pile up.
    slotHolder->RemoveChildren();
    slotHolder
        ->AddChild<AdventureSlotController>("slot_copy", shown.data, shown.order, shown.region, shown.isPass,
                                            shown.slot, false)
        .At(Anchor::Centre)
        .Owner()
        .SetLocalScale(1.3f);
    stageText->SetText(StepName(shown.order));
    landCrest->SetPicture(AdventureBattle::CrestOf(shown.data.themeId));
    landName->SetText(Text(fmt::format("region_{}", shown.region)));
    const AdventureRowState state = AdventureService::GetRowState(shown.order);
    // The first match wins, so a passed row says so whatever `canPlay` holds. The last case is a
    // row that is neither passed nor locked but whose place cannot be played: no road leads there
    // from the place taken before.
    about->SetText(state == AdventureRowState::Passed   ? Text("passed")
                   : shown.canPlay                      ? Text("battle_des")
                   : state == AdventureRowState::Locked ? Text("not_yet")
                                                        : Text("out_of_reach"));
    // The rows of the selected slot's draw, which its battle applies.
    blessings->SetData(AdventureService::GetCurrentAdventureBlessing());
    rewardsView->InitOrUpdateView(AdventureService::GetBattleReward(AdventureService::GetStageId(), false));
    // Both must agree: the place can be played, and the mode would start the battle now.
    playButton->Show(shown.canPlay && AdventureModeService::CanStartBattle());
    // A cost of zero hands the button no price at all instead of a price of 0.
    const CostRequire cost = AdventureService::GetBattleRequire();
    playButton->SetPrice(cost.costNumber > 0 ? std::optional<Resource>(cost.GetResource()) : std::nullopt);
    skip->Show(AdventureService::CanCheatPassNode());
}

void ScreenAdventureNodeGate::OnAttach() {
    auto& window = Theme::Window(*this, Text("gate"), Theme::WindowWidth::Medium);
    container = window;
    picture = NodePicture(window, "AdventureTypes/Gate/1");
    gateTimeText = Theme::Text(window);
    openGateButton = Theme::Button(window, "open_gate_btn", Text("gate_start"), Theme::Tone::Green);
    // The redraw after opening swaps this button for the speed-up panel; the window itself stays
    // open.
    openGateButton->Large().OnClick([this] {
        AdventureService::OpenCurrentGate();
        Redraw();
    });

    speedUpPanel = Theme::Column(window, Theme::Gap::Medium);
    Widget& bar = speedUpPanel->AddChild("bar").FillX().AsRow(Theme::Gap::Small);
    Theme::Icon(bar, AdventurePicture("Adventure/gate_timer"), Theme::IconSize::Medium);
    progress = Theme::ProgressBar(bar, Theme::Tone::Gold).FillX().Height(30);
    progressText = Theme::Value(*progress);
    Widget& buttons = Theme::Row(*speedUpPanel, Theme::Gap::Large);
    Widget& ads = Theme::Column(buttons, Theme::Gap::Small);
    speedUpAdsButton = Theme::Button(ads, "speed_up_ads_btn", "", Theme::Tone::Blue);
    speedUpAdsButton->SetIcon(Theme::Glyph("video")).OnClick([this] { SpeedUpAds(); });
    textSkipTime = Theme::Caption(ads);
    speedUpGemButton = buttons.AddChild<PriceButton>("speed_up_gem_btn", Text("gate_skip"), Theme::Tone::Gold);
    speedUpGemButton->OnClick([this] { SkipWithGems(); });
}

// The gate's clock runs on while the window is out of sight, so the state is read anew each time
// it comes up, and a gate that has elapsed meanwhile is finished here.
void ScreenAdventureNodeGate::OnEnable() {
    Redraw();
}

// One window serves two states: a gate not yet started shows its length and the start button, a
// running one the countdown and the ways to shorten it. An elapsed gate shows neither and goes
// straight to `Finish`.
void ScreenAdventureNodeGate::Redraw() {
    const GateTimeConfig& gate = AdventureService::GetCurrentGateConfig();
    const AdventureGateState state = AdventureService::GetGateState();
    if (state == AdventureGateState::Elapsed)
        return Finish();
    const bool running = state == AdventureGateState::Running;
    openGateButton->Show(!running);
    speedUpPanel->Show(running);
    picture->SetPicture(AdventurePicture("AdventureTypes/Gate/1"));
    if (!running) {
        gateTimeText->SetText(Localization::Get("adventure", "gate_des", TimeUtils::ToTimeSpanString2(gate.gateTime)));
        return;
    }
    speedUpAdsButton->SetText(
        Localization::Get("adventure", "videos_left", AdventureService::GetSpeedUpAdsLeft(), gate.adsTime));
    // What one video takes off, as the service counts it: doubled while the gate's pack is owned.
    const std::string hours = Localization::Get("adventure", "hours", AdventureService::GetSpeedUpAdsSeconds() / 3600);
    textSkipTime->SetText(Localization::Get("common", "watch_ads", fmt::format("<color=#43A926>{}</color>", hours)));
    speedUpAdsButton->SetTone(AdventureService::CanSpeedUpAds() ? Theme::Tone::Blue : Theme::Tone::Grey);
    // Fills the time, the bar and the price in this same frame. The panel must have been shown
    // above first, since `OnUpdate` returns at once while it is hidden.
    OnUpdate();
}

void ScreenAdventureNodeGate::OnUpdate() {
    // A hidden panel means that the gate has not been started; without this test its missing
    // countdown could be taken for one that has run out. `finishing` keeps the frames during the
    // close from finishing it again.
    if (finishing || !speedUpPanel->IsShown())
        return;
    const std::int64_t left = AdventureService::GetGateSecondsLeft();
    if (left < 1)
        return Finish();
    const GateTimeConfig& gate = AdventureService::GetCurrentGateConfig();
    gateTimeText->SetText(Localization::Get("adventure", "gate_opens_in", TimeUtils::ToTimeSpanString(left)));
    // The bar fills as time passes: with 3600 of 14400 seconds left it stands at three quarters.
    progress->SetValue(1 - Fraction(static_cast<float>(left), static_cast<float>(gate.gateTime)));
    progressText->SetText(TimeUtils::ToTimeSpanString(left));
    // The price of this very moment; the tap asks again.
    speedUpGemButton->SetPrice(Resource::Money(MoneyType::Gem, AdventureService::GetGateSkipPrice()));
}

void ScreenAdventureNodeGate::SpeedUpAds() {
    // The answer comes after the video, when the window may be gone; the `Ref` is then null and
    // nothing is drawn. If the video took off the last of the time, the redraw finds the gate
    // elapsed and finishes it.
    AdventureService::SpeedUpGateWithVideo([self = Ref(this)] {
        if (self)
            self->Redraw();
    });
}

void ScreenAdventureNodeGate::SkipWithGems() {
    if (finishing)
        return;
    // A refusal changes nothing, so the button can be tried again. On success only the close is
    // left to do: `finishing` is set so that the next frame does not call `FinishGate` on top of
    // the skip.
    if (AdventureService::SkipGateWithGems()) {
        finishing = true;
        // The window is passed as a parameter, not captured: a coroutine keeps its parameters in
        // its own frame, while captures belong to the lambda object, which is gone at the end of
        // this statement.
        Run([](Ref<ScreenAdventureNodeGate> self) -> Task<> { co_await self->Close(); }(Ref(this)));
    }
}

void ScreenAdventureNodeGate::Finish() {
    if (finishing)
        return;
    // Set before the service is called, so that a redraw or a frame that follows from it cannot
    // finish the gate twice. Both `Redraw` and `OnUpdate` can lead here.
    finishing = true;
    AdventureService::FinishGate();
    Run([](Ref<ScreenAdventureNodeGate> self) -> Task<> { co_await self->Close(); }(Ref(this)));
}

void ScreenAdventureNodeShop::OnAttach() {
    auto& window = Theme::Window(*this, Text("shop"), Theme::WindowWidth::Large);
    container = window;
    Theme::Text(window, Text("shop_des"));
    shopList = window.AddChild<ScrollerAdventurePack>("shop_list");
    skipButton =
        Theme::Button(window, "skip_btn", Text("move_on"), Theme::Tone::Blue).OnClick([this] { Run(MoveOn()); });
}

// A shop that cannot be played still lists its wares, but has no button to move on.
void ScreenAdventureNodeShop::OnPropertySet() {
    skipButton->Show(Property.canPlay);
    shopList->SetData(AdventureService::GetShopId(Property.shopId), Property.canPlay);
}

void ScreenAdventureNodeShop::OnCreate() {
    // Once its wares are all gone, the shop has been left.
    AppBus().Listen(ScreenShowReward::ToastRewardPopSuccess, this, [this] {
        // `canPlay` is asked first because a shop opened only for a look may have nothing to sell
        // either, and the end of a reward window must not count as leaving it.
        if (Property.canPlay && !shopList->CanPurchase())
            Run(MoveOn());
    });
}

void ScreenAdventureNodeShop::OnDestroy() {
    AppBus().StopAll(this);
}

Task<> ScreenAdventureNodeShop::MoveOn() {
    // Copied before the close, since the window and its `Property` may be gone once `Close`
    // returns; the row and the slot are then read from the coroutine's own frame. A refused close
    // leaves the shop unpassed.
    const ScreenAdventureNodeShopProperty shop = Property;
    if (co_await Close())
        AdventureService::LeaveShop(shop.order, shop.slot);
}

void ScreenAdventureNodeShrine::OnAttach() {
    auto& window = Theme::Window(*this, Text("shrine"), Theme::WindowWidth::Medium);
    container = window;
    Theme::Text(window, Text("shrine_des"));
    Widget& choices = Theme::Row(window, Theme::Gap::Large);
    smallShrineItemView = choices.AddChild<ShrineItemView>("small_shrine");
    bigShrineItemView = choices.AddChild<ShrineItemView>("big_shrine");
    // Nothing closes the window here: passing the row announces `PassNode`, and the listener set
    // in `OnCreate` does the rest.
    skip = Theme::Button(window, "skip_btn", Text("move_on"), Theme::Tone::Blue).OnClick([this] {
        AdventureService::SkipShrine(Property.order, Property.slot);
    });
}

void ScreenAdventureNodeShrine::OnPropertySet() {
    const ScreenAdventureNodeShrineProperty& shrine = Property;
    // Both gifts go through the same steps and differ only in their view, their index and whether
    // they are the big one. An index without a configuration hides its view, so a shrine can offer
    // a single gift.
    for (const auto& [view, index, big] : {std::tuple{smallShrineItemView, shrine.smallShrine, false},
                                           std::tuple{bigShrineItemView, shrine.bigShrine, true}}) {
        const ShrineBuffConfig* config = AdventureService::GetShrineBuffConfig(index);
        view->Show(config != nullptr);
        if (!config)
            continue;
        view->SetSlot(shrine.order, shrine.slot, big);
        view->SetData(*config, shrine.canPlay, true, false, true);
    }
    skip->Show(shrine.canPlay);
}

void ScreenAdventureNodeShrine::OnCreate() {
    // Taking a gift or moving on passes the row, which closes the window once.
    CloseAt(AdventureService::PassNode);
}

void ScreenAdventureNodeChest::OnAttach() {
    auto& window = Theme::Window(*this, Text("chest"), Theme::WindowWidth::Small);
    container = window;
    NodePicture(window, "AdventureTypes/Chest/1");
    Theme::Text(window, Text("chest_des"));
    rewardsView = Theme::Well(window).AddChild<RewardsView>("rewards");
    claimButton = Theme::Button(window, "claim_btn", Localization::Get("common", "collect"), Theme::Tone::Gold);
    claimButton->Large().OnClick([this] {
        // Granted, recorded and passed once; the window closes with the reward window that the claim opens.
        if (AdventureService::ClaimChest(Property.order, Property.slot))
            claimButton->Hide();
    });
}

// The contents are shown even when the chest cannot be taken; only the button depends on
// `canPlay`.
void ScreenAdventureNodeChest::OnPropertySet() {
    rewardsView->InitOrUpdateView(AdventureService::GetChestReward(Property.chestId));
    claimButton->Show(Property.canPlay);
}

// Waits for the reward window, not for `PassNode` as the shrine does, so the chest stays beneath
// the reward until that has been seen.
void ScreenAdventureNodeChest::OnCreate() {
    CloseAt(ScreenShowReward::ToastRewardPopSuccess);
}

void ScreenAdventureNodeHero::OnAttach() {
    auto& window = Theme::Window(*this, Text("hero"), Theme::WindowWidth::Small);
    container = window;
    // The picture given here only stands until `OnPropertySet` chooses the one for the reward.
    picture = NodePicture(window, "AdventureTypes/Hero/1");
    textReward = Theme::Text(window);
    rewardsView = Theme::Well(window).AddChild<RewardsView>("rewards");
    claimButton = Theme::Button(window, "claim_btn", Localization::Get("common", "collect"), Theme::Tone::Gold);
    claimButton->Large().OnClick([this] {
        if (AdventureService::ClaimHero(Property.node, Property.slot))
            claimButton->Hide();
    });
}

void ScreenAdventureNodeHero::OnPropertySet() {
    // There are pictures for 0 to 2 only, so an id of 5 takes picture 2 and -1 takes picture 0.
    // The reward below is still looked up by the id as it came.
    picture->SetPicture(AdventurePicture(fmt::format("AdventureTypes/Hero/{}", std::clamp(Property.rewardId, 0, 2))));
    rewardsView->InitOrUpdateView(AdventureService::GetHeroReward(Property.rewardId));
    textReward->SetText(Localization::Get("common", "adventure_reach_stage_reward", Property.node));
    claimButton->Show(Property.canPlay);
}

void ScreenAdventureNodeHero::OnCreate() {
    CloseAt(ScreenShowReward::ToastRewardPopSuccess);
}

// Must run before the first of these windows is opened by its key; a new kind of node window needs
// its own entry here.
void RegisterAdventureScreens() {
    UILoader::Register<ScreenAdventureMode>(ModalKey::ScreenAdventureMode);
    UILoader::Register<ScreenAdventureNodeBattle>(ModalKey::ScreenAdventureNodeBattle);
    UILoader::Register<ScreenAdventureNodeGate>(ModalKey::ScreenAdventureNodeGate);
    UILoader::Register<ScreenAdventureNodeShop>(ModalKey::ScreenAdventureNodeShop);
    UILoader::Register<ScreenAdventureNodeShrine>(ModalKey::ScreenAdventureNodeShrine);
    UILoader::Register<ScreenAdventureNodeChest>(ModalKey::ScreenAdventureNodeChest);
    UILoader::Register<ScreenAdventureNodeHero>(ModalKey::ScreenAdventureNodeHero);
}

} // namespace duskhold
