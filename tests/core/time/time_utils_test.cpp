/*
 * Checks the day arithmetic of TimeUtils at compile time, and its formatting and countdown at run
 * time. The countdown is a routine, so that test loads an empty scene and steps frames to move it
 * along.
 */
#include "core/base/game_constant.h"
#include "core/time/time_utils.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using namespace TimeUtils;

constexpr std::int64_t midnight = 20000 * SecondsPerDay;

// The result is the last second of the same day, 86399 after its midnight, not the midnight that
// follows.
static_assert(NextMidNightTimeStamp(midnight) == midnight + SecondsPerDay - 1);
static_assert(IsNextDay(midnight - 1, midnight));
static_assert(!IsNextDay(midnight, midnight + SecondsPerDay - 1));
static_assert(GetDayCount(midnight + 5, midnight + 100) <= 0);
// Five seconds short of three full days, yet 3: dates are counted here, whereas GetTotalDayOnline
// below needs full days and gives 0 for 23 hours.
static_assert(GetDayCount(midnight + 5, midnight + 3 * SecondsPerDay) == 3);
static_assert(GetTotalDayOnline(midnight + 22 * 3600, midnight + SecondsPerDay + 21 * 3600) == 0);
// The limit is exclusive: 1000 still counts as unset.
static_assert(!IsSet(1000) && IsSet(1001) && !IsSet(GameConstant::NULL_NUMBER));

TEST(TimeUtils, WriteRemainingTimes) {
    // Days appear from 25 hours on, so 86400 is still "24h 0m 0s". At 90000 the form changes to
    // days and drops the seconds.
    const std::pair<std::int64_t, const char*> shortForm[] = {
        {0, "0s"},          {59, "59s"},          {60, "1m 0s"},          {3599, "59m 59s"},
        {3600, "1h 0m 0s"}, {86400, "24h 0m 0s"}, {89999, "24h 59m 59s"}, {90000, "1d 1h 0m"},
        {-5, "-5s"},
    };
    for (const auto& [seconds, text] : shortForm)
        EXPECT_EQ(ToTimeSpanString2(seconds), text) << seconds;
    EXPECT_EQ(ToTimeSpanString(3723), "01:02:03");
    EXPECT_EQ(ToTimeSpanString(90061), "1d 01:01:01");
    EXPECT_EQ(ToTimeSpanStringFull(93784), "1d:02h:03m:04s");
    EXPECT_EQ(GetDayWithTotalSecond(0), 1);
    // Days are numbered from 1: three full days and five seconds fall on the fourth.
    EXPECT_EQ(GetDayWithTotalSecond(3 * SecondsPerDay + 5), 4);
}

TEST(TimeUtils, CountDownOnceASecondAndThenCallBack) {
    engine::Scene::Register("Field", [](engine::Object&) {});
    engine::Scene::Load("Field");
    engine::Frame::Step();
    std::vector<std::string> shown;
    int ended = 0;
    engine::RunInScene(TimeCountDown([&](const std::string& text) { shown.push_back(text); }, 2, [&] { ++ended; }));
    engine::RunInScene(TimeCountDown([&](const std::string&) {}, -1, [&] { ended += 10; }));
    engine::RunInScene(TimeCountDown([&](const std::string&) {}, 0, [&] { ended += 100; }));
    for (int frame = 0; frame < 3 * engine::Time::FramesPerSecond; ++frame)
        engine::Frame::Step();
    // The first text comes after a second has passed, so "00:00:02" is not shown.
    EXPECT_THAT(shown, testing::ElementsAre("00:00:01", "00:00:00"));
    // 1 from the countdown of two seconds and 100 from that of zero; a negative length does not
    // call back.
    EXPECT_EQ(ended, 101);
}

} // namespace
} // namespace duskhold
