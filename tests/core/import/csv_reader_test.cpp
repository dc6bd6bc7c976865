/*
 * Checks the sheet reader from raw text up to typed records. It starts with the split into rows
 * and cells and the turning of headers into field names, goes on to the two deserializers that
 * fill structs described with Boost.Describe, and ends with finding a definition by its file name.
 * The structs between the tests are the targets. Several of their fields start at telling values,
 * such as -1, "unnamed" or High, so that a field left alone can be told from one that was written.
 */
#include "core/import/csv_reader.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using testing::ElementsAre;
using Row = std::vector<std::string>;

TEST(CsvReader, ParsesQuotesEscapesAndCommentRows) {
    struct Case {
        const char* text;
        CsvReader::Rows rows;
    };
    // An empty cell between commas is kept, but nothing follows a final comma: "a,,b," has three
    // cells, not four. A cell that begins with a slash drops its whole row, so the "a" before "/"
    // is lost too. Blank lines make no row, while a line break inside quotes stays in the cell.
    const Case cases[] = {
        {"a,\"b,c\",d", {{"a", "b,c", "d"}}},
        {"\"say \"\"hi\"\" \\\"there\\\"\"", {{"say \"hi\" \"there\""}}},
        {"\"one\\ntwo\",x", {{"one\ntwo", "x"}}},
        {"\"line\nbreak\"", {{"line\nbreak"}}},
        {"a,b\r\n\r\n\nc", {{"a", "b"}, {"c"}}},
        {"a,/,b\n//,c\nd", {{"d"}}},
        {"a,,b,", {{"a", "", "b"}}},
        {"ab\"cd\"", {{"abcd"}}},
    };
    for (const Case& sheet : cases)
        EXPECT_EQ(CsvReader::ParseCsv(sheet.text), sheet.rows) << sheet.text;
    // With another separator the comma is plain text.
    EXPECT_EQ(CsvReader::ParseCsv("a;b,c", ';'), (CsvReader::Rows{{"a", "b,c"}}));
}

TEST(CsvReader, ConvertsHeadersToFieldNames) {
    EXPECT_EQ(CsvReader::ConvertSnakeCaseToCamelCase("max_stamina"), "maxStamina");
    // Doubled and trailing underscores leave no trace in the name; they only raise the next
    // letter.
    EXPECT_EQ(CsvReader::ConvertSnakeCaseToCamelCase("time__interval_"), "timeInterval");
    EXPECT_EQ(CsvReader::ConvertSnakeCaseToCamelCase("id"), "id");
}

enum class Tier { Low, High };
BOOST_DESCRIBE_ENUM(Tier, Low, High)

struct Level {
    int level = -1;
    float cost = 0;
};
BOOST_DESCRIBE_STRUCT(Level, (), (level, cost))

struct Tower {
    int id = 0;
    std::string name = "unnamed";
    Tier tier = Tier::High;
    bool flying = true;
    std::vector<int> targets;
    std::vector<Level> levels;
};
BOOST_DESCRIBE_STRUCT(Tower, (), (id, name, tier, flying, targets, levels))

TEST(CsvReader, MakesARecordForEachTopRowWithItsListFromTheRowsBelow) {
    // Five rows below the header make three records. The row with an empty id continues tower 1
    // and adds its second level, and the comment row is skipped. The quotes keep "4,5~6" in one
    // cell, which the list then splits at both the comma and the tilde.
    const char* sheet = "id,name,tier,flying,targets,level,cost\n"
                        "1,Archer,High,TRUE,1|2|3,1,2.5\n"
                        ",,,,,2,5\n"
                        ",/,comment\n"
                        "2,,,,\"4,5~6\",1,1\n"
                        "3,Mage,Middle,maybe,,,\n";
    const std::vector<Tower> towers = CsvReader::Deserialize<Tower>(sheet, "towers");
    ASSERT_EQ(towers.size(), 3);
    EXPECT_EQ(towers[0].name, "Archer");
    EXPECT_EQ(towers[0].tier, Tier::High);
    EXPECT_TRUE(towers[0].flying);
    EXPECT_THAT(towers[0].targets, ElementsAre(1, 2, 3));
    ASSERT_EQ(towers[0].levels.size(), 2);
    EXPECT_EQ(towers[0].levels[1].level, 2);
    EXPECT_EQ(towers[0].levels[0].cost, 2.5f);

    EXPECT_EQ(towers[1].name, "");
    EXPECT_EQ(towers[1].tier, Tier::Low); // an empty cell gives the first value
    EXPECT_FALSE(towers[1].flying);
    EXPECT_THAT(towers[1].targets, ElementsAre(4, 5, 6));

    // What does not convert is a warning, and the field keeps its own value; the row ends before the levels.
    EXPECT_EQ(towers[2].tier, Tier{});
    // The initial value is true, so "maybe" wrote nothing here, whereas the empty cell of tower 2
    // wrote false.
    EXPECT_TRUE(towers[2].flying);
    EXPECT_TRUE(towers[2].levels.empty());
}

TEST(CsvReader, RoundsAFractionForAWholeNumberHalvesToEven) {
    const char* sheet = "level,cost\n2.5,1\n3.5,x\n-1.5,1e2\n";
    const std::vector<Level> levels = CsvReader::Deserialize<Level>(sheet, "levels");
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels[0].level, 2);
    EXPECT_EQ(levels[1].level, 4);
    EXPECT_EQ(levels[1].cost, 0);
    EXPECT_EQ(levels[2].level, -2);
    EXPECT_EQ(levels[2].cost, 100);
}

TEST(CsvReader, StopsReadingHeadersAtAnInvalidOne) {
    // The capital makes "Cost" invalid, so the 4 below it reaches no field.
    const std::vector<Level> levels = CsvReader::Deserialize<Level>("level,Cost\n3,4\n", "levels");
    ASSERT_EQ(levels.size(), 1);
    EXPECT_EQ(levels[0].level, 3);
    EXPECT_EQ(levels[0].cost, 0);
}

struct StaminaSheet {
    int maxStamina = 0;
    float timeInterval = 0;
    std::string note = "none";
};
BOOST_DESCRIBE_STRUCT(StaminaSheet, (), (maxStamina, timeInterval, note))

TEST(CsvReader, FillsOneRecordFromKeysAndValues) {
    // The spaces after the first key are trimmed before it is matched with a field.
    const auto stamina = CsvReader::DeserializeIdValue<StaminaSheet>("key,value\nmaxStamina  ,60\ntimeInterval,300\n");
    EXPECT_EQ(stamina.maxStamina, 60);
    EXPECT_EQ(stamina.timeInterval, 300);
    EXPECT_EQ(stamina.note, "none");
    // A key given twice is an error; neither value wins.
    EXPECT_THROW(CsvReader::DeserializeIdValue<StaminaSheet>("key,value\nnote,a\nnote,b\n"), engine::DataError);
}

TEST(CsvReader, FindsTheDefinitionOfASheetFile) {
    const DefineCollection definitions{{{"StaminaCollection", "StaminaConfig", "Collection/stamina/stamina_config"},
                                        {"Other", "Row", "Collection/other/config"}}};
    // The name must equal the last part of the definition's path plus ".csv", in the same case.
    ASSERT_TRUE(definitions.GetDefineCollectionData("stamina_config.csv"));
    EXPECT_EQ(definitions.GetDefineCollectionData("stamina_config.csv")->classData, "StaminaConfig");
    EXPECT_FALSE(definitions.GetDefineCollectionData("Stamina_config.csv"));
    EXPECT_FALSE(definitions.GetDefineCollectionData("stamina_config"));
}

} // namespace
} // namespace duskhold
