#include <gtest/gtest.h>

#include "engine/frame.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int Targets = 3;
using Lines = std::vector<std::string>;

Collider& Put(std::string name, Vec2 position, Shape shape = Shape::Circle(0.25f), int layer = Targets,
              Collider::Kind kind = Collider::Trigger) {
    Object& object = Scene::Create(std::move(name));
    Collider& collider = object.Add<Collider>(shape, kind);
    object.SetLayer(layer);
    object.SetPosition(position);
    return collider;
}

Lines NamesOf(const std::vector<Collider*>& colliders) {
    Lines names;
    for (const Collider* collider : colliders)
        names.push_back(collider->Owner().GetName());
    return names;
}

void RunFrames(int frames) {
    while (frames-- > 0)
        Frame::Step();
}

struct Ear final : Component, TriggerListener {
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("+" + other.Owner().GetName());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Owner().GetName()); }
    Lines AfterFrame() {
        Frame::Step();
        return std::exchange(heard, {});
    }

    Lines heard;
    std::function<void(Collider&)> onEnter;
};

struct Triggers : testing::Test {
    Triggers() { sensor.Report(&ear, MaskOf(Targets)); }

    Collider& sensor = Put("sensor", {}, Shape::Circle(3), 1);
    Ear& ear = sensor.Owner().Add<Ear>();
};

TEST(Shapes, OverlapByTheirOutlinesAndNotTheirBounds) {
    const Shape diamond = Shape::Diamond(2);
    EXPECT_FALSE(diamond.Overlaps(Shape::Circle(0.3f, {1.6f, 0.8f})));
    EXPECT_TRUE(diamond.Overlaps(Shape::Circle(0.6f, {1.6f, 0.8f})));
    EXPECT_FALSE(diamond.Overlaps(Shape::Box({0.5f, 0.3f}, {1.6f, 0.8f})));
    EXPECT_TRUE(diamond.Overlaps(Shape::Box({9, 0.1f})));

    const Shape gate = Shape::Polygon({{-2, -0.5f}, {1, 1}, {2, 0.5f}, {-1, -1}});
    const Shape mirrored = gate.Placed(Affine::From({}, 0, {-1, 1}));
    EXPECT_TRUE(gate.Contains({1, 0.8f}));
    EXPECT_TRUE(mirrored.Contains({-1, 0.8f}));
    EXPECT_FALSE(mirrored.Contains({1, 0.8f}));
    EXPECT_FALSE(gate.Placed(Affine::From({}, 0, {0, 0})).Contains({5, 5}));
    EXPECT_THROW(Shape::Polygon({{0, 0}, {2, 0}, {0.5f, 0.5f}, {0, 2}}), std::invalid_argument);
}

TEST(Queries, AnswerTheNearestFirstAsThingsStandNow) {
    Collider& far = Put("far", {3, 0});
    Put("castle", {0, 4}, Shape::Box({6, 6}));
    Collider& near = Put("near", {-2, 0});
    Put("other layer", {0.5f, 0}, Shape::Circle(1), 9);
    const auto around = [](int limit) { return NamesOf(Physics::OverlapCircle({}, 3, MaskOf(Targets), limit)); };
    EXPECT_EQ(around(9), (Lines{"castle", "near", "far"}));
    EXPECT_EQ(around(2), (Lines{"castle", "near"}));

    far.Owner().SetPosition({30, 0});
    near.Owner().SetLayer(9);
    EXPECT_EQ(around(9), Lines{"castle"});
    EXPECT_EQ(NamesOf(Physics::OverlapPoint({30.1f, 0})), Lines{"far"});
    far.SetEnabled(false);
    EXPECT_EQ(NamesOf(Physics::OverlapPoint({30.1f, 0})), Lines{});
}

TEST_F(Triggers, ReportEachEntryOnceAndAgainAfterASwitch) {
    Put("b", {2, 0});
    Collider& a = Put("a", {0, 1});
    Put("unheard", {}, Shape::Circle(1), 9);
    EXPECT_EQ(ear.AfterFrame(), (Lines{"+a", "+b"}));
    EXPECT_EQ(ear.AfterFrame(), Lines{});

    sensor.SetEnabled(false);
    sensor.SetEnabled(true);
    EXPECT_EQ(ear.AfterFrame(), (Lines{"-a", "-b", "+a", "+b"}));
    a.Owner().SetPosition({0, 9});
    EXPECT_EQ(ear.AfterFrame(), Lines{"-a"});
}

