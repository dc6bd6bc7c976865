/*
 * Both functions test the text with the same parser but fail differently: GetColorWithHex logs a
 * fault and returns a default colour, while GetStringWithColor quietly returns the bare content.
 */
#include "core/text/color_utils.h"

#include "core/text/format.h"
#include "engine/base/log.h"

namespace duskhold::ColorUtils {

engine::Color GetColorWithHex(std::string_view hexColor) {
    const std::optional<engine::Color> color = engine::Color::Parse(hexColor);
    if (!color)
        engine::Log::Fault("GetColorWithHex: Convert hex fail");
    return color.value_or(engine::Color{});
}

std::string GetStringWithColor(std::string_view hexColor, std::string_view content) {
    return engine::Color::Parse(hexColor) ? Format("<color={0}>{1}</color>", hexColor, content) : std::string(content);
}

} // namespace duskhold::ColorUtils
