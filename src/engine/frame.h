/// The logic frame: 1/120 s of the game, with or without a window.
#pragma once

namespace engine::Frame {

void Step();
/// Tells the components that the application has lost or regained the player's attention.
void Pause(bool paused);
/// Tells the components that the application is ending, then destroys every object and routine.
void Quit();

} // namespace engine::Frame
