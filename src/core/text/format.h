/// Fills the numbered places of a text: `Format("Wave {0} of {1}", 3, 10)`.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace duskhold {

/// A text or a number, as the player reads it.
struct FormatArgument {
    FormatArgument(std::string text) : text(std::move(text)) {}
    FormatArgument(std::string_view text) : text(text) {}
    FormatArgument(const char* text) : text(text) {}
    FormatArgument(std::integral auto number) : text(std::to_string(number)) {}
    FormatArgument(float number);
    FormatArgument(double number) : FormatArgument(static_cast<float>(number)) {}

    std::string text;
};

/// Patterns come from translators, so none is an error: a place without an argument stays as it is written.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

} // namespace duskhold
