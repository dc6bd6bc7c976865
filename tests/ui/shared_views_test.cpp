/*
 * Puts single widgets on a page above the home screen and checks how they look and react. The
 * fixture boots the game and builds that page for each of its tests; a test then drives a widget
 * through data, events, balances, taps or time and reads back its texts, geometry and visibility.
 * Names given to widgets double as the addresses for lookups and taps. Effects that come on a
 * later frame are read only after Game::Step or Game::Wait, while some checks leave the step out
 * on purpose to show that a change is immediate. The countdown test boots with its own clock, and
 * the text style test needs no game.
 */
#include <fmt/format.h>

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "driver/player.h"
#include "engine/ui/input.h"
#include "support/game_test.h"
#include "ui/economy/purchase_template.h"
#include "ui/economy/reward_screens.h"
#include "ui/links.h"
#include "ui/theme/theme.h"
#include "ui/widgets/button_helpers.h"
#include "ui/widgets/notification.h"
#include "ui/widgets/progress_view.h"
#include "ui/widgets/showing_object_controller.h"
#include "ui/widgets/snap.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_helpers.h"

namespace duskhold {
namespace {

using namespace engine;
using namespace test;

constexpr Resource Gold(float amount) {
    return Resource::Money(MoneyType::Gold, amount);
}

class SharedViews : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        // One above the order of the screens, so the page lies over whatever home shows.
        page = Scene::Create("page").Add<Canvas>(CanvasOrder::Screens + 1).AddChild("column").AsColumn();
    }

    /// The texts that show on and below a widget, tags included.
    static std::string TextOf(Widget& widget) {
        std::string text;
        // The texts are joined without a separator, so neighbouring labels run together in the
        // expected strings, as in "×1.5 value2/3".
        for (const Ref<Label>& label : widget.Owner().GetAllInChildren<Label>())
            text += label->GetText();
        return text;
    }

    Ref<Widget> page;
    // Listeners are bound to this lifetime, and the reward test also passes it as the source whose
    // token must come back.
    Lifetime ears;
};

TEST_F(SharedViews, AnIconShowsTheLatestDataAndItsAmountWhereThatMeansSomething) {
    UiLinks::Items().isGradeS = [](int id) { return id == 1001; };
    auto& icon = page->AddChild<IconView>("cell");
    // The rows share one icon and run in order, so each also checks that the row before left
    // nothing behind: the grade shown for item 1001 must be gone for item 1000. An amount of one
    // is dropped for the item with removeIfOne set, but gold keeps its "1" even then.
    const struct {
        Resource resource;
        bool removeIfOne;
        const char* amount;
        bool grade = false;
    } cases[] = {
        {Gold(1), true, "1"},
        {Gold(25000), true, "25K"},
        {{ResourceType::Item, 1001, 1}, true, "", true},
        {{ResourceType::Item, 1000, 1}, false, "1"},
        {Resource::Money(MoneyType::CoinX3, 2), false, ""},
        {Resource::Money(MoneyType::X2RewardAdventure, 2), false, "2"},
    };
    for (const auto& each : cases) {
        icon.SetData(each.resource, each.removeIfOne);
        Game::Step();
        EXPECT_EQ(TextOf(icon), each.amount) << each.resource.id;
        EXPECT_EQ(Game::IsPresent("cell/grade"), each.grade) << each.resource.id;
    }
}

TEST_F(SharedViews, AnIconExplainsItselfInTheRightWindow) {
    std::vector<int> previewed;
    // Integer division picks the kind: 5001 / 1000 is 5 and counts as special, while 1001 / 1000
    // is 1 and goes to showInfo.
    UiLinks::Items().isSpecialUpgradeItem = [](int id) { return id / 1000 == 5; };
    UiLinks::Items().showInfo = [&](const ItemResource& item) { previewed = {item.id, item.level, item.inventoryId}; };
    auto& icon = page->AddChild<IconView>("cell");
    // This click comes before the icon has data and must simply pass.
    icon.Click();
    icon.SetData({ResourceType::Item, 1001, 1, Rarity::Epic, 7});
    icon.Click();
    EXPECT_EQ(previewed, (std::vector{1001, 0, -111111}));

    icon.SetData({ResourceType::Item, 5001, 1});
    // The callback takes the first click in place of the window, and clears itself while it is
    // running. The second click therefore finds no callback and opens the resource window.
    icon.SetCallBack([&] { icon.SetCallBack({}); });
    icon.Click();
    EXPECT_FALSE(Game::IsPresent(ModalKey::ResourceInfo));
    icon.Click();
    EXPECT_TRUE(Game::IsPresent(ModalKey::ResourceInfo));
}

