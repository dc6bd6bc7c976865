/*
 * Builds the windows that show rewards and resources. OnAttach lays out the widgets and keeps
 * references to them, and OnPropertySet fills them from Property, so it relies on the layout being
 * there. Collecting runs OnPressPop, which closes the window and then calls the virtual
 * AnnounceClosing to put one event on the application's bus. The treasury list takes no property
 * and fills itself as it attaches.
 */
#include "ui/economy/reward_screens.h"

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "ui/widgets/showing_object_controller.h"

namespace duskhold {

using namespace engine;

namespace {

// OnSetData writes through the two references that OnAttach sets, so the cell must be attached
// before it gets its resource.
class MoneyCellView final : public AutoElementGenericView<Resource> {
    void OnAttach() override {
        auto& card = Theme::Card(*this).Padding({10, 4, 10, 8});
        icon = card.AddChild<IconView>("icon", Theme::IconSize::Large);
        des = Theme::Text(card).AlignLeft();
    }

    void OnSetData() override {
        icon->SetData(property, false);
        des->SetText(property.GetNameLocalize());
    }

    Ref<IconView> icon;
    Ref<Label> des;
};

} // namespace

void ScreenShowReward::OnAttach() {
    Theme::Rays(*this, 1100);
    auto& window = Theme::Window(*this, Localization::Get("common", "rewards"), Theme::WindowWidth::Medium,
                                 {.ribbon = Theme::Tone::Gold});
    container = window;
    auto& list = Theme::ScrollList(window).Padding(Theme::Gap::Large);
    rewardsView = list.AddChild<RewardsView>("rewards").FillX();
    // OnPressPop is a coroutine, so the click starts it with Run and returns without waiting for
    // the window to close.
    Theme::Button(window, "collect_btn", Localization::Get("common", "collect"), Theme::Tone::Gold).OnClick([this] {
        Run(OnPressPop());
    });
}

void ScreenShowReward::OnPropertySet() {
    SoundManager::Play(SoundUI::sfx_ui_claim);
    rewardsView->InitOrUpdateView(Property.rewards);
    rewardsView->With<ShowingObjectController>(engine::TimeBase::Real, ShowingSettings{.delayTimeStart = 0.15f});
}

Task<> ScreenShowReward::OnPressPop() {
    // The event waits for Close to finish, and a false result sends none.
    if (co_await Close())
        AnnounceClosing();
}

void ScreenShowReward::AnnounceClosing() const {
    AppBus().Emit(ScreenShowReward::ToastRewardPopSuccess, Property.source);
}

// Called from the inherited OnPressPop, this takes the place of the base event: listeners to
// ToastRewardPopSuccess hear nothing from this window.
void ScreenShowScrollToast::AnnounceClosing() const {
    AppBus().Emit(ScreenShowScrollToast::ShowScrollRewardSuccess, Property.rewards);
}

void ScreenResourceInfo::OnAttach() {
    auto& window = Theme::Window(*this, {}, Theme::WindowWidth::Small, {.ribbon = Theme::Tone::Blue});
    container = window;
    // The window is made with an empty title, and its own title label later takes the resource's
    // name.
    nameTxt = window.title;
    auto& well = Theme::Well(window).AsRow(Theme::Gap::Large);
    iconView = well.AddChild<IconView>("icon", Theme::IconSize::Huge).IgnorePresses();
    desTxt = Theme::Text(well).AlignLeft();
}

void ScreenResourceInfo::OnPropertySet() {
    desTxt->SetText(Property.resource.GetDescriptionLocalize());
    nameTxt->SetText(Property.resource.GetNameLocalize());
    iconView->SetData(Property.resource);
}

void ScreenListResource::OnAttach() {
    auto& window = Theme::Window(*this, Localization::Get("common", "treasury"), Theme::WindowWidth::Large);
    auto& list =
        Theme::ScrollList(window).AddChild<AutoListGeneric<MoneyCellView>>("resources").AsGrid(3, Theme::Gap::Small);
    list.InitOrUpdateView(MoneyService::GetListMoneyMet());
}

} // namespace duskhold
