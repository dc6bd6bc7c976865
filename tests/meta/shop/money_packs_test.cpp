/*
 * Checks the money windows, the hero shop, the starter offer and the raw packs: which counts renew
 * daily, when a red dot shows, which takes send an event, how first-take bonuses add up and what
 * ends the starter offer. Most tests put their own packs in place with ShopHolds, take them
 * through ShopService and compare balances, counts or flags; the first and last use the shipped
 * tables. Takes are counted per pack and option, and those counts decide what is left and what
 * earns a bonus.
 */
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
namespace Family = ShopFamilies;

// A Currency take of such a pack costs 5 gold and pays gems, so price and reward do not mix in one
// balance.
PackTemplateConfig Pack(int id, std::vector<PackData> options, float gems = 100, float bonus = 0) {
    PackTemplateConfig pack = ShopPack(id, std::move(options), Reward::Money(MoneyType::Gem, gems));
    pack.currencyNumber = 5;
    pack.idCurrency = static_cast<int>(MoneyType::Gold);
    pack.bonusForFirst = bonus;
    return pack;
}

engine::Json Plain(std::vector<PackTemplateConfig> packs) {
    return engine::ToJson(ShopOffers(std::move(packs)));
}

float Gems() {
    return MoneyService::Balance(MoneyType::Gem);
}

class MoneyPacks : public GameTest {
protected:
    void SetUp() override { Game::BootToHome(); }
};

TEST_F(MoneyPacks, TheMoneyWindowsStartOverEachDayAndTheLastingListsNever) {
    for (const PackFamily* family : {&Family::GemPack, &Family::GoldPack, &Family::StaminaPack, &Family::HeroShop,
                                     &Family::StarterPack, &Family::RawPack}) {
        const PackTemplateConfig& pack = ShopService::Packs(*family).at(0);
        // The take is counted under the option that is current for a new player. The later checks
        // for pack 0 and Free thus rely on the shipped tables: the three money windows must list
        // that pack first, with Free as its current option.
        const PurchaseType type = ShopService::CurrentOption(*family, pack.id);
        ShopService::PurchasePack(*family, pack.id, type);
        ASSERT_EQ(ShopService::GetPurchasePackCount(*family, pack.id, type), 1) << family->collection;
    }
    // Sent before the daily reset, so that a count lost to either of these two would be seen.
    AppBus().Emit(PlayerTime::ResetWeeklyFeature);
    AppBus().Emit(PlayerTime::ResetMonthlyFeature);
    EXPECT_EQ(ShopService::GetPurchasePackCount(Family::GemPack, 0, Free), 1) << "only the day renews it";
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    for (const PackFamily* family : {&Family::GemPack, &Family::GoldPack, &Family::StaminaPack}) {
        EXPECT_EQ(ShopService::GetPurchasePackCount(*family, 0, Free), 0) << family->collection;
        EXPECT_TRUE(ShopService::TakePack(*family, 0, Free)) << family->collection << ": again the next day";
    }
    for (const PackFamily* family : {&Family::HeroShop, &Family::StarterPack, &Family::RawPack}) {
        const PackTemplateConfig& pack = ShopService::Packs(*family).at(0);
        // Asks for the first listed option, which holds the count as long as it was the current
        // one when the take was recorded.
        EXPECT_EQ(ShopService::GetPurchasePackCount(*family, pack.id, pack.purchaseList[0].purchaseType), 1)
            << family->collection;
    }
}

TEST_F(MoneyPacks, AMoneyWindowsRedDotLastsWhileAFreeOrVideoPackIsLeftToday) {
    // Three packs with one option each: one Free take, two videos, one IAP. The dot must last
    // until the Free take and both videos are used, and the IAP pack still left does not keep it
    // lit.
    ShopHolds({{Family::GemPack.collection, Plain({Pack(1, {{Free, 1}}), Pack(2, {{Ads, 2}}), Pack(3, {{IAP, 1}})})}});
    EXPECT_TRUE(ShopService::IsNotificationShopGemPack());
    EXPECT_FALSE(ShopService::IsNotificationShopGoldPack()) << "no collection";
    ShopService::PurchasePack(Family::GemPack, 1, Free);
    ShopService::PurchasePack(Family::GemPack, 2, Ads);
    EXPECT_TRUE(ShopService::IsNotificationShopGemPack()) << "a video left";
    ShopService::PurchasePack(Family::GemPack, 2, Ads);
    EXPECT_FALSE(ShopService::IsNotificationShopGemPack()) << "the one-press pack lights none";
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_TRUE(ShopService::IsNotificationShopGemPack());
}

