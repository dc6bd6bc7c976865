// The season of the adventure: when it opens and resets, and the tickets that fill over the days.
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/time/player_time.h"
#include "core/time/time_manager.h"
#include "core/time/time_service.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/campaign/feature_service.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/time_source.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace duskhold {
namespace {

// Seconds, the unit in which season ends and refill times are written below, so that Noon + Day is
// noon of the next day.
constexpr std::int64_t Day = 86400;
/// A Wednesday noon, GMT.
constexpr std::int64_t Noon = 1750248000;

// Looks the module up on each call instead of keeping a reference, so that a test which wipes the
// player's data halfway reads the record made after the wipe.
PlayerAdventureMode& Record() {
    return DataPlayer::GetModule<PlayerAdventureMode>();
}

// Tickets are held as money, apart from the adventure's record, which keeps their ceiling and the
// time of the last refill. A test that stages a refill therefore sets up both places.
float Tickets() {
    return MoneyService::Balance(MoneyType::AdventureTicket);
}

// Gives the text of a season as the remote configuration would carry it. Season("7", Noon + Day)
// reads {"battleTemplate":1,"endTime":1750334400,"eventId":"7"}; the other templates and the seed
// are left out, which InitRemoteData accepts.
std::string Season(const std::string& id, std::int64_t endTime) {
    return nlohmann::json{{"endTime", endTime}, {"eventId", id}, {"battleTemplate", 1}}.dump();
}

/// The saved record, as the next run would read it.
nlohmann::json Saved() {
    // Goes through the preferences and not through Record(), so a change that is held only in
    // memory does not show here. Text that is not JSON makes the parse throw, which fails the
    // test.
    return nlohmann::json::parse(platform::Preferences::GetString("PlayerAdventureMode"));
}

struct NoNetwork : platform::Device {
    bool IsNetworkReachable() override { return false; }
};

/// The game's clocks come from a virtual wall clock at `Noon`.
class AdventureSeason : public testing::Test {
protected:
    // The virtual clock has to stand at Noon before anything asks for the time, and a scene has to
    // be loaded before the tests step frames.
    void SetUp() override {
        platform::Clock::UseVirtual(Noon);
        // Answers each time request from the virtual clock, so that a synchronisation yields Noon
        // and Clock::Advance moves the answers along with it.
        platform::ReplaceTimeSource(
            [](platform::TimeSite) { return platform::TimeAnswer{.unixSeconds = platform::Clock::UnixSeconds()}; });
        // Hooks the refill for days away into the core's links, so that the tests which
        // synchronise after a long absence go through AddTicketsOffline.
        CoreLinks::Adventure().ticketsAway = AdventureService::AddTicketsOffline;
        engine::Scene::Register("Field", [](engine::Object&) {});
        engine::Scene::Load("Field");
        engine::Frame::Step();
    }
    // Runs the time synchronisation to its end, within 120 frames. Until it has run, the game's
    // time is unknown, a state that some tests use on purpose by calling Open first. A failed
    // ASSERT in here leaves only this helper, and the test that called it goes on.
    static void Synchronize() {
        engine::Routine routine = engine::RunInApp(TimeManager::Instance().Synchronize());
        for (int frame = 0; frame < 120 && routine.IsRunning(); ++frame)
            engine::Frame::Step();
        ASSERT_FALSE(routine.IsRunning());
    }
    // Reads a season and then has the service judge it. ValidAdventureMode weighs the season
    // against the network and the time, so a test that changes one of these without calling Open
    // calls it again before it asks CanEnterAdventure.
    static void Open(const std::string& id, std::int64_t endTime = Noon + Day) {
        ASSERT_TRUE(AdventureService::InitRemoteData(Season(id, endTime)));
        AdventureService::ValidAdventureMode();
    }
};

TEST_F(AdventureSeason, ANewEventIdResetsOnceAndIsSavedWithTheReset) {
    Synchronize();
    // Zero marks a record that no season has started yet; the reset writes -1, as checked after
    // Open.
    EXPECT_EQ(Record().dataBase.GateEndTime, 0) << "a record never reset";
    Open("7");
    EXPECT_TRUE(AdventureService::CanEnterAdventure());
    EXPECT_EQ(Record().GetHighestNode(), 2);
    EXPECT_EQ(Record().dataBase.GateEndTime, -1);
    // The climb starts on row 2 because the reset counts row 1 as passed already, at place 0.
    EXPECT_EQ(Record().GetSlotPass(1), 0);
    EXPECT_TRUE(Record().IsPassThrough(1));
    EXPECT_FLOAT_EQ(Tickets(), 3);
    EXPECT_EQ(Saved()["EventId"], "7") << "the id is on disk with the reset, not left to a later save";

    // Row 6 and one ticket differ from the 2 and 3 of a fresh season, so a second reset under the
    // same id would show in both.
    Record().SetPassNode(6, 1);
    MoneyService::SetOne(MoneyType::AdventureTicket, 1);
    Open("7");
    EXPECT_EQ(Record().GetHighestNode(), 6) << "the same season goes on";
    EXPECT_FLOAT_EQ(Tickets(), 1);

    // Leaves something behind in each place that the next season has to clear: a relic, a shrine,
    // the doubled rewards and the unlocked hero pack. The checks after Open("8") go through them
    // in turn.
    Record().AddAdventureRelic(3, 2);
    Record().AddShrineOwned(40, true);
    MoneyService::SetOne(MoneyType::X2RewardAdventure, 2);
    FeatureService::SetUnlockFeature(FeatureType::AdventureHeroPack);
    Open("8");
    EXPECT_EQ(Record().GetHighestNode(), 2);
    EXPECT_TRUE(Record().GetShrineOwned().empty());
    EXPECT_EQ(Record().GetRelicNumber(3), 0);
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::X2RewardAdventure), 0);
    EXPECT_FALSE(FeatureService::IsUnlockFeature(FeatureType::AdventureHeroPack));
    EXPECT_EQ(Record().GetMaxTicket(), DataManager::AdventureCommonConfigs().maxTicket);
    EXPECT_NE(Record().GetMaxTicket(), 3) << "the shipped ceiling should differ, to show that a season starts at 3";
    EXPECT_FLOAT_EQ(Tickets(), 3);
    EXPECT_EQ(Record().GetLastClaimTicket(), TimeService::GetCurrentTime());
    EXPECT_EQ(Saved()["EventId"], "8");
}

