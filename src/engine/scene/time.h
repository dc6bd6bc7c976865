/// The clocks of the logic frames. Every frame is equally long in real time; scaled time follows the game speed.
#pragma once

#include <cstdint>

namespace engine {

enum class TimeBase { Scaled, Real };

/// A length of time on a named clock, for what plays on one, such as a tween. `GameSeconds` and `RealSeconds` make
/// one, and there is no way to make one without its clock.
struct TimeSpan {
    constexpr TimeSpan(float seconds, TimeBase base) : seconds(seconds), base(base) {}

    float seconds;
    TimeBase base;
};

/// Game time follows the game speed and stands still while the game is stopped; real time goes on through both.
constexpr TimeSpan GameSeconds(float seconds) {
    return {seconds, TimeBase::Scaled};
}
constexpr TimeSpan RealSeconds(float seconds) {
    return {seconds, TimeBase::Real};
}

namespace Time {

inline constexpr int FramesPerSecond = 120;
/// Seconds of real time in a frame.
inline constexpr float RealDelta = 1.f / FramesPerSecond;

/// Seconds of scaled time in this frame.
float Delta();
float Delta(TimeBase base);
/// Seconds since the application started.
double Now(TimeBase base = TimeBase::Scaled);
std::int64_t Frame();

/// At 0 scaled time stands still while frames go on. A change counts from the next frame.
void SetScale(float scale);
float Scale();

/// Begins a frame; only the frame loop calls it.
void Advance();

} // namespace Time
} // namespace engine
