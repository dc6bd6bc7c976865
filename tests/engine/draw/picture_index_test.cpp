/*
 * Holds the two ways of reading a picture index against each other. ReadQuickly must take the
 * shipped index and give, row for row and in the same order, what the general JSON reader makes of
 * it. Text in a form that it does not expect it must refuse, and Read must then give the right
 * rows or throw a DataError.
 */
#include "engine/draw/picture_index.h"

#include "engine/data/assets.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectSame(const PictureIndex::Row& row, const PictureIndex::Row& expected, const std::string& path) {
    EXPECT_EQ(row.size.x, expected.size.x) << path;
    EXPECT_EQ(row.size.y, expected.size.y) << path;
    EXPECT_EQ(row.pivot.x, expected.pivot.x) << path;
    EXPECT_EQ(row.pivot.y, expected.pivot.y) << path;
    EXPECT_EQ(row.border, expected.border) << path;
}

TEST(PictureIndex, TheShippedIndexIsReadQuicklyToWhatTheGeneralReaderMakesOfIt) {
    const std::optional<std::string> text = Assets::ReadText("Graphics/index", ".json");
    ASSERT_TRUE(text);
    const std::optional<PictureIndex::Rows> quick = PictureIndex::ReadQuickly(*text);
    ASSERT_TRUE(quick);
    const Json json = Json::Parse(*text);
    // The members are walked by position, so the rows must keep the order of the text as well as
    // its content.
    const auto& members = detail::MembersOf(json, {Strictness::Strict, "index"});
    ASSERT_EQ(quick->size(), members.size());
    std::size_t bordered = 0;
    for (std::size_t at = 0; at < members.size(); ++at) {
        const auto& [path, member] = members[at];
        ASSERT_EQ(quick->at(at).first, path);
        ExpectSame(quick->at(at).second, FromJson<PictureIndex::Row>(member, Strictness::Strict, path), path);
        // Counts the rows with a border; with none in the index, the comparison of borders would
        // prove nothing.
        bordered += quick->at(at).second.border.empty() ? 0 : 1;
    }
    EXPECT_GT(bordered, 0u);
}

TEST(PictureIndex, TextInAnotherFormIsReadAsStrictlyAsEver) {
    const auto row = [](Vec2 size, Vec2 pivot, std::vector<float> border = {}) {
        return PictureIndex::Row{size, pivot, std::move(border)};
    };
    // The first three are sound JSON in an unusual form: an escaped slash, members in another
    // order with a number of 19 digits, and a row without its pivot, which is read as zero. The
    // rest must fail: a leading zero, an unknown member, text after the end and a trailing comma.
    const struct {
        const char* text;
        std::optional<PictureIndex::Rows> read;
    } cases[] = {
        {R"({"a\/b": {"size": [1, 2], "pivot": [3, 4]}})", PictureIndex::Rows{{"a/b", row({1, 2}, {3, 4})}}},
        {R"({"a": {"pivot": [3, 4], "size": [1234567890123456789, 2], "border": [1, 2, 3, 4]}})",
         PictureIndex::Rows{{"a", row({1234567890123456789.0f, 2}, {3, 4}, {1, 2, 3, 4})}}},
        {R"({"a": {"size": [1, 2]}})", PictureIndex::Rows{{"a", row({1, 2}, {})}}},
        {R"({"a": {"size": [01, 2], "pivot": [3, 4]}})", std::nullopt},
        {R"({"a": {"size": [1, 2], "pivot": [3, 4], "scale": 2}})", std::nullopt},
        {R"({"a": {"size": [1, 2], "pivot": [3, 4]}} and more)", std::nullopt},
        {R"({"a": {"size": [1, 2], "pivot": [3, 4]},})", std::nullopt},
    };
    for (const auto& [text, read] : cases) {
        // ReadQuickly refuses the sound texts too, so what Read returns for them cannot come from
        // it.
        EXPECT_FALSE(PictureIndex::ReadQuickly(text)) << text;
        if (!read) {
            EXPECT_THROW(PictureIndex::Read(text, "index.json"), DataError) << text;
            continue;
        }
        const PictureIndex::Rows rows = PictureIndex::Read(text, "index.json");
        ASSERT_EQ(rows.size(), read->size()) << text;
        for (std::size_t at = 0; at < rows.size(); ++at) {
            EXPECT_EQ(rows[at].first, read->at(at).first);
            ExpectSame(rows[at].second, read->at(at).second, text);
        }
    }
}

} // namespace
} // namespace engine
