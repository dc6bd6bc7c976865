/*
 * Runs the game's windows, toasts, overlays and back key through a booted home scene and checks
 * them from the outside. A test opens windows through UILoader, lets frames pass, presses or taps
 * through Player, then compares the texts on screen, the modal count and the string in which
 * callbacks and events leave their marks. Timing carries most of the meaning: a push or pop made
 * during a transition is refused, so tests settle between steps unless that refusal is what they
 * check.
 */
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "driver/player.h"
#include "engine/application.h"
#include "engine/ui/input.h"
#include "support/game_test.h"
#include "ui/links.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/back_key_manager.h"
#include "ui/windows/go_to_service.h"
#include "ui/windows/overlays.h"
#include "ui/windows/screen_confirm.h"

namespace duskhold {
namespace {

using namespace engine;
using namespace test;

constexpr Event<> Closed = "Closed";
constexpr Event<> CardTab = "CardTab";

// Closing this modal emits its eventId, which lets tests hear when a close really happened and how
// often.
struct Announcing final : ModalCommon {
    void OnAttach() override {
        eventId = Closed;
        container = Theme::Window(*this, "Announcing");
    }
};

class Windows : public GameTest {
protected:
    // The back key manager is shared between tests, so its tutorial switch is cleared here; left
    // on, it would make later presses do nothing.
    void SetUp() override {
        Game::BootToHome();
        BackKeyManager::Instance()->HaveTutorial = false;
        UILoader::Register<Announcing>("announcing");
    }

    // The mark is captured by value because the listener outlives this call. Marks are appended,
    // so one comparison checks both the order and the number of events.
    void Hear(Bus& bus, AnyEvent event, std::string mark) {
        bus.Listen(event, &ears, [this, mark] { heard += mark; });
    }
    ConfirmProperty Question(std::string title) {
        return {title, "", [this] { heard += "yes "; }, [this] { heard += "no "; }};
    }
    // Dereferences without a check, so a T must already be the topmost modal when this is called.
    template <class T>
    static T& Top() {
        return *UILoader::Modals()->Current().As<T>();
    }
    // Long enough for a running transition plus one that waits behind it, as the RemoveAll test
    // needs.
    static void Settle() { Game::Wait(1.2f); }
    // Press and release both land before the single step, so the game sees a whole key press
    // within one frame.
    static void PressBack() {
        Player::SetKey(platform::Key::Back, true);
        Player::SetKey(platform::Key::Back, false);
        Game::Step();
    }

