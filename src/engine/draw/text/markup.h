/// Colour tags in a text. Whatever is not a well-formed tag is shown as it stands.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A stretch of the text between tags. Without a colour it has the style's.
struct TextSpan {
    std::string_view text;
    std::optional<Color> color;
};

/// The spans point into `text`.
std::vector<TextSpan> ParseMarkup(std::string_view text);

} // namespace engine
