/// The base of an on-screen stick: an area that takes a finger, and in it a base graphic with a knob.
///
/// The direction keys work it as one more finger would: they press on the base, drag, and let go.
#pragma once

#include "engine/ui/views.h"

namespace engine {

class Joystick : public WidgetOf<Joystick> {
public:
    Joystick(std::string_view basePath, std::string_view knobPath);

    /// At most 1 long; y is up, as in the world.
    Vec2 Direction() const { return input; }
    bool IsHeld() const { return held; }
    bool IsTappable() const override { return true; }

    /// Place the base with `At`, and move it from there by its local position.
    Image& Background() const { return *background; }
    Image& Handle() const { return *handle; }
    float Radius() const { return background->LaidOutSize().x / 2; }

    /// How far the knob goes, in radii.
    float handleRange = 0.6f;
    /// An input no longer than this counts as none.
    float deadZone = 0.1f;

    /// For the input's step.
    static void FollowKeys();

protected:
    // An override calls these.
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    /// Sees the finger's offset from the base, in radii with y up, before the dead zone and the limit apply.
    virtual void HandleInput(Vec2 offset);

private:
    void OnAttach() final;
    bool WantsDrag(Vec2) const final { return true; }
    bool SharesTaps() const final { return true; }
    void Follow(Vec2 axes);

    Picture basePicture;
    Picture knobPicture;
    Ref<Image> background;
    Ref<Image> handle;
    Vec2 input;
    bool held = false;
    /// The finger that the keys stand for, while they hold it.
    std::optional<Pointer> keys;
};

} // namespace engine
