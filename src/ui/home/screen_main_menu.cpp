#include "ui/home/screen_main_menu.h"

#include <algorithm>

#include "ui/economy/money_bar.h"
#include "ui/home/living_scene.h"
#include "ui/widgets/button_helpers.h"
#include "ui/widgets/feature_lock.h"

namespace duskhold {

using namespace engine;

namespace {

constexpr float Edge = 20;
constexpr float TopBarHeight = 84;
constexpr float BottomRowHeight = 136;
constexpr int SideButtonsInColumn = 3;
/// Of the buttons in the feature bar, at the sides and in the top bar.
constexpr float BarButton = 88, SideButton = 74, TopButton = 64;
/// Either side of a button with a caption, so that the captions of neighbours have room.
constexpr float CaptionRoom = 10;

/// Crosses the sky again and again, the nearer the faster.
class Cloud final : public WidgetOf<Cloud, Image> {
public:
    explicit Cloud(int number) : WidgetOf("Graphics/Backdrops/cloud_" + std::to_string(number)) {
        constexpr float Heights[] = {-330, -250, -400, -290};
        const auto depth = static_cast<float>(number);
        speed = 5 + 2.5f * depth;
        travelled = 200 + 530 * depth;
        At(Anchor::Centre, {0, Heights[number]}).Width(220 + 35 * depth).SetColor(Color::Rgb(0xffe3d8, 0.6f));
    }

private:
    void OnUpdate() override {
        constexpr float Crossing = 2200;
        travelled = std::fmod(travelled + speed * Time::RealDelta, Crossing);
        Owner().SetLocalPosition({travelled - Crossing / 2, 0});
    }

