/*
 * Checks the lucky wheel from the weighted draw to the payment. A spin has two halves: StartSpin
 * or StartSpin10 takes the chips, draws the slots and updates the counters, and FinishSpin pays
 * the rewards and frees the wheel for the next spin. Most tests put in a small wheel of their own
 * through UseWheel, while one checks the shipped table. The draws are random, so the tests either
 * seed the generator or derive what they expect from the slots that were drawn.
 */
#include "meta/online_reward/lucky_wheel_service.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "engine/base/random.h"
#include "meta/campaign/world_map_service.h"
#include "meta/online_reward/player_online_reward.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace LuckyWheelService;

// The parameters stand in another order than the fields: the rates come first because most tests
// set only them, and the braces put the reward and its bonus back in front.
LuckyWheelSubConfig Slot(int id, float baseRate, float bonusRate = 0,
                         Reward reward = Reward::Money(MoneyType::Gold, 100), float valueBonus = 0) {
    return {id, {reward}, valueBonus, baseRate, bonusRate};
}

void UseWheel(std::vector<LuckyWheelSubConfig> slots) {
    ResLoader::Replace(LuckyWheelCollection{{{0, std::move(slots)}}});
}

/// The draw that a uniform number from 1 to the sum gives, by walking the weights.
TEST(LuckyWheel, DrawsEachSlotForItsShareOfTheWeights) {
    UseWheel({Slot(0, 10), Slot(1, 10), Slot(2, 80)});
    engine::SeedRandom(5);
    int hits[3] = {};
    for (int draw = 0; draw < 10000; ++draw)
        ++hits[GetIndexTarget()];
    // The weights add up to 100, so the slots expect 10, 10 and 80 percent of 10000 draws. The
    // margins are five standard deviations: about 30 hits each for the first two slots and 40 for
    // the last.
    EXPECT_NEAR(hits[0], 1000, 150);
    EXPECT_NEAR(hits[1], 1000, 150);
    EXPECT_NEAR(hits[2], 8000, 200);
}

TEST(LuckyWheel, TheShippedWheelLandsOnEachSlotAsItsWeightSays) {
    const LuckyWheelConfig* wheel = GetLuckyWheelConfigs();
    ASSERT_TRUE(wheel);
    const auto& slots = wheel->luckyWheelConfigs;
    ASSERT_EQ(slots.size(), 8u);
    // The circle must divide into whole degrees, 45 for each of the 8 slots.
    EXPECT_EQ(360 % slots.size(), 0u);
    float sum = 0;
    for (int index = 0; index < std::ssize(slots); ++index) {
        EXPECT_EQ(slots[index].id, index) << "the counters are kept by place";
        EXPECT_FALSE(slots[index].rewards.empty()) << index;
        // The weight is cut to a whole number, so a base rate under 1 could leave a slot that is
        // never drawn.
        EXPECT_GE(slots[index].baseRate, 1) << index;
        // The check for an empty list above does not stop the test, so front needs this guard.
        if (!slots[index].rewards.empty())
            EXPECT_FALSE(slots[index].rewards.front().resType == ResourceType::Item) << "boxes, not items";
        sum += static_cast<float>(slots[index].GetLastRate());
    }
    engine::SeedRandom(42);
    constexpr int Spins = 100000;
    std::vector<int> hits(slots.size());
    for (int spin = 0; spin < Spins; ++spin)
        ++hits[GetIndexTarget()];
    for (int index = 0; index < std::ssize(slots); ++index) {
        const float share = static_cast<float>(slots[index].GetLastRate()) / sum;
        // Five standard deviations of a binomial count.
        const float spread = 5 * std::sqrt(Spins * share * (1 - share));
        // A slot with a tenth of the weight expects 10000 hits and may be off by about 474.
        EXPECT_NEAR(hits[index], Spins * share, spread) << index;
    }
}

TEST(LuckyWheel, AMissedSlotGrowsLikelierAndAHitOneFallsBack) {
    UseWheel({Slot(0, 1, 2.5f), Slot(1, 1, 0), Slot(2, 1, 0)});
    // The weight is the base rate plus the bonus rate for each miss, cut to a whole number: 1 +
    // 2.5 * 3 = 8.5 gives 8.
    DataPlayer::GetModule<PlayerLuckyWheel>().dataBase.bonusRateDict[0] = 3;
    EXPECT_EQ(GetLuckyWheelConfigs()->luckyWheelConfigs[0].GetLastRate(), 8) << "(int)(1 + 7.5)";

    MoneyService::AddOne(MoneyType::Chip, 1);
    const std::optional<Spin> spin = StartSpin();
    ASSERT_TRUE(spin);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Chip), 0);
    // The draw is not seeded, so the expected counters follow from the slot that was hit. That
    // slot goes to 0 and the others gain one, which makes 4 for slot 0 after its 3 misses and 1
    // for the rest.
    const int hit = spin->slots.front();
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(GetBonusRateCount(slot), slot == hit ? 0 : (slot == 0 ? 4 : 1)) << slot;
    EXPECT_EQ(GetSpinCount(), 1);
    EXPECT_TRUE(IsSpinning());
    EXPECT_FALSE(StartSpin()) << "one spin at a time";
}

