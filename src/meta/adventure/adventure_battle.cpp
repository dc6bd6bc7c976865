#include "meta/adventure/adventure_battle.h"

#include "online/tracking_service.h"
#include "platform/preferences.h"

namespace duskhold {

void AdventureBattleStart::OnFirstFrame() {
    if (platform::Preferences::GetInt(playedKey) != 0)
        return;
    platform::Preferences::SetInt(playedKey, 1);
    platform::Preferences::Save();
    TrackingService::Send(AnalyticsEvent::play_first_adventure);
}

} // namespace duskhold
