/*
 * Follows player records between the modules in memory and the preferences store. A build of the
 * modules loads a stored record, or fills and saves a fresh one; later saves come from Save, from
 * application events, or from applying a text that holds several records. The tests fix the stored
 * member names, which saved games depend on, and what happens to records that are missing, broken
 * or only partly known. Store, registered modules and log tap are shared state, so a test's build
 * replaces the modules of the build before it.
 */
#include "app/player_modules.h"
#include "core/economy/money_service.h"
#include "core/economy/player_money.h"
#include "core/events/events.h"
#include "core/player/player_setting.h"
#include "core/time/player_time.h"
#include "core/time/time_manager.h"
#include "engine/base/log.h"
#include "meta/campaign/research/player_building_research.h"
#include "platform/preferences.h"
#include "tutorial/player_tutorial.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

namespace Preferences = platform::Preferences;
using testing::HasSubstr, testing::Not;

// The smallest record that shows both sources of a value: InitData sets the count, while the 3
// comes from the initializer and must survive wherever a stored text lacks that member.
struct TallyData {
    int count = 0;
    int added = 3;

    // These strings, not the C++ names, are the keys in the stored text. A field can be renamed
    // freely, but a changed string would leave the values already saved under the old one unread.
    void Describe(engine::Fields& fields) { fields("0", count)("1", added); }
};

/// How often a `PlayerRating` of any build has written its record.
int writes = 0;

class PlayerRating final : public DataPlayerBaseGeneric<TallyData> {
public:
    PlayerRating() : DataPlayerBaseGeneric(DataPlayerType::PlayerRating) {}

private:
    // Runs for a module without a stored record. A loaded one keeps its stored count, as the 7
    // below shows.
    void InitData() override { dataBase.count = 1; }
    std::string WriteRecord() const override {
        ++writes;
        return engine::ToJsonText(dataBase);
    }
};

// The store key of a module is the name of its enumerator, so renaming an enumerator would lose
// the saved record.
std::string Stored(DataPlayerType type) {
    return Preferences::GetString(engine::EnumName(type));
}

TEST(PlayerData, StoresEachRecordUnderItsMemberNames) {
    LoadPlayerModules();
    MoneyService::SetOne(MoneyType::Gold, 250);
    DataPlayer::GetModule<PlayerMoney>().Save();
    auto& research = DataPlayer::GetModule<PlayerBuildingResearch>();
    research.dataBase.buildingResearchDict["tower_1"] = {.startTimeResearch = 5, .upgradeCount = 2};
    research.Save();
    // The status comes back as a reference into the record, so this changes memory only until Save
    // is called.
    DataPlayer::GetModule<PlayerTutorial>().Status(TutorialStep::welcome_first) = TutorialStatus::Passed;
    DataPlayer::GetModule<PlayerTutorial>().Save();

    // Floating-point members are printed with a fraction, 1.0, and whole numbers without one, 10.
    EXPECT_EQ(Stored(DataPlayerType::PlayerSetting), R"({"0":1.0,"1":1.0,"2":10,"3":1.0})");
    EXPECT_THAT(Stored(DataPlayerType::PlayerMoney), HasSubstr(R"({"0":[{"0":0,"1":0,"2":250.0,"3":0,"4":0})"));
    EXPECT_THAT(Stored(DataPlayerType::PlayerMoney), HasSubstr(R"("EarnDict":)"));
    EXPECT_THAT(Stored(DataPlayerType::PlayerMoney), HasSubstr(R"("SpentDict":)"));
    EXPECT_EQ(Stored(DataPlayerType::PlayerBuildingResearch), R"({"0":{"tower_1":{"10":5,"11":2,"12":0}}})");
    EXPECT_THAT(Stored(DataPlayerType::PlayerTutorial), HasSubstr(R"({"type":1,"1":2})"));
    EXPECT_THAT(Stored(DataPlayerType::PlayerTime), HasSubstr(R"("0":)"));
    EXPECT_THAT(Stored(DataPlayerType::PlayerTime), Not(HasSubstr("lastTimeOnline")));
}

