/// The game's one window, and the events that arrive at it.
#pragma once

#include "platform/input.h"

#include <vector>

struct SDL_Window;

namespace platform::Window {

struct Size {
    int width = 1280;
    int height = 720;
};

/// Opens the resizable window on the desktop. Throws a message for the player when there is no display.
void Open(bool fullScreen);

/// The player's choice of full screen, which Alt+Enter also switches; it is kept in the preference store under this
/// key, for the next start. Without a desktop window only the choice changes.
inline constexpr char FullScreenKey[] = "full_screen";
bool IsFullScreen();
void SetFullScreen(bool on);

/// Makes the window one that needs no display and draws the same. Without either call, it is this at 1280 x 720.
/// It is made only when `Handle` is first asked for, so a run that never draws costs nothing.
void UseOffscreen(Size size);

SDL_Window* Handle();

/// In real pixels, which on a high-DPI display outnumber the desktop's.
Size PixelSize();

/// False while the window is minimised.
bool IsVisible();

/// Frames a second of the display that shows the window.
int RefreshRate();

void KeepScreenAwake();
/// While on, typing arrives as `TextEvent`s, and the letters of WASD and the arrows steer nothing.
void TakeText(bool on);

struct Events {
    std::vector<InputEvent> input;
    bool focused = true; ///< The state after these events.
    bool closeRequested = false;
};

/// All that happened since the last call. Alt+Enter is dealt with here.
Events PollEvents();

/// Shows why the game cannot go on, if it was started from a menu and so has no terminal to say it in.
void ShowFatalError(const char* message);

/// Whatever draws into the window must be gone first.
void Close();

} // namespace platform::Window
