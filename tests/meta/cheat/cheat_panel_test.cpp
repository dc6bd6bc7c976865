/*
 * Works the cheat window as a user does: opening it from the settings, logging in, changing tabs
 * and reading what is on screen. Each test that logs in sets its own password first, and the
 * fixture puts the configured one back and ends the cheat session afterwards. One test leaves the
 * window aside and goes through the entry tables themselves, checking that every title, field and
 * option has proper wording in three languages. The last follows the log console from hidden to
 * folded to open.
 */
#include "core/text/localization.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "meta/cheat/cheat_entries.h"
#include "meta/cheat/cheat_service.h"
#include "meta/cheat/views/cheat_view.h"
#include "platform/settings.h"
#include "support/game_test.h"
#include "ui/widgets/debug_console.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace test {
namespace {

using namespace duskhold;

class CheatPanel : public GameTest {
protected:
    void SetUp() override { kept = platform::CurrentSettings().cheatPassword; }
    // A successful login stays in force after the window closes, so it is taken back here;
    // otherwise a later test would find the tabs where it expects the login.
    void TearDown() override {
        platform::CurrentSettings().cheatPassword = kept;
        CheatService::SetCheat(false);
        GameTest::TearDown();
    }

    static void OpenSettings() {
        Game::BootToHome();
        Player::Tap("setting_btn");
        Game::Until("cheat_btn");
    }

    // Needs the window open at its login page. It reports nothing itself, because callers use it
    // for wrong passwords as well as right ones, and the wait lets either answer appear.
    static void LogIn(std::string_view password) {
        Player::Type("input_0", password);
        Player::Tap("set_btn");
        Game::Wait(0.5f);
    }

