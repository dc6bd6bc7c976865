/*
 * Boots the game in different states and checks what start-up and scene loading leave behind:
 * connected links, switches that are off, stamina, input, and a first battle or home. The early
 * tests use the plain game fixture and arrange their conditions before or between boots. The later
 * ones share a fixture that is already at home, has an empty scene to load, and keeps a list of
 * notes, each with the real time at which it was taken. Loading runs as a coroutine, so a test
 * starts it, steps the game on, and then reads the notes or the overlay.
 */
#include "app/features.h"
#include "battle/editor/map_editor_service.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/scenes/scene_constant.h"
#include "core/time/thread_service.h"
#include "engine/ui/input.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/world_map_service.h"
#include "meta/cheat/cheat_service.h"
#include "meta/gacha/gacha_service.h"
#include "meta/shop/shop_service.h"
#include "platform/preferences.h"
#include "platform/time_source.h"
#include "support/game_test.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/tutorial_step.h"
#include "ui/links.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/widgets/debug_console.h"
#include "ui/widgets/notification.h"
#include "ui/windows/back_key_manager.h"
#include "ui/windows/ui_loader.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using namespace engine;
using namespace test;
using testing::AllOf, testing::Contains, testing::DoubleNear, testing::ElementsAre, testing::HasSubstr,
    testing::IsEmpty, testing::Pair, testing::ThrowsMessage;

using StartUp = GameTest;

// The time source is replaced before the boot, so start-up itself meets the connection error.
// Reaching home and losing the splash screen is the proof that it did not wait for an answer.
TEST_F(StartUp, GoesOnWhenNoTimeSiteAnswers) {
    platform::ReplaceTimeSource(
        [](auto) { return platform::TimeAnswer{platform::TimeAnswer::Status::ConnectionError}; });
    Game::BootToHome();
    EXPECT_FALSE(Game::IsPresent("screen_splash"));
}

TEST_F(StartUp, StopsOnALinkThatNothingConnectsAndNamesIt) {
    // Every group is found by itself: before start-up each has its links empty.
    const std::vector<std::string> before = CoreLinks::Unconnected(), uiBefore = UiLinks::Unconnected();
    for (const std::string link :
         {"CoreLinks::Windows().showRewards", "CoreLinks::Keepers().item.grant", "CoreLinks::Keepers().card.name",
          "CoreLinks::Keepers().relic.description", "CoreLinks::Quests().earned", "CoreLinks::Draws().openBox",
          "CoreLinks::Analytics().onlineTime", "CoreLinks::Adventure().ticketsAway"})
        EXPECT_THAT(before, Contains(link));
    for (const std::string link :
         {"UiLinks::Items().showInfo", "UiLinks::Cards().showInfo", "UiLinks::Campaign().abandonStage",
          "UiLinks::Tutorial().isRunning", "UiLinks::Account().userId"})
        EXPECT_THAT(uiBefore, Contains(link));
    Game::BootToHome();
    // The same queries that listed the links above must now list none, so a link added later
    // without a connection fails here by name.
    EXPECT_THAT(CoreLinks::Unconnected(), IsEmpty());
    EXPECT_THAT(UiLinks::Unconnected(), IsEmpty());
    // Each kind of red dot has its test, or sums up kinds that have one.
    EXPECT_THAT(NotificationFactory::Unconnected(), IsEmpty());

    // Unconnected, these answered a default and did nothing, and no test saw it: a dot without its test never shows.
    // What the check throws ends start-up in every build, and the game shows it.
    CoreLinks::Keeper(ResourceType::Item).grant = nullptr;
    UiLinks::Campaign().abandonStage = nullptr;
    // Registering null takes the test of the Mail dot away. Asking for the dot must then answer
    // false rather than call through the null.
    NotificationFactory::Register(NotificationType::Mail, nullptr);
    EXPECT_FALSE(NotificationFactory::IsNotification(NotificationType::Mail));
    // The reveal is still connected at this point, so its name in the message below can only come
    // from the empty connection made next.
    EXPECT_THAT(GachaService::Unconnected(), IsEmpty());
    GachaService::ConnectReveal({});
    // One message has to hold all four names, so the check must gather every gap before it throws
    // and not stop at the first.
    EXPECT_THAT([] { CheckLinks(); },
                ThrowsMessage<std::logic_error>(
                    AllOf(HasSubstr("CoreLinks::Keepers().item.grant"), HasSubstr("UiLinks::Campaign().abandonStage"),
                          HasSubstr("NotificationFactory::Register(Mail)"), HasSubstr("GachaService::ConnectReveal"))));
}