TEST_F(Triggers, HearWhatIsOnForOneFrameOnEitherSide) {
    Collider& flash = Put("flash", {1, 0});
    for (Collider* brief : {&flash, &sensor}) {
        (brief == &flash ? sensor : flash).SetEnabled(true);
        brief->SetEnabled(false);
        ear.AfterFrame();
        brief->SetEnabled(true);
        Frame::Step();
        brief->SetEnabled(false);
        EXPECT_EQ(std::exchange(ear.heard, {}), (Lines{"+flash", "-flash"})) << brief->Owner().GetName();
    }
}

TEST_F(Triggers, GrowWithTheirObjectFromNothing) {
    Put("near", {1, 0});
    Put("far", {2.5f, 0});
    for (const auto& [scale, heard] : {std::pair{0.f, Lines{}}, {0.5f, {"+near"}}, {1.f, {"+far"}}}) {
        sensor.Owner().SetLocalScale(scale);
        EXPECT_EQ(ear.AfterFrame(), heard);
    }
}

TEST_F(Triggers, ReportTheExitOfWhatIsHiddenDestroyedOrMovedToAnotherLayer) {
    Collider& hidden = Put("hidden", {0.5f, 0});
    Collider& destroyed = Put("destroyed", {1, 0});
    Collider& flying = Put("flying", {2, 0});
    ear.AfterFrame();
    hidden.Owner().SetActive(false);
    destroyed.Owner().Destroy();
    flying.Owner().SetLayer(9);
    EXPECT_EQ(ear.AfterFrame(), (Lines{"-hidden", "-flying", "-destroyed"}));
}

TEST_F(Triggers, DropTheEntriesOfAUseThatACallbackHasEnded) {
    Put("first", {1, 0});
    Put("second", {2, 0});
    ear.onEnter = [&](Collider&) {
        sensor.Owner().SetActive(false);
        sensor.Owner().SetPosition({20, 0});
        sensor.Owner().SetActive(true);
    };
    EXPECT_EQ(ear.AfterFrame(), (Lines{"+first", "-first"}));
}

// A listener keeps what may touch it between passes, so steps far shorter than the trees' slack, on either side, must
// still be heard in the frame in which the two first overlap; and so must one placed where another has just left.
TEST_F(Triggers, HearWhatCreepsUpInTheFrameItArrives) {
    for (const bool sensorMoves : {false, true}) {
        sensor.Owner().SetPosition({});
        Collider& creeper = Put("creeper", {4.5f, 0});
        Object& mover = sensorMoves ? sensor.Owner() : creeper.Owner();
        ear.AfterFrame();
        bool touching = false;
        for (int step = 0; step < 60; ++step) {
            mover.SetPosition(mover.Position() + Vec2{sensorMoves ? 0.05f : -0.05f, 0});
            const Lines heard = ear.AfterFrame();
            EXPECT_EQ(heard, !touching && sensor.IsTouching(creeper) ? Lines{"+creeper"} : Lines{}) << step;
            touching = sensor.IsTouching(creeper);
        }
        ASSERT_TRUE(touching) << sensorMoves;

        creeper.SetEnabled(false);
        Collider& newcomer = Put("newcomer", creeper.Owner().Position());
        EXPECT_EQ(ear.AfterFrame(), (Lines{"-creeper", "+newcomer"}));
        creeper.Owner().Destroy();
        newcomer.Owner().Destroy();
        ear.AfterFrame();
    }
}