// Takes the conditions for entry away one at a time. The blocks that follow a closed season open a
// good one first where they need it, so that each refusal has a single cause.
TEST_F(AdventureSeason, OpensOnlyWithANetworkASeasonAndATimeBeforeItsEnd) {
    AdventureService::ValidAdventureMode();
    EXPECT_FALSE(AdventureService::CanEnterAdventure()) << "no season read yet";

    // Opened before Synchronize, while the game does not know the time yet. The end is only five
    // seconds off, which the count of seconds left then reads back exactly.
    Open("1", Noon + 5);
    EXPECT_TRUE(AdventureService::CanEnterAdventure()) << "an unknown time counts as before the end";
    Synchronize();
    AdventureService::ValidAdventureMode();
    EXPECT_TRUE(AdventureService::CanEnterAdventure());
    EXPECT_EQ(AdventureService::GetSecondsLeft(), 5);

    // An end equal to the present time leaves no second to play: the season runs while the time is
    // less than its end, and the seconds left stop at 0.
    Open("1", Noon);
    EXPECT_FALSE(AdventureService::CanEnterAdventure()) << "the end itself is past";
    EXPECT_EQ(AdventureService::GetSecondsLeft(), 0);

    // Puts a good season in place for the bad text to fail against: its end is a word where a
    // number belongs, so the reading returns false and the end stays at Noon + Day.
    Open("1");
    EXPECT_FALSE(AdventureService::InitRemoteData("{\"endTime\": \"soon\"}"));
    EXPECT_EQ(AdventureService::GetEventData()->endTime, Noon + Day) << "a bad text keeps the season";

    platform::ReplaceDevice(std::make_unique<NoNetwork>());
    AdventureService::ValidAdventureMode();
    EXPECT_FALSE(AdventureService::CanEnterAdventure());
    // The usual device has to be back before the next blocks, or their closed season could be put
    // down to the missing network.
    platform::ReplaceDevice(nullptr);

    AdventureService::ReadRemoteConfig();
    EXPECT_FALSE(AdventureService::CanEnterAdventure()) << "the remote configuration lacks the key";

    Open("1");
    AdventureService::EndSeason();
    EXPECT_FALSE(AdventureService::CanEnterAdventure());
}

