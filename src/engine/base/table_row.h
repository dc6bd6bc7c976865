/// Names for the rows of a constant table, found by their key as the program is compiled.
///
///     inline constexpr std::array<Fund, 2> All{{{.module = Key::Normal}, {.module = Key::Hard}}};
///     inline constexpr const Fund& Hard = engine::RowWhere(All, &Fund::module, Key::Hard);
#pragma once

namespace engine {

/// The first row of `table` whose `key` is `value`. A constant that asks for a key no row has does not compile.
template <class Table, class Row, class Key>
consteval const Row& RowWhere(const Table& table, Key Row::* key, Key value) {
    for (const Row& row : table)
        if (row.*key == value)
            return row;
    throw "no row of the table has this key";
}

} // namespace engine
