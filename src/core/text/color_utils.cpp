#include "core/text/color_utils.h"

#include "core/text/format.h"
#include "engine/base/log.h"

namespace duskhold::ColorUtils {

std::string_view GetColorWithRarity(Rarity rarity) {
    switch (rarity) {
    case Rarity::Rare: return Green;
    case Rarity::Epic: return Blue;
    case Rarity::Unique: return Violet;
    case Rarity::Legendary: return Yellow;
    case Rarity::Divine: return Red;
    default: return Grey;
    }
}

engine::Color GetColorWithHex(std::string_view hexColor) {
    const std::optional<engine::Color> color = engine::Color::Parse(hexColor);
    if (!color)
        engine::Log::Fault("GetColorWithHex: Convert hex fail");
    return color.value_or(engine::Color{});
}

std::string GetStringWithColor(std::string_view hexColor, std::string_view content) {
    return engine::Color::Parse(hexColor) ? Format("<color={0}>{1}</color>", hexColor, content) : std::string(content);
}

std::string GetStringWithRarity(Rarity rarity, std::string_view content) {
    return GetStringWithColor(GetColorWithRarity(rarity), content);
}

} // namespace duskhold::ColorUtils