// A money window tells of its free and video takes; its one-press and currency takes go by without a word.
TEST_F(MoneyPacks, AMoneyWindowTellsOfItsFreeAndVideoTakesOnly) {
    MoneyService::AddOne(MoneyType::RemoveAds, 1);
    for (const PackFamily* family : {&Family::GemPack, &Family::GoldPack, &Family::StaminaPack}) {
        ShopHolds({{family->collection, Plain({Pack(1, {{Free, 1}}), Pack(2, {{Ads, 1}}), Pack(3, {{IAP, 1}}),
                                               Pack(4, {{Currency, 1}})})}});
        MoneyService::SetOne(MoneyType::Gold, 5);
        int told = 0;
        // Declared after `told`, so it goes first when a pass of the loop ends and the listener
        // does not outlive the counter it writes to. A new one in each pass keeps the families
        // apart.
        const engine::Lifetime listening;
        AppBus().Listen(family->updated, &listening, [&] { ++told; });
        ASSERT_TRUE(ShopService::TakePack(*family, 3, IAP));
        ASSERT_TRUE(ShopService::TakePack(*family, 4, Currency));
        EXPECT_EQ(told, 0) << family->collection;
        ASSERT_TRUE(ShopService::TakePack(*family, 1, Free));
        ASSERT_TRUE(ShopService::TakePack(*family, 2, Ads));
        EXPECT_EQ(told, 2) << family->collection;
    }
}

TEST_F(MoneyPacks, ARawPacksFirstTakeOfAnOptionAddsItsBonus) {
    RawPackCollection raw;
    // Pack 7 pays 100 with a bonus of 20, pack 8 pays 50 with none. The gems rise by 120, 120, 100
    // and 50, which makes 390 in the end: the bonus goes with the first take of an option, not of
    // the pack.
    raw.dataGroups = {{RawPack::Gem, {Pack(7, {{Ads, 1}, {IAP, 2}}, 100, 20)}},
                      {RawPack::Gold, {Pack(8, {{Currency, 3}}, 50, 0)}}};
    ShopHolds({{Family::RawPack.collection, engine::ToJson(raw)}});
    MoneyService::AddOne(MoneyType::RemoveAds, 1);
    const float gems = Gems();
    ASSERT_TRUE(ShopService::TakePack(Family::RawPack, 7, Ads));
    EXPECT_EQ(Gems(), gems + 120) << "the first reward grows by the bonus";
    ASSERT_TRUE(ShopService::TakePack(Family::RawPack, 7, IAP));
    EXPECT_EQ(Gems(), gems + 240) << "the first take of the next option has it too";
    ASSERT_TRUE(ShopService::TakePack(Family::RawPack, 7, IAP));
    EXPECT_EQ(Gems(), gems + 340);
    MoneyService::SetOne(MoneyType::Gold, 5);
    ASSERT_TRUE(ShopService::TakePack(Family::RawPack, 8, Currency));
    EXPECT_EQ(Gems(), gems + 390) << "no bonus configured, none added";
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 0);

    // GetTemplateConfig gives the packs of one group or null, whereas Packs joins the groups into
    // one list; this is why an id may not repeat across groups.
    const RawPackCollection* read = ShopService::GetShopWithType<RawPackCollection>(Family::RawPack.collection);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->GetTemplateConfig(RawPack::Gold), nullptr);
    EXPECT_EQ(read->GetTemplateConfig(RawPack::Gold)->at(0).id, 8);
    EXPECT_EQ(read->GetTemplateConfig(RawPack::Bundle), nullptr) << "no group of that kind";
    EXPECT_EQ(ShopService::Packs(Family::RawPack).size(), 2u) << "the rules see every group's packs";
}

TEST_F(MoneyPacks, OnlyTheFirstRawGroupLightsARedDot) {
    RawPackCollection raw;
    raw.dataGroups = {{RawPack::Gem, {Pack(1, {{IAP, 1}})}}, {RawPack::Gold, {Pack(2, {{Free, 1}})}}};
    ShopHolds({{Family::RawPack.collection, engine::ToJson(raw)}});
    EXPECT_FALSE(ShopService::IsNotificationPack(Family::RawPack));
    // The same packs in the other order: the Free pack lights the dot once its group stands first.
    // ShopHolds was given JSON made from the old order, so the changed collection has to be put in
    // again.
    std::swap(raw.dataGroups[0], raw.dataGroups[1]);
    ShopHolds({{Family::RawPack.collection, engine::ToJson(raw)}});
    EXPECT_TRUE(ShopService::IsNotificationPack(Family::RawPack));
}

