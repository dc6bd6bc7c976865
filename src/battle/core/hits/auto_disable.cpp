/*
 * Counts down the life of a pooled effect object and switches it off at the end, and shows looks
 * from the pool. Switching the object on starts the countdown; switching it off stops it and
 * restores the template's time, so that a borrowed object starts its next life unchanged.
 */
#include "battle/core/hits/auto_disable.h"

#include "core/data/paths.h"
#include "core/objects/pool_service.h"
#include "engine/draw/effect_view.h"
#include "engine/scene/scene.h"

namespace duskhold {
namespace {

// Takes its arguments by value and runs in the scene, since the attack that asked for the look may
// be gone before the delay is over.
engine::Task<> Show(EffectHelper helper, engine::Vec2 position, float rotation, engine::Ref<engine::Object> parent) {
    if (helper.delayBeforeShow > 0)
        co_await engine::WaitRealSeconds(helper.delayBeforeShow);
    const engine::Ref<AutoDisable> effect = ShowEffect(helper.look, position);
    if (!effect)
        co_return;
    if (helper.isRotate)
        effect->Owner().SetLocalRotation(rotation);
    if (parent)
        effect->Owner().SetParent(parent);
}

} // namespace

void AutoDisable::RunAutoDisable() {
    // A running countdown gives way only to a newly set time: 5 set one second into a countdown of
    // 2 lasts 5 seconds from now. Without a new time, a repeated call changes nothing.
    if (std::exchange(isDirtySettimer, false) && timer > 0)
        StopAutoDisable();
    if (timer <= 0 || countdown.IsRunning() || !Owner().IsActive())
        return;
    if (onEnable)
        onEnable();
    countdown = Run(Countdown());
}

void AutoDisable::StopAutoDisable() {
    countdown.Stop();
}

void AutoDisable::SetDirtyTimer(float seconds) {
    // Only the first change saves the template's time: from 2 to 5 and then to 3, it still
    // remembers 2.
    templateTimer = templateTimer.value_or(timer);
    timer = seconds;
    isDirtySettimer = true;
}

void AutoDisable::DisableAfter(float seconds) {
    SetDirtyTimer(seconds);
    RunAutoDisable();
}

engine::Task<> AutoDisable::Countdown() {
    co_await engine::WaitGameSeconds(timer);
    // Called through a copy, because the callback may set another in its place.
    if (const auto callback = onDisable)
        callback();
    // Comes last, since switching off runs `OnDisable`, which stops this routine.
    Owner().SetActive(false);
}

void AutoDisable::ShowCast(engine::Vec2 position, engine::Ref<engine::Object> parent) const {
    if (!castHelper.look.empty())
        engine::RunInScene(Show(castHelper, position, Owner().LocalRotation(), parent));
}

void AutoDisable::ShowImpact(engine::Vec2 position) const {
    if (!impactHelper.look.empty())
        engine::RunInScene(Show(impactHelper, position, Owner().LocalRotation(), nullptr));
}

void AutoDisable::ResetEffect() const {
    for (const auto& view : Owner().GetAllInChildren<engine::EffectView>())
        view->Restart();
}

void AutoDisable::OnEnable() {
    RunAutoDisable();
}

void AutoDisable::OnDisable() {
    StopAutoDisable();
    // Without a saved time, `timer` stays as it is.
    timer = std::exchange(templateTimer, std::nullopt).value_or(timer);
    OnDisableLogic();
    // Hidden along with a unit that it rides on, it must not come back with that unit's next life.
    Owner().SetActive(false);
}

std::string EffectTemplate(std::string_view look) {
    return PathOf(PathResourceUtils::pathEffect, look);
}

engine::Ref<AutoDisable> ShowEffect(std::string_view look, engine::Vec2 position, float scale) {
    const auto resize = [scale](engine::Object& object) { object.SetLocalScale(scale); };
    return PoolService::Spawn<AutoDisable>(EffectTemplate(look), {.position = position, .prepare = resize});
}

void RegisterEffectTemplates() {
    for (const std::string& look : engine::EffectView::Names()) {
        engine::Templates::Register(EffectTemplate(look), [look](engine::Object& object) {
            const auto& view = object.Add<engine::EffectView>(look, engine::TimeBase::Game);
            // A looping look gets 0 and so never counts down; one that plays for 1.5 seconds gets
            // 1.5.
            object.Add<AutoDisable>(view.Loops() ? 0 : view.Duration());
        });
    }
}

} // namespace duskhold
