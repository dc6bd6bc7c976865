/*
 * Tests the quest service against the shipped lists, from posted events to claims and resets.
 * NotifyListener feeds progress, a quest turns Done at its target, and a claim pays its reward and
 * may add chest points. Most tests call SyncQuest first, so that progress entries exist before
 * events arrive. Resets and newly passed maps come in through AppBus, not through direct calls.
 * Results are read back by list and row id, so the expectations depend on the ids and targets of
 * the shipped tables.
 */
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "engine/base/log.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/world_map_service.h"
#include "meta/quests/player_quests.h"
#include "meta/quests/quest_chests.h"
#include "meta/quests/quest_config.h"
#include "meta/quests/quest_service.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using enum QuestLocation;
using PublisherService::NotifyListener;

/// The shipped lists: the dailies of pool 1 (1 to 9, the first three fixed) and of pool 2 (10 to 12), weekly groups 1
/// (101 to 106) and 2 (107 to 112), and the achievements from 201, whose steps of one kind follow each other.
std::int64_t Progress(QuestLocation list, int id) {
    // value() throws when the list holds no progress for the id, so a missing row fails the test
    // instead of reading as 0.
    return QuestService::GetProgress(list, id).value().progress;
}

QuestState State(QuestLocation list, int id) {
    return QuestService::GetProgress(list, id).value().state;
}

TEST(Quests, AnEventReachesTheListsItIsMeantFor) {
    QuestService::SyncQuest();
    // Without a list argument the event goes to all three lists, with an amount of 1.
    NotifyListener(SubjectType::Login);
    EXPECT_EQ(State(DailyQuest, 1), QuestState::Done);
    EXPECT_EQ(Progress(WeeklyQuest, 101), 1);
    EXPECT_EQ(Progress(Achievement, 201), 1);

    // Naming a list keeps the event from the others: weekly 101 stays at 1 because it is not
    // addressed, daily 1 because it is already Done.
    NotifyListener(SubjectType::Login, 1, DailyQuest);
    EXPECT_EQ(Progress(DailyQuest, 1), 1) << "a finished quest no longer counts";
    EXPECT_EQ(Progress(WeeklyQuest, 101), 1);

    NotifyListener(SubjectType::KillEnemyTotal, 150);
    EXPECT_EQ(Progress(DailyQuest, 4), 150) << "and an unfinished one may pass its target";
    EXPECT_EQ(State(DailyQuest, 4), QuestState::Done);
}

TEST(Quests, AReachingQuestComparesTheValuesThatComeWithTheEvent) {
    QuestService::SyncQuest();
    // The low level has to come first, since a quest that is Done would stay so and hide a wrong
    // match at 4.
    for (const auto [level, reached] : {std::pair(4.f, false), {5.f, true}}) {
        NotifyListener(SubjectType::UpgradeEquipmentReachLevel, 1, All, {level});
        EXPECT_EQ(State(Achievement, 226) == QuestState::Done, reached) << level;
    }
    // Level 5 finishes 226 but not 227, so reaching one step does not finish the next.
    EXPECT_EQ(State(Achievement, 227), QuestState::Doing);
}

