/*
 * Keeps locks in step with FeatureService and plays the pop-up that announces an unlock. A Feature
 * that finds its feature open but not yet shown puts it in the service's queue. The pop-up flies
 * its icon to a control found by name in the scene and hides the lock there. On closing it marks
 * the feature as shown and emits PopUnlockFeature, at which the enabled Feature components check
 * themselves again.
 */
#include "meta/campaign/views/feature_views.h"

#include "core/base/enums.h"
#include "core/events/events.h"
#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "meta/campaign/player_feature.h"
#include "ui/widgets/feature_lock.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

// The text key is the enumerator's own name in lower case, so renaming an enumerator also changes
// which text is looked up. Letters pass as unsigned char because std::tolower is undefined for
// negative values.
std::string FeatureKey(FeatureType feature) {
    std::string key = engine::EnumName(feature);
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return key;
}

} // namespace

std::string FeatureName(FeatureType feature) {
    return Localization::Get("common", FeatureKey(feature));
}

std::string FeatureDescription(FeatureType feature) {
    return Localization::Get("common", FeatureKey(feature) + "_des");
}

std::string FeatureIconPath(FeatureType feature) {
    // Pictures go by the enumerator's number, so reordering the enumeration would swap icons.
    return fmt::format("Graphics/IconMain/feature_{}", static_cast<int>(feature));
}

void Feature::OnCreate() {
    if (!isDisable && lockButton)
        lockButton->OnClick([this] { ShowNotiLock(); });
}

void Feature::OnEnable() {
    AppBus().Listen(FeatureLock::UnlockFeature, this, &Feature::CheckUnlock);
    AppBus().Listen(ScreenNotiUnlockFeature::PopUnlockFeature, this, &Feature::CheckUnlock);
    CheckUnlock();
}

void Feature::OnDisable() {
    AppBus().StopAll(this);
}

// The queue is asked first, so a feature that already waits is not added twice and its object
// stays active. A lock overlay is thus active while shut, still active while queued, and inactive
// once open and shown.
void Feature::CheckUnlock() {
    const bool unlocked = FeatureService::IsUnlockFeature(featureType);
    const bool shown = FeatureService::IsShowedFeature(featureType);
    if (unlocked && FeatureService::ContainInQueueFeature(featureType))
        return Owner().SetActive(true);
    if (unlocked && !shown) {
        // The overlay stays until the pop-up's icon has reached it.
        FeatureService::AddQueueUnlockFeature(featureType);
        return;
    }
    Owner().SetActive(isDisable ? unlocked : !unlocked);
}

void Feature::HideLock() {
    if (!isDisable)
        Owner().SetActive(false);
}

void Feature::ShowNotiLock() const {
    UILoader::ShowNotification(FeatureService::GetUnlockCondition({featureType, 0}));
}

// The gate has no lock button, so it answers no presses. As a child of the control, it is what
// DoAnimation finds when the control is the target.
void AddFeatureGate(Widget& control, FeatureType featureType) {
    // Unseen: the button's own padlock shows the lock. The gate queues the feature's pop-up and marks its flight.
    control.AddChild("unlock_gate").IgnorePresses().Size(0).With<Feature>(featureType, false);
}

void ScreenUnlockFeature::OnAttach() {
    AsRow(Theme::Gap::Small);
    Theme::Caption(*this, Localization::Get("common", "win_this_stage_to_unlock"));
    iconAnchor = Theme::Row(*this, Theme::Gap::Small).FillX(0);
}

void ScreenUnlockFeature::SetData(const std::vector<FeatureUnlockReward>& unlockRewards) {
    // Rows of an earlier call are dropped. Features already open are skipped: three rewards with
    // one open give two rows, and if all are open the whole line hides.
    iconAnchor->RemoveChildren();
    int shown = 0;
    for (const FeatureUnlockReward& reward : unlockRewards) {
        if (FeatureService::IsUnlockFeature(reward.featureType))
            continue;
        Widget& row = Theme::Row(*iconAnchor, 4).FillX(0);
        Theme::Icon(row, FeatureIconPath(reward.featureType), Theme::IconSize::Small);
        Theme::Caption(row, FeatureName(reward.featureType));
        ++shown;
    }
    Show(shown > 0);
}