TEST(RawPackCollection, RefusesGroupsThatBreakTheRules) {
    // Accepted as it stands, which the check before the loop proves; the fault in a case can then
    // come from its one change alone.
    const RawPackConfig good{RawPack::Gem, {Pack(1, {{IAP, 1}}, 100, 10)}};
    const std::vector<std::pair<std::string, std::function<void(std::vector<RawPackConfig>&)>>> cases{
        {"pack 1: its id is taken", [](auto& groups) { groups.push_back({RawPack::Gold, {Pack(1, {{IAP, 1}})}}); }},
        {"Gem has a second group", [](auto& groups) { groups.push_back({RawPack::Gem, {Pack(2, {{IAP, 1}})}}); }},
        {"Gold has no packs", [](auto& groups) { groups.push_back({RawPack::Gold, {}}); }},
        {"pack 1: its first-take bonus is below 0", [](auto& groups) { groups[0].pack[0].bonusForFirst = -1; }},
        {"pack 1: an option's limit is below 1",
         [](auto& groups) { groups[0].pack[0].purchaseList[0].purchaseCount = 0; }},
    };
    EXPECT_NO_THROW(RawPackCollection{{good}}.Validate("RawPackCollection"));
    for (const auto& [fault, breakIt] : cases) {
        RawPackCollection broken{{good}};
        breakIt(broken.dataGroups);
        try {
            broken.Validate("RawPackCollection");
            ADD_FAILURE() << "accepted: " << fault;
        } catch (const engine::DataError& error) {
            EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
        }
    }
}

TEST_F(MoneyPacks, OnlyAOnePressTakeEndsTheStarterOffer) {
    // One pack offers all three ways of taking it, once each, so the same offer can show that the
    // Free and Currency takes leave it open and the IAP take ends it.
    ShopHolds({{Family::StarterPack.collection, Plain({Pack(0, {{Free, 1}, {Currency, 1}, {IAP, 1}})})}});
    ResLoader::Replace(ConditionOfferCollection{{{OfferType::StarterPack, ConditionType::PassedStageX, 0}}});
    MoneyService::SetOne(MoneyType::Gold, 5);
    ASSERT_TRUE(ShopService::TakePack(Family::StarterPack, 0, Free));
    ASSERT_TRUE(ShopService::TakePack(Family::StarterPack, 0, Currency));
    EXPECT_FALSE(ShopService::IsPurchasedStarterPack());
    EXPECT_TRUE(ConditionService::OfferIsValid(OfferType::StarterPack));

    // Set beforehand so that the IAP take can be seen to clear it.
    ShopService::SetIgnoreAutoOffer(true);
    ASSERT_TRUE(ShopService::TakePack(Family::StarterPack, 0, IAP));
    EXPECT_TRUE(ShopService::IsPurchasedStarterPack());
    EXPECT_FALSE(ConditionService::OfferIsValid(OfferType::StarterPack));
    EXPECT_FALSE(ShopService::IsIgnoreAutoOffer()) << "the next automatic offer may come";
    EXPECT_EQ(DataPlayer::GetModule<PlayerShop>().GetPurchaseIapCount(), 1);

    // The family's module is reset before the restart, so the taken state must outlive that reset
    // as well as the shutdown and the new boot.
    ShopService::Module(Family::StarterPack)->Reset();
    Game::Step(2);
    Game::ShutDown();
    Game::BootToHome();
    EXPECT_TRUE(ShopService::IsPurchasedStarterPack()) << "for good";
}

TEST(ShopCatalogue, ShipsEveryFamilyAsThePlayerMeetsIt) {
    for (const PackFamily* family : {&Family::GemPack, &Family::GoldPack, &Family::StaminaPack, &Family::HeroShop,
                                     &Family::StarterPack, &Family::RawPack})
        EXPECT_FALSE(ShopService::Packs(*family).empty()) << family->collection;
    // A starter pack needs IAP as its sole option, because a Free or Currency take would not end
    // the offer.
    for (const PackTemplateConfig& pack : ShopService::Packs(Family::StarterPack)) {
        ASSERT_EQ(pack.purchaseList.size(), 1u);
        EXPECT_EQ(pack.purchaseList[0].purchaseType, IAP);
    }
    const RawPackCollection* raw = ShopService::GetShopWithType<RawPackCollection>(Family::RawPack.collection);
    ASSERT_NE(raw, nullptr);
    for (const RawPack kind : RawPackKinds)
        EXPECT_NE(raw->GetTemplateConfig(kind), nullptr) << engine::EnumName(kind);
    EXPECT_NE(ConditionService::conditionOfferCollection().Find(OfferType::HeroShop), nullptr)
        << "the hero shop's tab asks for it";
}

} // namespace
} // namespace duskhold
