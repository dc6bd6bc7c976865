/*
 * Walks agents through small scenes and checks where they end up, how long they take and what they
 * report as blocking them. The helpers fill the scene with walkers, buildings, a walled ring and
 * terrain, and time passes only as a test calls Frame::Step, directly or through RunSeconds. The
 * helpers return references into the scene, so a test can go on steering an agent or moving a
 * building between steps.
 */
#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/frame.h"
#include "engine/path/agent.h"
#include "engine/path/obstacle.h"
#include "engine/path/paths.h"
#include "engine/physics/terrain.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr int Foe = 1;
constexpr int Friend = 2;

PathAgent& Walker(Vec2 position, Vec2 destination, int layer = Foe) {
    Object& object = Scene::Create("walker");
    object.SetLayer(layer);
    object.SetPosition(position);
    object.Add<Avoidance>(0.3f);
    PathAgent& agent = object.Add<PathAgent>(2.f);
    agent.SetDestination(destination);
    return agent;
}

PathObstacle& Build(Vec2 position, float halfWidth, LayerMask letsThrough = 0) {
    Object& object = Scene::Create("building");
    PathObstacle& obstacle = object.Add<PathObstacle>(Shape::Diamond(halfWidth), letsThrough);
    object.SetPosition(position);
    return obstacle;
}

/// A closed diamond of wall pieces about the origin, with a gate in its upper right side.
void BuildRing() {
    // Each line lays one side, from a corner to one piece short of the next, so the 32 pieces
    // never double up: the first side runs from (8, 0) to (1, 3.5) and the second starts at (0,
    // 4). Pieces 3 to 5 of the first side, at (5, 1.5), (4, 2) and (3, 2.5), form the gate. The
    // counter is a float so that i / 2 keeps its halves.
    for (float i = 0; i < 8; ++i) {
        Build({8 - i, i / 2}, 1, i >= 3 && i <= 5 ? MaskOf(Friend) : 0);
        Build({-i, 4 - i / 2}, 1);
        Build({i - 8, -i / 2}, 1);
        Build({i, i / 2 - 4}, 1);
    }
}

bool IsInsideRing(Vec2 point) {
    return Shape::Diamond(8).Contains(point);
}

/// 30 x 20 units about the origin.
void Ground(const std::function<bool(Vec2)>& isBlocked) {
    // Cells are half a unit wide and row 0 is the top one, so its first cell has its centre at
    // (-14.75, 9.75), while the terrain is placed by its lower left corner.
    std::vector<std::string> rows(40, std::string(60, '.'));
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 60; ++column)
            if (isBlocked({column * 0.5f - 14.75f, 9.75f - row * 0.5f}))
                rows[row][column] = '#';
    Scene::Create("ground").Add<Terrain>(Vec2{-15, -10}, rows);
}

void RunSeconds(float seconds) {
    for (int frame = 0; frame < seconds * Time::FramesPerSecond; ++frame)
        Frame::Step();
}

TEST(Agents, WalkStraightAtTheirSpeedAndOnlyWhileTheyMay) {
    // The way is 10 units long, so one second at speed 2 covers a fifth of it, to (1.2, 1.6). The
    // other 8 units take 4 seconds and get 4.1. The destination must outlast the halt, since it is
    // not set again.
    PathAgent& agent = Walker({}, {6, 8});
    RunSeconds(1);
    EXPECT_LT(Distance(agent.Position(), {1.2f, 1.6f}), 0.01f);
    agent.SetCanMove(false);
    RunSeconds(1);
    EXPECT_LT(Distance(agent.Position(), {1.2f, 1.6f}), 0.01f);
    agent.SetCanMove(true);
    RunSeconds(4.1f);
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_LT(Distance(agent.Position(), {6, 8}), 0.1f);
}

TEST(Agents, GoRoundTerrainWithLittleDetour) {
    Ground([](Vec2 at) { return std::abs(at.x) < 1 && at.y < 5; });
    PathAgent& agent = Walker({-6, -3}, {6, -3});
    int frames = 0;
    for (; !agent.HasArrived() && frames < 3000; ++frames) {
        Frame::Step();
        ASSERT_TRUE(Paths::IsWalkable(agent.Position()));
    }
    // The shortest way bends at (-1, 5) and (1, 5): twice 9.43 plus 2 makes about 20.9 units.
    // Frames divided by 120 are seconds, and times 2 they are the units walked, of which 8 percent
    // more are allowed.
    EXPECT_LT(frames / 120.f * 2, 20.9f * 1.08f);
    EXPECT_LT(Distance(agent.Position(), {6, -3}), 0.1f);
}

TEST(Agents, StopAtTheNearestSideOfABuildingOrTheNearestShore) {
    Ground([](Vec2 at) { return at.x > 9 && at.x < 11; });
    Build({}, 3);
    PathAgent& raider = Walker({-8, 0}, {});
    PathAgent& stranded = Walker({5, 7}, {13, -4});
    RunSeconds(10);
    EXPECT_LT(Distance(raider.Position(), {-3, 0}), 0.7f);
    // The water begins at x = 9, so 8.75 is the centre of the last dry column. The agent should
    // stand there about level with its destination, which lies across the water.
    EXPECT_NEAR(stranded.Position().x, 8.75f, 0.25f);
    EXPECT_NEAR(stranded.Position().y, -4, 2.5f);
    EXPECT_TRUE(raider.HasArrived() && stranded.HasArrived());
    EXPECT_FALSE(raider.BlockedBy() || stranded.BlockedBy());
}

