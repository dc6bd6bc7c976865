// The climb and its windows, on the shipped node map, through taps.
#include "core/economy/money_service.h"
#include "core/text/localization.h"
#include "core/time/time_service.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/adventure/views/adventure_map_view.h"
#include "meta/campaign/feature_service.h"
#include "meta/cheat/cheat_service.h"
#include "meta/items/item_service.h"
#include "meta/shop/shop_service.h"
#include "support/game_test.h"
#include "ui/windows/ui_loader.h"

#include <nlohmann/json.hpp>

namespace duskhold {
namespace {

using namespace test;

// Boots the game to the home screen, writes a position into the record and then plays through
// taps. A place is tapped as slot_row_place, so slot_9_1 is place 1 of row 9. The row numbers rely
// on the shipped map having a battle on row 2, a chest on row 4, a hero on row 8 and a gate on row
// 9, and they have to follow when that map changes.
class AdventureViews : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        // The tests need a running season from the boot. A fatal failure in SetUp keeps the test's
        // body from running.
        ASSERT_TRUE(AdventureService::CanEnterAdventure());
    }
    /// Stands on row `node`, with the place before it taken.
    static void StandOn(int node, int taken = 0) {
        // Writes the position straight into the record without playing the rows below it. The
        // tests call it before OpenClimb, so the map is built on the new row.
        DataPlayer::GetModule<PlayerAdventureMode>().SetPassNode(node, taken);
    }
    // Waits for the window, then until it takes input, then half a second more, so that the taps
    // that follow land on a map at rest.
    static void OpenClimb() {
        UILoader::ShowModal(ModalKey::ScreenAdventureMode);
        Game::Until(ModalKey::ScreenAdventureMode);
        Player::WaitUntilReady();
        Game::Wait(0.5f);
    }
};

TEST_F(AdventureViews, TheGateSkipCostsWhatTheWindowShowsFromItsFirstFrame) {
    StandOn(9, 0);
    // Plenty of gems, so that the skip cannot fail for want of them and the balance shows what was
    // really charged.
    MoneyService::AddOne(MoneyType::Gem, 1000);
    OpenClimb();
    Player::Tap("slot_9_1");
    Game::Until(ModalKey::ScreenAdventureNodeGate);
    Player::WaitUntilReady();
    Player::Tap("open_gate_btn");
    ASSERT_EQ(AdventureService::GetGateState(), AdventureGateState::Running);
    // At once, in the frame after the gate opened: the whole price of the gate, not nothing.
    const float price = AdventureService::GetGateSkipPrice();
    EXPECT_GT(price, 0);
    Player::Tap("speed_up_gem_btn");
    // The tolerance of 1 allows for a price that moves in the frames between reading it and the
    // tap.
    EXPECT_NEAR(MoneyService::Balance(MoneyType::Gem), 1000 - price, 1);
    // Paying opens the gate and passes its row in one go, from 9 to 10; the gate's window then
    // closes by itself and leaves the climb standing.
    EXPECT_EQ(AdventureService::GetHighestNode(), 10);
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::ScreenAdventureNodeGate); });
    EXPECT_TRUE(Game::IsPresent(ModalKey::ScreenAdventureMode));
}

TEST_F(AdventureViews, TheGateSaysHowMuchSoonerAVideoOpensItAsTheVideoDoes) {
    StandOn(9, 0);
    OpenClimb();
    Player::Tap("slot_9_1");
    Game::Until(ModalKey::ScreenAdventureNodeGate);
    Player::WaitUntilReady();
    Player::Tap("open_gate_btn");
    Game::Wait(0.2f);
    // Works the text out anew on each call from the service's present figure, so the same lambda
    // gives the plain hours first and the doubled ones once the pack is held.
    const auto shown = [] {
        return Localization::Get("adventure", "hours", AdventureService::GetSpeedUpAdsSeconds() / 3600);
    };
    const std::string plain = shown();
    EXPECT_TRUE(Player::Sees(plain)) << plain;
    // The gate's pack doubles what each video takes off, and the window says so.
    MoneyService::SetOne(MoneyType::X2SpeedGateAdventure, 2);
    // Shows the window again so that it reads the new figure.
    UILoader::ShowModal(ModalKey::ScreenAdventureNodeGate);
    Game::Wait(0.5f);
    const std::string doubled = shown();
    // Were both texts the same, seeing the second on screen would prove nothing, so the test stops
    // here.
    ASSERT_NE(doubled, plain);
    EXPECT_TRUE(Player::Sees(doubled)) << doubled;
}

