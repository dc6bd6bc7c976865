/*
 * Checks the daily, weekly and monthly resets of a player, and the fetched clock that drives them.
 * The tests of Resets hand times straight to PlayerTime and compare the events heard on the
 * application's bus. Those of ServerTime replace the time source, let TimeManager fetch from it,
 * and then step frames, after which the running clock itself updates PlayerTime. Times are whole
 * seconds, and the resets follow local time.
 */
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "core/time/time_manager.h"
#include "core/time/time_service.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/time_source.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using testing::ElementsAre;
using TimeAnswer = platform::TimeAnswer;

constexpr std::int64_t Day = 86400;
constexpr std::int64_t Hour = 3600;
/// Midnight that begins day `n` of the player's life, on the game's clock.
constexpr std::int64_t DayStart(int n) {
    // A whole number of days, so the result is always a midnight: day 1 begins at 20000 * 86400 =
    // 1728000000.
    return (20000 + n - 1) * Day;
}
// The last second that still belongs to day `n`, one before the next midnight. The milestones of
// week and month are stored in this form.
constexpr std::int64_t DayEnd(int n) {
    return DayStart(n + 1) - 1;
}

/// Writes down the resets as they are announced.
class Resets : public testing::Test {
protected:
    void SetUp() override {
        for (const auto& [event, name] : {std::pair{PlayerTime::ResetDailyFeature, "day"},
                                          {PlayerTime::ResetWeeklyFeature, "week"},
                                          {PlayerTime::ResetMonthlyFeature, "month"}})
            AppBus().Listen(event, &listening, [this, name] { heard.push_back(name); });
    }

    // Looked up at each use instead of being kept, since a test clears the player's data in
    // between.
    PlayerTime& Module() { return DataPlayer::GetModule<PlayerTime>(); }
    // Hands over the list and leaves it empty, so each expectation sees just the resets since the
    // one before.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
    // Gives the record an earlier visit to measure from. While the last visit is still unset, the
    // next one announces nothing.
    void FirstVisit(std::int64_t time) {
        Module().SetFirstTimeOnline(time);
        Module().SetLastTimeOnline(time);
    }

    engine::Lifetime listening;
    std::vector<std::string> heard;
};

TEST_F(Resets, MidnightResetsTheDayAndItsOnlineTime) {
    FirstVisit(DayStart(1) + 10 * Hour);
    // The first day counts as day 1 of both periods, whatever the hour of the visit. A month is 30
    // days here, not a calendar month.
    EXPECT_EQ(Module().dataBase.mileStoneResetWeeklyOnline, DayEnd(7));
    EXPECT_EQ(Module().dataBase.mileStoneResetMonthlyOnline, DayEnd(30));
    EXPECT_TRUE(Take().empty());

    Module().SetLastTimeOnline(DayEnd(1));
    // The time of one day is capped at a full day, 86400, while the total keeps all 86405 seconds.
    Module().AddTimeOnlineADay(Day + 5);
    EXPECT_EQ(Module().dataBase.timeStampOnlineADay, Day);
    EXPECT_TRUE(Take().empty());
    // One second after the last visit, but past midnight: the day's online time goes back to 0 and
    // the total stays.
    Module().SetLastTimeOnline(DayStart(2));
    EXPECT_THAT(Take(), ElementsAre("day"));
    EXPECT_EQ(Module().dataBase.timeStampOnlineADay, 0);
    EXPECT_EQ(Module().dataBase.timeStampOnline, Day + 5);
    // Saved at once, so that a crash cannot announce the same day twice.
    EXPECT_THAT(platform::Preferences::GetString("PlayerTime"),
                testing::HasSubstr("\"0\":" + std::to_string(DayStart(2))));

    // The week ends on the seventh day, and its reset comes with the eighth.
    Module().SetLastTimeOnline(DayEnd(7) - 1);
    // Five midnights have passed since the last visit, at the start of days 3 to 7, but they give
    // a single reset.
    EXPECT_THAT(Take(), ElementsAre("day"));
    Module().SetLastTimeOnline(DayStart(8));
    EXPECT_THAT(Take(), ElementsAre("day", "week"));
    EXPECT_EQ(Module().dataBase.mileStoneResetWeeklyOnline, DayEnd(14));
}

