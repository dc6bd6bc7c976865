/*
 * Puts scripted backends and ad networks under the online services, drives the services directly
 * or through a booted game, and compares what comes out. Reports pass through TrackingService to
 * the installed backend, which turns each into a line of the shared `reports`. Remote
 * configuration waits on replies that the test completes by hand, and ad networks queue events
 * that are collected as game time passes. `reports` and the static members of the doubles outlive
 * a case, so a case that reads `reports` calls Record() first.
 */
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "core/time/player_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "meta/quests/quest_service.h"
#include "online/ads_service.h"
#include "online/cloud_utility.h"
#include "online/player_ads.h"
#include "online/tracking_service.h"
#include "online/views/button_tracking.h"
#include "platform/ad_network.h"
#include "platform/backend.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "support/game_test.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using testing::ElementsAre;
using Status = platform::BackendReply::Status;
namespace fs = std::filesystem;

/// What reached the backend, one line a report: its name, then each parameter as "name=value".
std::vector<std::string> reports;

// The generic lambda sends whichever type the value holds through FormatArgument, so the expected
// lines show numbers as that function writes them. A type added to Value must be one that
// FormatArgument accepts, or this stops compiling.
std::string Text(const platform::Backend::Value& value) {
    return std::visit([](const auto& each) { return FormatArgument(each).text; }, value);
}

// Events and attribution are written alike, so a line does not tell which of the two calls brought
// it; user properties alone get the prefix "property ". The lines go to `reports` and not into the
// object, because ReplaceBackend takes the object away from the test.
class Recorder : public platform::Backend {
public:
    void LogEvent(const std::string& name, const Parameters& parameters) override { Record(name, parameters); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        reports.push_back("property " + name + "=" + value);
    }
    void LogAttribution(const std::string& name, const Parameters& values) override { Record(name, values); }

private:
    static void Record(const std::string& name, const Parameters& parameters) {
        std::string line = name;
        // Parameters are written in the order in which the container yields them, so the expected
        // lines pin the order as well as the values.
        for (const auto& [key, value] : parameters)
            line += " " + key + "=" + Text(value);
        reports.push_back(line);
    }
};

// Starts a case with no lines, a fresh recorder and the ready flag up, since analytics are dropped
// while the flag is down. After a boot it also discards what the start itself reported.
void Record() {
    reports.clear();
    platform::ReplaceBackend(std::make_unique<Recorder>());
    CloudUtility::IsBackendInited = true;
}

TEST(Analytics, SendsWhatIsSetAndTheItemSlotsAlways) {
    Record();
    TrackingService::Send(AnalyticsEvent::ad_click);
    // An empty set of parameters is not the same as none: this one still brings the twelve item
    // slots at 0, while the call above sends the bare name.
    TrackingService::Send(AnalyticsEvent::rating, {});
    // NULL_NUMBER and the empty string count as unset and are left out, but 0 is a value: the line
    // reads "rating stage_id=0", then the slots, then "star=5".
    TrackingService::Send(AnalyticsEvent::rating,
                          {.value = GameConstant::NULL_NUMBER, .stage_id = 0, .star = "5", .position = ""});
    const std::string slots = " item_1_level=0 item_2_level=0 item_3_level=0 item_4_level=0 item_5_level=0 "
                              "item_6_level=0 item_1_rarity=0 item_2_rarity=0 item_3_rarity=0 item_4_rarity=0 "
                              "item_5_rarity=0 item_6_rarity=0";
    EXPECT_THAT(reports, ElementsAre("ad_click", "rating" + slots, "rating stage_id=0" + slots + " star=5"));
}

TEST(Analytics, SetsAnEmptyPropertyButNoUnsetOne) {
    Record();
    // Unlike an event's parameter, a property given as "" is sent, as "property player_id="; the
    // count that holds NULL_NUMBER and the properties not named here are not.
    TrackingService::SetUserProperty({.player_id = "", .max_stage = 101003, .iaa_count = GameConstant::NULL_NUMBER});
    EXPECT_THAT(reports, ElementsAre("property player_id=", "property max_stage=101003"));
}

