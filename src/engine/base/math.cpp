/*
 * Writes floats as text and reads colours from text.
 */
#include "engine/base/math.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {

std::string ToText(float value) {
    // Also catches negative zero, which would print as "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end)
        return std::nullopt;
    // The last byte is alpha: "#ff000080" gives 128 / 255, about 0.5.
    return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, static_cast<float>(hex & 255) / 255);
}

} // namespace engine
