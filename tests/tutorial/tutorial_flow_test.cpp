// A player who stops at any step, by closing the game or by skipping the tutorial, can play on.
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/views/pick_strait_info.h"
#include "battle/buildings/views/pick_strait_manager.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/core/units/unit_events.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/base/feature_type.h"
#include "core/events/events.h"
#include "driver/battlefield.h"
#include "driver/follower.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/stage_id.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "tutorial/player_tutorial.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_campaign.h"
#include "tutorial/views/tutorial_field.h"
#include "tutorial/views/tutorial_layer.h"
#include "ui/theme/theme.h"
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

/// Whether any of the tutorial's arrows still stands on the map.
bool AnArrowShows() {
    for (const char* arrow :
         {"fight_arrow", "castle_arrow", "castle_arrow_2", "house_arrow", "tower_arrow", "barrack_arrow"})
        if (Game::IsPresent(arrow))
            return true;
    return TutorialArrowTarget().has_value();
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
    // The second castle step offers its skip while its arrow leads the hero to the castle.
    const auto castle = BattleManager::MainBuilding();
    if (InFirstBattle(step) && castle) {
        TutorialField::PointAt(TutorialField::MakeArrow("castle_arrow_2"), castle->Position());
        ASSERT_TRUE(AnArrowShows());
    }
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
        EXPECT_FALSE(AnArrowShows());
        // Nor may a script that is still under way put one back.
        TutorialField::PointAt(TutorialField::MakeArrow("tower_arrow"), castle->Position());
        EXPECT_FALSE(AnArrowShows());
        PlayANight();
        EXPECT_FALSE(AnArrowShows()) << "an arrow came back by night";
    } else {
        Player::WaitUntilReady();
        EXPECT_TRUE(Game::IsPresent("screen_main_menu"));
    }
}

using TutorialSteps = GameTest;

TEST_F(TutorialSteps, TheFirstBattleHoldsWhatEveryStepPointsAt) {
    Game::Boot();
    Game::Until("BattleScene");
    Player::WaitUntilReady();
    const auto unbuilt = [](int id) {
        int count = 0;
        for (const BuildingPtr& building : BuildingService::GetBuildings(id))
            count += building->Level() == 0 && building->IsOpen();
        return count;
    };
    ASSERT_TRUE(BattleManager::MainBuilding());
    EXPECT_EQ(BattleManager::MainBuilding()->Level(), 0);
    EXPECT_GE(unbuilt(BattleManager::HouseList.front()), 3) << "the houses' step asks for three";
    EXPECT_FALSE(BuildingService::GetBuildings(34001).empty());
    EXPECT_FALSE(BuildingService::GetBuildings(32002).empty());
    for (const char* name :
         {"tutorial_campaign_manager", "hero_spawn_tutorial", "tutorial_zone", "tutorial_barrier", "first_fight",
          "to_the_castle", "to_the_houses", "to_a_tower", "to_the_castle_again", "to_the_barrack"})
        EXPECT_TRUE(Game::IsPresent(name)) << name;
}

TEST_F(TutorialSteps, ALostFirstBattleOffersNoReplay) {
    Game::Boot();
    Game::Until("BattleScene");
    Player::WaitUntilReady();
    ASSERT_TRUE(TutorialCampaignManager::Instance());
    BattleBus().Emit(Battle::LoseInNight);
    Game::Until("screen_lose", 5);
    Game::Wait(2);
    EXPECT_TRUE(Game::IsPresent("home_btn"));
    EXPECT_FALSE(Game::IsPresent("replay_btn"));
}

/// How the castle comes to be built while its step's button is lit.
enum class CastleBuild { ByTheCardsOwnBuild, ByTheBuildingItself };

class TutorialCastleBuilt : public GameTest, public testing::WithParamInterface<CastleBuild> {};

TEST_P(TutorialCastleBuilt, IsBuiltAndPaidOncePassesItsStepAndLeadsToTheNight) {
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
    int paid = 0;
    if (GetParam() == CastleBuild::ByTheCardsOwnBuild) {
        ASSERT_TRUE(PickStraitManager::Existing()->info->OnBuildTut());
        paid = 3;
    } else {
        // Built while the card is still up: the step's view must not build from it again. The picker then closes,
        // as it does after any pick.
        BattleManager::MainBuilding()->Observer().Emit(UnitEventName::BuildingEvent::Upgrade);
        PickStraitManager::Existing()->SetDisable();
    }
    Game::Wait(1.5f);
    EXPECT_EQ(BattleManager::MainBuilding()->Level(), 1);
    EXPECT_EQ(EconomyInGameService::GetCoin(), silver - paid);
    EXPECT_TRUE(Tutorial::IsPassed(try_to_upgrade_castle));
    // The night's step follows, as after a tap on the lit button.
    if (GetParam() == CastleBuild::ByTheCardsOwnBuild)
        EXPECT_EQ(Tutorial::currentStep, try_go_to_night);
}

