/*
 * Checks how idle time turns into rewards and who may claim them, on the services alone with no
 * game booted. Time is a stored number here: SetNow() writes the clock, and the service counts
 * from lastTimeReceived up to it. SetUp installs a small reward table, starts the count at the
 * present moment and empties the gold, so a test moves the clock and then reads multipliers and
 * balances. The closing test uses no fixture and looks at the table that Config() returns.
 */
#include "meta/idle/idle_reward_service.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "meta/campaign/world_map_service.h"
#include "meta/idle/player_idle_reward.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

constexpr std::int64_t Start = 1750248000, Minute = 60, Hour = 3600;

class IdleReward : public testing::Test {
protected:
    void SetUp() override {
        // 28800 seconds make a cap of 8 hours, which the cases below rely on.
        Use(28800);
        SetNow(Start);
        Idle().dataBase.lastTimeReceived = Start;
        MoneyService::SetOne(MoneyType::Gold, 0);
    }
    static void Use(int maxIdle, int quickEarnTotal = 2) {
        // Each reward is a base and a bonus, and pays base + bonus x multiplier: with a multiplier
        // of 6 the gold is 100 + 10 x 6 = 160.
        ResLoader::Replace(QuickEarnIdleRewardCollection{
            {quickEarnTotal,
             120,
             maxIdle,
             {{Reward::Money(MoneyType::Gold, 100), 10}, {Reward::Money(MoneyType::Gem, 5), 1}}}});
    }
    static void SetNow(std::int64_t now) { DataPlayer::GetModule<PlayerTime>().dataBase.lastTimeOnline = now; }
    static PlayerIdleRewardMode& Idle() { return DataPlayer::GetModule<PlayerIdleRewardMode>(); }
    /// Maps 1 to 3 of the first world.
    static void PassMaps(int maps) {
        // Gives the stage ids 101005, 102005 and 103005. One passed stage in a map is enough for
        // GetMapPassed() to count it.
        for (int map = 1; map <= maps; ++map)
            WorldMapService::AddStageInfo(100000 + map * 1000 + 5, StageStatus::Passed);
    }
};

TEST_F(IdleReward, CountsWholeHoursUpToTheCapTimesTheMapsPassed) {
    PassMaps(3);
    ASSERT_EQ(U::GetMapPassed(), 3);
    struct Case {
        std::int64_t away;
        float multiplier;
    };
    // Hours are rounded down before the maps multiply them: one second short of 3 hours is 2 x 3 =
    // 6. Beyond 8 hours it stays at 8 x 3 = 24, and a clock behind the start gives 0 rather than a
    // negative reward.
    for (const Case& c : {Case{59 * Minute, 0}, Case{Hour, 3}, Case{3 * Hour - 1, 6}, Case{8 * Hour, 24},
                          Case{100 * Hour, 24}, Case{-5 * Hour, 0}}) {
        SetNow(Start + c.away);
        EXPECT_FLOAT_EQ(IdleRewardService::GetMultiplierReward(), c.multiplier) << c.away;
    }
    // One second past the cap, the time left must read 0 and not -1.
    SetNow(Start + 8 * Hour + 1);
    EXPECT_TRUE(IdleRewardService::IsMax());
    EXPECT_EQ(IdleRewardService::GetRangeTimeMax(), 0);
    EXPECT_FLOAT_EQ(IdleRewardService::GetIdleRewardMax(), 24);

    // The clock still stands past 8 hours. The cap cuts that to 3599 seconds, which holds no whole
    // hour.
    Use(3599);
    EXPECT_FLOAT_EQ(IdleRewardService::GetMultiplierReward(), 0) << "a cap under an hour pays nothing";
}

TEST_F(IdleReward, PaysTheBaseAndTheBonusAndDoublesForAVideo) {
    MoneyService::AddOne(MoneyType::CoinX2, 1);
    const RewardWithBonus gold{Reward::Money(MoneyType::Gold, 100), 10};
    EXPECT_FLOAT_EQ(IdleRewardService::GetReward(gold, 6).resNumber, 320) << "(100 + 60) x 2";
    EXPECT_FLOAT_EQ(IdleRewardService::GetReward({Reward::Money(MoneyType::Gem, 5), 1}, 6).resNumber, 11)
        << "only gold follows the coin packs";

    // Six hours with no map passed give a multiplier of 6. The coin pack and the video both double
    // the gold, 160 x 2 x 2 = 640, while gems get only the video's doubling, 11 x 2 = 22.
    SetNow(Start + 6 * Hour);
    IdleRewardService::PayDoubled();
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 640);
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gem), 22);
    EXPECT_EQ(Idle().dataBase.lastTimeReceived, Start + 6 * Hour) << "the count starts again";
    EXPECT_FLOAT_EQ(IdleRewardService::GetMultiplierReward(), 0);
}

TEST_F(IdleReward, RefusesAClaimWithNothingToCollectAndASecondPressPaysNothing) {
    SetNow(Start + 59 * Minute);
    EXPECT_FALSE(IdleRewardService::Claim());
    // The callback fails the test if it runs, so the refusal has to come before a video is
    // offered.
    EXPECT_FALSE(IdleRewardService::ClaimWithAds([] { ADD_FAILURE() << "no video for nothing"; }));
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 0);
    SetNow(Start + 2 * Hour);
    // Two hours pay 100 + 10 x 2 = 120. The claim moves the start to the present, so the second
    // one finds no hours at the same clock.
    EXPECT_TRUE(IdleRewardService::Claim());
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 120);
    EXPECT_FALSE(IdleRewardService::Claim());
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 120);
}

