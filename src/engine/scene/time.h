/// The clocks of the logic frames. Every frame is equally long in real time; game time follows the game speed and
/// stands still while the game is stopped. Whatever reads or waits on time names one of the two.
#pragma once

#include <cstdint>

namespace engine {

enum class TimeBase { Game, Real };

/// A length of time on a named clock, for what plays on one, such as a tween. `GameSeconds` and `RealSeconds` make
/// one, and there is no way to make one without its clock.
struct TimeSpan {
    constexpr TimeSpan(float seconds, TimeBase base) : seconds(seconds), base(base) {}

    float seconds;
    TimeBase base;
};

/// Game time follows the game speed and stands still while the game is stopped; real time goes on through both.
constexpr TimeSpan GameSeconds(float seconds) {
    return {seconds, TimeBase::Game};
}
constexpr TimeSpan RealSeconds(float seconds) {
    return {seconds, TimeBase::Real};
}

namespace Time {

inline constexpr int FramesPerSecond = 120;
/// Seconds of real time in a frame.
inline constexpr float RealDelta = 1.f / FramesPerSecond;

/// Seconds of that clock in this frame.
float Delta(TimeBase base);
/// Seconds of that clock since the application started.
double Now(TimeBase base);
std::int64_t Frame();

/// At 0 game time stands still while frames go on. A change counts from the next frame.
void SetScale(float scale);
float Scale();

/// Begins a frame; only the frame loop calls it.
void Advance();

} // namespace Time
} // namespace engine