TEST(LuckyWheel, PaysOnlyWhenTheSpinFinishesAndOnlyOnce) {
    // With a single slot the draw is certain, so the exact payment can be checked.
    UseWheel({Slot(0, 1, 0, Reward::Money(MoneyType::Gem, 100), 5)});
    WorldMapService::AddStageInfo(103005, StageStatus::Passed);
    MoneyService::AddOne(MoneyType::Chip, 2);
    const float gems = MoneyService::Balance(MoneyType::Gem);
    ASSERT_TRUE(StartSpin());
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems) << "not before the wheel stops";
    const std::vector<Reward> paid = FinishSpin({}, false);
    ASSERT_EQ(paid.size(), 1u);
    // The bonus counts once for each map: 100 + 5 * 3 = 115, with the passed stage 103005 lying on
    // map 3.
    EXPECT_FLOAT_EQ(paid.front().resNumber, 115) << "100 + 5 on map 3";
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems + 115);
    EXPECT_TRUE(FinishSpin({}, false).empty());
    EXPECT_FALSE(IsSpinning());
}

TEST(LuckyWheel, AWheelThatCannotDrawCostsNothingAndStaysFree) {
    // One wheel has no slots, and the other has the weights 0 and 0.5, which are both cut to 0.
    // Neither has a sum to draw from, so the index is -1, and the spin must be refused before
    // chips are taken or the wheel is marked as spinning.
    for (auto slots : {std::vector<LuckyWheelSubConfig>{}, std::vector{Slot(0, 0), Slot(1, 0.5f)}}) {
        UseWheel(slots);
        MoneyService::SetOne(MoneyType::Chip, 10);
        EXPECT_EQ(GetIndexTarget(), -1);
        EXPECT_FALSE(StartSpin());
        EXPECT_FALSE(StartSpin10());
        EXPECT_EQ(MoneyService::Balance(MoneyType::Chip), 10);
        EXPECT_FALSE(IsSpinning());
    }
}

TEST(LuckyWheel, TenSpinsCostTenAndPayTenDrawsMerged) {
    UseWheel({Slot(0, 1, 0, Reward::Money(MoneyType::Gold, 10)), Slot(1, 1, 0, Reward::Money(MoneyType::Gem, 1))});
    MoneyService::SetOne(MoneyType::Chip, 9);
    EXPECT_FALSE(StartSpin10()) << "nine chips are not enough";
    EXPECT_EQ(MoneyService::Balance(MoneyType::Chip), 9);
    MoneyService::SetOne(MoneyType::Chip, 10);
    // Both balances start at 0, so afterwards they hold exactly what the ten draws paid.
    MoneyService::SetOne(MoneyType::Gold, 0);
    MoneyService::SetOne(MoneyType::Gem, 0);
    const std::optional<Spin> spin = StartSpin10();
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->slots.size(), 10u);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Chip), 0);
    EXPECT_EQ(GetSpinCount(), 10);
    const std::vector<Reward> paid = FinishSpin({}, false);
    EXPECT_LE(paid.size(), 2u) << "one entry a kind";
    // Each draw of slot 0 pays 10 gold and each of the others 1 gem: 4 draws of slot 0 would give
    // 40 gold and 6 gems.
    const auto golds = std::ranges::count(spin->slots, 0);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 10 * golds);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 10 - golds);
}

/// A button is grey exactly when its press would be refused, and a press charges its button's price once.
TEST(LuckyWheel, TheButtonsOfferWhatAPressDoes) {
    struct Case {
        std::vector<LuckyWheelSubConfig> slots;
        float chips;
    };
    const std::vector<LuckyWheelSubConfig> wheel{Slot(0, 1), Slot(1, 3)};
    // The chip counts lie on both sides of the prices 1 and 10. The last two wheels can be paid
    // for but not drawn from, so their buttons must be grey despite the 10 chips.
    for (const Case& shown : {Case{wheel, 0}, Case{wheel, 1}, Case{wheel, 9}, Case{wheel, 10}, Case{wheel, 25},
                              Case{{Slot(0, 0), Slot(1, 0.5f)}, 10}, Case{{}, 10}}) {
        UseWheel(shown.slots);
        for (const bool ten : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << shown.slots.size() << " slots, " << shown.chips << " chips, ten " << ten);
            // Set again for each button, since the spin before may have taken chips.
            MoneyService::SetOne(MoneyType::Chip, shown.chips);
            // Asked before the press, because a running spin and the spent chips would change the
            // answer.
            const bool offered = ten ? CanSpin10() : CanSpin();
            const float price = (ten ? Spin10Price() : SpinPrice()).number;
            const bool spun = (ten ? StartSpin10() : StartSpin()).has_value();
            EXPECT_EQ(offered, spun);
            EXPECT_EQ(MoneyService::Balance(MoneyType::Chip), spun ? shown.chips - price : shown.chips);
            // Ends the spin, if one began, or the next press would be refused for the spin still
            // running.
            FinishSpin({}, false);
        }
    }
    EXPECT_EQ(SpinPrice().number, 1);
    EXPECT_EQ(Spin10Price().number, 10);
}

TEST(LuckyWheel, TheDayGivesBackTheFreeSpinAndKeepsTheCounters) {
    UseWheel({Slot(0, 1), Slot(1, 1)});
    DataPlayer::GetModule<PlayerLuckyWheel>().AddSpinCount();
    DataPlayer::GetModule<PlayerLuckyWheel>().SetFreeCount(0);
    // Sends the daily reset by hand. It returns the free spin and sets the spin count to 0, while
    // the miss counter of slot 0 stays at 1, so the raised chances carry over to the next day.
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_TRUE(IsFreeSpin());
    EXPECT_EQ(GetSpinCount(), 0);
    EXPECT_EQ(GetBonusRateCount(0), 1);
}

} // namespace
} // namespace duskhold
