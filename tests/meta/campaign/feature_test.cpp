/*
 * Runs the campaign's feature unlocks against a small made-up table: which features a stage result
 * opens, how the open and shown records change, and how queued unlock pop-ups wait for a free
 * screen. The tests that need the table call UseTable first, then drive FeatureService and mostly
 * read the outcome through Unlocked. The queue tests boot the game to its home screen, register a
 * plain window for the pop-up and start several Ask coroutines, whose shared optionals tell a
 * pending answer from a given one.
 */
#include "core/data/res_loader.h"
#include "core/events/events.h"
#include "core/player/data_player.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/player_feature.h"
#include "support/game_test.h"
#include "ui/screen.h"
#include "ui/widgets/feature_lock.h"
#include "ui/windows/screen_confirm.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using enum FeatureType;
using enum Condition;
namespace Features = FeatureService;

// Builds both the table's entries and the values that the tests expect, so the two agree in the
// second field as well.
FeatureUnlockReward Unlocks(FeatureType feature) {
    return {feature, 0};
}

/// Stage 101003 unlocks the shop on a win, the quests on any result, the wheel always, and the idle rewards on a win
/// that is also a play; 101002 unlocks the items by a win, and 101004 the cards.
void UseTable() {
    // The rows below and above 101003 hold one group each, so that a catch-up from 101004 has
    // lower stages to reach back to.
    ResLoader::Replace(UnlockFeatureConfig{{{101002, {{Win, {Unlocks(ItemEquipment)}}}},
                                            {101003,
                                             {{Win, {Unlocks(Shop)}},
                                              {Play, {Unlocks(Quest)}},
                                              {Condition{}, {Unlocks(LuckyWheel)}},
                                              {Condition{6}, {Unlocks(IdleReward)}}}},
                                            {101004, {{Play, {Unlocks(CardEquipment)}}}}}});
}

// Reads the record itself instead of asking the service, because asking adds a missing feature to
// it. Entries recorded as shut are left out.
std::vector<FeatureType> Unlocked() {
    std::vector<FeatureType> open;
    for (const auto& [feature, isOpen] : DataPlayer::GetModule<PlayerFeature>().dataBase.unlockFeatures)
        if (isOpen)
            open.push_back(feature);
    return open;
}

// The play opens two of the four features. The win then adds the two that need one and keeps the
// first two.
TEST(FeatureUnlock, AWinCountsAsHavingPlayed) {
    UseTable();
    Features::CheckUnlockFeature(101003, Play);
    EXPECT_THAT(Unlocked(), testing::ElementsAre(Quest, LuckyWheel));
    Features::CheckUnlockFeature(101003, Win);
    EXPECT_THAT(Unlocked(), testing::UnorderedElementsAre(Quest, LuckyWheel, Shop, IdleReward));
    // The id is 101003 * 10 + 1, the hard form of the same stage. The table has no row for it, so
    // the win adds nothing.
    Features::CheckUnlockFeature(1010031, Win);
    EXPECT_EQ(Unlocked().size(), 4u) << "a hard stage has groups of its own";
}

// Only a play of 101004 is reported, yet the items and the shop, which ask for a win, must open
// too: a lower stage counts as won.
TEST(FeatureUnlock, CatchesUpAnOldSaveOnEveryLowerStage) {
    UseTable();
    Features::CheckUnlockFeature2(101004, Play);
    EXPECT_THAT(Unlocked(),
                testing::UnorderedElementsAre(ItemEquipment, Shop, Quest, LuckyWheel, IdleReward, CardEquipment));
}

TEST(FeatureUnlock, NeverLocksByAnUnlockAndAnnouncesEveryChange) {
    UseTable();
    int heard = 0;
    // Declared after the counter, so it ends before the variable that the callback writes to by
    // reference.
    const engine::Lifetime listening;
    AppBus().Listen(FeatureLock::UnlockFeature, &listening, [&] { ++heard; });
    EXPECT_FALSE(Features::IsUnlockFeature(Shop));
    EXPECT_THAT(DataPlayer::GetModule<PlayerFeature>().GetDataJson(), testing::HasSubstr(R"("Shop":false)"))
        << "asking adds the feature to the record, and saves it";
    Features::SetUnlockFeature(Shop);
    // Passing false leaves the shop open but still sends the event, hence two events for one real
    // change. Shutting it takes LockFeature.
    Features::SetUnlockFeature(Shop, false);
    EXPECT_TRUE(Features::IsUnlockFeature(Shop));
    EXPECT_EQ(heard, 2);

    // The record of showings takes duplicates: two go in, the lock takes one out, and the one left
    // still counts.
    Features::AddFeatureShowed(Shop);
    Features::AddFeatureShowed(Shop);
    Features::LockFeature(Shop);
    EXPECT_FALSE(Features::IsUnlockFeature(Shop));
    EXPECT_TRUE(Features::IsShowedFeature(Shop)) << "one showing is taken back at a time";
}

