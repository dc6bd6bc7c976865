/// The widgets that the player works: button, toggle and slider.
#pragma once

#include "engine/ui/signal.h"
#include "engine/ui/views.h"

namespace engine {

/// A picture, or with none just an area, that clicks when a press begins and ends on it. It squashes under the finger.
class Button : public WidgetOf<Button, Image> {
public:
    explicit Button(std::string_view path = {}) : WidgetOf(path) { takesPresses = true; }

    /// Adds a handler. It may capture the screen that the button is on.
    Button& OnClick(std::function<void()> handler) { return clicked.Add(std::move(handler)), *this; }
    /// Runs the handlers as a tap would, even where a finger could not.
    void Click() { clicked(); }

    /// One that is not is grey, and swallows its presses.
    bool IsInteractable() const { return interactable; }
    Button& SetInteractable(bool on);
    /// The scale under the finger; 1 for a button that should hold still.
    Button& SetSquash(float scale) { return squash = scale, *this; }
    bool IsTappable() const override { return interactable; }

    Signal<> clicked;
    Signal<> pressed;
    /// After every `pressed`, click or no click.
    Signal<> released;

private:
    float Zoom() const final;
    void OnPointerDown(const Pointer& pointer) final;
    void OnPointerUp(const Pointer& pointer) final;

    bool interactable = true;
    bool held = false;
    float squash = 0.92f;
    double changedAt = -1;
};

/// A button that is on or off.
class Toggle : public WidgetOf<Toggle, Button> {
public:
    explicit Toggle(std::string_view onPath = {}, std::string_view offPath = {}, bool on = false);

    bool IsOn() const { return on; }
    /// Tells the handlers when it changes.
    void SetOn(bool value);
    Toggle& OnChange(std::function<void(bool)> handler) { return changed.Add(std::move(handler)), *this; }
    /// Of the siblings marked so, turning one on turns the others off, and a tap never turns one off.
    Toggle& Exclusive() { return exclusive = true, *this; }

private:
    Signal<bool> changed;
    Picture onPicture;
    Picture offPicture;
    bool on;
    bool exclusive = false;
};

/// A value from 0 to 1 along a track. Without a knob it is a progress bar, and takes no presses.
class Slider : public WidgetOf<Slider> {
public:
    Slider(std::string_view trackPath, std::string_view fillPath, std::string_view knobPath = {});

    float Value() const { return value; }
    /// Tells the handlers when it changes.
    Slider& SetValue(float newValue);
    Slider& OnChange(std::function<void(float)> handler) { return changed.Add(std::move(handler)), *this; }
    bool IsTappable() const override { return takesPresses; }

    Signal<> released;

private:
    Extent MeasureContent(Axis axis) final;
    void Draw(const Painter& painter) final;
    void OnPointerDown(const Pointer& pointer) final { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) final;
    void OnPointerUp(const Pointer&) final { released(); }
    bool WantsDrag(Vec2) const final { return true; }
    /// The length along which the knob's centre moves.
    float Travel() const { return Bounds().width - knob.Size().x; }

    Signal<float> changed;
    Picture track;
    Picture fill;
    Picture knob;
    float value = 0;
};

} // namespace engine
