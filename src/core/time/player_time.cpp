/*
 * Records when a player is online and announces new days, weeks and months on the application's
 * bus. SetLastTimeOnline drives this: when the given time falls on a later day than the latest one
 * recorded, ResetFeatures emits the events and moves passed milestones on through Advance.
 * SetFirstTimeOnline lays down both milestones. SetRetenDay works from the first and last times,
 * so these must be recorded before it is called.
 */
#include "core/time/player_time.h"

#include "core/events/events.h"
#include "core/links.h"
#include "core/time/time_service.h"
#include "core/time/time_utils.h"

namespace duskhold {
namespace {

using TimeUtils::SecondsPerDay;

constexpr int daysPerWeek = 7;
constexpr int daysPerMonth = 30;

/// The last second of a period of `days` whose first day is that of `time`.
std::int64_t EndOfPeriod(std::int64_t time, int days) {
    return TimeUtils::NextMidNightTimeStamp(time) + (days - 1) * SecondsPerDay;
}

/// Waits until the quest lists have made their new day's rows.
engine::Task<> ReportLogin() {
    co_await engine::WaitRealSeconds(3);
    CoreLinks::Quests().loggedIn();
}

} // namespace

void PlayerTimeData::Describe(engine::Fields& fields) {
    // The keys skip "6", so a key is not the field's position in the list.
    fields("0", lastTimeOnline)("1", startTimeOnline)("2", firstTimeOnline)("3", isSetFirstTimeOnline);
    fields("4", dayReten)("5", dayPlayList)("7", mileStoneResetWeeklyOnline)("8", mileStoneResetMonthlyOnline);
    fields("9", timeStampOnlineADay)("10", timeStampOnline)("11", latestTimeOnline);
}

std::int64_t PlayerTime::GetCurrentTime() const {
    return TimeService::IsOffline() ? dataBase.lastTimeOnline : TimeService::GetCurrentTime();
}

void PlayerTime::SetLastTimeOnline(std::int64_t time) {
    // Must be read before the fields below are overwritten, since it is computed from them.
    const std::int64_t latest = GetLatestTimeOnline();
    const bool newDay = TimeUtils::IsSet(latest) && TimeUtils::IsNextDay(latest, time);
    // Comes before lastTimeOnline changes, because Advance starts an unset milestone's period from
    // the old value.
    if (newDay)
        ResetFeatures(time);
    dataBase.lastTimeOnline = time;
    dataBase.latestTimeOnline = std::max(latest, time);
    if (newDay)
        Save();
}

void PlayerTime::ResetFeatures(std::int64_t time) {
    dataBase.timeStampOnlineADay = 0;
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    // A milestone still at 0 passes this test too, and Advance then gives it its first value.
    if (time >= dataBase.mileStoneResetWeeklyOnline) {
        AppBus().Emit(PlayerTime::ResetWeeklyFeature);
        Advance(dataBase.mileStoneResetWeeklyOnline, daysPerWeek, time);
    }
    if (time >= dataBase.mileStoneResetMonthlyOnline) {
        AppBus().Emit(PlayerTime::ResetMonthlyFeature);
        Advance(dataBase.mileStoneResetMonthlyOnline, daysPerMonth, time);
    }
    engine::RunInApp(ReportLogin());
}

void PlayerTime::Advance(std::int64_t& milestone, int days, std::int64_t now) const {
    const std::int64_t period = days * SecondsPerDay;
    // Needs `now` at or past the milestone, and always lands beyond it. For a weekly milestone
    // passed 15 days ago, 15 / 7 + 1 = 3 periods are added, which puts it 6 days ahead. When `now`
    // equals the milestone, one period is added.
    if (TimeUtils::IsSet(milestone))
        milestone += period * ((now - milestone) / period + 1);
    else
        milestone = EndOfPeriod(dataBase.lastTimeOnline, days);
}

void PlayerTime::AfterLoad() {
    const std::int64_t now = TimeService::GetCurrentTime();
    if (now >= dataBase.mileStoneResetWeeklyOnline)
        Advance(dataBase.mileStoneResetWeeklyOnline, daysPerWeek, now);
    if (now >= dataBase.mileStoneResetMonthlyOnline)
        Advance(dataBase.mileStoneResetMonthlyOnline, daysPerMonth, now);
}

void PlayerTime::SetFirstTimeOnline(std::int64_t time) {
    // The exchange sets the flag and tests its old value in one step, so later calls leave the
    // times alone and only save.
    if (!std::exchange(dataBase.isSetFirstTimeOnline, true)) {
        dataBase.firstTimeOnline = time;
        dataBase.mileStoneResetWeeklyOnline = EndOfPeriod(time, daysPerWeek);
        dataBase.mileStoneResetMonthlyOnline = EndOfPeriod(time, daysPerMonth);
        CoreLinks::Analytics().firstOnline(time);
    }
    Save();
}

void PlayerTime::AddTimeOnlineADay(std::int64_t seconds) {
    dataBase.timeStampOnline += seconds;
    // Today's count stops at one full day, while the total above has no limit.
    dataBase.timeStampOnlineADay = std::min(dataBase.timeStampOnlineADay + seconds, SecondsPerDay);
}

void PlayerTime::SetRetenDay() {
    const int day = TimeUtils::GetTotalDayOnline(dataBase.firstTimeOnline, dataBase.lastTimeOnline);
    // An unchanged day ends here without a save.
    if (std::exchange(dataBase.dayReten, day) == day)
        return;
    // With a clock set back the day can go from 5 to 3 and to 5 again, and must not be listed
    // twice.
    if (std::ranges::find(dataBase.dayPlayList, day) == dataBase.dayPlayList.end())
        dataBase.dayPlayList.push_back(day);
    Save();
}

} // namespace duskhold
