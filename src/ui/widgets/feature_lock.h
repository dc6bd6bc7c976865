/// A button of a feature that the campaign has not opened yet: grey under a padlock, and a tap tells the player what
/// opens it. It looks again whenever a feature opens.
#pragma once

#include "core/base/feature_type.h"
#include "engine/base/event.h"
#include "ui/theme/theme.h"

namespace duskhold {

class FeatureLock final : public engine::Component {
public:
    /// On the application's bus whenever features have opened; the campaign's feature service sends it.
    static constexpr engine::Event<> UnlockFeature = "UnlockFeature";

    /// `open` is the button's tone once the feature is open.
    FeatureLock(FeatureType feature, Theme::Tone open) : feature(feature), open(open) {}

    bool IsLocked() const;
    /// Answers whether the feature is open; if not, the player is told what opens it.
    bool Allows() const;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    FeatureType feature;
    Theme::Tone open;
    engine::Ref<engine::Image> padlock;
};

} // namespace duskhold
