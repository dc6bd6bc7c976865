/// Day boundaries, and remaining times as texts.
///
/// A stamp is whole seconds since 1970 on whichever clock it was read from; nothing here knows a time zone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/routine.h"

namespace duskhold::TimeUtils {

inline constexpr std::int64_t SecondsPerMinute = 60;
inline constexpr std::int64_t SecondsPerHour = 3600;
inline constexpr std::int64_t SecondsPerDay = 86400;

/// Whether a stamp holds a time at all.
constexpr bool IsSet(std::int64_t stamp) {
    return stamp > 1000;
}

/// The last second of the stamp's day, not the midnight after it.
constexpr std::int64_t NextMidNightTimeStamp(std::int64_t stamp) {
    const std::int64_t intoDay = (stamp % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
    return stamp - intoDay + SecondsPerDay - 1;
}

constexpr bool IsNextDay(std::int64_t oldTime, std::int64_t currentTime) {
    return currentTime > NextMidNightTimeStamp(oldTime);
}

/// The days that have ended since the last visit; 0 or less while its day lasts.
constexpr std::int64_t GetDayCount(std::int64_t lastTimeOnline, std::int64_t currentTime) {
    const std::int64_t since = currentTime - NextMidNightTimeStamp(lastTimeOnline);
    return (since >= 0 ? since / SecondsPerDay : since) + 1;
}

/// Whole spans of 24 hours, not midnights.
constexpr int GetTotalDayOnline(std::int64_t firstTime, std::int64_t currentTime) {
    return static_cast<int>((currentTime - firstTime) / SecondsPerDay);
}

/// The stamp's day of the month, from 1.
int GetDayWithTotalSecond(std::int64_t stamp);

/// "02:03:04", and from one day "1d 02:03:04".
std::string ToTimeSpanString(std::int64_t seconds);
/// "59s", "1m 0s", "24h 59m 59s", "1d 1h 0m".
std::string ToTimeSpanString2(std::int64_t seconds);
/// "1d:02h:03m:04s".
std::string ToTimeSpanStringFull(std::int64_t seconds);

/// Hands the remaining time to `show` after each second of game time, then calls `onEnd`. Run it on the label's owner.
engine::Task<> TimeCountDown(std::function<void(const std::string&)> show, std::int64_t seconds,
                             std::function<void()> onEnd = {});

} // namespace duskhold::TimeUtils
