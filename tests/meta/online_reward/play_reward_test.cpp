/*
 * Checks the play-time rewards: a row can be claimed once the day's online minutes reach its
 * milestone, up to its claim limit, and the payment is read back from the gold balance. A test
 * that needs known rows swaps the table through UseRows, sets the minutes with Online, then claims
 * by ClaimRow, ClaimAll or InstantClaim. Table, balances, minutes and claim counts are shared
 * state outside the tests, so those that compare sums first set the gold to zero. The daily reset
 * event gives used claims back. The last test reads the table without putting its own in place.
 */
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "meta/online_reward/lucky_wheel_service.h"
#include "meta/online_reward/player_online_reward.h"
#include "meta/shop/player_pack.h"
#include "meta/shop/shop_service.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace LuckyWheelService;

// The limit is the number of claims a row gives in a day, and a milestone of 0 minutes means it
// has none. Row(0, 10, PurchaseType::Free, 2) can be claimed twice from the tenth minute on, for
// 100 gold each time.
PlayRewardConfig Row(int id, int minutes, PurchaseType type = PurchaseType::Free, int limit = 1, float gold = 100) {
    return {{id, minutes, {Reward::Money(MoneyType::Gold, gold)}, {type, limit}}};
}

void UseRows(std::vector<PlayRewardConfig> rows) {
    ResLoader::Replace(PlayRewardCollection{std::move(rows)});
}

// The stored time is in seconds, so 59 minutes become 3540. It overwrites the day's total and does
// not add to it.
void Online(std::int64_t minutes) {
    DataPlayer::GetModule<PlayerTime>().dataBase.timeStampOnlineADay = minutes * 60;
}

std::vector<int> Ids(const std::vector<RowBaseRewardConfig>& rows) {
    std::vector<int> ids;
    for (const RowBaseRewardConfig& row : rows)
        ids.push_back(row.id);
    return ids;
}

TEST(PlayReward, ARowIsClaimedOnceItsMinutesHavePassed) {
    UseRows({Row(0, 60)});
    MoneyService::SetOne(MoneyType::Gold, 0);
    // One minute short of the milestone shows that progress is a fraction and that both ways of
    // claiming refuse the row.
    Online(59);
    EXPECT_FLOAT_EQ(RowProgress(GetPlayRewardConfig()[0].config), 59.f / 60);
    EXPECT_FALSE(PlayRewardIsNotification());
    EXPECT_FALSE(ClaimRow(0));
    EXPECT_TRUE(ClaimAll().empty());
    Online(60);
    EXPECT_TRUE(PlayRewardIsNotification());
    EXPECT_TRUE(ClaimRow(0));
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 100);
    EXPECT_FALSE(ClaimRow(0)) << "claimed";
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 100);
    EXPECT_FALSE(PlayRewardIsNotification());
}

TEST(PlayReward, ClaimAllTakesOneClaimOfEveryReachedFreeRowAndMergesThem) {
    // Rows 2, 3 and 4 each stay out of claim all for a different reason: a video to watch, no
    // milestone, and a milestone still ahead at 30 minutes.
    UseRows({Row(0, 10, PurchaseType::Free, 2), Row(1, 20), Row(2, 5, PurchaseType::Ads), Row(3, 0), Row(4, 90)});
    MoneyService::SetOne(MoneyType::Gold, 0);
    Online(30);
    const std::vector<Reward> paid = ClaimAll();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_FLOAT_EQ(paid.front().resNumber, 200) << "rows 0 and 1; not the video, the milestone 0 or 90 minutes";
    EXPECT_EQ(ClaimAll().size(), 1u) << "row 0 has a second claim";
    EXPECT_TRUE(ClaimAll().empty());
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 300);
    EXPECT_TRUE(PlayRewardAdsIsNotification()) << "the video row waits";
    EXPECT_TRUE(ClaimRow(3)) << "the row without a milestone shows full, and its own button takes it";
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 400);

    // Row 1 allows one claim, and the first ClaimAll used it up, so it can have a claim left only
    // if the event clears the counts.
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_TRUE(HasClaimsLeft(GetPlayRewardConfig()[1].config)) << "a new day";
}

/// Owning the play-reward pack multiplies what every claim pays, one row's and claim all's alike.
TEST(PlayReward, OwningThePlayRewardPackMultipliesEveryClaim) {
    UseRows({Row(0, 10), Row(1, 20), Row(2, 5, PurchaseType::Ads)});
    MoneyService::SetOne(MoneyType::Gold, 0);
    Online(30);
    EXPECT_EQ(ClaimMultiplier(), 1);
    // The multiplier is held as a money balance: 2 of it doubles each claim, while the check above
    // shows that having none still pays once and not zero times.
    MoneyService::SetOne(MoneyType::XPlayReward, 2);
    EXPECT_EQ(ClaimMultiplier(), 2);
    EXPECT_TRUE(CanClaimAll());
    EXPECT_TRUE(ClaimRow(0));
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 200);
    const std::vector<Reward> paid = ClaimAll();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_FLOAT_EQ(paid.front().resNumber, 200) << "row 1 only, doubled";
    EXPECT_FALSE(CanClaimAll()) << "the video row is not claim all's";
    // The doubling has to work on a copy of the rewards. Were the row itself changed, 100 would
    // become 200 here and grow again with the next claim.
    EXPECT_FLOAT_EQ(GetPlayRewardConfig()[1].config.rewards.front().resNumber, 100) << "the table stays as it is";
}

