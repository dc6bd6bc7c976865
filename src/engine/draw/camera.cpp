/*
 * Keeps the list of enabled cameras, moves each one after its target, and maps between world
 * units, with y up, and screen pixels, with y down. Every mapping starts from `View`, so zoom and
 * bounds affect them all alike.
 */
#include "engine/draw/camera.h"

#include "engine/draw/screen.h"

namespace engine {
namespace {

// In order of enabling: the last is the main one, and disabling it hands the role back to the one
// before.
std::vector<Ref<Camera>> cameras;

/// The start of a span of `size` about `centre`, kept within the bounds.
float Confine(float centre, float size, float boundsStart, float boundsSize) {
    // A span larger than the bounds is centred on them: size 14 over 0 to 10 starts at -2.
    // Returning here also keeps the upper limit of the clamp below from going negative.
    if (size >= boundsSize)
        return boundsStart + (boundsSize - size) / 2;
    return boundsStart + std::clamp(centre - size / 2 - boundsStart, 0.f, boundsSize - size);
}

Affine ProjectionOf(const Rect& view) {
    const float scale = Screen::Size().y / view.height;
    // Flips y so that the view's top edge lands on pixel row 0.
    return {{scale, 0}, {0, -scale}, {-view.x * scale, view.Max().y * scale}};
}

} // namespace

Ref<Camera> Camera::Main() {
    return cameras.empty() ? Ref<Camera>() : cameras.back();
}

void Camera::OnEnable() {
    cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(cameras, Ref<Camera>(this));
}

void Camera::Follow(Ref<Object> newTarget, Vec2 newOffset, float newSmoothTime) {
    target = newTarget;
    offset = newOffset;
    smoothTime = newSmoothTime;
}

void Camera::OnLateUpdate() {
    if (target)
        Owner().SetPosition(
            SmoothDamp(Position(), target->Position() + offset, velocity, smoothTime, Time::Delta(TimeBase::Game)));
    else
        velocity = {};
}

Rect Camera::View() const {
    // The floor on zoom avoids dividing by zero. Bounds shift the view alone, so its centre may
    // differ from `Position()`.
    Rect view = Rect::Around(Position(), Screen::Size() / (PixelsPerUnit * std::max(zoom, 0.01f)));
    if (bounds) {
        view.x = Confine(Position().x, view.width, bounds->x, bounds->width);
        view.y = Confine(Position().y, view.height, bounds->y, bounds->height);
    }
    return view;
}

float Camera::ZoomToShow(const Rect& area) {
    const Vec2 room = Screen::Size() / PixelsPerUnit;
    // The smaller ratio makes both sides fit: room 16 by 9 and area 8 by 9 give 1.
    return std::min(room.x / std::max(area.width, 0.01f), room.y / std::max(area.height, 0.01f));
}

Vec2 Camera::ViewportToWorld(Vec2 fraction) const {
    const Rect view = View();
    return {view.x + view.width * fraction.x, view.y + view.height * fraction.y};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return ProjectionOf(View()).Point(point);
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return ProjectionOf(View()).ToLocal(point);
}

Affine Camera::Projection() const {
    return ProjectionOf(View());
}

Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float delta) {
    // Exact step of a critically damped spring, so a still target is neared alike at any frame
    // rate. From 1 to 0 at rest, with smoothTime 0.5 and delta 0.25, stiffness is 4 and the result
    // about 0.74.
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * delta);
    const Vec2 pull = (velocity + (from - to) * stiffness) * delta;
    velocity = (velocity - pull * stiffness) * decay;
    return to + (from - to + pull) * decay;
}

} // namespace engine
