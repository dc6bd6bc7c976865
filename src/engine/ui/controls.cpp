/*
 * Turns presses into clicks, switches and values. The button keeps whether it is held and since
 * when, from which Zoom derives its scale; the toggle builds on its click, and the slider maps
 * between value and knob position in both directions.
 */
#include "engine/ui/controls.h"

#include "engine/anim/tween.h"

namespace engine {

Button& Button::SetInteractable(bool on) {
    interactable = on;
    SetGrey(!on);
    return *this;
}

float Button::Zoom() const {
    constexpr float SquashSeconds = 0.06f;
    constexpr float SpringSeconds = 0.22f;
    const auto since = static_cast<float>(Time::Now(TimeBase::Real) - changedAt);
    // With a squash of 0.92 the scale is 0.96 after 0.03 s of holding.
    if (held)
        return Lerp(1, squash, since / SquashSeconds);
    return squash + (1 - squash) * Eased(Ease::OutBack, Clamp01(since / SpringSeconds));
}

void Button::OnPointerDown(const Pointer&) {
    if (!interactable)
        return;
    held = true;
    changedAt = Time::Now(TimeBase::Real);
    pressed();
}

void Button::OnPointerUp(const Pointer& pointer) {
    // A press that began while the button was not interactable was never held, so its release is
    // ignored and `released` stays paired with `pressed`.
    if (!std::exchange(held, false))
        return;
    changedAt = Time::Now(TimeBase::Real);
    released();
    // `interactable` is asked again because the handlers of `pressed` or `released` may have
    // turned it off.
    if (pointer.inside && interactable)
        Click();
}

Toggle::Toggle(std::string_view onPath, std::string_view offPath, bool on)
    : WidgetOf(on ? onPath : offPath), onPicture(onPath), offPicture(offPath), on(on) {
    OnClick([this] { SetOn(exclusive || !IsOn()); });
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value)
        return;
    SetPicture(on ? onPicture : offPicture);
    // The siblings go off, and tell their handlers, before this one tells its own. The list is
    // copied because those handlers may change it; the recursion ends there, since a toggle going
    // off touches no sibling.
    if (on && exclusive)
        for (const Object* sibling : std::vector(Owner().Parent()->Children()))
            if (const Ref<Toggle> other = sibling->Get<Toggle>(); other && other->exclusive && other.Get() != this)
                other->SetOn(false);
    changed(on);
}

Slider::Slider(std::string_view trackPath, std::string_view fillPath, std::string_view knobPath)
    : track(trackPath), fill(fillPath), knob(knobPath) {
    takesPresses = !knobPath.empty();
}

Slider& Slider::SetValue(float newValue) {
    // Both sides are clamped, so setting 1.4 on a slider at 1 tells nobody.
    if (std::exchange(value, Clamp01(newValue)) != Clamp01(newValue))
        changed(value);
    return *this;
}

WidgetCore::Extent Slider::MeasureContent(Axis axis) {
    const float length = std::max(Along(track.Size(), axis), Along(knob.Size(), axis));
    return {length, length};
}

void Slider::Draw(const Painter& painter) {
    const Rect groove = knob ? Rect::Around({}, {Bounds().width, track.Size().y}) : Bounds();
    // A bar 10 high with a track picture 20 high draws its slices at 0.5; a higher bar does not
    // enlarge them.
    const float scale = std::min(1.f, Fraction(groove.height, track.Size().y));
    painter.Slice(track, groove, {}, scale);

    const float knobAt = (value - 0.5f) * Travel();
    Rect filled = groove.Grown((fill.Size().y - track.Size().y) / 2 * scale);
    // With a knob the fill ends at the knob's centre. On a width of 200 with a knob 40 wide, a
    // value of 0.75 puts it at 0.25 * 160 = 40.
    filled.width = knob ? knobAt - filled.x : filled.width * value;
    if (value > 0)
        painter.Slice(fill, filled, {}, scale);
    painter.Draw(knob, {knobAt, 0});
}

void Slider::OnPointerDrag(const Pointer& pointer) {
    // The inverse of Draw: 40 right of the centre gives 40 / 160 + 0.5 = 0.75. SetValue clamps a
    // finger beyond the ends.
    SetValue(Fraction(ScreenTransform().ToLocal(pointer.position).x, Travel()) + 0.5f);
}

} // namespace engine
