/// What a player can do to the running game and see of it. Presses go through hit testing, like real ones.
#pragma once

#include "driver/game.h"
#include "platform/input.h"

namespace test::Player {

/// Waits until the interface is the player's: no scene is loading, no window is moving, and input is on.
void WaitUntilReady(float seconds = Game::Patience);

/// Taps the first object of that name that a finger can reach, scrolling to it and waiting out a transition if need
/// be. `where` is a point of a widget, in fractions of its size.
void Tap(std::string_view name, engine::Vec2 where = {0.5f, 0.5f});
/// The point, in design pixels, at which `Tap` would press.
engine::Vec2 Reach(std::string_view name, engine::Vec2 where = {0.5f, 0.5f});
/// Presses it, moves the finger by design pixels (y down) and lets go.
void Drag(std::string_view name, engine::Vec2 by);
/// Taps a text field and types in it in place of what it held, as a keyboard would.
void Type(std::string_view name, std::string_view text);
/// Types where the caret of the field that has the keyboard stands, in place of what is selected there.
void Write(std::string_view text);
/// Presses one key of editing, with Ctrl or Shift as the chord says ("ctrl+a", "shift+home", "delete"), on the field
/// that has the keyboard.
void PressEditKey(std::string_view chord);
/// The back key, once no window is moving.
void Back();
/// The back key at once, whatever the game is doing.
void PressBack();

/// One event of the finger or a key. They step no frame. Points are design pixels; a second finger, pressing while
/// the first is down, has a number of its own.
void Touch(platform::PointerEvent::Phase phase, engine::Vec2 point, int finger = platform::PointerEvent::mouse);
void SetKey(platform::Key key, bool down);

/// What a run of the monkey did, counted as it went.
struct MonkeyCount {
    int inputs = 0;
    /// Inputs made while a battle was on the screen; the rest were in the menus.
    int inBattle = 0;
    /// Inputs made while a scene was loading, a window was moving or input was off.
    int whileBusy = 0;
    /// Frames of the longest time that the interface was busy whenever the monkey looked.
    std::int64_t longestBusy = 0;
    /// Times it quit the game, which then played on.
    int quits = 0;
    std::int64_t frames = 0;
};

/// Random taps, drags and back keys. When they quit the game, it plays on. `beforeEach` runs before every input.
MonkeyCount Monkey(int actions, const std::function<void()>& beforeEach = {});

/// The texts on the screen, without their tags, from back to front. Those behind a window count too.
std::vector<std::string> VisibleTexts();
bool Sees(std::string_view words);
/// The scene, the windows, what can be tapped and what can be read, for a person to read.
std::string Look();
void Shot(const std::string& file);

} // namespace test::Player
