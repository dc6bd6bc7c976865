/*
 * Plays through the windows of the first purchase gift, the timed limited offer and the video pack
 * by pressing their buttons, from a booted home. Taking a pack brings up a reward screen, and the
 * window whose own button was pressed goes once that reward is closed. Rewards from elsewhere, or
 * another window on top, must not close it. Listeners on the AppBus count the events, so a test
 * can tell that each was sent once and at which stage.
 */
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "driver/game.h"
#include "driver/player.h"
#include "meta/shop/limited_packs.h"
#include "meta/shop/views/offer_views.h"
#include "support/game_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;
using enum PurchaseType;

class OfferWindows : public GameTest {
protected:
    void SetUp() override { Game::BootToHome(); }
    /// The plain limited offer runs for `seconds`, the only kind started.
    static void StartPlainOffer(float seconds) {
        // The row's threshold of 0 is met at once, and its fourth value is how long the offer
        // runs. Being the only row, it leaves the other limited kinds nothing to start from.
        ResLoader::Replace(
            ConditionOfferCollection{{{OfferType::LimitedOffer, ConditionType::PassedStageX, 0, seconds}}});
        // Clears what each timed kind had stored, so that the check below begins from nothing.
        // This has to come before the event, which is what starts the offer.
        for (const LimitedKind& kind : LimitedPacks::Timed)
            LimitedPacks::Module(kind)->dataBase = {};
        AppBus().Emit(LimitedPacks::CheckLimitedOffersRunning, -1);
    }
    // Waits for the reward before pressing Back, since an earlier press would go to the window
    // beneath. The second afterwards leaves time for that window to close too, where it is meant
    // to.
    static void CloseReward() {
        Game::Until("screen_show_reward");
        Player::Back();
        Game::Wait(1);
    }
};

TEST_F(OfferWindows, TheFirstPurchaseGiftOpensWithAOnePressTakeAndClosesBehindItsReward) {
    int claims = 0, pops = 0;
    const auto& shop = DataPlayer::GetModule<PlayerShop>();
    // The two events mark different moments: claims is already 1 while the reward is on screen,
    // and pops is read once the gift's window has gone.
    AppBus().Listen(ScreenFirstPurchased::ClaimFirstPurchased, &shop, [&] { ++claims; });
    AppBus().Listen(ScreenFirstPurchased::PopFirstPurchased, &shop, [&] { ++pops; });
    UILoader::ShowModal(ModalKey::OfferFirstPurchased);
    Game::Until(ModalKey::OfferFirstPurchased);
    Game::Wait(0.5f);
    EXPECT_TRUE(Game::IsPresent("screen_first_purchased/go_to_btn"));
    EXPECT_FALSE(Game::IsPresent("screen_first_purchased/free_btn")) << "nothing taken with one press yet";
    EXPECT_FALSE(Game::IsPresent("screen_first_purchased/sold_out"));

    // The purchase goes through the service and not through a button of the gift. It is what turns
    // go_to_btn into free_btn, without the window being opened again.
    ASSERT_TRUE(ShopService::TakePack(ShopFamilies::DailyPack, 3, IAP)) << "elsewhere, with the gift open";
    CloseReward();
    EXPECT_TRUE(Game::IsPresent(ModalKey::OfferFirstPurchased)) << "another pack's reward closes nothing more";
    EXPECT_TRUE(Game::IsPresent("screen_first_purchased/free_btn")) << "at once";
    EXPECT_FALSE(Game::IsPresent("screen_first_purchased/go_to_btn"));

    Player::Tap("screen_first_purchased/free_btn");
    Game::Until("screen_show_reward");
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(Game::IsPresent("screen_first_purchased/sold_out"));
    EXPECT_FALSE(Game::IsPresent("screen_first_purchased/free_btn")) << "no second claim over the cover";
    Player::Back();
    // Two closings have to fit in this wait: the reward's, then that of the gift behind it.
    Game::Wait(1.5f);
    EXPECT_FALSE(Game::IsPresent(ModalKey::OfferFirstPurchased));
    EXPECT_EQ(pops, 1);
    EXPECT_TRUE(ShopService::FirstPurchasedIsClaimed());
}

TEST_F(OfferWindows, TheFirstPurchaseGiftLeadsToTheStarterPackWhileItIsOfferedElseToTheShop) {
    // With threshold 0 the starter pack is on offer at once, so the gift's button leads there.
    ResLoader::Replace(ConditionOfferCollection{{{OfferType::StarterPack, ConditionType::PassedStageX, 0}}});
    UILoader::ShowModal(ModalKey::OfferFirstPurchased);
    Game::Until(ModalKey::OfferFirstPurchased);
    Game::Wait(0.5f);
    Player::Tap("screen_first_purchased/go_to_btn");
    Game::Until(ModalKey::OfferStarterPack);
    Game::Wait(0.5f);
    EXPECT_TRUE(Game::IsPresent(ModalKey::OfferFirstPurchased)) << "the gift stays beneath";
    EXPECT_TRUE(ShopService::IsIgnoreAutoOffer()) << "and the next automatic offer is skipped";
    // Opening the starter pack from the gift sets the same shown mark that an automatic opening
    // goes by.
    EXPECT_TRUE(ShopService::IsShowStarterPack());
    UILoader::PopModal();
    Game::Wait(1);

    // An empty table takes the starter pack off offer, so the same button now leads to the shop.
    // On this path the gift closes instead of staying beneath.
    ResLoader::Replace(ConditionOfferCollection{});
    Player::Tap("screen_first_purchased/go_to_btn");
    Game::Until(ModalKey::Shop);
    Game::Wait(0.5f);
    EXPECT_FALSE(Game::IsPresent(ModalKey::OfferFirstPurchased));
}

