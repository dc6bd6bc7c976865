/*
 * Checks which offers hold under a table of condition rows, and how the shop then brings an offer
 * up by itself over the home screen. ConditionService answers from the table loaded last, so each
 * test that depends on particular rows puts them in place first. A request to
 * ShopService::ShowAutoOffer is only taken at first; the window opens as game time runs, so the
 * tests wait before they look. Marks kept by ShopService decide whose turn it is and carry over
 * from one request to the next. The last tests cover the red dots of pack families and an entry
 * that hides with its offer.
 */
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "driver/game.h"
#include "driver/player.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "meta/campaign/world_map_service.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/shop_fixture.h"
#include "meta/shop/shop_service.h"
#include "support/game_test.h"
#include "ui/screen.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;
using enum PurchaseType;
using Row = ConditionOfferConfig;

// Swaps the whole table, so an offer left out of the rows has no condition at all. A table that is
// refused shows as engine::DataError thrown out of this call.
void Conditions(std::vector<Row> rows) {
    ResLoader::Replace(ConditionOfferCollection{std::move(rows)});
}

// A row reads: offer, kind of condition, threshold, duration, whether it loops, cooldown. Values
// left out at the end keep their defaults.
TEST(OfferConditions, TheFirstRowOfAnOfferCountsAndMinusOneIsOff) {
    WorldMapService::AddStageInfo(101005, StageStatus::Passed);
    // The two DailyDeal rows disagree on purpose: the first is met, does not loop and has cooldown
    // 0, while the second is unmet, loops and has cooldown 9. Reading the second would change the
    // answers of OfferIsValid, GetLoop and GetCooldown below.
    Conditions({{OfferType::DailyDeal, ConditionType::PassedStageX, 101005, 0, false, 0},
                {OfferType::DailyDeal, ConditionType::PassedStageX, 109001, 60, true, 9},
                {OfferType::ChapterPack, ConditionType::PassedStageX, 101006},
                {OfferType::HeroShop, ConditionType::OwnedXCard, -1},
                {OfferType::PlayReward, ConditionType::GachaXCard, 99},
                {OfferType::GrowthFund, ConditionType::LoginXDay, 2}});
    EXPECT_TRUE(ConditionService::OfferIsValid(OfferType::DailyDeal)) << "stage 5 of map 1 of world 1";
    EXPECT_FALSE(ConditionService::GetLoop(OfferType::DailyDeal)) << "the second row is never read";
    EXPECT_FALSE(ConditionService::OfferIsValid(OfferType::ChapterPack)) << "stage 6 not passed";
    EXPECT_FALSE(ConditionService::OfferIsValid(OfferType::HeroShop)) << "off, whatever its kind";
    EXPECT_TRUE(ConditionService::OfferIsValid(OfferType::PlayReward)) << "no threshold for this kind";
    EXPECT_FALSE(ConditionService::OfferIsValid(OfferType::GrowthFund)) << "not two days played";
    EXPECT_FALSE(ConditionService::OfferIsValid(OfferType::MonthlyCard)) << "no row";
    // Without a row, duration and cooldown answer -111111 instead of 0, because 0 is a value that
    // a real row can hold, as the DailyDeal cooldown shows.
    EXPECT_EQ(ConditionService::GetDurationPack(OfferType::MonthlyCard), -111111);
    EXPECT_EQ(ConditionService::GetCooldown(OfferType::MonthlyCard), -111111);
    EXPECT_FALSE(ConditionService::GetLoop(OfferType::MonthlyCard));
    EXPECT_EQ(ConditionService::GetCooldown(OfferType::DailyDeal), 0);
}

TEST(OfferConditions, AddTheRuleOfEachOffer) {
    // A threshold of 0 is met with no stage passed, so whatever refuses these offers below is the
    // offer's own extra rule and not its row.
    Conditions({{OfferType::FirstPurchase, ConditionType::PassedStageX, 0},
                {OfferType::GameSpeedX2, ConditionType::PassedStageX, 0},
                {OfferType::LimitedOffer, ConditionType::PassedStageX, 0}});
    EXPECT_TRUE(ConditionService::OfferIsValid(OfferType::FirstPurchase));
    ShopService::PurchasePack(ShopFamilies::FirstPurchased, 0, Free);
    EXPECT_FALSE(ConditionService::OfferIsValid(OfferType::FirstPurchase)) << "claimed";
    EXPECT_TRUE(ConditionService::OfferIsValid(OfferType::GameSpeedX2));
    MoneyService::AddOne(MoneyType::GameSpeedX2, 1);
    EXPECT_FALSE(ConditionService::OfferIsValid(OfferType::GameSpeedX2)) << "owned";
    // The row is met here too, yet the offer also needs one that has been started, and nothing in
    // this test starts it.
    EXPECT_FALSE(ConditionService::OfferIsValid(OfferType::LimitedOffer)) << "no limited offer is running";
}

