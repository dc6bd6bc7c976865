/// The named colours of interface texts, and the rich-text tag that applies them.
#pragma once

#include <string>
#include <string_view>

#include "core/base/enums.h"
#include "engine/base/math.h"

namespace duskhold::ColorUtils {

inline constexpr char Color1[] = "#FFFFFF";
inline constexpr char Color2[] = "#A7B7E0";
inline constexpr char Color3[] = "#78DB5C";
inline constexpr char Color4[] = "#7B7B7B";
inline constexpr char Color5[] = "#CB1000";
inline constexpr char Color6[] = "#5E5E5E";
inline constexpr char BLUE_GAME_STAT[] = "#684424";
inline constexpr char ColorLockMap[] = "#808080";
inline constexpr char Grey[] = "#E7E7E7";
inline constexpr char GreySoft[] = "#E5E5E5";
inline constexpr char Violet[] = "#E500EF";
inline constexpr char Blue[] = "#00C6FF";
inline constexpr char Yellow[] = "#CCBF14";
inline constexpr char Orange[] = "#CD7515";
inline constexpr char Red[] = "#A92642";
inline constexpr char Green[] = "#43A926";
inline constexpr char GreenSoft[] = "#8cdb79";

/// White when the text is no colour.
engine::Color GetColorWithHex(std::string_view hexColor);

/// The content stays untagged when `hexColor` is no colour.
std::string GetStringWithColor(std::string_view hexColor, std::string_view content);

} // namespace duskhold::ColorUtils
