#include "engine/base/random.h"

namespace engine {
namespace {

constinit Generator rules{1};
constinit Generator cosmetic{2};

} // namespace

std::uint64_t Generator::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float Generator::Value() {
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

float Generator::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Generator::Range(int low, int high) {
    if (high <= low)
        return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

Vec2 Generator::InsideUnitCircle() {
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
