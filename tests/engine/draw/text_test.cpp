#include "engine/draw/text.h"

#include "engine/draw/text/markup.h"
#include "engine/draw/text/typeface.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(Text, TagsNestAndBrokenOnesAreShown) {
    const auto spans = ParseMarkup("a<color=#ff0000>b<color=#00ff0080>c</color>d</color></color>e");
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[2].color, Color::Parse("#00ff0080"));
    EXPECT_EQ(spans[3].color, Color::Rgb(0xff0000));
    EXPECT_FALSE(spans[4].color);
    for (const char* text : {"1 < 2 > 0", "<color=#ff>x", "<color=#ff0000", "<color=", "<color=>", "<"})
        EXPECT_EQ(WithoutTags(text), text);
    EXPECT_EQ(Text("<color=red>Hold</color> on").Measure(), Text("Hold on").Measure());
}

TEST(Text, WrapsByTheRulesOfEachScript) {
    const struct {
        const char* text;
        const char* asWideAs;
        std::vector<std::string> lines;
    } cases[] = {
        {"Hold the castle", "Hold the cas", {"Hold the", "castle"}},
        {"Hold the castle", "Hold the castle", {"Hold the castle"}},
        {"One\n\nTwo", "One Two", {"One", "", "Two"}},
        {"0000000", "000", {"000", "000", "0"}},
        {"ป้องกันปราสาท", "ป้องกันปรา", {"ป้องกัน", "ปราสาท"}},
        {"守住城堡。敌人", "守住城堡", {"守住城", "堡。敌人"}},
    };
    for (const auto& [text, asWideAs, lines] : cases)
        EXPECT_THAT(Text(text, {.wrap = true}).LinesIn({Text(asWideAs).Measure().x, 500}), ElementsAreArray(lines));
}

TEST(Text, KoreanWrapsBetweenWordsAndSplitsOnlyAWordTooLongForALine) {
    Fonts::SetLanguage("ko");
    const auto lines = [](const char* text, const char* asWideAs) {
        return Text(text, {.wrap = true}).LinesIn({Text(asWideAs).Measure().x, 500});
    };
    EXPECT_THAT(lines("고리로 가세요", "고리로 가세"), ElementsAre("고리로", "가세요"));
    EXPECT_THAT(lines("스태미나", "스태"), ElementsAre("스태", "미나"));
    Fonts::SetLanguage("en");
}

TEST(Text, ALineBrokenAtASoftHyphenEndsInAHyphenAndTheHyphenIsHiddenElsewhere) {
    const auto laid = [](const char* text, const char* asWideAs) {
        const Text wrapped(text, {.wrap = true});
        const Vec2 box{Text(asWideAs).Measure().x, 500};
        return std::pair{wrapped.LinesIn(box), wrapped.SplitsWordIn(box)};
    };
    const struct {
        const char* text;
        const char* asWideAs;
        std::vector<std::string> lines;
        bool splits;
    } cases[] = {
        // Unbroken, a soft hyphen takes no room.
        {"Waffen\u00adübung", "Waffenübung", {"Waffenübung"}, false},
        {"Waffen\u00adübung", "Waffen-", {"Waffen-", "übung"}, false},
        // The hyphen must fit on its line too, or the break moves back to the soft hyphen before.
        {"Gladia\u00adtoren\u00adtraining", "Gladiatoren", {"Gladia-", "toren-", "training"}, false},
        {"Kampf training", "Kampftr", {"Kampf", "training"}, false},
        // A word wider than its line and without a soft hyphen is still broken, and that is told.
        {"Waffenübung", "Waffen-", {"Waffen", "übung"}, true},
    };
    for (const auto& [text, asWideAs, lines, splits] : cases) {
        const auto [drawn, split] = laid(text, asWideAs);
        EXPECT_THAT(drawn, ElementsAreArray(lines)) << text;
        EXPECT_EQ(split, splits) << text;
    }
    // The hyphen is measured and drawn: a line with it is wider than without.
    const Text hyphenated("Waffen\u00adübung", {.wrap = true});
    EXPECT_EQ(hyphenated.Measure(Text("Waffen-").Measure().x).x, Text("Waffen-").Measure().x);
    EXPECT_EQ(Text("Waffen\u00adübung").Measure(), Text("Waffenübung").Measure());
}

TEST(Text, ShrinksUntilItFitsButNoFurtherThanItsLeastSize) {
    Text text("Reinforcements", {.size = 40, .wrap = true, .minSize = 18});
    const Vec2 full = text.Measure();
    EXPECT_EQ(text.SizeIn(full), 40);

    const Vec2 narrow{full.x * 0.6f, 500};
    EXPECT_NEAR(text.SizeIn(narrow), 23.6f, 0.5f);
    EXPECT_THAT(text.LinesIn(narrow), ElementsAre("Reinforcements"));

    // A text shrinks rather than break at a soft hyphen, and breaks there only at its least size.
    text.Set("Rein\u00adforce\u00adments");
    EXPECT_NEAR(text.SizeIn(narrow), 23.6f, 0.5f);
    EXPECT_THAT(text.LinesIn(narrow), ElementsAre("Reinforcements"));
    EXPECT_THAT(text.LinesIn({full.x * 0.3f, 500}), ElementsAre("Reinforce-", "ments"));
    EXPECT_FALSE(text.SplitsWordIn({full.x * 0.3f, 500}));

    text.Set("Reinforcements");
    EXPECT_EQ(text.SizeIn({20, 20}), 18);
    EXPECT_FALSE(text.Fits({20, 20}));
    text.Set("I");
    EXPECT_TRUE(text.Fits({20, 30}));
}

TEST(Text, BadBytesAreMeasuredLikeAnyLetter) {
    EXPECT_GT(Text("a\xff\xe0\x80 b\xf0", {.wrap = true}).Measure(10).y, 60);
}

TEST(Text, CaseFollowsTheLanguageAndSparesTags) {
    EXPECT_EQ(ToUpper("straße <color=#ffd45e>ich</color>"), "STRASSE <color=#ffd45e>ICH</color>");
    Fonts::SetLanguage("tr-TR");
    EXPECT_EQ(ToUpper("iyi"), "İYİ");
    EXPECT_EQ(ToLower("IŞIK"), "ışık");
}

TEST(Text, TheFontsCoverTheGamesScripts) {
    for (const char32_t character : std::u32string(U"aßếЖก城あ한"))
        EXPECT_TRUE(Fonts::HasCharacter(character)) << static_cast<int>(character);
    EXPECT_FALSE(Fonts::HasCharacter(U'\U0001f3f0'));
}

TEST(Text, ThaiMarksClimbOverAVowelAndStepAsideOfATallLetter) {
    const auto shaped = [](const char* text) {
        const std::vector<Typeface::Glyph> glyphs = Typeface::Shape(text);
        for (const Typeface::Glyph& glyph : glyphs)
            EXPECT_EQ(glyph.face, glyphs.front().face) << text;
        return glyphs;
    };
    // A tone mark over an upper vowel is drawn higher than over a bare letter.
    EXPECT_NE(shaped("ที่").back().id, shaped("ท่").back().id);
    // Over a letter with a tall stem, the marks move left of it.
    EXPECT_EQ(shaped("ท่").back().offset.x, 0);
    EXPECT_LT(shaped("ป่").back().offset.x, 0);
    EXPECT_LT(shaped("ปี่").back().offset.x, 0);
    // A letter with a tail loses it above a lower vowel.
    EXPECT_NE(shaped("ญู").front().id, shaped("ญ").front().id);
}

} // namespace
} // namespace engine
