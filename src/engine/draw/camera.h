/// The camera: its object's position is the middle of the screen. At zoom 1 it shows at least 32 x 18 world units.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Camera final : public Component {
public:
    /// The running camera that was enabled last. Without one no world is drawn.
    static Ref<Camera> Main();

    /// After every frame's updates it springs towards `target`, in about `smoothTime` seconds of game time.
    /// A null target leaves it where it is.
    void Follow(Ref<Object> target, Vec2 offset = {}, float smoothTime = 0.2f);

    /// What it shows, in world units: the view around its object, pushed inside the bounds.
    Rect View() const;
    /// The zoom at which the view takes in all of `area`, on this screen.
    static float ZoomToShow(const Rect& area);
    /// The world point at fractions of the view's width and height: 0, 0 is its bottom left and 1, 1 its top right,
    /// and beyond them lies off the screen.
    Vec2 ViewportToWorld(Vec2 fraction) const;
    /// Screen points are in design pixels, y down.
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    /// From the world to the screen as it is drawn now.
    Affine Projection() const;

    /// Along an axis on which they are smaller than the view, the view is centred on them.
    std::optional<Rect> bounds;
    float zoom = 1;
    Color background = Color::Rgb(0x2b2440);
    /// From 0 by day to 1 in full night, when the world is multiplied by `nightColor` except where lights shine.
    float night = 0;
    Color nightColor = Color::Rgb(0x8088d8);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Ref<Object> target;
    Vec2 offset;
    Vec2 velocity;
    float smoothTime = 0;
};

/// A critically damped spring's step from `from` towards `to`. `velocity` is its memory between calls.
Vec2 SmoothDamp(Vec2 from, Vec2 to, Vec2& velocity, float smoothTime, float delta);

} // namespace engine