/// One press takes a claim of every row left, videos and rows still ahead alike, doubled by the blessing; once only
/// video rows are left it takes nothing.
TEST(PlayReward, InstantClaimTakesEveryRowLeftWithOnePress) {
    UseRows({Row(0, 10, PurchaseType::Free, 2), Row(1, 120), Row(2, 5, PurchaseType::Ads), Row(3, 30),
             Row(4, 0, PurchaseType::Ads, 1, 50)});
    MoneyService::SetOne(MoneyType::Gold, 0);
    MoneyService::SetOne(MoneyType::XPlayReward, 2);
    // This uses up row 3's claim without paying its gold, as the balance of exactly 700 below
    // confirms.
    SetClaimPlayReward(3, PurchaseType::Free);
    // At one minute the milestones of 5 minutes and more are all still ahead, so what is paid
    // below does not depend on time played.
    Online(1);
    ASSERT_NE(GetPack(1), nullptr) << "the shop's instant-claim pack";
    const int taken = DataPlayer::GetModule<PlayerShop>().GetPurchaseIapCount();
    int announced = 0;
    // Declared after the counter that the listener captures by reference, so it is destroyed first
    // and the listener cannot outlive the counter.
    engine::Lifetime ears;
    AppBus().Listen(ShopService::PurchasedIapSuccess, &ears, [&announced] { ++announced; });

    EXPECT_TRUE(CheckCanClaim());
    const std::vector<Reward> paid = InstantClaim();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_FLOAT_EQ(paid.front().resNumber, 2 * (100 + 100 + 100 + 50)) << "rows 0, 1, 2 and 4; 3 was done";
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 700);
    EXPECT_EQ(DataPlayer::GetModule<PlayerShop>().GetPurchaseIapCount(), taken + 1);
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(PlayRewardAdsIsNotification()) << "the video rows were taken without a video";

    // A press takes one claim a row, not all that a row has left. Only row 0 still has one, which
    // adds 2 * 100 to the 700.
    EXPECT_EQ(InstantClaim().size(), 1u) << "row 0's second claim";
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 900);
    EXPECT_FALSE(CheckCanClaim());
    EXPECT_TRUE(InstantClaim().empty());
    EXPECT_EQ(DataPlayer::GetModule<PlayerShop>().GetPurchaseIapCount(), taken + 2) << "a refused press takes nothing";

    AppBus().Emit(PlayerTime::ResetDailyFeature);
    // Row 0 is marked twice because its limit is 2. With rows 1 and 3 also done, only the video
    // rows 2 and 4 remain.
    SetClaimPlayReward(0, PurchaseType::Free);
    SetClaimPlayReward(0, PurchaseType::Free);
    SetClaimPlayReward(1, PurchaseType::Free);
    SetClaimPlayReward(3, PurchaseType::Free);
    EXPECT_TRUE(PlayRewardAdsIsNotification());
    EXPECT_FALSE(CheckCanClaim()) << "only video rows are left";
    EXPECT_TRUE(InstantClaim().empty());
    EXPECT_TRUE(PlayRewardAdsIsNotification()) << "nothing changed";
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 900);
}

TEST(PlayReward, ShowsRowsWithoutAMilestoneFirstThenThoseLeftByTheirMinutes) {
    // Rows 1 and 3 have no milestone and keep their table order. The others follow by minutes: 7
    // at 8, 0 at 10, 6 at 15, 4 at 25 and 2 at 45.
    UseRows({Row(0, 10), Row(1, 0), Row(2, 45, PurchaseType::Ads), Row(3, 0), Row(4, 25), Row(5, 5),
             Row(6, 15, PurchaseType::Ads), Row(7, 8)});
    Online(12);
    SetClaimPlayReward(5, PurchaseType::Free);
    // Video rows take their place by their minutes among the free ones; 5 is done and goes last.
    EXPECT_EQ(Ids(DisplayOrder()), (std::vector<int>{1, 3, 7, 0, 6, 4, 2, 5}));
    EXPECT_FLOAT_EQ(RowProgress(GetPlayRewardConfig()[1].config), 1) << "a row without a milestone is full";
}

// Starting from 0 and asking for a strict rise rejects a shipped row without a milestone as well
// as two rows with equal minutes. The check after the loop fails on an empty table, which the loop
// alone would pass.
TEST(PlayReward, TheShippedRowsAreFreeOrVideoInRisingMinutes) {
    int last = 0;
    for (const PlayRewardConfig& entry : GetPlayRewardConfig()) {
        const RowBaseRewardConfig& row = entry.config;
        EXPECT_GT(row.mileStone, last) << row.id;
        last = row.mileStone;
        EXPECT_TRUE(row.packData.purchaseType == PurchaseType::Free || row.packData.purchaseType == PurchaseType::Ads);
        EXPECT_GT(row.packData.purchaseCount, 0);
        EXPECT_FALSE(row.rewards.empty());
    }
    EXPECT_GT(last, 0);
}

} // namespace
} // namespace duskhold
