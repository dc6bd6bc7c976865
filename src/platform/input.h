/// What the player does with mouse, fingers and keys. Positions are in the window's pixels, from its top left.
#pragma once

#include <string>
#include <variant>

namespace platform {

/// A finger, or the mouse while its left button is held.
struct PointerEvent {
    /// `Cancel` ends a press that the player did not finish, as when the window loses the focus.
    enum class Phase { Down, Move, Up, Cancel };

    static constexpr int mouse = 0;

    Phase phase = Phase::Down;
    int id = mouse; ///< Fingers count from 1, and keep their number from `Down` to `Up`.
    float x = 0;
    float y = 0;
};

struct WheelEvent {
    float x = 0;
    float y = 0;
    float notches = 0; ///< Positive away from the player.
};

/// Escape is `Back`. A direction is held while its arrow or its key of WASD is.
enum class Key { Back, Up, Down, Left, Right };

/// Sent when a key goes down and when it comes up, never for repeats.
struct KeyEvent {
    Key key = Key::Back;
    bool down = true;
};

/// A letter key by its place on the keyboard, 'a' to 'z', when it goes down and when it comes up; never for repeats,
/// nor while the window takes text. W, A, S and D are directions as well.
struct LetterEvent {
    char letter = 'a';
    bool down = true;
};

/// Typing, while the window takes text (`Window::TakeText`): letters as the keyboard and its input method make them,
/// a paste, and the keys that edit. `Erase` is Backspace and `EraseForward` Delete; the moves are the arrows, Home and
/// End, and `SelectAll` is Ctrl+A.
struct TextEvent {
    enum class Kind { Insert, Erase, Submit, Next, EraseForward, Left, Right, Home, End, SelectAll };

    Kind kind = Kind::Insert;
    /// UTF-8, for `Insert`.
    std::string text;
    /// For a move: Shift is held, so the selection grows or shrinks with it instead of ending.
    bool extend = false;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, LetterEvent>;

} // namespace platform