TEST(Agents, WaitAtASealingWallWhileFriendsUseTheGate) {
    Build({}, 3);
    BuildRing();
    PathAgent& foe = Walker({-12, -6}, {});
    PathAgent& ally = Walker({-12, 6}, {}, Friend);
    RunSeconds(16);
    EXPECT_TRUE(IsInsideRing(ally.Position()) && ally.HasArrived());
    EXPECT_FALSE(IsInsideRing(foe.Position()));
    ASSERT_TRUE(foe.BlockedBy());
    EXPECT_LT(foe.BlockedBy()->WorldShape().NearestEdge(foe.Position()).distance, 0.8f);

    // Only the house stands at the origin, so this switches off the whole ring. The foe gets no
    // new destination and must set off again by itself.
    for (const Ref<PathObstacle>& piece : Scene::FindAll<PathObstacle>())
        if (piece->Position() != Vec2{})
            piece->SetEnabled(false);
    RunSeconds(5);
    EXPECT_LT(Shape::Diamond(3).NearestEdge(foe.Position()).distance, 0.8f);
    EXPECT_FALSE(foe.BlockedBy());
}

TEST(Agents, WalkOutOfWhatIsBuiltOnThem) {
    PathAgent& agent = Walker({0.5f, 0}, {-9, 0});
    Build({}, 3);
    RunSeconds(9);
    EXPECT_LT(Distance(agent.Position(), {-9, 0}), 0.1f);
}

TEST(Agents, PassEachOtherUnlessTheirLayersSayNotTo) {
    for (const bool avoids : {true, false}) {
        // The second pair meets 10 units higher, out of the way of the first pair, which stays in
        // the scene.
        const float y = avoids ? 0 : 10;
        PathAgent& left = Walker({-3, y}, {3, y});
        PathAgent& right = Walker({3, y}, {-3, y});
        for (PathAgent* agent : {&left, &right})
            agent->Owner().Get<Avoidance>()->avoids = avoids ? 1 : 4;
        float closest = 9;
        for (int frame = 0; frame < 600; ++frame) {
            Frame::Step();
            closest = std::min(closest, Distance(left.Position(), right.Position()));
        }
        EXPECT_EQ(closest > 0.4f, avoids) << closest;
        EXPECT_TRUE(left.HasArrived() && right.HasArrived());
    }
}

TEST(Agents, SqueezePastThoseWhoStandInAPass) {
    Ground([](Vec2 at) { return std::abs(at.x) < 3 && std::abs(at.y) > 0.5f; });
    for (const Vec2 at : {Vec2{0, 0.25f}, {0, -0.25f}, {0.5f, 0}})
        Walker(at, at);
    PathAgent& agent = Walker({-5, 0}, {5, 0});
    RunSeconds(12);
    EXPECT_LT(Distance(agent.Position(), {5, 0}), 0.1f);
}

TEST(Agents, GatherAroundOnePointWithoutPilingUp) {
    std::vector<PathAgent*> agents;
    for (int i = 0; i < 12; ++i)
        agents.push_back(&Walker({-8, 0}, {}));
    RunSeconds(10);
    for (const PathAgent* agent : agents) {
        EXPECT_TRUE(agent->HasArrived());
        EXPECT_LT(agent->Position().Length(), 3);
        for (const PathAgent* other : agents)
            EXPECT_TRUE(agent == other || Distance(agent->Position(), other->Position()) > 0.25f);
    }
}

TEST(Agents, AllOfAHordeReachTheWallThroughScatteredRocks) {
    Generator chance(7);
    // The generator is captured by reference, so the starting places below continue the sequence
    // that scattered the rocks, and the fixed seed makes each run the same.
    Ground([&](Vec2 at) { return at.Length() > 10 && chance.Value() < 0.08f; });
    Build({}, 3);
    BuildRing();
    std::vector<PathAgent*> horde;
    for (int i = 0; i < 80; ++i)
        horde.push_back(&Walker(Vec2{i % 2 ? 13.f : -13.f, 7} + chance.InsideUnitCircle(), {}));
    for (int frame = 0; frame < 30 * 120 && !horde.empty(); ++frame) {
        Frame::Step();
        // Stop drops the destination, so an agent leaves the list in the frame in which it is
        // found blocked. Any still listed after 30 seconds fail the test.
        std::erase_if(horde, [](PathAgent* agent) {
            EXPECT_FALSE(IsInsideRing(agent->Position()));
            if (agent->BlockedBy())
                agent->Stop();
            return !agent->HasDestination();
        });
    }
    EXPECT_EQ(horde.size(), 0u);
}

TEST(PathGrid, FollowsItsObstacles) {
    PathObstacle& house = Build({2, 2}, 1);
    EXPECT_FALSE(Paths::IsWalkable({2, 2}));
    EXPECT_TRUE(Paths::IsWalkable(Paths::NearestWalkable({2, 2})));
    EXPECT_LT(Distance(Paths::NearestWalkable({2, 2}), {2, 2}), 1.2f);
    // The grid must answer for the new place without a frame in between, whereas a destroyed
    // obstacle gets one frame to go.
    house.Owner().SetPosition({-5, 0});
    EXPECT_TRUE(Paths::IsWalkable({2, 2}));
    EXPECT_FALSE(Paths::IsWalkable({-5, 0}));
    house.Owner().Destroy();
    Frame::Step();
    EXPECT_TRUE(Paths::IsWalkable({-5, 0}));
}

} // namespace
} // namespace engine
