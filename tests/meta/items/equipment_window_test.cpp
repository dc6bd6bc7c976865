/*
 * Plays the equipment and item upgrade windows of a booted game, checking that dots, buttons and
 * slots follow what the player owns and can pay for. Tests arrange balances and items straight
 * through MoneyService and ItemService, then open a window, wait until it is ready and tap as a
 * player would. When a balance changes under an open window, a couple of frames are stepped before
 * the widgets are read. Item levels are read back from ItemService, so a tap is judged by its
 * effect and not by its looks.
 */
#include "core/economy/money_service.h"
#include "driver/player.h"
#include "meta/items/item_service.h"
#include "meta/items/views/screen_item_upgrade.h"
#include "support/game_test.h"
#include "ui/theme/theme.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <fmt/format.h>

namespace duskhold {
namespace {

using namespace test;

using EquipmentWindow = GameTest;

// Searches by inventoryId and not by item id, so two copies of the same weapon are counted apart.
// An item drawn in several places counts once for each dot.
std::size_t DotsOn(const ItemResource& item) {
    return Game::FindAll(fmt::format("item_{}/noti", item.inventoryId)).size();
}

TEST_F(EquipmentWindow, AWornItemCarriesARedDotWhileItsNextLevelIsPaidFor) {
    Game::BootToHome();
    ItemService::EquipDefault();
    // This is a copy and keeps the old level after an upgrade, so later checks fetch the item
    // again by its inventoryId.
    const ItemResource worn = *ItemService::GetEquipped(ItemType::Weapon);
    // The same weapon at the same slot level costs the same, but it is not worn.
    const ItemResource spare = ItemService::AddNewItem(worn.id);
    // With the other scrolls at 0, no other kind of equipment can light a dot and blur the counts.
    for (const MoneyType money :
         {MoneyType::Gold, MoneyType::ArtifactScroll, MoneyType::MountScroll, MoneyType::HeroScroll})
        MoneyService::SetOne(money, 0);
    // Scrolls are given up front, so gold is the one thing still lacking.
    MoneyService::SetOne(MoneyType::WeaponScroll, 10);
    float gold = 0;
    for (const Resource& price : ItemService::GetResourceUpgrade(worn.id, ItemService::Level(worn)))
        if (price.type == ResourceType::MoneyType && price.id == static_cast<int>(MoneyType::Gold))
            gold = price.number;
    // Also stops the test if the price list names no gold, as the steps around one gold short
    // would then mean nothing.
    ASSERT_GT(gold, 0);

    UILoader::ShowModal(ModalKey::ItemInventory);
    Game::Until(ModalKey::ItemInventory);
    Player::WaitUntilReady();
    EXPECT_TRUE(Game::FindAll("noti").empty()) << "nothing is paid for yet";

    MoneyService::AddOne(MoneyType::Gold, gold - 1);
    Game::Step(2);
    EXPECT_TRUE(Game::FindAll("noti").empty()) << "one gold short";

    // This brings the balance to exactly the price, which must already be enough.
    MoneyService::AddOne(MoneyType::Gold, 1);
    Game::Step(2);
    EXPECT_EQ(Game::FindAll("slot_1/noti").size(), 1u) << "the weapon's slot";
    EXPECT_EQ(DotsOn(worn), 2u) << "its slot and its cell in the list";
    EXPECT_EQ(DotsOn(spare), 0u) << "only what is worn";
    EXPECT_TRUE(Game::FindAll("noti_equip").empty());

    // The worn item is drawn in its slot and in the list, so the path names the slot to pick one
    // of them.
    Player::Tap(fmt::format("slot_1/item_{}", worn.inventoryId));
    Game::Until(ModalKey::ItemUpgrade);
    Player::WaitUntilReady();
    Player::Tap("upgrade_btn");
    Game::Step(2);
    ASSERT_EQ(ItemService::Level(*ItemService::GetItemResource(worn.inventoryId)), 1);
    // The upgrade took the whole balance, so the next level cannot be paid for and the dot has to
    // go out.
    ASSERT_EQ(MoneyService::Balance(MoneyType::Gold), 0);
    Player::Back();
    ASSERT_TRUE(Game::StepUntil([] { return !Game::IsPresent(ModalKey::ItemUpgrade); }));
    Game::Step(2);
    EXPECT_TRUE(Game::FindAll("noti").empty()) << "the upgrade spent the gold";
    EXPECT_EQ(Game::FindAll(fmt::format("slot_1/item_{}", worn.inventoryId)).size(), 1u) << "the slot was redrawn";
}

TEST_F(EquipmentWindow, TheUpgradeButtonIsGreenOnlyWhileThePriceIsPaidFor) {
    Game::BootToHome();
    ItemService::EquipDefault();
    const ItemResource worn = *ItemService::GetEquipped(ItemType::Weapon);
    const std::vector<Resource> prices = ItemService::GetResourceUpgrade(worn.id, ItemService::Level(worn));
    ASSERT_FALSE(prices.empty());
    // Exactly the price and nothing over, so taking one away from any balance is enough to turn
    // the button grey.
    for (const Resource& price : prices)
        MoneyService::SetOne(static_cast<MoneyType>(price.id), price.number);
    // Looks the button up anew for each reading, so nothing is held across a redraw.
    const auto tone = [] { return Game::FindAll("upgrade_btn").front()->Get<Theme::TextButton>()->GetTone(); };

    UILoader::ShowModal(ModalKey::ItemUpgrade, ItemUpgradeProperties{worn.id, worn.inventoryId});
    Game::Until(ModalKey::ItemUpgrade);
    Player::WaitUntilReady();
    EXPECT_EQ(tone(), Theme::Tone::Green) << "every price is paid for";
    // One price at a time falls short while the others stay covered, so a grey button can only be
    // due to that one. Each balance is restored before the next turn.
    for (const Resource& price : prices) {
        SCOPED_TRACE(price.id);
        MoneyService::SetOne(static_cast<MoneyType>(price.id), price.number - 1);
        Game::Step(2);
        EXPECT_EQ(tone(), Theme::Tone::Grey) << "one short";
        // The level must stay 0 for the loop to go on, since the prices were read for that level.
        Player::Tap("upgrade_btn");
        Game::Step(2);
        EXPECT_EQ(ItemService::Level(*ItemService::GetItemResource(worn.inventoryId)), 0)
            << "a grey button levels nothing";
        MoneyService::SetOne(static_cast<MoneyType>(price.id), price.number);
        Game::Step(2);
        EXPECT_EQ(tone(), Theme::Tone::Green) << "paid for again";
    }
}

TEST_F(EquipmentWindow, APieceGoneFromTheInventoryLeadsToTheEquipmentDraws) {
    Game::BootToHome();
    const ItemResource spare = ItemService::AddNewItem(1000);
    UILoader::ShowModal(ModalKey::ItemUpgrade, ItemUpgradeProperties{spare.id, spare.inventoryId});
    Game::Until(ModalKey::ItemUpgrade);
    Player::WaitUntilReady();
    EXPECT_FALSE(Game::IsPresent("goto_shop_btn")) << "it is still there";
    Player::Back();
    ASSERT_TRUE(Game::StepUntil([] { return !Game::IsPresent(ModalKey::ItemUpgrade); }));
    // The item id is still valid, but the shifted inventoryId matches nothing the player holds.
    // This is how the test makes a missing piece without removing one.
    UILoader::ShowModal(ModalKey::ItemUpgrade, ItemUpgradeProperties{spare.id, spare.inventoryId + 1000});
    Game::Until(ModalKey::ItemUpgrade);
    Player::WaitUntilReady();
    EXPECT_FALSE(Game::IsPresent("fusion_btn"));
    Player::Tap("goto_shop_btn");
    Game::Until("gacha_item_page");
    EXPECT_FALSE(Game::IsPresent("goto_shop_btn")) << "the window went first";
}

TEST_F(EquipmentWindow, MergeAllAsksFirstAndMergesOnYes) {
    Game::BootToHome();
    // Three equal copies of the same rarity give the merge something to work on.
    for (int copy = 0; copy < 3; ++copy)
        ItemService::AddNewItem(1006, 0, Rarity::Common);
    // Counted with the three copies in, so any merge shows as a smaller inventory.
    const std::size_t before = ItemService::GetAllItem().size();
    UILoader::ShowModal(ModalKey::ItemInventory);
    Game::Until(ModalKey::ItemInventory);
    Player::WaitUntilReady();
    Player::Tap("merge_all_btn");
    Game::Until(ModalKey::MergeAllConfirm);
    Player::WaitUntilReady();
    EXPECT_EQ(ItemService::GetAllItem().size(), before) << "nothing merges before the answer";
    Player::Tap("yes_btn");
    // Waits for the inventory to shrink without fixing by how much, so other items that merge
    // along with the copies do no harm.
    ASSERT_TRUE(Game::StepUntil([&] { return ItemService::GetAllItem().size() < before; }));
}

} // namespace
} // namespace duskhold
