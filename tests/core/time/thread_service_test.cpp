/*
 * Checks the timers of ThreadService by stepping frames and counting calls of their callbacks. A
 * timer is built in a chain: a length and time base, Subscribe, perhaps AddTo for an owner, then
 * Start, which returns the handle that the tests query. Several tests stretch game time to half a
 * second per frame, so that completions fall on frames that can be worked out by hand. The time
 * scale is global, so the fixture sets it back to 1 after each test.
 */
#include "core/time/thread_service.h"
#include "engine/base/log.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using namespace engine;
using testing::ElementsAre;

void Steps(int frames) {
    while (frames-- > 0)
        Frame::Step();
}

/// The frames, counted from 1, in which `fired` was called during `frames` frames.
std::vector<int> FramesOf(int frames, const int& fired) {
    std::vector<int> heard;
    for (int frame = 1; frame <= frames; ++frame) {
        // `fired` is a reference that the callback changes during the step, so it is read again on
        // either side. Several calls within one frame are noted as one.
        const int before = fired;
        Frame::Step();
        if (fired != before)
            heard.push_back(frame);
    }
    return heard;
}

// An empty component, so that a timer can be tied to a component as well as to an object.
class Marker final : public Component {};

class Timers : public testing::Test {
protected:
    void SetUp() override {
        Scene::Register("Field", [](Object&) {});
        Scene::Load("Field");
        Frame::Step();
    }
    void TearDown() override { Time::SetScale(1); }

    /// Half a second of game time in each frame.
    static void HalfSecondFrames() {
        // A frame lasts 1 / FramesPerSecond at scale 1, so this scale makes it 0.5 s whatever the
        // frame rate.
        Time::SetScale(0.5f * Time::FramesPerSecond);
        Frame::Step();
    }

    int fired = 0;
};

TEST_F(Timers, AnIntervalCompletesAFrameLateAndDropsItsOvershoot) {
    HalfSecondFrames();
    // The timer sees 0, 0.5, 1.0 and 1.5 s in its first four frames, and 1.5 is the first value to
    // reach 1.2. The 0.3 s left over is not carried into the next round.
    const auto interval = ThreadService::Interval(1.2f, engine::TimeBase::Game).Subscribe([this] { ++fired; }).Start();
    // It sees 1.5 s in the fourth frame, and then every third frame: every 1.5 s, not every 1.2 s.
    EXPECT_THAT(FramesOf(10, fired), ElementsAre(4, 7, 10));
    EXPECT_TRUE(interval.IsRunning());
}

TEST_F(Timers, ATimerCompletesOnceAtItsLengthAndStops) {
    HalfSecondFrames();
    const auto timer = ThreadService::Timer(2, engine::TimeBase::Game).Subscribe([this] { ++fired; }).Start();
    // It sees 2.0 s in its fifth frame, after 0, 0.5, 1.0 and 1.5.
    EXPECT_THAT(FramesOf(8, fired), ElementsAre(5));
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_GE(timer.CooldownCurrent(), 2);

    // Starts from zero with the same callback, so it takes five frames again.
    timer.Restart();
    EXPECT_THAT(FramesOf(8, fired), ElementsAre(5));
}

TEST_F(Timers, FollowTheGameSpeedOrRealTimeAsAsked) {
    Time::SetScale(2);
    int scaled = 0, real = 0, battle = 0;
    const auto a = ThreadService::Interval(2, engine::TimeBase::Game).Subscribe([&] { ++scaled; }).Start();
    const auto b = ThreadService::Interval(2, engine::TimeBase::Real).Subscribe([&] { ++real; }).Start();
    // At double speed one real second holds two seconds of game time. The two extra frames allow
    // for a timer completing a frame late.
    Steps(Time::FramesPerSecond + 2);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 0);
    Steps(Time::FramesPerSecond);
    EXPECT_EQ(scaled, 2);
    EXPECT_EQ(real, 1);

    // Paused, only real time goes on, and a timer of the battle always follows the game speed.
    Time::SetScale(0);
    const auto c = ThreadService::TimerInBattle(0.5f).Subscribe([&] { ++battle; }).Start();
    // By now about four real seconds have passed since the start, which makes the second
    // completion of the real timer.
    Steps(2 * Time::FramesPerSecond + 2);
    EXPECT_EQ(scaled, 2);
    EXPECT_EQ(real, 2);
    EXPECT_EQ(battle, 0);
    EXPECT_EQ(c.CooldownCurrent(), 0);
}

