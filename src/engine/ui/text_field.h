/// A line of text that the player types in. A press gives it the keyboard, which it keeps until another field takes
/// it or it goes; while a field has it, the window takes text. A secret one shows a dot for each character and never
/// hands its text to anything but its owner.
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
    TextField& SetText(std::string value);
    TextField& SetHintColor(Color color) { return hintColor = color, Refresh(), *this; }

    void Focus();
    bool HasFocus() const;
    /// The field that has the keyboard, if any.
    static Ref<TextField> Focused();
    /// For the input: applies typing to the field that has the keyboard.
    static void Receive(const platform::TextEvent& event);

    /// Enter.
    Signal<> submitted;
    /// Tab.
    Signal<> next;

private:
    void OnAttach() override;
    void OnDisable() override;
    void Refresh();

    std::string text;
    std::string hint;
    TextStyle style;
    Color hintColor = style.color;
    bool secret;
    Ref<Label> shown;
};

} // namespace engine
