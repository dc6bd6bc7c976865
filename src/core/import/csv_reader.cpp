/*
 * Turns the text of a sheet into rows of cells, maps its headers to field names and converts cells
 * into typed values. `ParseCsv` comes first. A `Sheet` built from its rows keeps them along with
 * the column of each field name; the templates in the header ask it which rows begin a record or a
 * list element and what a cell holds, and the `SetValue` overloads write the fields. `IdValues`
 * serves sheets with one field per row and needs no `Sheet`.
 */
#include "core/import/csv_reader.h"

#include <charconv>

#include "core/text/format.h"

namespace duskhold {

bool DefineData::IsInDefineCollection(std::string_view csvReimport) const {
    // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    // "Collection/idle/camp" matches "camp.csv".
    return assetPath.substr(assetPath.rfind('/') + 1) + ".csv" == csvReimport;
}

// The pointer leads into `dataGroups`, so it is good only while that list is unchanged.
const DefineData* DefineCollection::GetDefineCollectionData(std::string_view csvReimport) const {
    for (const DefineData& definition : dataGroups)
        if (definition.IsInDefineCollection(csvReimport))
            return &definition;
    engine::Log::Warning(Format("Warning! Not exist DefineDataCollection, check out csvReimport: {0}", csvReimport));
    return nullptr;
}

namespace CsvReader {
namespace {

bool IsUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

char ToUpper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts(1);
    for (const char letter : text) {
        if (separators.find(letter) == separators.npos)
            parts.back() += letter;
        else
            parts.emplace_back();
    }
    return parts;
}

/// Reads from behind the opening quote, and leaves `text` behind the closing one.
void ReadQuoted(std::string_view& text, std::string& cell) {
    while (!text.empty()) {
        // Each of these pairs takes two characters and gives one, so an escaped quote does not end
        // the cell.
        const bool escaped = text.starts_with("\\\"") || text.starts_with("\"\"") || text.starts_with("\\n");
        const char letter = text[escaped ? 1 : 0];
        text.remove_prefix(escaped ? 2 : 1);
        if (!escaped && letter == '"')
            return;
        cell += escaped && letter == 'n' ? '\n' : letter;
    }
}

void WarnOfCell(std::string_view name, const std::string& cell) {
    engine::Log::Warning(Format("value: {0} -------- field: {1}", cell, name));
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

template <class Number>
void SetNumber(Number& field, std::string_view name, const std::string& cell) {
    std::optional<Number> number = cell.empty() ? 0 : Parse<Number>(cell);
    // An integer field takes a decimal by rounding it: "2.6" fails to parse as an integer above
    // and becomes 3 here. In the default rounding mode a half goes to the even neighbour, so "2.5"
    // gives 2.
    if constexpr (std::is_integral_v<Number>)
        if (const auto fraction = Parse<float>(cell); fraction && cell.find('.') != cell.npos)
            number = engine::Truncate<Number>(std::nearbyint(*fraction));
    if (number)
        field = *number;
    else
        WarnOfCell(name, cell);
}

} // namespace

Rows ParseCsv(std::string_view text, char separator) {
    Rows rows;
    std::vector<std::string> row;
    std::string cell;
    const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
    const auto endRow = [&] {
        // The last cell is kept only if it has text, so the line "a," makes a row of one cell. The
        // second half of "\r\n" finds nothing to end and adds no row.
        if (!cell.empty())
            endCell();
        if (!row.empty() && std::ranges::count(row, "/") + std::ranges::count(row, "//") == 0)
            rows.push_back(row);
        row.clear();
    };

    while (!text.empty()) {
        const char letter = text.front();
        text.remove_prefix(1);
        if (letter == '\r' || letter == '\n') {
            endRow();
        } else if (letter == separator) {
            endCell();
        } else if (letter == '"') {
            ReadQuoted(text, cell);
            endCell();
            // The quoted cell is closed already; its separator, if left, would add an empty cell
            // behind it.
            text.remove_prefix(text.starts_with(separator) ? 1 : 0);
        } else {
            cell += letter;
        }
    }
    endRow();
    return rows;
}

std::string ConvertSnakeCaseToCamelCase(std::string_view snakeCase) {
    std::string camel;
    for (std::string& word : Split(snakeCase, "_")) {
        // Empty words from leading or doubled underscores add nothing: "_max_hp" gives "maxHp".
        if (!word.empty() && !camel.empty())
            word.front() = ToUpper(word.front());
        camel += word;
    }
    return camel;
}

namespace detail {

void SetValue(std::string& field, std::string_view, const std::string& cell) {
    field = cell;
}

void SetValue(bool& field, std::string_view name, const std::string& cell) {
    std::string word = cell;
    std::ranges::transform(word, word.begin(), ToUpper);
    if (word.empty() || word == "FALSE" || word == "TRUE")
        field = word == "TRUE";
    else
        WarnOfCell(name, cell);
}

void SetValue(int& field, std::string_view name, const std::string& cell) {
    SetNumber(field, name, cell);
}

void SetValue(std::int64_t& field, std::string_view name, const std::string& cell) {
    SetNumber(field, name, cell);
}

void SetValue(float& field, std::string_view name, const std::string& cell) {
    SetNumber(field, name, cell);
}

void SetValue(double& field, std::string_view name, const std::string& cell) {
    SetNumber(field, name, cell);
}

std::vector<std::string> SplitList(const std::string& cell) {
    if (cell.empty())
        return {};
    const std::vector<std::string> parts = Split(cell, ",~");
    // The bar is tried only when no comma or tilde was found: "1|2" gives "1" and "2", but "a|b,c"
    // gives "a|b" and "c".
    return parts.size() > 1 ? parts : Split(cell, "|~");
}

Sheet::Sheet(Rows parsed) : rows(std::move(parsed)) {
    for (std::size_t column = 0; !rows.empty() && column < rows.front().size(); ++column) {
        const std::string& header = rows.front()[column];
        const std::string name = ConvertSnakeCaseToCamelCase(header);
        // The first bad header ends the mapping: the columns before it stay usable, while it and
        // those after it get no entry. Two empty headers clash as well, since both convert to an
        // empty name.
        if (std::ranges::any_of(header, IsUpper) || columns.contains(name)) {
            engine::Log::Error("index fail: -1-id: " + header);
            return;
        }
        columns[name] = column;
    }
}

std::vector<std::size_t> Sheet::TopRows() const {
    return ElementRows(1, 0, 0);
}

const std::string* Sheet::CellOf(const std::string& name, std::size_t row) const {
    static const std::string empty;
    const std::size_t* column = columns.Find(name);
    if (!column) {
        engine::Log::Info("the sheet has no column for " + name);
        // Not null, so the field is set as from a blank cell, a number to 0 for instance.
        return &empty;
    }
    return *column < rows[row].size() ? &rows[row][*column] : nullptr;
}

bool Sheet::IsFilled(std::size_t row, std::size_t column) const {
    return column < rows[row].size() && !rows[row][column].empty();
}

std::vector<std::size_t> Sheet::ElementRows(std::size_t first, std::size_t parentColumn, std::size_t column) const {
    std::vector<std::size_t> found;
    for (std::size_t row = first; row < rows.size(); ++row) {
        // A filled parent cell below the first row begins the next parent. With parents in column
        // 0 at rows 1 and 3, and elements in column 2 at rows 1, 2 and 3, the first parent gets
        // rows 1 and 2. `TopRows` passes equal columns and so reads to the end.
        if (row > first && column != parentColumn && IsFilled(row, parentColumn))
            break;
        if (IsFilled(row, column))
            found.push_back(row);
    }
    return found;
}

engine::OrderedMap<std::string, std::optional<std::string>> IdValues(const Rows& rows, std::size_t idColumn,
                                                                     std::size_t valueColumn) {
    engine::OrderedMap<std::string, std::optional<std::string>> values;
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const std::vector<std::string>& row = rows[index];
        if (idColumn >= row.size() || row[idColumn].empty())
            continue;
        // Trailing spaces are cut before the check for repeats, so "hp" and "hp " are one key.
        // Leading spaces stay.
        const std::string key = row[idColumn].substr(0, row[idColumn].find_last_not_of(' ') + 1);
        if (values.contains(key))
            throw engine::DataError("the sheet gives \"" + key + "\" twice");
        values[key] = valueColumn < row.size() ? std::optional(row[valueColumn]) : std::nullopt;
    }
    return values;
}

} // namespace detail
} // namespace CsvReader
} // namespace duskhold