INSTANTIATE_TEST_SUITE_P(BothWays, TutorialCastleBuilt,
                         testing::Values(CastleBuild::ByTheCardsOwnBuild, CastleBuild::ByTheBuildingItself));

TEST_F(TutorialSteps, WithTooLittleSilverForAHouseTheHousesStepPassesAndTheNightCanBeCalled) {
    Game::Boot();
    Game::Until("BattleScene");
    Player::WaitUntilReady();
    Follower::FollowUntil("try_go_to_night");
    // Through the lit hole, onto the moon.
    Player::Tap("next_step_inside");
    Game::Wait(1);
    ASSERT_TRUE(Tutorial::IsPassed(try_go_to_night));
    // The silver is spent as the night is won, before the dawn asks for houses.
    engine::Lifetime listening;
    BattleBus().Listen(Battle::WinWave, &listening,
                       [] { EconomyInGameService::SubCoin(EconomyInGameService::GetCoin()); });
    ASSERT_TRUE(Battlefield::Defend());
    Game::StepUntil([] { return !BattleManager::IsNight(); });
    Game::Wait(1);
    EXPECT_EQ(EconomyInGameService::GetCoin(), 0);
    EXPECT_TRUE(Tutorial::IsPassed(try_to_upgrade_house));
    Follower::Follow();
    EXPECT_TRUE(Tutorial::IsPassed(show_npc_content_house));
    EXPECT_TRUE(Tappable("button_go_night"));
}

TEST_F(TutorialSteps, ABarrackBuiltBeforeItsStepLeadsStraightToTheLure) {
    ArriveAt(try_to_upgrade_barrack);
    Game::Boot();
    FeatureService::SetUnlockFeature(FeatureType::BuildingResearch);
    Battlefield::Start(FirstStage);
    ASSERT_TRUE(Game::IsPresent("tutorial_campaign_manager"));
    const BuildingList barracks = BuildingService::GetBuildings(BattleManager::Barrack.front());
    ASSERT_FALSE(barracks.empty());
    barracks.front()->Observer().Emit(UnitEventName::BuildingEvent::Upgrade);
    // The castle's build asks for the barrack's step, which finds it standing.
    Battlefield::Walk("slot_31001_0");
    Player::Tap("build_btn");
    Game::StepUntil([] { return Tutorial::currentStep == try_to_command_barrack; }, 5);
    EXPECT_TRUE(Tutorial::IsPassed(try_to_upgrade_barrack));
    EXPECT_EQ(Tutorial::currentStep, try_to_command_barrack);
    EXPECT_TRUE(Game::IsPresent("button_lure"));
}

TEST_F(TutorialSteps, AStepThatFailsByAnExceptionCanBeAskedForAgain) {
    ArriveAt(confirm_research);
    Game::Boot();
    Game::Until("screen_main_menu");
    Player::WaitUntilReady();
    static int tries = 0;
    Tutorial::RegisterStep(confirm_research, []() -> engine::Task<StepRun> {
        ++tries;
        throw std::runtime_error("its screen went away");
        co_return StepRun::Shown;
    });
    for (const int expected : {1, 2}) {
        AppBus().Emit(TutorialContainer::ShowTutorial, confirm_research);
        Game::StepUntil([expected] { return tries == expected; }, 1);
        // Logged as the fault it is, and taken here so that the game plays on.
        EXPECT_EQ(engine::Log::TakeFaults().size(), 1u);
        Game::Wait(0.5f);
        EXPECT_EQ(tries, expected);
        EXPECT_FALSE(Tutorial::isRunning);
        EXPECT_EQ(Tutorial::currentStep, welcome_first);
        EXPECT_EQ(Tutorial::GetTutorialStatus(confirm_research), TutorialStatus::Open);
    }
}

// A step whose moment has not come waits quietly to be asked for again; one that finds its view or control missing is
// a fault, as the test runner should see.
TEST_F(TutorialSteps, AStepThatCannotRunNowWaitsAndOneThatFindsItsControlMissingIsAFault) {
    ArriveAt(confirm_research);
    Game::Boot();
    Game::Until("screen_main_menu");
    Player::WaitUntilReady();
    static StepRun answer;
    Tutorial::RegisterStep(confirm_research, []() -> engine::Task<StepRun> { co_return answer; });
    for (const auto [run, faults] : {std::pair(StepRun::NotNow, 0u), {StepRun::Missing, 1u}}) {
        answer = run;
        AppBus().Emit(TutorialContainer::ShowTutorial, confirm_research);
        const std::vector<std::string> logged = engine::Log::TakeFaults();
        Game::Step(2);
        EXPECT_EQ(logged.size(), faults);
        if (!logged.empty())
            EXPECT_EQ(logged.front(), "########## Error tutorial: confirm_research");
        EXPECT_FALSE(Tutorial::isRunning);
        EXPECT_EQ(Tutorial::GetTutorialStatus(confirm_research), TutorialStatus::Open);
    }
}

