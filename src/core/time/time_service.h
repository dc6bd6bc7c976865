/// The game's clock: seconds since 1970 in the device's local wall-clock time, so that its days end at local midnight.
#pragma once

#include <cstdint>
#include <optional>

namespace duskhold {

/// Weeks and months are rolling periods of 7 and 30 days from the player's first day.
enum class ResetPeriod { Day, DayGmt0, Week, Month };

namespace TimeService {

/// `GameConstant::NULL_NUMBER` while the clock is not synchronised.
std::int64_t GetCurrentTime();
/// True Unix seconds, or `GameConstant::NULL_NUMBER`.
std::int64_t GetCurrentTimeGmt0();
bool IsOffline();

/// Seconds to the last second of the period; nothing while the clock is not synchronised.
std::optional<std::int64_t> SecondsUntil(ResetPeriod period);
/// From 0 on the first day of the weekly period to 6 on its last.
int GetDayOnlineOnWeek();

} // namespace TimeService
} // namespace duskhold
