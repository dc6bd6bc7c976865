/*
 * Reads the system's time and zone until a virtual clock is set, which then answers both from its
 * own start, offset and elapsed seconds. The virtual state is one unguarded global, and thread
 * processor time ignores it.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>
#include <optional>

namespace platform::Clock {
namespace {

struct VirtualClock {
    std::int64_t start;
    int utcOffset;
    double elapsed = 0;
};

std::optional<VirtualClock> virtualClock;

/// Lets 120 steps of 1/120 s make a whole second, whichever way their sum is rounded.
constexpr double slack = 1e-4;

} // namespace

std::int64_t UnixSeconds() {
    if (!virtualClock)
        return std::time(nullptr);
    // Flooring keeps time moved back before the start right: -0.5 elapsed gives start - 1, where a
    // bare cast would give start.
    return virtualClock->start + static_cast<std::int64_t>(std::floor(virtualClock->elapsed + slack));
}

int UtcOffset(std::int64_t unixSeconds) {
    if (virtualClock)
        return virtualClock->utcOffset;
    const std::time_t moment = unixSeconds;
    std::tm local{};
    tzset();
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void UseVirtual(std::int64_t unixSeconds, int utcOffset) {
    virtualClock = VirtualClock{unixSeconds, utcOffset};
}

void Advance(double seconds) {
    if (virtualClock)
        virtualClock->elapsed += seconds;
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace platform::Clock