    Lifetime ears;
    std::string heard;
};

TEST_F(Windows, ARefusedPushOpensNothingAndHandsItsPropertyToNobody) {
    // The first question is still opening when the second is pushed, and that is what gets the
    // second refused.
    const Transition first = UILoader::ShowModal(ModalKey::Confirm, Question("First"));
    EXPECT_TRUE(UILoader::ShowModal(ModalKey::Confirm, Question("Second")).WasRefused());
    EXPECT_TRUE(Input::Tappable().empty()) << "no input during a transition";
    Settle();
    EXPECT_TRUE(first.IsOver() && !first.WasRefused());
    EXPECT_TRUE(Player::Sees("First") && !Player::Sees("Second"));

    EXPECT_TRUE(UILoader::ShowModal("screen_nowhere", Question("Third")).WasRefused());
    // Just one fault is expected, for the unknown key; the refusal during the transition adds
    // none.
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
    EXPECT_TRUE(UILoader::ShowScreen(ModalKey::Confirm).WasRefused()) << "a modal is no screen";
    // A refused push must not leave a transition open, or later pushes would be refused as well.
    EXPECT_FALSE(UILoader::IsInTransition());
    Settle();
    EXPECT_EQ(UILoader::Modals()->Count(), 1);
    EXPECT_FALSE(Player::Sees("Third"));
}

TEST_F(Windows, AQuestionIsAnsweredOnceAndOnlyWhenItHasClosed) {
    UILoader::ShowModal("announcing");
    Settle();
    ConfirmProperty question = Question("Sure?");
    // Opening another modal from the answer tests its timing: if the callback ran before the
    // question had finished closing, the push would be refused and "refused " would be logged.
    question.yesBtn = [this] { heard += UILoader::ShowModal(ModalKey::Setting).WasRefused() ? "refused " : "yes "; };
    UILoader::ShowModal(ModalKey::Confirm, question);
    auto& confirm = Top<ScreenConfirm>();
    // The question is still on its way in, so this yes neither closes nor answers it, and the
    // buttons must keep working afterwards.
    confirm.OnYes();
    Settle();
    EXPECT_EQ(heard, "") << "its pop was refused";

    // The first call starts the close, and the two after it must neither answer again nor turn the
    // answer into a no. Nothing is heard until the close ends, then a single "yes ".
    confirm.OnYes();
    confirm.OnYes();
    confirm.OnNo();
    EXPECT_EQ(heard, "");
    Settle();
    EXPECT_EQ(heard, "yes ");
    EXPECT_TRUE(Game::IsPresent("announcing") && Game::IsPresent(ModalKey::Setting));
}

TEST_F(Windows, APlainModalShowsLateAndAnnouncesItsClosingOnce) {
    Hear(AppBus(), Closed, "app ");
    Hear(BattleBus(), Closed, "battle ");
    // With game time stopped, the modal can appear only if its delay runs on unscaled time.
    Time::SetScale(0);
    UILoader::ShowModal("announcing");
    // A pop asked for while the modal is still opening has no effect: it still appears, and no
    // closing is announced.
    engine::Run(&ears, Top<Announcing>().OnPressPop());
    // Brackets the delay: hidden at 0.35 s, visible by 0.45 s.
    Game::Wait(0.35f);
    EXPECT_FALSE(Player::Sees("Announcing"));
    Game::Wait(0.1f);
    EXPECT_TRUE(Player::Sees("Announcing"));
    EXPECT_EQ(heard, "");

    // Two requests to close in a row, yet each bus must hear the event once.
    Player::Tap("close_btn");
    PressBack();
    Settle();
    EXPECT_EQ(heard, "app battle ");
    EXPECT_EQ(UILoader::Modals()->Count(), 0);
}

TEST_F(Windows, RemoveAllWaitsOutATransition) {
    UILoader::ShowModal(ModalKey::Setting);
    Settle();
    UILoader::ShowModal(ModalKey::Language);
    // Asked for while the second modal is still opening, so the removal has to wait for that and
    // then clear both.
    const Transition removal = UILoader::RemoveAll();
    Settle();
    EXPECT_TRUE(removal.IsOver());
    EXPECT_EQ(UILoader::Modals()->Count() + UILoader::Screens()->Count(), 0);
    EXPECT_TRUE(UILoader::PopModal().WasRefused());
}

TEST_F(Windows, AWindowThatOpensByItselfAnswersWhetherItOpened) {
    // Over a question that is still on its way in, it waits; another is refused meanwhile.
    UILoader::ShowModal(ModalKey::Confirm, Question("Under"));
    Game::Step();
    const Transition offer = UILoader::OpenByItself("announcing");
    EXPECT_FALSE(offer.IsOver());
    EXPECT_TRUE(UILoader::OpenByItself("announcing").WasRefused()) << "one at a time";
    Settle();
    ASSERT_TRUE(offer.IsOver() && !offer.WasRefused());
    EXPECT_TRUE(UILoader::Modals()->Current().As<Announcing>());
    EXPECT_TRUE(UILoader::IsShowingByItself());

    // Once it has closed, what follows it may come in the same frame, as the next unlock's notice does.
    bool stillShowing = true;
    AppBus().Listen(Closed, &ears, [&stillShowing] { stillShowing = UILoader::IsShowingByItself(); });
    Player::Tap("close_btn");
    Game::StepUntil([] { return !UILoader::Modals()->Current().As<Announcing>(); });
    // The flag starts as true, so this passes only if the listener ran and the window no longer
    // counted as showing at that moment.
    EXPECT_FALSE(stillShowing);
    // While a finger is down it waits; the window under it closing meanwhile ends the wait, and nothing opens.
    const Vec2 corner{4, 4};
    Player::Touch(platform::PointerEvent::Phase::Down, corner);
    const Transition next = UILoader::OpenByItself("announcing");
    Game::Wait(0.5f);
    EXPECT_FALSE(next.IsOver()) << "not while a finger is down";
    // The held finger delays the waiting window, but not a pop made from code.
    EXPECT_FALSE(UILoader::PopModal().WasRefused());
    Settle();
    Player::Touch(platform::PointerEvent::Phase::Up, corner);
    Game::Wait(0.5f);
    EXPECT_TRUE(next.IsOver() && next.WasRefused());
    EXPECT_FALSE(UILoader::IsShowingByItself());
    EXPECT_EQ(UILoader::Modals()->Count(), 0);
    EXPECT_TRUE(UILoader::OpenByItself("screen_nowhere").WasRefused());
}

TEST_F(Windows, ToastsRunOnRealTimeOverLaterModalsAndEndWithTheScene) {
    Time::SetScale(0);
    UILoader::ShowNotification("One");
    UILoader::ShowNotificationWithIcon("Two", Theme::Glyph("star"));
    UILoader::ShowModal(ModalKey::Setting);
    Game::Wait(1);
    // The toast's text comes last although the modal was opened after it, so toasts are drawn
    // above later modals.
    EXPECT_EQ(Player::VisibleTexts().back(), "Two");
    // At 2.2 s the plain toast has gone while the one with an icon remains, since it holds longer.
    Game::Wait(1.2f);
    EXPECT_TRUE(!Player::Sees("One") && Player::Sees("Two"));

    UILoader::ShowNotification("Three");
    Game::Wait(0.1f);
    EXPECT_TRUE(Player::Sees("Three")) << "a reused toast starts clean";
    Time::SetScale(1);
    Scene::Register("Elsewhere", [](Object&) {});
    RunInApp(SceneLoadAsync::Load("Elsewhere"));
    Game::Step(2);
    EXPECT_EQ(UILoader::Modals()->Owner().Children().size(), 1u);
    // Runs past the toasts' normal lifetime, so anything still timed for one that ended with the
    // scene would show up here.
    Game::Wait(3);
}

TEST_F(Windows, ToastsShownTogetherStackWithoutCoveringEachOther) {
    // As two steps of a research bought in a row show the same line.
    UILoader::ShowNotification("Castle Health researched!");
    Game::Wait(0.4f);
    UILoader::ShowNotification("Castle Health researched!");
    UILoader::ShowNotificationWithIcon("Two", Theme::Glyph("star"));
    // The waits add up: the checks fall 0.2 s and 1.6 s after the last two toasts, which is 0.6 s
    // and 2 s after the first.
    for (const float settled : {0.2f, 1.4f}) {
        Game::Wait(settled);
        std::vector<engine::Rect> shown;
        for (const Ref<Object>& toast : Game::FindAll("toast"))
            if (const Ref<Widget> box = toast->Get<Widget>(); box && box->Owner().IsActive())
                shown.push_back(box->ScreenRect());
        // Without an exact count, the overlap loop would pass on an empty list.
        ASSERT_EQ(shown.size(), 3u);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].Overlaps(shown[j])) << "toasts " << i << " and " << j << " after " << settled;
    }
    Game::Wait(3);
}

