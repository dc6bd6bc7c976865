#include "meta/shop/pack_milestones.h"
#include "meta/shop/shop_service.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "driver/game.h"
#include "driver/player.h"
#include "meta/campaign/world_map_service.h"
#include "meta/shop/daily_deals.h"
#include "meta/shop/growth_fund.h"
#include "meta/shop/limited_packs.h"
#include "meta/shop/quest_growth_fund.h"
#include "meta/shop/shop_fixture.h"
#include "support/game_test.h"

#include <gtest/gtest.h>

#include <set>

namespace duskhold {
namespace {

using namespace test;
using enum PurchaseType;
namespace Family = ShopFamilies;

PackTemplateConfig Pack(int id, std::vector<PackData> options, float gold = 100, float price = 0) {
    PackTemplateConfig pack = ShopPack(id, std::move(options), Reward::Money(MoneyType::Gold, gold));
    pack.currencyNumber = price;
    return pack;
}

/// The daily family holds just these packs.
void DailyPacks(std::vector<PackTemplateConfig> packs, std::vector<TotalPurchasedDWMConfig> milestones = {}) {
    ShopHolds({{Family::DailyPack.collection, engine::ToJson(ShopOffers(std::move(packs), std::move(milestones)))}});
}

float Gold() {
    return MoneyService::Balance(MoneyType::Gold);
}

class ShopPacks : public GameTest {
protected:
    void SetUp() override { Game::BootToHome(); }
};

TEST_F(ShopPacks, TakesEachWayOfPayingInTurnUntilSoldOut) {
    DailyPacks({Pack(7, {{Free, 1}, {Ads, 1}, {Currency, 1}, {IAP, 1}}, 100, 10)});
    const auto take = [](PurchaseType type) { return ShopService::TakePack(Family::DailyPack, 7, type); };
    const float gold = Gold();

    EXPECT_EQ(ShopService::CurrentOption(Family::DailyPack, 7), Free);
    EXPECT_EQ(ShopService::CountText(Family::DailyPack, 7), "1/1");
    EXPECT_FALSE(take(Ads)) << "only the option on show can be taken";
    EXPECT_TRUE(take(Free));
    EXPECT_FALSE(take(Free)) << "a second press on a stale button";
    EXPECT_EQ(Gold(), gold + 100);
    EXPECT_EQ(ShopService::GetPurchasePackCount(Family::DailyPack, 7, Free), 1);

    Game::Until("screen_show_reward");
    Player::Back();
    Game::Wait(1);
    EXPECT_EQ(ShopService::CurrentOption(Family::DailyPack, 7), Ads);
    EXPECT_TRUE(take(Ads));
    Game::Until("screen_ad_interlude");
    Game::Wait(1);
    Player::Back();
    Game::Wait(1);
    EXPECT_EQ(Gold(), gold + 100) << "a video closed early pays nothing";
    MoneyService::AddOne(MoneyType::RemoveAds, 1);
    EXPECT_TRUE(take(Ads));
    EXPECT_EQ(Gold(), gold + 200);

    EXPECT_EQ(ShopService::CurrentOption(Family::DailyPack, 7), Currency);
    MoneyService::SetOne(MoneyType::Gem, 9);
    EXPECT_FALSE(take(Currency));
    Game::Wait(0.5f);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 9);
    EXPECT_EQ(Gold(), gold + 200);
    MoneyService::SetOne(MoneyType::Gem, 10);
    EXPECT_TRUE(take(Currency)) << "paying with the whole balance";
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 0);
    EXPECT_EQ(Gold(), gold + 300);

    std::optional<float> goldWhenCounted;
    AppBus().Listen(ShopService::PurchasedIapSuccess, &DataPlayer::GetModule<PlayerShop>(),
                    [&] { goldWhenCounted = Gold(); });
    EXPECT_FALSE(ShopService::IsPurchasedIap());
    EXPECT_TRUE(take(IAP));
    EXPECT_EQ(goldWhenCounted, gold + 300) << "counted before the rewards are credited";
    EXPECT_EQ(Gold(), gold + 400);
    EXPECT_TRUE(ShopService::IsPurchasedIap());
    EXPECT_EQ(ShopService::GetPurchaseIAPCountWithType(Family::DailyPack), 1);

