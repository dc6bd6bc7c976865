/*
 * Checks the life of a limited pack: a kind starts, runs until its finish time, is ended by time
 * or by an IAP take, and may come back on a later day. The tests fill the condition table, send
 * the bus events that start or refresh kinds, and read the result from a kind's module and the
 * shop service. Kinds::OnOffer names the kind the player may take, while CheckLimitedOffersRunning
 * also tells of a running window whose condition is not met.
 */
#include "meta/shop/limited_packs.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "core/time/time_service.h"
#include "driver/game.h"
#include "meta/campaign/world_map_service.h"
#include "support/game_test.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;
using enum PurchaseType;
using Row = ConditionOfferConfig;
namespace Kinds = LimitedPacks;

/// A timed row: met at once, `duration` seconds long.
Row Timed(OfferType type, float duration, bool loop = false, std::int64_t cooldown = 0, int mileStone = 0) {
    // PassedStageX with stage 0 is met by a new player; the 999999999 passed by some tests is a
    // stage that is not reached.
    return {type, ConditionType::PassedStageX, mileStone, duration, loop, cooldown};
}

void Conditions(std::vector<Row> rows) {
    ResLoader::Replace(ConditionOfferCollection{std::move(rows)});
}

PlayerLimitedPackBase& Module(const LimitedKind& kind) {
    return *Kinds::Module(kind);
}

class LimitedPacksTest : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        // Finish times are compared exactly with this reading, as in now + 700, so the clock must
        // not move on before a test starts its kinds.
        now = TimeService::GetCurrentTime();
        // The shipped table may have started a kind as the clock came in.
        for (const LimitedKind& kind : Kinds::Timed)
            Module(kind).dataBase = {};
    }
    std::int64_t now = 0;
};

TEST_F(LimitedPacksTest, ASynchronisedClockStartsOnlyTheFirstKindThatMayStart) {
    Conditions({Timed(OfferType::LimitedHero, 600, false, 0, 999999999), Timed(OfferType::LimitedLogin, 700),
                Timed(OfferType::LimitedOffer, 800)});
    // The payload is the running kind, or −1 for none. Hero is passed over for its condition,
    // Login starts, and Plain has to wait although its own condition is met.
    AppBus().Emit(Kinds::CheckLimitedOffersRunning, -1);
    EXPECT_EQ(Module(Kinds::Hero).GetFinishTime(), 0) << "its stage is not reached";
    EXPECT_EQ(Module(Kinds::Login).GetFinishTime(), now + 700);
    EXPECT_EQ(Module(Kinds::Plain).GetFinishTime(), 0) << "one window at a time";
    EXPECT_EQ(ShopService::CheckLimitedOffersRunning(), static_cast<int>(OfferType::LimitedLogin));
    EXPECT_EQ(Kinds::OnOffer(), &Kinds::Login);

    AppBus().Emit(Kinds::CheckLimitedOffersRunning, static_cast<int>(OfferType::LimitedLogin));
    // Ending the window by hand is not enough: the next event still carries Login's number and
    // starts nothing. The one with −1 then starts Plain, and not Login again, since Login has had
    // its window.
    Module(Kinds::Login).dataBase.finishTime = now - 1;
    AppBus().Emit(Kinds::CheckLimitedOffersRunning, static_cast<int>(OfferType::LimitedLogin));
    EXPECT_EQ(Module(Kinds::Plain).GetFinishTime(), 0) << "the event said a kind was running";
    AppBus().Emit(Kinds::CheckLimitedOffersRunning, -1);
    EXPECT_EQ(Module(Kinds::Plain).GetFinishTime(), now + 800) << "the login offer is over";
}