TEST_F(Windows, ToastsAboveOneThatLeavesSlideDownIntoItsPlace) {
    // A toast with an icon holds longer, so the two lines shown after it leave first and it is left high up.
    UILoader::ShowNotificationWithIcon("Older", Theme::Glyph("star"));
    UILoader::ShowNotification("Lower");
    UILoader::ShowNotification("Lowest");
    // Looks the toast up afresh by its text, and gives an empty Ref once none carries it, which
    // ends the loop below.
    const auto older = [] {
        for (const Ref<Object>& toast : Game::FindAll("toast"))
            if (const Ref<Label> text = toast->GetInChildren<Label>(); text && text->GetText() == "Older")
                return toast;
        return Ref<Object>{};
    };
    Game::Wait(1.5f);
    ASSERT_TRUE(older());
    const float stacked = older()->LocalPosition().y;
    const float alone = -250; // its course's rise, where it rests with nothing under it
    // Smaller y is higher on screen, so a stacked toast lies below -270 in value and moves up
    // towards -250 as it descends.
    ASSERT_LT(stacked, alone - 20) << "it first climbs above the other two";

    // Frame by frame until it has gone too: it must reach its own place, and by a slide.
    float last = stacked, closest = stacked, widestStep = 0;
    while (older() && older()->IsActive()) {
        const float now = older()->LocalPosition().y;
        widestStep = std::max(widestStep, std::abs(now - last));
        closest = std::max(closest, now);
        last = now;
        Game::Step();
    }
    EXPECT_NEAR(closest, alone, 1) << "it comes down to where it rests alone once the two under it have gone";
    // If it started at -400, it would have 150 to cover and no frame could move it 75 or more,
    // about what dropping a whole place at once would take.
    EXPECT_LT(widestStep, (alone - stacked) / 2) << "it slides down rather than jumps";
}

TEST_F(Windows, TheWaitingOverlayBlocksUntilEitherEvent) {
    for (const Event<> event : {UILoader::CloseWaiting, ScreenWaiting::LoginCloseWaiting}) {
        // Shown twice but closed by one event, so requests are not counted.
        UILoader::ShowWaitingScreenLogin();
        UILoader::ShowWaitingScreenLogin();
        EXPECT_TRUE(Input::Tappable().empty());
        AppBus().Emit(event);
        EXPECT_FALSE(Input::Tappable().empty());
    }
}

