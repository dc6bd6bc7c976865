/// Tab bars. Put one directly above a well or a list, in a column without a gap.
#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/ui/controls.h"
#include "ui/widgets/fades.h"

namespace duskhold {

/// One tab, with a text, an icon or both.
class TabButton : public engine::WidgetOf<TabButton, engine::Button> {
public:
    TabButton(std::string text, std::string iconPath);

    void SetCurrent(bool current);
    /// Shows the icon alone, for a bar with more tabs than fit with their texts. A tab without an icon keeps its text.
    void SetCompact(bool compact);
    /// As wide as its rail, its icon and text at the start, whether or not it is current.
    void SetRail();

protected:
    void OnAttach() override;

    engine::Ref<engine::Label> txt;

private:
    std::string text;
    std::string iconPath;
};

/// Beyond this many tabs, a bar shows the texts of its current tab only.
inline constexpr std::size_t TabsWithTexts = 6;

/// A bar over pages that exist already, or over one page that `OnPick` refills. It starts at its first tab.
class ButtonContainer : public engine::WidgetOf<ButtonContainer> {
public:
    /// Every pick is emitted under `eventName` on the application's bus, with the tab's index.
    explicit ButtonContainer(std::optional<engine::Event<int>> eventName = {});

    TabButton& AddTab(std::string name, std::string text, engine::Ref<engine::Widget> page = {},
                      std::string iconPath = {});
    ButtonContainer& OnPick(std::function<void(int)> handler) { return picked.Add(std::move(handler)), *this; }
    /// For a bar of more tabs than a row holds with their texts: a column beside the pages, every tab with its icon
    /// and text, each of the same size and in the same place whichever is picked. Put it first in a row with the pages.
    ButtonContainer& Rail();

    /// Picks a tab, and announces it even if it is the current one.
    void UpdateView(int pick);

protected:
    void OnCreate() override;

private:
    void ShowPick();

    std::vector<std::pair<engine::Ref<TabButton>, engine::Ref<engine::Widget>>> tabs;
    engine::Signal<int> picked;
    std::optional<engine::Event<int>> eventName;
    int currentPick = 0;
    bool rail = false;
};

/// A tab that builds its own page. With an icon, it shows its text only while it is current.
class TabContainer final : public TabButton {
public:
    using PageBuilder = std::function<void(engine::Widget& page)>;

    TabContainer(std::string text, std::string iconPath, PageBuilder prefab);

    /// The first call builds the page under `content`.
    void UpdateView(bool isCurrent, engine::Widget& content);

    /// Whether the current tab grows.
    bool isScale = false;

private:
    PageBuilder prefab;
    engine::Ref<engine::Widget> subScene;
    engine::Tween growth;
    bool hasIcon;
};

/// A bar that builds its pages, and shows `defaultTab`, a few frames after it starts.
class TabHelper final : public engine::WidgetOf<TabHelper> {
public:
    explicit TabHelper(int defaultTab = 0);

    /// The parent of the pages.
    TabHelper& SetContent(engine::Widget& pages) { return content = pages, *this; }
    TabContainer& AddTab(std::string name, std::string text, TabContainer::PageBuilder page, std::string iconPath = {});

    void ClickTab(int index);
    void UpdateView(int index);
    /// -1 until a tab is shown.
    int Current() const { return current; }

private:
    void OnCreate() override { Run(ShowDefault()); }
    engine::Task<> ShowDefault();

    std::vector<engine::Ref<TabContainer>> container;
    engine::Ref<engine::Widget> content;
    int defaultTab;
    int current = -1;
};

/// Shows `onObject` exactly while the toggle is on and `offObject` while it is off; either may be null.
void UI_ToggleExtensions(engine::Toggle& toggle, engine::Ref<engine::Widget> onObject,
                         engine::Ref<engine::Widget> offObject = {});

/// Tabs made of toggles: each page shows while its toggle is on.
class UI_TabExtensions final : public engine::Component {
public:
    struct Tab {
        engine::Ref<engine::Toggle> toggle;
        engine::Ref<engine::Widget> page;
    };

    /// Unless it is -1, the tab `indexOnOpen` is turned on whenever the object is shown.
    explicit UI_TabExtensions(std::vector<Tab> tabs, int indexOnOpen = -1)
        : tabs(std::move(tabs)), indexOnOpen(indexOnOpen) {}

    void SetTabIndex(int index);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    /// A moment of game time later, once the toggles have settled; lost if the tabs are hidden meanwhile.
    engine::Task<> TurnOnLater(int index);

    std::vector<Tab> tabs;
    int indexOnOpen;
};

} // namespace duskhold
