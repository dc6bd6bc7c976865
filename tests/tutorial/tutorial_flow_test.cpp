// A player who stops at any step, by closing the game or by skipping the tutorial, can play on.
#include "battle/buildings/views/pick_strait_info.h"
#include "battle/buildings/views/pick_strait_manager.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/base/feature_type.h"
#include "driver/battlefield.h"
#include "driver/follower.h"
#include "engine/ui/controls.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/stage_id.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "tutorial/player_tutorial.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_campaign.h"
#include "ui/windows/back_key_manager.h"

namespace test {
namespace {

using namespace duskhold;
using enum TutorialStep;
namespace Tutorial = TutorialContainer;

/// The steps in the order a new player meets them.
constexpr TutorialStep course[] = {
    welcome_first,           try_joystick,
    try_normal_attack,       go_to_upgrade_castle,
    try_to_upgrade_castle,   try_go_to_night,
    try_to_upgrade_house,    show_npc_content_house,
    try_to_upgrade_tower,    show_npc_content_tower,
    go_to_upgrade_castle_2,  try_to_upgrade_castle_2,
    go_to_building_research, upgrade_in_building_research,
    confirm_research,        go_to_battle,
    confirm_battle,          try_to_upgrade_barrack,
    try_to_command_barrack,
};

bool InFirstBattle(TutorialStep step) {
    return static_cast<int>(step) <= static_cast<int>(try_go_to_night);
}

/// A record on which every step before `step` is passed.
void ArriveAt(TutorialStep step) {
    PlayerTutorialData record;
    for (const TutorialStep before : course) {
        if (before == step)
            break;
        record.stepDict[before] = {before, TutorialStatus::Passed};
    }
    platform::Preferences::SetString("PlayerTutorial", engine::ToJson(record).Dump());
}

bool Tappable(std::string_view name) {
    const auto found = Game::FindAll(name);
    const auto button = found.empty() ? nullptr : found.front()->Get<engine::Button>();
    return button && button->IsInteractable();
}

/// Builds the castle, calls the night and holds it: the battle goes on as it should. What the tutorial lights on the
/// way is tapped through its light.
void PlayANight() {
    try {
        Follower::Follow(2);
    } catch (const PlayError&) {
        // The stick's steering cannot get round the castle's plot from every side; the road before it always works.
        Battlefield::WalkTo(BattleManager::MainBuilding()->Position() + engine::Vec2{5, -2});
        Follower::Follow(2);
    }
    if (!Game::IsPresent("build_btn") && !Game::IsPresent("button_go_night") && Game::IsPresent("slot_31001_0")) {
        try {
            Battlefield::Walk("slot_31001_0");
        } catch (const PlayError&) {
            // A step that comes up at the slot holds the hero there.
        }
        Follower::Follow(2);
    }
    if (Game::IsPresent("build_btn"))
        Player::Tap("build_btn");
    Follower::Follow(1);
    if (Game::IsPresent("button_go_night"))
        Player::Tap("button_go_night");
    Follower::Follow(1);
    EXPECT_TRUE(Battlefield::Defend()) << "the first night does not end";
}

class StoppedAt : public GameTest, public testing::WithParamInterface<TutorialStep> {
protected:
    void BootAt(TutorialStep step) {
        ArriveAt(step);
        Game::Boot();
        // The first battle opens research once it has been played, as every arrival after it has.
        if (!InFirstBattle(step))
            FeatureService::SetUnlockFeature(FeatureType::BuildingResearch);
    }

