/*
 * Checks Stopwatch by stepping frames and comparing the order in which its handlers are called,
 * and Timeline by advancing it directly. The handlers from Noting append to the fixture's `story`,
 * which a test reads after Wait has turned seconds into frames.
 */
#include "core/time/stopwatch.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using testing::ElementsAre;

class Stopwatches : public testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Register("Field", [](engine::Object&) {});
        engine::Scene::Load("Field");
        engine::Frame::Step();
    }
    static void Wait(float seconds) {
        // Compares with a fractional limit, so a part of a frame is rounded up to a whole one.
        for (int frame = 0; frame < seconds * engine::Time::FramesPerSecond; ++frame)
            engine::Frame::Step();
    }

    Stopwatch::Events Noting() {
        const auto note = [this](const char* what) { return [this, what](Stopwatch&) { story.push_back(what); }; };
        return {.onStart = note("start"),
                .onPlay = note("play"),
                .onInterval = note("beat"),
                .onComplete = note("complete"),
                .onStop = note("stop"),
                .onKill = note("kill")};
    }

    std::vector<std::string> story;
};

TEST_F(Stopwatches, BeatAtOnceAndThenAtEachIntervalUntilTheyComplete) {
    Stopwatch watch(Noting());
    // Beats fall at 0, 1 and 2 s. The wait goes on past 2.5 s to show that nothing follows
    // "complete" and that the elapsed time stops at the duration.
    watch.SetDuration(2.5f).SetInterval(1);
    watch.Start();
    Wait(3);
    EXPECT_THAT(story, ElementsAre("start", "play", "beat", "beat", "beat", "complete"));
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_FLOAT_EQ(watch.Elapsed(), 2.5f);
}

TEST_F(Stopwatches, PauseResumeAndAreKilledBackToTheirDefaults) {
    Stopwatch watch(Noting());
    // A negative interval must not beat in every frame: just two beats are expected over 1.1 s.
    watch.SetInterval(-2).SetDuration(10);
    watch.Start();
    Wait(0.5f);
    watch.Stop();
    // Going on after Stop gives "play" again but no second "start".
    watch.Start();
    Wait(0.6f);
    EXPECT_THAT(story, ElementsAre("start", "play", "beat", "stop", "play", "beat"));
    story.clear();
    watch.Kill();
    watch.Start();
    Wait(3.5f);
    EXPECT_THAT(story, ElementsAre("kill")); // and nothing more: its handlers went with it
    // The duration of 10 set above is gone as well: after Kill the watch ends at its default of 3
    // s.
    EXPECT_FLOAT_EQ(watch.Elapsed(), 3);
}

TEST_F(Stopwatches, StandStillWhileTheApplicationIsPaused) {
    Stopwatch watch;
    watch.SetDuration(10);
    watch.Start();
    Wait(1);
    engine::Frame::Pause(true);
    Wait(2);
    EXPECT_NEAR(watch.Elapsed(), 1, 0.02f);
    EXPECT_TRUE(watch.IsRunning());
    engine::Frame::Pause(false);
    Wait(1);
    EXPECT_NEAR(watch.Elapsed(), 2, 0.02f);
}

TEST_F(Stopwatches, AreNumberedFromOneWithoutReuse) {
    std::vector<int> ids;
    for (int made = 0; made < 3; ++made)
        ids.push_back(Stopwatch().Id());
    // Each watch is destroyed before the next is made, and still its number is not given out
    // again.
    EXPECT_THAT(ids, ElementsAre(1, 2, 3));
}

TEST(Timeline, FiresEachEventItPassesAndDropsWholePeriods) {
    Timeline timeline(1);
    int fired = 0;
    timeline.AddEvent(1, [&] { ++fired; });
    // Passes the event at 1, 2 and 3 s but calls it once, and keeps the remainder of 0.5. Adding
    // 0.4 makes 0.9, short of the event; another 0.2 passes it.
    timeline.Advance(3.5f);
    EXPECT_EQ(fired, 1);
    EXPECT_FLOAT_EQ(timeline.ElapsedSeconds(), 0.5f);
    timeline.Advance(0.4f);
    EXPECT_EQ(fired, 1);
    timeline.Advance(0.2f);
    EXPECT_EQ(fired, 2);
}

} // namespace
} // namespace duskhold