TEST(Analytics, DropsAnalyticsUntilTheBackendIsReadyButNeverAttribution) {
    Record();
    // This has to follow Record(), which raises the flag. Of the three calls below only the
    // attribution arrives, and it drops its empty revenue.
    CloudUtility::IsBackendInited = false;
    TrackingService::Send(AnalyticsEvent::ad_click);
    TrackingService::SetUserProperty({.max_stage = 101001});
    TrackingService::Send(AttributionEvent::af_first_open, {.player_id = "me", .revenue = ""});
    EXPECT_THAT(reports, ElementsAre("af_first_open player_id=me"));
}

TEST(Analytics, KeepsItsReportsOnThisComputerWithinABound) {
    CloudUtility::IsBackendInited = true;
    const fs::path file = platform::Paths::DataFolder() / "analytics.jsonl";
    // The file is filled to exactly the bound, so the next report has to move it aside before it
    // is written. The unnamed stream closes at the end of the statement, which puts the bytes on
    // disk before Send looks at them.
    std::ofstream(file) << std::string(platform::Backend::ReportFileBytes, 'x');
    TrackingService::Send(AnalyticsEvent::tutorial, {.step_id = "1", .step_name = "welcome_first"});
    TrackingService::Send(AnalyticsEvent::ad_click);

    // A size of exactly the bound shows that no report was added to the full file before it was
    // moved.
    EXPECT_EQ(fs::file_size(platform::Paths::DataFolder() / "analytics.old.jsonl"), platform::Backend::ReportFileBytes);
    std::ifstream lines(file);
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    // The third read must fail: the new file holds the two reports, a line each, and the second
    // report did not cause another move.
    EXPECT_FALSE(std::getline(lines, third));
    EXPECT_THAT(first, testing::HasSubstr(R"("name":"tutorial")"));
    EXPECT_THAT(first, testing::HasSubstr(R"("step_name":"welcome_first")"));
    EXPECT_THAT(second, testing::HasSubstr(R"("name":"ad_click")"));
}

class ClickedButton : public GameTest {};

TEST_F(ClickedButton, TellsItsAreaAndItsFeature) {
    Game::BootToHome();
    Record();
    engine::Object& object = engine::Scene::Root().AddChild("tracked");
    auto& button = object.Add<engine::Button>();
    object.Add<ButtonTracking>(GameCategory::main_menu, GameName::quest);
    Game::Step();
    button.Click();
    ASSERT_EQ(reports.size(), 1u);
    // The space at the end makes the name exactly "quest" and shows that more parameters follow,
    // without fixing what they are.
    EXPECT_THAT(reports[0], testing::StartsWith("button_click category=main_menu name=quest "));
}

/// A backend whose replies the case gives when it chooses.
struct Held : Recorder {
    // Static, so that the case can reach the replies after ReplaceBackend has taken the object.
    // Each points at the reply of the latest call and is shared with the caller, who sees a status
    // written here through its own const pointer.
    static inline std::shared_ptr<platform::BackendReply> ready, config;

    std::shared_ptr<const platform::BackendReply> CheckDependencies() override {
        return ready = std::make_shared<platform::BackendReply>();
    }
    std::shared_ptr<const platform::BackendReply> FetchRemoteConfig() override {
        return config = std::make_shared<platform::BackendReply>();
    }
};

class RemoteConfiguration : public GameTest {
protected:
    // Counts only the announcements that come after this call, so a case chooses whether those of
    // the boot matter.
    void Announced() {
        AppBus().Listen(RemoteConfig::InitRemoteConfig, &listening, [this] { ++heard; });
    }

    int heard = 0;
    // Declared after `heard` and so destroyed before it, while the counter that the callback
    // writes to still exists.
    engine::Lifetime listening;
};

TEST_F(RemoteConfiguration, TheSettingsFolderOverridesWhatShipsForThisBuild) {
    // The identity and the file must both be in place before the boot reads them. With the premium
    // package, "0.0.2" is taken and the normal "0.0.1" passed over.
    platform::CurrentSettings().applicationId = GameConstant::PremiumPackageName;
    std::ofstream(platform::Paths::ConfigFolder() / "remote_config.json")
        << R"({"app_version_normal": "0.0.1", "app_version_premium": "0.0.2", "adventure_config": {"season": 3}})";
    Game::BootToHome();
    Announced();
    EXPECT_EQ(CloudUtility::AppVersionRemote, "0.0.2");
    // A value that is an object comes back as compact JSON text, without the space that the file
    // has after the colon.
    EXPECT_EQ(CloudUtility::GetRemoteValue("adventure_config"), R"({"season":3})");
    EXPECT_EQ(CloudUtility::GetRemoteValue("no_such_key"), std::nullopt);
}

