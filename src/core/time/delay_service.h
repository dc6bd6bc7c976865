/// The waits of the game's flows, in milliseconds or frames: `co_await DelayService::Delay(500);`
///
/// A wait ends with the routine that awaits it, so what must not outlive a scene is run by a component or with
/// `engine::RunInScene`.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace duskhold {

namespace DelayService {

[[nodiscard]] inline engine::Wait Delay(int milliseconds, engine::TimeBase base = engine::TimeBase::Real) {
    return engine::WaitSeconds(static_cast<float>(milliseconds) / 1000, base);
}

[[nodiscard]] inline engine::Wait DelayFrame(int frames) {
    return engine::WaitFrames(frames);
}

} // namespace DelayService

/// Calls back after `seconds` of game time, and never before the next frame. The call is lost when the component's
/// object is inactive now, or is deactivated or destroyed meanwhile.
void DelayMethod(engine::Component& component, float seconds, std::function<void()> callback);
void DelayRealTimeMethod(engine::Component& component, float seconds, std::function<void()> callback);

namespace U {

/// To the nearest millisecond.
inline int ToMiliseconds(float seconds) {
    return engine::RoundToInt(seconds * 1000);
}

/// Milliseconds, cut towards zero.
inline int DelayTime(float seconds) {
    return engine::Truncate(seconds * 1000);
}

} // namespace U
} // namespace duskhold
