/*
 * Checks daily chests, claim-all, quests advanced by video and quest descriptions through
 * QuestService. Two of the tests swap in their own chest table with UseChests, then add points or
 * post an event, and read the outcome back as chest states and money balances. Chest points are an
 * ordinary MoneyService balance, so adding DailyChestPoint is what brings a chest within reach.
 * The video test is the one that boots the game.
 */
#include "meta/quests/quest_chests.h"

#include "core/data/res_loader.h"
#include "core/economy/money_service.h"

#include "support/game_test.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

constexpr auto Daily = QuestLocation::DailyQuest;

// The optional arguments are the gold paid and the extra gold for each map passed; a bonus of 0
// keeps the payout independent of campaign progress.
ChestDailyConfig Chest(int id, int points, float gold = 100, float bonus = 0) {
    return {id, points, {{Reward::Money(MoneyType::Gold, gold), bonus}}};
}

void UseChests(std::vector<ChestDailyConfig> chests) {
    // Replaces the table under the path that QuestLists gives for the daily list, so the service
    // reads these chests instead of the shipped ones.
    ResLoader::Replace(QuestLists::Of(QuestLocation::DailyQuest).chestPath, ChestDailyCollection{std::move(chests)});
}

TEST(QuestChests, OpenWhenThePointsReachThemAndPayOnce) {
    UseChests({Chest(1, 2), Chest(2, 4), Chest(3, 6), Chest(4, 10)});
    // Three points lie between the first two thresholds, 2 and 4, so exactly one chest is within
    // reach.
    MoneyService::AddOne(MoneyType::DailyChestPoint, 3);
    const auto& chests = QuestService::GetChestConfig(Daily);
    EXPECT_FLOAT_EQ(QuestService::MaxPoint(Daily), 10);
    EXPECT_EQ(QuestService::RefreshChest(Daily, chests[0]), ChestState::Open);
    EXPECT_EQ(QuestService::RefreshChest(Daily, chests[1]), ChestState::Locked);
    EXPECT_TRUE(QuestService::CanClaimDailyChest());

    EXPECT_TRUE(QuestService::ClaimChest(Daily, chests[1]).empty()) << "not reached";
    // Read after the refused claim and before the first good one, so the final balance shows a
    // single payout of 100 from two presses.
    const float gold = MoneyService::Balance(MoneyType::Gold);
    EXPECT_EQ(QuestService::ClaimChest(Daily, chests[0]).size(), 1u);
    EXPECT_TRUE(QuestService::ClaimChest(Daily, chests[0]).empty()) << "a second press pays nothing";
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gold), gold + 100);
    // Takes the chest's id, while chests[0] above is a position in the table; both mean the first
    // chest here.
    EXPECT_EQ(QuestService::GetChestState(Daily, 1), ChestState::Claimed);
    EXPECT_FALSE(QuestService::CanClaimDailyChest());
}

TEST(QuestChests, GrowWithTheMapsPassed) {
    // The amount is gold plus bonus times maps: 100 + 10 * 5 = 150, and below 100 + 10 * 17 = 270.
    EXPECT_FLOAT_EQ(Chest(1, 2, 100, 10).GetRewards(5).front().resNumber, 150);
    EXPECT_FLOAT_EQ(Chest(1, 2, 100, 10).GetRewards(17).front().resNumber, 270);
}

// Reads the table without calling UseChests, since the shipped data itself is under test. The
// assert has to precede back(), which is undefined on an empty list.
TEST(QuestChests, TheShippedDailyTrackEndsWithinTwelvePoints) {
    const auto& chests = QuestService::GetChestConfig(Daily);
    ASSERT_FALSE(chests.empty());
    EXPECT_LE(chests.back().chestPoint, 12);
    EXPECT_FALSE(QuestService::GetChestConfig(QuestLocation::WeeklyQuest).empty());
}

