/*
 * Cuts a text into stretches of one colour at its tags, and builds tag removal and case changes on
 * that. The spans are views into the caller's text, so they must not outlive it; ChangeCase also
 * relies on this to find the tags between them.
 */
#include "engine/draw/text/markup.h"

#include "engine/draw/text.h"
#include "engine/draw/text/typeface.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

constexpr std::string_view opening = "<color=";
constexpr std::string_view closing = "</color>";

std::optional<Color> ColorNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, std::uint32_t> named[] = {
        {"white", 0xffffff}, {"black", 0x2b2440},  {"red", 0xf0654f},    {"green", 0x6fd04f},
        {"blue", 0x58a8f5},  {"yellow", 0xffd45e}, {"orange", 0xf0a22e}, {"grey", 0xb8b4c4},
    };
    for (const auto& [word, rgb] : named)
        if (name == word)
            return Color::Rgb(rgb);
    return Color::Parse(name);
}

template <class Change>
std::string ChangeCase(std::string_view text, Change change) {
    // Case depends on the language: in Turkish, a small i becomes a dotted capital.
    const icu::Locale locale(Typeface::Locale().c_str());
    std::string changed;
    const char* copied = text.data();
    for (const TextSpan& span : ParseMarkup(text)) {
        // Copies the tags between two spans untouched, so "a<color=red>b</color>" becomes
        // "A<color=red>B</color>" and the colour's name still matches.
        changed.append(copied, span.text.data());
        icu::UnicodeString letters = icu::UnicodeString::fromUTF8(span.text);
        change(letters, locale).toUTF8String(changed);
        copied = span.text.data() + span.text.size();
    }
    return changed.append(copied, text.data() + text.size());
}

} // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text) {
    std::vector<TextSpan> spans;
    // The bottom entry means no colour of its own. It is never popped, so there is always a last
    // one to read.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::size_t start = 0;
    const auto endSpan = [&](std::size_t end, std::size_t tagLength) {
        // Adjacent tags leave nothing between them, and no empty span is made.
        if (end > start)
            spans.push_back({text.substr(start, end - start), colors.back()});
        start = end + tagLength;
    };
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        // Looks only as far as the longest tag can reach, so a stray "<" does not search the rest
        // of a long text.
        const std::string_view ahead = text.substr(at, opening.size() + sizeof "#rrggbbaa>");
        const std::size_t end = ahead.find('>');
        if (ahead.starts_with(closing)) {
            endSpan(at, closing.size());
            // A closing tag with nothing open is still removed from the text, but changes no
            // colour.
            if (colors.size() > 1)
                colors.pop_back();
        } else if (ahead.starts_with(opening) && end != ahead.npos) {
            // A tag whose colour is unknown is no tag: it stays in the text as written.
            if (const auto color = ColorNamed(ahead.substr(opening.size(), end - opening.size()))) {
                endSpan(at, end + 1);
                colors.push_back(color);
            }
        }
    }
    endSpan(text.size(), 0);
    return spans;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : ParseMarkup(text))
        plain += span.text;
    return plain;
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, [](icu::UnicodeString& letters, const icu::Locale& in) { return letters.toUpper(in); });
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, [](icu::UnicodeString& letters, const icu::Locale& in) { return letters.toLower(in); });
}

} // namespace engine