TEST_F(LimitedPacksTest, AForcedStartOpensEveryWindowAndAnEarlierKindKeepsTheLaterOnesOff) {
    Conditions({Timed(OfferType::LimitedHero, 600, false, 0, 999999999), Timed(OfferType::LimitedLogin, 700),
                Timed(OfferType::LimitedOwnedXCard, 800), Timed(OfferType::LimitedGachaXCard, 900.7f),
                Timed(OfferType::LimitedOffer, 1000)});
    // A forced start looks at neither the conditions nor the other running kinds, so Hero opens
    // too despite its unreached stage.
    AppBus().Emit(Kinds::ForceStartLimitedPack);
    // Durations are cut to whole seconds: 900.7 becomes 900.
    const std::vector<std::pair<const LimitedKind*, std::int64_t>> ends{{&Kinds::Hero, 600},
                                                                        {&Kinds::Login, 700},
                                                                        {&Kinds::OwnedCard, 800},
                                                                        {&Kinds::Gacha, 900},
                                                                        {&Kinds::Plain, 1000}};
    for (const auto& [kind, seconds] : ends) {
        EXPECT_EQ(Module(*kind).GetFinishTime(), now + seconds) << kind->countdown;
        EXPECT_EQ(ShopService::GetLimitedPackDuration(*kind), seconds);
    }
    EXPECT_EQ(ShopService::CheckLimitedOffersRunning(), static_cast<int>(OfferType::LimitedHero));
    EXPECT_EQ(Kinds::OnOffer(), nullptr) << "the hero offer runs, but its condition is not met";
    EXPECT_FALSE(ConditionService::OfferIsValid(OfferType::LimitedLogin)) << "kept off by the hero offer";

    AppBus().Emit(Kinds::ForceStartLimitedPack);
    EXPECT_EQ(Module(Kinds::Hero).GetFinishTime(), now + 600) << "a started window is left alone";
    // With Hero's finish time a second past, its remaining duration is negative and the turn goes
    // to Login, the next in order, whose window has been running all along.
    Module(Kinds::Hero).dataBase.finishTime = now - 1;
    EXPECT_LT(ShopService::GetLimitedPackDuration(Kinds::Hero), 0);
    EXPECT_EQ(Kinds::OnOffer(), &Kinds::Login) << "the hero window is over";
    EXPECT_TRUE(ConditionService::OfferIsValid(OfferType::LimitedLogin));
}

TEST_F(LimitedPacksTest, AGemTakeLeavesTheWindowRunningAndAOnePressTakeEndsIt) {
    Conditions({Timed(OfferType::LimitedOffer, 600)});
    PackTemplateConfig pack;
    pack.rewards = {{Reward::Money(MoneyType::Gold, 10), 0}};
    pack.purchaseList = {{Currency, 1}, {IAP, 1}};
    pack.currencyNumber = 5;
    ShopOfferCollection plain{{{pack, {}}, {pack, {}}}};
    // An id of its own keeps the second row from being taken for the first when it is asked for by
    // id below.
    plain.dataGroups[1].config.id = 1;
    ResLoader::Replace(
        ShopAllDataCollection{{{std::string(ShopFamilies::LimitedPack.collection), engine::ToJson(plain)}}});
    ASSERT_EQ(ShopService::Packs(ShopFamilies::LimitedPack).size(), 1u) << "only the first row is listed";
    EXPECT_FALSE(ShopService::TakePack(ShopFamilies::LimitedPack, 1, Currency)) << "nor taken";

    AppBus().Emit(Kinds::CheckLimitedOffersRunning, -1);
    MoneyService::SetOne(MoneyType::Gem, 5);
    ASSERT_TRUE(ShopService::TakePack(ShopFamilies::LimitedPack, 0, Currency));
    EXPECT_EQ(Kinds::OnOffer(), &Kinds::Plain);
    ASSERT_TRUE(ShopService::TakePack(ShopFamilies::LimitedPack, 0, IAP));
    EXPECT_TRUE(ShopService::IsPurchasedLimitedPack(Kinds::Plain));
    EXPECT_EQ(Kinds::OnOffer(), nullptr);
    EXPECT_EQ(ShopService::CheckTriggerLimitedPack(), -1) << "taken: it does not start again";
}

