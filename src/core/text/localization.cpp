/*
 * Looks texts up in JSON tables that are read on first use and kept in two caches, one for English
 * and one for the current culture. A lookup goes through the English table first and, in another
 * culture, answers from the translated one; Get turns a miss into a visible placeholder.
 * SetCulture drops the translated cache, so later lookups read the new culture's files. The state
 * is shared by the whole process and has no lock.
 */
#include "core/text/localization.h"

#include <map>
#include <set>
#include <stdexcept>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/events/events.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/draw/text.h"

namespace duskhold {
namespace {

struct Language {
    int number;
    std::string_view culture;
};

// Several numbers may share a culture: 6 and 40 both give "zh-CN". Saved settings hold these
// numbers, so an entry's number must stay as it is.
constexpr Language languages[] = {
    {0, "af"},  {1, "ar"},  {2, "eu"},  {3, "be"},  {4, "bg"},  {5, "ca"},  {6, "zh-CN"}, {40, "zh-CN"}, {41, "zh-TW"},
    {7, "cs"},  {8, "da"},  {9, "nl"},  {10, "en"}, {11, "et"}, {12, "fo"}, {13, "fi"},   {14, "fr"},    {15, "de"},
    {16, "el"}, {17, "he"}, {18, "hu"}, {19, "is"}, {20, "id"}, {21, "it"}, {22, "ja"},   {23, "ko"},    {24, "lv"},
    {25, "lt"}, {26, "no"}, {27, "pl"}, {28, "pt"}, {29, "ro"}, {30, "ru"}, {31, "hr"},   {32, "sk"},    {33, "sl"},
    {34, "es"}, {35, "sv"}, {36, "th"}, {37, "tr"}, {38, "uk"}, {39, "vi"},
};
// Not in the table, so it falls back like any unlisted number; it only selects the wording of the
// warning.
constexpr int unknownLanguage = 43;

using Table = std::map<std::string, std::string, std::less<>>;
using Tables = std::map<std::string, Table, std::less<>>;

std::string culture(Locale::DefaultCulture);
Tables translated;
Tables english;
// Placeholders already logged, so a label that is drawn again and again reports its missing text
// once.
std::set<std::string> reportedMissing;

// Turns a backslash followed by "n", two characters in the loaded text, into one real line break.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;)
        text.replace(at, 2, "\n");
    return text;
}

// The folder for "zh-CN" is "zhcn"; other cultures use their own name. An absent file gives an
// empty table.
Table ReadTable(std::string_view ofCulture, std::string_view category) {
    const std::string path = Format("Localization/{0}/{1}", ofCulture == "zh-CN" ? "zhcn" : ofCulture, category);
    Table table;
    engine::Log::Guarded(path, [&] {
        const std::optional<engine::Json> json = engine::Assets::ReadJson(path);
        if (!json)
            return;
        const engine::Place file{engine::Strictness::Strict, path};
        for (const auto& [key, value] : engine::detail::MembersOf(*json, file)) {
            std::string text;
            engine::ReadValue(value, text, file.Member(key));
            table[key] = WithLineBreaks(std::move(text));
        }
    });
    return table;
}

// The pointer leads into the cached table and stays good until that cache is cleared, which for
// translations is the next change of culture.
const std::string* FindIn(Tables& tables, std::string_view ofCulture, std::string_view category, std::string_view key) {
    auto table = tables.find(category);
    if (table == tables.end())
        table = tables.emplace(category, ReadTable(ofCulture, category)).first;
    const auto text = table->second.find(key);
    return text == table->second.end() ? nullptr : &text->second;
}

const std::string* FindInEnglish(std::string_view category, std::string_view key) {
    if (category.empty())
        throw std::invalid_argument("category is empty");
    return FindIn(english, Locale::DefaultCulture, category, key);
}

/// In the current language only: a text not yet translated is shown by its key, so that it is seen and not mistaken.
const std::string* Find(std::string_view category, std::string_view key) {
    // Done in every culture, so an empty category throws whatever the language. In English this is
    // already the answer, and the translated cache stays unused.
    const std::string* inEnglish = FindInEnglish(category, key);
    return culture == Locale::DefaultCulture ? inEnglish : FindIn(translated, culture, category, key);
}

// Changes A to Z only, so table names and keys do not depend on the language's case rules, and the
// bytes of other UTF-8 letters stay intact.
std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return lower;
}

} // namespace

std::vector<int> Locale::SupportLanguages() {
    std::vector<int> numbers;
    for (const Language& language : languages)
        numbers.push_back(language.number);
    return numbers;
}

bool Locale::IsSupportLanguage(int language) {
    return std::ranges::find(languages, language, &Language::number) != std::end(languages);
}

std::string_view Locale::GetCultureInfoByLanguage(int language, std::string_view defaultValue) {
    if (const auto* found = std::ranges::find(languages, language, &Language::number); found != std::end(languages))
        return found->culture;
    engine::Log::Warning(language == unknownLanguage ? "The system language of this application is Unknown"
                                                     : "The system language of this application cannot be found!");
    // An unlisted number such as 99 ends here and, with the default argument, gives "en".
    return defaultValue;
}

const std::string& Localization::Culture() {
    return culture;
}

void Localization::SetCulture(std::string_view newCulture) {
    if (newCulture.empty() || newCulture == culture)
        return;
    // The cache is keyed by category alone, so old tables would otherwise be served as the new
    // culture's. The English ones stay valid.
    translated.clear();
    culture = newCulture;
    // Japanese, Korean and the two Chinese share characters that each draws in its own way.
    engine::Fonts::SetLanguage(culture);
    engine::Log::Info("language: " + culture);
    // Sent last, so a listener that fetches its texts again already gets the new language.
    AppBus().Emit(CultureInfoChanged);
}

std::string Localization::Get(std::string_view category, std::string_view key) {
    if (const std::string* text = Find(category, key))
        return *text;
    // Category "shop" and key "buy" give "#shop-buy".
    std::string placeholder = Format("#{0}-{1}", category, key);
    // Only a text that English lacks as well is a fault; translations come table by table.
    if (!FindInEnglish(category, key) && reportedMissing.insert(placeholder).second)
        engine::Log::Fault("there is no text " + placeholder);
    return placeholder;
}

bool Localization::Has(std::string_view category, std::string_view key) {
    return Find(category, key) != nullptr || FindInEnglish(category, key) != nullptr;
}

std::string Localization::ChangeCase(std::string_view text, TextCase textCase) {
    if (textCase == TextCase::None)
        return std::string(text);
    const icu::Locale locale(culture.c_str());
    icu::UnicodeString wide = icu::UnicodeString::fromUTF8(text);
    std::string changed;
    // The locale matters: in Turkish a small "i" becomes a dotted capital. The conversion appends
    // to `changed` and returns a reference to it, which is copied on return.
    return (textCase == TextCase::UpperCase ? wide.toUpper(locale) : wide.toLower(locale)).toUTF8String(changed);
}

std::string Localization::GetLabel(std::string_view category, std::string_view key, TextCase textCase) {
    // A missing text is not empty here, since Get returns its placeholder. For "Shop" and "Buy", a
    // missing entry reads "#shop-buy" before any change of case, and an entry that exists but is
    // empty reads "#Shop_Buy".
    const std::string text = Get(AsciiLower(category), AsciiLower(key));
    return text.empty() ? Format("#{0}_{1}", category, key) : ChangeCase(text, textCase);
}

} // namespace duskhold
