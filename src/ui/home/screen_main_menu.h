/// The home screen. It knows no feature: what it shows comes from the table in "app/home_layout.cpp".
#pragma once

#include "core/base/feature_type.h"
#include "core/economy/money_type.h"
#include "ui/screen.h"
#include "ui/widgets/notification.h"

namespace duskhold {

/// Where a row of the layout goes. Each slot lays out what it is given, so a row names only its slot.
enum class HomeSlot {
    /// All between the top bar and the bottom row, edge to edge, behind the side buttons.
    Stage,
    /// The bottom row, from left to right. `Battle` is a column at the centre, and `FeatureBar` the big buttons of
    /// the lasting features, which wrap onto a second line where the screen is narrow.
    Hero,
    Battle,
    FeatureBar,
    /// Buttons at the sides: on the left what comes and goes (rewards, events, quests, mail), in rows of three
    /// under `LeftTop`; on the right the shop's offers and what the player owns, a column for each three buttons.
    Left,
    Right,
    /// The ends of the top bar; the money bars come before the right one.
    TopLeft,
    TopRight,
    /// At the top of the left side, above its buttons.
    LeftTop,
};

/// A button that opens a feature.
struct HomeButton {
    HomeSlot slot = HomeSlot::FeatureBar;
    std::string name;
    std::string iconPath;
    /// Of its caption, in the category "common"; empty for none.
    std::string textKey;
    /// The button is left out while this modal is not registered, so a row may wait for its feature.
    std::string modalKey;
    /// While the campaign has not opened it, the button is grey under a padlock and a tap says what opens it.
    std::optional<FeatureType> feature;
    NotificationType badge = NotificationType::None;
    std::vector<engine::AnyEvent> badgeEvents;
    /// Adds what else the button needs, such as its lock.
    std::function<void(Theme::IconButton&)> decorate;
    /// What a tap does in place of opening the window, once the feature allows it.
    std::function<void()> open;
};

/// Anything else: `build` adds it to its slot.
struct HomePanel {
    HomeSlot slot = HomeSlot::Stage;
    std::function<void(engine::Widget& slot)> build;
};

struct HomeLayout {
    std::string backdropPath;
    std::vector<MoneyType> moneyBars;
    std::vector<HomePanel> panels;
    /// Within a slot, in this order and after its panels.
    std::vector<HomeButton> buttons;
};

class ScreenMainMenu final : public ScreenCommon {
public:
    explicit ScreenMainMenu(HomeLayout layout) : layout(std::move(layout)) {}

private:
    void OnAttach() override;
    void AddSky();
    void AddSlots();
    Theme::IconButton& AddButton(const HomeButton& row);
    engine::Widget& Slot(HomeSlot slot) { return *slots[static_cast<int>(slot)]; }

    HomeLayout layout;
    std::array<engine::Ref<engine::Widget>, 9> slots;
};

/// The hero on his pedestal: add the rig to the answer's `Stage()`.
engine::DioramaView& AddPedestal(Theme::Parent parent);

} // namespace duskhold
