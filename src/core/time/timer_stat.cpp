/*
 * Computes a length from a base value, sorted modifiers and optional limits. AddModifier keeps the
 * list in order, which lets Value work in one pass, and nothing is cached, so a changed limit
 * counts from the next call.
 */
#include "core/time/timer_stat.h"

#include <algorithm>
#include <cmath>

namespace duskhold {

float TimerStat::Value() const {
    float value = baseValue;
    float pendingPercent = 0;
    for (auto each = modifiers.begin(); each != modifiers.end(); ++each) {
        const Modifier& modifier = **each;
        switch (modifier.type) {
        case Modifier::Type::Flat: value += modifier.value; break;
        case Modifier::Type::PercentAdd:
            pendingPercent += modifier.value;
            // The sum is applied at the end of a run: 10 with 0.1 and 0.2 gives 13, not 13.2. The
            // exchange clears it for the next run.
            if (each + 1 == modifiers.end() || each[1]->type != Modifier::Type::PercentAdd)
                value *= 1 + std::exchange(pendingPercent, 0.f);
            break;
        case Modifier::Type::PercentMult: value *= std::max(modifier.value, 1.f); break;
        }
    }
    if (minRaw)
        value = std::max(value, *minRaw);
    if (maxRaw)
        value = std::min(value, *maxRaw);
    // Applied last, so this floor beats maxRaw: base 10, maximum 3 and fraction 0.5 give 5.
    if (minPercent)
        value = std::max(value, *minPercent * baseValue);
    return static_cast<float>(std::nearbyint(value * 1e5) / 1e5);
}

void TimerStat::AddModifier(ModifierPtr modifier) {
    if (!modifier || ContainsModifier(modifier))
        return;
    // The upper bound places a newcomer behind its equals, so modifiers of the same order apply as
    // they were added.
    const auto after = std::ranges::upper_bound(modifiers, modifier->order, {}, &Modifier::order);
    modifiers.insert(after, std::move(modifier));
}

bool TimerStat::RemoveModifier(const ModifierPtr& modifier) {
    return std::erase(modifiers, modifier) > 0;
}

bool TimerStat::ContainsModifier(const ModifierPtr& modifier) const {
    return std::ranges::find(modifiers, modifier) != modifiers.end();
}

bool TimerStat::RemoveAllModifiersFromSource(const void* source) {
    return std::erase_if(modifiers, [source](const ModifierPtr& each) { return each->source == source; }) > 0;
}

} // namespace duskhold
