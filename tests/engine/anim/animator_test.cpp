/*
 * Tests which events an animator fires, in which frame, and the state it is left in. The fixture
 * puts an animator with the clips below on a unit and notes each event in `heard`, which `Step`
 * hands over and empties. A test may set `reaction` to act on the unit from within an event. Times
 * in the clips are seconds, and 120 frames make one.
 */
#include "engine/anim/animator.h"

#include "engine/data/record.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Attack lists its events out of order, and the tests expect them in order of time.
constexpr const char* clipsJson = R"([
    {"state": "Idle", "motion": "idle"},
    {"state": "Attack", "motion": "attack", "length": 0.5, "events": [
        {"name": "End", "time": 0.5}, {"name": "Start", "time": 0}, {"name": "DoAttack", "time": 0.25}]},
    {"state": "Skill", "motion": "cast", "length": 0.1, "loop": false, "next": "Idle", "followsSpeed": false},
    {"state": "Die", "motion": "die", "length": 0.1, "loop": false, "events": [{"name": "DieEnd", "time": 0.1}]},
    {"state": "Volley", "motion": "volley", "length": 0.2, "layer": 1, "events": [{"name": "Shoot", "time": 0.1}]}
])";

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // The event is noted before the reaction runs, so it is heard even when the reaction
        // switches the unit off.
        animator.onEvent = [this](Name event) {
            heard.emplace_back(event.Text());
            if (reaction)
                reaction();
        };
    }

    /// Answers the events of those frames.
    std::vector<std::string> Step(int frames) {
        while (frames-- > 0)
            Frame::Step();
        // Each call answers just what was heard since the last one; `Step(0)` collects without
        // running a frame.
        return std::exchange(heard, {});
    }

    Object& unit = Scene::Create("unit");
    Animator& animator = unit.Add<Animator>(
        FromJson<std::vector<Clip>>(Json::Parse(clipsJson), Strictness::Strict, "clips"), TimeBase::Game);
    std::vector<std::string> heard;
    std::function<void()> reaction;
};

// DoAttack comes 0.25 s, or 30 frames, into a loop of 60, hence 30, 90 and 150. If `Play`
// restarted the running state, the clip would never get that far.
TEST_F(AnimatorTest, EventsFireOnTimeThoughTheStateIsPlayedEveryFrame) {
    std::vector<int> strikes;
    for (int frame = 1; frame <= 160; ++frame) {
        animator.Play("Attack");
        if (Step(1) == std::vector<std::string>{"DoAttack"})
            strikes.push_back(frame);
    }
    EXPECT_THAT(strikes, ElementsAre(30, 90, 150));
}

TEST_F(AnimatorTest, AFrameThatSkipsLoopsFiresEveryEventInOrder) {
    animator.Play("Attack");
    animator.SetFloat("speed", 50);
    Time::SetScale(2);
    // One frame is 1/120 s, times 50 times 2, about 0.83 s: a whole loop of 0.5 s and 0.33 s of
    // the next, which is past DoAttack but short of End.
    EXPECT_THAT(Step(1), ElementsAre("Start", "DoAttack", "End", "Start", "DoAttack"));

    for (const float speed : {0.f, -1.f, std::nanf("")}) {
        animator.SetFloat("speed", speed);
        EXPECT_THAT(Step(100), IsEmpty()) << speed;
    }
}

TEST_F(AnimatorTest, AClipPlayedOnceGoesOnOrStaysAtItsEnd) {
    animator.SetFloat("speed", 0);
    animator.Play("Skill");
    // Skill does not follow the speed, so it runs though that is 0. Its 0.1 s are 12 frames: it
    // still plays after 11 and has given way to Idle after one more.
    Step(11);
    EXPECT_EQ(animator.State().Text(), "Skill");
    Step(1);
    EXPECT_EQ(animator.State().Text(), "Idle");

    animator.SetFloat("speed", 1);
    animator.Play("Die");
    EXPECT_THAT(Step(50), ElementsAre("DieEnd"));
    // Neither playing the ended clip again nor an unknown state changes anything, so DieEnd is not
    // heard twice.
    animator.Play("Die");
    animator.Play("Unknown");
    EXPECT_THAT(Step(50), IsEmpty());
    EXPECT_EQ(animator.State().Text(), "Die");
}

// At this speed a frame covers all of Attack, so DoAttack and End are due together with Start, but
// are dropped once Start's listener has changed the state.
TEST_F(AnimatorTest, AListenerThatChangesTheStateSilencesTheOldClip) {
    animator.Play("Attack");
    animator.SetFloat("speed", 100);
    reaction = [this] { animator.Play("Idle"); };
    EXPECT_THAT(Step(3), ElementsAre("Start"));
}

TEST_F(AnimatorTest, AUnitPooledByItsOwnEventComesBackFresh) {
    animator.Play("Attack");
    animator.SetFloat("speed", 100);
    animator.SetFloat("melee", 1);
    animator.SetLayerWeight(1, 1);
    reaction = [this] { unit.SetActive(false); };
    EXPECT_THAT(Step(3), ElementsAre("Start"));

    unit.SetActive(true);
    EXPECT_EQ(animator.State().Text(), "Idle");
    EXPECT_EQ(animator.GetFloat("speed"), 1);
    EXPECT_EQ(animator.GetFloat("melee"), 0);
    // Silence also shows that the layer's weight was reset, or Volley would fire Shoot within
    // these frames.
    EXPECT_THAT(Step(60), IsEmpty());
}

TEST_F(AnimatorTest, ALayerFiresOnlyWhileItHasWeight) {
    EXPECT_THAT(Step(60), IsEmpty());
    // Volley lasts 24 frames, so 48 make two rounds with one Shoot each. Setting the same weight
    // every frame does not start it over.
    for (int frame = 0; frame < 48; ++frame) {
        animator.SetLayerWeight(1, 1);
        Frame::Step();
    }
    EXPECT_THAT(Step(0), ElementsAre("Shoot", "Shoot"));
    animator.SetLayerWeight(1, 0);
    EXPECT_THAT(Step(60), IsEmpty());
}

TEST_F(AnimatorTest, BadClipsAreRefused) {
    // In turn: no clips at all, a clip without length, a next state that does not exist, and an
    // event at 1.5 s in a clip of default length.
    const std::vector<Clip> cases[] = {
        {},
        {{.state = "Idle", .length = 0}},
        {{.state = "Idle", .next = "Nowhere"}},
        {{.state = "Idle", .events = {{"Late", 1.5f}}}},
    };
    for (const std::vector<Clip>& clips : cases)
        EXPECT_THROW((Animator{clips, TimeBase::Game}), DataError);
}

} // namespace
} // namespace engine