// The switches are read and set through static functions, so their values can outlive a run within
// the same process. Turning each on, shutting down and booting again shows whether the next run
// clears them.
TEST_F(StartUp, ANewRunStartsWithTheSwitchesOfTheLastOneOff) {
    struct Switch {
        std::string_view name;
        bool (*get)();
        void (*set)(bool);
    };
    // A new switch needs only a row here. Its getter and setter must belong to the same flag, or
    // the row proves nothing about it.
    const Switch switches[] = {
        {"play-test", CheatService::IsModeTest, CheatService::SetModeTest},
        {"ignore damage", CheatService::IgnoreTakeDamage, CheatService::SetIgnoreTakeDamage},
        {"no cooldown", CheatService::IsSkillNoCooldown, CheatService::SetSkillNoCooldown},
        {"effect scene", CheatService::IsVfxEditor, CheatService::SetVfxEditor},
        {"designer", CheatService::IsCheat, CheatService::SetCheat},
        {"hero pack offer", ShopService::CheckIsShowAdventureHeroPack, ShopService::SetCheckIsShowAdventureHeroPack},
        {"first purchase offered", ShopService::IsShowFirstPurchase, ShopService::SetShowFirstPurchase},
        {"starter pack offered", ShopService::IsShowStarterPack, ShopService::SetShowStarterPack},
        {"no automatic offer", ShopService::IsIgnoreAutoOffer, ShopService::SetIgnoreAutoOffer},
        {"border paint", MapEditorService::IsHoldBorder, MapEditorService::SetHoldBorder},
        {"border erase", MapEditorService::IsRemoveBorder, MapEditorService::SetRemoveBorder},
    };
    Game::BootToHome();
    // Without this loop the last one would pass for a switch that was off all along.
    for (const Switch& flag : switches)
        flag.set(true);
    Game::ShutDown();
    Game::Boot();
    for (const Switch& flag : switches)
        EXPECT_FALSE(flag.get()) << flag.name;
}

TEST_F(StartUp, TheRootThatOutlivesTheScenesIsNamedAndKeepsTheDesignersLogOff) {
    Game::BootToHome();
    // The search takes in inactive objects because the console is expected to be switched off, and
    // has to be found before that can be checked.
    const Ref<Object> root = Scene::Find("CHEAT--------DONT DESTROY", Search::IncludeInactive);
    ASSERT_TRUE(root);
    const Ref<Object> console = Scene::Find(DebugConsole::ObjectName, Search::IncludeInactive);
    ASSERT_TRUE(console);
    EXPECT_FALSE(console->IsActive());
}

TEST_F(StartUp, HomeFillsStaminaOnceAndResetsTheGameSpeed) {
    Game::BootToHome();
    EXPECT_TRUE(MoneyService::StaminaIsMax());
    // A second fill would overwrite this 1, so the balance after the reload tells whether home
    // fills stamina again.
    MoneyService::SetOne(MoneyType::Stamina, 1);
    Time::SetScale(0);
    RunScript("load HomeScene\nready");
    EXPECT_EQ(MoneyService::Balance(MoneyType::Stamina), 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StartUp, InputComesBackWhenHomeIsLeftWhileItBuilds) {
    Game::BootToHome();
    Scene::Register("Elsewhere", [](Object&) {});
    RunInApp(SceneLoadAsync::Load(SceneConstant::HomeScene));
    Game::Step(5);
    // Proves that home is still building and holds input off when the second load begins. If home
    // were finished by then, the last check would pass without testing anything.
    ASSERT_FALSE(Input::IsEnabled());
    RunInApp(SceneLoadAsync::Load("Elsewhere"));
    Game::Step(5);
    EXPECT_TRUE(Input::IsEnabled());
}

TEST_F(StartUp, HomeShowsAWaitingTutorialAndLeavesItTheBackKey) {
    std::string record = R"({"1":{)";
    for (int step = 1; step <= 6; ++step)
        record += fmt::format(R"("{}":{{"type":{},"1":2}},)", engine::EnumName(TutorialStep{step}), step);
    // Every entry ends in a comma, so the last comma, the one after step 6, becomes the brace that
    // closes the inner object. The brace added in the next line closes the outer one.
    record.back() = '}';
    platform::Preferences::SetString("PlayerTutorial", record + "}");
    std::vector<TutorialStep> shown;
    // Declared after the vector, so it is destroyed first, while the list that the listener writes
    // to still exists.
    const Lifetime listening;
    AppBus().Listen(TutorialContainer::ShowTutorial, &listening, [&](TutorialStep step) { shown.push_back(step); });
    Game::Boot();
    Game::Until("screen_main_menu");
    Player::WaitUntilReady();
    Game::Wait(1);
    // Exactly one emission is allowed, so showing the same tutorial twice fails as well as showing
    // another.
    EXPECT_THAT(shown, ElementsAre(TutorialStep::go_to_building_research));
    EXPECT_TRUE(BackKeyManager::Instance()->HaveTutorial);
}

TEST_F(StartUp, ANewPlayerGoesFromTheSplashIntoTheFirstBattle) {
    Game::Boot();
    Game::Until("BattleScene");
    EXPECT_EQ(WorldMapService::CurrentStage(), FirstStage);
    EXPECT_EQ(ModeService::GetModeType(), ModeType::Campaign);
    EXPECT_FALSE(Game::IsPresent("HomeScene"));
}

TEST_F(StartUp, HomeWithoutATutorialLeavesTheBackKeyFree) {
    Game::BootToHome();
    EXPECT_FALSE(BackKeyManager::Instance()->HaveTutorial);
}

class SceneLoading : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        Scene::Register("Field", [](Object&) {});
        // Taken last, so the time spent on booting does not count in the notes.
        start = Time::Now(TimeBase::Real);
    }

    // The clock is read when the returned function runs, not when it is made. The function keeps a
    // pointer to the fixture, so it must not be called after the test ends.
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.emplace_back(what, Time::Now(TimeBase::Real) - start); };
    }
    // Matches a note by its exact name and by its time within 0.04 seconds: 1.6 accepts 1.56 to
    // 1.64.
    static auto At(std::string what, double seconds) { return Pair(what, DoubleNear(seconds, 0.04)); }

    double start = 0;
    std::vector<std::pair<std::string, double>> notes;
    Lifetime listening;
};

