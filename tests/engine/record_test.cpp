/*
 * Turns small records into JSON and back, and compares the text, the values and the error
 * messages. Coin is described by its member names and Purse by its own Describe, while Read fixes
 * the source name that errors begin with.
 */
#include "engine/data/record.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

BOOST_DEFINE_ENUM_CLASS(Metal, Iron, Gold)

struct Coin {
    Metal metal = Metal::Iron;
    float weight = 1;
};
BOOST_DESCRIBE_STRUCT(Coin, (), (metal, weight))

struct Purse {
    // The order of these calls is the order in which the fields are written.
    void Describe(Fields& fields) { fields("0", coins)("1", counts)("2", size); }

    std::vector<Coin> coins;
    OrderedMap<Metal, int> counts;
    int size = 3;
};

Purse Read(const char* text, Strictness strictness) {
    return FromJson<Purse>(Json::Parse(text), strictness, "purse.json");
}

TEST(Record, IsWrittenUnderItsOwnNamesAndInItsOwnOrder) {
    const Purse purse{{{Metal::Gold, 0.1f}}, {{Metal::Gold, 2}, {Metal::Iron, 1}}};
    const std::string text = ToJson(purse).Dump();
    // A metal is written as its number when it is a value but by its name when it is a key, and
    // the map keeps the order of insertion, Gold before Iron.
    EXPECT_EQ(text, R"({"0":[{"metal":1,"weight":0.1}],"1":{"Gold":2,"Iron":1},"2":3})");
    EXPECT_EQ(ToJson(Read(text.c_str(), Strictness::Strict)).Dump(), text);
}

TEST(Record, SavedDataKeepsDefaultsAndIgnoresStrangers) {
    // A missing weight and a null size both leave the defaults, and a metal may also be read by
    // name.
    const Purse purse = Read(R"({"0":[{"metal":"Gold"}],"2":null,"9":1})", Strictness::Lenient);
    EXPECT_EQ(purse.coins.at(0).metal, Metal::Gold);
    EXPECT_EQ(purse.coins.at(0).weight, 1);
    EXPECT_EQ(purse.size, 3);
}

TEST(Record, AnErrorNamesTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"0":[{},{"wieght":2}]})", "purse.json: 0[1].wieght is not a known field"},
        {R"({"0":[{"weight":"2"}]})", "purse.json: 0[0].weight must be a number"},
        {R"({"1":{"Tin":1}})", "purse.json: 1 \"Tin\" is not known"},
        {R"({"2":1.5})", "purse.json: 2 must be a whole number"},
        {R"({"2":3000000000})", "purse.json: 2 is out of range"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Read(text, Strictness::Strict);
            ADD_FAILURE() << text;
        } catch (const DataError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    // Nesting this deep must end in a DataError and not exhaust the stack.
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), DataError);
}

} // namespace