TEST(FeatureUnlock, TellsWhichStageOpensAFeature) {
    UseTable();
    EXPECT_EQ(Features::GetUnlockCondition(Unlocks(Shop)), Localization::Get("common", "unlock_feature_require", 1, 3));
    // Lists the group for a win and the one without a condition. The quests and the idle rewards
    // of the same stage stay out.
    EXPECT_THAT(Features::GetFeatureUnlockReward(101003), testing::ElementsAre(Unlocks(Shop), Unlocks(LuckyWheel)));
    // The search includes the stage it is given, so 101003 finds its own row, while 101005 lies
    // past the last row and gets null.
    ASSERT_NE(Features::GetNextUnlockFeatures(101003), nullptr);
    EXPECT_EQ(Features::GetNextUnlockFeatures(101003)->stage, 101003);
    EXPECT_EQ(Features::GetNextUnlockFeatures(101005), nullptr);
}

TEST(FeatureUnlock, DevelopmentUnlocksEverythingWithoutPopUps) {
    Features::UnlockAllFeature();
    for (const FeatureType feature : {BuildingResearch, AdventureHeroPack})
        EXPECT_TRUE(Features::IsUnlockFeature(feature) && Features::IsShowedFeature(feature));
    Features::LockAllFeature();
    EXPECT_FALSE(Features::IsUnlockFeature(BuildingResearch));
}

/// Stands in for the announcement of an unlock.
struct Announcement final : ModalGeneric<NotiUnlockFeatureProperty> {
    // A bare window is enough, since the tests only ask whether it is open and how many windows
    // there are.
    void OnAttach() override { container = Theme::Window(*this, "Unlocked"); }
};

// Takes the pointer by value, so the coroutine shares ownership of the answer while it is
// suspended. The optional stays empty until the service replies.
engine::Task<> Ask(std::shared_ptr<std::optional<bool>> answer) {
    *answer = co_await Features::DequeueUnlockFeature();
}

class UnlockQueue : public GameTest {};

TEST_F(UnlockQueue, WaitsForTheScreenAndShowsEachPopUpOnce) {
    Game::BootToHome();
    UILoader::Register<Announcement>(ModalKey::NotiUnlockFeature);
    // Keeps the screen occupied, so that the first request has to wait.
    UILoader::ShowModal(ModalKey::Confirm, ConfirmProperty{"Busy", "", [] {}, [] {}});
    Game::Wait(1);

    Features::AddQueueUnlockFeature(Quest);
    const auto first = std::make_shared<std::optional<bool>>();
    const auto second = std::make_shared<std::optional<bool>>();
    engine::RunInApp(Ask(first));
    engine::RunInApp(Ask(second));
    Game::Wait(0.5f);
    // Compares the optional itself. An empty one equals neither true nor false, so this also shows
    // that the second request was answered at once, not left waiting behind the first.
    EXPECT_EQ(*second, false);
    EXPECT_FALSE(first->has_value()) << "still waiting for the window to close";
    // Waiting does not take the feature out of the queue; it is gone once its pop-up is open.
    EXPECT_TRUE(Features::ContainInQueueFeature(Quest));

    UILoader::PopModal();
    ASSERT_TRUE(Game::StepUntil([&] { return first->has_value(); }));
    EXPECT_EQ(*first, true);
    Game::Until(ModalKey::NotiUnlockFeature);
    EXPECT_FALSE(Features::ContainInQueueFeature(Quest));
    const auto third = std::make_shared<std::optional<bool>>();
    engine::RunInApp(Ask(third));
    Game::Step();
    EXPECT_EQ(*third, false) << "the queue is empty";
}

// The first request takes the shop, which was queued first. The second is turned down, not
// postponed, so the quests stay queued for a later request.
TEST_F(UnlockQueue, OpensOnePopUpAtATimeWhileTheScreenIsFree) {
    Game::BootToHome();
    UILoader::Register<Announcement>(ModalKey::NotiUnlockFeature);
    Features::AddQueueUnlockFeature(Shop);
    Features::AddQueueUnlockFeature(Quest);
    const auto first = std::make_shared<std::optional<bool>>();
    const auto second = std::make_shared<std::optional<bool>>();
    engine::RunInApp(Ask(first));
    engine::RunInApp(Ask(second));
    Game::Wait(1);
    EXPECT_EQ(*first, true);
    EXPECT_EQ(*second, false) << "asked while the first pop-up was opening";
    EXPECT_EQ(UILoader::Modals()->Count(), 1);
    EXPECT_FALSE(Features::ContainInQueueFeature(Shop));
    EXPECT_TRUE(Features::ContainInQueueFeature(Quest));
}

} // namespace
} // namespace test
