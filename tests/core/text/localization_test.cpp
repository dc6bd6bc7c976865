/*
 * Checks how texts are looked up by category and key in the JSON tables of the current culture,
 * and how a language number leads to that culture. The fixture writes small tables into a scratch
 * folder and points the asset root at it, so its tests compare against texts they can spell out.
 * The culture, the asset root and the faults in the log are shared by the whole process, so a test
 * sets the culture it needs and takes out the faults it provokes.
 */
#include "core/events/events.h"
#include "core/player/setting_service.h"
#include "core/text/localization.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/draw/text/typeface.h"
#include "platform/preferences.h"
#include "support/scratch.h"

#include <fstream>

#include <gmock/gmock.h>

namespace duskhold {
namespace {

namespace fs = std::filesystem;

/// A data folder of its own, with the tables of a few languages.
class Texts : public testing::Test {
protected:
    void SetUp() override {
        // The raw string hands JSON an escaped backslash before the "n", so the parsed value holds
        // two characters there, and it is the lookup that must turn them into a line break.
        Write("en", "common", R"({"picked": "Already chosen", "lines": "one\\ntwo", "blank": ""})");
        Write("de", "common", R"({"picked": "Schon gewählt"})");
        // This folder is spelled "zhcn" while the culture is "zh-CN"; "zh-TW" is spelled alike in
        // both. The lookup has to find both.
        Write("zhcn", "common", R"({"picked": "已选择"})");
        Write("zh-TW", "common", R"({"picked": "已選擇"})");
        engine::Assets::SetRoot(folder.string());
    }
    void TearDown() override { engine::Log::TakeFaults(); }

    void Write(const std::string& culture, const std::string& category, const std::string& text) {
        fs::create_directories(folder / "Localization" / culture);
        // The stream is a temporary, closed and flushed at the end of this statement, so a lookup
        // that follows reads the whole file. Opening it also empties the old file, which lets a
        // test replace a table.
        std::ofstream(folder / "Localization" / culture / (category + ".json")) << text;
    }

    fs::path folder = test::ScratchFolder() / "shipped";
};

TEST_F(Texts, ComeFromTheTableOfTheCurrentCulture) {
    EXPECT_EQ(Localization::Get("common", "picked"), "Already chosen");
    EXPECT_EQ(Localization::Get("common", "lines"), "one\ntwo");
    for (const auto& [culture, text] : {std::pair{"de", "Schon gewählt"}, {"zh-CN", "已选择"}, {"zh-TW", "已選擇"}}) {
        Localization::SetCulture(culture);
        EXPECT_EQ(Localization::Get("common", "picked"), text) << culture;
        // The fonts follow, for the shapes of the characters that the Chinese and Japanese share.
        EXPECT_EQ(engine::Typeface::Locale(), culture);
    }
}

TEST_F(Texts, MissingFromTheLanguageShowTheirKeyAndOnlyAMissingEnglishTextIsAFault) {
    Localization::SetCulture("de");
    EXPECT_EQ(Localization::Get("common", "lines"), "#common-lines");
    EXPECT_EQ(Localization::Get("battle", "wave"), "#battle-wave");
    Localization::SetCulture("fr"); // no table at all
    EXPECT_EQ(Localization::Get("common", "picked"), "#common-picked");
    // Has is true although Get just fell back to the key, so it does not tell whether the current
    // culture has the text.
    EXPECT_TRUE(Localization::Has("common", "picked"));
    // Three lookups showed their key, yet one fault is expected: "lines" and "picked" exist in
    // English, "wave" does not.
    EXPECT_THAT(engine::Log::TakeFaults(), testing::ElementsAre(testing::HasSubstr("#battle-wave")));

    Localization::SetCulture("en");
    EXPECT_EQ(Localization::Get("common", "nowhere"), "#common-nowhere");
    EXPECT_EQ(engine::Log::TakeFaults().size(), 1);
    EXPECT_THROW(Localization::Get("", "picked"), std::invalid_argument);
}

TEST_F(Texts, ChangeTablesOnlyWhenTheCultureChanges) {
    int changes = 0;
    // Declared after the counter and therefore destroyed before it, while the reference that the
    // listener holds is still good.
    const engine::Lifetime listening;
    AppBus().Listen(Localization::CultureInfoChanged, &listening, [&] { ++changes; });
    Localization::SetCulture("de");
    EXPECT_EQ(Localization::Get("common", "picked"), "Schon gewählt");
    Write("de", "common", R"({"picked": "Neu"})");
    // Neither the same culture nor an empty one counts as a change: the rewritten file is not read
    // and nothing is announced.
    Localization::SetCulture("de");
    Localization::SetCulture("");
    EXPECT_EQ(Localization::Get("common", "picked"), "Schon gewählt");
    EXPECT_EQ(changes, 1);

    Localization::SetCulture("en");
    // Leaving and coming back are two changes, 1 + 2 = 3, and the return reads the file afresh.
    Localization::SetCulture("de");
    EXPECT_EQ(Localization::Get("common", "picked"), "Neu");
    EXPECT_EQ(changes, 3);
}

TEST_F(Texts, LabelsCaseTheirKeyAndShowAnEmptyTextByIt) {
    EXPECT_EQ(Localization::GetLabel("Common", "PICKED"), "Already chosen");
    EXPECT_EQ(Localization::GetLabel("common", "picked", Localization::TextCase::UpperCase), "ALREADY CHOSEN");
    // A label treats an empty text as missing and shows category and key joined by an underscore,
    // where the fallback of Get has a hyphen and an empty text is returned as it is.
    EXPECT_EQ(Localization::GetLabel("Common", "Blank"), "#Common_Blank");
    EXPECT_EQ(Localization::Get("common", "blank"), "");
}

TEST(Languages, MapTheSystemNumbersToCultures) {
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(40), "zh-CN");
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(6), "zh-CN");
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(15), "de");
    std::vector<std::string> warnings;
    engine::Log::SetTap([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Warning)
            warnings.emplace_back(text);
    });
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(42), "en");
    // A number without a culture gives the second argument, or "en" when that is left out.
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(43, "vi"), "vi");
    engine::Log::SetTap({});
    EXPECT_THAT(warnings, testing::ElementsAre("The system language of this application cannot be found!",
                                               "The system language of this application is Unknown"));
    EXPECT_EQ(Locale::SupportLanguages().size(), 42);
    EXPECT_FALSE(Locale::IsSupportLanguage(42));
}

TEST(Languages, AChoiceIsSavedAtOnceAndAppliedAtTheNextStart) {
    SettingService::SetLanguage(40);
    EXPECT_EQ(Localization::Culture(), "zh-CN");
    // Changes the culture but not the saved choice, so InitLocalization has to bring "zh-CN" back
    // from the setting.
    Localization::SetCulture("en");
    EXPECT_THAT(platform::Preferences::GetString("PlayerSetting"), testing::HasSubstr(R"("2":40)"));
    U::InitLocalization();
    EXPECT_EQ(Localization::Culture(), "zh-CN");
}

} // namespace
} // namespace duskhold