TEST_F(IdleReward, QuickEarningPaysAFixedBlockAndLeavesTheCountAlone) {
    PassMaps(2);
    SetNow(Start + 3 * Hour);
    EXPECT_FALSE(IdleRewardService::CanClaimWithSkipTicket());
    EXPECT_FALSE(IdleRewardService::ClaimWithSkipTicket()) << "no ticket";
    MoneyService::AddOne(MoneyType::SkipTicket, 1);
    EXPECT_TRUE(IdleRewardService::CanClaimWithSkipTicket()) << "what its button shows is what a press takes";
    EXPECT_TRUE(IdleRewardService::ClaimWithSkipTicket());
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::SkipTicket), 0);
    EXPECT_FALSE(IdleRewardService::CanClaimWithSkipTicket());
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 140) << "100 + 10 x 2 maps x 2";
    // 3 hours x 2 maps, the same as before the ticket was used: the quick block must not move
    // lastTimeReceived.
    EXPECT_FLOAT_EQ(IdleRewardService::GetMultiplierReward(), 6);

    // The paying step is called directly, so the daily limit has to hold inside it and not just in
    // QuickClaimWithAds(). The second call leaves 140 + 140 = 280.
    IdleRewardService::PayQuickByAds();
    IdleRewardService::PayQuickByAds();
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), 280) << "one by video a day";
    EXPECT_FALSE(IdleRewardService::CanQuickClaimWithAds());
    EXPECT_FALSE(IdleRewardService::QuickClaimWithAds());
    // The event alone gives the video claim back; the clock has not moved.
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_TRUE(IdleRewardService::CanQuickClaimWithAds());
}

TEST_F(IdleReward, CountsFromTheFirstTimeOnlineUntilAViewStartsTheCount) {
    // -1 stands for a count that has not started. The service then falls back on firstTimeOnline,
    // if that is known.
    Idle().dataBase.lastTimeReceived = -1;
    EXPECT_FLOAT_EQ(IdleRewardService::GetMultiplierReward(), 0) << "no start is known at all";
    DataPlayer::GetModule<PlayerTime>().dataBase.firstTimeOnline = Start - 5 * Hour;
    EXPECT_FLOAT_EQ(IdleRewardService::GetMultiplierReward(), 5) << "the red dot may light";
    // Starting the count writes the present into lastTimeReceived, so the 5 hours shown a moment
    // ago drop to 0.
    IdleRewardService::StartThread();
    EXPECT_EQ(Idle().dataBase.lastTimeReceived, Start) << "those hours are not paid";
    EXPECT_FLOAT_EQ(IdleRewardService::GetMultiplierReward(), 0);
    EXPECT_TRUE(IdleRewardService::Thread());
    IdleRewardService::RemoveThread();
    EXPECT_FALSE(IdleRewardService::Thread());
}

/// A game that cannot tell the time (its time sites unreachable, on a new profile) has a clock of 0: starting the
/// count then would pay the whole cap once the time came in.
TEST_F(IdleReward, WaitsForTheTimeBeforeItStartsTheCount) {
    Idle().dataBase.lastTimeReceived = -1;
    SetNow(0);
    IdleRewardService::StartThread();
    EXPECT_EQ(Idle().dataBase.lastTimeReceived, -1);
    EXPECT_FALSE(IdleRewardService::IsStartKnown());
    EXPECT_FALSE(IdleRewardService::Thread()) << "nothing to carry the views";
    EXPECT_FLOAT_EQ(IdleRewardService::GetMultiplierReward(), 0);
    EXPECT_FALSE(IdleRewardService::Claim());

    // The refused start left -1 in place, so a second call can begin the count properly once the
    // clock is known.
    SetNow(Start);
    IdleRewardService::StartThread();
    EXPECT_EQ(Idle().dataBase.lastTimeReceived, Start);
    EXPECT_TRUE(IdleRewardService::Thread());
    SetNow(Start + 2 * Hour);
    EXPECT_FLOAT_EQ(IdleRewardService::GetMultiplierReward(), 2) << "from the time that came in, not from 1970";
}

TEST(IdleRewardTable, ShipsACapOfAnHourOrMoreWithGoldAndScrolls) {
    const QuickEarnIdleRewardConfigData& config = IdleRewardService::Config();
    // Whole hours are what pays, so a shorter cap would make every claim worth nothing.
    EXPECT_GE(config.maxIdle, 3600);
    EXPECT_GT(config.quickEarnTotal, 0);
    auto has = [&](MoneyType money) {
        // An entry with an amount of 0 does not count as having the reward.
        return std::ranges::any_of(config.rewards, [money](const RewardWithBonus& entry) {
            return entry.reward.Is(money) && entry.reward.resNumber > 0;
        });
    };
    EXPECT_TRUE(has(MoneyType::Gold));
    EXPECT_TRUE(has(MoneyType::RandomScrollItem));
}

} // namespace
} // namespace duskhold