    EXPECT_FALSE(ShopService::IsActivePack(Family::DailyPack, 7));
    EXPECT_EQ(ShopService::CurrentOption(Family::DailyPack, 7), IAP) << "the last option stays on show";
    EXPECT_EQ(ShopService::CountText(Family::DailyPack, 7), "0/1");
    for (PurchaseType type : {Free, Ads, Currency, IAP})
        EXPECT_FALSE(take(type)) << engine::EnumName(type);
    EXPECT_EQ(Gold(), gold + 400);
    EXPECT_TRUE(Game::IsPresent("screen_show_reward"));
}

TEST_F(ShopPacks, ALimitOfNoughtKeepsThePackActiveButIsPassedOverOnShow) {
    // The shipped data allows no limit of 0 (see RefusesPacksThatBreakTheRules); the module still reads one as 1.
    PlayerPackBase& module = *ShopService::Module(Family::WeeklyPack);
    const PackTemplateConfig pack = Pack(1, {{Free, 0}, {Ads, 2}});
    module.SetPurchasePack(1, Ads, 2);
    EXPECT_TRUE(module.IsActivePack(1, pack)) << "the Free option counts as a limit of 1";
    module.PurchasePack(1, Free);
    EXPECT_FALSE(module.IsActivePack(1, pack));
    EXPECT_FALSE(module.IsActivePack(2, Pack(2, {}))) << "a pack without options is never active";
    EXPECT_TRUE(module.IsPurchasedMaximum(1, Ads, 2));
    EXPECT_FALSE(module.IsPurchasedMaximum(1, IAP, 1));
}

TEST_F(ShopPacks, ShowingAPackWritesNothingInTheSave) {
    // What the faces, the red dots and the offers ask of a family that nothing was ever taken from.
    DailyPacks({Pack(1, {{Free, 1}, {IAP, 2}})});
    for (const PackFamily* family : {&Family::DailyPack, &Family::FirstPurchased}) {
        auto& module = dynamic_cast<DataPlayerBase&>(*ShopService::Module(*family));
        const std::string before = module.GetDataJson();
        for (int id : {0, 1}) {
            ShopService::IsActivePack(*family, id);
            ShopService::CurrentOption(*family, id);
            ShopService::CountText(*family, id);
            ShopService::FirstTakeBonus(*family, id);
            ShopService::GetPurchasePackCount(*family, id, IAP);
            ShopService::IsPurchasedMaximum(*family, id, Free, 1);
            ShopService::GetClaimedReward(*family, id);
        }
        ShopService::IsNotificationPack(*family);
        EXPECT_EQ(module.GetDataJson(), before) << family->collection;
    }
}

TEST_F(ShopPacks, AmountsGrowWithTheMapsPassedAndStayForTheRun) {
    PackTemplateConfig pack = Pack(1, {{Free, 2}});
    pack.rewards[0].valueBonus = 10;
    DailyPacks({pack});
    WorldMapService::AddStageInfo(103005, StageStatus::Passed);
    const int maps = U::GetMapPassed();
    ASSERT_GT(maps, 0);
    EXPECT_FLOAT_EQ(ShopService::FindPack(Family::DailyPack, 1)->Rewards()[0].resNumber, 100 + 10.f * maps);
    WorldMapService::AddStageInfo(106005, StageStatus::Passed);
    ASSERT_GT(U::GetMapPassed(), maps);
    const float gold = Gold();
    EXPECT_TRUE(ShopService::TakePack(Family::DailyPack, 1, Free));
    EXPECT_FLOAT_EQ(Gold(), gold + 100 + 10.f * maps) << "what was shown is what is paid";
}