void ScreenNotiUnlockFeature::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Small, {.ribbon = Theme::Tone::Gold});
    container = window;
    Widget& stage = window.AddChild("stage").Size(Theme::IconSize::Huge * 1.6f);
    Theme::Rays(stage, Theme::IconSize::Huge * 1.8f);
    iconFeature = Theme::Icon(stage, {}, Theme::IconSize::Huge);
    Theme::Heading(window, Localization::Get("common", "new_feature"));
    description = Theme::Text(window);
    confirmButton = Theme::Button(window, "confirm_btn", Localization::Get("common", "ok"), Theme::Tone::Gold)
                        .Large()
                        .OnClick([this] { Run(DoAnimation()); });
}

void ScreenNotiUnlockFeature::OnPropertySet() {
    static_cast<Theme::WindowFrame&>(*container).title->SetText(FeatureName(Property.feature));
    iconFeature->SetPicture(FeatureIconPath(Property.feature));
    description->SetText(FeatureDescription(Property.feature));
    const std::string targetName = FeatureService::GetTargetNameForUnlockFeature(Property.feature);
    // Cleared first, so that no target of an earlier feature is kept. It stays null when the name
    // is empty, nothing is found or the object has no widget, and the button then closes without a
    // flight.
    target = nullptr;
    if (!targetName.empty())
        if (const Ref<Object> found = Scene::Find(targetName))
            target = found->Get<Widget>();
}

Task<> ScreenNotiUnlockFeature::DoAnimation() {
    if (!target || closed) {
        co_await OnPressPop();
        co_return;
    }
    // With the button gone, a second press cannot start another flight.
    confirmButton->Owner().SetActive(false);
    const Vec2 goal = target->ScreenPosition();
    // The shrink is not awaited; it runs beside the move, and both last one second.
    Tweens::Scale(&iconFeature->Owner(), 0.5f, RealSeconds(1));
    co_await Tweens::MoveLocal(&iconFeature->Owner(), iconFeature->LocalPositionAt(goal), RealSeconds(1))
        .SetEase(Ease::InCubic)
        .Finished();
    // Tested again because the control may have gone during the flight.
    if (target) {
        if (const Ref<Feature> gate = target->Owner().GetInChildren<Feature>(Search::IncludeInactive))
            gate->HideLock();
        // The pulse returns to the control's own scale, not to 1: 0.8 grows to 1.2 and comes back
        // to 0.8.
        const Vec2 scale = target->Owner().LocalScale();
        Tweens::Sequence(&target->Owner(), {Tweens::Scale(&target->Owner(), scale * 1.5f, GameSeconds(0.2f)),
                                            Tweens::Scale(&target->Owner(), scale, GameSeconds(0.2f))});
    }
    iconFeature->Owner().SetActive(false);
    co_await OnPressPop();
}

Task<> ScreenNotiUnlockFeature::OnPressPop() {
    // Copied before the wait, so that the mark below does not depend on Property after the window
    // has closed.
    const FeatureType feature = Property.feature;
    // A second call or a refused close ends here, with the feature not marked and no event sent.
    if (closed || !co_await Close())
        co_return;
    closed = true;
    // The mark must come before the event: listeners run CheckUnlock, which would otherwise still
    // see the feature as not shown.
    FeatureService::AddFeatureShowed(feature);
    AppBus().Emit(ScreenNotiUnlockFeature::PopUnlockFeature);
}

void RegisterFeatureScreens() {
    UILoader::Register<ScreenNotiUnlockFeature>(ModalKey::NotiUnlockFeature);
}

} // namespace duskhold
