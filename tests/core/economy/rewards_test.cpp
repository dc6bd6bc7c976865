/*
 * Follows rewards from RewardsService to where they end up: currencies change a balance in
 * MoneyService, while items, cards and relics go to the keepers registered in CoreLinks. The
 * fixture replaces those keepers, the analytics hook and the reward window with recorders, so a
 * test grants something and then compares kept, flows and modals. The remaining cases need no
 * recorders: they check how lists of rewards are merged and how amounts grow with progress.
 */
#include "core/economy/money_service.h"
#include "core/economy/reward_configs.h"
#include "core/economy/rewards_service.h"
#include "core/links.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

Reward Gold(float amount, Rarity rarity = Rarity::Common) {
    // Reward::Money is given just the currency and amount, so the rarity is set afterwards.
    Reward gold = Reward::Money(MoneyType::Gold, amount);
    gold.resRarity = rarity;
    return gold;
}

Reward Gem(float amount) {
    return Reward::Money(MoneyType::Gem, amount);
}

Reward Item(int id, float amount, Rarity rarity = Rarity::Common, int level = 0) {
    return {ResourceType::Item, id, amount, rarity, level};
}

/// Catches what reaches the keepers of items and cards, analytics and the reward modal.
class Rewards : public testing::Test {
protected:
    void SetUp() override {
        // One recorder serves three kinds, so kept shows the order of arrival across them.
        for (const ResourceType kind : {ResourceType::Item, ResourceType::Card, ResourceType::Relic})
            CoreLinks::Keeper(kind).grant = [this](const Reward& reward) { kept.push_back(reward); };
        CoreLinks::Analytics().resourceFlow = [this](const ResourceFlow& flow) { flows.push_back(flow); };
        CoreLinks::Windows().showRewards = [this](const ToastRewardProperties& shown) { modals.push_back(shown); };
    }

    std::vector<Reward> kept;
    std::vector<ResourceFlow> flows;
    std::vector<ToastRewardProperties> modals;
};

TEST_F(Rewards, EachKindGoesToItsKeeperWithoutMerging) {
    MoneyService::SetOne(MoneyType::Gold, 10);
    // Two gold entries and two items of one id are given on purpose, to show that granting does
    // not merge them.
    const std::vector rewards{Gold(100), Item(1001, 3, Rarity::Epic, 2), Item(1001, 0.5f),
                              Reward{ResourceType::Card, 7, 3}, Gold(5)};
    const std::vector shown = RewardsService::RecieveManyRewards(rewards, {.source = "quest", .showPopup = true});

    // 10 + 100 + 5 = 115.
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 115);
    // Items do not stack: three pieces arrive for an amount of 3, and one for less than one.
    const Reward piece = Item(1001, 1, Rarity::Epic, 2);
    // Only items are split: the card arrives once with its amount of 3.
    EXPECT_EQ(kept, (std::vector{piece, piece, piece, Item(1001, 1), Reward{ResourceType::Card, 7, 3}}));
    // The caller and the window get the list as it was given, not the single pieces sent to the
    // keeper.
    EXPECT_EQ(shown, rewards);
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].rewards, rewards);
}

TEST_F(Rewards, AnalyticsHearOfEveryGrantAndItsWay) {
    MoneyService::SetOne(MoneyType::Gem, 4);
    RewardsService::RecieveReward(Gem(6), {.type = PurchaseType::Ads, .source = "idle_earn", .sourceId = "7"});
    RewardsService::RecieveReward(Gem(20), {.type = PurchaseType::IAP, .source = "shop", .eventId = "pack_3"});
    RewardsService::RecieveReward(Item(1002, 1), {.source = "chest"});

    ASSERT_EQ(flows.size(), 3u);
    EXPECT_EQ(flows[0].kind, ResourceFlow::Kind::Earned);
    // The way of earning is appended to the source, so income from ads can be told apart.
    EXPECT_EQ(flows[0].source, "idle_earn_ads");
    EXPECT_EQ(flows[0].sourceId, "7");
    // The remainder is taken after the grant: 4 + 6 = 10.
    EXPECT_EQ(flows[0].remain, 10);
    EXPECT_EQ(flows[0].total, 6);
    EXPECT_EQ(flows[1].kind, ResourceFlow::Kind::Bought);
    EXPECT_EQ(flows[1].eventId, "pack_3");
    EXPECT_EQ(flows[1].total, 20);
    EXPECT_EQ(flows[2].type, ResourceType::Item);
    // Items have no balance to report, so the remainder is 0.
    EXPECT_EQ(flows[2].remain, 0);
    // The tally for Free includes what came through ads. The 4 gems placed by SetOne count in
    // neither tally.
    EXPECT_EQ(MoneyService::GetEarnOrBuyMoney(MoneyType::Gem, PurchaseType::Free), 6);
    EXPECT_EQ(MoneyService::GetEarnOrBuyMoney(MoneyType::Gem, PurchaseType::IAP), 20);
    // None of these grants asked for a popup.
    EXPECT_TRUE(modals.empty());
}