TEST_F(ShopPacks, AResetClearsTakesAndClaimsButNotTheOnePressCountNorTheFirstPurchase) {
    DailyPacks({Pack(1, {{IAP, 1}})});
    ASSERT_TRUE(ShopService::TakePack(Family::DailyPack, 1, IAP));
    EXPECT_FALSE(ShopService::GetClaimedReward(Family::DailyPack, 1)) << "never read: false";
    ShopService::SetClaimedReward(Family::DailyPack, 1, true);
    EXPECT_TRUE(ShopService::GetClaimedReward(Family::DailyPack, 1));
    ShopService::PurchasePack(Family::FirstPurchased, 0, Free);
    EXPECT_TRUE(ShopService::FirstPurchasedIsClaimed());

    AppBus().Emit(PlayerTime::ResetWeeklyFeature);
    EXPECT_FALSE(ShopService::IsActivePack(Family::DailyPack, 1)) << "the daily family waits for its own day";
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_TRUE(ShopService::IsActivePack(Family::DailyPack, 1));
    EXPECT_FALSE(ShopService::GetClaimedReward(Family::DailyPack, 1));
    EXPECT_EQ(ShopService::GetPurchaseIAPCountWithType(Family::DailyPack), 0);
    EXPECT_EQ(DataPlayer::GetModule<PlayerShop>().GetPurchaseIapCount(), 1);

    ShopService::Module(Family::FirstPurchased)->Reset();
    EXPECT_TRUE(ShopService::FirstPurchasedIsClaimed());
    EXPECT_EQ(ShopService::GetPurchasePackCount(Family::FirstPurchased, 0, Free), 1);
}

TEST_F(ShopPacks, TakesAndTheirRewardsOutliveARestart) {
    // Held by its id: the restart reads the collection anew.
    const int gift = ShopService::Packs(Family::DailyPack).at(0).id;
    ASSERT_EQ(ShopService::CurrentOption(Family::DailyPack, gift), Free);
    ASSERT_TRUE(ShopService::TakePack(Family::DailyPack, gift, Free));
    ASSERT_TRUE(ShopService::TakePack(Family::MonthlyPack, 2, IAP));
    const float gold = Gold();
    Game::Step(2);
    Game::ShutDown();
    Game::BootToHome();
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(ShopService::TakePack(Family::DailyPack, gift, Free));
    EXPECT_EQ(ShopService::GetPurchaseIAPCountWithType(Family::MonthlyPack), 1);
    EXPECT_EQ(DataPlayer::GetModule<PlayerShop>().GetPurchaseIapCount(), 1);
}

// A row whose module is another's, or of the wrong kind, would save its takes in a record of another layout.
TEST_F(ShopPacks, EachFamilyAndFundRowHasAModuleOfItsOwnOfTheKindItsRecordNames) {
    std::set<DataPlayerType> keys;
    for (const PackFamily& family : Family::All) {
        SCOPED_TRACE(family.collection);
        EXPECT_TRUE(keys.insert(family.module).second) << "one module for two families";
        DataPlayerBase* module = DataPlayer::GetModule(family.module);
        ASSERT_NE(module, nullptr);
        ASSERT_NE(ShopService::Module(family), nullptr);
        switch (family.record) {
        case PackRecord::Counts: {
            const auto* counts = dynamic_cast<const PlayerPack*>(module);
            ASSERT_NE(counts, nullptr);
            EXPECT_EQ(counts->reset, family.reset);
            break;
        }
        case PackRecord::FirstPurchased: EXPECT_NE(dynamic_cast<PlayerFirstPurchased*>(module), nullptr); break;
        case PackRecord::StarterPack: EXPECT_NE(dynamic_cast<PlayerStarterPack*>(module), nullptr); break;
        case PackRecord::ChapterPack: EXPECT_NE(dynamic_cast<PlayerChapterPack*>(module), nullptr); break;
        case PackRecord::DailyDeal: EXPECT_NE(dynamic_cast<PlayerDailyDeal*>(module), nullptr); break;
        case PackRecord::LimitedWindow: {
            const auto* window = dynamic_cast<const PlayerLimitedPackBase*>(module);
            ASSERT_NE(window, nullptr);
            const LimitedKind* kind = LimitedPacks::Find(window->offerType);
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(kind->family, &family);
            break;
        }
        }
    }
    for (const GrowthFund& fund : GrowthFunds::All) {
        SCOPED_TRACE(fund.path);
        EXPECT_TRUE(keys.insert(fund.module).second) << "a fund keeps a module of another row";
        DataPlayerBase* module = DataPlayer::GetModule(fund.module);
        ASSERT_NE(GrowthFundService::Module(fund), nullptr);
        EXPECT_EQ(dynamic_cast<PlayerQuestGrowthFund*>(module) != nullptr, fund.progress == FundProgress::QuestPoints);
    }
}

