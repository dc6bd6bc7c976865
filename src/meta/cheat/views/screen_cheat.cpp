/*
 * Builds a modal with two sibling columns, a password form and a tabbed list of cheat entries, and
 * swaps one for the other. OnAttach creates both, then picks the visible one from
 * CheatService::IsCheat(); an accepted password goes through Login to the same OpenContent. Pages
 * start empty: a pick calls Configure, which turns that tab's entries into views whose callbacks
 * run the entry's `apply`. One index ties together the tab, its page and its entries.
 */
#include "meta/cheat/views/screen_cheat.h"

#include <set>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "meta/cheat/cheat_entries.h"
#include "meta/cheat/cheat_service.h"
#include "meta/cheat/views/cheat_view.h"
#include "ui/screen.h"
#include "ui/widgets/debug_console.h"
#include "ui/widgets/tabs.h"

namespace duskhold {
namespace {

/// Shown as it stands: the panel is for the designers, who know it.
constexpr char WrongPassword[] = "### Sai password";

/// The panel's manager: the login while locked, the tabs once a designer is in.
class ScreenCheat final : public ModalCommon {
    void OnAttach() override {
        auto& window = Theme::Window(*this, CheatWords("Cheat"), Theme::WindowWidth::Large);
        window.FillY().MaxHeight(720);
        containerGame = Theme::Column(window).FillX();
        cheatView = containerGame->AddChild<CheatView>("login", true);
        cheatView->SetTitle("Log in");
        cheatView->SetInputFields({"password"}, [this](const std::vector<std::string>& texts) { Login(texts); });

        containerContent = Theme::Column(window, 0).FillX().FillY();
        tabs = containerContent->AddChild<ButtonContainer>("tabs");
        const auto& all = CheatEntries::Tabs();
        // The place in `pages` must match the place in CheatEntries::Tabs(), since Configure uses
        // one number for both.
        for (std::size_t i = 0; i < all.size(); ++i) {
            auto& page = Theme::ScrollList(*containerContent).Gap(Theme::Gap::Small).Padding(Theme::Gap::Small).FillY();
            page.Owner().SetName("tab_page_" + std::to_string(i));
            pages.emplace_back(&page);
            tabs->AddTab("tab_" + std::to_string(i), CheatWords(all[i].name), page);
        }
        tabs->OnPick([this](int pick) { Configure(pick); });
        // Fills the first page without waiting for a pick; should a pick of 0 follow, `configured`
        // turns it into a no-op.
        Configure(0);

        if (CheatService::IsCheat())
            OpenContent();
        else
            containerContent->Hide();
    }

    void Login(const std::vector<std::string>& texts) {
        // The emptiness test comes first because front() on an empty vector is undefined; no text
        // counts as a wrong password.
        if (texts.empty() || !CheatService::CheckPassword(texts.front()))
            return UILoader::ShowNotification(WrongPassword);
        CheatService::SetCheat(true);
        engine::Log::SetEnabled(true);
        OpenContent();
    }

    void OpenContent() {
        CheatService::SetCheat(true);
        containerContent->Show();
        containerGame->Hide();
        if (CheatService::InBattle())
            Run(SelectBattleTab());
    }

    // A coroutine, so OpenContent returns at once and the switch to the battle tab follows six
    // frames later.
    engine::Task<> SelectBattleTab() {
        co_await engine::WaitFrames(6);
        tabs->UpdateView(CheatEntries::BattleTab);
    }

    /// A tab's entries are made the first time it shows.
    void Configure(int pick) {
        if (pick < 0 || pick >= static_cast<int>(pages.size()) || configured.contains(pick))
            return;
        configured.insert(pick);
        if (pick == CheatEntries::CommonTab)
            ShowDebugger();
        const CheatEntries::Tab& tab = CheatEntries::Tabs()[pick];
        for (std::size_t i = 0; i < tab.entries.size(); ++i) {
            // The callbacks below hold a reference to this entry, not a copy, so the list behind
            // Tabs() must stay in place while the views can still call them.
            const CheatEntries::Entry& entry = tab.entries[i];
            auto& view = pages[pick]->AddChild<CheatView>("entry_" + std::to_string(i));
            view.SetTitle(entry.title);
            // Options win over labels when an entry has both. A dropdown passes one text and the
            // pick, input fields pass their texts and an empty pick, and a button passes two
            // empties.
            if (!entry.options.empty()) {
                view.SetDropdown(
                    [&entry](const std::string& text, const std::string& picked) { entry.apply({text}, picked); },
                    entry.options, entry.fieldName, entry.shownAs);
            } else if (!entry.labels.empty()) {
                view.SetInputFields(entry.labels,
                                    [&entry](const std::vector<std::string>& texts) { entry.apply(texts, {}); });
            } else {
                view.SetButton([&entry] { entry.apply({}, {}); });
            }
        }
    }

    /// The log on the screen, which the persistent root keeps switched off until now.
    static void ShowDebugger() {
        if (const auto debugger = engine::Scene::Find(DebugConsole::ObjectName, engine::Search::IncludeInactive))
            debugger->SetActive(true);
    }

    engine::Ref<engine::Widget> containerContent;
    engine::Ref<engine::Widget> containerGame;
    engine::Ref<CheatView> cheatView;
    engine::Ref<ButtonContainer> tabs;
    std::vector<engine::Ref<engine::ScrollView>> pages;
    std::set<int> configured;
};

} // namespace

void RegisterCheatScreens() {
    UILoader::Register<ScreenCheat>(ModalKey::Cheat);
}

} // namespace duskhold
