/// Every text that the player reads, by category and key, in the current language.
///
/// A category is one flat JSON object, "Localization/<culture>/<category>".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/format.h"
#include "engine/base/event.h"
#include "engine/base/name.h"

namespace duskhold {

/// Languages are saved as the numbers of the system's languages.
namespace Locale {

inline constexpr int English = 10;
inline constexpr std::string_view DefaultCulture = "en";

std::vector<int> SupportLanguages();
bool IsSupportLanguage(int language);
std::string_view GetCultureInfoByLanguage(int language, std::string_view defaultValue = DefaultCulture);

} // namespace Locale

namespace Localization {

/// On the application's bus, after the culture has changed. Labels on screen do not change by themselves.
inline constexpr engine::Event<> CultureInfoChanged = "CultureInfoChanged";

const std::string& Culture();
void SetCulture(std::string_view culture);

/// A text that the current language lacks reads "#category-key". When English lacks it too, that is a fault the first
/// time.
std::string Get(std::string_view category, std::string_view key);

/// The text with its places "{0}", "{1}" filled.
template <class First, class... Rest>
std::string Get(std::string_view category, std::string_view key, const First& first, const Rest&... rest) {
    return Format(Get(category, key), first, rest...);
}

/// The texts of one table, for a file that reads many of them: `constexpr Localization::Table
/// WheelText{"lucky_wheel"};` and then `WheelText("spin")`, or with values for its places, `WheelText("won", count)`.
struct Table {
    std::string_view category;

    std::string operator()(std::string_view key) const { return Get(category, key); }
    template <class First, class... Rest>
    std::string operator()(std::string_view key, const First& first, const Rest&... rest) const {
        return Get(category, key, first, rest...);
    }
};

/// Whether the key is a text of the game, translated or not.
bool Has(std::string_view category, std::string_view key);

enum class TextCase { None, UpperCase, LowerCase };

/// By the rules of the current language.
std::string ChangeCase(std::string_view text, TextCase textCase);

/// The text of a fixed label. Category and key may be in any case, and an empty text reads "#category_key".
std::string GetLabel(std::string_view category, std::string_view key, TextCase textCase = TextCase::None);

} // namespace Localization
} // namespace duskhold
