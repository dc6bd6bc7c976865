/*
 * Drives the tutorial through the functions of TutorialContainer and checks which steps lock, open
 * and pass, and what the app bus announces on the way. Init comes first in the container tests: it
 * takes up the record kept in Preferences under PlayerTutorial, so a test that needs a past writes
 * that record beforehand. Heard gathers the announcements made after it is built. The HomeTutorial
 * tests instead save a record, boot the game and read which place the home screen asked about
 * last.
 */
#include "core/events/events.h"
#include "meta/campaign/feature_service.h"
#include "online/cloud_utility.h"
#include "platform/backend.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "tutorial/player_tutorial.h"
#include "tutorial/tutorial_container.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using enum TutorialStep;
using enum TutorialStatus;
namespace Tutorial = TutorialContainer;

/// The steps shown, and the passes announced, in the order they came.
class Heard {
public:
    Heard() {
        AppBus().Listen(TutorialContainer::ShowTutorial, &listening,
                        [this](TutorialStep step) { events.push_back(engine::EnumName(step)); });
        AppBus().Listen(TutorialContainer::CompleteATutorial, &listening, [this] { events.push_back("passed"); });
    }
    // Hands over the gathered events and leaves the list empty, so each check covers only what
    // came since the one before.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    std::vector<std::string> events;
    // Declared after events, so it is destroyed before the list that the callbacks write to.
    engine::Lifetime listening;
};

TEST(Tutorial, AFreshPlayerIsWelcomedFirstAndThenLedOnTwoWays) {
    Tutorial::Init();
    Heard heard;
    EXPECT_FALSE(Tutorial::CheckTutorial(Location::UI, true));
    EXPECT_TRUE(Tutorial::CheckTutorial(Location::Campaign1, true));
    EXPECT_THAT(heard.Take(), testing::ElementsAre("welcome_first"));
    EXPECT_EQ(Tutorial::GetTutorialStatus(try_joystick), Lock);

    // Raised by hand, so that finding it false afterwards shows that passing a step clears it.
    Tutorial::isRunning = true;
    Tutorial::SetTutorialStatus(welcome_first, Passed);
    EXPECT_FALSE(Tutorial::isRunning);
    EXPECT_EQ(Tutorial::GetTutorialStatus(try_joystick), Open);
    EXPECT_EQ(Tutorial::GetTutorialStatus(go_to_building_research), Open);
    EXPECT_EQ(Tutorial::GetTutorial(Location::Campaign1), try_joystick);
    // With false the step is found but not shown: the list taken next holds only the pass.
    EXPECT_TRUE(Tutorial::CheckTutorial(Location::UI, false));
    EXPECT_THAT(heard.Take(), testing::ElementsAre("passed"));
    EXPECT_EQ(Tutorial::CurrentLocation(), Location::UI);
}

TEST(Tutorial, ReportsOnlyTheFirstPassOfAStep) {
    // Static because a member function of a local class cannot use the enclosing function's
    // automatic variables.
    static std::vector<std::string> reports;
    struct Recorder final : platform::Backend {
        void LogEvent(const std::string& name, const Parameters& parameters) override {
            reports.push_back(name);
            // std::get throws if a value is not a string, so step_id has to arrive as text.
            for (const auto& [key, value] : parameters)
                reports.push_back(key + "=" + std::get<std::string>(value));
        }
    };
    platform::ReplaceBackend(std::make_unique<Recorder>());
    CloudUtility::IsBackendInited = true;
    Tutorial::Init();
    Heard heard;
    Tutorial::SetTutorialStatus(welcome_first, Passed);
    Tutorial::SetTutorialStatus(welcome_first, Passed);
    // The second pass adds no report, yet the bus announces both.
    EXPECT_THAT(reports, testing::ElementsAre("tutorial", "step_id=1", "step_name=welcome_first"));
    EXPECT_THAT(heard.Take(), testing::ElementsAre("passed", "passed"));
}

TEST(Tutorial, TheHomeAndTheSecondBattleAreOnePlace) {
    Tutorial::Init();
    for (const TutorialStep step : {welcome_first, go_to_building_research, upgrade_in_building_research,
                                    confirm_research, go_to_battle, confirm_battle})
        Tutorial::SetTutorialStatus(step, Passed);
    EXPECT_EQ(Tutorial::GetTutorial(Location::Home), try_to_upgrade_barrack);
    // The open step was found under Home, yet finishing Campaign2 passes it, along with
    // try_to_command_barrack, which the loop did not touch.
    Tutorial::SetTutorialDoneInLocation(Location::Campaign2);
    EXPECT_EQ(Tutorial::GetTutorialStatus(try_to_upgrade_barrack), Passed);
    EXPECT_EQ(Tutorial::GetTutorialStatus(try_to_command_barrack), Passed);
}