// Waits in real time, so a slowed or paused game does not stretch the preload.
Task<> Preload(float seconds) {
    co_await WaitRealSeconds(seconds);
}

TEST_F(SceneLoading, KeepsItsOrderAndItsWaitsOfWhichOnlyTheSettlingFollowsTheGameSpeed) {
    for (const Event<> event :
         {SceneLoadAsync::ShowLoading, SceneLoadAsync::LoadSceneStart, SceneLoadAsync::LoadSceneFinish})
        AppBus().Listen(event, &listening, Note(std::string(event.GetName().Text())));
    // The expected list has no entry for this timer, so it must stay silent throughout. At a
    // quarter of the speed, 4.5 real seconds are 1.125 game seconds, enough for a timer of 1 to
    // come due if it went on counting.
    const auto battleTimer = ThreadService::TimerInBattle(1).Subscribe(Note("battle timer")).Start();
    // One game second now takes four real ones, so a wait of 1 that wrongly followed the game
    // speed would miss its expected time by three seconds.
    Time::SetScale(0.25f);

    RunInApp(SceneLoadAsync::LoadAndShowLoading("Field", {.callbackBefore = Note("before"),
                                                          .callback = Note("callback"),
                                                          .preloadSomething = Preload(1),
                                                          .callbackAfterLoadSuccess = Note("success"),
                                                          .isFade = false,
                                                          .waitTimeToHide = 1}));
    Game::StepUntil([] { return !Game::IsPresent("screen_loading"); });
    // Called at once, to note the moment at which the overlay was found gone.
    Note("hidden")();
    EXPECT_THAT(notes,
                ElementsAre(At("ShowLoading", 0), At("LoadSceneStart", 1.6), At("before", 1.6), At("callback", 2),
                            At("LoadSceneFinish", 2), At("success", 3), At("ShowLoading", 3.5), At("hidden", 4.5)));
}

TEST_F(SceneLoading, LiftsTheOverlayOverASceneThatIsPausedBeforeItSettles) {
    // With the scale at 0 a wait in game time would never end, so the overlay must come down
    // without one. The limit below turns a hang into a failure.
    Time::SetScale(0);
    RunInApp(SceneLoadAsync::LoadAndShowLoading("Field", {.isFade = false}));
    EXPECT_TRUE(Game::StepUntil([] { return !Game::IsPresent("screen_loading"); }, 5));
    EXPECT_EQ(Scene::ActiveName(), "Field");
}

TEST_F(SceneLoading, NeverLeavesTheOverlayUp) {
    // The caller goes with the old scene, and the callback fails.
    RunInScene(SceneLoadAsync::LoadAndShowLoading("Field", {.callback = [] { throw std::runtime_error("mishap"); }}));
    // The error of the callback must come out of the stepping rather than be swallowed, and the
    // game must still become ready afterwards.
    EXPECT_THROW(Game::Wait(3), PlayError);
    Player::WaitUntilReady(1);
    EXPECT_EQ(Scene::ActiveName(), "Field");
}

TEST_F(SceneLoading, AnOverlayShownWhileItFadesOutStaysUp) {
    UILoader::ShowLoading(false);
    UILoader::HideLoading(true);
    // Leaves the first hide in the middle of its fade when the overlay is shown again. The longer
    // wait that follows gives the end of that old fade time to take the overlay down, if it still
    // could.
    Game::Wait(0.2f);
    UILoader::ShowLoading(false);
    Game::Wait(1);
    EXPECT_TRUE(Game::IsPresent("screen_loading"));
}

} // namespace
} // namespace duskhold
