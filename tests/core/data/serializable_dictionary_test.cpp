/*
 * Checks the JSON form of SerializableDictionary, two parallel lists named keys and values, by
 * reading texts through Read and comparing the pairs in iteration order through Entries.
 */
#include "core/data/serializable_dictionary.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using testing::ElementsAre, testing::Pair;
using Table = SerializableDictionary<int, std::string>;

Table Read(const std::string& text) {
    return engine::FromJson<Table>(engine::Json::Parse(text), engine::Strictness::Strict, "table");
}

std::vector<std::pair<int, std::string>> Entries(const Table& table) {
    return {table.begin(), table.end()};
}

TEST(SerializableDictionary, ReadsItsListsSideBySide) {
    // Key 5 comes twice: the later value "c" wins, but the entry keeps its first place.
    EXPECT_THAT(Entries(Read(R"({"keys": [5, 7, 5], "values": ["a", "b", "c"]})")),
                ElementsAre(Pair(5, "c"), Pair(7, "b")));
    // Pairing stops at the shorter list, so key 3 is dropped, and a missing list leaves the table
    // empty.
    EXPECT_THAT(Entries(Read(R"({"keys": [1, 2, 3], "values": ["a", "b"]})")), ElementsAre(Pair(1, "a"), Pair(2, "b")));
    EXPECT_TRUE(Read(R"({"keys": [1]})").empty());
    EXPECT_THROW(Read(R"({"keys": [1], "values": ["a"], "extra": 0})"), engine::DataError);
}

TEST(SerializableDictionary, WritesWhatItHoldsAndReadsItBackInOrder) {
    Table table{{3, "c"}, {1, "a"}, {2, "b"}};
    table.erase(1);
    table[9] = "i";
    // Order is that of insertion, not of the keys: erasing 1 closes the gap and 9 goes to the end.
    EXPECT_EQ(engine::ToJson(table).Dump(), R"({"keys":[3,2,9],"values":["c","b","i"]})");
    EXPECT_EQ(Entries(Read(engine::ToJson(table).Dump())), Entries(table));
    EXPECT_EQ(engine::ToJson(Table{}).Dump(), R"({"keys":[],"values":[]})");
}

} // namespace
} // namespace duskhold
