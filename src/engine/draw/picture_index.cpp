/*
 * Reads the index in two stages. A single forward pass over the text accepts one narrow form of
 * JSON and gives up at the first thing it does not expect, without saying what. The general reader
 * then starts from the beginning of the same text, and either accepts it or throws an error that
 * explains the trouble. Whatever the quick pass accepts must therefore mean the same to the
 * general reader, and when in doubt it has to refuse.
 */
#include "engine/draw/picture_index.h"

#include <charconv>

namespace engine::PictureIndex {
namespace {

/// The index in the form that the art build writes, read without building a tree of it first.
class QuickIndex {
public:
    static std::optional<Rows> Read(std::string_view text) {
        QuickIndex index{text};
        Rows rows;
        if (!index.Take('{'))
            return std::nullopt;
        if (!index.Take('}')) {
            do {
                // Each call moves the cursor on, so the order of these conditions is the grammar
                // itself. After a comma a path must follow, which refuses a trailing comma.
                auto path = index.String();
                Row row;
                if (!path || !index.Take(':') || !index.ReadRow(row))
                    return std::nullopt;
                // Copied, because `path` is a view into the text and the rows may outlive it.
                rows.emplace_back(std::string(*path), std::move(row));
            } while (index.Take(','));
            if (!index.Take('}'))
                return std::nullopt;
        }
        // Only white space may follow the closing brace.
        index.Space();
        return index.at == text.size() ? std::optional(std::move(rows)) : std::nullopt;
    }

private:
    explicit QuickIndex(std::string_view text) : text(text) {}

    void Space() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
            ++at;
    }
    // A failed attempt skips white space but nothing else, so the caller can go on to try another
    // character.
    bool Take(char wanted) {
        Space();
        if (at == text.size() || text[at] != wanted)
            return false;
        ++at;
        return true;
    }
    bool Digits() {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at > start;
    }
    /// Plain printable ASCII without escapes, as paths and field names are.
    std::optional<std::string_view> String() {
        if (!Take('"'))
            return std::nullopt;
        for (const std::size_t start = at; at < text.size(); ++at) {
            const auto letter = static_cast<unsigned char>(text[at]);
            // The length is taken before `at` steps over the closing quote, so `"size"` gives 4
            // letters and leaves the cursor behind the quote.
            if (letter == '"')
                return text.substr(start, at++ - start);
            if (letter < 0x20 || letter >= 0x80 || letter == '\\')
                return std::nullopt;
        }
        return std::nullopt;
    }
    /// JSON's own form of a number, read as the general reader does: a fraction is correctly rounded either way, but
    /// a whole number goes to a float straight from its integer, which only a double of at most 15 digits matches.
    std::optional<float> Number() {
        Space();
        const std::size_t start = at;
        if (at < text.size() && text[at] == '-')
            ++at;
        // A leading zero stands alone, as JSON demands. Of `012` just the 0 is taken, and the
        // caller then fails on the 1, where it wants a comma or a bracket.
        if (at < text.size() && text[at] == '0')
            ++at;
        else if (!Digits())
            return std::nullopt;
        bool whole = true;
        if (at < text.size() && text[at] == '.') {
            ++at;
            whole = false;
            if (!Digits())
                return std::nullopt;
        }
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            whole = false;
            if (at < text.size() && (text[at] == '+' || text[at] == '-'))
                ++at;
            if (!Digits())
                return std::nullopt;
        }
        double value = 0;
        // The length includes a minus sign, so a negative whole number may have 14 digits here. Up
        // to this length a double holds the integer exactly and the cast rounds once: 16777217
        // becomes 16777216, as it does straight from an integer.
        if ((whole && at - start > 15) ||
            std::from_chars(text.data() + start, text.data() + at, value).ptr != text.data() + at)
            return std::nullopt;
        return static_cast<float>(value);
    }
    std::optional<std::vector<float>> Numbers() {
        std::vector<float> numbers;
        if (!Take('['))
            return std::nullopt;
        // An empty list is accepted here; `ReadRow` decides which counts fit a field.
        if (Take(']'))
            return numbers;
        do {
            const std::optional<float> number = Number();
            if (!number)
                return std::nullopt;
            numbers.push_back(*number);
        } while (Take(','));
        return Take(']') ? std::optional(std::move(numbers)) : std::nullopt;
    }
    /// A size and a pivot of two numbers each, and perhaps a border, each once.
    bool ReadRow(Row& row) {
        bool sized = false, pivoted = false, bordered = false;
        // An empty row is refused at once, as it lacks the size and the pivot.
        if (!Take('{') || Take('}'))
            return false;
        do {
            const std::optional<std::string_view> field = String();
            std::optional<std::vector<float>> numbers;
            if (!field || !Take(':') || !(numbers = Numbers()))
                return false;
            const bool pair = numbers->size() == 2;
            // The flag is exchanged only once the name and the count fit. A second `size` finds it
            // already set, matches no other branch and ends in the refusal, as do an unknown field
            // and a pivot of three numbers.
            if (*field == "size" && pair && !std::exchange(sized, true))
                row.size = {(*numbers)[0], (*numbers)[1]};
            else if (*field == "pivot" && pair && !std::exchange(pivoted, true))
                row.pivot = {(*numbers)[0], (*numbers)[1]};
            else if (*field == "border" && !std::exchange(bordered, true))
                row.border = std::move(*numbers);
            else
                return false;
        } while (Take(','));
        return Take('}') && sized && pivoted;
    }

    // Borrowed from the caller for the length of one `Read`. `at` never passes its end, since each
    // read of a character tests that first.
    std::string_view text;
    std::size_t at = 0;
};

} // namespace

// An empty result means that the form is different, not that the text is wrong.
std::optional<Rows> ReadQuickly(std::string_view text) {
    return QuickIndex::Read(text);
}

Rows Read(std::string_view text, const std::string& file) {
    if (std::optional<Rows> rows = ReadQuickly(text))
        return std::move(*rows);
    Json json;
    try {
        json = Json::Parse(text);
    } catch (const DataError& error) {
        // The parser is given the text alone, so the file's name is put in front of its message
        // here.
        throw DataError(file + ": " + error.what());
    }
    Rows rows;
    for (const auto& [path, member] : detail::MembersOf(json, {Strictness::Strict, file}))
        rows.emplace_back(path, FromJson<Row>(member, Strictness::Strict, path));
    return rows;
}

} // namespace engine::PictureIndex
