/*
 * Turns second counts into calendar days and texts, and runs countdowns for a label. The
 * formatters share Span for the split and differ in when days appear.
 */
#include "core/time/time_utils.h"

#include <chrono>

#include <fmt/format.h>

namespace duskhold::TimeUtils {
namespace {

// Each field holds what the larger units leave over: 93784 splits into 1 day, 2 hours, 3 minutes
// and 4 seconds.
struct Span {
    explicit Span(std::int64_t total)
        : days(total / SecondsPerDay), hours(total % SecondsPerDay / SecondsPerHour),
          minutes(total % SecondsPerHour / SecondsPerMinute), seconds(total % SecondsPerMinute) {}

    std::int64_t days, hours, minutes, seconds;
};

} // namespace

int GetDayWithTotalSecond(std::int64_t stamp) {
    using namespace std::chrono;
    // Flooring, unlike truncation, keeps stamps before 1970 on their own day: -1 gives 31.
    return static_cast<int>(static_cast<unsigned>(year_month_day(floor<days>(sys_seconds(seconds(stamp)))).day()));
}

std::string ToTimeSpanString(std::int64_t seconds) {
    const Span span(std::abs(seconds));
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
    return seconds < SecondsPerDay ? clock : fmt::format("{}d {}", span.days, clock);
}

std::string ToTimeSpanString2(std::int64_t seconds) {
    const Span span(seconds);
    if (seconds < SecondsPerMinute)
        return fmt::format("{}s", span.seconds);
    if (seconds < SecondsPerHour)
        return fmt::format("{}m {}s", span.minutes, span.seconds);
    // Hours run on to 25 before days appear, so they come from the total; span.hours would be 0 at
    // 86400, which reads "24h 0m 0s".
    if (seconds < SecondsPerDay + SecondsPerHour)
        return fmt::format("{}h {}m {}s", seconds / SecondsPerHour, span.minutes, span.seconds);
    return fmt::format("{}d {}h {}m", span.days, span.hours, span.minutes);
}

std::string ToTimeSpanStringFull(std::int64_t seconds) {
    const Span span(std::abs(seconds));
    return fmt::format("{}d:{:02}h:{:02}m:{:02}s", span.days, span.hours, span.minutes, span.seconds);
}

engine::Task<> TimeCountDown(std::function<void(const std::string&)> show, std::int64_t seconds,
                             std::function<void()> onEnd) {
    // A negative length ends without calling onEnd, while 0 calls it at once.
    if (seconds < 0)
        co_return;
    while (seconds > 0) {
        co_await engine::WaitGameSeconds(1);
        // Counts down before showing, so a start of 3 shows 2, 1 and 0; the starting value is left
        // to the caller.
        show(ToTimeSpanString(--seconds));
    }
    if (onEnd)
        onEnd();
}

} // namespace duskhold::TimeUtils