// A pair whose shapes stood still since the last pass keeps that pass's answer untested, so each way of changing a
// shape after a still spell must be heard: a parent that moves twice unread, a new shape, the listener's own step.
TEST_F(Triggers, HearWhatStirsAfterStandingStill) {
    Object& camp = Scene::Create("camp");
    Collider& guest = Put("guest", {});
    guest.Owner().SetParent(camp, Keep::LocalPlace);
    guest.Owner().SetLocalPosition({2.5f, 0});
    Collider& stranger = Put("stranger", {3.5f, 0});
    EXPECT_EQ(ear.AfterFrame(), (Lines{"+guest"}));
    RunFrames(5);
    EXPECT_EQ(ear.AfterFrame(), Lines{});

    camp.SetPosition({0.4f, 0});
    camp.SetPosition({0.8f, 0});
    EXPECT_EQ(ear.AfterFrame(), (Lines{"-guest"}));
    RunFrames(5);
    stranger.SetShape(Shape::Circle(0.6f));
    EXPECT_EQ(ear.AfterFrame(), (Lines{"+stranger"}));
    RunFrames(5);
    sensor.Owner().SetPosition({-0.5f, 0});
    EXPECT_EQ(ear.AfterFrame(), (Lines{"-stranger"}));
    RunFrames(5);
    sensor.SetShape(Shape::Circle(4));
    EXPECT_EQ(ear.AfterFrame(), (Lines{"+stranger", "+guest"}));
}

struct Bodies : testing::Test {
    void Wall(Vec2 position, float halfWidth = 1) {
        Put("wall", position, Shape::Diamond(halfWidth), Targets, Collider::Solid);
    }
    Vec2 Drive(Vec2 from, Vec2 velocity, float seconds) {
        hero.SetPosition(from);
        body.SetVelocity(velocity);
        RunFrames(RoundToInt(seconds * Time::FramesPerSecond));
        return hero.Position();
    }

    Object& hero = Scene::Create("hero");
    Body& body = hero.Add<Body>(0.4f, MaskOf(Targets));
};

TEST_F(Bodies, PassTriggersAndOtherLayersAtFullSpeed) {
    Put("slot", {2, 0}, Shape::Diamond(1));
    Put("gate", {3, 0}, Shape::Diamond(1), 9, Collider::Solid);
    EXPECT_NEAR(Drive({}, {5, 0}, 1).x, 5, 1e-3f);
}

TEST_F(Bodies, SlideAlongAJointedWallWithoutCatching) {
    for (float i = -5; i < 30; ++i)
        Wall({i, i / 2});
    Drive({0, -1.2f}, {5, 0}, 0);
    body.SetVelocity({3.5f, 3.5f});
    for (int frame = 0; frame < 300; ++frame) {
        const Vec2 before = hero.Position();
        Frame::Step();
        ASSERT_GT(Distance(before, hero.Position()), 4.5f / 120) << frame;
        ASSERT_LT(hero.Position().y, hero.Position().x / 2 - 0.9f);
    }
}

TEST_F(Bodies, SlipRoundACornerButRestAgainstAFlatSideOrInAGap) {
    Wall({}, 3);
    EXPECT_GT(Drive({0, -3}, {0, 5}, 2.5f).y, 2);

    Put("flat", {20, 0}, Shape::Box({6, 1}), Targets, Collider::Solid);
    EXPECT_LT(Distance(Drive({20, -3}, {0, 5}, 2), {20, -0.9f}), 0.01f);

    Wall({-20, 0});
    Wall({-22.5f, 0});
    EXPECT_LT(Drive({-21.2f, -3}, {0, 5}, 3).y, 0);
}

TEST_F(Bodies, StepOutFromUnderANewBuilding) {
    Wall({}, 3);
    EXPECT_GE(Shape::Diamond(3).NearestEdge(Drive({0.2f, 0.1f}, {}, 0.5f)).distance, 0.39f);
}

TEST_F(Bodies, GlideAlongAStaircaseShoreAndStayOnTheMap) {
    Lines rows;
    for (int row = 0; row < 30; ++row)
        rows.push_back(std::string(60 - 2 * row, '#') + std::string(2 * row + 20, '.'));
    Scene::Create("ground").Add<Terrain>(Vec2{}, rows);

    Drive({6, 1}, {3.5f, 3.5f}, 1);
    for (int frame = 0; frame < 300; ++frame) {
        const Vec2 before = hero.Position();
        Frame::Step();
        ASSERT_NEAR((hero.Position() - before).Angle(), 26.6f, 2) << frame;
    }
    EXPECT_LT(Distance(Drive({35, 5}, {40, -40}, 2), {39.6f, 0.4f}), 0.3f);
    EXPECT_FALSE(Terrain::Current()->IsBlocked(Drive({10, 8}, {}, 1)));
}

} // namespace
} // namespace engine
