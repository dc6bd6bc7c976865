/*
 * Checks shapes, collider queries, trigger reports and moving bodies against answers worked out by
 * hand or by a plain search through all colliders. Put makes the named colliders; query results
 * are compared as lists of names, and trigger events as a log of signed names that Ear fills and
 * AfterFrame hands over. Trigger entries and body movement come with Frame::Step, whereas a query
 * must reflect a change at once. The randomized tests use fixed seeds, so a failure comes back in
 * the same round or frame.
 */
#include <map>
#include <ranges>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/random.h"

#include "engine/frame.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int Targets = 3;
using Lines = std::vector<std::string>;

// The defaults give a small trigger on the layer that the listeners and bodies here attend to.
// Layer 9 serves throughout as the one they must ignore.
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

// Keeps a log of what a listener is told, in the order it is told: "+a" when a enters and "-a"
// when it leaves. An entry is logged before onEnter runs, so exits that the callback itself causes
// come after it in the log.
struct Ear final : Component, TriggerListener {
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("+" + other.Owner().GetName());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Owner().GetName()); }
    // Emptying the log as it is returned makes each call yield only what came since the last one.
    // That includes events raised between frames, before this step.
    Lines AfterFrame() {
        Frame::Step();
        return std::exchange(heard, {});
    }

    Lines heard;
    std::function<void(Collider&)> onEnter;
};

// The sensor is declared before the ear because members are initialised in that order and the ear
// is added to the sensor's object. Reporting starts in the constructor's body, when both exist.
struct Triggers : testing::Test {
    Triggers() { sensor.Report(&ear, MaskOf(Targets)); }

    Collider& sensor = Put("sensor", {}, Shape::Circle(3), 1);
    Ear& ear = sensor.Owner().Add<Ear>();
};

TEST(Shapes, OverlapByTheirOutlinesAndNotTheirBounds) {
    const Shape diamond = Shape::Diamond(2);
    // The circle's centre lies about 0.54 outside the slanted side from (2, 0) to (0, 1), so a
    // radius of 0.3 misses and 0.6 hits, though both circles overlap the diamond's bounds.
    EXPECT_FALSE(diamond.Overlaps(Shape::Circle(0.3f, {1.6f, 0.8f})));
    EXPECT_TRUE(diamond.Overlaps(Shape::Circle(0.6f, {1.6f, 0.8f})));
    EXPECT_FALSE(diamond.Overlaps(Shape::Box({0.5f, 0.3f}, {1.6f, 0.8f})));
    EXPECT_TRUE(diamond.Overlaps(Shape::Box({9, 0.1f})));

    const Shape gate = Shape::Polygon({{-2, -0.5f}, {1, 1}, {2, 0.5f}, {-1, -1}});
    // Mirroring turns the corners from clockwise to counter-clockwise order, and Contains has to
    // work for both.
    const Shape mirrored = gate.Placed(Affine::From({}, 0, {-1, 1}));
    EXPECT_TRUE(gate.Contains({1, 0.8f}));
    EXPECT_TRUE(mirrored.Contains({-1, 0.8f}));
    EXPECT_FALSE(mirrored.Contains({1, 0.8f}));
    // A scale of zero shrinks all corners to one point. Its sides then have no direction, so
    // testing a point against the sides alone would let any point pass as inside.
    EXPECT_FALSE(gate.Placed(Affine::From({}, 0, {0, 0})).Contains({5, 5}));
    // The third corner lies within the triangle of the other three, which makes a dent. Polygons
    // have to be convex, and this one must be refused.
    EXPECT_THROW(Shape::Polygon({{0, 0}, {2, 0}, {0.5f, 0.5f}, {0, 2}}), std::invalid_argument);
}