TEST_F(Timers, EndWithTheirOwnerWithoutCompleting) {
    HalfSecondFrames();
    Object& owner = Scene::Create("owner");
    Marker& part = owner.Add<Marker>();
    int lost = 0;
    const auto timer = ThreadService::Timer(1, engine::TimeBase::Game)
                           .Subscribe([this] { ++fired; })
                           .AddTo(&part, [&] { ++lost; })
                           .Start();
    Steps(1);
    owner.Destroy(); // at the end of the next frame, before the timer sees its length
    // With its owner alive, the timer would complete in its third frame, well within these five
    // steps.
    Steps(4);
    EXPECT_EQ(fired, 0);
    // The handle itself turns false once the timer is gone, so it can be tested without keeping
    // the timer alive.
    EXPECT_FALSE(timer);

    // One whose owner is only switched off in its last frame still completes, and is then gone.
    Object& other = Scene::Create("other");
    const auto second = ThreadService::Timer(1, engine::TimeBase::Game)
                            .Subscribe([this] { ++fired; })
                            .AddTo(Ref<Object>(other))
                            .Start();
    Steps(2);
    other.SetActive(false);
    Steps(2);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(second);
}

TEST_F(Timers, OfTheBattleEndWithTheSceneWhileTheOthersGoOn) {
    int general = 0;
    const auto battle = ThreadService::IntervalInBattle(0.1f).Subscribe([this] { ++fired; }).Start();
    const auto other = ThreadService::Interval(0.1f, engine::TimeBase::Game).Subscribe([&] { ++general; }).Start();
    Steps(30);
    // Shows that the battle timer was running; otherwise the equality below would hold for one
    // that never began.
    ASSERT_GT(fired, 0);
    Scene::Load("Field");
    U::NextSceneClear();
    Steps(2);
    // Counted after two more frames, so that the change of scene is over before the comparison
    // starts.
    const int firedBefore = fired, generalBefore = general;
    Steps(30);
    EXPECT_EQ(fired, firedBefore);
    EXPECT_FALSE(battle);
    EXPECT_GT(general, generalBefore);
}

TEST_F(Timers, ANegativeLengthNeverStartsAndAJumpWaitsForTheTimerToRun) {
    // A negative length switches a timer off: Start is accepted, but it neither runs nor calls
    // back.
    const auto disabled = ThreadService::Timer(-1, engine::TimeBase::Game).Subscribe([this] { ++fired; }).Start();
    Steps(10);
    EXPECT_FALSE(disabled.IsRunning());
    EXPECT_EQ(fired, 0);

    HalfSecondFrames();
    const auto timer = ThreadService::Timer(10, engine::TimeBase::Game).Subscribe([this] { ++fired; });
    // The jump is kept until the timer runs: the count stays 0 before Start, and afterwards is 5 +
    // 3 = 8.
    timer.SetDirtyChangeCoolDown(5);
    Steps(3);
    EXPECT_EQ(timer.CooldownCurrent(), 0);
    timer.Start();
    Steps(7); // 3 s counted, the last frame's half second seen at the next tick
    EXPECT_EQ(timer.CooldownCurrent(), 8);
}

TEST_F(Timers, ACallbackMayDisposeOrReplaceItsOwnTimer) {
    ProgressThread held;
    held =
        ThreadService::Interval(0.05f, engine::TimeBase::Game)
            .Subscribe([&] {
                // The second beat overwrites the handle of the very interval that is calling. The
                // total must be 2 + 10 = 12; more would mean that the old interval ran on.
                if (++fired == 2)
                    held =
                        ThreadService::Timer(0.05f, engine::TimeBase::Game).Subscribe([this] { fired += 10; }).Start();
            })
            .Start();
    Steps(40);
    EXPECT_EQ(fired, 12);
    EXPECT_FALSE(held.IsRunning());

    // The callback names the variable being initialised. It runs in a later frame, when the handle
    // has been assigned.
    ProgressThread dropping =
        ThreadService::Interval(0.05f, engine::TimeBase::Game).Subscribe([&] { dropping.Dispose(); }).Start();
    Steps(40);
    EXPECT_FALSE(dropping);
}

// The interval stops before its callback, and the failure skips its restart.
TEST_F(Timers, AFailingCallbackIsLoggedWithItsSourceAndStopsItsTimer) {
    std::vector<std::string> errors;
    Log::SetTap([&](Log::Level level, std::string_view text) {
        if (level >= Log::Level::Error)
            errors.emplace_back(text);
    });
    const auto timer = ThreadService::Interval(0.05f, engine::TimeBase::Game, "Bellows")
                           .Subscribe([this] {
                               ++fired;
                               throw std::runtime_error("jammed");
                           })
                           .Start();
    Steps(30);
    // The tap refers to a local list, so it is taken off before that list goes out of scope.
    Log::SetTap({});
    // Takes out the fault that this test caused on purpose, so that it is not left for a later
    // one.
    Log::TakeFaults();
    EXPECT_EQ(fired, 1);
    // The failure stops the timer but does not dispose of it, so the handle still holds.
    EXPECT_TRUE(timer);
    EXPECT_FALSE(timer.IsRunning());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], testing::HasSubstr("Error source: Bellows"));
    EXPECT_THAT(errors[0], testing::HasSubstr("jammed"));
}

} // namespace
} // namespace duskhold
