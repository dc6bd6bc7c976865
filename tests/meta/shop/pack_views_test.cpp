/*
 * Drives the shop's packs tab by pressing its buttons: taking packs, claiming a milestone and
 * renewing the counts. A second group puts a single pack in a window of its own and checks which
 * take closes it. Counts belong to a pack family, so daily and weekly packs run apart, and each is
 * renewed by its own reset event, emitted here by hand instead of moving the clock.
 */
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/player_time.h"
#include "driver/game.h"
#include "driver/player.h"
#include "meta/shop/shop_service.h"
#include "support/game_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;

class PacksTab : public GameTest {
protected:
    // Leaves the packs tab open on its daily page, which is why the first test can press daily
    // packs without choosing a page.
    void SetUp() override {
        Game::BootToHome();
        UILoader::ShowModal(ModalKey::Shop);
        Game::Until(ModalKey::Shop);
        Player::Tap("TabPacks");
        Game::Wait(0.5f);
    }
    static void CloseReward() {
        Game::Until("screen_show_reward");
        Player::Back();
        Game::Wait(1);
    }
};

TEST_F(PacksTab, TakesAPackClaimsAMilestoneAndRenewsWithTheDay) {
    const float gold = MoneyService::Balance(MoneyType::Gold);
    Player::Tap("daily_pack_page/pack_0/free_btn");
    CloseReward();
    EXPECT_GT(MoneyService::Balance(MoneyType::Gold), gold);
    EXPECT_TRUE(Game::IsPresent("daily_pack_page/pack_0/sold_out")) << "the new count shows at once";
    EXPECT_FALSE(Game::IsPresent("daily_pack_page/pack_0/free_btn"));

    const float gems = MoneyService::Balance(MoneyType::Gem);
    // Pressed too early, a milestone brings up the same reward screen to show its contents, so it
    // has to be closed even though nothing is given.
    Player::Tap("daily_pack_page/milestone_1");
    CloseReward();
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems) << "not reached: it only shows what it holds";
    EXPECT_FALSE(ShopService::GetClaimedReward(ShopFamilies::DailyPack, 1));
    Player::Tap("daily_pack_page/pack_3/take_btn");
    CloseReward();
    // The count is 1 after two takes: the free take of pack_0 is left out, and only the purchase
    // of pack_3 moves the milestone.
    EXPECT_EQ(ShopService::GetPurchaseIAPCountWithType(ShopFamilies::DailyPack), 1);
    EXPECT_TRUE(Player::Sees("Packs taken: 1"));
    Player::Tap("daily_pack_page/milestone_1");
    CloseReward();
    EXPECT_TRUE(ShopService::GetClaimedReward(ShopFamilies::DailyPack, 1));
    // The balance in gems was read before pack_3 was taken, so the rise covers both the pack and
    // the milestone.
    EXPECT_GT(MoneyService::Balance(MoneyType::Gem), gems + 30) << "the crate's gems and the milestone's";

    Player::Tap("TabWeeklyPack");
    Game::Wait(0.5f);
    EXPECT_TRUE(Game::IsPresent("weekly_pack_page/pack_0/free_btn")) << "the weekly packs keep their own counts";
    Player::Tap("TabDailyPack");
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    Game::Wait(0.5f);
    EXPECT_TRUE(Game::IsPresent("daily_pack_page/pack_0/free_btn")) << "renewed";
    EXPECT_TRUE(Player::Sees("Packs taken: 0"));
}

} // namespace
} // namespace duskhold

#include "meta/shop/views/pack_views.h"
#include "ui/screen.h"

namespace duskhold {
namespace {

/// A pack window that goes once its pack is taken.
class PackWindow final : public ModalCommon {
    // ClosesWindow ties the window to takes made through this view. The same pack taken through
    // ShopService leaves it open.
    void OnAttach() override { AddChild<PackView>("pack_view", ShopFamilies::WeeklyPack, 0).ClosesWindow(); }
};

TEST_F(PacksTab, APackWindowClosesAfterTheRewardOfItsOwnTakeOnly) {
    UILoader::Register<PackWindow>("test_pack_window");
    UILoader::ShowModal("test_pack_window");
    Game::Until("test_pack_window");
    Game::Wait(0.5f);
    ASSERT_TRUE(ShopService::TakePack(ShopFamilies::WeeklyPack, 0, PurchaseType::Free));
    CloseReward();
    EXPECT_TRUE(Game::IsPresent("test_pack_window")) << "the same pack, taken elsewhere";
    EXPECT_TRUE(Game::IsPresent(ModalKey::Shop));
    UILoader::PopModal();
    Game::Wait(1);
    // The take above used up the free option. Without this reset, free_btn would not be there to
    // press in the reopened window.
    AppBus().Emit(PlayerTime::ResetWeeklyFeature);
    UILoader::ShowModal("test_pack_window");
    Game::Until("test_pack_window");
    Game::Wait(0.5f);
    Player::Tap("test_pack_window/free_btn");
    Game::Until("screen_show_reward");
    Player::Back();
    Game::Wait(1.5f);
    EXPECT_FALSE(Game::IsPresent("test_pack_window"));
    EXPECT_TRUE(Game::IsPresent(ModalKey::Shop)) << "only its own window closes";
}

} // namespace
} // namespace duskhold
