#include "engine/ui/text_field.h"

#include "engine/ui/views.h"
#include "platform/window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

Ref<TextField> focused;

bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

/// The start of the character before `place`, or 0.
std::size_t Before(std::string_view text, std::size_t place) {
    while (place > 0 && !StartsCharacter(text[--place])) {
    }
    return place;
}

/// The place after the character at `place`, or the end.
std::size_t After(std::string_view text, std::size_t place) {
    if (place >= text.size())
        return text.size();
    ++place;
    while (place < text.size() && !StartsCharacter(text[place]))
        ++place;
    return place;
}

/// Keeps at most `room` bytes of `text`, without cutting a character in two.
std::string_view Fitting(std::string_view text, std::size_t room) {
    if (text.size() <= room)
        return text;
    std::size_t cut = room;
    while (cut > 0 && !StartsCharacter(text[cut]))
        --cut;
    return text.substr(0, cut);
}

std::string ColourTag(Color color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 1.f) * 255)); };
    char tag[24];
    std::snprintf(tag, sizeof tag, "<color=#%02x%02x%02x>", channel(color.r), channel(color.g), channel(color.b));
    return tag;
}

} // namespace

TextField::TextField(std::string_view framePath, std::string hint, const TextStyle& style, bool secret)
    : WidgetOf(framePath), hint(std::move(hint)), style(style), secret(secret) {
    SetSquash(1);
    OnClick([this] { Focus(); });
}

void TextField::OnAttach() {
    shown = AddChild<Label>("text", std::string(), style).AlignLeft().FillX();
    // As tall as the field and never narrower than a finger.
    auto& clear = AddChild<Button>("clear_btn").MinSize(56, 56).SetSquash(1);
    clear.AddChild<Label>("clear_mark", "\u00d7", style).IgnorePresses();
    clear.OnClick([this] { Clear(); });
    clearButton = clear;
    Refresh();
}

void TextField::OnDisable() {
    if (focused.Get() == this) {
        focused = {};
        platform::Window::TakeText(false);
    }
}

TextField& TextField::SetText(std::string value) {
    text = std::string(Fitting(value, MaxLength));
    caret = anchor = text.size();
    Refresh();
    return *this;
}

std::string_view TextField::Selected() const {
    return std::string_view(text).substr(std::min(caret, anchor), std::max(caret, anchor) - std::min(caret, anchor));
}

void TextField::SelectAll() {
    anchor = 0;
    caret = text.size();
    Refresh();
}

void TextField::Clear() {
    SetText({});
    Focus();
}

bool TextField::EraseSelection() {
    if (caret == anchor)
        return false;
    const std::size_t from = std::min(caret, anchor);
    text.erase(from, std::max(caret, anchor) - from);
    caret = anchor = from;
    return true;
}

void TextField::MoveTo(std::size_t place, bool extend) {
    caret = place;
    if (!extend)
        anchor = caret;
}

void TextField::Edit(const platform::TextEvent& event) {
    using Kind = platform::TextEvent::Kind;
    const std::size_t from = std::min(caret, anchor), to = std::max(caret, anchor);
    switch (event.kind) {
    case Kind::Insert:
        // Typing that would not fit is dropped whole, as a paste that is too long.
        if (text.size() - (to - from) + event.text.size() > MaxLength)
            return;
        EraseSelection();
        text.insert(caret, event.text);
        caret = anchor = caret + event.text.size();
        break;
    case Kind::Erase:
        if (!EraseSelection() && caret > 0) {
            const std::size_t start = Before(text, caret);
            text.erase(start, caret - start);
            caret = anchor = start;
        }
        break;
    case Kind::EraseForward:
        if (!EraseSelection() && caret < text.size())
            text.erase(caret, After(text, caret) - caret);
        break;
    // An arrow without Shift ends a selection at the side it points to.
    case Kind::Left: MoveTo(from != to && !event.extend ? from : Before(text, caret), event.extend); break;
    case Kind::Right: MoveTo(from != to && !event.extend ? to : After(text, caret), event.extend); break;
    case Kind::Home: MoveTo(0, event.extend); break;
    case Kind::End: MoveTo(text.size(), event.extend); break;
    case Kind::SelectAll: SelectAll(); return;
    case Kind::Submit: submitted(); return;
    case Kind::Next: next(); return;
    }
    Refresh();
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
    const Ref<TextField> field = focused;
    if (field && field->IsRunning())
        field->Edit(event);
}

void TextField::OnLateUpdate() {
    if (!shown)
        return;
    // Fitted again only when the text, the caret or the room changes, since each try lays the interface out anew.
    const Fit now{text, caret, anchor, HasFocus(), shown->ScreenRect().width};
    if (now == fitted)
        return;
    fitted = now;
    if (firstShown > caret || firstShown > text.size()) {
        firstShown = std::min(caret, text.size());
        Refresh();
    }
    while (firstShown < caret && shown->WidthOverflow() > 0.5f) {
        firstShown = After(text, firstShown);
        Refresh();
    }
    // Room again, as after erasing: the start comes back into sight.
    while (firstShown > 0 && shown->WidthOverflow() <= 0.5f) {
        const std::size_t before = firstShown;
        firstShown = Before(text, firstShown);
        Refresh();
        if (shown->WidthOverflow() > 0.5f) {
            firstShown = before;
            Refresh();
            break;
        }
    }
}

void TextField::PressedOn(const Ref<Widget>& widget) {
    const Ref<TextField> field = focused;
    if (!field || (widget && widget->Owner().IsWithin(field->Owner())))
        return;
    focused = {};
    platform::Window::TakeText(false);
    field->Refresh();
}

void TextField::Refresh() {
    if (!shown)
        return;
    if (clearButton)
        clearButton->Show(!text.empty());
    if (text.empty() && !HasFocus()) {
        shown->SetText(hint);
        shown->SetColor(hintColor);
        return;
    }
    const std::size_t from = std::min(caret, anchor), to = std::max(caret, anchor);
    const bool focus = HasFocus();
    std::string face = firstShown > 0 ? "\u2026" : "";
    for (std::size_t place = std::min(firstShown, text.size()); place <= text.size(); place = After(text, place)) {
        if (focus && from != to && (place == from || (place == firstShown && from < firstShown && to > place)))
            face += ColourTag(selectionColor);
        if (focus && place == to && from != to)
            face += "</color>";
        if (focus && place == caret && from == to)
            face += "|";
        if (place == text.size())
            break;
        face += secret ? std::string_view("\u2022") : std::string_view(text).substr(place, After(text, place) - place);
    }
    shown->SetText(face);
    shown->SetColor(style.color);
}

} // namespace engine