TEST_F(Resets, ComeOnceHoweverLongThePlayerWasAway) {
    struct Case {
        int day;
        std::vector<std::string> resets;
        int weekEnds, monthEnds;
    };
    // The milestones stay on the grid laid from day 1 and do not restart from the day of return.
    // Day 40 lies in the week of days 36 to 42 and in the month of days 31 to 60, so the ends are
    // 42 and 60. Day 70 is the last day of its own week, so that week still ends on it.
    for (const Case& away : {Case{70, {"day", "week", "month"}, 70, 90}, Case{40, {"day", "week", "month"}, 42, 60},
                             Case{5, {"day"}, 7, 30}}) {
        // Makes each case a new player; otherwise the milestones of the case before would carry
        // over.
        DataPlayer::ClearData();
        FirstVisit(DayStart(1) + 9 * Hour);
        Take();
        Module().SetLastTimeOnline(DayStart(away.day) + 12 * Hour);
        EXPECT_EQ(Take(), away.resets) << away.day;
        EXPECT_EQ(Module().dataBase.mileStoneResetWeeklyOnline, DayEnd(away.weekEnds)) << away.day;
        EXPECT_EQ(Module().dataBase.mileStoneResetMonthlyOnline, DayEnd(away.monthEnds)) << away.day;
    }
}

TEST_F(Resets, AreNotAnnouncedForTheVeryFirstVisit) {
    Module().SetLastTimeOnline(DayStart(3));
    Module().SetFirstTimeOnline(DayStart(3));
    // The first visit is written once: a later call leaves day 3 in place.
    Module().SetFirstTimeOnline(DayStart(9));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Module().dataBase.firstTimeOnline, DayStart(3));
}

TEST_F(Resets, CountRetentionInWholeDaysNotMidnights) {
    FirstVisit(DayStart(1) + 22 * Hour);
    // From 22:00 to 21:59 the next day is 23 h 59 min, so no whole day has passed in spite of the
    // midnight. One minute later it is one.
    Module().SetLastTimeOnline(DayStart(2) + 21 * Hour + 59 * 60);
    Module().SetRetenDay();
    EXPECT_EQ(Module().dataBase.dayReten, 0);
    Module().SetLastTimeOnline(DayStart(2) + 22 * Hour);
    Module().SetRetenDay();
    // Called twice on purpose: the same day must not be listed a second time.
    Module().SetRetenDay();
    EXPECT_EQ(Module().dataBase.dayReten, 1);
    EXPECT_THAT(Module().dataBase.dayPlayList, ElementsAre(0, 1));
    EXPECT_EQ(Module().GetDayLogin(), 2);
}

/// The time sites answer with the given Unix time, or fail as told.
class ServerTime : public Resets {
protected:
    void SetUp() override {
        Resets::SetUp();
        engine::Scene::Register("Field", [](engine::Object&) {});
        engine::Scene::Load("Field");
        engine::Frame::Step();
    }

    void Synchronize() {
        engine::Routine routine = engine::RunInApp(TimeManager::Instance().Synchronize());
        // Bounded, so that a fetch that never ends fails the test instead of hanging it.
        for (int frame = 0; frame < 120 && routine.IsRunning(); ++frame)
            engine::Frame::Step();
        // ASSERT leaves just this helper on failure; the calling test goes on with its next line.
        ASSERT_FALSE(routine.IsRunning());
    }
    static void Steps(int frames) {
        while (frames-- > 0)
            engine::Frame::Step();
    }
};

// A multiple of Day, 19723 * 86400, and so a midnight itself. The last test needs that when it
// starts two seconds before it.
constexpr std::int64_t newYear2024 = 1704067200;

