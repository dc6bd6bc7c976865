/// Chance. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/math.h"

namespace engine {

class Generator {
public:
    explicit constexpr Generator(std::uint64_t seed = 1) : state(seed) {}

    // Inline, since a crowded frame draws thousands of sparks, each from a few draws.
    std::uint64_t Next() {
        std::uint64_t bits = state += Step;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }
    /// From 0 up to, but without, 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    /// Passes over one draw, as `Next` would, without working out what it would have drawn.
    void Skip() { state += Step; }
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
    static constexpr std::uint64_t Step = 0x9e3779b97f4a7c15;

    std::uint64_t state;
};

/// The generator of the rules.
Generator& Random();
/// The generator of sparks and sways, kept apart so that what is drawn never changes what happens.
Generator& CosmeticRandom();
void SeedRandom(std::uint64_t seed);

} // namespace engine
