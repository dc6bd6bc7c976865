// Every language that the game ships says what English says: the same keys, the same places and colour tags, and only
// letters that one of the game's fonts can draw.
#include "engine/data/assets.h"
#include "engine/data/json.h"
#include "engine/draw/text.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <unicode/utf8.h>

namespace test {
namespace {

using Table = std::map<std::string, std::string>;
/// By category, then culture.
using Shelf = std::map<std::string, std::map<std::string, Table>>;

/// Languages whose every table is written. Any other language may have only some tables, but each of them whole.
const std::set<std::string> finished{"de", "es", "fr", "id", "ja", "ko", "ru", "th", "vi", "zhcn"};

/// The places "{0}" and the colour tags of a text, sorted, since a translation may have to reorder them.
std::multiset<std::string> MarksOf(const std::string& text) {
    // Static, so that the pattern is compiled once and not for each text. A tag is matched with
    // its value, which makes "<color=red>" and "<color=yellow>" different marks.
    static const std::regex mark(R"(\{[0-9]+\}|</?color[^>]*>)");
    // A multiset keeps repeats: "{0} {0}" yields two marks, so a translation with a single "{0}"
    // does not match it.
    std::multiset<std::string> marks;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), mark); found != std::sregex_iterator(); ++found)
        marks.insert(found->str());
    return marks;
}

// Puts the marks in one string for a message, in their sorted order: closing tags, then opening
// tags, then places, as in "</color><color=red>{0}". Without marks it says "none", so that the
// message has no gap.
std::string Joined(const std::multiset<std::string>& marks) {
    std::string joined;
    for (const std::string& mark : marks)
        joined += mark;
    return joined.empty() ? "none" : joined;
}

/// The first letter that no font has, or a note of bytes that are not UTF-8.
std::optional<std::string> Undrawable(const std::string& text) {
    // U8_NEXT works on unsigned bytes with signed 32-bit offsets, hence this cast and the next.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    // The loop has no step of its own: U8_NEXT moves `at` past the letter it decodes.
    for (std::int32_t at = 0; at < length;) {
        // Kept because the macro moves `at`; the messages need where the letter began and, from
        // the difference, how many bytes it takes.
        const std::int32_t start = at;
        UChar32 letter = 0;
        U8_NEXT(bytes, at, length, letter);
        // U8_NEXT gives a negative letter for malformed bytes. For "Hola\xff" that happens at
        // offset 4, after four letters of one byte each.
        if (letter < 0)
            return fmt::format("bytes that are not UTF-8 at {}", start);
        // Control characters below 0x20, such as a line break, need no glyph and are passed over.
        if (letter >= 0x20 && !engine::Fonts::HasCharacter(static_cast<char32_t>(letter)))
            return fmt::format("U+{:04X} '{}', which no font has", letter, text.substr(start, at - start));
    }
    return std::nullopt;
}

/// What is wrong with one language's table of a category, measured against English.
std::vector<std::string> FaultsOf(std::string_view culture, std::string_view category, const Table& english,
                                  const Table& translated) {
    std::vector<std::string> faults;
    const auto fault = [&](std::string_view key, std::string_view what) {
        faults.push_back(fmt::format("{}/{} {}: {}", culture, category, key, what));
    };
    // Undrawable asks the fonts without naming a language, so the language has to be set before
    // the letters are checked.
    engine::Fonts::SetLanguage(culture);
    for (const auto& [key, text] : english) {
        const auto found = translated.find(key);
        if (found == translated.end()) {
            fault(key, "missing");
            // There is no text to compare, and `found` must not be dereferenced.
            continue;
        }
        // A text that is empty in English too may stay empty.
        if (found->second.empty() && !text.empty())
            fault(key, "empty");
        if (const auto want = MarksOf(text), have = MarksOf(found->second); want != have)
            fault(key, fmt::format("has {} where English has {}", Joined(have), Joined(want)));
    }
    // The second pass goes over the translated keys, so a text under a key that English lacks has
    // its letters checked as well. Its faults come after those of the first pass, an order that
    // the test of this function relies on.
    for (const auto& [key, text] : translated) {
        if (!english.contains(key))
            fault(key, "not in English");
        if (const auto letter = Undrawable(text))
            fault(key, *letter);
    }
    // The language of the fonts is global; without this, whatever runs next would start with the
    // last culture checked.
    engine::Fonts::SetLanguage("en");
    return faults;
}