TEST_F(SharedViews, ARowReusesItsCellsAndClearsTheirLabels) {
    auto& row = page->AddChild<RewardsView>("row");
    const Reward gold = Reward::From(Gold(5));
    // The false on the second entry keeps its bonus label hidden, though its type asks for one.
    row.InitOrUpdateViewWithType(
        {{gold, RewardShowType::first_clear}, {gold, RewardShowType::bonus, false}, {gold, RewardShowType::claimed}});
    EXPECT_TRUE(Game::IsPresent("reward_0/first_label") && Game::IsPresent("reward_2/claim_label"));
    EXPECT_FALSE(Game::IsPresent("bonus_label"));

    // One reward after three: the row keeps all three cells for later use, hides the surplus ones,
    // and takes the old label off the first.
    row.InitOrUpdateView(std::vector{gold});
    EXPECT_EQ(row.iconViews.All().size(), 3u);
    EXPECT_FALSE(Game::IsPresent("reward_1") || Game::IsPresent("first_label"));
}

TEST_F(SharedViews, TheRewardModalHandsBackItsTokenOnce) {
    int closings = 0;
    RewardToken handedBack;
    AppBus().Listen(ScreenShowReward::ToastRewardPopSuccess, &ears, [&](RewardToken source) {
        ++closings;
        handedBack = source;
    });
    RewardsService::RecieveReward(Reward::From(Gold(77)), {.sourceObject = ears, .showPopup = true});
    // The button is not expected to be active yet this soon after the reward arrives, so the
    // search has to include inactive objects.
    const Ref<Button> collect = Scene::Find("collect_btn", Search::IncludeInactive)->Get<Button>();
    // A click made at once does not close the modal: a second later the reward shows and no
    // closing has been announced.
    collect->Click();
    Game::Wait(1);
    EXPECT_EQ(TextOf(*Scene::Find("reward_0")->Get<Widget>()), "77");
    EXPECT_EQ(closings, 0);

    // Two clicks with no frame between them must still announce a single closing.
    collect->Click();
    collect->Click();
    Game::Wait(1);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(handedBack == RewardToken(ears));
}

TEST_F(SharedViews, BarsAndPricesFollowTheBalance) {
    // One short of the price of 50, so adding a single gold flips the colour from Bad to Good.
    MoneyService::SetOne(MoneyType::Gold, 49);
    MoneyBarView& gold = AddMoneyBar(*page, MoneyType::Gold);
    MoneyBarView& stamina = AddMoneyBar(*page, MoneyType::Stamina);
    auto& price = page->AddChild<MoneyBarRequireView>("price", true);
    price.SetData(Gold(50));
    // Reads the label's style at each call, so the same lambda serves before and after the balance
    // changes.
    const auto colour = [&price] { return price.Owner().GetInChildren<Label>()->Style().color; };
    EXPECT_EQ(TextOf(price), "49/50");
    EXPECT_EQ(colour(), Theme::Colors::Bad);
    MoneyService::AddOne(MoneyType::Gold, 1);
    // No step comes between the change of balance and these checks: the views must follow within
    // the same call.
    EXPECT_EQ(TextOf(price), "50/50");
    EXPECT_EQ(colour(), Theme::Colors::Good);
    EXPECT_EQ(TextOf(gold), "50");
    price.SetData(std::nullopt);
    EXPECT_FALSE(price.IsShown());

    const int maximum = MoneyService::GetStaminaMax();
    const std::string full = Format("{0}/{0}", maximum);
    EXPECT_EQ(TextOf(stamina), full);
    // Below the maximum the bar adds a countdown after the two numbers, which is why the text is
    // checked by its start and its final "s". Two seconds are enough for that countdown to change,
    // and refilling the missing point removes it again.
    MoneyService::SubOne(MoneyType::Stamina, 1, "test", "test");
    const std::string counting = TextOf(stamina);
    EXPECT_TRUE(counting.starts_with(Format("{0}/{1}", maximum - 1, maximum)) && counting.ends_with('s')) << counting;
    Game::Wait(2);
    EXPECT_NE(TextOf(stamina), counting);
    MoneyService::AddOne(MoneyType::Stamina, 1);
    EXPECT_EQ(TextOf(stamina), full);
}