TEST_F(RemoteConfiguration, TheStartWaitsForTheBackendAndAFailedFetchChangesNothing) {
    platform::ReplaceBackend(std::make_unique<Held>());
    Game::Boot();
    Game::SkipTutorials();
    Announced();
    // Nothing has answered the dependency check yet, so the main menu must still be missing
    // however long the game waits.
    Game::Wait(12);
    EXPECT_FALSE(Game::IsPresent("screen_main_menu"));
    ASSERT_TRUE(Held::ready);
    Held::ready->status = Status::Success;
    Game::Until("screen_main_menu");
    ASSERT_TRUE(Held::config);
    // Each way of failing is tried in turn, with InitRemoteConfig called after it so that a fetch
    // is pending for the next status. None may announce anything or move the version from "1.0.1";
    // the success below does both, once.
    for (const Status status : {Status::Throttled, Status::Cancelled, Status::Error}) {
        *Held::config = {status, "later"};
        Game::Wait(1);
        CloudUtility::InitRemoteConfig();
        Game::Wait(1);
    }
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(CloudUtility::AppVersionRemote, "1.0.1");
    *Held::config = {Status::Success, "", {{"app_version_normal", "1.0.2"}}};
    Game::Wait(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(CloudUtility::AppVersionRemote, "1.0.2");
}

/// A network that fails as the case says, and tells when it was asked to load.
struct Network final : platform::AdNetwork {
    // Static, because AdsService owns the network and the case still has to read the load times
    // and switch the failures off.
    static inline std::vector<float> loads;
    static inline bool failLoads = true;
    static inline std::vector<platform::AdEvent> events;

    void Start(const std::string&, platform::AdPolicy) override {}
    void Load(const std::string&) override {
        loads.push_back(static_cast<float>(engine::Time::Now(engine::TimeBase::Real)));
        // The answer is queued and not given from within Load: it reaches the service when
        // TakeEvents is next called.
        events.push_back({failLoads ? platform::AdEvent::Kind::LoadFailed : platform::AdEvent::Kind::Loaded});
    }
    bool IsReady(const std::string&) const override { return !failLoads; }
    // Always fails, even when IsReady says true, and gives the placement back with the failure.
    void Show(const std::string&, const std::string& placement) override {
        events.push_back({platform::AdEvent::Kind::DisplayFailed, 0, "", "", placement});
    }
    // The exchange hands the queue over and leaves it empty, so each event is delivered once.
    std::vector<platform::AdEvent> TakeEvents() override { return std::exchange(events, {}); }
};

class RewardedVideo : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        QuestService::SyncQuest();
    }
    /// Asks for a video whose reward counts its payments.
    void Ask(std::string source = "test") {
        AdsService::ShowRewardedVideo(source, [this] { ++paid; });
    }
    static int Watched() { return DataPlayer::GetModule<PlayerAds>().dataBase.watchAdsCount; }
    // Dereferences the progress of daily quest 9, which must therefore exist; SetUp syncs the
    // quests before a case asks.
    static std::int64_t QuestCount() { return QuestService::GetProgress(QuestLocation::DailyQuest, 9)->progress; }

    int paid = 0;
};

TEST_F(RewardedVideo, PaysOnceForAVideoWatchedToItsEnd) {
    Ask();
    Game::Until("screen_ad_interlude");
    // A tap during the video neither closes it nor pays. The same button, tapped after five more,
    // does both.
    Player::Tap("screen_ad_interlude/collect_btn");
    Game::Wait(1);
    EXPECT_EQ(paid, 0) << "the video is still playing";
    Game::Wait(5);
    Player::Tap("screen_ad_interlude/collect_btn");
    Game::Wait(1);
    EXPECT_FALSE(Game::IsPresent("screen_ad_interlude"));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Watched(), 1);
    EXPECT_EQ(QuestCount(), 1);
    Game::Wait(2);
    EXPECT_EQ(paid, 1);

    // The new day clears the count of the day but leaves the total of watched videos at 1.
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_EQ(DataPlayer::GetModule<PlayerAds>().dataBase.adsInDay, 0);
    EXPECT_EQ(Watched(), 1);
}