TEST_F(Windows, TheBackKeySurvivesAFailingHandlerAndHeedsItsSwitches) {
    struct Failing final : ModalCommon {
        Task<> OnPressPop() override {
            // Closes before throwing, so the window is gone even though the handler fails; the
            // error then surfaces from Settle as a PlayError.
            co_await Close();
            throw std::runtime_error("on purpose");
        }
    };
    UILoader::Register<Failing>("failing");
    UILoader::ShowModal("failing");
    Settle();
    PressBack();
    EXPECT_THROW(Settle(), PlayError);

    {
        const InputHold noInput;
        PressBack();
    }
    BackKeyManager::Instance()->HaveTutorial = true;
    PressBack();
    BackKeyManager::Instance()->HaveTutorial = false;
    EXPECT_EQ(UILoader::Modals()->Count(), 0);

    // With nothing open, the first press opens a modal, and the second falls into its transition.
    PressBack();
    PressBack();
    Settle();
    EXPECT_EQ(UILoader::Modals()->Count(), 1) << "the second press is dropped";
    PressBack();
    Settle();
    EXPECT_EQ(UILoader::Modals()->Count(), 0);
    EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(Windows, InBattleTheBackKeyClosesAPanelBeforeItPauses) {
    // A plain component in the scene rather than a modal: the back key finds it through
    // IPressPopHandler.
    struct Picker final : Component, IPressPopHandler {
        Task<> OnPressPop() override { co_return Owner().SetActive(false); }
    };
    Scene::Register(SceneConstant::BattleHome, [](Object& root) { root.AddChild("picker").Add<Picker>(); });
    // Stands a confirm window in as the pause screen, which gives the test a yes_btn to tap.
    UILoader::Register<ScreenConfirm>(ModalKey::ScreenPaused);
    UiLinks::Campaign().abandonStage = [this] { heard += "abandoned "; };
    for (const std::string event : {"Paused", "PausedGame", "UnPaused", "UnPausedGame"})
        Hear(BattleBus(), Event<>(Name::Intern(event)), event + " ");
    UILoader::RemoveAll();
    RunInApp(SceneLoadAsync::Load(SceneConstant::BattleHome));
    Settle();

    PressBack();
    EXPECT_FALSE(Game::IsPresent("picker"));
    UiLinks::Tutorial().isRunning = [] { return true; };
    PressBack();
    EXPECT_EQ(heard, "");

    // An empty hook counts as no tutorial running, so the back key works again.
    UiLinks::Tutorial().isRunning = nullptr;
    Player::Back();
    Player::Back();
    Settle();
    // Taking the log empties it, so the last check covers the second pause alone: pausing,
    // unpausing through yes, then the abandoned stage.
    EXPECT_EQ(std::exchange(heard, {}), "Paused PausedGame UnPaused UnPausedGame ");
    Player::Back();
    Player::Tap("yes_btn");
    Game::Until(ScreenKey::MainMenu);
    EXPECT_EQ(heard, "Paused PausedGame UnPaused UnPausedGame abandoned ");
}

TEST_F(Windows, AQuestsShortcutExplainsALockOrLeadsToItsTab) {
    struct Shop final : ModalCommon {
        void OnAttach() override {
            // Hearing CardTab proves that the shortcut went on to press the tab, not merely that
            // the shop opened.
            AddChild<Button>("TabGachaSkill").OnClick([] { AppBus().Emit(CardTab); });
        }
    };
    UILoader::Register<Shop>(ModalKey::Shop);
    Hear(AppBus(), CardTab, "cards");
    UiLinks::Campaign().unlockCondition = [](FeatureType) { return "Win more"; };
    UILoader::ShowModal("announcing");
    Settle();

    GoToService::QuestGoTo(QuestGoToType::ItemInventory);
    GoToService::QuestGoTo(QuestGoToType::ShowAdsQuest);
    Game::Wait(0.5f);
    // A locked shortcut explains itself and leaves the open modal in place, whereas the one below
    // closes it on the way to the shop.
    EXPECT_TRUE(Player::Sees("Win more") && Game::IsPresent("announcing"));

    GoToService::QuestGoTo(QuestGoToType::GachaCard);
    Settle();
    EXPECT_FALSE(Game::IsPresent("announcing"));
    EXPECT_EQ(heard, "cards");
}

} // namespace
} // namespace duskhold