TEST(OfferConditions, RefuseALoopingOfferWithoutACooldown) {
    // The row loops (true) with a cooldown of 0, which is refused as the table is loaded and not
    // when the offer is asked about.
    EXPECT_THROW(Conditions({{OfferType::LimitedHero, ConditionType::PassedStageX, 0, 60, true, 0}}),
                 engine::DataError);
    // Only the first row of an offer has to keep the rule: its cooldown of 1 passes, and the 0 in
    // the second row is not looked at.
    EXPECT_NO_THROW(Conditions({{OfferType::LimitedHero, ConditionType::PassedStageX, 0, 60, true, 1},
                                {OfferType::LimitedHero, ConditionType::PassedStageX, 0, 60, true, 0}}));
}

// No table is put in place here, so the rows checked are those already loaded.
TEST(OfferConditions, ShipARowForEachOfferThatTheShopAsksAbout) {
    for (OfferType type : {OfferType::StarterPack, OfferType::FirstPurchase, OfferType::DailyDeal,
                           OfferType::DailyWeeklyPack, OfferType::QuestGrowthFund})
        EXPECT_NE(ConditionService::conditionOfferCollection().Find(type), nullptr) << engine::EnumName(type);
    for (OfferType type : {OfferType::LimitedOffer, OfferType::LimitedLogin, OfferType::LimitedGachaXCard,
                           OfferType::LimitedOwnedXCard, OfferType::LimitedHero}) {
        // This also catches a missing row, since its -111111 is not above 0.
        EXPECT_GT(ConditionService::GetDurationPack(type), 0) << engine::EnumName(type);
        // A cooldown matters only to an offer that loops; one that runs once passes with any
        // value.
        EXPECT_TRUE(!ConditionService::GetLoop(type) || ConditionService::GetCooldown(type) > 0);
    }
}

class AutoOffer : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        // Plain windows under the three keys are enough, as these tests ask which window opens and
        // not what it holds.
        for (const char* key :
             {ModalKey::ScreenAdventureHeroPack, ModalKey::OfferFirstPurchased, ModalKey::OfferStarterPack})
            UILoader::Register<ModalCommon>(key);
        // The first purchase is now the only offer with a row. A test that needs another one has
        // to replace the table again, as the entry test does.
        Conditions({{OfferType::FirstPurchase, ConditionType::PassedStageX, 0}});
    }
    /// The offer that opens, and closes it.
    static std::string Offered() {
        // Asks for one offer and reports which window came. The window is closed again because an
        // offer left open makes the next ShowAutoOffer refuse, and successive calls could then not
        // show the order.
        ShopService::ShowAutoOffer();
        Game::Wait(0.5f);
        for (const char* key :
             {ModalKey::ScreenAdventureHeroPack, ModalKey::OfferFirstPurchased, ModalKey::OfferStarterPack})
            if (Game::IsPresent(key)) {
                UILoader::PopModal();
                Game::Wait(0.5f);
                return key;
            }
        return "";
    }
};

TEST_F(AutoOffer, OpensOneOfferAtATimeInItsOrder) {
    // The mark costs one request: the first Offered() opens nothing and clears it. The hero pack's
    // mark, set before that request, outlives it and is honoured by the second.
    ShopService::SetIgnoreAutoOffer(true);
    ShopService::SetCheckIsShowAdventureHeroPack(true);
    EXPECT_EQ(Offered(), "") << "skipped once";
    EXPECT_FALSE(ShopService::IsIgnoreAutoOffer());
    EXPECT_EQ(Offered(), ModalKey::ScreenAdventureHeroPack) << "the first purchase waits";
    EXPECT_EQ(Offered(), ModalKey::OfferFirstPurchased);
    EXPECT_EQ(Offered(), "") << "once a run, though it was closed unclaimed; the starter pack has no row here";
    // This mark records that the window was shown, not that the gift was claimed, and it alone
    // keeps the window from opening a second time.
    EXPECT_TRUE(ShopService::IsShowFirstPurchase());
}

TEST_F(AutoOffer, OpensWhenNoFingerIsDownAndOnlyOverTheWindowItWasAskedOver) {
    using Phase = platform::PointerEvent::Phase;
    UILoader::Register<ModalCommon>("test_players_own");
    Player::Touch(Phase::Down, {640, 360});
    // True means that the request was accepted. The window may still be waiting, here for the
    // finger to lift.
    EXPECT_TRUE(ShopService::ShowAutoOffer()) << "taken, to open later";
    Game::Wait(0.5f);
    EXPECT_FALSE(Game::IsPresent(ModalKey::OfferFirstPurchased)) << "a press under way is not the offer's";
    // The press opens a window of the player's: the offer waits behind it.
    UILoader::ShowModal("test_players_own");
    Player::Touch(Phase::Up, {640, 360});
    Game::Wait(0.5f);
    EXPECT_TRUE(Game::IsPresent("test_players_own"));
    EXPECT_FALSE(Game::IsPresent(ModalKey::OfferFirstPurchased));
    // No new request is made after this: the one accepted during the press is still pending and
    // opens once home is on top.
    UILoader::PopModal();
    Game::Wait(0.5f);
    EXPECT_TRUE(Game::IsPresent(ModalKey::OfferFirstPurchased)) << "home is on top and at rest again";
}

