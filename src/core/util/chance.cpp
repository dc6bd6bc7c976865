/*
 * Rolls chances and picks weighted indexes. Both pickers draw once over the total weight, then
 * walk the list and subtract each weight they pass until the draw falls within one. GachaIndex
 * does this in whole numbers and may refuse, with an optional notice.
 */
#include "core/util/chance.h"

#include <cmath>
#include <numeric>

#include "core/links.h"
#include "engine/base/random.h"

namespace duskhold::U {
namespace {

std::nullopt_t Refuse(const std::string& notice) {
    if (!notice.empty())
        CoreLinks::Windows().showNotification(notice);
    return std::nullopt;
}

} // namespace

bool IsTrigger(float chance) {
    // In single precision 0.3 x 100 is 30.000002, which would make a chance of 30 % one of 31 %.
    const float percent = std::nearbyint(chance * 100 * 100) / 100;
    // A chance of 0.125 is 12.5 percent and beats the draws 0 to 12, so a part of a percent counts
    // as a whole one.
    return chance > 0 && percent > static_cast<float>(engine::Random().Range(0, 100));
}

bool IsSuccessWithRate(float rate) {
    return rate >= engine::Random().Value();
}

std::optional<int> GachaIndex(std::span<const float> weights, const std::string& notiFail,
                              const std::string& notiFull) {
    if (weights.size() == 1)
        return 0;
    int sum = 0;
    for (const float weight : weights)
        sum += engine::Truncate(weight);
    if (sum == 0)
        return Refuse(notiFull);

    // Starts at 1, so a weight truncated to 0 cannot win. With weights 2, 3 and 5, a draw of 6
    // becomes 4, then 1, and picks index 2.
    int draw = engine::Random().Range(1, sum + 1);
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (weights[index] >= static_cast<float>(draw))
            return index;
        draw -= engine::Truncate(weights[index]);
    }
    return Refuse(notiFail);
}

int GetIndexInRate(std::span<const float> weights) {
    float draw = std::accumulate(weights.begin(), weights.end(), 0.f) * engine::Random().Value();
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (draw < weights[index])
            return index;
        draw -= weights[index];
    }
    // Also catches a draw that rounding in the subtractions has left at or above the last weight.
    return static_cast<int>(weights.size()) - 1;
}

engine::Vec2 GetRandomPositionAroundTarget(engine::Vec2 centre, float radius) {
    return centre + engine::Vec2::FromAngle(engine::Random().Range(0.f, 360.f)) * radius;
}

} // namespace duskhold::U