TEST_F(SharedViews, APackOffersOneWayToTakeIt) {
    auto& pack = page->AddChild<PurchaseTemplate>("pack");
    pack.SetData({.purchaseType = PurchaseType::Ads, .count = "2/3", .sale = 1.5f});
    pack.ShowDiscountIap();
    EXPECT_EQ(TextOf(pack), "×1.5 value2/3") << "the value tag heads the face";
    // The new data replaces the old as a whole: count and sale are not given, so neither may
    // linger beside "Sold out", even with the discount asked for again.
    pack.SetData({.purchaseType = PurchaseType::Ads, .activePack = false});
    pack.ShowDiscountIap();
    EXPECT_EQ(TextOf(pack), "Sold out");
}

TEST_F(SharedViews, ADotLooksWhenShownAndTwoFramesAfterItsEvents) {
    constexpr Event<> Changed = "Changed";
    bool waiting = true;
    // The condition is registered for one fund while the dot below watches AllGrowthFund, so the
    // dot is lit through a type that belongs to the group. The type GrowthFundWorld1 has to stay
    // unlit.
    NotificationFactory::Register(NotificationType::GrowthFundHardWorld2, [&] { return waiting; });
    Widget& button = page->AddChild("button").With<NotificationView>(NotificationType::AllGrowthFund,
                                                                     std::vector<AnyEvent>{Changed});
    const auto& dot = *button.Owner().Get<NotificationView>();
    EXPECT_TRUE(dot.IsLit());
    EXPECT_FALSE(NotificationFactory::IsNotification(NotificationType::GrowthFundWorld1));

    waiting = false;
    AppBus().Emit(Changed);
    // After one frame the dot still shows its old state; the second frame brings the new look.
    Game::Step();
    EXPECT_TRUE(dot.IsLit());
    Game::Step();
    EXPECT_FALSE(dot.IsLit());

    // The button is destroyed while a look is still due. Three steps run past the two-frame delay,
    // so a look that outlived its dot would show up here.
    AppBus().Emit(Changed);
    button.Owner().Destroy();
    Game::Step(3);
}

TEST_F(SharedViews, AProgressViewDrawsEachKindOfRange) {
    // Every row is drawn at 4 of 10, so 6 are left. Without a range that gives 4 / 10 = 0.4, or
    // 0.6 reversed. The range 100 to 130 is 30 long, so 6 left gives 24 / 30 = 0.8. With a length
    // of 60 it is 54 / 60 = 0.9, and wholeRange makes the text count the 54 rather than the 6.
    const struct {
        TimeRange range;
        bool reverse, wholeRange;
        float drawn;
        const char* text;
    } cases[] = {
        {{}, false, false, 0.4f, "6s"},
        {{}, true, false, 0.6f, "6s"},
        {{100, 130}, false, false, 0.8f, "6s"},
        {{-1, -1, 60}, false, true, 0.9f, "54s"},
    };
    for (const auto& each : cases) {
        Image& image = page->AddChild<Image>("bar");
        Label& label = Theme::Value(image);
        auto& view =
            image.Owner().Add<ProgressView>(ProgressView::Parts{{}, image, label, each.reverse, each.wholeRange});
        const auto source = std::make_shared<Progress>();
        source->range = each.range;
        source->max.Set(10);
        int fills = 0;
        view.SetSource(source);
        view.SetCallBack([&] { ++fills; });

        source->current.Set(4);
        EXPECT_NEAR(image.FillAmount(), each.drawn, 1e-5f);
        EXPECT_EQ(label.GetText(), each.text);
        // Reaching the maximum calls back once; going on to 11 must not call again.
        source->current.Set(10);
        source->current.Set(11);
        EXPECT_EQ(fills, 1);
    }
}

TEST_F(SharedViews, AFillImageFillsOnGameTimeFromEmptyAtEachShowing) {
    Image& image = page->AddChild<Image>("fill");
    // The argument is the fill per second of game time: 2.5 seconds at scale 2 are 5 game seconds,
    // and 5 × 0.1 = 0.5. The later 6 seconds at scale 1 would add 0.6, so the fill must stop at 1.
    image.With<FillSpriteRenderer>(0.1f);
    Time::SetScale(2);
    Game::Wait(2.5f);
    Time::SetScale(1);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 0.01f);
    Game::Wait(6);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
    // Hiding and showing starts the fill over, so one frame later it is close to zero rather than
    // still full.
    image.Hide();
    image.Show();
    Game::Step();
    EXPECT_LT(image.FillAmount(), 0.01f);

    std::vector<std::string> errors;
    Log::SetTap([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error)
            errors.emplace_back(text);
    });
    // This widget has no image to fill, and exactly one error is expected for it.
    page->AddChild("bare").With<FillSpriteRenderer>();
    Game::Step();
    // The tap refers to the local vector, so it is taken off before the test ends.
    Log::SetTap({});
    EXPECT_THAT(errors, testing::ElementsAre("Please assign a Sprite Renderer component to this script in the "
                                             "Inspector."));
}