TEST_F(LimitedPacksTest, ANewDayRefreshesAKindThatComesBackOnlyAfterItsCooldown) {
    Conditions({Timed(OfferType::LimitedOffer, 600, true, 3600), Timed(OfferType::LimitedLogin, 600)});
    AppBus().Emit(Kinds::ForceStartLimitedPack);
    PlayerLimitedPackBase& plain = Module(Kinds::Plain);
    PlayerLimitedPackBase& login = Module(Kinds::Login);
    // The refresh moment is the finish time plus the cooldown, here now + 4200.
    EXPECT_EQ(plain.dataBase.refreshPack, now + 600 + 3600);
    EXPECT_EQ(login.dataBase.refreshPack, 0) << "no cooldown";
    ShopService::PurchasePack(ShopFamilies::LimitedPack, 0, IAP);
    ASSERT_TRUE(plain.IsPurchased());

    // A refresh needs a moment strictly before the clock: `now` itself keeps the take, while `now
    // - 1` clears it together with the finish time and the count of takes.
    plain.dataBase.refreshPack = now;
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_TRUE(plain.IsPurchased()) << "a reset at exactly the moment does not refresh";
    plain.dataBase.refreshPack = now - 1;
    login.dataBase.finishTime = now - 1;
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_FALSE(plain.IsPurchased());
    EXPECT_EQ(plain.GetFinishTime(), 0);
    EXPECT_EQ(ShopService::GetPurchasePackCount(ShopFamilies::LimitedPack, 0, IAP), 0);
    EXPECT_TRUE(login.IsExpired()) << "a kind that does not come back stays over";
    EXPECT_EQ(ShopService::CheckTriggerLimitedPack(), static_cast<int>(OfferType::LimitedOffer));
}

TEST_F(LimitedPacksTest, ALoopingKindWithoutCooldownIsClearedByTheNextDayWhileRunning) {
    // The table refuses such a row; a module that finds no cooldown still behaves as it always has.
    Conditions({Timed(OfferType::LimitedOffer, 600, true, 1)});
    AppBus().Emit(Kinds::CheckLimitedOffersRunning, -1);
    // Set by hand, because the row must carry a cooldown, here 1, to be accepted. A refresh moment
    // of 0 is long past, so the daily reset clears the window although it has not finished.
    Module(Kinds::Plain).dataBase.refreshPack = 0;
    ASSERT_TRUE(Module(Kinds::Plain).IsRunning());
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_EQ(Module(Kinds::Plain).GetFinishTime(), 0);
}

TEST_F(LimitedPacksTest, AKindWithoutARowNeverStartsByItselfAndIsOverAtOnceWhenForced) {
    Conditions({});
    AppBus().Emit(Kinds::CheckLimitedOffersRunning, -1);
    EXPECT_EQ(Module(Kinds::Gacha).GetFinishTime(), 0);
    // A forced start needs no row, but without one there is no duration to run, so the kind counts
    // as expired and not as running.
    AppBus().Emit(Kinds::ForceStartLimitedPack);
    EXPECT_TRUE(Module(Kinds::Gacha).IsExpired());
    EXPECT_EQ(ShopService::CheckLimitedOffersRunning(), -1);
}

TEST(LimitedPacksData, ShipsOneOnePressPackPerKind) {
    // Uses the shipped tables without booting the game. IAP has to be the option in these packs
    // because that is the take that ends a window; a gem take leaves it running.
    for (const LimitedKind* kind :
         {&Kinds::Hero, &Kinds::Login, &Kinds::OwnedCard, &Kinds::Gacha, &Kinds::Plain, &Kinds::WatchAds}) {
        const std::vector<PackTemplateConfig>& packs = ShopService::Packs(*kind->family);
        ASSERT_EQ(packs.size(), 1u) << kind->family->collection;
        for (const PackData& option : packs[0].purchaseList)
            EXPECT_EQ(option.purchaseType, IAP) << kind->family->collection;
    }
}

} // namespace
} // namespace duskhold