/// The guide, the skip button, the light and the window's title and close button, each apart from the others, and
/// the light around the whole of the label of `labelled`, the control it falls on.
void ExpectInSight(std::string_view where, const char* labelled = nullptr) {
    SCOPED_TRACE(where);
    Game::Wait(1);
    const engine::Rect hole = Tutorial::FocusHole();
    ASSERT_GT(hole.width, 4) << "nothing is lit";
    const auto rectOf = [](std::string_view name) {
        const auto found = Game::FindAll(name);
        return found.empty() ? engine::Rect{} : found.back()->Get<engine::Widget>()->ScreenRect();
    };
    const engine::Rect guide = rectOf("speech"), skip = rectOf("skip_all");
    ASSERT_GT(guide.width, 0);
    ASSERT_GT(skip.width, 0);
    std::vector<std::pair<std::string, engine::Rect>> inSight = {{"the light", hole}};
    for (const auto& window : engine::Scene::FindAll<Theme::WindowFrame>()) {
        inSight.emplace_back("the title of " + window->Owner().GetName(), window->title->ParentWidget()->ScreenRect());
        if (window->closeButton)
            inSight.emplace_back("the close button", window->closeButton->ScreenRect());
    }
    EXPECT_FALSE(guide.Overlaps(skip)) << "the skip button covers the guide";
    for (const auto& [what, rect] : inSight) {
        EXPECT_FALSE(guide.Overlaps(rect)) << "the guide covers " << what;
        EXPECT_FALSE(skip.Overlaps(rect)) << "the skip button covers " << what;
    }
    if (labelled) {
        const auto control = Game::FindAll(labelled);
        ASSERT_FALSE(control.empty());
        const engine::Rect label = control.front()->Find("caption")->Get<engine::Widget>()->ScreenRect();
        EXPECT_TRUE(hole.Contains(label.Min()) && hole.Contains(label.Max() - engine::Vec2{1, 1}))
            << "the light cuts the label of " << labelled;
    }
}

class TutorialPlacementSlow : public GameTest, public testing::WithParamInterface<platform::Window::Size> {};

TEST_P(TutorialPlacementSlow, TheGuideAndTheSkipButtonLeaveTheControlItsLabelAndTheWindowInSight) {
    Game::Boot({.size = GetParam()});
    RunScript("until BattleScene\nfollow try_to_upgrade_castle");
    ExpectInSight("the castle's card");
    RunScript("follow try_go_to_night");
    ExpectInSight("the night", "button_go_night");
    RunScript("follow 1\ndefend\nfollow try_to_upgrade_house\nfollow 1\ntap button_go_night\ndefend\n"
              "follow try_to_upgrade_tower\nfollow 1\ntap button_go_night\ndefend\nfollow try_to_upgrade_castle_2\n"
              "follow 1\ntap button_pause\ntap home_btn\nuntil screen_noti_unlock_feature\ntap confirm_btn\n"
              "follow go_to_building_research");
    ExpectInSight("the way to research", "building_research_btn");
    RunScript("follow confirm_research");
    ExpectInSight("the research's confirmation");
    RunScript("follow 1\ntap screen_building_research_confirm/close_btn\ngone screen_building_research_confirm\n"
              "tap screen_building_research/close_btn\nfollow go_to_battle");
    ExpectInSight("the way to battle");
    RunScript("follow confirm_battle");
    ExpectInSight("the pre-battle window");
}

std::string SizeName(const testing::TestParamInfo<platform::Window::Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(AtThreeShapes, TutorialPlacementSlow,
                         testing::Values(platform::Window::Size{1280, 720}, platform::Window::Size{1024, 768},
                                         platform::Window::Size{2560, 1080}),
                         SizeName);

std::string NameOf(const testing::TestParamInfo<TutorialStep>& info) {
    return engine::EnumName(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, TutorialRestartSlow, testing::ValuesIn(course), NameOf);
INSTANTIATE_TEST_SUITE_P(StepsWithAView, TutorialSkipSlow,
                         testing::Values(welcome_first, try_joystick, try_normal_attack, go_to_upgrade_castle,
                                         try_to_upgrade_castle, try_go_to_night, go_to_building_research, go_to_battle),
                         NameOf);

} // namespace
} // namespace test