TEST_F(GameTest, TheCountdownToMidnightMeasuresTheNextDayAnew) {
    constexpr std::int64_t Midnight = 1750291200;
    // The clock starts 40 seconds before midnight. After 45 seconds the new day is 5 seconds old
    // and 23h 59m 55s remain, which shows as "23h 59m"; a countdown still tied to the old midnight
    // would have run out.
    Game::BootToHome({.clock = Midnight - 40});
    Scene::Create("page").Add<Canvas>().AddChild<TimeToNextReset>("countdown", ResetPeriod::Day);
    EXPECT_FALSE(Player::Sees("23h"));
    Game::Wait(45);
    EXPECT_TRUE(Player::Sees("23h 59m"));
}

TEST(TextStyles, ChangeOnlyTheCaseOfLetters) {
    // Upper case may lengthen a text, since "ß" becomes "SS". Accented and Cyrillic letters change
    // too, while digits and spaces stay.
    EXPECT_EQ(Stylized("Straße Ölé 3", StylizedStyle::Upper), "STRASSE ÖLÉ 3");
    EXPECT_EQ(Stylized("ÉCU Ёж", StylizedStyle::Lower), "écu ёж");
    EXPECT_EQ(Stylized("MiXed", StylizedStyle::Original), "MiXed");
}

TEST_F(SharedViews, TabsShowOnePageAndBuildEachOnce) {
    std::string log;
    constexpr Event<int> Picked = "Picked";
    AppBus().Listen(Picked, &ears, [&](int pick) { log += std::to_string(pick); });
    // The window stays hidden while its tabs are added, so the first showing finds them all in
    // place.
    Widget& window = page->AddChild("window").AsColumn().Hidden();
    auto& bar = window.AddChild<ButtonContainer>("bar", Picked);
    bar.AddTab("tab_a", "A", window.AddChild("page_a"));
    bar.AddTab("tab_b", "B", window.AddChild("page_b"));
    // The 1 is the index of the tab to open with, which is why "y" shows first and not "x".
    auto& lazy = window.AddChild<TabHelper>("lazy", 1).SetContent(window);
    for (const std::string name : {"x", "y"})
        lazy.AddTab(name, name, [&log, name](Widget&) { log += name; });
    window.Show();

    // Nothing is picked through the fourth frame; the fifth opens the starting tab.
    Game::Step(4);
    EXPECT_EQ(lazy.Current(), -1);
    Game::Step();
    EXPECT_TRUE(Game::IsPresent("y_page") && !Game::IsPresent("x_page"));
    for (const char* tab : {"tab_b", "tab_b", "x", "y", "x"})
        Player::Tap(tab);
    // The 0 is the bar opening on its first tab, x and y are the two lazy pages being built, and
    // each tap on tab_b adds a 1, even when it is already picked. The later taps on x and y add no
    // letters, because their pages exist.
    EXPECT_EQ(log, "0xy11");
    EXPECT_TRUE(Game::IsPresent("page_b") && !Game::IsPresent("page_a") && !Game::IsPresent("y_page"));
}

