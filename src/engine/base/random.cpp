/*
 * Draws numbers and points, from two generators that share no state.
 */
#include "engine/base/random.h"

namespace engine {
namespace {

constinit Generator rules{1};
constinit Generator cosmetic{2};

} // namespace

float Generator::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Generator::Range(int low, int high) {
    if (high <= low)
        return low;
    // Widened first, since the difference of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // From 3 to 7 the span is 4, so a draw of 10 gives 5.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

Vec2 Generator::InsideUnitCircle() {
    // Without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    return Vec2::FromAngle(Range(0.f, 360.f)) * radius;
}

Generator& Random() {
    return rules;
}

Generator& CosmeticRandom() {
    return cosmetic;
}

void SeedRandom(std::uint64_t seed) {
    rules = Generator(seed);
    cosmetic = Generator(~seed);
}

} // namespace engine
