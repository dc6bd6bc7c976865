/*
 * Checks the growth funds: how campaign records become progress, how claims pay the reached rows,
 * and which tables and saves are accepted. Most claim tests put a small table in place with
 * ResLoader::Replace, write the stage records straight into the campaign data, then claim through
 * GrowthFundService and compare balances or items before and after. Raising a record between two
 * claims makes further rows claimable, so the order of these writes is part of a test.
 */
#include "meta/shop/growth_fund.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "driver/game.h"
#include "meta/campaign/player_world_map.h"
#include "meta/items/player_item.h"
#include "meta/shop/player_pack.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using namespace test;
namespace Funds = GrowthFunds;

// The last value is the premium flag, false for the free side; `bonus` sits beside the reward and
// makes the amount grow with the campaign.
GrowthRewardConfig Free(MoneyType money, float number, float bonus = 0) {
    return {{Reward::Money(money, number), bonus}, false};
}
GrowthRewardConfig Premium(MoneyType money, float number) {
    return {{Reward::Money(money, number), 0}, true};
}

/// Rows at the last stage of the first maps of world 1, each paying 100 coins free and 10 gems premium.
GrowthFundCollection Track(int maps, int firstId = 1, int difficultyDigit = 0) {
    GrowthFundConfig group;
    for (int map = 1; map <= maps; ++map) {
        // A stage number is the world, two digits of map and three of stage: map 2 gives 100000 +
        // 2000 + 5 = 102005. A difficulty digit goes at the end, so digit 1 turns it into 1020051.
        const int stage = 100000 + map * 1000 + 5;
        group.growths.push_back({firstId + map - 1,
                                 difficultyDigit ? stage * 10 + difficultyDigit : stage,
                                 {Free(MoneyType::Gold, 100), Premium(MoneyType::Gem, 10)}});
    }
    return {{group}};
}

PlayerCampaignData& Campaign() {
    return DataPlayer::GetModule<PlayerWorldMap>().dataBase;
}

float Balance(MoneyType money) {
    return MoneyService::Balance(money);
}

class GrowthFund : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        for (const auto& fund : Funds::All)
            GrowthFundService::SetCurrentGroup(fund, 0);
    }
};