// A quest compares each condition value that its kind is posted with, so its row names exactly as many conditions.
TEST(Quests, TheTableIsRefusedAsItIsReadWhereAQuestHasMoreOrFewerConditionsThanItsKindIsPostedWith) {
    QuestService::SyncQuest();
    // Clears what was logged so far, so that the check below sees just the fault raised by the
    // post. That post carries two values where this kind takes one.
    engine::Log::TakeFaults();
    NotifyListener(SubjectType::UpgradeEquipmentReachLevel, 1, All, {5, 1});
    EXPECT_FALSE(engine::Log::TakeFaults().empty()) << "a post that brings another count of values is the fault";

    // Builds a collection with a single row, id 7, whose conditions are default-made; their number
    // is what matters, not their content.
    const auto table = [](SubjectType type, std::size_t conditions) {
        QuestAllCollection all;
        all.questDict["AchievementCollection"].dataGroups.push_back(
            {.id = 7, .type = type, .required = 1, .condition = std::vector<QuestCondition>(conditions)});
        return all;
    };
    // Each case gives a kind, a number of conditions and whether they fit. Both directions are
    // covered: one enemy's kill takes 1, so 0 is too few and 2 too many, while CampaignWin takes
    // none.
    for (const auto [type, conditions, fits] : {std::tuple(SubjectType::KillEnemy11001, 1u, true),
                                                {SubjectType::KillEnemy11001, 0u, false},
                                                {SubjectType::KillEnemy19001, 2u, false},
                                                {SubjectType::CampaignWin, 0u, true},
                                                {SubjectType::CampaignWin, 1u, false},
                                                {SubjectType::AllEquipmentReachRarity, 2u, true},
                                                {SubjectType::AllEquipmentReachRarity, 1u, false},
                                                {SubjectType::UpgradeBuildingReachLevel, 1u, true}}) {
        SCOPED_TRACE(engine::EnumName(type) + " with " + std::to_string(conditions));
        // A refusal has to name the table, the list, the row id and the kind, so that whoever
        // edits the data can find the row.
        if (fits)
            EXPECT_NO_THROW(ResLoader::Replace(table(type, conditions)));
        else
            EXPECT_THAT([&] { ResLoader::Replace(table(type, conditions)); },
                        testing::ThrowsMessage<engine::DataError>(
                            testing::AllOf(testing::HasSubstr("all_quest_config: AchievementCollection 7"),
                                           testing::HasSubstr(engine::EnumName(type)))));
    }
}

TEST(Quests, ABattleCountsItsKillsAndPostsThemOnce) {
    QuestService::SyncQuest();
    for (const int enemy : {11001, 11001, 12001, 11001})
        QuestService::AddQuestEnemyDieCache(enemy);
    // The total is cached separately from the kills by enemy; if the calls above counted towards
    // it as well, achievement 209 would read 8 instead of 4.
    QuestService::AddQuestCache(SubjectType::KillEnemyTotal, 4);
    QuestService::NotifyQuestCache();
    // The first call has to empty the cache. Otherwise this one would double the counts, giving 6
    // for weekly 106 and 8 for achievement 209.
    QuestService::NotifyQuestCache();
    EXPECT_EQ(Progress(WeeklyQuest, 106), 3);
    EXPECT_EQ(Progress(WeeklyQuest, 110), 0) << "the kills of another enemy";
    EXPECT_EQ(Progress(Achievement, 209), 4);
}

TEST(Quests, AProgressWithoutARowIsLeftAlone) {
    QuestService::SyncQuest();
    // Writes progress straight into the player's data under an id the table lacks. Its kind
    // matches the event, yet it must stay at 0 and must not keep 201 from counting.
    DataPlayer::GetModule<PlayerAchievement>().dataBase.baseQuest[999] = {SubjectType::Login};
    NotifyListener(SubjectType::Login);
    EXPECT_EQ(Progress(Achievement, 999), 0);
    EXPECT_EQ(Progress(Achievement, 201), 1);
}

TEST(Quests, AClaimTakesAFinishedQuestOnceAndFillsItsChest) {
    QuestService::SyncQuest();
    EXPECT_FALSE(QuestService::Claim(DailyQuest, 1));
    NotifyListener(SubjectType::Login, 3);
    EXPECT_TRUE(QuestService::CanClaim(DailyQuest));
    // Taken from the table, so the test survives a change of amount. The casts of resId below rely
    // on the reward being money.
    const Reward reward = DataManager::Quests(DailyQuest).GetQuestDataWithId(1)->rewards.at(0);
    const float before = MoneyService::Balance(static_cast<MoneyType>(reward.resId));
    EXPECT_TRUE(QuestService::Claim(DailyQuest, 1));
    EXPECT_FALSE(QuestService::Claim(DailyQuest, 1));
    EXPECT_EQ(MoneyService::Balance(MoneyType::DailyChestPoint), 1);
    EXPECT_FLOAT_EQ(MoneyService::Balance(static_cast<MoneyType>(reward.resId)), before + reward.resNumber)
        << "the claim is the grant, once";

    // The Login post above reached this list too and finished 201. Claiming an achievement adds no
    // weekly points.
    EXPECT_TRUE(QuestService::Claim(Achievement, 201));
    EXPECT_EQ(MoneyService::Balance(MoneyType::WeekChestPoint), 0);
    std::vector<int> shown;
    for (const BaseQuestData* row : QuestService::GetShownQuests(Achievement))
        shown.push_back(row->id);
    EXPECT_THAT(shown, testing::Contains(202)) << "the next step of a claimed one";
    EXPECT_THAT(shown, testing::Not(testing::Contains(201)));
}

