/*
 * Keeps its owner active only while the feature is unlocked, checking at each enabling and at
 * either of two app events.
 */
#include "meta/adventure/views/hero_pack_gate.h"

#include "core/events/events.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/views/feature_views.h"
#include "ui/widgets/feature_lock.h"

namespace duskhold {

// Listening starts here and not in OnEnable, because CheckUnlock may itself switch the owner off
// and must still be reached to switch it on again.
void FeatureAdventureHeroMode::OnCreate() {
    AppBus().Listen(FeatureLock::UnlockFeature, this, &FeatureAdventureHeroMode::CheckUnlock);
    AppBus().Listen(ScreenNotiUnlockFeature::PopUnlockFeature, this, &FeatureAdventureHeroMode::CheckUnlock);
}

void FeatureAdventureHeroMode::OnEnable() {
    CheckUnlock();
}

void FeatureAdventureHeroMode::OnDestroy() {
    AppBus().StopAll(this);
}

void FeatureAdventureHeroMode::CheckUnlock() {
    const bool unlocked = FeatureService::IsUnlockFeature(featureType);
    // CheckUnlock runs many times, so both the showed list and the queue are asked before the
    // pop-up is added.
    if (unlocked && !FeatureService::IsShowedFeature(featureType) &&
        !FeatureService::ContainInQueueFeature(featureType))
        FeatureService::AddQueueUnlockFeature(featureType);
    Owner().SetActive(unlocked);
}

} // namespace duskhold