TEST_F(SharedViews, ARailOfTabsKeepsEveryTabNamedAndInPlaceWhicheverIsPicked) {
    Widget& row = page->AddChild("row").AsRow().Size(1240, 612);
    auto& rail = row.AddChild<ButtonContainer>("rail").Rail();
    Widget& pages = row.AddChild("pages").Fill();
    const std::vector<std::string> texts{"Equipment", "Cards", "Packs", "Deals",       "Heroes",
                                         "Хранилище", "Boons", "Fonds", "Преимущества"};
    std::vector<Ref<TabButton>> tabs;
    for (std::size_t index = 0; index < texts.size(); ++index)
        tabs.emplace_back(
            rail.AddTab(fmt::format("tab_{}", index), texts[index], pages.AddChild("page"), Theme::Glyph("star")));
    Game::Step();
    // The places are measured once before any tap, and all later ones are compared with these, so
    // a drift that builds up over several picks is caught as well.
    std::vector<Rect> places;
    for (const Ref<TabButton>& tab : tabs)
        places.push_back(tab->ScreenRect());
    for (std::size_t pick = 0; pick < tabs.size(); ++pick) {
        Player::Tap(fmt::format("tab_{}", pick));
        Game::Step();
        for (std::size_t index = 0; index < tabs.size(); ++index) {
            SCOPED_TRACE(fmt::format("tab {} after picking tab {}", index, pick));
            const Rect place = tabs[index]->ScreenRect();
            EXPECT_NEAR(place.x, places[index].x, 0.5f);
            EXPECT_NEAR(place.y, places[index].y, 0.5f);
            EXPECT_NEAR(place.width, places[index].width, 0.5f);
            // Height is held to a minimum only, unlike position and width, which must stay within
            // half a pixel of where they were.
            EXPECT_GE(place.height, 56);
            const Ref<Label> name = tabs[index]->Owner().GetInChildren<Label>();
            ASSERT_TRUE(name);
            EXPECT_TRUE(name->Owner().IsActive());
            EXPECT_EQ(name->GetText(), texts[index]);
            // The name has to fit its tab and still be drawn at 18 px or more; the 0.05 allows for
            // rounding.
            EXPECT_LE(name->WidthOverflow(), 0.5f);
            EXPECT_GE(name->DrawnSize(), 18 - 0.05f);
        }
    }
}

/// Whether each item lies whole inside what the list shows or wholly outside it; answers how many lie whole inside.
int ExpectWholeOrOutside(ScrollView& list, const std::vector<Ref<Widget>>& items) {
    // The theme's wells cut their content this far inside their edge.
    constexpr float Rim = 4;
    Rect view = list.ScreenRect();
    // Only the sides are drawn in, because the check below looks at horizontal positions alone.
    view = Rect::Between({view.x + Rim, view.y}, {view.Max().x - Rim, view.Max().y});
    int whole = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Rect item = items[index]->ScreenRect();
        // Half a pixel of tolerance on each side keeps rounding from being taken for a cut item.
        // An item that reaches further across an edge is neither inside nor outside, and fails.
        const bool inside = item.x >= view.x - 0.5f && item.Max().x <= view.Max().x + 0.5f;
        const bool outside = item.Max().x <= view.x + 0.5f || item.x >= view.Max().x - 0.5f;
        EXPECT_TRUE(inside || outside) << "item " << index << " is cut at offset " << list.Offset().x;
        whole += inside;
    }
    return whole;
}

TEST_F(SharedViews, ListsAcrossShowOnlyWholeItemsAtEitherEndAndTheCarouselStepsThroughThemWhole) {
    for (const float room : {700.f, 1000.f, 1402.f}) {
        SCOPED_TRACE(fmt::format("{} px of room", room));
        Widget& holder = page->AddChild("holder").AsColumn().Size(room, 300);
        ScrollView& list = Theme::ScrollRow(holder);
        std::vector<Ref<Widget>> items;
        for (int index = 0; index < 7; ++index)
            items.emplace_back(list.AddChild(fmt::format("item_{}", index)).Size(300, 100));
        // The lambda holds its own copy of the references, since the vector belongs to this pass
        // of the loop.
        list.Owner().Add<WholeItems>(list, [items] { return items; });
        Game::Step(3);
        // 0 and 1 are the two ends of the scroll. At each, at least one item must lie whole
        // inside, so a list that hides everything does not pass.
        for (const float end : {0.f, 1.f}) {
            list.SetNormalizedPosition({end, 0});
            Game::Step();
            EXPECT_GE(ExpectWholeOrOutside(list, items), 1);
        }
        holder.Owner().Destroy();
        Game::Step();
    }

    Widget& row = page->AddChild("carousel_row").AsRow(Theme::Gap::Medium).Size(1000, 300);
    auto& left = Theme::RoundButton(row, "left_btn", Theme::Glyph("arrow_left"));
    ScrollView& carousel = Theme::ScrollRow(row).Fill();
    auto& right = Theme::RoundButton(row, "right_btn", Theme::Glyph("arrow_right"));
    auto& snap = carousel.Owner().Add<Snap>(carousel);
    // Scaling would change the cards' rectangles, which the checks below measure.
    snap.scaleSnap = false;
    snap.wholeItems = true;
    snap.SetArrows(left, right);
    std::vector<Ref<Widget>> cards;
    for (int index = 0; index < 6; ++index) {
        cards.emplace_back(carousel.AddChild(fmt::format("card_{}", index)).Size(258, 100));
        snap.AddRectTransform(cards.back());
    }
    snap.SetupSnap(0);
    Game::Wait(0.5f);
    // It starts with the first card at its start, not in its middle, and nothing to go back to.
    EXPECT_NEAR(cards.front()->ScreenRect().x, carousel.ScreenRect().x + 18, 1);
    EXPECT_FALSE(left.Owner().IsActive());
    int steps = 0;
    // The right arrow goes away at the end of the list, which ends the loop; the limit of 10 stops
    // it if the arrow stays.
    for (; right.Owner().IsActive() && steps < 10; ++steps) {
        Player::Tap("right_btn");
        Game::Wait(1);
        ExpectWholeOrOutside(carousel, cards);
        EXPECT_TRUE(left.Owner().IsActive());
    }
    EXPECT_GT(steps, 0);
    // Six cards need at most five moves from the first to the last, so a sixth step would mean a
    // tap that got nowhere.
    EXPECT_LT(steps, 6);
    EXPECT_NEAR(carousel.Offset().x, carousel.Range().x, 0.5f);
}