// Plays the change of season with the backend's own seasons and not with a text made here, since
// the next season has to come from the backend by itself once the clock has passed the end.
TEST_F(AdventureSeason, TheEndOfASeasonOpensTheNextOneAsSoonAsTheBackendNamesIt) {
    Synchronize();
    ASSERT_TRUE(AdventureService::InitRemoteData(platform::AdventureSeason(Noon)));
    AdventureService::ValidAdventureMode();
    // A copy, because the event data is replaced when the next season is read, and the old id is
    // needed for the comparison at the end.
    const std::string first = AdventureService::GetEventData()->eventId;
    Record().SetPassNode(7, 0);
    // Moves the clock exactly onto the end, the first second that no longer belongs to the season.
    platform::Clock::Advance(static_cast<double>(AdventureService::GetEventData()->endTime - Noon));
    // The reset and the closing are there at once, while the next season takes some frames to
    // arrive. That is why row 2 is checked before the loop and the open state after it.
    AdventureService::EndSeason();
    EXPECT_FALSE(AdventureService::CanEnterAdventure());
    EXPECT_EQ(Record().GetHighestNode(), 2);
    // Stops at the first frame in which the season is open. The bound of ten frames lets a season
    // that never comes fail the check below instead of hanging.
    for (int frame = 0; frame < 10 && !AdventureService::CanEnterAdventure(); ++frame)
        engine::Frame::Step();
    EXPECT_TRUE(AdventureService::CanEnterAdventure());
    EXPECT_NE(Record().GetEventId(), first);
    EXPECT_EQ(Saved()["EventId"], AdventureService::GetEventData()->eventId);
}

TEST_F(AdventureSeason, ARecordReplacedOrWipedStartsTheCurrentSeason) {
    Synchronize();
    Open("5");
    Record().SetPassNode(9, 0);

    // Builds a record such as another device could hand over: last season's id "4" with row 12,
    // while season "5" is running.
    PlayerAdventureModeData other = Record().dataBase;
    other.EventId = "4";
    other.HighestNode = 12;
    // The record is taken over as it is, so row 12 stands until the next frame compares the ids,
    // finds "4" against "5" and resets the climb to row 2.
    Record().SynchronizeData(engine::ToJson(other).Dump());
    EXPECT_EQ(Record().GetHighestNode(), 12);
    engine::Frame::Step();
    EXPECT_EQ(Record().GetHighestNode(), 2) << "a record of last season";
    EXPECT_EQ(Record().GetEventId(), "5");

    DataPlayer::ClearData();
    Record(); // the game's list of modules makes it afresh within the wipe
    engine::Frame::Step();
    EXPECT_EQ(Record().GetEventId(), "5") << "a wiped record joins the season";
    EXPECT_EQ(Record().dataBase.GateEndTime, -1);
    EXPECT_FLOAT_EQ(Tickets(), 3);
}

// The day change is played by emitting its event on the bus, with no need to move the clock.
// Whether a ticket is added depends on the count, the ceiling and the time since the last refill,
// which are set anew for each case.
TEST_F(AdventureSeason, TheDayChangeAddsOneTicketUpToTheCeiling) {
    Synchronize();
    Open("1");
    Record().SetMaxTicket(3);
    MoneyService::SetOne(MoneyType::AdventureTicket, 2);
    // Ten seconds back, because a refill within a second of the last one is refused, as the third
    // case shows.
    Record().SetLastClaimTicket(TimeService::GetCurrentTime() - 10);
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_FLOAT_EQ(Tickets(), 3);
    EXPECT_EQ(Record().GetLastClaimTicket(), TimeService::GetCurrentTime());
    // Sets the time back again so that only the ceiling can stop this refill. The time must still
    // be ten seconds old afterwards, since a refill that adds nothing records nothing.
    Record().SetLastClaimTicket(TimeService::GetCurrentTime() - 10);
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_FLOAT_EQ(Tickets(), 3) << "at the ceiling";
    EXPECT_EQ(Record().GetLastClaimTicket(), TimeService::GetCurrentTime() - 10) << "and the time is not recorded";

    MoneyService::SetOne(MoneyType::AdventureTicket, 0);
    Record().SetLastClaimTicket(TimeService::GetCurrentTime());
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_FLOAT_EQ(Tickets(), 0) << "within a second of a refill";

    // A pass lifts the ceiling to the largest int, which must not overflow.
    Record().SetMaxTicket(AdventureService::unlimitedTickets);
    MoneyService::SetOne(MoneyType::AdventureTicket, 40);
    for (int day = 0; day < 3; ++day) {
        // Each refill records the present time, so without this line the second and third day
        // changes would be refused and the count would stop at 41.
        Record().SetLastClaimTicket(TimeService::GetCurrentTime() - 10);
        AppBus().Emit(PlayerTime::ResetDailyFeature);
    }
    EXPECT_FLOAT_EQ(Tickets(), 43);
    EXPECT_FALSE(AdventureService::IsMaxTicket());
}

