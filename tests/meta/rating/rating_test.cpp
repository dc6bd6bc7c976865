/*
 * Checks when the player is asked for a rating and what the window does with the answer. The
 * service counts passed stages from a bus event into the player's rating module, which Rating()
 * reads back, and ShowRating opens the window once count, campaign progress, tutorial and rated
 * state allow it. The window tests put a recording device in place before the game boots, then tap
 * stars and compare the recorded links with the stored state.
 */
#include "meta/rating/rating_service.h"

#include "core/events/events.h"
#include "meta/campaign/player_world_map.h"
#include "meta/campaign/world_map_service.h"
#include "support/game_test.h"
#include "tutorial/tutorial_container.h"
#include "ui/windows/modal_key.h"

#include "driver/game.h"
#include "driver/player.h"
#include "online/community_link.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "ui/windows/ui_loader.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;

PlayerRating& Rating() {
    return DataPlayer::GetModule<PlayerRating>();
}

// Init runs twice, yet one event may add just 1, so a repeated start must not leave two listeners.
// Destroy ends the listening but keeps the count already made.
TEST(Rating, CountsEachPassOnceHoweverOftenItIsStarted) {
    RatingService::Init();
    RatingService::Init();
    AppBus().Emit(PlayerWorldMap::PassedStage);
    EXPECT_EQ(Rating().CountPassStage(), 1);
    RatingService::Destroy();
    AppBus().Emit(PlayerWorldMap::PassedStage);
    EXPECT_EQ(Rating().CountPassStage(), 1);
}

using RatingPrompt = GameTest;

TEST_F(RatingPrompt, OpensAfterTwoPassesBeyondTheThirdMapUntilThePlayerHasRated) {
    Game::BootToHome();
    AppBus().Emit(PlayerWorldMap::PassedStage);
    EXPECT_EQ(Rating().CountPassStage(), 1) << "the game counts from its start";
    // Five is more than the two passes needed, so the refusal that follows cannot come from the
    // count.
    Rating().CountPassStage(5);
    EXPECT_FALSE(RatingService::ShowRating()) << "stage 103001 is not passed";
    EXPECT_EQ(Rating().CountPassStage(), 5) << "the count goes on";

    WorldMapService::AddStageInfo(103001, StageStatus::Passed);
    TutorialContainer::isRunning = true;
    EXPECT_FALSE(RatingService::ShowRating()) << "not during a tutorial";
    // The flag is static and is not tied to this test's objects, so it is cleared by hand before
    // the prompt is expected.
    TutorialContainer::isRunning = false;

    EXPECT_TRUE(RatingService::ShowRating());
    EXPECT_EQ(Rating().CountPassStage(), 0);
    Game::Until(ModalKey::ScreenRating);
    EXPECT_FALSE(RatingService::ShowRating()) << "not again without two more passes";

    // With two passes counted again, a low count cannot explain the refusal below.
    Rating().CountPassStage(2);
    RatingService::SetRated(true);
    EXPECT_FALSE(RatingService::ShowRating());
}

struct LinkDevice final : platform::Device {
    bool OpenLink(const std::string& link) override { return links.push_back(link), true; }
    std::vector<std::string> links;
};

class RatingWindow : public GameTest {
protected:
    RatingWindow() {
        // The platform takes ownership of the device. The fixture keeps a plain pointer to read
        // the links, valid as long as this device stays installed.
        platform::ReplaceDevice(std::unique_ptr<LinkDevice>(device));
        platform::CurrentSettings().storePage = "https://duskhold.org/play";
    }
    void Open() {
        Game::BootToHome();
        UILoader::ShowModal(ModalKey::ScreenRating);
        Game::Until(ModalKey::ScreenRating);
        Player::WaitUntilReady();
    }

    LinkDevice* device = new LinkDevice;
};

TEST_F(RatingWindow, FiveStarsOpenTheGamesPageOnceAndCloseThePrompt) {
    Open();
    Player::Tap("star_5");
    Player::Tap("star_5");
    Game::Wait(1);
    EXPECT_EQ(device->links, std::vector<std::string>{"https://duskhold.org/play"}) << "one review at a time";
    EXPECT_FALSE(Game::IsPresent(ModalKey::ScreenRating));
    EXPECT_TRUE(Rating().IsRating());
}

TEST_F(RatingWindow, ATapBesideThePromptPutsItAwayAndStoresNothing) {
    Open();
    Player::Tap("background_btn", {0.03f, 0.5f});
    Game::Wait(1);
    EXPECT_FALSE(Game::IsPresent(ModalKey::ScreenRating));
    EXPECT_FALSE(Rating().IsRating());
    EXPECT_TRUE(device->links.empty());
}

TEST_F(RatingWindow, FewerStarsOfferTheCommunityInstead) {
    Open();
    Player::Tap("star_4");
    Game::Step(2);
    EXPECT_TRUE(device->links.empty());
    EXPECT_FALSE(Rating().IsRating()) << "nothing is stored until a button is pressed";
    // Read before and after the button, 0 and then 1, so the change belongs to the press and not
    // to the star.
    EXPECT_EQ(platform::Preferences::GetInt(CommunityLink::firstClickFlag), 0);
    Player::Tap("discord_btn");
    Game::Wait(1);
    EXPECT_EQ(device->links, std::vector<std::string>{platform::CurrentSettings().communityPage});
    EXPECT_EQ(platform::Preferences::GetInt(CommunityLink::firstClickFlag), 1);
    EXPECT_TRUE(Rating().IsRating());
    EXPECT_FALSE(Game::IsPresent(ModalKey::ScreenRating));
}

} // namespace
} // namespace duskhold