TEST(Queries, AnswerTheNearestFirstAsThingsStandNow) {
    Collider& far = Put("far", {3, 0});
    Put("castle", {0, 4}, Shape::Box({6, 6}));
    Collider& near = Put("near", {-2, 0});
    Put("other layer", {0.5f, 0}, Shape::Circle(1), 9);
    const auto around = [](int limit) { return NamesOf(Physics::OverlapCircle({}, 3, MaskOf(Targets), limit)); };
    // The order goes by outlines, not centres: the castle's lower side is 1 unit away though its
    // centre is 4 away, while the outlines of near and far are 1.75 and 2.75 away.
    EXPECT_EQ(around(9), (Lines{"castle", "near", "far"}));
    EXPECT_EQ(around(2), (Lines{"castle", "near"}));

    // No frame runs between these changes and the queries, so moves, layer changes and switching
    // off must all count immediately.
    far.Owner().SetPosition({30, 0});
    near.Owner().SetLayer(9);
    EXPECT_EQ(around(9), Lines{"castle"});
    EXPECT_EQ(NamesOf(Physics::OverlapPoint({30.1f, 0})), Lines{"far"});
    far.SetEnabled(false);
    EXPECT_EQ(NamesOf(Physics::OverlapPoint({30.1f, 0})), Lines{});
}

// A query for the nearest few looks close by first and then wider: whatever the crowd, it must answer as a look at
// every collider would, including those that have moved inside their place in the tree or far out of it.
TEST(Queries, AnswerTheNearestFewOfACrowdAsALookAtAllWould) {
    Generator random(11);
    // Braces evaluate their contents from left to right, so x is drawn before y with any compiler
    // and the sequence stays the same.
    const auto anywhere = [&](float across) { return Vec2{random.Range(0.f, across), random.Range(0.f, across)}; };
    std::vector<Collider*> all;
    for (int i = 0; i < 400; ++i) {
        // A dense crowd in one corner, scattered ones and large buildings over the rest.
        const bool inCrowd = i < 250;
        const Shape shape = i % 7 == 0   ? Shape::Diamond(random.Range(0.5f, 3.f))
                            : i % 5 == 0 ? Shape::Box({random.Range(0.3f, 2.f), random.Range(0.3f, 2.f)})
                                         : Shape::Circle(random.Range(0.1f, 0.5f));
        all.push_back(
            &Put("c" + std::to_string(i), inCrowd ? anywhere(8) : anywhere(60), shape, i % 3 == 0 ? 9 : Targets));
    }
    // The reference answer. A collider that covers the centre has distance 0, however deep the
    // centre lies in it, so several can tie. Ties go to the nearer shape centre and then to the
    // lesser name, and the tuple's own ordering does all of this in one sort.
    const auto lookAtAll = [&](Vec2 centre, float radius, LayerMask layers, int limit) {
        std::vector<std::tuple<float, float, std::string>> within;
        for (const Collider* collider : all) {
            const Shape& shape = collider->WorldShape();
            if (collider->IsRunning() && (layers & MaskOf(collider->Owner().Layer())) &&
                std::max(shape.DistanceTo(centre), 0.f) <= radius)
                within.emplace_back(std::max(shape.DistanceTo(centre), 0.f), DistanceSquared(shape.Centre(), centre),
                                    collider->Owner().GetName());
        }
        std::ranges::sort(within);
        Lines names;
        for (const auto& [outline, toCentre, name] : within | std::views::take(limit))
            names.push_back(name);
        return names;
    };
    for (int round = 0; round < 300; ++round) {
        for (int moves = 0; moves < 20; ++moves) {
            // The integer Range must leave out its upper end, as the result is used as an index
            // here.
            Collider& collider = *all[random.Range(0, std::ssize(all))];
            Object& object = collider.Owner();
            // Of ten rolls, six nudge the collider by at most 0.2 along each axis, two throw it
            // anywhere on the map and two switch it on or off.
            if (const int roll = random.Range(0, 10); roll < 6)
                object.SetPosition(object.Position() + Vec2{random.Range(-0.2f, 0.2f), random.Range(-0.2f, 0.2f)});
            else if (roll < 8)
                object.SetPosition(anywhere(60));
            else
                collider.SetEnabled(!collider.IsRunning());
        }
        const Vec2 centre = round % 2 == 0 ? anywhere(8) : anywhere(60);
        const float radius = random.Range(0.f, 50.f);
        const LayerMask layers = round % 4 == 0 ? MaskOf(Targets, 9) : MaskOf(Targets);
        // The limits run from none at all to more than the 400 colliders there are, and the lists
        // are compared in order, so a right set in the wrong order fails too.
        for (const int limit : {0, 1, 3, 10, 30, 1000}) {
            ASSERT_EQ(NamesOf(Physics::OverlapCircle(centre, radius, layers, limit)),
                      lookAtAll(centre, radius, layers, limit))
                << "round " << round << ", limit " << limit;
        }
    }
}