TEST(ShopCollection, RefusesPacksThatBreakTheRules) {
    const ShopOfferData good{Pack(1, {{Free, 1}, {Currency, 2}}, 100, 20), {{1, {}}, {3, {}}}};
    const std::vector<std::pair<std::string, std::function<void(std::vector<ShopOfferData>&)>>> cases{
        {"its id is taken", [&](auto& groups) { groups.push_back(good); }},
        {"it has no options", [](auto& groups) { groups[0].config.purchaseList.clear(); }},
        {"it has no rewards", [](auto& groups) { groups[0].config.rewards.clear(); }},
        {"limit is below 1", [](auto& groups) { groups[0].config.purchaseList[0].purchaseCount = 0; }},
        {"offered twice", [](auto& groups) { groups[0].config.purchaseList[1].purchaseType = Free; }},
        {"no way of paying", [](auto& groups) { groups[0].config.purchaseList[0].purchaseType = None; }},
        {"price is not above 0", [](auto& groups) { groups[0].config.currencyNumber = 0; }},
        {"milestone 1 is not above", [](auto& groups) { groups[0].totalPurchaseConfig[1].mileStone = 1; }},
        {"milestone 0 is not above", [](auto& groups) { groups[0].totalPurchaseConfig[0].mileStone = 0; }},
        // The family's track takes the packs' milestones in turn: a later pack's must lie above an earlier one's.
        {"milestone 1 is not above",
         [&](auto& groups) {
             ShopOfferData second = good;
             second.config.id = 2;
             second.totalPurchaseConfig = {{2, {}}};
             groups.insert(groups.begin(), std::move(second));
         }},
    };
    EXPECT_NO_THROW(ShopOfferCollection{{good}}.Validate("DailyPackCollection"));
    for (const auto& [fault, breakIt] : cases) {
        ShopOfferCollection broken{{good}};
        breakIt(broken.dataGroups);
        try {
            broken.Validate("DailyPackCollection");
            ADD_FAILURE() << "accepted: " << fault;
        } catch (const engine::DataError& error) {
            EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("pack 1:"), std::string::npos) << error.what();
        }
    }
}

TEST(ShopCollection, ShipsEachFamilyWithItsRedDotAndMilestoneLists) {
    for (const PackFamily& family : {Family::DailyPack, Family::WeeklyPack, Family::MonthlyPack}) {
        const ShopOfferCollection* collection = ShopService::GetShopWithType(family.collection);
        ASSERT_NE(collection, nullptr) << family.collection;
        EXPECT_FALSE(collection->GetTemplateConfig().empty());
        for (const PackTemplateConfig& pack : collection->GetTemplateConfig()) {
            const std::vector<PackData>* freeAds = collection->GetFreeAdsPackNotificationDict().Find(pack.id);
            const bool hasFreeAds = std::ranges::any_of(pack.purchaseList, [](const PackData& option) {
                return option.purchaseType == Free || option.purchaseType == Ads;
            });
            EXPECT_EQ(freeAds != nullptr, hasFreeAds) << family.collection << " " << pack.id;
        }
        int last = 0;
        for (const TotalPurchasedDWMConfig& milestone : collection->GetTotalPurchaseDWMConfig()) {
            EXPECT_GT(milestone.mileStone, last);
            EXPECT_FALSE(milestone.GetRewards().empty());
            last = milestone.mileStone;
        }
        EXPECT_GT(last, 0) << family.collection << " has milestones";
    }
    const ShopOfferCollection* first = ShopService::GetShopWithType(Family::FirstPurchased.collection);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->GetTemplateConfig()[0].purchaseList.size(), 1u);
    EXPECT_EQ(first->GetTemplateConfig()[0].purchaseList[0].purchaseType, Free);

    EXPECT_EQ(ShopService::GetShopWithType("NoSuchCollection"), nullptr);
    constexpr PackFamily missing{"NoSuchCollection", DataPlayerType::PlayerDailyPack, "none", PackReset::Never};
    EXPECT_TRUE(ShopService::Packs(missing).empty());
    EXPECT_FALSE(ShopService::TakePack(missing, 0, Free));
}

} // namespace
} // namespace duskhold