// The expected count is tickets plus days away, cut at the ceiling but never below what was held.
// With 2 tickets, a ceiling of 3 and 5 days, 7 is cut to 3; with 4 tickets over a ceiling of 3,
// the 4 stay.
TEST_F(AdventureSeason, DaysAwayFillTheTicketsUpToTheCeilingAndNeverLowerThem) {
    struct Case {
        float tickets;
        int ceiling;
        int daysAway;
        float after;
    };
    for (const Case c : {Case{0, 3, 2, 2},
                         {0, 3, 3, 3},
                         {0, 3, 9, 3},
                         {2, 3, 5, 3},
                         {4, 3, 2, 4},
                         {1, 3, 0, 1},
                         {0, AdventureService::unlimitedTickets, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.tickets << " of " << c.ceiling << ", " << c.daysAway << " days");
        Record().SetMaxTicket(c.ceiling);
        MoneyService::SetOne(MoneyType::AdventureTicket, c.tickets);
        // A last refill long before any of the absences, so that the days are counted from the
        // first argument of AddTicketsOffline. A later refill would shorten them.
        Record().SetLastClaimTicket(5);
        AdventureService::AddTicketsOffline(Noon - c.daysAway * Day, Noon);
        EXPECT_FLOAT_EQ(Tickets(), c.after);
        // The time of the refill is checked only where tickets were added; the other cases leave
        // it open.
        if (c.after > c.tickets)
            EXPECT_EQ(Record().GetLastClaimTicket(), Noon);
    }
}

// The order is the point: the season opens while the time is unknown, and the synchronisation that
// follows brings the twenty days away to a climb that has just been reset.
TEST_F(AdventureSeason, ANewSeasonThatOpensBeforeTheClockStartsWithThreeTicketsHoweverLongThePlayerWasAway) {
    DataPlayer::GetModule<PlayerTime>().SetLastTimeOnline(Noon - 20 * Day);
    Open("1");
    ASSERT_FLOAT_EQ(Tickets(), 3);
    Synchronize();
    EXPECT_FLOAT_EQ(Tickets(), 3) << "the twenty days belong to the season before";
    EXPECT_EQ(Record().GetLastClaimTicket(), TimeService::GetCurrentTime());
    // Two days counted from the start give 3 + 2 = 5, which holds only while the shipped ceiling
    // is 5 or more.
    AdventureService::AddTicketsOffline(TimeService::GetCurrentTime(), TimeService::GetCurrentTime() + 2 * Day);
    EXPECT_FLOAT_EQ(Tickets(), 5) << "and the days of the new season count";
}

// The opposite order to the test before: the time is known and the days away are dealt with under
// season "1" before season "2" resets the tickets.
TEST_F(AdventureSeason, ANewSeasonStartsWithThreeTicketsHoweverLongThePlayerWasAway) {
    Open("1");
    Record().SetMaxTicket(5);
    MoneyService::SetOne(MoneyType::AdventureTicket, 0);
    DataPlayer::GetModule<PlayerTime>().SetLastTimeOnline(Noon - 20 * Day);
    Synchronize();
    Open("2");
    ASSERT_FLOAT_EQ(Tickets(), 3);
    // The refill of the days away, were it to come after the new season, counts from the season's start.
    AdventureService::AddTicketsOffline(Noon - 20 * Day, TimeService::GetCurrentTime());
    EXPECT_FLOAT_EQ(Tickets(), 3);
    // The first argument lies twenty days back, but the refill counts from the later of that and
    // the last refill, here the start of the season. Only two days remain, so 3 becomes 5.
    AdventureService::AddTicketsOffline(Noon - 20 * Day, TimeService::GetCurrentTime() + 2 * Day);
    EXPECT_FLOAT_EQ(Tickets(), 5) << "and the days of the new season count";
}

TEST_F(AdventureSeason, TheFirstSynchronisationRefillsAndTheDayChangeThatFollowsAddsNothingMore) {
    Open("1");
    // A season under way, whose last refill came before the last visit.
    Record().SetLastClaimTicket(Noon - 4 * Day);
    // A ceiling of 5 leaves room for a fourth ticket to show, be it from counting the four days
    // since the last refill instead of the three since the last visit, or from the day change.
    Record().SetMaxTicket(5);
    MoneyService::SetOne(MoneyType::AdventureTicket, 0);
    DataPlayer::GetModule<PlayerTime>().SetFirstTimeOnline(Noon - 3 * Day);
    DataPlayer::GetModule<PlayerTime>().SetLastTimeOnline(Noon - 3 * Day);
    Synchronize();
    EXPECT_FLOAT_EQ(Tickets(), 3) << "three days away, and the day change that comes with them adds no fourth";
    EXPECT_EQ(Record().GetLastClaimTicket(), TimeService::GetCurrentTime());
}

// Checks the season as a function of the time alone: its end lies after the given time by at most
// one cycle, and at the end itself the next season takes over.
TEST(AdventureSeasonSource, IsAlwaysCurrentAndChangesEveryTwoWeeks) {
    constexpr std::int64_t cycle = platform::AdventureSeasonSeconds;
    const auto season = [](std::int64_t now) { return nlohmann::json::parse(platform::AdventureSeason(now)); };
    // The times lie before, at and after Noon and more than two weeks apart, so each falls into a
    // cycle of its own.
    for (const std::int64_t now : {std::int64_t{1704067200}, Noon, Noon + 40 * Day, std::int64_t{1600000000}}) {
        SCOPED_TRACE(now);
        const nlohmann::json here = season(now);
        EXPECT_GT(here["endTime"].get<std::int64_t>(), now);
        EXPECT_LE(here["endTime"].get<std::int64_t>(), now + cycle);
        EXPECT_FALSE(here["eventId"].get<std::string>().empty());
        // Compares the whole object, so the templates must hold still through the season as well
        // as the id and the end.
        EXPECT_EQ(season(here["endTime"].get<std::int64_t>() - 1), here) << "the same season to its last second";
        const nlohmann::json next = season(here["endTime"].get<std::int64_t>());
        EXPECT_NE(next["eventId"], here["eventId"]);
        EXPECT_EQ(next["endTime"].get<std::int64_t>(), here["endTime"].get<std::int64_t>() + cycle);
        for (const char* kind : {"heroTemplate", "chestTemplate", "shopTemplate", "battleTemplate", "shrineTemplate"}) {
            EXPECT_GE(here[kind].get<int>(), 1);
            EXPECT_LE(here[kind].get<int>(), platform::AdventureTemplates);
        }
        ASSERT_TRUE(AdventureService::InitRemoteData(here.dump())) << "the game reads what the backend gives";
    }
}

// The first fetch has to come before the file is written, since the file's adventure_config takes
// the place of the season derived from the clock.
TEST(AdventureSeasonSource, TheClockGivesTheSeasonUnlessTheConfigurationSetsIt) {
    platform::Clock::UseVirtual(Noon);
    const auto derived = platform::CurrentBackend().FetchRemoteConfig();
    ASSERT_EQ(derived->status, platform::BackendReply::Status::Success);
    EXPECT_EQ(derived->values.at("adventure_config"), platform::AdventureSeason(Noon));

    std::filesystem::create_directories(platform::Paths::ConfigFolder());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the second fetch reads it.
    std::ofstream(platform::Paths::ConfigFolder() / "remote_config.json")
        << R"({"adventure_config": {"endTime": 5, "eventId": "mine"}})";
    const auto set = platform::CurrentBackend().FetchRemoteConfig();
    ASSERT_EQ(set->status, platform::BackendReply::Status::Success);
    EXPECT_EQ(nlohmann::json::parse(set->values.at("adventure_config"))["eventId"], "mine");
}

// The seed is used as an unsigned 32-bit number: -1 wraps to 4294967295, the same value as when it
// is written out in full.
TEST(AdventureSeasonSource, ASeedOfEitherSignReadsAndWraps) {
    ASSERT_TRUE(AdventureService::InitRemoteData(R"({"eventId": "s", "randomSeed": -1})"));
    EXPECT_EQ(AdventureService::GetEventData()->Seed(), 4294967295u);
    ASSERT_TRUE(AdventureService::InitRemoteData(R"({"eventId": "s", "randomSeed": 4294967295})"));
    EXPECT_EQ(AdventureService::GetEventData()->Seed(), 4294967295u);
    // Unsigned arithmetic wraps by definition: 4294967295 + 2 is 1 past 2 to the power of 32,
    // hence 1.
    EXPECT_EQ(AdventureService::GetEventData()->Seed() + 2u, 1u);
}

} // namespace
} // namespace duskhold
