/// Reads a designer's sheet into records, for the tools that fill the configuration collections.
///
/// The header row names the fields in lower snake case. Each row whose first cell is filled begins a record; the rows
/// below it carry the further elements of its lists of records. A record describes its fields with Boost.Describe.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/data/record.h"

namespace duskhold {

/// Which collection a sheet file belongs to.
struct DefineData {
    std::string classCollection;
    std::string classData;
    std::string assetPath;

    /// Whether the file is named after the last part of the asset's path.
    bool IsInDefineCollection(std::string_view csvReimport) const;
};
BOOST_DESCRIBE_STRUCT(DefineData, (), (classCollection, classData, assetPath))

struct DefineCollection {
    std::vector<DefineData> dataGroups;

    /// Null, with a warning, for a file that has no definition.
    const DefineData* GetDefineCollectionData(std::string_view csvReimport) const;
};
BOOST_DESCRIBE_STRUCT(DefineCollection, (), (dataGroups))

namespace CsvReader {

using Rows = std::vector<std::vector<std::string>>;

/// Without blank lines, and without the comment rows, which have a cell "/" or "//".
Rows ParseCsv(std::string_view text, char separator = ',');
std::string ConvertSnakeCaseToCamelCase(std::string_view snakeCase);

namespace detail {

// A cell that does not convert is a warning, and leaves its field alone.
void SetValue(std::string& field, std::string_view name, const std::string& cell);
void SetValue(bool& field, std::string_view name, const std::string& cell);
void SetValue(int& field, std::string_view name, const std::string& cell);
void SetValue(std::int64_t& field, std::string_view name, const std::string& cell);
void SetValue(float& field, std::string_view name, const std::string& cell);
void SetValue(double& field, std::string_view name, const std::string& cell);
std::vector<std::string> SplitList(const std::string& cell);

template <engine::DescribedEnum Enum>
void SetValue(Enum& field, std::string_view name, const std::string& cell) {
    const std::optional<Enum> value = cell.empty() ? engine::Enumerators<Enum>[0].value : engine::ParseEnum<Enum>(cell);
    if (cell.empty())
        engine::Log::Warning(std::string(name) + "-value is nil and set value default");
    else if (!value)
        engine::Log::Warning("enum value: " + cell);
    field = value.value_or(Enum{});
}

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
    requires(!Record<T>)
void SetValue(std::vector<T>& field, std::string_view name, const std::string& cell) {
    field.clear();
    for (const std::string& part : SplitList(cell)) {
        T element{};
        SetValue(element, name, part);
        field.push_back(element);
    }
}

template <Record T, class Visitor>
void ForEachField(T& record, Visitor visit) {
    using namespace boost::describe;
    [&]<template <class...> class List, class... Each>(List<Each...>) {
        (visit(std::string(Each::name), record.*Each::pointer), ...);
    }(describe_members < T, mod_public | mod_inherited > {});
}

class Sheet {
public:
    explicit Sheet(Rows rows);

    /// The rows that begin a record of the sheet itself.
    std::vector<std::size_t> TopRows() const;

    template <Record T>
    T Create(std::size_t row, std::size_t parentColumn) const {
        T record{};
        ForEachField(record, [&](const std::string& name, auto& field) { Fill(field, name, row, parentColumn); });
        return record;
    }

private:
    template <class Field>
    void Fill(Field& field, const std::string& name, std::size_t row, std::size_t parentColumn) const {
        if constexpr (Record<Field>) {
            field = Create<Field>(row, LeftmostColumn<Field>());
        } else if constexpr (requires { SetValue(field, name, name); }) {
            if (const std::string* cell = CellOf(name, row))
                SetValue(field, name, *cell);
        } else {
            using Element = typename Field::value_type;
            const std::size_t column = LeftmostColumn<Element>();
            for (const std::size_t elementRow : ElementRows(row, parentColumn, column))
                field.push_back(Create<Element>(elementRow, column));
        }
    }

    template <Record T>
    std::size_t LeftmostColumn() const {
        std::size_t leftmost = std::string::npos;
        T probe{};
        ForEachField(probe, [&](const std::string& name, auto&) {
            leftmost = std::min(leftmost, columns.ValueOr(name, std::string::npos));
        });
        return leftmost;
    }

    /// Null where the row ends before the field's column; an empty cell where the field has no column.
    const std::string* CellOf(const std::string& name, std::size_t row) const;
    bool IsFilled(std::size_t row, std::size_t column) const;
    std::vector<std::size_t> ElementRows(std::size_t first, std::size_t parentColumn, std::size_t column) const;

    Rows rows;
    engine::OrderedMap<std::string, std::size_t> columns;
};

/// The value of each key; nothing where its row ends before the value. Throws a `DataError` for a repeated key.
engine::OrderedMap<std::string, std::optional<std::string>> IdValues(const Rows& rows, std::size_t idColumn,
                                                                     std::size_t valueColumn);

} // namespace detail

/// A sheet without records is logged, under the name `asset`.
template <detail::Record T>
std::vector<T> Deserialize(std::string_view text, std::string_view asset, char separator = ',') {
    const detail::Sheet sheet(ParseCsv(text, separator));
    std::vector<T> records;
    for (const std::size_t row : sheet.TopRows())
        records.push_back(sheet.Create<T>(row, 0));
    if (records.empty())
        engine::Log::Error(std::string(asset) + " holds no records");
    return records;
}

/// One record from a sheet with a row for each field, under the field's own name.
template <detail::Record T>
T DeserializeIdValue(std::string_view text, std::size_t idColumn = 0, std::size_t valueColumn = 1) {
    const auto values = detail::IdValues(ParseCsv(text), idColumn, valueColumn);
    T record{};
    detail::ForEachField(record, [&](const std::string& name, auto& field) {
        if (const auto* value = values.Find(name); !value)
            engine::Log::Info("Miss " + name);
        else if (*value)
            detail::SetValue(field, name, **value);
    });
    return record;
}

} // namespace CsvReader
} // namespace duskhold