TEST_F(ServerTime, ReadsTheSitesOnceAndCountsOnInLocalTime) {
    platform::Clock::UseVirtual(newYear2024, 7 * Hour);
    std::vector<platform::TimeSite> asked;
    platform::ReplaceTimeSource([&](platform::TimeSite site) {
        asked.push_back(site);
        return TimeAnswer{.unixSeconds = newYear2024};
    });
    EXPECT_EQ(TimeService::GetCurrentTime(), GameConstant::NULL_NUMBER);
    Steps(5 * engine::Time::FramesPerSecond); // the application's age, which the clock does not take up
    Synchronize();
    EXPECT_EQ(TimeService::GetCurrentTime(), newYear2024 + 7 * Hour);
    EXPECT_EQ(TimeService::GetCurrentTimeGmt0(), newYear2024);
    // Local time and GMT are fetched separately. With the first site answering, that makes one
    // request each.
    EXPECT_EQ(asked.size(), 2);

    // From the fetched time, without the time the application had been running.
    Steps(3 * engine::Time::FramesPerSecond + 1);
    EXPECT_EQ(TimeService::GetCurrentTimeGmt0(), newYear2024 + 3);
    EXPECT_EQ(Module().dataBase.lastTimeOnline, newYear2024 + 7 * Hour + 3);
    // The five seconds before the fetch are not counted as time online, just the three after it.
    EXPECT_EQ(Module().dataBase.timeStampOnline, 3);
}

TEST_F(ServerTime, TurnsToTheSecondSiteAsEachFetchAllows) {
    // The first site says "not found": only the fetch of the local time asks the second.
    std::vector<platform::TimeSite> asked;
    platform::ReplaceTimeSource([&](platform::TimeSite site) {
        asked.push_back(site);
        if (site == platform::TimeSite::First)
            return TimeAnswer{TimeAnswer::Status::HttpError, 0, "404"};
        return TimeAnswer{.unixSeconds = newYear2024};
    });
    Synchronize();
    using enum platform::TimeSite;
    // Both fetches begin with the first site, and one of them goes on to the second. That leaves
    // GMT unset while the local time is known.
    EXPECT_THAT(asked, ElementsAre(First, First, Second));
    EXPECT_EQ(TimeService::GetCurrentTimeGmt0(), GameConstant::NULL_NUMBER);
    EXPECT_EQ(TimeService::GetCurrentTime(), newYear2024);
}

TEST_F(ServerTime, StaysUnsetWhenNoSiteAnswers) {
    int asked = 0;
    platform::ReplaceTimeSource([&](platform::TimeSite) {
        ++asked;
        return TimeAnswer{TimeAnswer::Status::ConnectionError};
    });
    Synchronize();
    Steps(2 * engine::Time::FramesPerSecond);
    // An upper bound: two fetches that each try both sites make four requests.
    EXPECT_LE(asked, 4);
    EXPECT_EQ(TimeService::GetCurrentTime(), GameConstant::NULL_NUMBER);
    EXPECT_EQ(TimeService::GetCurrentTimeGmt0(), GameConstant::NULL_NUMBER);
    EXPECT_TRUE(TimeService::IsOffline());
    // Without a fetched time, the frames stepped above must not write a visit to the player's
    // record.
    EXPECT_EQ(Module().dataBase.lastTimeOnline, 0);
}

TEST_F(ServerTime, AnnouncesTheDayThatTheGameWasClosedOver) {
    // Two days before a midnight is a midnight too, so the answer at 23:59:58 of the following day
    // lies one day on.
    Module().SetFirstTimeOnline(newYear2024 - 2 * Day);
    Module().SetLastTimeOnline(newYear2024 - 2 * Day);
    platform::ReplaceTimeSource([](platform::TimeSite) { return TimeAnswer{.unixSeconds = newYear2024 - 2}; });
    Synchronize();
    EXPECT_THAT(Take(), ElementsAre("day"));
    // Two seconds on, midnight: the next day's reset.
    Steps(2 * engine::Time::FramesPerSecond + 1);
    EXPECT_THAT(Take(), ElementsAre("day"));
}

} // namespace
} // namespace duskhold
