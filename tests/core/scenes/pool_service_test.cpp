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

class Pools : public testing::Test {
protected:
    void SetUp() override {
        Templates::Register("spark", [](Object& root) { root.SetLocalScale(2); });
        Templates::Register("smoke", [](Object&) {});
    }
};

TEST_F(Pools, TheInstanceThatRestedLongestComesBackFirst) {
    const Ref<Object> first = PoolService::Spawn("spark");
    const Ref<Object> second = PoolService::Spawn("spark", {.position = {3, 4}, .rotation = 90});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->LocalPosition(), (Vec2{3, 4}));

    second->SetActive(false);
    first->SetActive(false);
    first->SetLocalScale(5);
    const Ref<Object> reused = PoolService::Spawn("spark", {.position = {1, 1}, .rotation = 45});
    EXPECT_EQ(reused, second);
    EXPECT_TRUE(reused->ActiveSelf());
    EXPECT_EQ(reused->LocalPosition(), (Vec2{1, 1}));
    EXPECT_EQ(reused->LocalRotation(), 45);
    EXPECT_EQ(PoolService::Spawn("spark"), first);
    EXPECT_EQ(first->LocalScale(), (Vec2{2, 2})) << "a reused instance takes its template's scale again";
    EXPECT_NE(PoolService::Spawn("smoke"), first) << "each template has its own pool";
    EXPECT_FALSE(PoolService::Spawn("no such template"));
}

TEST_F(Pools, NeverHandsOutAnInstanceThatIsGoneOrInUseAgain) {
    const Ref<Object> destroyed = PoolService::Spawn("spark");
    const Ref<Object> revived = PoolService::Spawn("spark");
    const Ref<Object> resting = PoolService::Spawn("spark");
    for (const Ref<Object>& each : {destroyed, revived, resting})
        each->SetActive(false);
    destroyed->Destroy();
    revived->SetActive(true);

    EXPECT_EQ(PoolService::Spawn("spark"), resting);
    const Ref<Object> fresh = PoolService::Spawn("spark");
    EXPECT_TRUE(fresh && fresh != revived && fresh != destroyed);
}

TEST_F(Pools, ADespawnWaitsAtLeastAFrameAndSkipsWhatIsGone) {
    int called = 0;
    const Ref<Object> spark = PoolService::Spawn("spark");
    PoolService::Despawn(spark, 0, [&] { ++called; });
    EXPECT_TRUE(spark->ActiveSelf());
    Steps();
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_EQ(called, 1);

    const Ref<Object> late = PoolService::Spawn("spark");
    ASSERT_EQ(late, spark);
    PoolService::Despawn(late, 0.5f, [&] { ++called; });
    late->Destroy();
    Steps(120);
    EXPECT_EQ(called, 1) << "the callback of a destroyed object is dropped";
}

TEST_F(Pools, AHandleToAUseGoesStaleWhenTheObjectGoesBack) {
    const Ref<Object> spark = PoolService::Spawn("spark");
    const Ref<Object> held = PoolService::Hold(spark);
    EXPECT_TRUE(held);
    spark->SetActive(false);
    EXPECT_FALSE(held);
    EXPECT_TRUE(spark);
    EXPECT_TRUE(PoolService::Hold(PoolService::Spawn("spark")));
}

TEST_F(Pools, NothingGoesBackBetweenClearingAndEnabling) {
    const Ref<Object> spark = PoolService::Spawn("spark");
    PoolService::ClearCache();
    spark->SetActive(false);
    const Ref<Object> during = PoolService::Spawn("spark");
    EXPECT_NE(during, spark);
    PoolService::EnableReturnPool();
    during->SetActive(false);
    EXPECT_EQ(PoolService::Spawn("spark"), during);
    EXPECT_NE(PoolService::Spawn("spark"), spark) << "an instance left out stays out";
}

TEST_F(Pools, PreMadeInstancesWaitHidden) {
    PoolService::PreInit("smoke", 2);
    const Ref<Object> one = PoolService::Spawn("smoke");
    const Ref<Object> two = PoolService::Spawn("smoke");
    EXPECT_TRUE(one && two && one != two);
    EXPECT_EQ(one->Parent(), two->Parent());
}

} // namespace
} // namespace duskhold
