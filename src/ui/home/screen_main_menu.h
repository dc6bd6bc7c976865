/// The home screen. It knows no feature: what it shows comes from the table in "app/home_layout.cpp".
#pragma once

#include "core/economy/money_type.h"
#include "ui/screen.h"
#include "ui/widgets/notification.h"

namespace duskhold {

enum class HomeSlot {
    /// All between the top bar and the bottom row, edge to edge, behind the side buttons.
    Stage,
    /// The bottom row, from left to right.
    Hero,
    Battle,
    FeatureBar,
    /// Columns of buttons down the sides.
    Left,
    Right,
    /// The ends of the top bar; the money bars come before the right one.
    TopLeft,
    TopRight,
};

/// A button that opens a feature.
struct HomeButton {
    HomeSlot slot = HomeSlot::FeatureBar;
    std::string name;
    std::string iconPath;
    /// Of its caption, in the category "common"; empty for none.
    std::string textKey;
    /// The button is left out while this modal is not registered.
    std::string modalKey;
    NotificationType badge = NotificationType::None;
    std::vector<engine::Name> badgeEvents;
    /// Adds what else the button needs, such as its lock.
    std::function<void(Theme::IconButton&)> decorate;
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
    void AddButton(const HomeButton& row);
    engine::Widget& Slot(HomeSlot slot) { return *slots[static_cast<int>(slot)]; }

    HomeLayout layout;
    std::array<engine::Ref<engine::Widget>, 8> slots;
};

/// The hero on his pedestal: add the rig to the answer's `Stage()`.
engine::DioramaView& AddPedestal(Theme::Parent parent);

} // namespace duskhold