TEST(PlayerData, EveryModuleOfAFreshStartHasTheMembersOfItsRecord) {
    LoadPlayerModules();
    // The names are compared as a list, so their order in the stored text counts as well.
    const std::map<std::string, std::vector<std::string>> members = {
        {"PlayerMoney", {"0", "EarnDict", "BuyDict", "SpentDict"}},
        {"PlayerSetting", {"0", "1", "2", "3"}},
        {"PlayerSpeedGameNew", {"0"}},
        // "11", the latest time online, is the game's own: a clock set back does not make a day new again.
        {"PlayerTime", {"0", "1", "2", "3", "4", "5", "7", "8", "9", "10", "11"}},
        {"PlayerTutorial", {"1", "2"}},
        {"PlayerWorldMap", {"0", "3", "5", "6", "7", "8", "9"}},
        {"PlayerFeature", {"unlockFeatures", "showedFeature", "lockedParts"}},
        {"PlayerBuildingResearch", {"0"}},
        {"PlayerDailyQuest", {"0", "1", "2"}},
        {"PlayerWeeklyQuest", {"0", "1", "2"}},
        {"PlayerAchievement", {"0"}},
        {"PlayerItem", {"0", "1", "2"}},
        {"PlayerItemLevel", {"1"}},
        {"PlayerAds", {"1", "2", "3", "4"}},
    };
    // The loop over the modules would not notice a listed name that no module answers to; this one
    // does.
    for (const auto& [key, names] : members)
        EXPECT_TRUE(Preferences::HasKey(key)) << key;
    for (const DataPlayerBase* module : DataPlayer::GetRegisteredModules()) {
        const std::string key = engine::EnumName(module->type);
        // Modules that are not listed above may have whatever members they like.
        if (!members.contains(key))
            continue;
        const engine::Json stored = engine::Json::Parse(Preferences::GetString(key));
        std::vector<std::string> names;
        for (const auto& member : *stored.If<engine::Json::Members>())
            names.push_back(member.name);
        EXPECT_EQ(names, members.at(key)) << key;
    }
}

TEST(PlayerData, ReadsAbsentMembersAsTheirDefaultsAndIgnoresUnknownOnes) {
    // Three cases in one text: a field name instead of a member name, a proper member, and an
    // unknown member whose value is not even a number.
    Preferences::SetString("PlayerSetting", R"({"musicVolume":0.25,"1":0.5,"9":"later"})");
    LoadPlayerModules();
    const SettingData& setting = DataPlayer::GetModule<PlayerSetting>().dataBase;
    EXPECT_EQ(setting.musicVolume, 1); // a field name in place of its member name is not read
    EXPECT_EQ(setting.soundVolume, 0.5f);
    EXPECT_EQ(setting.language, 10);
}

TEST(PlayerData, AnUnreadableRecordCostsThatRecordAloneAndIsKept) {
    LoadPlayerModules();
    MoneyService::SetOne(MoneyType::Gem, 40);
    DataPlayer::GetModule<PlayerSetting>().dataBase.soundVolume = 0.3f;
    DataPlayer::GetModule<PlayerSetting>().Save();
    // The text breaks off in the middle of a member. It is put in the store after the modules have
    // saved, so the next load is the first to meet it.
    Preferences::SetString("PlayerMoney", R"({"0":[{"0":0,"1":)");
    Preferences::Save();

    LoadPlayerModules();
    // The broken record is handled by the load itself and does not count as a fault.
    EXPECT_EQ(engine::Log::TakeFaults().size(), 0);
    EXPECT_EQ(DataPlayer::GetModule<PlayerSetting>().dataBase.soundVolume, 0.3f);
    // The 40 gems were in the record that could not be read, so the balance starts again, while
    // the sound volume next to it survives.
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 0);
    EXPECT_TRUE(DataPlayer::GetModule(DataPlayerType::PlayerMoney));
    EXPECT_EQ(Preferences::GetString("PlayerMoney.unreadable"), R"({"0":[{"0":0,"1":)");
    // The fresh record has already taken the place of the broken text, which is why the copy is
    // needed.
    EXPECT_THAT(Stored(DataPlayerType::PlayerMoney), HasSubstr(R"("0":[)"));

    // A second mishap keeps the first one's text as well.
    Preferences::SetString("PlayerMoney", "[]");
    // "[]" is valid JSON but not an object, so it is as unreadable as a cut-off text. The first
    // copy's name is taken, so this one gets a 2.
    LoadPlayerModules();
    EXPECT_EQ(Preferences::GetString("PlayerMoney.unreadable2"), "[]");
}