TEST(Queries, AnswerTheNearestPointOfAnOutlineAsItLiesAfterEachChange) {
    Generator random(5);
    Collider& building = Put("building", {3, 1}, Shape::Diamond(2));
    Object& parent = Scene::Create("parent");
    building.Owner().SetParent(&parent);
    // More askers than it remembers, each asking from the same few places again and again.
    std::vector<Vec2> askers;
    for (int i = 0; i < 150; ++i)
        askers.push_back({random.Range(-6.f, 6.f), random.Range(-6.f, 6.f)});
    // The centre of a diamond is equally near to all four sides, so here the remembered and the
    // fresh answer must also settle a tie alike.
    askers.push_back(building.WorldShape().Centre());
    for (int round = 0; round < 40; ++round) {
        // Every fourth round changes nothing, so answers may be reused across rounds. The others
        // move the building, replace its shape or scale its parent, and after each of these an old
        // answer would be wrong.
        if (const int change = round % 4; change == 1)
            building.Owner().SetPosition(building.Owner().Position() + Vec2{0.5f, -0.25f});
        else if (change == 2)
            building.SetShape(round % 8 == 2 ? Shape::Box({3, 1}) : Shape::Diamond(random.Range(1.f, 3.f)));
        else if (change == 3)
            parent.SetLocalScale(random.Range(0.5f, 2.f));
        for (int ask = 0; ask < 300; ++ask) {
            const Vec2 from = askers[random.Range(0, std::ssize(askers))];
            const Vec2 expected = building.WorldShape().NearestPoint(from);
            const Vec2 answer = building.NearestPoint(from);
            // The comparison is exact on purpose: a remembered answer must be the very value that
            // a new calculation gives, not just one close to it.
            ASSERT_EQ(answer.x, expected.x) << "round " << round;
            ASSERT_EQ(answer.y, expected.y) << "round " << round;
        }
    }
}

TEST_F(Triggers, ReportEachEntryOnceAndAgainAfterASwitch) {
    Put("b", {2, 0});
    Collider& a = Put("a", {0, 1});
    Put("unheard", {}, Shape::Circle(1), 9);
    EXPECT_EQ(ear.AfterFrame(), (Lines{"+a", "+b"}));
    EXPECT_EQ(ear.AfterFrame(), Lines{});

    // Off and on again between two frames still ends every contact, so both exits are heard and
    // then both entries anew, although nothing has moved.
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
        // The other side is on and the brief one off before this frame, whose events are thrown
        // away. After that the brief one is on for a single step. The log is read without another
        // step, so the exit has to be reported by the switching off itself.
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
    // The sensor's radius is 3 times the scale: 0 hears nothing, 1.5 reaches near, whose outline
    // begins at 0.75, and 3 reaches far, which begins at 2.25. The last step must not report near
    // again.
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
    // Destroy is called before SetLayer, yet its exit is heard last, because destruction takes
    // effect only during the frame.
    EXPECT_EQ(ear.AfterFrame(), (Lines{"-hidden", "-flying", "-destroyed"}));
}

