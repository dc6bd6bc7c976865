/*
 * Tests tweens by running whole frames and then looking at the value or object they drive. Delays,
 * loops, sequences and callbacks all advance within `Frame::Step`, so nothing moves between calls
 * of `Pass`. What goes wrong inside the engine is logged as a fault, which the tests take from the
 * log and count.
 */
#include "engine/anim/tween.h"

#include "engine/base/log.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Counts frames of real time, whatever the time scale: 0.25 s are 30 frames. Rounding keeps a
// product such as 1.1f * 120 from losing or gaining a frame.
void Pass(float seconds) {
    for (int frames = RoundToInt(seconds * Time::FramesPerSecond); frames > 0; --frames)
        Frame::Step();
}

// A thousandth of the way may change the value by at most 0.02, so a jump where two pieces of a
// curve meet would fail. The loop relies on OutBounce being the last of the enumeration.
TEST(Tween, EasesAreContinuousFromStartToEnd) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease)
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(Ease(ease), step / 1000.f), Eased(Ease(ease), (step + 1) / 1000.f), 0.02f) << ease;
}

TEST(Tween, StartsFromTheValueAfterItsDelayAndEndsExactly) {
    Object& object = Scene::Create("object");
    int completions = 0;
    const Tween tween =
        Tweens::Move(object, {0.3f, 0}, GameSeconds(1)).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
            ++completions;
        });
    Pass(0.25f);
    // Moved during the delay, so the tween has to start from 10.3 and not from where the object
    // was when it was made. Half a second after the delay it is halfway to 0.3, at 5.3.
    object.SetPosition({10.3f, 0});
    Pass(0.75f);
    EXPECT_NEAR(object.Position().x, 5.3f, 1e-3f);
    Pass(0.5f);
    EXPECT_EQ(object.Position().x, 0.3f);
    EXPECT_FALSE(tween.IsRunning());
    // Completing a tween that has already ended must not call the callback again.
    tween.Complete();
    EXPECT_EQ(completions, 1);
}

TEST(Tween, KeepsTheClockOfItsLengthAndASequenceThatOfItsSteps) {
    struct Case {
        TimeSpan (*length)(float);
        float speed;
        float single, sequence;
    };
    // After a second of real time: a half-second glide from 0 to 1 after a quarter-second delay, and a sequence that
    // reaches 1 in half a second and then 3 in one.
    for (const Case& each : {Case{GameSeconds, 0, 0, 0}, Case{GameSeconds, 0.5f, 0.5f, 1}, Case{GameSeconds, 2, 1, 3},
                             Case{RealSeconds, 0, 1, 2}, Case{RealSeconds, 0.5f, 1, 2}, Case{RealSeconds, 2, 1, 2}}) {
        // At half speed a real second is 0.5 game seconds: the delay takes 0.25 and the glide gets
        // half of its 0.5, so 0.5, while the sequence has just reached 1. On the real clock the
        // sequence is halfway from 1 to 3 at any speed, hence 2.
        Lifetime owner;
        float single = 0, sequence = 0;
        Time::SetScale(each.speed);
        Tweens::To(&owner, single, 1, each.length(0.5f)).SetDelay(0.25f).SetEase(Ease::Linear);
        Tweens::Sequence(&owner, {Tweens::To(&owner, sequence, 1, each.length(0.5f)).SetEase(Ease::Linear),
                                  Tweens::To(&owner, sequence, 3, each.length(1)).SetEase(Ease::Linear)});
        Pass(1);
        Time::SetScale(1);
        EXPECT_NEAR(single, each.single, 1e-2f) << each.speed;
        EXPECT_NEAR(sequence, each.sequence, 1e-2f) << each.speed;
    }
    EXPECT_TRUE(Log::TakeFaults().empty());
}

// Game time stands still here, so reaching 2 within 1.1 s shows that the second step, though given
// in game seconds, ran on the first one's real clock.
TEST(Tween, ASequenceOnTwoClocksIsAFaultAndFollowsItsFirstStep) {
    Lifetime owner;
    float value = 0;
    Time::SetScale(0);
    Tweens::Sequence(
        &owner, {Tweens::To(&owner, value, 1, RealSeconds(0.5f)), Tweens::To(&owner, value, 2, GameSeconds(0.5f))});
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
    Pass(1.1f);
    Time::SetScale(1);
    EXPECT_EQ(value, 2);
}

TEST(Tween, AYoyoComesBack) {
    Lifetime owner;
    float value = 2;
    const Tween tween = Tweens::To(&owner, value, 4, GameSeconds(1)).SetEase(Ease::Linear).SetLoops(2, LoopKind::Yoyo);
    // A quarter of the way back from 4 to 2 is 3.5. The second loop ends at the start value,
    // exactly.
    Pass(1.25f);
    EXPECT_NEAR(value, 3.5f, 1e-3f);
    Pass(0.75f);
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(tween.IsRunning());
}

TEST(Tween, ASequencePlaysItsStepsInTurnRoundAfterRound) {
    Lifetime owner;
    float value = 0;
    int pauses = 0;
    const Tween sequence =
        Tweens::Sequence(&owner, {Tweens::To(&owner, value, 10, GameSeconds(1)).SetEase(Ease::Linear),
                                  Tweens::Pause(&owner, GameSeconds(1)).OnComplete([&] { ++pauses; }),
                                  Tweens::To(&owner, value, 30, GameSeconds(1)).SetEase(Ease::Linear),
                                  Tweens::Pause(&owner, GameSeconds(0)).OnComplete([&] { ++pauses; })})
            .SetLoops(2);
    Pass(0.5f);
    // A round lasts 1 + 1 + 1 + 0 seconds, and the samples fall in the middle of its steps. The
    // second round reads 5 again because the value goes back to 0 first; gliding from 30 to 10
    // would give 20. Two pauses in each of two rounds, the one without length included, make 4.
    for (const float expected : {5, 10, 20, 5, 10, 20}) {
        EXPECT_NEAR(value, expected, 1e-2f);
        Pass(1);
    }
    EXPECT_EQ(value, 30);
    EXPECT_EQ(pauses, 4);
    EXPECT_FALSE(sequence.IsRunning());
}

// Takes the tween by value, so the coroutine keeps its own copy while it waits.
Task<> Await(Tween tween, bool* resumed) {
    co_await tween.Finished();
    *resumed = true;
}

// Destroying the target ends the tween without its completion callback, yet whoever awaits it must
// go on, or the coroutine would hang for good.
TEST(Tween, EndsSilentlyWithItsTargetAndReleasesWhoeverWaits) {
    Object& object = Scene::Create("object");
    bool completed = false, resumed = false;
    RunInApp(Await(Tweens::Scale(object, 2, GameSeconds(1)).OnComplete([&] { completed = true; }), &resumed));
    Pass(0.5f);
    EXPECT_FALSE(resumed);
    object.Destroy();
    Pass(1);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(Log::TakeFaults().empty());
}

TEST(Tween, CallbacksMayKillStartAndThrow) {
    Lifetime owner;
    float later = 0;
    int calls = 0;
    // The callback kills its own tween while it runs, so it is called once. The tween it then
    // starts for the same owner must survive and reach 1, and what its completion throws becomes
    // one fault and does not leave the frame.
    Tweens::Value(&owner, 0, 1, GameSeconds(1), [&](float) {
        ++calls;
        Tweens::KillAll(&owner);
        Tweens::To(&owner, later, 1, GameSeconds(0.1f)).OnComplete([] { throw std::runtime_error("oops"); });
    });
    Pass(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

} // namespace
} // namespace engine
