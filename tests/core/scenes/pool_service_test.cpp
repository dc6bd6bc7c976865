/*
 * Checks the life of pooled objects: a spawn takes a resting instance of the template or makes
 * one, and switching the object off sends it back to rest. Two kinds of handle matter. One from
 * SpawnLasting stays valid across uses, while one from Spawn ends with its use, so that a late
 * call cannot reach the next user. The templates are registered before each test, and their names
 * are the keys of the pools.
 */
#include "core/objects/pool_service.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace engine;

void Steps(int frames = 1) {
    while (frames-- > 0)
        Frame::Step();
}

class Glow final : public Component {};

class Pools : public testing::Test {
protected:
    void SetUp() override {
        // A scale other than 1, so that its return on a reused instance can be seen.
        Templates::Register("spark", [](Object& root) { root.SetLocalScale(2); });
        Templates::Register("smoke", [](Object&) {});
        Templates::Register("glowing", [](Object& root) { root.Add<Glow>(); });
    }
};

TEST_F(Pools, TheInstanceThatRestedLongestComesBackFirst) {
    const Ref<Object> first = PoolService::SpawnLasting("spark");
    const Ref<Object> second = PoolService::SpawnLasting("spark", {.position = {3, 4}, .rotation = 90});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->LocalPosition(), (Vec2{3, 4}));

    // The second rests before the first, so it is also the first to come back: the pool is a
    // queue, not a stack.
    second->SetActive(false);
    first->SetActive(false);
    // Changed while at rest; the next spawn has to undo it.
    first->SetLocalScale(5);
    const Ref<Object> reused = PoolService::SpawnLasting("spark", {.position = {1, 1}, .rotation = 45});
    EXPECT_EQ(reused, second);
    EXPECT_TRUE(reused->ActiveSelf());
    EXPECT_EQ(reused->LocalPosition(), (Vec2{1, 1}));
    EXPECT_EQ(reused->LocalRotation(), 45);
    EXPECT_EQ(PoolService::SpawnLasting("spark"), first);
    EXPECT_EQ(first->LocalScale(), (Vec2{2, 2})) << "a reused instance takes its template's scale again";
    EXPECT_NE(PoolService::SpawnLasting("smoke"), first) << "each template has its own pool";
    // An unknown template gives an empty handle rather than an error.
    EXPECT_FALSE(PoolService::SpawnLasting("no such template"));
}

TEST_F(Pools, NeverHandsOutAnInstanceThatIsGoneOrInUseAgain) {
    const Ref<Object> destroyed = PoolService::SpawnLasting("spark");
    const Ref<Object> revived = PoolService::SpawnLasting("spark");
    const Ref<Object> resting = PoolService::SpawnLasting("spark");
    for (const Ref<Object>& each : {destroyed, revived, resting})
        each->SetActive(false);
    // Both objects have gone to rest and then stopped being available, one destroyed and one
    // switched on by hand. A spawn has to pass over them, although they rested longer than the
    // third.
    destroyed->Destroy();
    revived->SetActive(true);

    EXPECT_EQ(PoolService::SpawnLasting("spark"), resting);
    // Nothing is left at rest now, so this must be a new object and not the revived one, which is
    // in use.
    const Ref<Object> fresh = PoolService::SpawnLasting("spark");
    EXPECT_TRUE(fresh && fresh != revived && fresh != destroyed);
}

TEST_F(Pools, ADespawnWaitsAtLeastAFrameAndSkipsWhatIsGone) {
    int called = 0;
    const Ref<Object> spark = PoolService::SpawnLasting("spark");
    // Even with a delay of 0 the object stays active until the next frame, and the callback runs
    // as it is switched off.
    PoolService::Despawn(spark, 0, [&] { ++called; });
    EXPECT_TRUE(spark->ActiveSelf());
    Steps();
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_EQ(called, 1);

    const Ref<Object> late = PoolService::SpawnLasting("spark");
    ASSERT_EQ(late, spark);
    PoolService::Despawn(late, 0.5f, [&] { ++called; });
    // Destroyed while its despawn is still pending, so the count must stay at the 1 from before.
    late->Destroy();
    Steps(120);
    EXPECT_EQ(called, 1) << "the callback of a destroyed object is dropped";
}

TEST_F(Pools, ASpawnsHandleDoesNotReachTheObjectsNextUser) {
    const Ref<Object> spark = PoolService::Spawn("spark");
    const Ref<Glow> glow = PoolService::Spawn<Glow>("glowing");
    // Holding a handle from Spawn does not extend it past the use: it ends together with the
    // original, as checked below.
    const Ref<Object> lasting = PoolService::Hold(spark);
    ASSERT_TRUE(spark && glow && lasting);
    spark->SetActive(false);
    glow->Owner().SetActive(false);

    const Ref<Object> next = PoolService::Spawn("spark", {.position = {7, 0}});
    const Ref<Glow> nextGlow = PoolService::Spawn<Glow>("glowing");
    ASSERT_TRUE(next && nextGlow);
    EXPECT_FALSE(spark) << "the first user's handle still answers for the next user's object";
    EXPECT_FALSE(glow);
    EXPECT_FALSE(lasting);
    // The stale handle is empty by now, so this must do nothing, although its old object is active
    // again for another user.
    PoolService::Despawn(spark);
    Steps();
    EXPECT_TRUE(next->ActiveSelf()) << "a late despawn by the first user took the object from the next";

    const Ref<Object> kept = PoolService::SpawnLasting("smoke");
    kept->SetActive(false);
    EXPECT_TRUE(kept) << "a lasting handle outlives the use";
    // The same object comes back under a handle of the other kind, so the objects are compared and
    // not the handles.
    EXPECT_EQ(PoolService::Spawn("smoke").Get(), kept.Get());
}

TEST_F(Pools, NothingGoesBackBetweenClearingAndEnabling) {
    const Ref<Object> spark = PoolService::SpawnLasting("spark");
    PoolService::ClearCache();
    // Switched off while returns are blocked, so it is left out for good; enabling them later does
    // not collect it.
    spark->SetActive(false);
    const Ref<Object> during = PoolService::SpawnLasting("spark");
    EXPECT_NE(during, spark);
    PoolService::EnableReturnPool();
    // It was spawned during the block but is switched off after it. What counts is the moment of
    // return, not that of the spawn.
    during->SetActive(false);
    EXPECT_EQ(PoolService::SpawnLasting("spark"), during);
    EXPECT_NE(PoolService::SpawnLasting("spark"), spark) << "an instance left out stays out";
}

TEST_F(Pools, PreMadeInstancesWaitHidden) {
    PoolService::PreInit("smoke", 2);
    const Ref<Object> one = PoolService::SpawnLasting("smoke");
    const Ref<Object> two = PoolService::SpawnLasting("smoke");
    EXPECT_TRUE(one && two && one != two);
    // Both wait under one common parent.
    EXPECT_EQ(one->Parent(), two->Parent());
}

} // namespace
} // namespace duskhold