TEST_F(Triggers, DropTheEntriesOfAUseThatACallbackHasEnded) {
    Put("first", {1, 0});
    Put("second", {2, 0});
    // Both targets touch the sensor in the same pass. The first entry switches the sensor off,
    // which reports the exit at once, and on again far away. The entry of the second belongs to
    // the contact that has ended and must not be delivered to the new one.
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
        // The two touch once their centres are 3.25 apart. From 4.5 that takes about 25 steps of
        // 0.05, and 60 steps go well past it.
        Collider& creeper = Put("creeper", {4.5f, 0});
        Object& mover = sensorMoves ? sensor.Owner() : creeper.Owner();
        ear.AfterFrame();
        bool touching = false;
        for (int step = 0; step < 60; ++step) {
            mover.SetPosition(mover.Position() + Vec2{sensorMoves ? 0.05f : -0.05f, 0});
            const Lines heard = ear.AfterFrame();
            // IsTouching compares the pair directly and serves as the truth here: the entry is due
            // in the first frame in which it holds, and every other frame must be silent.
            EXPECT_EQ(heard, !touching && sensor.IsTouching(creeper) ? Lines{"+creeper"} : Lines{}) << step;
            touching = sensor.IsTouching(creeper);
        }
        // Had the two never met, each frame above would have been rightly silent and proved
        // nothing.
        ASSERT_TRUE(touching) << sensorMoves;

        creeper.SetEnabled(false);
        Collider& newcomer = Put("newcomer", creeper.Owner().Position());
        EXPECT_EQ(ear.AfterFrame(), (Lines{"-creeper", "+newcomer"}));
        // Both must be gone and their exits dropped from the log before the second round starts
        // with a new creeper.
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

    // The first move alone would leave the guest touching, with its outline at 2.65. The second
    // takes it to 3.05, past the radius of 3, so the exit is missed if only the first move is
    // noticed.
    camp.SetPosition({0.4f, 0});
    camp.SetPosition({0.8f, 0});
    EXPECT_EQ(ear.AfterFrame(), (Lines{"-guest"}));
    RunFrames(5);
    // The stranger's centre stays at 3.5, but its outline comes in from 3.25 to 2.9.
    stranger.SetShape(Shape::Circle(0.6f));
    EXPECT_EQ(ear.AfterFrame(), (Lines{"+stranger"}));
    RunFrames(5);
    // Now the stranger's outline is 3.4 from the sensor's centre and the guest's 3.55, so both are
    // outside until the radius grows to 4 below.
    sensor.Owner().SetPosition({-0.5f, 0});
    EXPECT_EQ(ear.AfterFrame(), (Lines{"-stranger"}));
    RunFrames(5);
    sensor.SetShape(Shape::Circle(4));
    EXPECT_EQ(ear.AfterFrame(), (Lines{"+stranger", "+guest"}));
}

// A listener keeps what may touch it between passes, so one that is switched on over a crowd that has long stood
// still, jumps onto it, or comes back from the pool there must still hear all of it, and hear it leave.
TEST_F(Triggers, HearAStandingCrowdWhenSwitchedOnLandedOnOrReused) {
    for (int i = 0; i < 6; ++i)
        Put("u" + std::to_string(i), {20 + 0.3f * static_cast<float>(i), 0});
    // An aura over the same crowd, so that its tree is searched by another.
    Collider& aura = Put("aura", {20.5f, 0}, Shape::Circle(2), 1);
    aura.Report(&aura.Owner().Add<Ear>(), MaskOf(Targets));
    RunFrames(10);
    // Counts entries and exits alike over several frames, so a repeated entry or a stray exit
    // would spoil the expected six just as a missed one would.
    const auto within = [&](int frames) {
        Lines heard;
        while (frames-- > 0)
            std::ranges::copy(ear.AfterFrame(), std::back_inserter(heard));
        return heard.size();
    };
    Object& hit = sensor.Owner();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"jumps", [&] { hit.SetPosition({20.5f, 0.2f}); }},
        {"is switched on there",
         [&] {
             sensor.SetEnabled(false);
             hit.SetPosition({20.4f, 0});
             sensor.SetEnabled(true);
         }},
        {"comes back from the pool",
         [&] {
             // The listener is switched on at full size and shrunk only afterwards, all before a
             // frame runs. Its radius of 1.5 about (20.6, -0.1) still covers the crowd from 20 to
             // 21.5.
             hit.SetActive(false);
             hit.SetLocalScale(1);
             hit.SetPosition({20.6f, -0.1f});
             hit.SetActive(true);
             sensor.SetEnabled(false);
             sensor.SetEnabled(true);
             hit.SetLocalScale(0.5f);
         }},
    };
    for (const auto& [way, land] : ways) {
        // Each way starts from a listener that has settled far from the crowd, so nothing it
        // remembers can help it.
        hit.SetPosition({-40, 0});
        RunFrames(3);
        ear.heard.clear();
        land();
        EXPECT_EQ(within(5), 6u) << way;
        hit.SetActive(false);
        EXPECT_EQ(within(1), 6u) << way;
        hit.SetActive(true);
    }
}

