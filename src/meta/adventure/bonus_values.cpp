/*
 * Turns the four values of a row into the strings its description needs. `Words` calls `Texts`,
 * which formats each value by its own kind, then passes the four in order as the arguments of the
 * localized text.
 */
#include "meta/adventure/bonus_values.h"

#include "core/text/localization.h"
#include "core/text/number_text.h"

namespace duskhold {

float BonusValues::Value(std::size_t index) const {
    switch (index) {
    case 0: return a;
    case 1: return b;
    case 2: return c;
    case 3: return d;
    default: return 0;
    }
}

std::array<std::string, 4> BonusValues::Texts(std::string_view hexa) const {
    return {U::GetValueLocalize(a, aType, hexa), U::GetValueLocalize(b, bType, hexa),
            U::GetValueLocalize(c, cType, hexa), U::GetValueLocalize(d, dType, hexa)};
}

std::string BonusValues::Words(std::string_view category, std::string_view key, std::string_view hexa) const {
    const std::array<std::string, 4> texts = Texts(hexa);
    return Localization::Get(category, key, texts[0], texts[1], texts[2], texts[3]);
}

} // namespace duskhold