TEST_F(Rewards, AFailingReportCostsTheGrantNothing) {
    // Reporting throws on each call. The exception must not reach the caller or undo the gold.
    CoreLinks::Analytics().resourceFlow = [](const ResourceFlow&) { throw std::runtime_error("offline"); };
    MoneyService::SetOne(MoneyType::Gold, 0);
    RewardsService::RecieveReward(Gold(30), {});
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 30);
}

TEST_F(Rewards, ARandomScrollShowsTheScrollsItHeld) {
    const Reward scrolls = Reward::Money(MoneyType::RandomScrollItem, 3);
    const std::vector shown = RewardsService::RecieveManyRewards({Gold(100), scrolls}, {.showPopup = true});

    // The random scroll's own balance rises as well, in addition to the scrolls drawn from it.
    EXPECT_EQ(MoneyService::Balance(MoneyType::RandomScrollItem), 3);
    ASSERT_GE(shown.size(), 2u);
    // The draw is random, so the test bounds the number of entries and checks their sum instead of
    // naming the scrolls.
    ASSERT_LE(shown.size(), 5u);
    EXPECT_EQ(shown[0], Gold(100));
    float drawn = 0;
    for (const Reward& each : std::span(shown).subspan(1)) {
        EXPECT_FALSE(each.Is(MoneyType::RandomScrollItem));
        // Holds because the player had none of these scrolls before and each kind is shown in one
        // merged entry.
        EXPECT_EQ(MoneyService::Balance(static_cast<MoneyType>(each.resId)), each.resNumber);
        drawn += each.resNumber;
    }
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(modals.at(0).rewards, shown);
}

TEST_F(Rewards, ANegativeAmountLeavesTheBalance) {
    MoneyService::SetOne(MoneyType::Gold, 50);
    // A negative reward must not work as a spend: the balance stays at 50 instead of falling to
    // 30.
    RewardsService::RecieveReward(Gold(-20), {});
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 50);
}

TEST(RewardMerging, SumsByKindAndIdInTheOrderFirstSeen) {
    using RewardsService::FixDuplicateRewards;
    using RewardsService::FixDuplicateRewardsList;
    // The merged entry keeps the rarity and place of the first: 10 + 5 gold stays Epic and ahead
    // of the gem.
    EXPECT_EQ(FixDuplicateRewards({Gold(10, Rarity::Epic), Gem(1), Gold(5)}),
              (std::vector{Gold(15, Rarity::Epic), Gem(1)}));
    // The two functions differ on a sum of zero: this one drops the entry, the list variant keeps
    // it with amount 0.
    EXPECT_EQ(FixDuplicateRewards({Gold(5), Gold(-5)}), std::vector<Reward>{});
    EXPECT_EQ(FixDuplicateRewardsList({Gold(5), Gold(-5)}), std::vector{Gold(0)});
    // Two items of one id are two different things unless they match in rarity and level.
    EXPECT_EQ(FixDuplicateRewardsList(
                  {Item(1001, 1, Rarity::Rare), Item(1001, 1, Rarity::Epic), Item(1001, 2, Rarity::Rare)}),
              (std::vector{Item(1001, 3, Rarity::Rare), Item(1001, 1, Rarity::Epic)}));
    EXPECT_EQ(FixDuplicateRewardsList({Item(1001, 1, Rarity::Rare, 1), Item(1001, 1, Rarity::Rare, 2)}).size(), 2u);
}

TEST(RewardRecords, GrowWithTheirMeasure) {
    const RewardWithBonus idle{Gold(100), 20};
    // The bonus is added once per unit of the measure: 100 + 3 * 20 = 160.
    EXPECT_EQ(idle.GetReward(3), Gold(160));
    EXPECT_EQ(idle.GetBonus(3), 60);
    EXPECT_EQ((Reward2{ResourceType::Card, 4, 2}.GetReward()), (Reward{ResourceType::Card, 4, 2}));
    const Resource owned{ResourceType::Relic, 9, 1, Rarity::Legendary, 3};
    EXPECT_EQ(Reward::From(owned).GetResource(), owned);
    // The expected reward is written without rarity or level, although the relic is Legendary at
    // level 3; From, above, carries both.
    EXPECT_EQ(RewardsService::GetRewardFromResource({owned}), (std::vector{Reward{ResourceType::Relic, 9, 1}}));

    // A free gift grows by the map reached within its world.
    const FreeRewardsData gift{3, Gold(100), 20};
    // The factor is the middle pair of digits, 01 here, so 100 + 1 * 20 = 120. For 112001 it is
    // 12, giving 340, and for 203004 it is 3, giving 160.
    EXPECT_EQ(gift.GetReward(101012), Gold(120));
    EXPECT_EQ(gift.GetReward(112001), Gold(340));
    EXPECT_EQ(gift.GetReward(203004).resNumber, 160);
    EXPECT_TRUE(gift.IsMax(3));
}

} // namespace
} // namespace duskhold