TEST_F(SharedViews, ObjectsAppearInTurnAndAnewAtEachShowing) {
    Widget& row = page->AddChild("row");
    Object& title = row.AddChild("title").Owner();
    Object& first = row.AddChild("first").Owner();
    Object& last = row.AddChild("last").Owner();
    // The title is in gameObjectList and stands at full size from the start, while the other two
    // children begin at scale 0 and come 0.5 seconds apart.
    row.With<ShowingObjectController>(engine::TimeBase::Game,
                                      ShowingSettings{.gameObjectList = {title}, .delayTimeBetween = 0.5f});
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(title.LocalScale().x, 1);
        EXPECT_EQ(first.LocalScale().x, 0);
        Game::Wait(0.4f);
        // The difference is 1 when the first is fully grown and the last has not begun. By 0.9
        // seconds the last has arrived too.
        EXPECT_EQ(first.LocalScale().x - last.LocalScale().x, 1);
        Game::Wait(0.5f);
        EXPECT_EQ(last.LocalScale().x, 1);
        // The second pass repeats the same checks, so hiding and showing must bring the scales
        // back to their start at once.
        row.Hide();
        row.Show();
    }
}

TEST_F(SharedViews, TimedPartsKeepTheirTimes) {
    Widget& blinker = page->AddChild("blinker").With<FadeInOutTransition>(
        FadeInOutTransition::Settings{.fadeDuration = 1, .loopCount = 2});
    Widget& hint = page->AddChild("hint").With<ObjectAutoHide>(2.f, TimeBase::Game);
    Button& button = page->AddChild<Button>("button").With<ButtonScaleHelper>();
    Game::Wait(1);
    // Showing the hint again restarts its 2 seconds. At 2.4 seconds in all it has been up for only
    // 1.4 and must still show; without the restart it would have gone at 2. At 3.1 seconds it has
    // had 2.1 and must be gone, as must the blinker.
    hint.Hide();
    hint.Show();
    Game::Wait(1.4f);
    EXPECT_TRUE(blinker.IsShown() && hint.IsShown());
    Game::Wait(0.7f);
    EXPECT_FALSE(blinker.IsShown() || hint.IsShown());

    button.Click();
    Game::Wait(0.05f);
    EXPECT_GT(button.Owner().LocalScale().x, 1);
    // Hidden in the middle of its press animation, the button must return to its normal size and
    // not keep the enlarged one.
    button.Hide();
    Game::Wait(0.05f);
    EXPECT_EQ(button.Owner().LocalScale().x, 1);
}

TEST_F(SharedViews, EveryPressRipplesUntilItsRingHasFaded) {
    // No release follows, so the ring has to fade by itself: it is still there after 0.3 seconds
    // and gone by about 0.4.
    Player::Touch(platform::PointerEvent::Phase::Down, {300, 200});
    Game::Step();
    EXPECT_EQ(Scene::Find("touch_1")->Get<Widget>()->ScreenPosition(), (Vec2{300, 200}));
    Game::Wait(0.3f);
    EXPECT_TRUE(Game::IsPresent("touch_1"));
    Game::Wait(0.1f);
    EXPECT_FALSE(Game::IsPresent("touch_1"));
}

} // namespace
} // namespace duskhold
