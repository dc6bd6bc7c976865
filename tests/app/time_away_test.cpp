#include "core/events/events.h"
#include "core/time/player_time.h"
#include "core/time/time_utils.h"
#include "support/game_test.h"
#include "support/scratch.h"
#include "support/visits.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace duskhold;
constexpr std::int64_t Day = TimeUtils::SecondsPerDay;
const std::int64_t Noon = BootOptions{}.clock;

/// Goes home as a player who skipped the tutorials, and stays for some seconds.
void StayAtHome() {
    Game::SkipTutorials();
    Game::Until("screen_main_menu");
    Game::Wait(3);
}

/// The resets that a visit hears, then the days on which the weekly and monthly periods end, counting the day of
/// the first visit as day 1, and the number of days played.
std::string Listen() {
    static std::string heard;
    static engine::Lifetime listening;
    for (const auto& [event, name] : {std::pair{PlayerTime::ResetDailyFeature, "day "},
                                      {PlayerTime::ResetWeeklyFeature, "week "},
                                      {PlayerTime::ResetMonthlyFeature, "month "}})
        AppBus().Listen(event, &listening, [name] { heard += name; });
    StayAtHome();
    const PlayerTime& time = DataPlayer::GetModule<PlayerTime>();
    const std::int64_t firstDay = TimeUtils::NextMidNightTimeStamp(time.dataBase.firstTimeOnline) + 1 - Day;
    const auto DayOf = [&](std::int64_t end) { return (end + 1 - firstDay) / Day; };
    return fmt::format("{}| {} {} | {}", heard, DayOf(time.dataBase.mileStoneResetWeeklyOnline),
                       DayOf(time.dataBase.mileStoneResetMonthlyOnline), time.GetDayLogin());
}

std::string Nothing() {
    StayAtHome();
    return "";
}

struct Away {
    const char* what;
    std::vector<std::int64_t> returns;
    std::string heardLast;
};

TEST(TimeAway, ResetsComeOnceForTheDaysWeeksAndMonthsMissed) {
    const Away cases[] = {
        {"an hour", {Noon + 3600}, "| 7 30 | 1"},
        {"a day", {Noon + Day}, "day | 7 30 | 2"},
        {"a week", {Noon + 7 * Day}, "day week | 14 30 | 2"},
        {"a month", {Noon + 30 * Day}, "day week month | 35 60 | 2"},
        {"seventy days", {Noon + 69 * Day}, "day week month | 70 90 | 2"},
        // Back on the clock is no new day; its whole days from the first visit are -1, a day of play of their own.
        {"the clock set back a day", {Noon - Day}, "| 7 30 | 2"},
        {"the clock set back, then on again", {Noon - Day, Noon + Day}, "day | 7 30 | 3"},
        // Nor is the day of the first visit, when the clock comes back to it: its resets came already.
        {"the clock set back, then back on the first day", {Noon - Day, Noon}, "| 7 30 | 2"},
    };
    for (const Away& away : cases) {
        std::filesystem::remove_all(ScratchFolder() / "data");
        ASSERT_EQ(Visit(Noon, Nothing), "") << away.what;
        std::string heard;
        for (const std::int64_t clock : away.returns)
            heard = Visit(clock, Listen);
        EXPECT_EQ(heard, away.heardLast) << away.what;
    }
}

} // namespace
} // namespace test
