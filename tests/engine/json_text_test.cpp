/*
 * Holds the engine's JSON printing to the text that nlohmann's library gives for the same values.
 * Numbers, strings and containers are built as Json and dumped, then compared with a library dump
 * or passed through Reprinted, which must hand a text back unchanged. Random floats go through
 * JsonText directly and are checked against the double read from their shortest text. A described
 * struct then ties the ways together: ToJsonText must match both a literal and the dump of ToJson,
 * and survive a trip through FromJson.
 */
#include "engine/data/json.h"
#include "engine/data/record.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

/// What the parser library prints of the text, on one line and with each broken UTF-8 sequence replaced: the form
/// that saved records have always had.
std::string Reprinted(const std::string& text) {
    // The ordered type keeps keys as they stand in the text, where the plain one would sort them
    // and report a false difference. An indent of -1 keeps it on one line, and false leaves
    // non-ASCII letters unescaped. Malformed input throws, which fails the calling test.
    return nlohmann::ordered_json::parse(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// 1e14 has fifteen digits before the point and stays positional; 1e15 has sixteen and takes an
// exponent. JSON has no NaN or infinity, so these become null.
TEST(JsonText, LaysOutANumberAsTheLibraryDoes) {
    constexpr double Huge = std::numeric_limits<double>::max();
    // Positional while the point falls within fifteen places of the first digit and four after it; a whole number
    // keeps a fraction, so that it reads back as a number with one.
    const std::pair<Json, const char*> cases[] = {
        {{0.0}, "0.0"},
        {{-0.0}, "-0.0"},
        {{0.1}, "0.1"},
        {{-2.5}, "-2.5"},
        {{100.0}, "100.0"},
        {{1e14}, "100000000000000.0"},
        {{1e15}, "1e+15"},
        {{123456789012345.6}, "123456789012345.6"},
        {{1234567890123456.0}, "1.234567890123456e+15"},
        {{0.001}, "0.001"},
        {{1e-4}, "0.0001"},
        {{1.5e-5}, "1.5e-05"},
        {{1e21}, "1e+21"},
        {{1.25e100}, "1.25e+100"},
        {{5e-324}, "5e-324"},
        {{-Huge}, "-1.7976931348623157e+308"},
        {{std::numeric_limits<double>::quiet_NaN()}, "null"},
        {{-std::numeric_limits<double>::infinity()}, "null"},
        {{std::int64_t{-1}}, "-1"},
        {{std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.Dump(), text);
        // Checks the table itself: each expected text must be what the library prints too.
        EXPECT_EQ(Reprinted(text), text);
    }
}

TEST(JsonText, PrintsTextsAndContainersAsTheLibraryDoes) {
    // The NUL string needs its explicit length, since the literal alone would read as empty. The
    // keys are deliberately unsorted, so a printer that sorts them fails.
    const std::vector<Json> values = {
        {std::string()},
        {std::string("a \"quote\" and a back\\slash")},
        {std::string("\b\f\n\r\t\x01\x1f\x7f")},
        {std::string("\0", 1)},
        {std::string("ภาษาไทย, Grüße, 🐉")},
        {true},
        {false},
        {},
        {Json::Members{}},
        {Json::Array{Json(Json::Array{}), Json(Json::Members{}), Json()}},
        {Json::Members{{"", {}}, {"key \"with\" quote", {Json::Array{{std::int64_t{1}}, {2.5}}}}, {"a", {true}}}},
    };
    for (const Json& value : values)
        EXPECT_EQ(Reprinted(value.Dump()), value.Dump()) << value.Dump();
    // Broken UTF-8: cut short, a stray continuation, overlong, a surrogate, past U+10FFFF, cut before more text.
    for (const std::string broken : {"cut \xc3", "\x80 stray", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                     "\xff\xfe", "\xe2\x82 then text"}) {
        // Built from the string itself, because the library's parser rejects broken UTF-8 before
        // anything could be replaced.
        const std::string library =
            nlohmann::ordered_json(broken).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        EXPECT_EQ(Json(broken).Dump(), library);
    }
}

TEST(JsonText, StoresAFloatAsTheDoubleOfItsShortestText) {
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int sample = 0; sample < 200000; ++sample) {
        // Random bits rather than a random range reach every exponent, both signs and subnormals.
        // About one pattern in 256 is NaN or infinite and is skipped.
        const float value = std::bit_cast<float>(bits(random));
        if (!std::isfinite(value))
            continue;
        const std::string shortest = fmt::format("{}", value);
        double wide = 0;
        // For 0.1f the text is "0.1", which reads as the double 0.1; widening the float directly
        // would give 0.10000000149011612.
        std::from_chars(shortest.data(), shortest.data() + shortest.size(), wide);
        JsonText text;
        text.Number(value);
        const std::string printed = text.Take();
        ASSERT_EQ(printed, Json(wide).Dump()) << shortest;
        // The library's printer now and then gives a longer text of the same double; either reads back the same.
        const std::string library = nlohmann::ordered_json(wide).dump();
        if (printed != library) {
            ASSERT_LT(printed.size(), library.size()) << library;
            ASSERT_EQ(*Json::Parse(printed).If<double>(), *Json::Parse(library).If<double>()) << library;
        }
    }
}

struct Marker {
    Vec2 at;
    Vec3 lift;
    Rect box;
    Color tint;
    Name name;
    std::optional<double> weight;
    std::shared_ptr<std::string> note;
    Json extra;
    OrderedMap<int, std::vector<float>> rows;
};
// The order here is the order of the printed keys, so a change must be matched in the expected
// text below.
BOOST_DESCRIBE_STRUCT(Marker, (), (at, lift, box, tint, name, weight, note, extra, rows))

TEST(JsonText, ARecordIsPrintedAsItIsVisitedAndReadsBack) {
    const Marker marker{{0.1f, -3},
                        {1, 2, 1e-7f},
                        {0, 0.5f, 1280, 720},
                        {1, 0.5f, 0, 1},
                        Name::Intern("north gate"),
                        std::nullopt,
                        std::make_shared<std::string>("tab\there"),
                        Json::Parse(R"({"deep":[1,2.5,"x",null]})"),
                        {{-4, {0.3f, 16777216}}, {7, {}}}};
    // The tint's 0.5 becomes 80, as 127.5 rounds up to 128. Whole floats gain ".0" while the
    // integer 1 inside extra does not, and the integer map keys turn into strings.
    EXPECT_EQ(ToJsonText(marker),
              R"({"at":[0.1,-3.0],"lift":[1.0,2.0,1e-07],"box":[0.0,0.5,1280.0,720.0],"tint":"#ff8000ff",)"
              R"("name":"north gate","weight":null,"note":"tab\there","extra":{"deep":[1,2.5,"x",null]},)"
              R"("rows":{"-4":[0.3,16777216.0],"7":[]}})");
    // The default Marker covers the null pointer and the empty map.
    for (const Marker& each : {marker, Marker{}}) {
        const std::string text = ToJsonText(each);
        EXPECT_EQ(text, ToJson(each).Dump());
        EXPECT_EQ(Reprinted(text), text);
        // Compared as text, since note reads back into a new string and its pointer would differ.
        EXPECT_EQ(ToJsonText(FromJson<Marker>(Json::Parse(text), Strictness::Strict, "marker")), text);
    }
}

} // namespace