TEST(Quests, ClaimAllTakesEveryFinishedQuestAndOpenChestInOneGo) {
    // One point reaches the first chest and 9 keeps the second out of range, so a single finished
    // quest separates the two.
    UseChests({Chest(1, 1, 40), Chest(2, 9)});
    QuestService::SyncQuest();
    EXPECT_TRUE(QuestService::ClaimAll(Daily).empty()) << "nothing finished yet";
    PublisherService::NotifyListener(SubjectType::Login, 1);
    const float points = MoneyService::Balance(MoneyType::DailyChestPoint);
    // Quests have to be claimed before chests within the call: the quest's point is what opens
    // chest 1, which ends up claimed in the same pass.
    const std::vector<Reward> rewards = QuestService::ClaimAll(Daily);
    EXPECT_FALSE(rewards.empty());
    // The balance is up by the quest's point even though a chest was claimed, so claiming a chest
    // does not spend points.
    EXPECT_EQ(MoneyService::Balance(MoneyType::DailyChestPoint), points + 1);
    EXPECT_EQ(QuestService::GetChestState(Daily, 1), ChestState::Claimed) << "the claimed quest reached it";
    EXPECT_EQ(QuestService::GetChestState(Daily, 2), ChestState::Locked);
    EXPECT_TRUE(QuestService::ClaimAll(Daily).empty());
}

using QuestVideos = test::GameTest;

TEST_F(QuestVideos, AdvanceTheirRowByOneOnceTheVideoPaysAndARowWithoutOneIsRefused) {
    test::Game::BootToHome();
    // The owner of the no-ads pack is paid for a video at once.
    MoneyService::SetOne(MoneyType::RemoveAds, 1);
    QuestService::SyncQuest();
    const BaseQuestData* byVideo = nullptr;
    const BaseQuestData* other = nullptr;
    // The conditional picks the pointer to assign, so each ends on the last shown row of its kind
    // and stays null if there is none; the asserts below stop the test before a null is
    // dereferenced.
    for (const BaseQuestData* row : QuestService::GetShownQuests(Daily))
        (row->questGoToType == QuestGoToType::ShowAdsQuest ? byVideo : other) = row;
    ASSERT_NE(byVideo, nullptr) << "no row of today is advanced by a video";
    ASSERT_NE(other, nullptr);

    const std::int64_t before = QuestService::GetProgress(Daily, byVideo->id)->progress;
    int paid = 0;
    EXPECT_TRUE(QuestService::AdvanceWithVideo(Daily, *byVideo, [&paid] { ++paid; }));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(QuestService::GetProgress(Daily, byVideo->id)->progress, before + 1) << byVideo->id;

    // The refused row is compared with its own earlier progress, and the first row is read again
    // to show that the refusal moved neither.
    const std::int64_t otherBefore = QuestService::GetProgress(Daily, other->id)->progress;
    EXPECT_FALSE(QuestService::AdvanceWithVideo(Daily, *other, [&paid] { ++paid; })) << "it asks for no video";
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(QuestService::GetProgress(Daily, other->id)->progress, otherBefore);
    EXPECT_EQ(QuestService::GetProgress(Daily, byVideo->id)->progress, before + 1);
}

TEST(Quests, DescribeTheirNumbersInColour) {
    const BaseQuestData row{.type = SubjectType::SpendGold, .required = 5000};
    const std::string text = QuestService::GetDescription(row, "78DB5C");
    // The number has to appear as plain digits; a separator, as in 5,000, would fail the search.
    EXPECT_NE(text.find("5000"), std::string::npos) << text;
    // The colour is passed without the hash sign and has to come out with it.
    EXPECT_NE(text.find("#78DB5C"), std::string::npos) << text;
    // The row holds just the id 11001 and text keys, so the enemy's name in the description has to
    // be looked up. The empty colour must not suppress it.
    const BaseQuestData enemy{.type = SubjectType::KillEnemy11001,
                              .required = 60,
                              .condition = {{CompareQuest::Equal, 11001, "unit", "unit_11001"}}};
    EXPECT_NE(QuestService::GetDescription(enemy, "").find("Goblin Raider"), std::string::npos);
}

} // namespace
} // namespace duskhold