TEST(PlayerData, AFreshModuleIsFilledAndSavedOnceAndLaterLoaded) {
    DataPlayer::InitNew({DataPlayer::Module<PlayerRating>});
    EXPECT_EQ(Stored(DataPlayerType::PlayerRating), R"({"0":1,"1":3})");
    // Only the count is stored. Were the record filled afresh, the count would be 1 again instead
    // of 7.
    Preferences::SetString("PlayerRating", R"({"0":7})");
    DataPlayer::InitNew({DataPlayer::Module<PlayerRating>});
    EXPECT_EQ(DataPlayer::GetModule<PlayerRating>().dataBase.count, 7);
    EXPECT_EQ(DataPlayer::GetModule<PlayerRating>().dataBase.added, 3);
}

class OtherRating final : public DataPlayerBaseGeneric<TallyData> {
public:
    OtherRating() : DataPlayerBaseGeneric(DataPlayerType::PlayerRating) {}
};

TEST(PlayerData, OfTwoModulesWithOneKeyTheLaterStays) {
    std::vector<std::string> errors;
    engine::Log::SetTap([&](engine::Log::Level level, std::string_view text) {
        if (level == engine::Log::Level::Error)
            errors.emplace_back(text);
    });
    DataPlayer::InitNew({DataPlayer::Module<PlayerRating>, DataPlayer::Module<OtherRating>});
    // The tap refers to the local list of errors, so it has to go before the test returns.
    engine::Log::SetTap({});
    ASSERT_EQ(DataPlayer::GetRegisteredModules().size(), 1);
    EXPECT_TRUE(dynamic_cast<OtherRating*>(DataPlayer::GetModule(DataPlayerType::PlayerRating)));
    ASSERT_EQ(errors.size(), 1);
    // "Right" names the class that stays, here the later one, and "Wrong" the one it replaced.
    EXPECT_THAT(errors[0], HasSubstr("The same key: PlayerRating\nRight: "));
    EXPECT_THAT(errors[0], HasSubstr("OtherRating\nWrong: "));
}

TEST(PlayerData, OnlyTheModulesOfTheLastBuildSaveWhenTheApplicationPauses) {
    DataPlayer::InitNew({DataPlayer::Module<PlayerRating>});
    // The second build replaces the first module. If that one still listened to the application
    // events, an event would cause two writes instead of one.
    DataPlayer::InitNew({DataPlayer::Module<PlayerRating>});
    DataPlayer::GetModule<PlayerRating>().InitEvent();
    DataPlayer::GetModule<PlayerRating>().dataBase.count = 9;
    // Overwrites the saved record, so that the text found at the end can only have come from the
    // events.
    Preferences::SetString("PlayerRating", "{}");
    writes = 0;
    for (const engine::Event<> event : {TimeManager::AppPause, TimeManager::AppQuit, TimeManager::AppDestroy}) {
        AppBus().Emit(event);
        // Reads the counter and resets it in one step, so that one event's writes are not charged
        // to the next.
        EXPECT_EQ(std::exchange(writes, 0), 1) << event.GetName().Text();
    }
    EXPECT_EQ(Stored(DataPlayerType::PlayerRating), R"({"0":9,"1":3})");
}