// Opens the same battle twice, first as a player and then with cheats on, so that the cheat is the
// only difference between a missing skip button and one that works.
TEST_F(AdventureViews, ADesignerSkipsABattleRowWhichNobodyElseCan) {
    OpenClimb();
    Player::Tap("slot_2_1");
    Game::Until(ModalKey::ScreenAdventureNodeBattle);
    Player::WaitUntilReady();
    EXPECT_FALSE(Game::IsPresent(std::string(ModalKey::ScreenAdventureNodeBattle) + "/skip_btn"));
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::ScreenAdventureNodeBattle); });

    CheatService::SetCheat(true);
    // Read before the skip, which moves the highest row on by one and records the chosen place
    // under the old row.
    const int row = AdventureService::GetHighestNode();
    Player::Tap("slot_2_1");
    Game::Until(ModalKey::ScreenAdventureNodeBattle);
    Player::WaitUntilReady();
    Player::Tap(std::string(ModalKey::ScreenAdventureNodeBattle) + "/skip_btn");
    EXPECT_TRUE(Game::StepUntil([] { return !Game::IsPresent(ModalKey::ScreenAdventureNodeBattle); }));
    EXPECT_EQ(AdventureService::GetHighestNode(), row + 1);
    EXPECT_EQ(AdventureService::GetPassThroughNode(row), 1) << "the slot that was picked";
    // Turned off again so that the cheat does not reach beyond this test.
    CheatService::SetCheat(false);
}

TEST_F(AdventureViews, AHeroClaimedOnTheMapRecordsItsOwnPlaceAndPaysOnce) {
    // Place 2 is recorded for the row before, while the tap goes to place 1 of row 8. The 1 found
    // for row 8 can therefore only come from the place that was pressed.
    StandOn(8, 2);
    OpenClimb();
    const std::size_t items = ItemService::GetAllItem().size();
    // The press passes the row, which makes the row anew under the finger; the place pressed reads nothing after.
    Player::Tap("slot_8_1");
    EXPECT_EQ(AdventureService::GetPassThroughNode(8), 1);
    EXPECT_EQ(AdventureService::GetHighestNode(), 9);
    EXPECT_EQ(ItemService::GetAllItem().size(), items + 1) << "its hero";
    Game::Until(ModalKey::ShowRewardCard);
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::ShowRewardCard); });
    // Row 8 is passed by now, so the tap must change neither the items nor the row. The half
    // second after it gives a late reward time to show up.
    Player::Tap("slot_8_1");
    Game::Wait(0.5f);
    EXPECT_EQ(ItemService::GetAllItem().size(), items + 1) << "a passed hero pays nothing more";
    EXPECT_EQ(AdventureService::GetHighestNode(), 9);
}

TEST_F(AdventureViews, AHeroClaimAsksForItsPackWhichTheShopOffersAsTheClimbCloses) {
    StandOn(8, 2);
    OpenClimb();
    // Cleared first, so that the flag seen after the tap was set by this claim and not by
    // something earlier.
    ShopService::SetCheckIsShowAdventureHeroPack(false);
    Player::Tap("slot_8_1");
    EXPECT_TRUE(ShopService::CheckIsShowAdventureHeroPack());
    Game::Until(ModalKey::ShowRewardCard);
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::ShowRewardCard); });
    EXPECT_TRUE(ShopService::CheckIsShowAdventureHeroPack()) << "still open, the climb makes no offer";
    // The offer waits through two steps: closing the climb brings the unlock pop-up while the flag
    // still stands, and only confirming that pop-up brings the pack, which clears the flag.
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::ScreenAdventureMode); });
    // The hero opened its packs' button, whose pop-up comes first; the offer follows once it has flown.
    Game::Until(ModalKey::NotiUnlockFeature, 2);
    EXPECT_TRUE(ShopService::CheckIsShowAdventureHeroPack());
    Player::WaitUntilReady();
    Player::Tap("confirm_btn");
    Game::Until(ModalKey::ScreenAdventureHeroPack);
    EXPECT_FALSE(ShopService::CheckIsShowAdventureHeroPack()) << "offered once";
}

