/// Numbers as the interface shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/enum.h"

namespace duskhold {

enum class RoundingType { Rounding, NotRounding };
BOOST_DEFINE_ENUM_CLASS(RequireViewType, None, Mul, Add, Div, Sub)

namespace U {

/// Shortens from ten thousand with K, from ten million with M and from a billion with B. `Rounding` gives whole
/// numbers, `NotRounding` up to `decimals` places.
std::string FormatNumber(float value, RoundingType rounding = RoundingType::Rounding, int decimals = 2);

/// "9,999", "15K", "1.23M".
std::string MoneyConvert(std::int64_t money);

/// The sign in front of an amount.
std::string GetOperator(RequireViewType type);

/// The magnitude in a colour tag, times 100 when `type` is "%"; the sign itself is not added. `hexaColor` comes without
/// its "#", and is green when empty.
std::string GetValueLocalize(float value, std::string_view type = {}, std::string_view hexaColor = {});
std::string GetValueLocalize(std::string_view value, std::string_view hexaColor = {});

/// "MoneyType" gives "money_type".
std::string ToUnderScoreCase(std::string_view text);

} // namespace U
} // namespace duskhold
