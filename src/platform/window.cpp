/*
 * Keeps one SDL window, either on the desktop or offscreen, and turns SDL's events into the game's
 * own. `Open` makes the desktop window at once; without it, `Handle` makes an offscreen one when
 * first asked, and `offscreenSize` tells the two apart. `PollEvents` empties SDL's queue through
 * the `On...` functions, which append to one `Events` in the order of arrival. What is held down,
 * the focus and whether text is being typed are remembered between calls, since SDL reports only
 * changes. `Close` ends SDL and returns to the offscreen setting.
 */
#include "platform/window.h"

#include "platform/paths.h"
#include "platform/preferences.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>
#include <png.h>

namespace platform::Window {
namespace {

using Phase = PointerEvent::Phase;

constexpr Size smallest{640, 400};

SDL_Window* window = nullptr;
// Holds a value as long as the window is, or would be, offscreen; `Open` empties it.
std::optional<Size> offscreenSize = Size{};
bool focused = true;
// Answers `IsFullScreen` while there is no desktop window to ask.
bool fullScreenChosen = false;
// Keys by their place on the keyboard, so that two of them with the same meaning can be told
// apart.
std::set<SDL_Scancode> heldKeys;
// The last event of each pressed pointer, whose position a cancel repeats.
std::map<int, PointerEvent> heldPointers;
// SDL's finger ids may be any number; these are the small ones the game sees.
std::map<SDL_FingerID, int> fingerNumbers;

void StartVideo() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Duskhold");
    // SDL would otherwise report a touch a second time as a mouse, and one tap would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL holds the screen saver off by default; here that waits for `KeepScreenAwake`.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("Cannot reach a display: {}.", SDL_GetError()));
}

void Create(Size size, Uint32 flags) {
    // Asking for the renderer's kind of context now saves it from closing the window to make another.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("Duskhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                              flags | SDL_WINDOW_OPENGL);
    if (!window)
        throw std::runtime_error(fmt::format("Cannot open a window: {}.", SDL_GetError()));
}

bool OnDesktop() {
    return window && !offscreenSize;
}

// Goes by place and not by letter, so the four steering keys lie together on any layout: on a
// French keyboard the place of W bears a Z.
std::optional<Key> KeyAt(SDL_Scancode position) {
    switch (position) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Back;
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT: return Key::Right;
    default: return std::nullopt;
    }
}

bool takingText = false;

/// The keys that edit a text, which repeat while held.
void OnEditKey(const SDL_KeyboardEvent& event, Events& events) {
    using Kind = TextEvent::Kind;
    // Unlike steering, editing goes by the layout's letter, so Ctrl+A and Ctrl+V are where the
    // player's keyboard shows them.
    const SDL_Keycode key = event.keysym.sym;
    const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    const auto move = [&](Kind kind) { events.input.push_back(TextEvent{kind, {}, shift}); };
    if (key == SDLK_BACKSPACE)
        events.input.push_back(TextEvent{Kind::Erase, {}});
    else if (key == SDLK_DELETE)
        events.input.push_back(TextEvent{Kind::EraseForward, {}});
    else if (key == SDLK_LEFT)
        move(Kind::Left);
    else if (key == SDLK_RIGHT)
        move(Kind::Right);
    else if (key == SDLK_HOME)
        move(Kind::Home);
    else if (key == SDLK_END)
        move(Kind::End);
    else if (key == SDLK_a && (event.keysym.mod & KMOD_CTRL) && !event.repeat)
        events.input.push_back(TextEvent{Kind::SelectAll, {}});
    else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !event.repeat && !(event.keysym.mod & KMOD_ALT))
        events.input.push_back(TextEvent{Kind::Submit, {}});
    else if (key == SDLK_TAB && !event.repeat)
        events.input.push_back(TextEvent{Kind::Next, {}});
    else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
        // SDL hands over memory that only `SDL_free` may release, so the text is copied first.
        char* pasted = SDL_GetClipboardText();
        std::string text = pasted ? pasted : "";
        SDL_free(pasted);
        // One line: an address or a password never holds a break.
        std::erase_if(text, [](char letter) { return letter == '\n' || letter == '\r'; });
        events.input.push_back(TextEvent{Kind::Insert, std::move(text)});
    }
}