TEST_F(AutoOffer, OneOpensByItselfAtATimeAndTheOthersKeepTheirTurn) {
    EXPECT_EQ(Offered(), ModalKey::OfferFirstPurchased);
    // The first Offered() left the shown mark set. Clearing it lets the first purchase be asked
    // for again.
    ShopService::SetShowFirstPurchase(false);
    ASSERT_TRUE(ShopService::ShowAutoOffer());
    // The hero pack comes before the first purchase in the order, but marking it now does not
    // displace the offer that is already waiting.
    ShopService::SetCheckIsShowAdventureHeroPack(true);
    EXPECT_FALSE(ShopService::ShowAutoOffer()) << "the first purchase is waiting";
    Game::Wait(0.5f);
    // A request is refused both while another offer waits and while it is open. A refusal does not
    // use up the hero pack's mark, which is why it opens at the end.
    EXPECT_FALSE(ShopService::ShowAutoOffer()) << "and now open";
    EXPECT_TRUE(UILoader::IsShowingByItself());
    EXPECT_EQ(UILoader::Modals()->Count(), 1);
    UILoader::PopModal();
    Game::Wait(0.5f);
    EXPECT_FALSE(UILoader::IsShowingByItself());
    EXPECT_EQ(Offered(), ModalKey::ScreenAdventureHeroPack) << "its turn was kept";
}

TEST_F(AutoOffer, IsDroppedWithTheScreenItWaitedOver) {
    // The held finger keeps the request waiting until its screen is popped. Lifting it afterwards
    // removes the only other hindrance, so a request that had survived would open within the
    // second.
    Player::Touch(platform::PointerEvent::Phase::Down, {640, 360});
    ASSERT_TRUE(ShopService::ShowAutoOffer());
    UILoader::PopScreen();
    Player::Touch(platform::PointerEvent::Phase::Up, {640, 360});
    Game::Wait(1);
    EXPECT_FALSE(Game::IsPresent(ModalKey::OfferFirstPurchased));
    EXPECT_FALSE(UILoader::IsShowingByItself());
}

TEST_F(AutoOffer, LeavesTheFirstPurchaseAloneOnceClaimed) {
    ShopService::PurchasePack(ShopFamilies::FirstPurchased, 0, Free);
    EXPECT_EQ(Offered(), "");
    // Claiming makes the offer's condition fail, so the window does not open and the shown mark
    // stays unset.
    EXPECT_FALSE(ShopService::IsShowFirstPurchase());
}

TEST_F(AutoOffer, RedDotsForFreeAndVideoOptionsLeftAndForMilestonesReached) {
    const Reward gold = Reward::Money(MoneyType::Gold, 10);
    // Pack 1 can be taken once for a video, pack 2 once as a purchase, and milestone 1 asks for
    // one purchase.
    const ShopOfferCollection weekly = ShopOffers({ShopPack(1, {{Ads, 1}}, gold), ShopPack(2, {{IAP, 1}}, gold)},
                                                  {{1, {{ResourceType::MoneyType, 1, 5}}}});
    const PackFamily& family = ShopFamilies::WeeklyPack;
    ShopHolds({{family.collection, engine::ToJson(weekly)}});
    EXPECT_TRUE(ShopService::IsNotificationPack(family)) << "a video left";
    ShopService::PurchasePack(family, 1, Ads);
    // The video is used up and pack 2 is still on sale, yet there is no dot: a purchase left to
    // make raises none, and the video take did not count towards the milestone.
    EXPECT_FALSE(ShopService::IsNotificationPack(family));
    ASSERT_TRUE(ShopService::TakePack(family, 2, IAP));
    EXPECT_TRUE(ShopService::IsNotificationPack(family)) << "milestone 1 reached";
    // Claiming the reached milestone takes away the last reason for the dot.
    ShopService::SetClaimedReward(family, 1, true);
    EXPECT_FALSE(ShopService::IsNotificationPack(family));
    EXPECT_FALSE(ShopService::IsNotificationPack(ShopFamilies::DailyPack)) << "no collection";
}

TEST_F(AutoOffer, AnEntryShowsWhileItsOfferHoldsAndLooksAgainAfterItsEvents) {
    Conditions({{OfferType::GameSpeedX2, ConditionType::PassedStageX, 0}});
    auto& root = engine::Scene::Create("entry");
    auto& entry = root.Add<engine::Widget>();
    root.Add<EnablePacksWithCondition>(OfferType::GameSpeedX2,
                                       std::vector<engine::AnyEvent>{MoneyService::UpdateResource});
    Game::Step();
    EXPECT_TRUE(entry.IsShown());
    MoneyService::AddOne(MoneyType::GameSpeedX2, 1);
    Game::Step();
    EXPECT_FALSE(entry.IsShown()) << "hidden once the speed is owned";
    // The event is emitted by hand and the check follows without a game step, so the hidden entry
    // has to answer within the Emit itself. An entry that stopped listening when hidden would
    // never come back.
    MoneyService::SetOne(MoneyType::GameSpeedX2, 0);
    AppBus().Emit(MoneyService::UpdateResource);
    EXPECT_TRUE(entry.IsShown()) << "it listens while hidden";
}

} // namespace
} // namespace duskhold
