/// Start-up: everything between the launch of the program and the first scene that the player can play.
#pragma once

namespace duskhold {

/// Wires the features together and asks for the first scene. The frames that follow do the rest.
void StartGame();

} // namespace duskhold