/// Every table under "Localization/", by category and culture.
Shelf ShippedTables() {
    Shelf shelf;
    for (const std::string& path : engine::Assets::List("Localization")) {
        // sizeof counts the closing zero of the literal, so it is 13, just the length of
        // "Localization/". In "Localization/de/common" the next slash is at 15, the culture is the
        // 15 - 13 = 2 characters from 13, and the category starts at 16.
        const std::size_t slash = path.find('/', sizeof "Localization");
        const std::string culture = path.substr(sizeof "Localization", slash - sizeof "Localization");
        // Creates the entry before any member is read, so a table without members still counts as
        // present and then has each English key reported as missing.
        Table& table = shelf[path.substr(slash + 1)][culture];
        // Held in a local for the whole turn of the loop, because `members` points into it.
        const engine::Json json = *engine::Assets::ReadJson(path);
        const auto* members = json.If<engine::Json::Members>();
        if (!members)
            throw engine::DataError(path + " is no object");
        for (const auto& [key, value] : *members) {
            const auto* text = value.If<std::string>();
            if (!text)
                throw engine::DataError(fmt::format("{}: {} is no text", path, key));
            table[key] = *text;
        }
    }
    return shelf;
}

TEST(Translations, SayWhatTheEnglishSaysWithTheSameKeysPlacesAndTagsInLettersTheFontsHave) {
    const Shelf shelf = ShippedTables();
    // Without this, a list that came back empty would leave no faults and the test would pass
    // having compared nothing.
    ASSERT_TRUE(shelf.contains("common"));
    std::vector<std::string> faults;
    for (const auto& [category, cultures] : shelf) {
        const auto english = cultures.find("en");
        if (english == cultures.end()) {
            faults.push_back(category + " has no English table");
            continue;
        }
        // English is measured against itself as well. Its keys and marks then agree by definition,
        // so just its letters can be at fault.
        for (const auto& [culture, table] : cultures) {
            const std::vector<std::string> more = FaultsOf(culture, category, english->second, table);
            faults.insert(faults.end(), more.begin(), more.end());
        }
        for (const std::string& culture : finished)
            if (!cultures.contains(culture))
                faults.push_back(fmt::format("{} has no table {}", culture, category));
    }
    // Faults are gathered over all tables first, so that one run shows them together instead of
    // stopping at the first.
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST(Translations, AMissingKeyAChangedMarkAndALetterWithoutAFontAreCaught) {
    const Table english{{"wave", "Wave {0}/{1}"}, {"gold", "<color=yellow>{0}</color> gold"}, {"hi", "Hello"}};
    struct Case {
        std::string culture;
        Table translated;
        std::vector<std::string> faults;
    };
    // Expected faults stand in the order FaultsOf finds them: by English key (gold, hi, wave),
    // then by translated key, which is why "old" comes last for "fr". The first three cases must
    // pass: "de" swaps {0} and {1} and moves a tag, and sorted marks allow that.
    const Case cases[] = {
        {"de", {{"wave", "Welle {1} von {0}"}, {"gold", "{0} <color=yellow>Gold</color>"}, {"hi", "Hallo"}}, {}},
        {"ja", {{"wave", "ウェーブ {0}/{1}"}, {"gold", "<color=yellow>{0}</color>ゴールド"}, {"hi", "やあ"}}, {}},
        {"th", {{"wave", "คลื่น {0}/{1}"}, {"gold", "<color=yellow>{0}</color> ทอง"}, {"hi", "สวัสดี"}}, {}},
        {"fr",
         {{"wave", "Vague {0}"}, {"gold", "<color=red>{0}</color> or"}, {"hi", ""}, {"old", "Vieux"}},
         {"fr/t gold: has </color><color=red>{0} where English has </color><color=yellow>{0}", "fr/t hi: empty",
          "fr/t wave: has {0} where English has {0}{1}", "fr/t old: not in English"}},
        {"ru",
         {{"wave", "Волна {0}/{1}"}, {"hi", "Привет 🏰"}},
         {"ru/t gold: missing", "ru/t hi: U+1F3F0 '🏰', which no font has"}},
        {"es",
         {{"wave", "Oleada {0}/{1}"}, {"gold", "<color=yellow>{0}</color> oro"}, {"hi", "Hola\xff"}},
         {"es/t hi: bytes that are not UTF-8 at 4"}},
    };
    for (const Case& test : cases)
        EXPECT_THAT(FaultsOf(test.culture, "t", english, test.translated), testing::ElementsAreArray(test.faults))
            << test.culture;
}

} // namespace
} // namespace test