TEST(Tutorial, TheItemAndCardStepsWaitForTheirFeatures) {
    Tutorial::Init();
    Tutorial::SetTutorialStatus(welcome_first, Passed);
    Tutorial::SetTutorialStatus(go_to_building_research, Passed);
    EXPECT_EQ(Tutorial::GetTutorialStatus(go_to_shop_2), Lock);
    // Unlocking the feature is enough: the step turns up with no further pass in between.
    FeatureService::SetUnlockFeature(FeatureType::ItemEquipment);
    EXPECT_EQ(Tutorial::GetTutorial(Location::ItemEquipment), go_to_shop_2);

    Tutorial::SetTutorialStatus(go_to_shop_2, Passed);
    EXPECT_EQ(Tutorial::GetTutorialStatus(go_to_shop), Lock);
    FeatureService::SetUnlockFeature(FeatureType::CardEquipment);
    EXPECT_EQ(Tutorial::GetTutorial(Location::CardInventory), go_to_shop);
}

TEST(Tutorial, AnUnreadableRecordEndsTheWholeTutorial) {
    // Well-formed JSON, but not a record the container can take. It counts as a finished tutorial,
    // so the player is not sent back to the first step.
    platform::Preferences::SetString("PlayerTutorial", R"({"1": {"no_such_step": {"type": 99, "1": 0}}})");
    Tutorial::Init();
    EXPECT_TRUE(Tutorial::IsCompleted());
    EXPECT_EQ(Tutorial::GetTutorialStatus(welcome_first), Passed);
    EXPECT_EQ(Tutorial::GetTutorialStatus(try_go_to_night), Passed);
    EXPECT_FALSE(Tutorial::CheckTutorial(Location::Campaign1, true));
}

TEST(Tutorial, AStepThatARecordLacksComesInAsItsTurnAllows) {
    PlayerTutorialData old;
    // Every step but one is recorded as passed, so the tutorial can only be waiting for
    // confirm_equip_item.
    for (const auto& step : engine::Enumerators<TutorialStep>)
        if (step.value != confirm_equip_item)
            old.stepDict[step.value] = {step.value, Passed};
    platform::Preferences::SetString("PlayerTutorial", engine::ToJson(old).Dump());
    Tutorial::Init();
    EXPECT_FALSE(Tutorial::IsCompleted());
    EXPECT_TRUE(Tutorial::CheckTutorial(Location::ItemEquipment2, false));
    Tutorial::SetTutorialStatus(confirm_equip_item, Passed);
    EXPECT_TRUE(Tutorial::IsCompleted());
}

TEST(Tutorial, SkippingPassesEverythingWithoutAWord) {
    Tutorial::Init();
    // Listening starts before the skip, so the empty list at the end covers both the skip and the
    // refused check.
    Heard heard;
    Tutorial::SetCompleteAllTut();
    EXPECT_TRUE(Tutorial::IsCompleted());
    EXPECT_EQ(Tutorial::GetTutorialStatus(confirm_equip_card), Passed);
    EXPECT_FALSE(Tutorial::CheckTutorial(Location::Campaign1, true));
    EXPECT_THAT(heard.Take(), testing::IsEmpty());
}

class HomeTutorial : public GameTest {
protected:
    /// A player who has been through the first battle up to its first night, and then these steps.
    static void Arrive(std::vector<TutorialStep> passed) {
        PlayerTutorialData record;
        for (const TutorialStep step : {welcome_first, try_joystick, try_normal_attack, go_to_upgrade_castle,
                                        try_to_upgrade_castle, try_go_to_night})
            record.stepDict[step] = {step, Passed};
        for (const TutorialStep step : passed)
            record.stepDict[step] = {step, Passed};
        // Saved before the boot, so that the game starts from this record.
        platform::Preferences::SetString("PlayerTutorial", engine::ToJson(record).Dump());
        Game::Boot();
        Game::Until("screen_main_menu");
        Player::WaitUntilReady();
        Game::Wait(1);
    }
};

TEST_F(HomeTutorial, TheHomeScreenOffersItsPlacesInTurnAndStopsAtTheFirstStep) {
    Arrive({});
    EXPECT_EQ(Tutorial::CurrentLocation(), Location::UI);
}

TEST_F(HomeTutorial, WithNoStepAtHomeEveryPlaceIsAsked) {
    // With go_to_building_research passed, UI has no step left to offer and the asking goes on to
    // Home.
    Arrive({go_to_building_research});
    EXPECT_EQ(Tutorial::CurrentLocation(), Location::Home);
}

} // namespace
} // namespace test
