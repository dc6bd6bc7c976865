/// Small parts that make a widget appear, pulse, slide or go away by itself.
#pragma once

#include "engine/anim/tween.h"
#include "engine/base/event.h"
#include "engine/ui/views.h"

namespace engine {
class Animator;
}

namespace duskhold {

/// As the name of a component's event: none is sent.
inline constexpr engine::Event<> NoEvent = "None";

/// When a component starts by itself.
enum class ApperTypes { AtCreation, AtEnable, Calling };

/// Fades a widget in or out on real time. Its owner calls `Step` in every frame.
class FadeAnim {
public:
    static constexpr float DefaultDuration = 0.5f;

    void Animate(engine::Ref<engine::Widget> target, std::function<void()> callWhenFinished = {});
    void Step();
    bool IsAnimating() const { return shouldAnimate; }

    float fadeDuration = DefaultDuration;
    bool fadeOut = false;

private:
    engine::Ref<engine::Widget> group;
    std::function<void()> currentAction;
    float timer = 0;
    float endValue = 1;
    bool shouldAnimate = false;
};

/// Fades a widget in and out again on real time. Its owner calls `Step` in every frame.
class FadeInOut {
public:
    void Animate(engine::Ref<engine::Widget> target, std::function<void()> action, float timeIn, float timeOut);
    void Step();
    /// Stops, without the action.
    void ResetDefaultData() { *this = {}; }

private:
    engine::Ref<engine::Widget> group;
    std::function<void()> action;
    float timeIn = 0;
    float timeOut = 0;
    float timerIn = 0;
    float timerOut = 0;
    bool shouldAnimate = false;
};

/// Swings its widget's opacity from `endValue` to `startValue` and back on game time, and leaves it at 0.
class FadeInOutTransition final : public engine::Component {
public:
    enum class StatusType { Active, InActive };

    struct Settings {
        ApperTypes apperType = ApperTypes::AtEnable;
        /// Of one whole cycle.
        float fadeDuration = 0.5f;
        float startValue = 1;
        float endValue = 0;
        /// Further cycles, of which the last plays only its first half.
        int loopCount = 0;
        /// What becomes of the object at the end.
        StatusType status = StatusType::InActive;
        /// Ends it early, from the application's bus.
        engine::Event<> eventId = NoEvent;
    };

    explicit FadeInOutTransition(Settings settings) : settings(settings) {}

    void Animate();
    void FinishDuration();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Settings settings;
    engine::Ref<engine::Widget> group;
    float timeIn = 0;
    float timeOut = 0;
    int loopCountCurrent = 0;
    bool shouldAnimate = false;
};

/// Makes its widget, usually a "tap to continue", fade away and back for as long as it is shown.
class FadeInOutForAElementTransition final : public engine::Component {
public:
    explicit FadeInOutForAElementTransition(float time, engine::TimeBase base) : time(time), base(base) {}

private:
    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }

    float time;
    engine::TimeBase base;
    engine::Tween tween;
};

/// Hides or destroys its object a while after each time that it is shown.
class ObjectAutoHide : public engine::Component {
public:
    enum class End { Hide, Destroy };

    explicit ObjectAutoHide(float delayTime, engine::TimeBase base, End end = End::Hide)
        : delayTime(delayTime), base(base), end(end) {}

private:
    void OnEnable() override { Run(Expire()); }
    void OnDisable() override { StopRoutines(); }
    engine::Task<> Expire();

    float delayTime;
    engine::TimeBase base;
    End end;
};

/// Sets an animator's pace whenever its object is shown.
class SpeedAnimation final : public engine::Component {
public:
    SpeedAnimation(engine::Ref<engine::Animator> anim, float speed) : anim(anim), speed(speed) {}

private:
    void OnEnable() override;

    engine::Ref<engine::Animator> anim;
    float speed;
};

/// A pattern that slides endlessly, at so many tiles a second of game time.
class ScrollingPattern final : public engine::WidgetOf<ScrollingPattern, engine::Image> {
public:
    ScrollingPattern(std::string_view path, engine::Vec2 speed) : WidgetOf(path), speed(speed) {
        SetScaling(Scaling::Tile);
    }

private:
    void OnUpdate() override { tileShift += speed * engine::Time::Delta(engine::TimeBase::Game); }

    engine::Vec2 speed;
};

} // namespace duskhold
