/// The device's wall clock and time zone. Tests swap in a virtual clock, which moves only when it is told to.
#pragma once

#include <cstdint>

namespace platform::Clock {

/// Whole seconds since 1970-01-01 00:00:00 UTC.
std::int64_t UnixSeconds();

/// Seconds that the device's zone is ahead of UTC at that moment.
int UtcOffset(std::int64_t unixSeconds);

/// From now on the clock is virtual, and reads this time in a zone with this fixed offset.
void UseVirtual(std::int64_t unixSeconds, int utcOffset = 0);

/// Moves the virtual clock, either way. The real one is left alone.
void Advance(double seconds);

/// The processor time that this thread has had, which a neighbour that takes the core away does not add to. For
/// measuring what code costs, never for the game's own time.
double ThreadMilliseconds();

} // namespace platform::Clock
