#include "engine/ui/text_field.h"

#include "platform/window.h"

namespace engine {
namespace {

Ref<TextField> focused;

/// The number of characters, for the dots of a secret.
std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

void EraseLast(std::string& text) {
    while (!text.empty()) {
        const bool lead = (text.back() & 0xc0) != 0x80;
        text.pop_back();
        if (lead)
            break;
    }
}

} // namespace

TextField::TextField(std::string_view framePath, std::string hint, const TextStyle& style, bool secret)
    : WidgetOf(framePath), hint(std::move(hint)), style(style), secret(secret) {
    SetSquash(1);
    OnClick([this] { Focus(); });
}

void TextField::OnAttach() {
    shown = AddChild<Label>("text", std::string(), style).AlignLeft().FillX();
    Refresh();
}

void TextField::OnDisable() {
    if (focused.Get() == this) {
        focused = {};
        platform::Window::TakeText(false);
    }
}

TextField& TextField::SetText(std::string value) {
    if (value.size() > MaxLength)
        value.resize(MaxLength);
    text = std::move(value);
    Refresh();
    return *this;
}

void TextField::Focus() {
    const Ref<TextField> before = std::exchange(focused, Ref<TextField>(this));
    if (before && before.Get() != this)
        before->Refresh();
    platform::Window::TakeText(true);
    Refresh();
}

bool TextField::HasFocus() const {
    return focused.Get() == this;
}

Ref<TextField> TextField::Focused() {
    return focused;
}

void TextField::Receive(const platform::TextEvent& event) {
    using Kind = platform::TextEvent::Kind;
    const Ref<TextField> field = focused;
    if (!field || !field->IsRunning())
        return;
    switch (event.kind) {
    case Kind::Insert:
        if (field->text.size() + event.text.size() <= MaxLength)
            field->SetText(field->text + event.text);
        break;
    case Kind::Erase:
        EraseLast(field->text);
        field->Refresh();
        break;
    case Kind::Submit: field->submitted(); break;
    case Kind::Next: field->next(); break;
    }
}

void TextField::Refresh() {
    if (!shown)
        return;
    std::string face;
    if (secret)
        for (std::size_t i = CodePoints(text); i > 0; --i)
            face += "\u2022";
    else
        face = text;
    const bool empty = text.empty() && !HasFocus();
    shown->SetText(empty ? hint : face + (HasFocus() ? "|" : ""));
    shown->SetColor(empty ? hintColor : style.color);
}

} // namespace engine
