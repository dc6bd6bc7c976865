/// The community button: opens the invitation to the players' community. Its red dot shows until the first press.
#pragma once

#include "engine/base/event.h"

namespace duskhold::CommunityLink {

/// On the application's bus at every press.
inline constexpr engine::Event<> ClickDiscord = "ClickDiscord";
inline constexpr char firstClickFlag[] = "first_time_click_discord";

/// Answers whether the link could be opened; says so when it could not.
bool OpenDiscordInvite();

} // namespace duskhold::CommunityLink
