/// A line of text that the player types in. A press gives it the keyboard, which it keeps until another field takes
/// it or it goes; while a field has it, the window takes text. A secret one shows a dot for each character and never
/// hands its text to anything but its owner.
///
/// Every field edits the same way: a caret that the arrows, Home and End move (with Shift they stretch a selection),
/// Ctrl+A selects the whole text, typing or a paste replaces what is selected, Backspace and Delete take the selection
/// or one character, and a clear button at its end empties it while it holds any text.
#pragma once

#include "engine/ui/controls.h"
#include "platform/input.h"

namespace engine {

class TextField : public WidgetOf<TextField, Button> {
public:
    /// The longest text, in bytes.
    static constexpr std::size_t MaxLength = 512;

    /// `framePath` is the picture behind the text; `hint` shows, muted, while the field is empty.
    TextField(std::string_view framePath, std::string hint, const TextStyle& style, bool secret = false);

    const std::string& GetText() const { return text; }
    /// Replaces the text; the caret goes to its end and nothing is selected.
    TextField& SetText(std::string value);
    TextField& SetHintColor(Color color) { return hintColor = color, Refresh(), *this; }
    /// The colour of the selected characters.
    TextField& SetSelectionColor(Color color) { return selectionColor = color, Refresh(), *this; }

    /// The part of the text that is selected, in bytes: empty where the caret stands alone.
    std::string_view Selected() const;
    /// The caret, in bytes from the start.
    std::size_t Caret() const { return caret; }
    void SelectAll();
    /// Empties it and keeps the keyboard, as its clear button does.
    void Clear();
    /// One edit, as the keyboard sends it while this field has the keyboard.
    void Edit(const platform::TextEvent& event);

    void Focus();
    bool HasFocus() const;
    /// The field that has the keyboard, if any.
    static Ref<TextField> Focused();
    /// For the input: applies typing to the field that has the keyboard.
    static void Receive(const platform::TextEvent& event);
    /// For the input: a press on anything but the field that has the keyboard takes the keyboard from it, so that the
    /// keys steer the game again.
    static void PressedOn(const Ref<Widget>& widget);

    /// Enter.
    Signal<> submitted;
    /// Tab.
    Signal<> next;

private:
    void OnAttach() override;
    void OnDisable() override;
    /// A text too long for the field shows the part around the caret, from a leading "…".
    void OnLateUpdate() override;
    void Refresh();
    /// Takes out the selection; false when there was none.
    bool EraseSelection();
    void MoveTo(std::size_t place, bool extend);

    std::string text;
    /// Both in bytes, on the first byte of a character or at the end. The selection lies between them.
    std::size_t caret = 0;
    std::size_t anchor = 0;
    /// The first character shown, and what it was chosen for.
    std::size_t firstShown = 0;
    struct Fit {
        std::string text;
        std::size_t caret = 0;
        std::size_t anchor = 0;
        bool focus = false;
        float width = 0;
        bool operator==(const Fit&) const = default;
    };
    Fit fitted;
    std::string hint;
    TextStyle style;
    Color hintColor = style.color;
    Color selectionColor = Color::Rgb(0x2f6fd6);
    bool secret;
    Ref<Label> shown;
    Ref<Button> clearButton;
};

} // namespace engine
