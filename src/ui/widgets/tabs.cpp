/*
 * Switches pages from a row or column of tabs, in three ways. `ButtonContainer` shows and hides
 * pages it is handed and announces each pick; `TabHelper` has each `TabContainer` build its own
 * page under a shared parent; `UI_TabExtensions` ties pages to toggles. The first two find a tab
 * by its position in their list, fixed when the tab is added, and pass over the whole list at a
 * change so that only the picked page shows.
 */
#include "ui/widgets/tabs.h"

#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "core/time/delay_service.h"
#include "ui/theme/theme.h"

namespace duskhold {

using namespace engine;

namespace {

void AsTabBar(Widget& bar) {
    bar.AsRow(Theme::Gap::Small).FillX().Padding({Theme::Gap::Medium, 0}).Align(Anchor::BottomLeft);
}

/// Wide enough for the longest tab text of every language at its least size, beside its icon.
constexpr float RailWidth = 250;
constexpr float TabHeight = 60;
constexpr float IconSide = 42;

} // namespace

TabButton::TabButton(std::string text, std::string iconPath)
    : WidgetOf(Theme::PartPath("tab_off")), text(std::move(text)), iconPath(std::move(iconPath)) {
    // `this->text` is the member; the parameter of the same name has already been moved from.
    AsRow(8).Padding({20, 6, 20, 2}).Height(TabHeight).MinSize(this->text.empty() ? 84 : 130, 0).SetSquash(0.97f);
}

void TabButton::OnAttach() {
    if (!iconPath.empty())
        Theme::Icon(*this, iconPath, IconSide);
    txt = Theme::Value(*this, text);
    // The label is made even without a text, so the other methods can use `txt` unchecked once the
    // tab is attached.
    txt->Show(!text.empty());
}

void TabButton::SetCompact(bool compact) {
    const bool iconOnly = compact && !iconPath.empty();
    txt->Show(!text.empty() && !iconOnly);
    MinSize(text.empty() || iconOnly ? 84 : 130, 0);
}

void TabButton::SetRail() {
    FillX().MinSize(0, 0).Align(Anchor::Left).Padding({14, 6, 14, 2});
    txt->Show(!text.empty());
    // The text shrinks, and wraps only as a last resort, within what its icon leaves of the rail.
    txt->FillX().AlignLeft();
}

void TabButton::SetCurrent(bool current) {
    SetPicture(Theme::PartPath(current ? "tab_on" : "tab_off"));
    txt->SetColor(current ? Color{} : Theme::Colors::Muted);
}

ButtonContainer::ButtonContainer(std::optional<Event<int>> eventName) : eventName(eventName) {
    AsTabBar(*this);
}

TabButton& ButtonContainer::AddTab(std::string name, std::string text, Ref<Widget> page, std::string iconPath) {
    auto& tab = AddChild<TabButton>(std::move(name), std::move(text), std::move(iconPath));
    if (rail)
        tab.SetRail();
    // The index is taken before the tab joins the list, so the third tab gets 2.
    Theme::Audible(tab).OnClick([this, index = static_cast<int>(tabs.size())] { UpdateView(index); });
    tabs.emplace_back(tab, page);
    // Hides the new page unless its tab is the current one, without announcing a pick.
    ShowPick();
    return tab;
}

ButtonContainer& ButtonContainer::Rail() {
    rail = true;
    AsColumn(Theme::Gap::Small).Width(RailWidth).Padding({}).Align(Anchor::Top);
    // Restyles the tabs added so far; `AddTab` does it for later ones.
    for (const auto& [tab, page] : tabs)
        tab->SetRail();
    return *this;
}

void ButtonContainer::OnCreate() {
    if (!tabs.empty())
        UpdateView(currentPick);
}

void ButtonContainer::UpdateView(int pick) {
    currentPick = pick;
    if (eventName)
        AppBus().Emit(*eventName, pick);
    // Pages switch before the handlers run, so a handler that refills a page finds it shown.
    ShowPick();
    picked(pick);
}

void ButtonContainer::ShowPick() {
    // With seven tabs, the six that are not current drop to their icons; with six, all keep their
    // texts. A rail skips `SetCompact`, which would bring back the least widths that `SetRail`
    // cleared.
    const bool crowded = !rail && tabs.size() > TabsWithTexts;
    for (int index = 0; const auto& [tab, page] : tabs) {
        const bool current = index++ == currentPick;
        tab->SetCurrent(current);
        if (!rail)
            tab->SetCompact(crowded && !current);
        if (page)
            page->Show(current);
    }
}

TabContainer::TabContainer(std::string text, std::string iconPath, PageBuilder prefab)
    : TabButton(text, iconPath), prefab(std::move(prefab)), hasIcon(!iconPath.empty()) {}

void TabContainer::UpdateView(bool isCurrent, Widget& content) {
    if (isScale) {
        growth.Kill();
        growth = Tweens::Scale(Owner(), isCurrent ? 1.2f : 1, RealSeconds(0.3f));
    }
    txt->Show(!txt->GetText().empty() && (isCurrent || !hasIcon));
    // This runs for tabs that are not current too, so the first change of tab in a `TabHelper`
    // builds all its pages.
    if (!subScene && prefab) {
        // Built while hidden, so that only the current page wakes.
        subScene = content.AddChild(Owner().GetName() + "_page").Fill().AsColumn(Theme::Gap::Medium).Hidden();
        prefab(*subScene);
    }
    if (subScene)
        subScene->Show(isCurrent);
    SetCurrent(isCurrent);
}

TabHelper::TabHelper(int defaultTab) : defaultTab(defaultTab) {
    AsTabBar(*this);
}

TabContainer& TabHelper::AddTab(std::string name, std::string text, TabContainer::PageBuilder page,
                                std::string iconPath) {
    auto& tab = AddChild<TabContainer>(std::move(name), std::move(text), std::move(iconPath), std::move(page));
    tab.OnClick([this, index = static_cast<int>(container.size())] { ClickTab(index); });
    container.emplace_back(tab);
    return tab;
}

Task<> TabHelper::ShowDefault() {
    co_await WaitFrames(5);
    // A tab clicked during the wait wins over the default, and a default outside the list shows
    // nothing.
    if (current < 0 && defaultTab >= 0 && defaultTab < static_cast<int>(container.size()))
        UpdateView(defaultTab);
}

void TabHelper::ClickTab(int index) {
    SoundManager::Play(SoundUI::sfx_ui_select);
    UpdateView(index);
}

// `SetContent` must come before the first call, as `content` is dereferenced for each tab. A tab
// added later gets its page at the next change.
void TabHelper::UpdateView(int index) {
    if (std::exchange(current, index) == index)
        return;
    for (int id = 0; const Ref<TabContainer>& tab : container)
        tab->UpdateView(id++ == index, *content);
}

void UI_ToggleExtensions(Toggle& toggle, Ref<Widget> onObject, Ref<Widget> offObject) {
    const auto show = [onObject, offObject](bool on) {
        if (onObject)
            onObject->Show(on);
        if (offObject)
            offObject->Show(!on);
    };
    // The handler is also called at once, so both widgets match the toggle before its first
    // change.
    show(toggle.OnChange(show).IsOn());
}

void UI_TabExtensions::OnCreate() {
    for (const Tab& tab : tabs)
        UI_ToggleExtensions(*tab.toggle, tab.page);
}

void UI_TabExtensions::OnEnable() {
    if (indexOnOpen != -1)
        SetTabIndex(indexOnOpen);
}

void UI_TabExtensions::SetTabIndex(int index) {
    // On an inactive object the request is dropped, not kept for later.
    if (Owner().IsActive())
        Run(TurnOnLater(index));
}

Task<> UI_TabExtensions::TurnOnLater(int index) {
    co_await WaitGameSeconds(0.01f);
    tabs.at(index).toggle->SetOn(true);
}

} // namespace duskhold