// Editing comes before the check for repeats, so a held Backspace goes on erasing while the game's
// keys and letters report one press.
void OnKey(const SDL_KeyboardEvent& event, Events& events) {
    const bool down = event.state == SDL_PRESSED;
    if (takingText && down)
        OnEditKey(event, events);
    if (event.repeat)
        return;
    if (down && event.keysym.sym == SDLK_RETURN && (event.keysym.mod & KMOD_ALT))
        SetFullScreen(!IsFullScreen());

    // Escape also counts by its meaning, for a keyboard where the player has moved it to another
    // key.
    const auto key = event.keysym.sym == SDLK_ESCAPE ? Key::Back : KeyAt(event.keysym.scancode);
    const bool letter = event.keysym.scancode >= SDL_SCANCODE_A && event.keysym.scancode <= SDL_SCANCODE_Z;
    // A letter let go while typing is still sent, so that none stays held.
    if (letter && !(takingText && down))
        events.input.push_back(LetterEvent{static_cast<char>('a' + (event.keysym.scancode - SDL_SCANCODE_A)), down});
    // While typing, the arrows move in the text and steer nothing; one let go is still sent.
    const bool arrow = event.keysym.sym == SDLK_LEFT || event.keysym.sym == SDLK_RIGHT || event.keysym.sym == SDLK_UP ||
                       event.keysym.sym == SDLK_DOWN;
    // Back still gets through while typing.
    if (!key || (takingText && (letter || arrow) && down))
        return;
    // The key itself is taken out first, so that only others with the same meaning count. With W
    // held, pressing the up arrow sends nothing; letting W go sends nothing either, as the arrow
    // still holds `Key::Up`; letting the arrow go sends the release.
    heldKeys.erase(event.keysym.scancode);
    if (std::ranges::none_of(heldKeys, [&](SDL_Scancode other) { return KeyAt(other) == key; }))
        events.input.push_back(KeyEvent{*key, down});
    if (down)
        heldKeys.insert(event.keysym.scancode);
}

void OnPointer(const PointerEvent& event, Events& events) {
    // A mouse that moves with no button down is not reported, nor is a release whose press was
    // cancelled when the focus went.
    if (event.phase != Phase::Down && !heldPointers.contains(event.id))
        return;
    if (event.phase == Phase::Up)
        heldPointers.erase(event.id);
    else
        heldPointers[event.id] = event;
    events.input.push_back(event);
}

// SDL gives the mouse in the desktop's units. In a window 1280 units and 2560 pixels wide the
// scale is 2, and x = 100 becomes 200. The width gives the scale for both directions, and `max`
// keeps a width of 0 from dividing.
SDL_FPoint ToPixels(int x, int y) {
    Size points;
    SDL_GetWindowSize(window, &points.width, &points.height);
    const float scale = static_cast<float>(PixelSize().width) / std::max(1, points.width);
    return {x * scale, y * scale};
}

void OnMouse(Phase phase, int x, int y, Events& events) {
    const SDL_FPoint at = ToPixels(x, y);
    OnPointer({phase, PointerEvent::mouse, at.x, at.y}, events);
}

void OnFinger(Phase phase, const SDL_TouchFingerEvent& finger, Events& events) {
    // A device of unknown type ranks below `SDL_TOUCH_DEVICE_DIRECT` and so still counts as a
    // touch screen.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return; // A touchpad already moves the mouse.
    if (phase == Phase::Down) {
        // The lowest free number: with fingers 1 and 2 down, lifting 1 gives the next finger 1
        // again.
        int number = 1;
        while (heldPointers.contains(number))
            ++number;
        fingerNumbers[finger.fingerId] = number;
    }
    const auto known = fingerNumbers.find(finger.fingerId);
    // After a loss of focus the numbers are gone, and a finger still on the glass stays unheard
    // until it presses anew.
    if (known == fingerNumbers.end())
        return;
    const Size size = PixelSize();
    // SDL gives fingers as fractions of the window: 0.5 of 1280 pixels is 640.
    OnPointer({phase, known->second, finger.x * size.width, finger.y * size.height}, events);
    // Only now, since the release had to carry the number.
    if (phase == Phase::Up)
        fingerNumbers.erase(known);
}

void OnWheel(const SDL_MouseWheelEvent& wheel, Events& events) {
    const SDL_FPoint at = ToPixels(wheel.mouseX, wheel.mouseY);
    // A wheel that turns only sideways scrolls too, with the sign turned: one step to the right,
    // 1, arrives as -1, like a step down.
    events.input.push_back(WheelEvent{at.x, at.y, wheel.preciseY != 0 ? wheel.preciseY : -wheel.preciseX});
}

void OnWindow(const SDL_WindowEvent& event, Events& events) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        focused = true;
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        focused = false;
        // The release may happen over another window and never arrive, so whatever is pressed is
        // cancelled where it was last seen. With both maps emptied, late moves and releases are
        // dropped.
        for (const auto& [id, last] : heldPointers)
            events.input.push_back(PointerEvent{Phase::Cancel, id, last.x, last.y});
        heldPointers.clear();
        fingerNumbers.clear();
    }
}

