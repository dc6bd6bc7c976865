/*
 * Handles a press of the community button: marks the first press in the preferences, announces it
 * and opens the page named in the settings.
 */
#include "online/community_link.h"

#include "core/events/events.h"
#include "core/links.h"
#include "core/text/localization.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace duskhold::CommunityLink {

bool OpenDiscordInvite() {
    if (platform::Preferences::GetInt(firstClickFlag) == 0)
        platform::Preferences::SetInt(firstClickFlag, 1);
    // Emitted before the link is tried, so listeners hear of presses that open nothing too.
    AppBus().Emit(ClickDiscord);
    if (platform::CurrentDevice().OpenLink(platform::CurrentSettings().communityPage))
        return true;
    CoreLinks::Windows().showNotification(Localization::Get("common", "cannot_open_link"));
    return false;
}

} // namespace duskhold::CommunityLink
