/*
 * Tests the daily deals: which group of packs is on show, how the player moves on to the next one,
 * and which tables are refused. A running group number in the player's module picks the group by
 * its remainder, and both a re-roll and the daily reset raise it by one. The fixture puts in three
 * small groups and a re-roll table with known limits and price, and counts the re-roll events, so
 * the tests can follow each step by number.
 */
#include "meta/shop/daily_deals.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "driver/game.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/shop_fixture.h"
#include "meta/shop/shop_service.h"
#include "support/game_test.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;
using enum PurchaseType;
const PackFamily& Deals = ShopFamilies::DailyDeals;

PackTemplateConfig Deal(int id, PurchaseType type, int limit = 1) {
    return ShopPack(id, {{type, limit}});
}

/// Three groups: ids 10 and 11, then 20, then 30.
DailyDealsCollection ThreeGroups() {
    return {{{7, {Deal(10, Free), Deal(11, Ads)}}, {8, {Deal(20, Free)}}, {9, {Deal(30, IAP)}}}};
}

class DailyDealsTest : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        ShopHolds({{Deals.collection, engine::ToJson(ThreeGroups())}});
        // Re-rolling is free once, then costs a video three times, then 20 gems twice. The tests
        // below rely on these limits and on this order.
        ResLoader::Replace(
            RollDailyDealsCollection{{{0, {ResourceType::MoneyType, 1, 20}, {{Free, 1}, {Ads, 3}, {Currency, 2}}}}});
        MoneyService::AddOne(MoneyType::RemoveAds, 1); // videos pay at once
        // Counts the announced re-rolls, so a test can tell that refused ones announce nothing.
        AppBus().Listen(DailyDeals::RerollDailyDeal, &Module(), [this] { ++rerolls; });
    }
    static PlayerDailyDeal& Module() { return DataPlayer::GetModule<PlayerDailyDeal>(); }
    static std::vector<int> OnShow() {
        std::vector<int> ids;
        for (const PackTemplateConfig& pack : ShopService::Packs(Deals))
            ids.push_back(pack.id);
        return ids;
    }
    int rerolls = 0;
};

TEST_F(DailyDealsTest, ReRollsFreeThenByVideoThenForGemsUntilTheDayIsOver) {
    // 5 modulo 3 is 2, the third group, which holds just pack 30.
    Module().dataBase.group = 5;
    EXPECT_EQ(OnShow(), std::vector<int>{30}) << "the group at 5 modulo 3";
    // Pays for one re-roll at 20 gems and leaves 10, too few for the second.
    MoneyService::SetOne(MoneyType::Gem, 30);

    struct Step {
        PurchaseType type;
        std::string text;
    };
    // The texts show what is left of the current way, then its limit: "3/3" before the first
    // video, "1/3" before the last.
    const std::vector<Step> steps{{Free, "1/1"}, {Ads, "3/3"},      {Ads, "2/3"},
                                  {Ads, "1/3"},  {Currency, "2/2"}, {Currency, "1/2"}};
    int expected = 5;
    for (const Step& step : steps) {
        ASSERT_TRUE(DailyDeals::RerollOption());
        EXPECT_EQ(DailyDeals::RerollOption()->purchaseType, step.type) << step.text;
        EXPECT_EQ(DailyDeals::RerollCountText(), step.text);
        // The ways not on offer are tried at each step. Had one of them gone through, the group
        // number checked at the end of the step would be too high.
        for (PurchaseType other : {Free, Ads, Currency})
            if (other != step.type)
                EXPECT_FALSE(DailyDeals::Reroll(other)) << "only the way on offer";
        // At the last step 10 gems are left. The refusal must leave the group as it is; 10 more
        // gems make up the price, and the balance ends at 0.
        if (step.text == "1/2") {
            EXPECT_FALSE(DailyDeals::Reroll(Currency)) << "10 gems are not enough";
            EXPECT_EQ(Module().Group(), expected);
            MoneyService::AddOne(MoneyType::Gem, 10);
        }
        ASSERT_TRUE(DailyDeals::Reroll(step.type)) << step.text;
        EXPECT_EQ(Module().Group(), ++expected);
    }
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 0);
    // Six steps, six events, although many more re-rolls were tried and refused.
    EXPECT_EQ(rerolls, 6);
    EXPECT_FALSE(DailyDeals::RerollOption()) << "the disabled face";
    EXPECT_FALSE(DailyDeals::Reroll(Free));
    EXPECT_EQ(OnShow(), std::vector<int>{30}) << "11 modulo 3";

    // The reset moves the group on from 11 to 12, and 12 modulo 3 is 0, so the first group
    // returns.
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_EQ(Module().Group(), 12);
    EXPECT_EQ(OnShow(), (std::vector<int>{10, 11}));
    EXPECT_EQ(DailyDeals::RerollOption()->purchaseType, Free) << "counted afresh";
    EXPECT_EQ(Module().GetRollCount(Ads), 0);
}

