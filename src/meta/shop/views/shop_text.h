/// The shop's screens take their texts from the table "shop".
#pragma once

#include <string>
#include <string_view>

#include "core/text/localization.h"

namespace duskhold {

inline std::string ShopText(std::string_view key) {
    return Localization::Get("shop", key);
}

} // namespace duskhold