// The same bookkeeping against the shapes themselves, over many frames of wandering, jumping, switching, pooling and
// callbacks that move or hide others: nothing that stands on a listener for three frames goes unheard.
TEST(TriggerBookkeeping, MissesNothingThatStaysOnAListener) {
    Generator random(5);
    const auto anywhere = [&] { return Vec2{random.Range(0.f, 10.f), random.Range(0.f, 10.f)}; };
    std::vector<Collider*> units;
    std::vector<Object*> parents;
    for (int i = 0; i < 80; ++i) {
        Object& parent = Scene::Create("parent");
        parent.SetPosition(anywhere());
        Collider& unit = Put("u" + std::to_string(i), {}, Shape::Circle(0.3f));
        unit.Owner().SetParent(parent, Keep::LocalPlace);
        unit.Owner().SetLocalPosition({0.2f, 0.3f});
        units.push_back(&unit);
        parents.push_back(&parent);
    }
    // Touching is rebuilt from the log alone, and unheardFor counts, for each unit, the frames in
    // a row in which the shapes touch but the log does not say so.
    struct Listener {
        Collider* collider;
        Ear* ear;
        std::set<std::string> touching;
        std::map<std::string, int> unheardFor;
    };
    std::vector<Listener> listeners;
    for (int i = 0; i < 4; ++i) {
        Collider& collider = Put("l" + std::to_string(i), anywhere(), Shape::Circle(1), 1);
        Ear& ear = collider.Owner().Add<Ear>();
        collider.Report(&ear, MaskOf(Targets));
        // These run in the middle of a trigger pass, so units are hidden or moved and the trees
        // searched while the pass still has work left. Units hidden here can come back through the
        // random switching below.
        ear.onEnter = [&](Collider& other) {
            if (const int roll = random.Range(0, 20); roll == 0)
                other.Owner().SetActive(false);
            else if (roll == 1)
                units[random.Range(0, std::ssize(units))]->Owner().SetPosition(anywhere());
            else if (roll == 2)
                Physics::OverlapCircle(anywhere(), 1, MaskOf(Targets));
        };
        listeners.push_back({&collider, &ear, {}, {}});
    }
    int misses = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        for (std::size_t i = 0; i < units.size(); ++i) {
            const Vec2 step{random.Range(-0.1f, 0.1f), random.Range(-0.1f, 0.1f)};
            Object& unit = units[i]->Owner();
            // About 88 of 100 rolls leave a unit alone, so many pairs stand still long enough for
            // remembered answers to be used. The rest move the parent or the unit itself, change
            // its layer or switch it on or off.
            if (const int roll = random.Range(0, 100); roll < 5)
                parents[i]->SetPosition(parents[i]->Position() + step);
            else if (roll < 6)
                parents[i]->SetPosition(anywhere());
            else if (roll < 7)
                unit.SetLayer(unit.Layer() == Targets ? 9 : Targets);
            else if (roll < 10)
                unit.SetPosition(unit.Position() + step);
            else if (roll < 11)
                unit.SetPosition(anywhere());
            else if (roll < 12)
                unit.SetActive(!unit.ActiveSelf());
        }
        for (Listener& listener : listeners) {
            Object& object = listener.collider->Owner();
            if (const int roll = random.Range(0, 100); roll < 20)
                object.SetPosition(object.Position() + Vec2{random.Range(-0.2f, 0.2f), random.Range(-0.2f, 0.2f)});
            else if (roll < 25)
                object.SetPosition(anywhere());
            else if (roll < 28) {
                // Switched off, moved and on again without a frame between, as when an object is
                // reused from a pool.
                object.SetActive(false);
                object.SetPosition(anywhere());
                object.SetActive(true);
            } else if (roll < 30)
                listener.collider->SetEnabled(!listener.collider->IsRunning());
            else if (roll < 33)
                object.SetLocalScale(random.Range(0.2f, 2.f));
        }
        // Queries from outside fall between changes and the next pass, and must not make that pass
        // overlook what has changed.
        if (random.Range(0, 3) == 0)
            Physics::OverlapCircle(anywhere(), 1, MaskOf(Targets, 9));
        Frame::Step();
        for (Listener& listener : listeners) {
            for (const std::string& heard : std::exchange(listener.ear->heard, {}))
                if (heard[0] == '+')
                    listener.touching.insert(heard.substr(1));
                else
                    listener.touching.erase(heard.substr(1));
            for (Collider* unit : units) {
                const std::string& name = unit->Owner().GetName();
                // A callback can move a unit onto a listener after that listener has been dealt
                // with, so one or two unheard frames are accepted and only the third counts as a
                // miss.
                const bool unheard = listener.collider->IsTouching(*unit) && unit->Owner().Layer() == Targets &&
                                     !listener.touching.contains(name);
                int& frames = listener.unheardFor[name];
                frames = unheard ? frames + 1 : 0;
                // Comparing with exactly 3 counts a long spell once. Only the first five misses
                // are printed, but all are counted.
                if (frames == 3 && misses++ < 5)
                    ADD_FAILURE() << "frame " << frame << ": " << listener.collider->Owner().GetName()
                                  << " has not heard " << name;
            }
        }
    }
    EXPECT_EQ(misses, 0);
}

