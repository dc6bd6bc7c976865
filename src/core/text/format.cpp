/*
 * Copies the pattern in one pass and swaps in arguments on the way. Inserted text is not scanned
 * again, so an argument that itself contains "{0}" appears as written.
 */
#include "core/text/format.h"

#include <charconv>

#include "engine/base/math.h"

namespace duskhold {

FormatArgument::FormatArgument(float number) : text(engine::ToText(number)) {}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        if (*at == '{') {
            std::size_t place = 0;
            const auto [after, error] = std::from_chars(at + 1, end, place);
            // "{}", "{x}", "{1" and a number past the last argument all fail here, and the brace
            // is copied like any other character.
            if (error == std::errc{} && after != end && *after == '}' && place < arguments.size()) {
                text += arguments[place].text;
                // Stops on the closing brace; the loop's increment steps over it.
                at = after;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

} // namespace duskhold