namespace duskhold {
namespace {

TEST_F(ShopPacks, MilestonesFillByOnePressTakesAndAreClaimedOnceAPeriod) {
    DailyPacks({Pack(1, {{IAP, 5}}), Pack(2, {{Currency, 3}}, 100, 1)}, {{1, {{ResourceType::MoneyType, 1, 7}}},
                                                                         {3, {{ResourceType::MoneyType, 1, 8}}},
                                                                         {10, {{ResourceType::MoneyType, 1, 9}}}});
    const PackFamily& daily = Family::DailyPack;
    int updates = 0, claims = 0;
    AppBus().Listen(daily.updated, &DataPlayer::GetModule<PlayerShop>(), [&] { ++updates; });
    AppBus().Listen(daily.claimed, &DataPlayer::GetModule<PlayerShop>(), [&] { ++claims; });
    MoneyService::SetOne(MoneyType::Gem, 5);
    ASSERT_TRUE(ShopService::TakePack(daily, 2, Currency));
    EXPECT_EQ(ShopService::GetPurchaseIAPCountWithType(daily), 0) << "a currency take does not count";
    EXPECT_EQ(updates, 0);
    ASSERT_TRUE(ShopService::TakePack(daily, 1, IAP));
    ASSERT_TRUE(ShopService::TakePack(daily, 1, IAP));
    EXPECT_EQ(updates, 2);

    EXPECT_FLOAT_EQ(ShopService::MilestoneTrack(daily), 0.5f) << "1/3 for the first row and half of the second's";
    EXPECT_FLOAT_EQ(ShopService::MilestoneFill(daily, 1, 0), 1);
    EXPECT_FLOAT_EQ(ShopService::MilestoneFill(daily, 3, 1), 0.5f);
    EXPECT_FLOAT_EQ(ShopService::MilestoneFill(daily, 10, 3), 0);
    EXPECT_TRUE(ShopService::IsNotificationPack(daily));

    const float gems = MoneyService::Balance(MoneyType::Gem);
    EXPECT_EQ(ShopService::ClaimMilestone(daily, 3), ShopService::MilestoneClaim::NotReached);
    EXPECT_EQ(ShopService::ClaimMilestone(daily, 1), ShopService::MilestoneClaim::Claimed);
    EXPECT_EQ(ShopService::ClaimMilestone(daily, 1), ShopService::MilestoneClaim::AlreadyClaimed);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems + 7);
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(ShopService::IsNotificationPack(daily));

    for (int take = 0; take < 3; ++take)
        ASSERT_TRUE(ShopService::TakePack(daily, 1, IAP));
    EXPECT_FLOAT_EQ(ShopService::MilestoneTrack(daily), 2 / 3.f + (5 - 3) / 7.f / 3);

    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_FLOAT_EQ(ShopService::MilestoneTrack(daily), 0);
    ASSERT_TRUE(ShopService::TakePack(daily, 1, IAP));
    EXPECT_EQ(ShopService::ClaimMilestone(daily, 1), ShopService::MilestoneClaim::Claimed) << "again after the reset";
}

} // namespace
} // namespace duskhold
