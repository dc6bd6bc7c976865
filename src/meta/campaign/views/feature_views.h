/// The visible side of the features that open as the campaign goes on: the lock laid over a control whose feature is
/// shut, and the pop-up that announces an unlock and flies the feature's icon to its control.
#pragma once

#include "core/base/feature_type.h"
#include "meta/campaign/feature_service.h"
#include "ui/screen.h"

namespace duskhold {

/// Keeps its object up to date with its feature. The lock kind is an overlay on a control, shown while the feature
/// is shut and until its pop-up has flown; the disable kind is the control itself, hidden while the feature is shut.
class Feature final : public engine::Component {
public:
    Feature(FeatureType featureType, bool isDisable, engine::Ref<engine::Button> lockButton = {})
        : featureType(featureType), isDisable(isDisable), lockButton(lockButton) {}

    void CheckUnlock();
    /// Takes the overlay away once the pop-up's icon has arrived.
    void HideLock();
    /// Tells the player what opens the feature.
    void ShowNotiLock() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    FeatureType featureType;
    bool isDisable;
    engine::Ref<engine::Button> lockButton;
};

/// Gives a home button its feature's pop-up: the gate queues it once the feature opens.
void AddFeatureGate(engine::Widget& control, FeatureType featureType);

std::string FeatureName(FeatureType feature);
/// A line that tells a new player what the feature is for: the key of its name with "_des".
std::string FeatureDescription(FeatureType feature);
std::string FeatureIconPath(FeatureType feature);

/// What a win of a stage opens that is still shut: a line of features with their icons. Hidden when there is none.
class ScreenUnlockFeature final : public engine::WidgetOf<ScreenUnlockFeature> {
public:
    void SetData(const std::vector<FeatureUnlockReward>& unlockRewards);

private:
    void OnAttach() override;

    engine::Ref<engine::Widget> iconAnchor;
};

/// The pop-up "screen_noti_unlock_feature". However it closes, the feature counts as shown and the queue moves on.
class ScreenNotiUnlockFeature final : public ModalGeneric<NotiUnlockFeatureProperty> {
public:
    /// On the application's bus once it has closed.
    static constexpr engine::Event<> PopUnlockFeature = "PopUnlockFeature";

    engine::Task<> OnPressPop() override;

private:
    void OnAttach() override;
    void OnPropertySet() override;
    engine::Task<> DoAnimation();

    engine::Ref<engine::Image> iconFeature;
    engine::Ref<engine::Label> description;
    engine::Ref<engine::Widget> confirmButton;
    engine::Ref<engine::Widget> target;
    bool closed = false;
};

void RegisterFeatureScreens();

} // namespace duskhold
