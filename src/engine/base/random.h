/// Chance. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/math.h"

namespace engine {

class Generator {
public:
    explicit constexpr Generator(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Next();
    /// From 0 up to, but without, 1.
    float Value();
    float Range(float low, float high);
    /// From `low` up to, but without, `high`; `low` when that range is empty.
    int Range(int low, int high);
    Vec2 InsideUnitCircle();

    template <class List>
    void Shuffle(List& list) {
        for (int left = static_cast<int>(list.size()); left > 1; --left)
            std::swap(list[left - 1], list[Range(0, left)]);
    }

private:
    std::uint64_t state;
};

/// The generator of the rules.
Generator& Random();
/// The generator of sparks and sways, kept apart so that what is drawn never changes what happens.
Generator& CosmeticRandom();
void SeedRandom(std::uint64_t seed);

} // namespace engine