struct Bodies : testing::Test {
    void Wall(Vec2 position, float halfWidth = 1) {
        Put("wall", position, Shape::Diamond(halfWidth), Targets, Collider::Solid);
    }
    // The velocity stays set after the return, so a test can go on stepping the same motion. With
    // 0 seconds it only places the hero.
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
    // The lower sides of these diamonds meet end to end on the line y = x / 2 - 0.5, so the hero
    // passes a joint at every unit of x.
    for (float i = -5; i < 30; ++i)
        Wall({i, i / 2});
    Drive({0, -1.2f}, {5, 0}, 0);
    body.SetVelocity({3.5f, 3.5f});
    for (int frame = 0; frame < 300; ++frame) {
        const Vec2 before = hero.Position();
        Frame::Step();
        // Of the velocity (3.5, 3.5), about 4.7 units a second point along the wall. Falling below
        // 4.5 in any frame means that a joint has caught the body.
        ASSERT_GT(Distance(before, hero.Position()), 4.5f / 120) << frame;
        // A body of radius 0.4 resting against the wall has its centre about 0.95 below y = x / 2,
        // so this also notices if it sinks in.
        ASSERT_LT(hero.Position().y, hero.Position().x / 2 - 0.9f);
    }
}

TEST_F(Bodies, SlipRoundACornerButRestAgainstAFlatSideOrInAGap) {
    Wall({}, 3);
    // The hero runs straight up into the lowest corner of the diamond, at (0, -1.5), and must be
    // led round it without any sideways velocity of its own.
    EXPECT_GT(Drive({0, -3}, {0, 5}, 2.5f).y, 2);

    Put("flat", {20, 0}, Shape::Box({6, 1}), Targets, Collider::Solid);
    EXPECT_LT(Distance(Drive({20, -3}, {0, 5}, 2), {20, -0.9f}), 0.01f);

    // The gap between the two corners is 0.5 wide and the body 0.8, so it must come to rest below
    // instead of squeezing through.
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
    // Each row down has two fewer blocked cells, so the shore climbs in steps 1 wide and 0.5 high.
    // The map measures 40 by 15 units.
    for (int row = 0; row < 30; ++row)
        rows.push_back(std::string(60 - 2 * row, '#') + std::string(2 * row + 20, '.'));
    Scene::Create("ground").Add<Terrain>(Vec2{}, rows);

    Drive({6, 1}, {3.5f, 3.5f}, 1);
    for (int frame = 0; frame < 300; ++frame) {
        const Vec2 before = hero.Position();
        Frame::Step();
        // The steps must feel like one slope: 26.6 degrees is the angle whose tangent is 1 / 2,
        // and each single frame has to keep to it.
        ASSERT_NEAR((hero.Position() - before).Angle(), 26.6f, 2) << frame;
    }
    // Driven hard at the lower right corner (40, 0), the body stops its own radius of 0.4 short of
    // both edges.
    EXPECT_LT(Distance(Drive({35, 5}, {40, -40}, 2), {39.6f, 0.4f}), 0.3f);
    EXPECT_FALSE(Terrain::Current()->IsBlocked(Drive({10, 8}, {}, 1)));
}

} // namespace
} // namespace engine
