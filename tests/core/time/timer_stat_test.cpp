/*
 * Pins the value a stat derives from its base and its modifiers. The first test runs a table
 * through fresh stats; the second changes one stat step by step, so later expectations rest on the
 * lines before them.
 */
#include "core/time/timer_stat.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using Modifier = TimerStat::Modifier;
using enum Modifier::Type;

TimerStat::ModifierPtr Make(float value, Modifier::Type type, int order, const void* source = nullptr) {
    return std::make_shared<const Modifier>(Modifier{value, type, order, source});
}

TEST(TimerStat, AppliesItsModifiersInOrder) {
    struct Case {
        const char* what;
        std::vector<TimerStat::ModifierPtr> modifiers;
        float value;
    };
    // The second row is added in reverse and still runs by order: 10 + 10% = 11, + 1 = 12, + 20% =
    // 14.4. Merging its percentages would give 14 instead.
    const Case cases[] = {
        {"neighbouring percentages add up", {Make(0.1f, PercentAdd, 1), Make(0.2f, PercentAdd, 1)}, 13},
        {"a flat one between them parts them",
         {Make(0.2f, PercentAdd, 3), Make(1, Flat, 2), Make(0.1f, PercentAdd, 1)},
         14.4f},
        {"a factor below one does nothing", {Make(0.5f, PercentMult, 2)}, 10},
        {"a factor above one multiplies", {Make(1.5f, PercentMult, 2)}, 15},
    };
    for (const Case& each : cases) {
        TimerStat stat(10);
        for (const auto& modifier : each.modifiers)
            stat.AddModifier(modifier);
        EXPECT_FLOAT_EQ(stat.Value(), each.value) << each.what;
    }
}

TEST(TimerStat, KeepsEachModifierOnceAndClampsAndRounds) {
    TimerStat stat(2.000004f);
    EXPECT_EQ(stat.Value(), 2);
    int owner = 0;
    const auto cut = Make(-5, Flat, 0, &owner);
    stat.AddModifier(cut);
    // The same pointer again is ignored: 2 - 5 stays -3 and does not become -8.
    stat.AddModifier(cut);
    EXPECT_FLOAT_EQ(stat.Value(), -3);
    // This floor is a share of the base, 0.5 * 2 = 1, until the higher minRaw overrides it.
    stat.minPercent = 0.5f;
    EXPECT_FLOAT_EQ(stat.Value(), 1);
    stat.minRaw = 1.5f;
    EXPECT_FLOAT_EQ(stat.Value(), 1.5f);
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(&owner));
    EXPECT_FALSE(stat.RemoveModifier(cut));
    stat.maxRaw = 1.8f;
    stat.baseValue = 3; // read at once, as a timer's length is
    EXPECT_FLOAT_EQ(stat.Value(), 1.8f);
}

} // namespace
} // namespace duskhold