TEST_F(GrowthFund, CountsProgressInTheFundsOwnWorldAndDifficulty) {
    struct Case {
        const char* what;
        int normal, hard, nightmare;
        // The qualified name picks the fund type; a plain GrowthFund inside this test would name
        // the fixture.
        const duskhold::GrowthFund& fund;
        int progress;
        const char* label;
    };
    // World 1 counts 12 maps of 5 stages, so a record in world 2 holds its fund at 60, shown as
    // 12-5. The World2 fund counts from there: 201002 is 2 for it, and a record still in world 1
    // is 0. The hard and nightmare funds read their own records, not stageMax.
    const Case cases[] = {
        {"before the first win", 101000, 0, 0, Funds::Normal, 0, "1-0"},
        {"before the first hard win", 101000, 0, 0, Funds::Hard, 0, "1-0"},
        {"before the first nightmare win", 101000, 0, 0, Funds::NightMare, 0, "1-0"},
        {"three stages won", 101003, 0, 0, Funds::Normal, 3, "1-3"},
        {"world 2 not reached", 101003, 0, 0, Funds::NormalWorld2, 0, "1-0"},
        {"hard won in world 1 only", 102002, 1010051, 0, Funds::Hard, 5, "1-5"},
        {"hard won in world 1 only", 102002, 1010051, 0, Funds::HardWorld2, 0, "1-0"},
        {"world 2 reached", 201002, 0, 0, Funds::Normal, 60, "12-5"},
        {"world 2 reached", 201002, 0, 0, Funds::NormalWorld2, 2, "1-2"},
        {"nightmare in world 2", 201002, 2010012, 2010012, Funds::NightMare, 60, "12-5"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Campaign().stageMax = test.normal;
        Campaign().stageHardMax = test.hard;
        Campaign().stageNightMareMax = test.nightmare;
        EXPECT_EQ(GrowthFundService::GetProgress(test.fund), test.progress) << test.fund.path;
        EXPECT_EQ(GrowthFundService::GetProgressLocalize(test.fund), test.label) << test.fund.path;
    }
    // Map 1 gives 5 stages and map 2 three more, hence 8; the trailing 1 is the difficulty digit
    // and is not counted.
    EXPECT_EQ(GrowthFundService::GetStartPoint(Funds::Hard, 1020031), 8) << "a hard stage counts the normal ones";
    EXPECT_EQ(GrowthFundService::GetStartPoint(Funds::Normal, 199999), 0) << "a stage that the table lacks";
}

TEST_F(GrowthFund, ThePremiumTrackGrantsNothingUntilTheNextClaimWhichMarksEverySideFirst) {
    ResLoader::Replace(Funds::Hard.path, Track(4, 1, 1));
    // The normal record is a map ahead of the hard one, yet the hard fund must pay three rows, 3 ×
    // 100 gold, and not four.
    Campaign().stageMax = 104005;
    Campaign().stageHardMax = 1030051;
    const float gold = Balance(MoneyType::Gold), gems = Balance(MoneyType::Gem);
    EXPECT_TRUE(GrowthFundService::IsNotification(Funds::Hard));
    EXPECT_TRUE(GrowthFundService::ClaimAll(Funds::Hard));
    EXPECT_EQ(Balance(MoneyType::Gold), gold + 300) << "the free sides of three reached rows";
    EXPECT_FALSE(GrowthFundService::IsNotification(Funds::Hard));
    EXPECT_FALSE(GrowthFundService::ClaimAll(Funds::Hard)) << "nothing left to claim";

    const int taken = DataPlayer::GetModule<PlayerShop>().GetPurchaseIapCount();
    EXPECT_TRUE(GrowthFundService::TakePremium(Funds::Hard));
    EXPECT_FALSE(GrowthFundService::TakePremium(Funds::Hard)) << "a track is taken once";
    EXPECT_EQ(DataPlayer::GetModule<PlayerShop>().GetPurchaseIapCount(), taken + 1);
    EXPECT_EQ(Balance(MoneyType::Gem), gems) << "taking the track grants nothing";
    EXPECT_TRUE(GrowthFundService::IsNotification(Funds::Hard));

    // Reaching row 4 after the track was taken makes one claim cover both sides: the premium of
    // rows 1 to 4, 4 × 10 gems, and the free side of row 4, 100 gold.
    Campaign().stageHardMax = 1040051;
    std::vector<std::string> heard;
    // Keeps the answer of the first resource update alone, as a later one could come after the
    // marks and hide a grant made too early. Row 3 had its free side claimed before, so its
    // premium mark can only come from this claim.
    std::optional<bool> markedBeforeGrant;
    AppBus().Listen(MoneyService::UpdateResource, &DataPlayer::GetModule<PlayerShop>(), [&] {
        if (!markedBeforeGrant)
            markedBeforeGrant = GrowthFundService::GetPremiumClaimed(Funds::Hard, 3);
    });
    AppBus().Listen(Funds::Hard.claimAllEvent, &DataPlayer::GetModule<PlayerShop>(), [&] { heard.push_back("all"); });
    AppBus().Listen(Funds::Hard.claimEvent, &DataPlayer::GetModule<PlayerShop>(), [&] { heard.push_back("one"); });
    EXPECT_TRUE(GrowthFundService::ClaimAll(Funds::Hard));
    EXPECT_EQ(Balance(MoneyType::Gem), gems + 40) << "four premium sides, merged";
    EXPECT_EQ(Balance(MoneyType::Gold), gold + 400) << "and the free side of the row reached since";
    EXPECT_EQ(markedBeforeGrant, true);
    EXPECT_THAT(heard, testing::ElementsAre("all", "one"));
    EXPECT_FALSE(GrowthFundService::IsNotification(Funds::Hard));
    EXPECT_FALSE(GrowthFundService::GetIsPurchasePack(Funds::NightMare)) << "each fund has its own track";
}

TEST_F(GrowthFund, AMergedClaimGrantsEveryItemWithItsOwnRarityAndLevel) {
    GrowthFundCollection fund = Track(2);
    const auto item = [](Rarity rarity, int level, float number) {
        return GrowthRewardConfig{{Reward{ResourceType::Item, 1002, number, rarity, level}, 0}, false};
    };
    // Merging may add up just the items that agree in rarity and level: the Rare level 3 rewards
    // of both rows make 2 + 1 = 3, while the Epic with the same id 1002 stays apart.
    fund.dataGroups[0].growths[0].rewards.push_back(item(Rarity::Rare, 3, 2));
    fund.dataGroups[0].growths[1].rewards.push_back(item(Rarity::Epic, 0, 1));
    fund.dataGroups[0].growths[1].rewards.push_back(item(Rarity::Rare, 3, 1));
    ResLoader::Replace(Funds::Normal.path, fund);
    Campaign().stageMax = 102005;
    const PlayerItemSaveLoad& items = DataPlayer::GetModule<PlayerItem>().dataBase;
    const int before = items.inventoryIdMax;

    EXPECT_TRUE(GrowthFundService::ClaimAll(Funds::Normal));
    std::vector<std::pair<Rarity, int>> granted;
    // New items take inventory ids from the earlier `inventoryIdMax` upward, so that value parts
    // them from what the player already held.
    for (const ItemResource& item : items.dataList)
        if (item.inventoryId >= before)
            granted.emplace_back(item.rarity, item.level);
    EXPECT_THAT(granted, testing::UnorderedElementsAre(std::pair{Rarity::Rare, 3}, std::pair{Rarity::Rare, 3},
                                                       std::pair{Rarity::Rare, 3}, std::pair{Rarity::Epic, 0}));
}

TEST_F(GrowthFund, AmountsGrowWithTheMapsPassedAtTheMomentOfTheClaim) {
    GrowthFundCollection fund = Track(1);
    fund.dataGroups[0].growths[0].rewards = {Free(MoneyType::Gem, 10, 2), Premium(MoneyType::Gem, 1)};
    ResLoader::Replace(Funds::Normal.path, fund);
    Campaign().stageMax = 105003;
    // The bonus counts the map of the normal record: on map 5 the amount is 10 + 2 × 5 = 20, and
    // at the claim, on map 10, it is 10 + 2 × 10 = 30. The premium gem is not paid, since the
    // track was not taken.
    EXPECT_EQ(fund.dataGroups[0].growths[0].GetAirDropRewards().at(0).resNumber, 20);
    Campaign().stageMax = 110001;
    const float gems = Balance(MoneyType::Gem);
    EXPECT_TRUE(GrowthFundService::ClaimAll(Funds::Normal));
    EXPECT_EQ(Balance(MoneyType::Gem), gems + 30);
}

TEST_F(GrowthFund, TheSummaryShowsGemsKeysAndScrollsOfTheFirstGroupOnly) {
    GrowthFundCollection fund = Track(2);
    fund.dataGroups[0].growths[0].rewards.push_back(Premium(MoneyType::GoldenCardKey, 1));
    fund.dataGroups[0].growths[1].rewards.push_back(Premium(MoneyType::RandomScrollItem, 2));
    fund.dataGroups[0].growths[1].rewards.push_back(Premium(MoneyType::Stamina, 5));
    // Its row has id 9, so the ids stay apart; its 10 premium gems must not join the first group's
    // 2 × 10.
    fund.dataGroups.push_back(Track(1, 9).dataGroups[0]);
    fund.dataGroups[1].group = 1;
    EXPECT_THAT(fund.GetTotalReward(),
                testing::ElementsAre(Reward::Money(MoneyType::Gem, 20), Reward::Money(MoneyType::GoldenCardKey, 1),
                                     Reward::Money(MoneyType::RandomScrollItem, 2)));
}

TEST_F(GrowthFund, TheRecordRefusesAPremiumMarkWithoutTheTrackAndUpgradesItsEarlierForm) {
    GrowthFundModule& module = *GrowthFundService::Module(Funds::NightMareWorld2);
    module.OnClaimPremium(0, 7);
    EXPECT_FALSE(module.GetPremiumClaimed(7));
    module.SetIsPurchasePack(0, true);
    module.OnClaimPremium(0, 7);
    EXPECT_TRUE(module.GetPremiumClaimed(7));

    auto& hard = *DataPlayer::GetModule(DataPlayerType::PlayerGrowthFundHard);
    // The earlier save form has a single flag and no groups. Load gives that purchase to group 0,
    // leaves group 1 without it, and keeps row 3 claimed.
    hard.SynchronizeData(R"({"isPurchasePack":true,"airdropDict":{"3":true}})");
    hard.Load();
    EXPECT_TRUE(GrowthFundService::Module(Funds::Hard)->GetIsPurchasePack(0));
    EXPECT_TRUE(GrowthFundService::GetAirDropClaimed(Funds::Hard, 3));
    EXPECT_FALSE(GrowthFundService::Module(Funds::Hard)->GetIsPurchasePack(1));
}

TEST_F(GrowthFund, ATableThatTheClaimsWouldMisreadIsRefused) {
    // Gives the text of the DataError that Convert throws, or an empty string when the table is
    // accepted.
    const auto fault = [](GrowthFundCollection table) {
        try {
            table.Convert();
        } catch (const engine::DataError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(fault(Track(3)), "");
    GrowthFundCollection shared = Track(2);
    // Both groups now list id 1; ids must differ across the whole table, not just within a group.
    shared.dataGroups.push_back(Track(1).dataGroups[0]);
    shared.dataGroups[1].group = 1;
    EXPECT_THAT(fault(shared), testing::HasSubstr("row 1 is listed twice"));
    GrowthFundCollection misplaced = Track(1);
    misplaced.dataGroups[0].group = 2;
    EXPECT_THAT(fault(misplaced), testing::HasSubstr("group 2 stands at place 0"));
    GrowthFundCollection oneSided = Track(1);
    oneSided.dataGroups[0].growths[0].rewards.pop_back();
    EXPECT_THAT(fault(oneSided), testing::HasSubstr("row 1 lacks a side"));
    EXPECT_THAT(fault({}), testing::HasSubstr("no groups"));
}

} // namespace
} // namespace duskhold
