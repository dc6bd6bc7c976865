/// A player who does what the tutorial points at: taps what is lit, lets a talk end, rides where the arrow points and
/// builds there.
#pragma once

#include <string_view>

namespace test::Follower {

/// Goes on while a step is running or is about to, and returns once none has been for a second. Waits up to `start`
/// seconds for the first step. Fails when the tutorial is still running after `seconds`.
void Follow(float start = 3, float seconds = 180);

/// Does what the tutorial points at until this step is on screen, and lets it settle.
void FollowUntil(std::string_view stepName, float seconds = 180);

} // namespace test::Follower
