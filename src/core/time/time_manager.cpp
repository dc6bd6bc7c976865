/*
 * Fetches the GMT clock, then the local clock, and counts both forward in real seconds. A
 * successful local fetch leads through SaveTime, which pays out the time away and starts the
 * counting loop. Both SaveTime and the loop therefore dereference localTime untested, while
 * gmtTime is tested because its own fetch may have failed. The last-seen stamp is rewritten on
 * each counted second, on pause and on quit.
 */
#include "core/time/time_manager.h"

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/time/player_time.h"
#include "core/time/time_utils.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/time_source.h"

namespace duskhold {
namespace {

using platform::TimeAnswer;
using platform::TimeSite;
using Status = TimeAnswer::Status;

constexpr float settleSeconds = 0.1f;

PlayerTime& Player() {
    return DataPlayer::GetModule<PlayerTime>();
}

engine::Task<TimeAnswer> Ask(TimeSite site) {
    platform::TimeRequest request(site);
    while (!request.IsDone())
        co_await engine::WaitFrames();
    co_return request.Answer();
}

/// Turns to the second site when the first fails in the given way.
engine::Task<TimeAnswer> Fetch(Status worthAnotherSite) {
    TimeAnswer answer = co_await Ask(TimeSite::First);
    // Any other failure of the first site stands as the result: an HTTP error ends the GMT fetch,
    // a connection error the local one.
    if (answer.status == worthAnotherSite)
        answer = co_await Ask(TimeSite::Second);
    if (answer.status == Status::Success)
        co_await engine::WaitRealSeconds(settleSeconds);
    else
        engine::Log::Info("TIME" + answer.error);
    co_return answer;
}

} // namespace

engine::Task<> TimeManager::Synchronize() {
    co_await FetchGmtTime();
    co_await FetchLocalTime();
}

engine::Task<> TimeManager::FetchGmtTime() {
    const TimeAnswer answer = co_await Fetch(Status::ConnectionError);
    if (answer.status == Status::Success)
        gmtTime = answer.unixSeconds;
}

engine::Task<> TimeManager::FetchLocalTime() {
    const TimeAnswer answer = co_await Fetch(Status::HttpError);
    if (answer.status != Status::Success || !TimeUtils::IsSet(answer.unixSeconds)) {
        engine::Log::Info("ConnectTimeFail");
        co_return;
    }
    // The offset is the one in force at the fetched instant. An offset of 25200 turns 1000000 into
    // 1025200.
    localTime = answer.unixSeconds + platform::Clock::UtcOffset(answer.unixSeconds);
    engine::Log::Info("ConnectTimeSuccess");
    // Comes before the event, so that listeners find the time away paid out and the loop started.
    SaveTime();
    AppBus().Emit(TimeManager::ConnectTimeSuccess);
    Player().SetRetenDay();
}

void TimeManager::SaveTime() {
    // A clock set back since gives nothing for the time away, and going on again gives nothing twice.
    previousVisit = Player().GetLatestTimeOnline();
    MoneyService::AddStaminaOffLine(previousVisit, *localTime);
    CoreLinks::Adventure().ticketsAway(previousVisit, *localTime);
    // Written only after previousVisit was read and both payouts were made, since it replaces the
    // stamp of the earlier visit.
    Player().SetLastTimeOnline(*localTime);
    Player().SetFirstTimeOnline(*localTime);
    // A second synchronisation comes through here again; two loops would advance the clocks by two
    // each second.
    if (!counting.IsRunning())
        counting = Run(CountSeconds());
}

engine::Task<> TimeManager::CountSeconds() {
    const double start = engine::Time::Now(engine::TimeBase::Real);
    // If a frame takes 5 real seconds, the next due times have already passed, so the loop makes
    // up those seconds one by one instead of losing them.
    for (std::int64_t count = 1;; ++count) {
        // Measured from the start, so that the parts of frames do not add up.
        co_await engine::WaitUntil(
            [due = start + static_cast<double>(count)] { return engine::Time::Now(engine::TimeBase::Real) >= due; });
        // Adds to the stored clock instead of deriving it from the start, which keeps a jump made
        // by AddDays.
        ++*localTime;
        if (gmtTime)
            ++*gmtTime;
        Player().AddTimeOnlineADay(1);
        Player().SetLastTimeOnline(*localTime);
        // The count starts at 1, so the first save comes after a whole interval.
        if (count % GameConstant::TIME_INTERVAL_SAVE_TIME == 0) {
            Player().Save();
            CoreLinks::Analytics().onlineTime(Player().dataBase.timeStampOnline);
        }
    }
}

void TimeManager::AddDays(int days) {
    if (!localTime || days <= 0)
        return;
    const std::int64_t seconds = static_cast<std::int64_t>(days) * TimeUtils::SecondsPerDay;
    *localTime += seconds;
    if (gmtTime)
        *gmtTime += seconds;
    Player().SetLastTimeOnline(*localTime);
    Player().Save();
}

void TimeManager::AddStaminaOffline() {
    if (localTime)
        Run(RefillStaminaLater(*localTime));
}

// The caller's time is passed by value, so the second waited here is not added to it;
// previousVisit is read only after the wait.
engine::Task<> TimeManager::RefillStaminaLater(std::int64_t now) {
    co_await engine::WaitRealSeconds(1);
    MoneyService::AddStaminaOffLine(previousVisit, now);
}

void TimeManager::RecordLastSeen() {
    if (localTime)
        Player().SetLastTimeOnline(*localTime);
}

void TimeManager::OnApplicationPause(bool paused) {
    AppBus().Emit(TimeManager::AppPause);
    if (paused)
        RecordLastSeen();
}

void TimeManager::OnApplicationQuit() {
    AppBus().Emit(TimeManager::AppQuit);
    RecordLastSeen();
    // Last, so that what the listeners and RecordLastSeen have changed is included.
    platform::Preferences::Save();
}

void TimeManager::OnDestroy() {
    AppBus().Emit(TimeManager::AppDestroy);
}

} // namespace duskhold