TEST_F(RewardedVideo, PaysNothingForAVideoClosedEarly) {
    Ask();
    Game::Until("screen_ad_interlude");
    Game::Wait(2);
    Player::Back();
    Game::Wait(1);
    EXPECT_FALSE(Game::IsPresent("screen_ad_interlude"));
    // Waits past the point where the video would have ended, so that a late payment would show:
    // the case above collects after 1 + 5, and here 2 + 1 + 6 have gone by.
    Game::Wait(6);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Watched(), 0);
    EXPECT_EQ(QuestCount(), 0);

    // Closing a video early must not block the next request.
    Ask();
    Game::Until("screen_ad_interlude");
}

TEST_F(RewardedVideo, TheOwnerOfTheNoAdsPackIsPaidAtOnceAfterTheWatchIsCounted) {
    MoneyService::AddOne(MoneyType::RemoveAds, 1);
    // Empty until the reward is paid, so a callback that never ran differs from one that ran and
    // found a count of 0. The count is read inside the callback because a look afterwards could
    // not tell the order.
    std::optional<std::int64_t> countedWhenPaid;
    AdsService::ShowRewardedVideo("test", [&] {
        ++paid;
        countedWhenPaid = QuestCount();
    });
    // No time passes before this check: the payment happens within the call. The quest counts it
    // as a watch, the player's total of videos does not.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(countedWhenPaid, 1) << "the quests hear of the watch before the reward is paid";
    EXPECT_EQ(QuestCount(), 1);
    EXPECT_EQ(Watched(), 0);
    EXPECT_FALSE(Game::IsPresent("screen_ad_interlude"));
}

TEST_F(RewardedVideo, AFailedLoadIsTriedAgainLaterAndLaterAndAFailedVideoPaysNothing) {
    AdsService::Init(std::make_unique<Network>());
    Game::Wait(40);
    ASSERT_GE(Network::loads.size(), 5u);
    // Starts at 2 because a comparison needs two gaps. Loads at 1, 3 and 7 would give gaps of 2
    // and 4 and pass; five loads give three comparisons.
    for (std::size_t retry = 2; retry < Network::loads.size(); ++retry)
        EXPECT_GT(Network::loads[retry] - Network::loads[retry - 1],
                  Network::loads[retry - 1] - Network::loads[retry - 2]);

    Ask();
    Game::Wait(1);
    EXPECT_TRUE(Player::Sees(Localization::Get("common", "load_ads_fail")));
    // IsReady follows the same flag, so the next request can get as far as Show, which fails in
    // its own way. Neither failure may pay or count.
    Network::failLoads = false;
    Ask();
    Game::Wait(1);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Watched(), 0);
}

/// A network that shows at once and tells of each reward twice, as some do.
struct Repeating final : platform::AdNetwork {
    using Kind = platform::AdEvent::Kind;

    void Start(const std::string&, platform::AdPolicy) override {}
    void Load(const std::string&) override { events.push_back({Kind::Loaded}); }
    bool IsReady(const std::string&) const override { return true; }
    // Queues both rewards and the closing together, so they arrive in one TakeEvents with no frame
    // between them.
    void Show(const std::string&, const std::string&) override {
        events.insert(events.end(), {{Kind::RewardReceived}, {Kind::RewardReceived}, {Kind::Hidden}});
    }
    std::vector<platform::AdEvent> TakeEvents() override { return std::exchange(events, {}); }

    std::vector<platform::AdEvent> events;
};

TEST_F(RewardedVideo, OnlyTheLatestRequestIsPaidAndOnlyOnce) {
    AdsService::Init(std::make_unique<Repeating>());
    int earlier = 0;
    AdsService::ShowRewardedVideo("earlier", [&] { ++earlier; });
    // Asked before any time passes, so the rewards arrive when this request has already replaced
    // the first. The earlier callback stays unpaid, and the repeated reward pays and counts once.
    Ask("latest");
    Game::Wait(1);
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(QuestCount(), 1);
}

} // namespace
} // namespace test
