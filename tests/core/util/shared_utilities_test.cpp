/*
 * Pins the exact results of the shared helpers for number texts, ids, chance, formulas, colours
 * and byte records. Most tests compare a table of inputs with literal results, so a change in
 * rounding or layout shows up as a failed row. The chance and colour tests also hook the
 * notification and log outputs, to check what is reported as well as what is returned.
 */
#include "core/base/game_constant.h"
#include "core/links.h"
#include "core/text/color_utils.h"
#include "core/text/number_text.h"
#include "core/util/chance.h"
#include "core/util/formula.h"
#include "core/util/ids.h"
#include "core/util/string_record.h"
#include "engine/base/log.h"
#include "engine/data/json.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

TEST(NumberTexts, ShortenLargeAmountsAfterRounding) {
    using enum RoundingType;
    // Rounding comes before the choice of unit: 9999.6 becomes 10000 and so "10K", while 9999.4
    // stays "9999". Under Rounding the decimals do not show, and halves go to even, so 2.5 gives
    // "2". Negative amounts are not shortened.
    const struct {
        float value;
        RoundingType rounding;
        int decimals;
        const char* text;
    } cases[] = {
        {12345, NotRounding, 2, "12.35K"},
        {12345, Rounding, 2, "12K"},
        {123456789.f, NotRounding, 2, "123.46M"},
        {2500000, Rounding, 2, "2500K"},
        {1.5e9f, NotRounding, 2, "1.5B"},
        {9999.6f, Rounding, 0, "10K"},
        {9999.4f, Rounding, 0, "9999"},
        {1234.5f, NotRounding, 2, "1234.5"},
        {2.5f, Rounding, 2, "2"},
        {-50000, Rounding, 2, "-50000"},
        {0.125f, NotRounding, 2, "0.12"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(U::FormatNumber(each.value, each.rounding, each.decimals), each.text) << each.value;
}

TEST(NumberTexts, MoneyHasGroupsBelowTenThousand) {
    // Here the unit is chosen before the decimals are rounded: 999999 is 999.999K, which rounds to
    // "1000K" and does not move up to "1M".
    const std::pair<std::int64_t, const char*> cases[] = {
        {9999, "9,999"}, {10000, "10K"},     {15000, "15K"},       {123400, "123.4K"},  {999999, "1000K"},
        {99999, "100K"}, {1234567, "1.23M"}, {1500000000, "1.5B"}, {-25000, "-25,000"},
    };
    for (const auto& [money, text] : cases)
        EXPECT_EQ(U::MoneyConvert(money), text) << money;
}

TEST(NumberTexts, SignsValuesAndNames) {
    EXPECT_EQ(U::GetOperator(RequireViewType::None), "");
    EXPECT_EQ(U::GetOperator(RequireViewType::Sub), "- ");
    EXPECT_EQ(U::GetOperator(RequireViewType::Mul), "x");
    // The "%" scales the fraction by 100 but is not printed, and the minus sign is dropped too:
    // -0.25 reads "25".
    EXPECT_EQ(U::GetValueLocalize(-0.25f, "%"), "<color=#43A926>25</color>");
    EXPECT_EQ(U::GetValueLocalize(1.5f, "", "CB1000"), "<color=#CB1000>1.5</color>");
    EXPECT_EQ(U::ToUnderScoreCase("MoneyType"), "money_type");
    EXPECT_EQ(U::ToUnderScoreCase("ABC"), "a_b_c");
    EXPECT_EQ(U::ToUnderScoreCase(""), "");
}

TEST(Ids, CarryTheirKindInTheirDigits) {
    // A stage id is mode * 100000 + map * 1000 + stage, here 100000 + 2000 + 5. As static_assert
    // needs constant expressions, these helpers must stay constexpr.
    static_assert(U::CombineToStageId(1, 2, 5) == 102005);
    static_assert(U::GetMode(102005) == 1 && U::GetMap(102005) == 2 && U::GetStageId(102005) == 5);
    static_assert(U::GetMapOverall(203004) == 15);
    // In 21003 the leading 2 gives the unit type, the next digit the faction 1, and the last three
    // the real id 3.
    static_assert(U::GetUnitType(21003) == UnitType::Ally && U::GetUnitFaction(21003) == 1);
    static_assert(U::GetUnitRealId(21003) == 3);
    static_assert(U::IsMainBuilding(31001) && U::IsMainBuilding(11005) && !U::IsMainBuilding(32001));
    static_assert(U::IsMeleeTroop(21999) && !U::IsMeleeTroop(22000) && U::IsRangeTroop(22000));
    EXPECT_TRUE(std::ranges::count(GameConstant::Building1x1List, 35002) == 1);
    EXPECT_FALSE(std::ranges::count(GameConstant::Building1x1List, 35001) == 1);
}

TEST(Chance, RollsAndPicksByWeight) {
    std::vector<std::string> told;
    CoreLinks::Windows().showNotification = [&](const std::string& text) { told.push_back(text); };
    // Weights below one never win here: index 2 must come up in all thousand rolls, although 0.9
    // is close to 1.
    const std::vector<float> nearlyNothing{0.9f, 0.9f, 1};
    const std::vector<float> fractions{0.5f, 0.5f};
    const std::vector<float> thirds{70, 20, 10};
    std::array<int, 3> picked{};
    for (int roll = 0; roll < 1000; ++roll) {
        EXPECT_FALSE(U::IsTrigger(0));
        EXPECT_TRUE(U::IsTrigger(1));
        EXPECT_EQ(U::GachaIndex(nearlyNothing), 2);
        // Both value() and at() throw, so a missing or out-of-range pick ends the test instead of
        // being miscounted.
        ++picked.at(U::GachaIndex(thirds).value());
    }
    // About 700 and 100 picks are expected; the bounds lie far below, so that chance alone hardly
    // ever fails the test.
    EXPECT_GT(picked[0], 600);
    EXPECT_GT(picked[2], 50);
    EXPECT_EQ(U::GachaIndex(std::vector<float>{0}), 0);
    EXPECT_EQ(U::GachaIndex(fractions, "fail", "full"), std::nullopt);
    EXPECT_EQ(U::GachaIndex({}, "fail", ""), std::nullopt);
    // Only the call with fractions notifies, and with its second text; the empty list stays silent
    // as its second text is empty.
    EXPECT_EQ(told, std::vector<std::string>{"full"});
    // With nothing to weigh, the last index is the answer, and -1 if there is no entry at all.
    EXPECT_EQ(U::GetIndexInRate(std::vector<float>{0, 0}), 1);
    EXPECT_EQ(U::GetIndexInRate({}), -1);
}

TEST(Formulas, ReplaceTheirLettersAndEvaluate) {
    // The numbers are not passed in the order of the letters: 50 is b, 10 is a and 3 is c, so 10 *
    // (1 + 50 / 100) + 3 * 2 = 21.
    EXPECT_EQ(U::CalculatorStatFormula("a*(1+b/100)+c*2", 50, 10, 3), 21);
    EXPECT_EQ(U::CalculatorStatFormula("", 50, 10, 3), 0);
    EXPECT_THROW(U::CalculatorStatFormula("a*(", 1, 1, 1), engine::DataError);
}

TEST(Formulas, RoundHalvesToEvenUnlessTheyAskForADirection) {
    const struct {
        const char* formula;
        float value, expected;
    } cases[] = {{"rint(a)", 2.5f, 2}, {"rint(a)", 3.5f, 4}, {"rint(a)", -2.5f, -2}, {"rint(a)", 2.6f, 3},
                 {"ceil(a)", 0.5f, 1}, {"ceil(a)", 2, 2},    {"floor(a)", 1.5f, 1},  {"floor(a)", -0.5f, -1}};
    for (const auto& [formula, value, expected] : cases)
        EXPECT_EQ(U::CalculatorStatFormula(formula, 0, value, 0), expected) << formula << " of " << value;
}

TEST(Colours, TagOnlyWhatParses) {
    using namespace ColorUtils;
    EXPECT_EQ(GetStringWithColor("#78DB5C", "50/50"), "<color=#78DB5C>50/50</color>");
    // Without the hash, or with five digits, the text comes back untagged.
    EXPECT_EQ(GetStringWithColor("78DB5C", "50/50"), "50/50");
    EXPECT_EQ(GetStringWithColor("#12345", "x"), "x");
    EXPECT_NEAR(GetColorWithHex("#FF000080").a, 128.f / 255, 1e-6f);
    std::vector<std::string> notes;
    engine::Log::SetTap([&](engine::Log::Level, std::string_view text) { notes.emplace_back(text); });
    const engine::Color white = GetColorWithHex("nonsense");
    GetColorWithHex("#FFFFFF");
    // The tap holds a reference to the local notes, so it must be taken off before they go out of
    // scope.
    engine::Log::SetTap({});
    // Four components of 1 make 4: a failed parse falls back to opaque white. The valid "#FFFFFF"
    // adds no note, which leaves exactly one.
    EXPECT_EQ(white.r + white.g + white.b + white.a, 4);
    EXPECT_EQ(notes, std::vector<std::string>{"GetColorWithHex: Convert hex fail"});
}

TEST(CloudRecords, WrapOneTextAndRefuseAnythingElse) {
    using namespace CoreExtensions;
    // Covers the empty text and one of 300 characters, whose length does not fit in a single byte.
    for (const std::string& text : {std::string(), std::string("PlayerMoney"), std::string(300, 'x')}) {
        std::vector<std::uint8_t> bytes = ObjectToByteArray(text);
        EXPECT_EQ(ByteArrayToObject(bytes), text);
        // A length that claims more than the buffer holds.
        bytes[22] = 0x7f;
        EXPECT_THROW(ByteArrayToObject(bytes), engine::DataError) << text.size();
    }
    // Bytes after the end mark, whatever they are.
    for (const std::vector<std::uint8_t>& tail : {std::vector<std::uint8_t>{0x0b}, {0x00}, {0x06, 1, 0, 0, 0}}) {
        // Built anew for each tail, as the insertion changes the buffer.
        std::vector<std::uint8_t> bytes = ObjectToByteArray("abc");
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        EXPECT_THROW(ByteArrayToObject(bytes), engine::DataError) << tail.size();
    }
    std::vector<std::uint8_t> otherRecord = ObjectToByteArray("abc");
    // One changed byte ahead of the text is enough for the record to be refused.
    otherRecord[17] = 0x05;
    EXPECT_THROW(ByteArrayToObject(otherRecord), engine::DataError);
    EXPECT_THROW(ByteArrayToObject({}), engine::DataError);
}

} // namespace
} // namespace duskhold
