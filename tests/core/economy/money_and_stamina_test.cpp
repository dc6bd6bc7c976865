/*
 * Runs MoneyService through grants, spends, price checks and the top-ups given for time away, and
 * reads the outcome back with Balance. Most cases first fix a starting amount with SetOne; the
 * others rely on a fresh player, who owns 100 gold. Some look beneath the service, at the stored
 * preferences text or at the spending tally in PlayerMoney. The top-ups take the last visit and
 * the present as seconds, and the stamina one also needs IsInitData to be set.
 */
#include "core/economy/money_service.h"
#include "core/economy/player_money.h"
#include "core/events/events.h"
#include "platform/preferences.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using testing::HasSubstr;

double Spent(MoneyType id) {
    // The tally is keyed by the enum's integer value, and a currency never spent has no entry and
    // reads as 0.
    return DataPlayer::GetModule<PlayerMoney>().dataBase.SpentDict.ValueOr(static_cast<int>(id));
}

TEST(Balances, AFreshPlayerHasAHundredGold) {
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 100);
    EXPECT_THAT(platform::Preferences::GetString("PlayerMoney"), HasSubstr(R"({"0":0,"1":0,"2":100.0,"3":0,"4":0})"));
}

TEST(Balances, ARefusedSpendIsNeitherTalliedNorAnnouncedAsSpent) {
    int updates = 0;
    // Declared after the counter that the listener captures by reference, so it is destroyed
    // before the counter is.
    const engine::Lifetime listening;
    AppBus().Listen(MoneyService::UpdateResource, &listening, [&] { ++updates; });
    MoneyService::SetOne(MoneyType::Gem, 3);
    EXPECT_FALSE(MoneyService::SubOne(MoneyType::Gem, 5, "shop", "pack"));
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 3);
    EXPECT_EQ(Spent(MoneyType::Gem), 0);
    EXPECT_TRUE(MoneyService::SubOne(MoneyType::Gem, 2, "shop", "pack"));
    EXPECT_EQ(Spent(MoneyType::Gem), 2);
    EXPECT_FALSE(MoneyService::SubOne(MoneyType::Gem, -1, "shop", "pack"));

    // A type never seen holds 0, of which 0 can be spent.
    EXPECT_TRUE(MoneyService::SubOne(MoneyType::Chip, 0, "shop", "pack"));
    EXPECT_FALSE(MoneyService::SubOne(MoneyType::Chip, 1, "shop", "pack"));
    // A lower bound: six calls were made since listening began, three of which succeeded, and the
    // number of messages for each is left open.
    EXPECT_GE(updates, 4);
}

TEST(Balances, RefusesNegativeAmountsAndClampsABalanceAtZero) {
    EXPECT_FALSE(MoneyService::AddOne(MoneyType::Gold, -5));
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 100);
    // Adding -5 was refused and left 100, whereas setting -5 is accepted and stored as 0.
    MoneyService::SetOne(MoneyType::Gold, -5);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 0);
}

// Above 2^24 a single-precision balance can no longer hold every whole number, and a grant or spend of 3 moved it by
// 2 or 4: a trade of gold for gems and back lost or made gold.
TEST(Balances, KeepEveryWholeUnitOfALargeBalance) {
    MoneyService::SetOne(MoneyType::Gold, 17000000);
    EXPECT_TRUE(MoneyService::AddOneAsReward(MoneyType::Gold, 3));
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 17000003);
    EXPECT_TRUE(MoneyService::SubOne(MoneyType::Gold, 3, "trade", "gem"));
    EXPECT_TRUE(MoneyService::SubOne(MoneyType::Gold, 3, "trade", "gem"));
    // 17000003 less 3 twice is 16999997, an odd number that a float could not hold at this size.
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 16999997);
    MoneyService::AddOne(MoneyType::Gold, 1);
    // The balance must also survive the player's data being initialised again, so storage has to
    // keep the same precision.
    DataPlayer::ReInit();
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 16999998);
}

TEST(Balances, ChecksWhetherPricesAreCovered) {
    MoneyService::SetOne(MoneyType::Gold, 10);
    EXPECT_TRUE(MoneyService::IsEnoughMoney(MoneyType::Gold, 10));
    // The price is compared with its fraction: 10 does not cover 10.5.
    EXPECT_FALSE(MoneyService::IsEnoughMoney(MoneyType::Gold, 10.5f));
    // One uncovered price refuses the whole list: the 5 gold are there, the gem is not.
    EXPECT_FALSE(MoneyService::IsEnoughManyMoney(
        std::vector{Resource::Money(MoneyType::Gold, 5), Resource::Money(MoneyType::Gem, 1)}));
    EXPECT_TRUE(MoneyService::IsEnoughManyMoney(std::vector{Resource::Money(MoneyType::Gold, 5)}));
}

TEST(Balances, MultipliesCoinsByTheOwnedPacks) {
    EXPECT_EQ(MoneyService::CoinMultiplier(), 1);
    // Any amount above zero counts as owning the pack, even a half.
    MoneyService::SetOne(MoneyType::CoinX2, 0.5f);
    EXPECT_EQ(MoneyService::CoinMultiplier(), 2);
    MoneyService::SetOne(MoneyType::CoinX3, 1);
    // The packs add up, 2 + 3 = 5, rather than multiplying to 6.
    EXPECT_EQ(MoneyService::CoinMultiplier(), 5);
}

