/*
 * Plays the fusion window by taps and compares what it shows with the inventory behind it. Each
 * test boots to the home screen, adds its items and only then calls Open, so that the window lists
 * them. Cells are picked one at a time by TapFirstCell, which relies on the order in which the
 * inventory offers its items.
 */
#include "engine/ui/views.h"
#include "meta/items/item_fusion_service.h"
#include "support/game_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using namespace test;

class FusionWindow : public GameTest {
protected:
    static void Open() {
        UILoader::ShowModal(ModalKey::ItemFusion);
        Game::Until(ModalKey::ItemFusion);
        Player::WaitUntilReady();
    }

    /// The inventory offers its best first, so a new item of a high rarity is the first cell.
    static void TapFirstCell() {
        Player::Tap("cell");
        // The steps let the window react to the pick before the next tap looks for a cell.
        Game::Step(2);
    }
};

TEST_F(FusionWindow, PreviewsAndToastsTheCountThatAFusionFromUniqueUpGives) {
    Game::BootToHome();
    ItemResource bow = ItemService::AddNewItem(1001, 0, Rarity::Unique);
    for (int food = 0; food < 2; ++food)
        ItemService::AddNewItem(1001, 0, Rarity::Unique);
    Open();

    // The first pick becomes the main item and the next two its foods. The final checks read bow
    // by its own inventoryId, so they rely on the bow added first being the first cell.
    for (int pick = 0; pick < 3; ++pick)
        TapFirstCell();
    EXPECT_TRUE(Player::Sees("Unique > Unique +1")) << Player::Look();
    Player::Tap("fuse_btn");
    Game::Until(ModalKey::Toast);
    Player::WaitUntilReady();
    for (const auto& frame : Game::FindAll("rarity_frame"))
        EXPECT_NE(frame->Get<engine::Image>()->GetPicture().Path(), "Graphics/IconRarity/icon_rarity_4")
            << "nothing became legendary";
    bow = *ItemService::GetItemResource(bow.inventoryId);
    EXPECT_EQ(bow.rarity, Rarity::Unique);
    EXPECT_EQ(bow.GetUpgradeCount(), 1);
}

TEST_F(FusionWindow, AnItemThatCanRiseNoFurtherCanBeTakenOutForTheWholeInventory) {
    Game::BootToHome();
    const ItemResource ended = ItemService::AddNewItem(1001, 0, Rarity::Divine);
    ItemService::SetUpgradeRarity(ended.inventoryId, Rarity::Divine, 3);
    ASSERT_TRUE(ItemFusionService::IsEnded(ended.inventoryId));
    // Counted before the window opens, as the number of cells that must return when the item is
    // taken out.
    const std::size_t owned = ItemService::GetAllItem().size();
    Open();

    TapFirstCell();
    EXPECT_TRUE(Player::Sees("Divine - Max")) << Player::Look();
    EXPECT_FALSE(Game::IsPresent("fuse_btn"));
    EXPECT_TRUE(Game::FindAll("cell").empty()) << "nothing can feed it";

    Player::Tap("item");
    Game::Step(2);
    EXPECT_TRUE(Player::Sees("Pick an item to improve."));
    EXPECT_EQ(Game::FindAll("cell").size(), owned) << "the whole inventory is offered again";
}

} // namespace
} // namespace duskhold
