/*
 * Turns numbers into short display strings, and names into snake case. FormatNumber rounds first
 * and chooses its suffix from the rounded value, while MoneyConvert stays with exact integers
 * below ten thousand and divides only above that. The float form of GetValueLocalize makes its
 * text and hands it to the string form, which adds the colour.
 */
#include "core/text/number_text.h"

#include <cmath>

#include <fmt/format.h>

#include "core/text/color_utils.h"
#include "engine/base/math.h"

namespace duskhold::U {
namespace {

// Works in double. In the default rounding mode a tie goes to the even neighbour, so 2.5 with no
// decimals gives 2.
float RoundTo(float value, int decimals) {
    const double factor = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(value * factor) / factor);
}

std::string WithGroupSeparators(std::int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Goes from the right, so earlier insertions do not shift later positions. For "-100" the
    // first position is 1, which is not past the sign, so no comma follows the minus.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, ",");
    return text;
}

} // namespace

std::string FormatNumber(float value, RoundingType rounding, int decimals) {
    const bool whole = rounding == RoundingType::Rounding;
    // Adding 0 turns the -0 of a small negative value into 0.
    const float rounded = RoundTo(value, whole ? 0 : decimals) + 0.f;
    // Written as a negation so that NaN also leaves here, along with negative amounts of whatever
    // size.
    if (!(rounded >= 10000))
        return engine::ToText(rounded);

    const auto [divisor, suffix] = rounded >= 1e9f   ? std::pair(1e9f, "B")
                                   : rounded >= 1e7f ? std::pair(1e6f, "M")
                                                     : std::pair(1e3f, "K");
    // Rounding comes before the cut: with two decimals 15,996 becomes 16 and shows "16K", while
    // 15,990 stays 15.99 and is cut to "15K".
    const float quotient = RoundTo(rounded / divisor, decimals);
    return engine::ToText(whole ? std::trunc(quotient) : quotient) + suffix;
}

std::string MoneyConvert(std::int64_t money) {
    if (money < 10000)
        return WithGroupSeparators(money);
    // Millions begin at 1,000,000 here, but at ten million in FormatNumber.
    const auto [divisor, suffix] = money >= 1000000000 ? std::pair(1e9, "B")
                                   : money >= 1000000  ? std::pair(1e6, "M")
                                                       : std::pair(1e3, "K");
    const double quotient = static_cast<double>(money) / divisor;
    // Two decimals below 100 and one from there on: 1,234,567 gives "1.23M" and 123,456 gives
    // "123.5K".
    const double factor = quotient < 100 ? 100 : 10;
    return fmt::format("{}{}", std::round(quotient * factor) / factor, suffix);
}

std::string GetOperator(RequireViewType type) {
    switch (type) {
    case RequireViewType::Mul: return "x";
    case RequireViewType::Add: return "+";
    case RequireViewType::Div: return ":";
    case RequireViewType::Sub: return "- ";
    default: return "";
    }
}

std::string GetValueLocalize(float value, std::string_view type, std::string_view hexaColor) {
    return GetValueLocalize(engine::ToText(std::abs(type == "%" ? value * 100 : value)), hexaColor);
}

std::string GetValueLocalize(std::string_view value, std::string_view hexaColor) {
    return ColorUtils::GetStringWithColor(hexaColor.empty() ? ColorUtils::Green : "#" + std::string(hexaColor), value);
}

// Each ASCII capital after the first character starts a new word, so "HPMax" gives "h_p_max".
// Other characters pass unchanged.
std::string ToUnderScoreCase(std::string_view text) {
    std::string snake;
    for (const char letter : text) {
        const bool upper = letter >= 'A' && letter <= 'Z';
        if (upper && !snake.empty())
            snake += '_';
        snake += upper ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return snake;
}

} // namespace duskhold::U
