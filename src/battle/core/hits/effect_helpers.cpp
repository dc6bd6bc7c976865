/*
 * Restarts a closing look, a growing radius and a glow's move to world space on each use: the
 * first when the effect's countdown starts, the others when the object is switched on.
 */
#include "battle/core/hits/effect_helpers.h"

#include "battle/core/hits/auto_disable.h"
#include "engine/draw/effect_view.h"
#include "engine/physics/collider.h"

namespace duskhold {

void HandleVfxMultiStatus::OnAttach() {
    ShowEnd(false);
    effect.SetActionEnable([this] {
        // A wait left from the countdown before would bring in the closing look too early.
        StopRoutines();
        Run(ShowLooks());
    });
}

engine::Task<> HandleVfxMultiStatus::ShowLooks() {
    ShowEnd(false);
    co_await engine::WaitGameSeconds(effect.timer - offsetTimeEnd);
    ShowEnd(effect.IsCountingDown());
}

void HandleVfxMultiStatus::ShowEnd(bool isEnd) const {
    if (start)
        start->SetActive(!isEnd);
    end->SetActive(isEnd);
}

void CircleColliderLerp::SetData(float radius, std::function<void()> complete) {
    growth.targetRadius = radius;
    onLerpComplete = std::move(complete);
    isLerping = true;
}

void CircleColliderLerp::OnEnable() {
    lerpTime = 0;
    isLerping = true;
    circle.SetRadius(growth.initialRadius);
}

void CircleColliderLerp::OnUpdate() {
    if (!isLerping)
        return;
    lerpTime += engine::Time::Delta(engine::TimeBase::Game);
    isLerping = lerpTime < growth.duration;
    // The factor ends at exactly 1, and a duration of 0 is never divided by. From 0 to 5 in 2
    // seconds, the radius is 1.25 after 0.5.
    circle.SetRadius(
        engine::Lerp(growth.initialRadius, growth.targetRadius, isLerping ? lerpTime / growth.duration : 1));
    // A copy, since the callback may switch the object off, and OnDisable then clears the member
    // during the call.
    if (const auto complete = onLerpComplete; complete && !isLerping)
        complete();
}

void SwitchActiveGlow::OnEnable() {
    target.SetWorldSpace(false);
    waiting.Renew();
    engine::Run(&waiting, SwitchLater());
}

void SwitchActiveGlow::OnDisable() {
    waiting.Renew();
    target.SetWorldSpace(false);
}

engine::Task<> SwitchActiveGlow::SwitchLater() {
    co_await engine::WaitGameSeconds(delay);
    if (Owner().IsActive())
        target.SetWorldSpace(true);
}

} // namespace duskhold
