/// When and for how long the player has been online, and the resets that follow from it: `Time::ResetDailyFeature` at
/// local midnight, and with it the weekly and the monthly one when their periods end. However long the player was
/// away, each comes once.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/player/data_player.h"
#include "engine/base/event.h"

namespace duskhold {

/// Times are of the game's clock.
struct PlayerTimeData {
    std::int64_t lastTimeOnline = 0;
    std::int64_t startTimeOnline = 0;
    std::int64_t firstTimeOnline = -1;
    bool isSetFirstTimeOnline = false;
    /// Whole days from the first to the last time online, as last recorded.
    int dayReten = -1;
    /// Every such day on which the player came.
    std::vector<int> dayPlayList;
    /// The last second of the current period.
    std::int64_t mileStoneResetWeeklyOnline = 0;
    std::int64_t mileStoneResetMonthlyOnline = 0;
    /// Seconds online, today and in all.
    std::int64_t timeStampOnlineADay = 0;
    std::int64_t timeStampOnline = 0;
    /// The latest time online that the clock has shown. The last time online goes back with a clock set back; the
    /// day's change is judged from this one, so that going back and on again is no new day.
    std::int64_t latestTimeOnline = 0;

    void Describe(engine::Fields& fields);
};

class PlayerTime final : public DataPlayerBaseGeneric<PlayerTimeData> {
public:
    /// On the application's bus when the first time online of a new day, week or month is recorded.
    static constexpr engine::Event<> ResetDailyFeature = "ResetDailyFeature";
    static constexpr engine::Event<> ResetWeeklyFeature = "ResetWeeklyFeature";
    static constexpr engine::Event<> ResetMonthlyFeature = "ResetMonthlyFeature";

    PlayerTime() : DataPlayerBaseGeneric(DataPlayerType::PlayerTime) {}

    /// The game's clock, or the last time online while that is not synchronised.
    std::int64_t GetCurrentTime() const;
    std::int64_t GetTotalTimeUserPlay() const { return dataBase.lastTimeOnline - dataBase.firstTimeOnline; }
    /// The number of different days played.
    int GetDayLogin() const { return static_cast<int>(dataBase.dayPlayList.size()); }

    /// Announces the resets when `time` lies on a later day than the latest time online. Only then is it saved.
    void SetLastTimeOnline(std::int64_t time);
    /// The latest time online that was recorded, whatever the clock has shown since: what the time away counts from.
    std::int64_t GetLatestTimeOnline() const { return std::max(dataBase.lastTimeOnline, dataBase.latestTimeOnline); }
    /// Takes effect once in a player's life, and starts the weekly and monthly periods.
    void SetFirstTimeOnline(std::int64_t time);
    void AddTimeOnlineADay(std::int64_t seconds);
    void SetRetenDay();

private:
    void AfterLoad() override;
    void ResetFeatures(std::int64_t time);
    void Advance(std::int64_t& milestone, int days, std::int64_t now) const;
};

} // namespace duskhold