TEST_F(OfferWindows, ALimitedOfferAtTheEndOfItsTimeClosesItsOwnWindowOnly) {
    StartPlainOffer(3);
    ASSERT_EQ(LimitedPacks::OnOffer(), &LimitedPacks::Plain);
    int ended = 0;
    AppBus().Listen(LimitedPacks::Plain.ended, &DataPlayer::GetModule<PlayerShop>(), [&] { ++ended; });
    UILoader::Register<ModalCommon>("test_window_above");

    UILoader::ShowModal(LimitedPacks::Plain.modal);
    Game::Until(LimitedPacks::Plain.modal);
    Game::Wait(0.5f);
    EXPECT_TRUE(Game::IsPresent("screen_limited_pack_passed_stage/take_btn"));
    UILoader::ShowModal("test_window_above");
    Game::Until("test_window_above");
    // Four seconds outlast the offer's three, so its time runs out while the other window covers
    // it.
    Game::Wait(4);
    EXPECT_TRUE(Game::IsPresent("test_window_above")) << "the window above is not the offer's to close";
    EXPECT_TRUE(Game::IsPresent(LimitedPacks::Plain.modal));
    // The ended event is held back together with the closing: it is still 0 under the cover and
    // becomes 1 once the offer's window is on top and goes.
    EXPECT_EQ(ended, 0);
    UILoader::PopModal();
    Game::Wait(1.5f);
    EXPECT_FALSE(Game::IsPresent(LimitedPacks::Plain.modal)) << "it closes once it is on top";
    EXPECT_TRUE(Game::IsPresent(ScreenKey::MainMenu));
    EXPECT_EQ(ended, 1);

    // Opened again after the end, the window does not close at once but shows offer_over where
    // take_btn was.
    UILoader::ShowModal(LimitedPacks::Plain.modal);
    Game::Until(LimitedPacks::Plain.modal);
    Game::Wait(0.5f);
    EXPECT_TRUE(Game::IsPresent("screen_limited_pack_passed_stage/offer_over"));
    EXPECT_FALSE(Game::IsPresent("screen_limited_pack_passed_stage/take_btn"));
}

TEST_F(OfferWindows, ALimitedOfferTakenWithOnePressClosesBehindItsReward) {
    // At 600 seconds the time cannot run out during the test, so only the take can close the
    // window and end the offer.
    StartPlainOffer(600);
    int purchased = 0;
    // The plain offer's take has always told the video pack's event.
    AppBus().Listen(engine::Event<>("PurchasedLimitedWatchAds"), &DataPlayer::GetModule<PlayerShop>(),
                    [&] { ++purchased; });
    UILoader::ShowModal(LimitedPacks::Plain.modal);
    Game::Until(LimitedPacks::Plain.modal);
    Game::Wait(0.5f);
    Player::Tap("screen_limited_pack_passed_stage/take_btn");
    CloseReward();
    EXPECT_FALSE(Game::IsPresent(LimitedPacks::Plain.modal));
    EXPECT_TRUE(ShopService::IsPurchasedLimitedPack(LimitedPacks::Plain));
    EXPECT_EQ(purchased, 1);
    // Taking the pack ends the offer although most of its time is left.
    EXPECT_EQ(LimitedPacks::OnOffer(), nullptr);
}

TEST_F(OfferWindows, TheVideoPackShowsUntilTakenOrWhileAdvertsAreOff) {
    ResLoader::Replace(ConditionOfferCollection{{{OfferType::DailyDeal, ConditionType::PassedStageX, 0},
                                                 {OfferType::WatchAds, ConditionType::PassedStageX, 0}}});
    UILoader::ShowModal(ModalKey::Shop);
    Game::Until(ModalKey::Shop);
    Player::Tap("TabDailyDeal");
    Game::Wait(0.5f);
    ASSERT_TRUE(Game::IsPresent("watch_ads_pack_btn"));
    // Owning RemoveAds hides the button, and setting it back to 0 brings the button back, each
    // within one game step. The pack itself is still untaken throughout.
    MoneyService::AddOne(MoneyType::RemoveAds, 1);
    Game::Step();
    EXPECT_FALSE(Game::IsPresent("watch_ads_pack_btn")) << "adverts are off for good";
    MoneyService::SetOne(MoneyType::RemoveAds, 0);
    Game::Step();
    Player::Tap("watch_ads_pack_btn");
    Game::Until(LimitedPacks::WatchAds.modal);
    Game::Wait(0.5f);
    EXPECT_FALSE(Game::IsPresent("screen_limited_watch_ads/countdown")) << "it has no window of time";
    Player::Tap("screen_limited_watch_ads/take_btn");
    CloseReward();
    EXPECT_FALSE(Game::IsPresent(LimitedPacks::WatchAds.modal));
    // RemoveAds is 0 at this point, so it is the take that hides the button now.
    EXPECT_FALSE(Game::IsPresent("watch_ads_pack_btn")) << "taken with one press: the offer is over";
}

} // namespace
} // namespace duskhold
