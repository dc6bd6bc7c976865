/*
 * Checks the two searches that pick units around a point. One gathers units inside a circle by
 * layer, number and tag; the other takes the nearest from a given list.
 */
#include "arena.h"
#include "battle/core/units/unit_queries.h"

namespace test {
namespace {

using UnitQueries = ArenaTest;

// Comparing ids instead of pointers makes a failure readable.
std::vector<int> IdsOf(const UnitList& units) {
    std::vector<int> ids;
    for (const UnitPtr& unit : units)
        ids.push_back(unit->UniqueId());
    return ids;
}

TEST_F(UnitQueries, ACircleFindsAtMostItsNumberAndOnlyTheAskedTags) {
    std::vector<CharacterPtr> crowd;
    // The eight enemies stand from 0 to 1.4, well inside the radius of 3, so only the limit, the
    // layer and the tag can leave any out.
    for (int index = 0; index < 8; ++index)
        crowd.push_back(Add({.position = {0.2f * static_cast<float>(index), 0}}));
    crowd[3]->GetUnit().Owner().SetTag("Tanker");
    Add({.unitId = 21001, .position = {0.1f, 0}});
    Wait(0.1f);

    EXPECT_EQ(U::FindTargetInCircle({}, 3, Masks::Enemies, 5).size(), 5);
    EXPECT_EQ(U::FindTargetInCircle({}, 3, Masks::Enemies, 30).size(), 8);
    EXPECT_EQ(IdsOf(U::FindTargetInCircle({}, 3, Masks::Enemies, 30, {"Tanker"})), std::vector{crowd[3]->UniqueId()});
}

TEST_F(UnitQueries, TheClosestIsTheFirstOfEquals) {
    const CharacterPtr left = Add({.position = {-1, 0}}), right = Add({.position = {1, 0}});
    // Both are 1 away from the origin, so swapping the list swaps the answer.
    EXPECT_EQ(U::GetClosest({}, {right, left}), right);
    EXPECT_EQ(U::GetClosest({}, {left, right}), left);
    EXPECT_EQ(U::GetClosest({1, 0}, {left, right}), right);
    EXPECT_EQ(U::GetClosest({}, {}), nullptr);
}

} // namespace
} // namespace test
