/*
 * Runs a callback after a pause on behalf of a component. Both public functions go through Start,
 * which puts the waiting routine on a DelayedCalls component of the caller's object, so that
 * deactivating the object cancels it.
 */
#include "core/time/delay_service.h"

namespace duskhold {
namespace {

/// Owns the delayed calls of an object, and drops them when it is deactivated.
class DelayedCalls final : public engine::Component {
    void OnDisable() override { StopRoutines(); }
};

engine::Task<> CallLater(engine::Ref<engine::Component> caller, engine::Wait wait, std::function<void()> callback) {
    co_await wait;
    // The caller may have been destroyed during the wait, even though its object lives on.
    if (caller && callback)
        callback();
}

void Start(engine::Component& component, float seconds, engine::TimeBase base, std::function<void()> callback) {
    engine::Object& object = component.Owner();
    // On an inactive object the callback is dropped, not postponed.
    if (!object.IsActive())
        return;
    // One DelayedCalls serves the whole object, whichever of its components asks.
    const engine::Ref<DelayedCalls> existing = object.Get<DelayedCalls>();
    DelayedCalls& calls = existing ? *existing : object.Add<DelayedCalls>();
    // With zero or negative seconds the wait is by frames, and the time base plays no part.
    calls.Run(CallLater(component, seconds > 0 ? engine::WaitSeconds(seconds, base) : engine::WaitFrames(),
                        std::move(callback)));
}

} // namespace

void DelayMethod(engine::Component& component, float seconds, std::function<void()> callback) {
    Start(component, seconds, engine::TimeBase::Scaled, std::move(callback));
}

void DelayRealTimeMethod(engine::Component& component, float seconds, std::function<void()> callback) {
    Start(component, seconds, engine::TimeBase::Real, std::move(callback));
}

} // namespace duskhold
