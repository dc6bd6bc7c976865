/*
 * Builds the pause window as a set of pages in one frame, of which `ShowPage` shows one at a time.
 * The first page is the question, with the tabs and the two answers; each tab leads to a further
 * page, and the back button returns to the first. Going home abandons the battle before the
 * confirm window's own handling runs.
 */
#include "battle/flow/views/screen_paused.h"

#include "battle/flow/stage/setup_battle.h"
#include "battle/flow/views/battle_lists.h"
#include "engine/scene/scene.h"
#include "meta/cards/views/card_screens.h"
#include "ui/settings/screen_setting.h"

namespace duskhold {

using namespace engine;

void ScreenPaused::OnAttach() {
    auto& window = Theme::Window(*this, {}, Theme::WindowWidth::Medium, {.ribbon = Theme::Tone::Blue});
    container = window;
    title = window.title;

    Widget& question = Theme::Column(window, Theme::Gap::Large);
    // Must go in before any `AddTab`: the back button and `ShowPage` take `pages.front()` as the
    // question.
    pages.emplace_back(question);
    Widget& tabs = Theme::Row(Theme::Well(question));
    AddTab(tabs, "deal_damage_btn", "stats", Localization::Get("battle", "statistics"),
           window.AddChild<ScrollerDealDamageInGame>("deal_damage"));
    AddTab(tabs, "card_btn", "star", Localization::Get("battle", "cards"),
           Theme::Well(window).AddChild<ScrollerCardIngame>("cards"));
    Widget& settings = Theme::Well(window);
    MusicButton(settings);
    SoundButton(settings);
    AddTab(tabs, "setting_btn", "settings", Localization::Get("common", "settings"), settings);

    contentLocalize = Theme::Text(question);
    Widget& answers = Theme::Row(question, Theme::Gap::Large);
    buttonYes = Theme::Button(answers, "home_btn", Localization::Get("battle", "home"), Theme::Tone::Red);
    buttonYes->SetIcon(Theme::Glyph("home")).OnClick([this] { OnYes(); });
    buttonNo = Theme::Button(answers, "resume_btn", Localization::Get("battle", "resume"));
    buttonNo->SetIcon(Theme::Glyph("play")).OnClick([this] { OnNo(); });

    backBtn = Theme::RoundButton(window, "back_btn", Theme::Glyph("back")).At(Anchor::TopLeft, {-16, -18});
    backBtn->OnClick([this] { ShowPage(*pages.front()); });
    // Last, because `ShowPage` needs `backBtn` and hides the pages added above.
    ShowPage(question);
}

void ScreenPaused::AddTab(Theme::Parent tabs, std::string name, std::string_view glyph, std::string text,
                          Widget& page) {
    pages.emplace_back(page);
    Button& tab = Theme::CardButton(tabs, std::move(name)).AsColumn(Theme::Gap::Small);
    Theme::Icon(tab, Theme::Glyph(glyph), Theme::IconSize::Large);
    Theme::Heading(tab, std::move(text));
    // The page is held by reference, which works because it is a child of the same window as the
    // tab.
    tab.OnClick([this, &page] { ShowPage(page); });
}

void ScreenPaused::ShowPage(const Widget& page) {
    for (const auto& each : pages)
        each->Show(each.Get() == &page);
    backBtn->Show(pages.front().Get() != &page);
}

void ScreenPaused::OnYes() {
    // There may be no `SetupBattle` in the scene; the answer then goes straight to the base class.
    if (const auto battle = Scene::Find<SetupBattle>())
        battle->Abandon();
    ScreenConfirm::OnYes();
}

} // namespace duskhold
