/// The home screen's way to the packs of the climb's heroes, there only while the season's heroes have opened it.
#pragma once

#include "core/base/feature_type.h"
#include "engine/scene/component.h"

namespace duskhold {

/// The gate of the hero packs' button, which is the button itself: hidden while the feature is shut and shown once
/// it opens. It hears the opening from its creation to its end, so that it comes back while hidden, and queues the
/// feature's pop-up the first time, showing its button at once for the pop-up's icon to fly to.
class FeatureAdventureHeroMode final : public engine::Component {
public:
    explicit FeatureAdventureHeroMode(FeatureType featureType) : featureType(featureType) {}

    void CheckUnlock();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    FeatureType featureType;
};

} // namespace duskhold