TEST(Balances, TheFirstOfTwoStoredEntriesIsTheBalance) {
    // Both entries are for gems, holding 7 and 9. The text must be in place before InitNew, which
    // loads the module from it.
    platform::Preferences::SetString(
        "PlayerMoney", R"({"0":[{"0":0,"1":1,"2":7.0},{"0":0,"1":1,"2":9.0}],"EarnDict":{},"BuyDict":{}})");
    DataPlayer::InitNew({DataPlayer::Module<PlayerMoney>});
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 7);
    MoneyService::Clear();
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 0);
    EXPECT_EQ(DataPlayer::GetModule<PlayerMoney>().dataBase.dataList.size(), 1);
}

/// The stamina steps of 180 s that lie between two times, counted from the clock's zero.
TEST(Balances, TheTreasuryListsTheHomeBarsAndWhatThePlayerHolds) {
    const auto listed = [] {
        std::vector<MoneyType> ids;
        for (const Resource& balance : MoneyService::GetListMoneyMet())
            ids.push_back(static_cast<MoneyType>(balance.id));
        return ids;
    };
    // Asking for a balance makes an entry at 0, which is not meeting the currency.
    MoneyService::GetMoney(MoneyType::Chip);
    EXPECT_THAT(listed(), testing::ElementsAre(MoneyType::Gold, MoneyType::Gem, MoneyType::Stamina));
    MoneyService::AddOne(MoneyType::HeroScroll, 2);
    MoneyService::AddOne(MoneyType::WeaponScroll, 1);
    // Silver is held as well but must not show up in the list below, which also puts WeaponScroll
    // first although HeroScroll was granted first.
    MoneyService::AddOne(MoneyType::Silver, 5);
    EXPECT_THAT(listed(), testing::ElementsAre(MoneyType::Gold, MoneyType::Gem, MoneyType::Stamina,
                                               MoneyType::WeaponScroll, MoneyType::HeroScroll));
}

class StaminaAway : public testing::Test {
protected:
    void SetUp() override {
        MoneyService::IsInitData = true;
        // The expected amounts below count steps of this length, so a different configured
        // interval stops the test here.
        ASSERT_EQ(MoneyService::GetStaminaConfig().timeInterval, interval);
    }

    static constexpr std::int64_t interval = 180;
    // Integer division rounds down to a multiple of the interval, so this time lies exactly on a
    // step boundary.
    static constexpr std::int64_t grid = 1'800'000'000 / interval * interval;
};

TEST_F(StaminaAway, IsMadeUpOnceARunForEachStepThatEnded) {
    MoneyService::SetOne(MoneyType::Stamina, 1);
    // Only 20 seconds pass, but a step ends between them, so one stamina is due: 1 + 1 = 2.
    MoneyService::AddStaminaOffLine(grid - 10, grid + 10);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), 2);
    // Ten steps ended here, yet nothing is added because this run's top-up has been given.
    MoneyService::AddStaminaOffLine(grid - 10 * interval, grid);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), 2);
}

TEST_F(StaminaAway, FillsUpToTheMaximumAndWaitsForARecordedVisit) {
    MoneyService::SetOne(MoneyType::Stamina, 58);
    // A last visit as early as 9999 is treated as none recorded. It grants nothing and does not
    // use up the run's one top-up.
    MoneyService::AddStaminaOffLine(9999, grid);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), 58);
    // Five steps would make 63, so the balance stops at the maximum of 60.
    MoneyService::AddStaminaOffLine(grid, grid + 5 * interval);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), 60);
}

TEST_F(StaminaAway, WaitsForTheStartLogic) {
    MoneyService::IsInitData = false;
    MoneyService::SetOne(MoneyType::Stamina, 1);
    // With the flag down the call neither grants nor uses up the top-up: the later call still adds
    // its 2 steps, giving 3.
    MoneyService::AddStaminaOffLine(grid, grid + 5 * interval);
    MoneyService::IsInitData = true;
    MoneyService::AddStaminaOffLine(grid, grid + 2 * interval);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), 3);
}

TEST(AdventureTickets, AreRaisedByTheDaysAwayUpToTheirMaximum) {
    // Day 20000 counted in days of 86400 seconds, so offsets from it show plainly which day a time
    // falls on.
    constexpr std::int64_t midnight = 20000 * 86400;
    MoneyService::SetOne(MoneyType::AdventureTicket, 1);
    // Little more than 24 hours, but the day number goes from 19999 to 20001, so two tickets are
    // added: 1 + 2 = 3.
    EXPECT_TRUE(MoneyService::AddTicketAdventureOffLine(midnight - 5, midnight + 86400 + 5, 5));
    EXPECT_EQ(MoneyService::Balance(MoneyType::AdventureTicket), 3);
    // Nine days would make 12, which the maximum of 5 cuts short. At the maximum the next call
    // adds nothing and returns false.
    EXPECT_TRUE(MoneyService::AddTicketAdventureOffLine(midnight, midnight + 9 * 86400, 5));
    EXPECT_EQ(MoneyService::Balance(MoneyType::AdventureTicket), 5);
    EXPECT_FALSE(MoneyService::AddTicketAdventureOffLine(midnight, midnight + 9 * 86400, 5));
    // A balance already above the maximum is left alone, not lowered to 5.
    MoneyService::SetOne(MoneyType::AdventureTicket, 7);
    EXPECT_FALSE(MoneyService::AddTicketAdventureOffLine(midnight, midnight + 9 * 86400, 5));
    EXPECT_EQ(MoneyService::Balance(MoneyType::AdventureTicket), 7);
}

} // namespace
} // namespace duskhold