TEST_F(DailyDealsTest, ADealTakenIsFreshAgainInTheNextGroupAndTheNextDay) {
    // A condition of stage 0 switches the daily deals on from the start. Without an entry for them
    // the notification stays off, as the end of the test shows.
    ResLoader::Replace(ConditionOfferCollection{{{OfferType::DailyDeal, ConditionType::PassedStageX, 0}}});
    EXPECT_EQ(OnShow(), (std::vector<int>{10, 11}));
    EXPECT_TRUE(ShopService::IsNotificationDailyDeal());
    ASSERT_TRUE(ShopService::TakePack(Deals, 10, Free));
    ASSERT_TRUE(ShopService::TakePack(Deals, 11, Ads));
    EXPECT_FALSE(ShopService::IsNotificationDailyDeal()) << "nothing free left in the group";
    EXPECT_FALSE(ShopService::TakePack(Deals, 20, Free)) << "not on show";

    // Moves on to the second group, where pack 20, refused a moment ago, can now be taken.
    ASSERT_TRUE(DailyDeals::Reroll(Free));
    ASSERT_TRUE(ShopService::TakePack(Deals, 20, Free));
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    // Two resets lead from group 1 over 2 to 3, and 3 modulo 3 is 0. Packs 10 and 11 are back,
    // with their purchase counts cleared.
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_EQ(OnShow(), (std::vector<int>{10, 11})) << "after the last group the first comes again";
    EXPECT_EQ(ShopService::GetPurchasePackCount(Deals, 10, Free), 0);
    EXPECT_TRUE(ShopService::IsNotificationDailyDeal());
    ResLoader::Replace(ConditionOfferCollection{});
    EXPECT_FALSE(ShopService::IsNotificationDailyDeal()) << "no dot while the deals are off";
}

TEST(DailyDealsCollectionTest, RefusesAnEmptyCollectionEmptyGroupsAndAnIdUsedTwice) {
    EXPECT_NO_THROW(ThreeGroups().Validate("DailyDealsCollection"));
    // Each table breaks a single rule and is paired with a part of the message that must name it,
    // so a refusal for another reason does not count.
    const std::vector<std::pair<std::string, DailyDealsCollection>> cases{
        {"no groups", {}},
        {"group 3 has no packs", {{{2, {Deal(1, Free)}}, {3, {}}}}},
        {"taken by another pack", {{{2, {Deal(1, Free)}}, {3, {Deal(1, Ads)}}}}},
        {"limit is below 1", {{{2, {Deal(1, Free, 0)}}}}},
    };
    for (const auto& [fault, broken] : cases) {
        // Caught by hand because the text of the error is examined. The failure after Validate is
        // reached just when a broken table was accepted.
        try {
            broken.Validate("DailyDealsCollection");
            ADD_FAILURE() << "accepted: " << fault;
        } catch (const engine::DataError& error) {
            EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(RollDailyDealsCollection{}.Convert(), engine::DataError);
    EXPECT_THROW((RollDailyDealsCollection{{{0, {}, {{Currency, 1}}}}}.Convert()), engine::DataError) << "no price";
    // Lists the free way twice, which must be refused even though both limits are valid.
    EXPECT_THROW((RollDailyDealsCollection{{{0, {}, {{Free, 1}, {Free, 2}}}}}.Convert()), engine::DataError);
}

TEST(DailyDealsCollectionTest, ShipsGroupsAndReRolls) {
    const auto* deals = ShopService::GetShopWithType<DailyDealsCollection>(Deals.collection);
    ASSERT_NE(deals, nullptr);
    // With a single group every number modulo 1 is 0, and a re-roll would bring back the same
    // packs.
    EXPECT_GE(deals->dataGroups.size(), 2u);
    const RollDailyDealsConfig* reroll = DailyDeals::RerollConfig();
    ASSERT_NE(reroll, nullptr);
    EXPECT_FALSE(reroll->packDatas.empty());
}

} // namespace
} // namespace duskhold