    static void ReachTheBattle(TutorialStep step) {
        if (InFirstBattle(step)) {
            Game::Until("BattleScene");
            Player::WaitUntilReady();
        } else if (step == try_to_upgrade_barrack || step == try_to_command_barrack) {
            Battlefield::Start(FirstStage);
        }
    }
};

using TutorialRestartSlow = StoppedAt;
using TutorialSkipSlow = StoppedAt;

TEST_P(TutorialRestartSlow, TheGameStartedAgainGoesOn) {
    const TutorialStep step = GetParam();
    BootAt(step);
    if (InFirstBattle(step) || step == try_to_upgrade_barrack || step == try_to_command_barrack) {
        ReachTheBattle(step);
        PlayANight();
        EXPECT_TRUE(Tutorial::IsPassed(try_go_to_night));
    } else {
        Game::Until("screen_main_menu");
        Player::WaitUntilReady();
        Follower::Follow();
        Player::WaitUntilReady();
        EXPECT_FALSE(Tutorial::isRunning);
    }
}

TEST_P(TutorialSkipSlow, SkippingEndsEveryStepAndGivesTheGameBack) {
    const TutorialStep step = GetParam();
    BootAt(step);
    ReachTheBattle(step);
    if (!InFirstBattle(step))
        Game::Until("screen_main_menu");
    // Where the step waits for the player to come to it, he does.
    const bool offered = Game::StepUntil(
        [] {
            if (Tappable("skip_all"))
                return true;
            if (Game::StepUntil([] { return Tappable("skip_all"); }, 3))
                return true;
            if (Game::IsPresent("screen_noti_unlock_feature"))
                Player::Tap("confirm_btn");
            else if (Game::IsPresent("HomeScene") || Game::IsPresent("click_outside"))
                return false;
            else if (const auto target = TutorialArrowTarget())
                Battlefield::WalkTo(*target);
            else if (Game::IsPresent("slot_31001_0") && !Game::IsPresent("build_btn"))
                Battlefield::Walk("slot_31001_0");
            else if (Game::IsPresent("build_btn"))
                Player::Tap("build_btn");
            return false;
        },
        60);
    ASSERT_TRUE(offered) << "no skip button at " << engine::EnumName(step);
    Player::Tap("skip_all");
    Game::Wait(1);

    EXPECT_TRUE(Tutorial::IsCompleted());
    EXPECT_FALSE(Tutorial::isRunning);
    EXPECT_FALSE(BackKeyManager::Instance()->HaveTutorial);
    EXPECT_FALSE(Game::IsPresent("tut_focus_ui"));
    EXPECT_FALSE(Game::IsPresent("finger"));
    // Saved at once, so that closing the game now keeps it.
    EXPECT_EQ(platform::Preferences::GetString("PlayerTutorial", "").find(R"("1":1)"), std::string::npos);
    if (InFirstBattle(step)) {
        EXPECT_FALSE(Game::IsPresent("tutorial_barrier"));
        EXPECT_TRUE(Game::IsPresent("button_action"));
        PlayANight();
    } else {
        Player::WaitUntilReady();
        EXPECT_TRUE(Game::IsPresent("screen_main_menu"));
    }
}

using TutorialSteps = GameTest;

TEST_F(TutorialSteps, ACastleBuiltAnotherWayIsPaidOncePassesItsStepAndLeadsToTheNight) {
    ArriveAt(try_to_upgrade_castle);
    Game::Boot();
    Game::Until("BattleScene");
    Player::WaitUntilReady();
    Game::Wait(2);
    // From the road, where the stick's steering reaches the castle's plot.
    Battlefield::WalkTo(BattleManager::MainBuilding()->Position() + engine::Vec2{5, -2});
    Follower::FollowUntil("try_to_upgrade_castle");
    // Enough for the castle's second level too, which a second build would buy.
    EconomyInGameService::AddCoin(20);
    const float silver = EconomyInGameService::GetCoin();
    ASSERT_TRUE(PickStraitManager::Existing()->info->OnBuildTut());
    Game::Wait(1.5f);
    EXPECT_EQ(BattleManager::MainBuilding()->Level(), 1);
    EXPECT_EQ(EconomyInGameService::GetCoin(), silver - 3);
    EXPECT_TRUE(Tutorial::IsPassed(try_to_upgrade_castle));
    // The night's step follows, as after a tap on the lit button.
    EXPECT_EQ(Tutorial::currentStep, try_go_to_night);
}

std::string NameOf(const testing::TestParamInfo<TutorialStep>& info) {
    return engine::EnumName(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, TutorialRestartSlow, testing::ValuesIn(course), NameOf);
INSTANTIATE_TEST_SUITE_P(StepsWithAView, TutorialSkipSlow,
                         testing::Values(welcome_first, try_joystick, try_normal_attack, try_to_upgrade_castle,
                                         try_go_to_night, go_to_building_research, go_to_battle),
                         NameOf);

} // namespace
} // namespace test