    std::string kept;
};

TEST_F(CheatPanel, OpensFromThe21stPressAndStaysLockedWithoutThePassword) {
    platform::CurrentSettings().cheatPassword.clear();
    OpenSettings();
    for (int press = 0; press < 20; ++press)
        Player::Tap("cheat_btn");
    // Twenty presses must not be enough. The extra frames give a window that opened too early time
    // to show up before its absence is checked.
    Game::Step(3);
    EXPECT_FALSE(Game::IsPresent(ModalKey::Cheat));
    Player::Tap("cheat_btn");
    Game::Until(ModalKey::Cheat);
    EXPECT_TRUE(Player::Sees("Log in"));

    // With no password configured, nothing opens it, not even nothing.
    for (const std::string_view tried : {"", "password", "0123456789"}) {
        LogIn(tried);
        EXPECT_TRUE(Player::Sees("### Sai password")) << tried;
        EXPECT_FALSE(Game::IsPresent("tab_0")) << tried;
    }
    EXPECT_FALSE(CheatService::IsCheat());

    // Every later press opens it again.
    Player::Back();
    // Lets the window close fully, so that the wait below finds a newly opened one. A single press
    // is then enough: closing doesn't start the count over.
    Game::Step(30);
    Player::Tap("cheat_btn");
    Game::Until(ModalKey::Cheat);
}

TEST_F(CheatPanel, OpensWithTheConfiguredPasswordAndThenWithoutTheLogin) {
    platform::CurrentSettings().cheatPassword = "Tower-Gate";
    OpenSettings();
    Player::WaitUntilReady();
    // Opens the window directly, which spares this test the 21 presses.
    UILoader::ShowModal(ModalKey::Cheat);
    Game::Until(ModalKey::Cheat);
    // Differs from the configured password only in its capitals and must be refused. The correct
    // one is then accepted in the same window, so a failed try doesn't block the next.
    LogIn("tower-gate");
    EXPECT_FALSE(Game::IsPresent("tab_0"));
    EXPECT_FALSE(Player::Sees("Tower-Gate")) << "the password field shows dots";
    LogIn("Tower-Gate");
    EXPECT_TRUE(CheatService::IsCheat());
    EXPECT_TRUE(Game::IsPresent("tab_0"));
    EXPECT_TRUE(Player::Sees("All Currency"));
    Player::Tap("tab_4");
    Game::Step(3);
    EXPECT_TRUE(Player::Sees("Kill All Ally"));

    Player::Back();
    Game::Step(30);
    Player::WaitUntilReady();
    // The second opening goes straight to the tabs, because the login is remembered by
    // CheatService and not by the window.
    UILoader::ShowModal(ModalKey::Cheat);
    Game::Until(ModalKey::Cheat);
    EXPECT_TRUE(Game::IsPresent("tab_0"));
    EXPECT_FALSE(Player::Sees("Log in"));
}

/// A name as the code has it, such as "AdventureTicket", or a key that has no text.
bool IsCodeName(const std::string& shown, const std::string& name) {
    // A name without spaces and with more than one capital is taken for an identifier.
    // "AdventureTicket" has two and counts, while "Item" has one and may be shown as it is, being
    // an ordinary word too.
    const bool joined = name.find(' ') == std::string::npos &&
                        std::ranges::count_if(name, [](char letter) { return std::isupper(letter); }) > 1;
    // An empty text or a bare key is a failure whatever the name. A joined name fails only if
    // shown unchanged: "AdventureTicket" shown as "Adventure Ticket" passes.
    return shown.empty() || shown.starts_with("cheat_") || shown.starts_with("money_") || (joined && shown == name);
}

TEST_F(CheatPanel, WordsEveryTitleFieldAndChoiceForTheDesigners) {
    for (const std::string_view culture : {"en", "de", "th"}) {
        Localization::SetCulture(culture);
        for (const CheatEntries::Tab& tab : CheatEntries::Tabs()) {
            EXPECT_FALSE(IsCodeName(CheatWords(tab.name), tab.name)) << culture << " " << tab.name;
            for (const CheatEntries::Entry& entry : tab.entries) {
                EXPECT_FALSE(IsCodeName(CheatWords(entry.title), entry.title)) << culture << " " << entry.title;
                // Copied because the field name is added to the list, and the entry itself is
                // const.
                std::vector<std::string> texts = entry.labels;
                if (!entry.fieldName.empty())
                    texts.push_back(entry.fieldName);
                for (const std::string& text : texts)
                    EXPECT_FALSE(IsCodeName(CheatWords(text), text)) << culture << " " << entry.title << ": " << text;
                for (const std::string& option : entry.options) {
                    // An entry may bring its own wording for its options, and that takes
                    // precedence over the general lookup.
                    const std::string shown = entry.shownAs ? entry.shownAs(option) : CheatWords(option);
                    EXPECT_FALSE(IsCodeName(shown, option)) << culture << " " << entry.title << ": " << option;
                }
            }
        }
    }
    // The culture is shared by the whole program. The names below are English, and so are the
    // texts other tests look for.
    Localization::SetCulture("en");
    // A box is called by its kind and rarity, whether or not the money table names it.
    EXPECT_EQ(CheatEntries::MoneyName("RandomWeaponDivine"), "Divine Weapon Box");
    EXPECT_EQ(CheatEntries::MoneyName("RandomEquipmentCommon"), "Common Equipment Box");
    EXPECT_EQ(CheatEntries::MoneyName("Gem"), "Gems");
    // A name that is not known comes back unchanged instead of empty, so the list still shows
    // something.
    EXPECT_EQ(CheatEntries::MoneyName("NoSuchMoney"), "NoSuchMoney");
}

TEST_F(CheatPanel, TheCommonTabShowsTheLogThatStartUpSwitchedOff) {
    platform::CurrentSettings().cheatPassword = "Tower-Gate";
    OpenSettings();
    // The console exists from the start but is inactive, so the search has to include inactive
    // objects.
    const auto console = engine::Scene::Find(DebugConsole::ObjectName, engine::Search::IncludeInactive);
    ASSERT_TRUE(console);
    EXPECT_FALSE(console->ActiveSelf());
    Player::WaitUntilReady();
    UILoader::ShowModal(ModalKey::Cheat);
    Game::Until(ModalKey::Cheat);
    LogIn("Tower-Gate");
    // The tab is tapped by its index further down, so this makes sure that the index still belongs
    // to the tab meant.
    ASSERT_EQ(CheatEntries::Tabs()[CheatEntries::CommonTab].name, "Common");
    Player::Tap("tab_1");
    Game::Step(3);
    EXPECT_FALSE(console->ActiveSelf()) << "another tab leaves it off";

    Player::Tap("tab_" + std::to_string(CheatEntries::CommonTab));
    Game::Step(3);
    EXPECT_TRUE(console->ActiveSelf());
    // Logged while the console is active but folded: the line must be kept and appear only once
    // the button unfolds it.
    engine::Log::Warning("The keep's gate sticks");
    Game::Step(2);
    EXPECT_FALSE(Player::Sees("The keep's gate sticks")) << "folded into its button, it covers none of the rows";
    Player::Tap("debug_console_btn");
    Game::Step(2);
    EXPECT_TRUE(Player::Sees("The keep's gate sticks"));

    // The oldest lines make room for the newest.
    for (int line = 0; line < static_cast<int>(DebugConsole::LinesShown); ++line)
        engine::Log::Info(fmt::format("Line {}", line));
    Game::Step(2);
    EXPECT_FALSE(Player::Sees("The keep's gate sticks"));
    EXPECT_TRUE(Player::Sees("Line 0"));
    EXPECT_TRUE(Player::Sees(fmt::format("Line {}", DebugConsole::LinesShown - 1)));
    Player::Tap("debug_console_btn");
    Game::Step(2);
    EXPECT_FALSE(Player::Sees("Line 0")) << "and folds again";
}

} // namespace
} // namespace test
