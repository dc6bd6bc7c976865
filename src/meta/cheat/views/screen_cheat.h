/// The designers' hidden panel, "screen_cheat": a login, then a tab of entries for each part of the game.
#pragma once

namespace duskhold {

void RegisterCheatScreens();

} // namespace duskhold
