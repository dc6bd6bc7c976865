/*
 * Drives the opacity of widgets over time, and hides, destroys or paces objects. FadeAnim and
 * FadeInOut are plain state machines: Animate arms them, and Step moves them on until they disarm
 * themselves and call the action. FadeInOutTransition steps itself in OnUpdate and ends in
 * FinishDuration, by its own count of cycles or by an event. The remaining components here start
 * in OnEnable.
 */
#include "ui/widgets/fades.h"

#include "core/events/events.h"
#include "engine/anim/animator.h"

namespace duskhold {

using namespace engine;

void FadeAnim::Animate(Ref<Widget> target, std::function<void()> callWhenFinished) {
    group = target;
    currentAction = std::move(callWhenFinished);
    endValue = fadeOut ? 0 : 1;
    timer = fadeDuration;
    shouldAnimate = true;
    group->SetOpacity(1 - endValue);
}

void FadeAnim::Step() {
    if (!shouldAnimate)
        return;
    // Taken before the subtraction, so the step that uses up the timer still draws, and the action
    // runs in the step after it.
    const bool finished = timer <= 0;
    timer -= Time::RealDelta;
    if (group)
        group->SetOpacity(Lerp(endValue, 1 - endValue, Fraction(timer, fadeDuration)));
    if (!finished)
        return;
    shouldAnimate = false;
    // The callback is emptied before the call, so the action may call Animate again without losing
    // the new one.
    if (const auto action = std::exchange(currentAction, nullptr))
        action();
}

void FadeInOut::Animate(Ref<Widget> target, std::function<void()> whenFinished, float secondsIn, float secondsOut) {
    group = target;
    action = std::move(whenFinished);
    timerIn = timeIn = secondsIn;
    timerOut = timeOut = secondsOut;
    shouldAnimate = true;
    group->SetOpacity(0);
}

void FadeInOut::Step() {
    if (!shouldAnimate || !group)
        return;
    // A length of 0 skips its phase, which also keeps the division from meeting a zero.
    if (timerIn > 0) {
        group->SetOpacity(1 - timerIn / timeIn);
        timerIn -= Time::RealDelta;
    } else if (timerOut > 0) {
        group->SetOpacity(timerOut / timeOut);
        timerOut -= Time::RealDelta;
    } else if (const auto finished = std::exchange(*this, {}).action) {
        // The whole state was reset before this call, so the action can start the next fade on the
        // same object.
        finished();
    }
}

void FadeInOutTransition::OnCreate() {
    if (settings.apperType == ApperTypes::AtCreation)
        Animate();
}

void FadeInOutTransition::OnEnable() {
    if (settings.eventId != NoEvent)
        AppBus().Listen(settings.eventId, this, &FadeInOutTransition::FinishDuration);
    if (settings.apperType == ApperTypes::AtEnable)
        Animate();
}

void FadeInOutTransition::OnDisable() {
    AppBus().StopAll(this);
}

void FadeInOutTransition::Animate() {
    group = Owner().Get<Widget>();
    group->SetOpacity(settings.startValue);
    timeIn = timeOut = settings.fadeDuration / 2;
    shouldAnimate = true;
}

void FadeInOutTransition::OnUpdate() {
    if (!shouldAnimate)
        return;
    const float half = settings.fadeDuration / 2;
    if (timeIn > 0) {
        group->SetOpacity(Lerp(settings.startValue, settings.endValue, timeIn / half));
        timeIn -= Time::Delta(engine::TimeBase::Game);
    } else if (timeOut > 0) {
        group->SetOpacity(Lerp(settings.endValue, settings.startValue, timeOut / half));
        timeOut -= Time::Delta(engine::TimeBase::Game);
    } else if (++loopCountCurrent > settings.loopCount) {
        FinishDuration();
    } else {
        timeIn = half;
        // With a loopCount of 2 the cycles run whole, whole, then first half: the count reaches 2
        // here and timeOut becomes 0.
        timeOut = loopCountCurrent == settings.loopCount ? 0 : half;
    }
}

void FadeInOutTransition::FinishDuration() {
    shouldAnimate = false;
    loopCountCurrent = 0;
    Owner().Get<Widget>()->SetOpacity(0);
    Owner().SetActive(settings.status == StatusType::Active);
}

void FadeInOutForAElementTransition::OnEnable() {
    const Ref<Widget> widget = Owner().Get<Widget>();
    // The time is for one way; the yoyo takes as long again to come back.
    tween = Tweens::Value(this, 1, 0, TimeSpan(time, base), [widget](float opacity) { widget->SetOpacity(opacity); });
    tween.SetEase(Ease::InQuad).SetLoops(Tween::Forever, LoopKind::Yoyo);
}

Task<> ObjectAutoHide::Expire() {
    // OnDisable stops this wait, so an object hidden early waits the whole delay again at its next
    // showing.
    co_await WaitFor(TimeSpan(delayTime, base));
    if (end == End::Destroy)
        Owner().Destroy();
    else
        Owner().SetActive(false);
}

void SpeedAnimation::OnEnable() {
    if (anim)
        anim->SetFloat("speed", speed);
}

} // namespace duskhold