TEST(PlayerData, AllDataCarriesEveryModuleAndAppliesOnlyWhenEveryPartFits) {
    LoadPlayerModules();
    MoneyService::SetOne(MoneyType::Gold, 77);
    const std::string all = DataPlayer::GetAllData();
    // Collecting the data also stores the result under its own key.
    EXPECT_EQ(Preferences::GetString(DataPlayer::ALL_DATA), all);
    const engine::Json document = engine::Json::Parse(all);
    const auto& members = *document.If<engine::Json::Members>();
    ASSERT_EQ(members.size(), DataPlayer::GetRegisteredModules().size());
    EXPECT_EQ(members[0].name, "PlayerMoney");
    // A module's record is carried as a string that holds JSON, not as a nested object, so it has
    // to be parsed a second time to be read.
    EXPECT_THAT(*members[0].value.If<std::string>(), HasSubstr(R"("2":77.0)"));
    EXPECT_THAT(all, Not(HasSubstr("PlayerGachaHero")));

    MoneyService::SetOne(MoneyType::Gold, 5);
    const std::string setting = R"({"0":0.5,"1":0.5,"2":15,"3":1})";
    // The setting part is valid and comes first; the money part has an object where a list
    // belongs. Dump returns the text with quotes around it, and since the literal already ends in
    // a quote, the first character is cut off.
    const std::string broken =
        R"({"PlayerSetting":")" + engine::Json(setting).Dump().substr(1) + R"(,"PlayerMoney":"{\"0\":{}}"})";
    EXPECT_THROW(DataPlayer::SetJson(broken), engine::DataError);
    // The valid part must not have been applied before the broken one was found, or the language
    // would be 15.
    EXPECT_EQ(DataPlayer::GetModule<PlayerSetting>().dataBase.language, 10);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 5);

    // A key without a module and an empty text are passed over; what fits is applied in memory and in the store.
    DataPlayer::SetJson(R"({"PlayerGachaHero":"{\"0\":3}","PlayerMoney":"","PlayerSetting":)" +
                        engine::Json(setting).Dump() + "}");
    EXPECT_EQ(DataPlayer::GetModule<PlayerSetting>().dataBase.language, 15);
    // The store holds the given text itself: a record printed anew would end in 1.0, not in 1.
    EXPECT_EQ(Stored(DataPlayerType::PlayerSetting), setting);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 5);
    EXPECT_FALSE(Preferences::HasKey("PlayerGachaHero"));
}

TEST(PlayerData, SynchronizingWithAnUnreadableTextChangesNothing) {
    LoadPlayerModules();
    auto& setting = DataPlayer::GetModule<PlayerSetting>();
    const std::string before = Stored(DataPlayerType::PlayerSetting);
    // Empty, null, a list, a member of the wrong type and a cut-off object: all are refused before
    // the store is touched.
    for (const char* text : {"", "null", "[1]", R"({"0":"loud"})", "{"}) {
        EXPECT_THROW(setting.SynchronizeData(text), engine::DataError) << text;
        EXPECT_EQ(Stored(DataPlayerType::PlayerSetting), before) << text;
    }
}

TEST(PlayerData, ClearingErasesTheWholeStoreAndStartsAfresh) {
    LoadPlayerModules();
    MoneyService::SetOne(MoneyType::Gold, 300);
    // This key belongs to no module, so its absence afterwards shows that more than the records
    // was erased.
    Preferences::SetInt("PlayFirstTime", 1);
    DataPlayer::ClearData();
    EXPECT_FALSE(Preferences::HasKey("PlayFirstTime"));
    // Only the old balance is ruled out, so the test does not depend on what a new player starts
    // with.
    EXPECT_NE(MoneyService::Balance(MoneyType::Gold), 300);
    EXPECT_TRUE(Preferences::HasKey("PlayerSetting"));
}

} // namespace
} // namespace duskhold
