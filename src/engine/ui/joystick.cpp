/*
 * Turns a finger's offset from the base into a direction and moves the knob to match. Fingers
 * arrive through the pointer hooks; FollowKeys runs once per input step and lets the direction
 * keys call the same hooks with a pointer of their own, kept in `keys`.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/input.h"

namespace engine {
namespace {

constexpr int KeysPointer = -1;

std::vector<Ref<Joystick>>& AllSticks() {
    static auto& sticks = *new std::vector<Ref<Joystick>>;
    return sticks;
}

} // namespace

Joystick::Joystick(std::string_view basePath, std::string_view knobPath)
    : basePicture(basePath), knobPicture(knobPath) {
    takesPresses = true;
    std::erase_if(AllSticks(), [](const Ref<Joystick>& stick) { return !stick; });
    AllSticks().emplace_back(this);
}

void Joystick::OnAttach() {
    background = AddChild<Image>("background").SetPicture(basePicture).At(Anchor::Centre);
    handle = background->AddChild<Image>("handle").SetPicture(knobPicture).At(Anchor::Centre);
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    // A finger takes over from the keys.
    if (pointer.id != KeysPointer)
        keys.reset();
    held = true;
    OnPointerDrag(pointer);
}

void Joystick::OnPointerDrag(const Pointer& pointer) {
    const Vec2 offset = background->ScreenTransform().ToLocal(pointer.position);
    // Screen y points down and the input's y up, hence the sign. With a radius of 50, a finger 60
    // right and 80 up gives (1.2, 1.6), which HandleInput shortens to (0.6, 0.8).
    HandleInput({Fraction(offset.x, Radius()), Fraction(-offset.y, Radius())});
    handle->Owner().SetLocalPosition(Vec2{input.x, -input.y} * (Radius() * handleRange));
}

void Joystick::HandleInput(Vec2 offset) {
    const float length = offset.Length();
    input = length <= deadZone ? Vec2{} : offset / std::max(1.f, length);
}

void Joystick::OnPointerUp(const Pointer&) {
    held = false;
    input = {};
    handle->Owner().SetLocalPosition({});
}

void Joystick::FollowKeys() {
    const Vec2 axes = Input::KeyAxes();
    // Walked by index, since a handler may create a stick and so change the list. A stick that the
    // keys hold is visited with zero axes too, as that is how it lets go.
    for (std::size_t i = 0; i < AllSticks().size(); ++i)
        if (const Ref<Joystick> stick = AllSticks()[i]; stick && (stick->keys || axes != Vec2{}))
            Log::Guarded("the direction keys", [&] { stick->Follow(axes); });
}

void Joystick::Follow(Vec2 axes) {
    if (keys && (axes == Vec2{} || !IsRunning())) {
        // `keys` is emptied first, so an override of OnPointerUp finds the keys gone. A hold also
        // zeroes the axes, and then the release counts as cancelled.
        Pointer ended = *std::exchange(keys, std::nullopt);
        ended.cancelled = !IsRunning() || !Input::IsEnabled();
        ended.inside = !ended.cancelled;
        return OnPointerUp(ended);
    }
    if (!keys) {
        // A finger on the stick keeps the keys off; if they are still down when it lifts, they
        // take over.
        if (held || !IsRunning())
            return;
        const Vec2 rest = background->ScreenPosition();
        // The keys press only where a finger could: a stick covered at its base's centre is left
        // alone.
        if (Input::WidgetAt(rest).Get() != this)
            return;
        keys = Pointer{.id = KeysPointer, .position = rest, .start = rest};
        // A copy is passed, because an override may lead to `keys` being reset, which is also why
        // it is tested again below.
        OnPointerDown(Pointer(*keys));
    }
    // Normalizing puts diagonals on the rim too: (1, 1) becomes about (0.71, 0.71), no longer than
    // a single direction.
    const Vec2 point = background->ScreenTransform().Point(Vec2{axes.x, -axes.y}.Normalized() * Radius());
    if (keys && point != keys->position) {
        keys->delta = point - std::exchange(keys->position, point);
        OnPointerDrag(Pointer(*keys));
    }
}

} // namespace engine
