/*
 * Checks how the item windows react to events that come from elsewhere. The refund window must
 * close only for the pop-up of its own refund, and must leave the window beneath it open. The item
 * window must cope when the item it shows is gone. Modals are opened from the bottom up, each
 * awaited before the next step.
 */
#include "core/events/events.h"
#include "driver/player.h"
#include "meta/items/item_service.h"
#include "meta/items/player_item.h"
#include "meta/items/views/screen_item_down.h"
#include "meta/items/views/screen_item_fusion.h"
#include "meta/items/views/screen_item_upgrade.h"
#include "support/game_test.h"
#include "ui/economy/reward_screens.h"
#include "ui/windows/back_key_manager.h"
#include "ui/windows/modal_key.h"

namespace duskhold {
namespace {

using namespace test;

using RefundWindow = GameTest;

TEST_F(RefundWindow, ClosesAloneAndOnceWhenThePopUpOfItsOwnRefundIsDismissed) {
    Game::BootToHome();
    // The test presses Back later, so the tutorial flag of the back key is turned off first.
    BackKeyManager::Instance()->HaveTutorial = false;
    ItemResource bow = ItemService::AddNewItem(1001, 0, Rarity::Unique);
    ItemService::SetUpgradeRarity(bow.inventoryId, Rarity::Unique, 1);
    bow = *ItemService::GetItemResource(bow.inventoryId);

    UILoader::ShowModal(ModalKey::ItemUpgrade, ItemUpgradeProperties{bow.id, bow.inventoryId});
    Game::Until(ModalKey::ItemUpgrade);
    Player::WaitUntilReady();
    UILoader::ShowModal(ModalKey::GradeDown, ItemDownProperty{bow});
    Game::Until(ModalKey::GradeDown);
    Player::WaitUntilReady();

    // A fresh token does not belong to a refund made by this window, so the event must be ignored.
    AppBus().Emit(ScreenShowReward::ToastRewardPopSuccess, RewardToken{});
    Game::Wait(1);
    EXPECT_TRUE(Game::IsPresent(ModalKey::GradeDown)) << "another window's pop-up leaves it open";

    Player::Tap("tab_grade");
    Player::Tap("grade_down_btn");
    Game::Until(ModalKey::Toast);
    Player::WaitUntilReady();
    Player::Back();
    ASSERT_TRUE(Game::StepUntil([] { return !Game::IsPresent(ModalKey::GradeDown); }));
    // The extra wait gives a repeated close the time to reach the window beneath, which the next
    // check would notice.
    Game::Wait(1);
    EXPECT_TRUE(Game::IsPresent(ModalKey::ItemUpgrade)) << "the window under it stays";
    EXPECT_EQ(ItemService::GetUpgradeRarity(bow.inventoryId, Rarity::Unique), 0) << "the count was refunded";
}

TEST_F(RefundWindow, TheItemWindowCopesWithAnItemThatHasBeenFusedAway) {
    Game::BootToHome();
    const ItemResource bow = ItemService::AddNewItem(1001);
    UILoader::ShowModal(ModalKey::ItemUpgrade, ItemUpgradeProperties{bow.id, bow.inventoryId});
    Game::Until(ModalKey::ItemUpgrade);
    Player::WaitUntilReady();
    // Takes the item out of the module directly and then sends the fusion event by hand, so the
    // window refreshes with an inventoryId that no longer exists.
    DataPlayer::GetModule<PlayerItem>().RemoveItem(bow.inventoryId);
    AppBus().Emit(ItemInventory::FusionItemSuccess);
    Game::Step(3);
    EXPECT_TRUE(Player::Sees("That is not available."));
    EXPECT_FALSE(Game::IsPresent("upgrade_btn"));
    EXPECT_FALSE(Game::IsPresent("equip_btn"));
}

} // namespace
} // namespace duskhold