    float speed;
    float travelled;
};

/// Either side of a button: room for its caption, if it has one.
float SideRoom(const HomeButton& row) {
    return row.textKey.empty() ? 0 : CaptionRoom;
}

/// Below a button: all that hangs from its foot.
float FootRoom(const HomeButton& row, const Theme::IconButton& button) {
    return button.Hanging() + (row.textKey.empty() ? 0 : Theme::Gap::Small);
}

} // namespace

void ScreenMainMenu::OnAttach() {
    AddSky();
    AddSlots();
    for (const MoneyType type : layout.moneyBars)
        AddMoneyBar(Slot(HomeSlot::TopRight), type);
    for (const HomePanel& row : layout.panels)
        row.build(Slot(row.slot));
    std::erase_if(layout.buttons, [](const HomeButton& row) { return !UILoader::Exists(row.modalKey); });
    // The buttons in the rows of the left side stand on one line, however much hangs from each.
    std::vector<std::pair<Ref<Theme::IconButton>, float>> leftRows;
    float leftFoot = 0;
    for (const HomeButton& row : layout.buttons) {
        Theme::IconButton& button = AddButton(row);
        if (row.slot == HomeSlot::Left) {
            leftRows.emplace_back(button, SideRoom(row));
            leftFoot = std::max(leftFoot, FootRoom(row, button));
        }
    }
    for (const auto& [button, beside] : leftRows)
        button->Margin({beside, 0, beside, leftFoot});
    // On the right three to a column, so that the columns stay clear of the feature bar where the screen is low. On
    // the left three to a row under the world map, so that they stay clear of the castle at the centre of the
    // backdrop, and of the hero below.
    const auto count = [this](HomeSlot side) { return static_cast<int>(Slot(side).Owner().Children().size()); };
    Slot(HomeSlot::Right)
        .AsGrid(std::max(1, (count(HomeSlot::Right) + SideButtonsInColumn - 1) / SideButtonsInColumn),
                Theme::Gap::Large);
    Slot(HomeSlot::Left).AsGrid(std::clamp(count(HomeSlot::Left), 1, SideButtonsInColumn), Theme::Gap::Large);
}

void ScreenMainMenu::AddSky() {
    Image& backdrop = Theme::Backdrop(*this, layout.backdropPath);
    for (int number = 0; number < 4; ++number)
        AddChild<Cloud>("cloud", number);
    AddChild("scene").Cover().Owner().Add<LivingScene>(backdrop, layout.backdropPath);
    Image& shade = AddChild<Image>("shade", Theme::PartPath("shade")).SetScaling(Image::Scaling::Stretch);
    shade.At(Anchor::Bottom).FillX().Height(BottomRowHeight * 1.4f).SetOpacity(0.6f);
}

void ScreenMainMenu::AddSlots() {
    const auto keep = [this](HomeSlot slot, Widget& widget) -> Widget& {
        return *(slots[static_cast<int>(slot)] = widget);
    };
    const float sideTop = TopBarHeight + Theme::Gap::Medium;
    const float sideEdge = Edge + Theme::Gap::Medium;
    keep(HomeSlot::Stage, AddChild("stage_slot")).Cover({0, TopBarHeight, 0, BottomRowHeight});
    Widget& leftSide = AddChild("left_side")
                           .At(Anchor::TopLeft, {sideEdge, sideTop})
                           .AsColumn(Theme::Gap::Large)
                           .Align(Anchor::TopLeft);
    keep(HomeSlot::LeftTop, leftSide.AddChild("left_top")).AsColumn(0);
    keep(HomeSlot::Left, leftSide.AddChild("left_buttons"));
    keep(HomeSlot::Right, AddChild("right_buttons")).At(Anchor::TopRight, {-sideEdge, sideTop});
    keep(HomeSlot::TopLeft, AddChild("top_left"))
        .At(Anchor::TopLeft, {Edge, 0})
        .Height(TopBarHeight)
        .AsRow(Theme::Gap::Medium);
    keep(HomeSlot::TopRight, AddChild("top_right"))
        .At(Anchor::TopRight, {-Edge, 0})
        .Height(TopBarHeight)
        .AsRow(Theme::Gap::Medium);

    // The halves either side of the battle share the width equally, which keeps it at the centre; the feature bar
    // takes as many columns as its half has room for, and its buttons stand apart by their margins.
    Widget& bottom = AddChild("bottom_row").At(Anchor::Bottom).FillX().AsRow(Theme::Gap::Medium).Align(Anchor::Bottom);
    Widget& heroHalf = bottom.AddChild("hero_half").FillX().Align(Anchor::BottomLeft);
    keep(HomeSlot::Hero, heroHalf.AddChild("hero_slot")).Margin({Edge, 0, 0, 4});
    keep(HomeSlot::Battle, bottom.AddChild("battle_slot")).AsColumn(Theme::Gap::Small).Margin({0, 0, 0, Edge});
    Widget& barHalf = bottom.AddChild("bar_half").FillX().Align(Anchor::BottomRight);
    keep(HomeSlot::FeatureBar, barHalf.AddChild("feature_bar")).AsGrid(0).Margin({0, 0, sideEdge, Edge});
}

Theme::IconButton& ScreenMainMenu::AddButton(const HomeButton& row) {
    const bool inBar = row.slot == HomeSlot::FeatureBar;
    const bool onTop = row.slot == HomeSlot::TopLeft || row.slot == HomeSlot::TopRight;
    const Theme::Tone tone = inBar || onTop ? Theme::Tone::Blue : Theme::Tone::Violet;
    const float size = inBar ? BarButton : onTop ? TopButton : SideButton;
    auto& button = Theme::RoundButton(Slot(row.slot), row.name, row.iconPath, tone, size);
    if (!row.textKey.empty()) {
        const float gap = inBar ? 0 : Theme::Gap::Large;
        button.SetCaption(Localization::Get("common", row.textKey), size + 2 * CaptionRoom + gap);
    }
    Ref<FeatureLock> lock;
    if (row.feature)
        lock = button.Owner().Add<FeatureLock>(*row.feature, tone);
    if (row.badge != NotificationType::None) {
        const Ref<NotificationView> badge = button.Owner().Add<NotificationView>(row.badge, row.badgeEvents);
        // Nothing can be done behind a padlock.
        if (lock)
            badge->OnlyWhile([lock] { return lock && !lock->IsLocked(); });
    }
    button.OnClick([lock, open = row.open ? row.open : ButtonShowScreenHelper(row.modalKey)] {
        if (!lock || lock->Allows())
            open();
    });
    if (row.decorate)
        row.decorate(button);
    // The button below stands clear of all that hangs from this one's foot.
    const float beside = SideRoom(row);
    button.Margin({beside, 0, beside, FootRoom(row, button)});
    return button;
}

DioramaView& AddPedestal(Theme::Parent parent) {
    Image& pedestal = parent.AddChild<Image>("pedestal", "Graphics/Backdrops/pedestal").Width(250);
    // The view's centre is where the feet go, and it reaches as far as the tallest rider.
    return pedestal.AddChild<DioramaView>("hero", 2.1f).At(Anchor::Centre).Size(300, 420);
}

} // namespace duskhold
