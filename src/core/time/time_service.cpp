/*
 * Reads both clocks from the existing TimeManager, with NULL_NUMBER standing in when there is
 * none, and measures reset periods against them and the player's stored milestones.
 */
#include "core/time/time_service.h"

#include "core/time/player_time.h"
#include "core/time/time_manager.h"
#include "core/time/time_utils.h"

namespace duskhold::TimeService {

std::int64_t GetCurrentTime() {
    const auto manager = TimeManager::Existing();
    return manager ? manager->GetCurrentTime() : GameConstant::NULL_NUMBER;
}

std::int64_t GetCurrentTimeGmt0() {
    const auto manager = TimeManager::Existing();
    return manager ? manager->GetCurrentTimeGmt0() : GameConstant::NULL_NUMBER;
}

bool IsOffline() {
    return !TimeUtils::IsSet(GetCurrentTime());
}

std::optional<std::int64_t> SecondsUntil(ResetPeriod period) {
    const std::int64_t now = period == ResetPeriod::DayGmt0 ? GetCurrentTimeGmt0() : GetCurrentTime();
    if (!TimeUtils::IsSet(now))
        return std::nullopt;
    const PlayerTimeData& record = DataPlayer::GetModule<PlayerTime>().dataBase;
    switch (period) {
    case ResetPeriod::Week: return record.mileStoneResetWeeklyOnline - now;
    case ResetPeriod::Month: return record.mileStoneResetMonthlyOnline - now;
    // Both kinds of day end up here and differ only in the clock behind now. A stamp of 90000
    // gives 172799 - 90000 = 82799.
    default: return TimeUtils::NextMidNightTimeStamp(now) - now;
    }
}

int GetDayOnlineOnWeek() {
    // Reads the remaining seconds as a date in January 1970: 604799 left is the 7th and gives 0,
    // 86399 left is the 1st and gives 6. An unsynchronised clock counts as 0 left and also gives
    // 6.
    return 7 - TimeUtils::GetDayWithTotalSecond(SecondsUntil(ResetPeriod::Week).value_or(0));
}

} // namespace duskhold::TimeService