TEST(Quests, TheWeeklyClaimLooksOnlyAtTheGroupOfTheWeek) {
    QuestService::SyncQuest();
    NotifyListener(SubjectType::PlayCampaign, 15, WeeklyQuest);
    // Quest 107 belongs to group 2 while group 1 is current, so it can be Done without making the
    // weekly list claimable. The logins then finish a quest of group 1.
    EXPECT_EQ(State(WeeklyQuest, 107), QuestState::Done);
    EXPECT_FALSE(QuestService::CanClaim(WeeklyQuest));
    NotifyListener(SubjectType::Login, 5, WeeklyQuest);
    EXPECT_TRUE(QuestService::CanClaim(WeeklyQuest));
}

TEST(Quests, TheFirstDaysDrawComesFromTheFirstPoolAndGrowsWithTheCampaign) {
    // Kept as a copy, to compare with the list after it grows. The first three ids are fixed in
    // order; the other six are compared without order because they are drawn.
    const std::vector<int> first = QuestService::GetListQuest();
    ASSERT_EQ(first.size(), 9u);
    EXPECT_THAT(std::vector(first.begin(), first.begin() + 3), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(first, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));

    // The stage has to be recorded before PassedMap is emitted, so that the handler finds it
    // passed when it extends the list.
    WorldMapService::AddStageInfo(101004, StageStatus::Passed);
    AppBus().Emit(PlayerWorldMap::PassedMap, 1);
    const std::vector<int> grown = QuestService::GetListQuest();
    // Growing appends: the nine drawn earlier keep their places, so progress made today is not
    // reshuffled, and the three of pool 2 follow.
    EXPECT_THAT(std::vector(grown.begin(), grown.begin() + 9), testing::ElementsAreArray(first));
    EXPECT_THAT(std::vector(grown.begin() + 9, grown.end()), testing::UnorderedElementsAre(10, 11, 12));
    EXPECT_TRUE(QuestService::GetProgress(DailyQuest, 12).has_value());
}

TEST(Quests, TheResetsStartTheDayAndTheWeekAfresh) {
    QuestService::SyncQuest();
    NotifyListener(SubjectType::Login, 5);
    QuestService::Claim(DailyQuest, 1);
    QuestService::Claim(WeeklyQuest, 101);
    QuestService::SetChestState(DailyQuest, 1, ChestState::Claimed);
    // No PassedMap is emitted here, so it is the daily reset that has to notice the passed stage
    // and draw 9 + 3 = 12 quests.
    WorldMapService::AddStageInfo(101005, StageStatus::Passed);

    AppBus().Emit(PlayerTime::ResetDailyFeature);
    AppBus().Emit(PlayerTime::ResetWeeklyFeature);
    EXPECT_EQ(QuestService::GetListQuest().size(), 12u);
    EXPECT_EQ(QuestService::GetCurrentWeeklyGroup(), 2);
    EXPECT_EQ(State(DailyQuest, 1), QuestState::Doing);
    // Group 1 is no longer current, yet its progress is cleared as well.
    EXPECT_EQ(Progress(WeeklyQuest, 101), 0);
    EXPECT_EQ(Progress(Achievement, 201), 5) << "the achievements never reset";
    EXPECT_EQ(QuestService::GetChestState(DailyQuest, 1), ChestState::Locked);
    // The daily claim above had earned a point, so zero shows that the reset clears the balance
    // along with the chest states.
    EXPECT_EQ(MoneyService::Balance(MoneyType::DailyChestPoint), 0);
    EXPECT_EQ(MoneyService::Balance(MoneyType::WeekChestPoint), 0);
}

} // namespace
} // namespace test
