/*
 * Boots the game over a scripted device and checks what it tells the player about versions, forced
 * updates, a missing network and damaged or failing saves. The fixture installs the fake device
 * before a test body runs, so a test can set its fields and later read back what the game copied
 * or opened. Configuration and damaged data are written to disk before the boot that is to meet
 * them. The player's part is then played by short scripts that tap, wait and look for screens by
 * name.
 */
#include "core/base/game_global_variable.h"
#include "engine/ui/views.h"
#include "platform/device.h"
#include "platform/paths.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "ui/version/force_update_service.h"
#include "ui/version/version_txt.h"

#include <fstream>

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using namespace test;
namespace Preferences = platform::Preferences;

struct FakeDevice final : platform::Device {
    std::string ApplicationVersion() override { return version; }
    bool IsNetworkReachable() override { return online; }
    // The comma operator records the link first and then yields true, so the game takes each
    // opening as a success.
    bool OpenLink(const std::string& link) override { return links.push_back(link), true; }
    std::string ApplicationId() override { return applicationId; }
    std::string UniqueId() override { return "ee4369069213b2ac566663987f52a3c5"; }
    void CopyToClipboard(const std::string& text) override { clipboard = text; }

    std::string version = DUSKHOLD_VERSION;
    std::string applicationId = "org.duskhold.game";
    bool online = true;
    std::vector<std::string> links;
    std::string clipboard;
};

class Notices : public GameTest {
protected:
    // The unique_ptr takes ownership, and `device` stays behind as a plain pointer for the tests.
    // Its initialiser has already run when this body starts, so the pointer handed over is set.
    Notices() { platform::ReplaceDevice(std::unique_ptr<FakeDevice>(device)); }

    FakeDevice* device = new FakeDevice;
};

TEST_F(Notices, VersionsCompareByTheirNumbers) {
    // Each row is installed, remote, outdated. "1.9" against "1.10" is outdated because 10 exceeds
    // 9, though as text it would sort the other way. A remote version that is empty, has no dot,
    // has five parts or carries a suffix does not count as newer.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.0", "1.2.1", true},    {"1.2.1", "1.2.1", false},       {"1.3", "1.2.9", false},
        {"1.9", "1.10", true},       {"1.0", "1.0.0", true},          {"1.0", "2", false},
        {"1.0", "", false},          {"1.0", "2.0.", false},          {"1.0", "2.0-beta", false},
        {"1.0", "2.0.0.0.0", false}, {"1.0", "2.99999999999", false}, {"dev", "2.0", false},
    };
    for (const auto& [installed, remote, outdated] : cases) {
        device->version = installed;
        EXPECT_EQ(ForceUpdateService::CheckVersion(remote), outdated) << installed << " against " << remote;
    }
}

TEST_F(Notices, TheSettingsShowTheDeviceIdShortAndCopyItWhole) {
    Game::BootToHome();
    RunScript(R"(ready
                 tap setting_btn
                 wait 0.5
                 tap copy_btn
                 wait 0.3
                 text Device ID copied)");
    const auto labels = Game::FindAll("device_id");
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->Get<engine::Label>()->GetText(), "ee4369069...");
    EXPECT_EQ(device->clipboard, "ee4369069213b2ac566663987f52a3c5");
    // Ten characters stay whole; eleven become the first nine and three dots.
    for (const auto& [id, shown] : {std::pair{"0123456789", "0123456789"}, {"0123456789a", "012345678..."}, {"", ""}})
        EXPECT_EQ(VersionTxt::ShortId(id), shown);
}

TEST_F(Notices, TheForcedUpdateStandsInForTheMenuOpensOnceAndCannotBeClosed) {
    platform::CurrentSettings().storePage = "https://store.example/duskhold";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // boot.
    std::ofstream(platform::Paths::ConfigFolder() / "remote_config.json") << R"({"app_version_normal": "9.1"})";
    Game::Boot();
    Game::SkipTutorials();
    // It is asked for when the configuration arrives, and again at home.
    Game::Until("screen_force_update");
    EXPECT_TRUE(Game::IsPresent("SplashScene"));
    Game::Until("HomeScene");
    RunScript(R"(ready
                 text Version 9.1
                 tap yes_btn
                 back
                 wait 1
                 expect screen_force_update
                 absent screen_force_update:2
                 absent screen_main_menu
                 absent no_btn)");
    EXPECT_THAT(device->links, testing::ElementsAre("https://store.example/duskhold"));
}

TEST_F(Notices, ThePremiumBuildHeedsItsOwnVersionAndTheReviewFlagsArrive) {
    device->applicationId = "org.duskhold.game.premium";
    // The test above shows 9.1 forcing an update, so the absent screen proves that the premium
    // entry was compared instead.
    std::ofstream(platform::Paths::ConfigFolder() / "remote_config.json")
        << R"({"app_version_normal": "9.1", "app_version_premium": "1.0.1", "google_review": true})";
    Game::BootToHome();
    EXPECT_TRUE(GameGlobalVariable::IsPremiumVersion());
    EXPECT_FALSE(Game::IsPresent("screen_force_update"));
    EXPECT_TRUE(GameGlobalVariable::IsGoogleReview);
    EXPECT_FALSE(GameGlobalVariable::IsIOSReview);
}

TEST_F(Notices, TheNetworkPanelStaysWhileTheNetworkIsMissing) {
    Game::BootToHome();
    device->online = false;
    RunScript(R"(tap no_network/ok_btn
                 wait 1
                 tap no_network/ok_btn
                 expect no_network_hint
                 wait 0.6
                 absent no_network_hint
                 expect no_network)");
    device->online = true;
    Game::Step();
    EXPECT_FALSE(Game::IsPresent("no_network"));
}

TEST_F(Notices, ThePlayerHearsOfARestoredBackupAndOfFailedWrites) {
    Preferences::SetInt("relic", 1);
    Preferences::Close();
    // The overwrite follows Close, so that the rubbish is what the next boot finds.
    std::ofstream(platform::Paths::DataFolder() / "progress.db") << "rubbish";
    Game::BootToHome();
    RunScript("text backup has been restored\ngone save_notice");

    {
        // The disk counts as full only while this guard lives; the notice must go after the block
        // ends.
        const FullDisk fullDisk;
        RunScript("give Gold 1\nuntil save_notice 1\nwait 5\ntext cannot be saved");
    }
    RunScript("gone save_notice 3");
}

} // namespace
} // namespace duskhold
