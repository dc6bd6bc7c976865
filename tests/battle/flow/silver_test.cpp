/*
 * Checks the silver rules of a battle through the static calls of Economy and IncomeService: pay
 * for a won wave, spending, nightfall, and income bonuses by kind and by building. The purse tests
 * call Init before they touch a balance, and the income tests read results through
 * GetLastIncomeDisplay. The last test needs no battle fixture and checks how damage is split into
 * shares.
 */
#include "battle/core/arena.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/silver/income_service.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "battle/flow/views/battle_lists.h"

namespace test {
namespace {

namespace Economy = EconomyInGameService;
using Kind = IncomeSourceContainer::Kind;

class Silver : public ArenaTest {
protected:
    static IncomeSourcePtr Bonus(Kind kind, float value) {
        return std::make_shared<IncomeSourceContainer>(IncomeSourceContainer{.value = value, .type = kind});
    }
    static Unit& Building(int unitId) { return engine::Scene::Create("building").Add<Unit>(unitId); }
};

TEST_F(Silver, AWonWavePaysOnTheTermsOfTheBattle) {
    const struct {
        Economy::WaveTerms terms;
        // The first term is a share taken off 100: 0.2 leaves 80, 1.5 would give -50 and stops at
        // 0, -0.5 adds up to 150. A false second term pays nothing.
        float paid;
    } cases[] = {{{0.2f}, 80}, {{1.5f}, 0}, {{-0.5f}, 150}, {{0, false}, 0}};
    for (const auto& each : cases) {
        Economy::Init();
        Economy::Terms() = each.terms;
        Economy::AddCoinWinWave(100);
        EXPECT_FLOAT_EQ(Economy::GetCoin(), each.paid);
    }
}

TEST_F(Silver, OverspendingEmptiesThePurseAndNightfallClearsOnlyTheNightsGain) {
    Economy::Init();
    Economy::AddCoin(30);
    // The purse stops at 0 instead of -20, yet the whole 50 counts as spent.
    Economy::SubCoin(50);
    BattleBus().Emit(Battle::StartNight);
    EXPECT_EQ(Economy::GetCoin(), 0);
    EXPECT_EQ(Economy::CoinSpent(), 50);
    EXPECT_EQ(Economy::CoinPerWaveGain(), 0);
    EXPECT_EQ(Economy::CoinGainInGamePlay(), 30);
}

TEST_F(Silver, IncomeBonusesAddUpByKindAndByBuilding) {
    Unit& house = Building(33001);
    Unit& farm = Building(33003);
    const IncomeSourcePtr flat = Bonus(Kind::Flat, 2);
    IncomeService::Add(IncomeType::House, flat);
    // The same pointer added twice counts once, so 3 + 2 is 5. The two multipliers below are
    // separate objects and both count.
    IncomeService::Add(IncomeType::House, flat);
    EXPECT_EQ(IncomeService::GetLastIncomeDisplay(house, 3), 5);
    IncomeService::Add(IncomeType::House, Bonus(Kind::Multiplier, 2));
    IncomeService::Add(IncomeType::House, Bonus(Kind::Multiplier, 2));
    EXPECT_EQ(IncomeService::GetLastIncomeDisplay(house, 3), 20);

    const IncomeSourcePtr own = Bonus(Kind::Multiplier, 0.5f);
    IncomeService::AddForOne(farm, own);
    EXPECT_EQ(IncomeService::GetLastIncomeDisplay(farm, 4), 6);
    // Removal goes by the same pointer that was added.
    IncomeService::RemoveForOneStat(farm, own);
    EXPECT_EQ(IncomeService::GetLastIncomeDisplay(farm, 4), 4);
}

TEST_F(Silver, NoIncomeBonusComesBackInTheNextBattle) {
    IncomeService::Add(IncomeType::House, Bonus(Kind::Flat, 2));
    // Without the reset the old 2 would still count and give 6.
    IncomeService::Reset();
    IncomeService::Add(IncomeType::House, Bonus(Kind::Flat, 1));
    EXPECT_EQ(IncomeService::GetLastIncomeDisplay(Building(33001), 3), 4);
}

TEST(DamageShares, AreZeroWhileNothingHasBeenDealt) {
    EXPECT_EQ(WithShares({{.dealDamage = 300}, {.dealDamage = 100}})[0].percentTotalDamage, 0.75f);
    // A total of 0 must give a share of 0, not a division by it.
    EXPECT_EQ(WithShares({{.dealDamage = 0}})[0].percentTotalDamage, 0);
}

} // namespace
} // namespace test
