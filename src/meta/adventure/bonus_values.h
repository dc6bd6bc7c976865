/// The four values `a` to `d` of an adventure row (a blessing, a curse, a shrine or a relic), each with a display
/// kind: "%" for a fraction shown as a percentage. The values carry the sign with which they act (a curse that lowers
/// an attack is negative); the texts show them without it, and supply the sign and the "%" in their words.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

namespace duskhold {

struct BonusValues {
    float a = 0;
    std::string aType;
    float b = 0;
    std::string bType;
    float c = 0;
    std::string cType;
    float d = 0;
    std::string dType;

    /// `a` to `d`; 0 past the fourth.
    float Value(std::size_t index) const;
    /// The four values for a text, each without its sign, times 100 for "%", in the colour `hexa` (without "#").
    std::array<std::string, 4> Texts(std::string_view hexa) const;
    /// The text `key` of the table `category`, filled in with `Texts(hexa)`.
    std::string Words(std::string_view category, std::string_view key, std::string_view hexa) const;
};
BOOST_DESCRIBE_STRUCT(BonusValues, (), (a, aType, b, bType, c, cType, d, dType))

} // namespace duskhold