/// A window without its icon still works, so a file that cannot be read leaves the desktop's own.
void SetIcon(const std::string& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return;
    // Four bytes a pixel in the order red, green, blue, alpha, which is what
    // `SDL_PIXELFORMAT_RGBA32` means on any machine.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return;
    }
    const auto width = static_cast<int>(image.width), height = static_cast<int>(image.height);
    // The surface borrows `pixels` without copying them, so it has to be freed before the vector
    // goes. A row takes `width * 4` bytes.
    if (SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

} // namespace

void Open(bool fullScreen) {
    // SDL reads it when video starts, so it comes first. The 0 leaves a value that the player has
    // set.
    setenv("SDL_VIDEO_X11_WMCLASS", "duskhold", 0);
    // Without this folder Wayland cannot work, and its library would say so on the terminal.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
    StartVideo();
    // With no display SDL quietly falls back on drawing into nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Someone who names a driver in the environment may want one that shows nothing, and is let
    // through.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");

    // Only after the display has proved real: a throw above leaves the offscreen setting in place.
    offscreenSize.reset();
    fullScreenChosen = fullScreen;
    Create({}, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
    // SDL may take text from the start, while `takingText` begins as false.
    SDL_StopTextInput();
    SetIcon((Paths::ShippedData() / "Graphics/Brand/icon.png").string());
}

bool IsFullScreen() {
    // `SDL_WINDOW_FULLSCREEN_DESKTOP` contains the bit of `SDL_WINDOW_FULLSCREEN`, so this one
    // test finds both kinds.
    return OnDesktop() ? (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0 : fullScreenChosen;
}

void SetFullScreen(bool on) {
    fullScreenChosen = on;
    if (OnDesktop())
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Preferences::SetInt(FullScreenKey, on ? 1 : 0);
    Preferences::Save();
}

void UseOffscreen(Size size) {
    // This includes the offscreen window that `Handle` makes, whose size is settled from then on.
    if (window)
        throw std::logic_error("The window is already open");
    offscreenSize = size;
}

SDL_Window* Handle() {
    if (!window) {
        // The override outranks the environment, so even a `SDL_VIDEODRIVER` set there brings up
        // no real window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Ctrl+C then ends the program as usual instead of becoming an `SDL_QUIT` that someone has
        // to poll for.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        StartVideo();
        Create(PixelSize(), SDL_WINDOW_SHOWN);
    }
    return window;
}

// Offscreen it answers from the setting alone, without making a window; `Handle` relies on that to
// size the one it makes.
Size PixelSize() {
    if (offscreenSize)
        return *offscreenSize;
    Size size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

bool IsVisible() {
    return !(SDL_GetWindowFlags(Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

int RefreshRate() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Handle()), &mode);
    // A display that cannot be asked leaves the mode at zero, and some report 0 for unknown; both
    // count as 60.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void TakeText(bool on) {
    if (on == takingText)
        return;
    takingText = on;
    // Offscreen only the flag changes, which `OnKey` and `PollEvents` obey all the same.
    if (!OnDesktop())
        return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

Events PollEvents() {
    Events events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: events.closeRequested = true; break;
        case SDL_WINDOWEVENT: OnWindow(event.window, events); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(event.key, events); break;
        case SDL_TEXTINPUT:
            // Text that was queued before `TakeText(false)` is dropped here.
            if (takingText)
                events.input.push_back(TextEvent{TextEvent::Kind::Insert, event.text.text});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                OnMouse(event.button.state ? Phase::Down : Phase::Up, event.button.x, event.button.y, events);
            break;
        case SDL_MOUSEMOTION: OnMouse(Phase::Move, event.motion.x, event.motion.y, events); break;
        case SDL_MOUSEWHEEL: OnWheel(event.wheel, events); break;
        case SDL_FINGERDOWN: OnFinger(Phase::Down, event.tfinger, events); break;
        case SDL_FINGERMOTION: OnFinger(Phase::Move, event.tfinger, events); break;
        case SDL_FINGERUP: OnFinger(Phase::Up, event.tfinger, events); break;
        }
    }
    events.focused = focused;
    return events;
}

void ShowFatalError(const char* message) {
    // Launchers leave one of these behind; a shell or a script, which must not be kept waiting, does not.
    const bool fromMenu = SDL_getenv("GIO_LAUNCHED_DESKTOP_FILE") || SDL_getenv("DESKTOP_STARTUP_ID") ||
                          SDL_getenv("XDG_ACTIVATION_TOKEN");
    // Even from a menu, a terminal on the error stream rules the box out. The window may be null,
    // and the box then has no parent.
    if (fromMenu && !isatty(STDERR_FILENO))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Duskhold", message, window);
}

void Close() {
    if (window)
        SDL_DestroyWindow(window);
    window = nullptr;
    // Back to the starting state: a later `Handle` would make an offscreen window again.
    offscreenSize = Size{};
    SDL_Quit();
}

} // namespace platform::Window