TEST_F(AdventureViews, TheHomeButtonOpensTheClimbWhileTheSeasonRunsAndSaysWhenItHasEnded) {
    AdventureButton::OpenAdventure();
    Game::Until(ModalKey::ScreenAdventureMode);
    Player::WaitUntilReady();
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::ScreenAdventureMode); });

    // A copy, taken because InitRemoteData replaces the event data. Keeping the id makes this the
    // same season with a new end, not a new season that would reset the record.
    const AdventureEventRemoteData season = *AdventureService::GetEventData();
    ASSERT_TRUE(AdventureService::InitRemoteData(
        nlohmann::json{{"endTime", TimeService::GetCurrentTimeGmt0()}, {"eventId", season.eventId}}.dump()));
    AdventureService::ValidAdventureMode();
    AdventureButton::OpenAdventure();
    Game::Wait(0.5f);
    EXPECT_FALSE(Game::IsPresent(ModalKey::ScreenAdventureMode)) << "a season that ends now has ended";
    EXPECT_TRUE(Player::Sees(Localization::Get("common", "adventure_end")));
}

TEST_F(AdventureViews, TheHeroPacksStandOnTheHomeScreenFromTheFirstHeroUntilTheSeasonEnds) {
    EXPECT_FALSE(Game::IsPresent("adventure_hero_pack_btn")) << "shut before any hero";
    StandOn(8, 2);
    // Claims through the service with no climb open, so the home screen itself has to bring the
    // button up.
    ASSERT_TRUE(AdventureService::ClaimHero(8, 1));
    Game::Until(ModalKey::ShowRewardCard);
    Player::Back();
    Game::Until("adventure_hero_pack_btn", 2);
    EXPECT_TRUE(FeatureService::ContainInQueueFeature(FeatureType::AdventureHeroPack)) << "its pop-up waits";
    // Resets the record directly, as a new season would, and expects the button to go although its
    // pop-up was never shown.
    AdventureService::ResetData();
    Game::Wait(0.5f);
    EXPECT_FALSE(Game::IsPresent("adventure_hero_pack_btn")) << "the next season shuts it again, though hidden";
}

// A feature that opens while the pack's window is up is only queued. Closing the window has to
// bring up what waits, or the pop-up would stay in the queue.
TEST_F(AdventureViews, TheHeroPackBringsUpThePopUpsOfTheFeaturesThatOpenedBehindIt) {
    UILoader::ShowModal(ModalKey::ScreenAdventureHeroPack);
    Game::Until(ModalKey::ScreenAdventureHeroPack);
    Player::WaitUntilReady();
    FeatureService::SetUnlockFeature(FeatureType::AdventureHeroPack);
    Game::Wait(0.5f);
    ASSERT_TRUE(FeatureService::ContainInQueueFeature(FeatureType::AdventureHeroPack));
    EXPECT_FALSE(Game::IsPresent(ModalKey::NotiUnlockFeature)) << "not over the pack";
    Player::Back();
    Game::Until(ModalKey::NotiUnlockFeature, 2);
}

TEST_F(AdventureViews, AFinishedClimbReadsItsRowCountAndNoMore) {
    const int rows = AdventureService::GetNodeCount();
    // Passing the last row puts the highest node one beyond the row count. With 30 rows the record
    // says 31, and the view has to read 30/30, not 31/30.
    StandOn(rows + 1, 1);
    OpenClimb();
    EXPECT_TRUE(Player::Sees(std::to_string(rows) + "/" + std::to_string(rows)));
    EXPECT_FALSE(Player::Sees(std::to_string(rows + 1) + "/"));
    EXPECT_TRUE(Player::Sees("summit"));
}

TEST_F(AdventureViews, TheSeasonsEndClosesTheClimbWithEveryWindowOverIt) {
    StandOn(4, 0);
    OpenClimb();
    Player::Tap("slot_4_0");
    Game::Until(ModalKey::ScreenAdventureNodeChest);
    Player::WaitUntilReady();
    // The same season, ending in two seconds.
    const AdventureEventRemoteData season = *AdventureService::GetEventData();
    // Only the end changes; with the id and the seed kept, the season goes on as the same one. The
    // test does not call ValidAdventureMode, so the running game has to notice the end by itself.
    ASSERT_TRUE(AdventureService::InitRemoteData(nlohmann::json{
        {"endTime", TimeService::GetCurrentTimeGmt0() + 2},
        {"eventId", season.eventId},
        {"randomSeed", season.randomSeed}}.dump()));
    // Twice the two seconds that are left, so that the end has passed for certain before the
    // windows are looked for.
    Game::Wait(4);
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::ScreenAdventureMode); });
    EXPECT_FALSE(Game::IsPresent(ModalKey::ScreenAdventureNodeChest));
    EXPECT_FALSE(Game::IsPresent(ModalKey::ScreenAdventureMode));
    EXPECT_EQ(AdventureService::GetHighestNode(), 2) << "the season was reset";
}

} // namespace
} // namespace duskhold
