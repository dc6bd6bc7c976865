/*
 * Follows one fusion from the inventory to the battlefield. A worn Common bow is fused to Rare,
 * and the attack on the equipment screen must rise by the difference of the item stats. The night
 * battle is started after that, and its hero must have the same attack as the screen.
 */
#include "battle/core/battle_manager.h"
#include "meta/items/item_fusion_service.h"
#include "meta/items/views/item_screens.h"
#include "support/battle_test.h"

namespace test {
namespace {

using namespace duskhold;

using BetterItemInBattle = BattleTest;

float StatOf(int itemId, Rarity rarity) {
    return ItemService::GetStatAtLevel(itemId, *ItemService::GetItemStat(itemId, rarity, 0), 0);
}

TEST_F(BetterItemInBattle, AFusedWeaponStrengthensTheHeroByNight) {
    constexpr int Bow = 1001;
    const ItemResource bow = ItemService::AddNewItem(Bow);
    if (const auto worn = ItemService::GetEquipped(ItemType::Weapon))
        ItemService::UnEquip(static_cast<int>(ItemType::Weapon), worn->inventoryId);
    ASSERT_TRUE(ItemService::Equip(static_cast<int>(ItemType::Weapon), bow.inventoryId));
    // Measured with the Common bow already worn, so the later difference comes from the fusion
    // alone and whatever else adds to the attack cancels out.
    const float commonPower = HeroShowStatOutGame().attack;

    ItemFusionService::EquipFusion(0, bow.inventoryId);
    ItemFusionService::EquipFusion(1, ItemService::AddNewItem(Bow).inventoryId);
    ItemFusionService::EquipFusion(2, ItemService::AddNewItem(Bow).inventoryId);
    ASSERT_TRUE(ItemFusionService::FusionSuccess());
    ASSERT_EQ(ItemService::GetEquipped(ItemType::Weapon)->rarity, Rarity::Rare) << "it stays equipped";
    // Without a real gap between the two rarities the comparison below would hold even if the
    // fusion changed nothing.
    ASSERT_GT(StatOf(Bow, Rarity::Rare), StatOf(Bow, Rarity::Common));
    EXPECT_FLOAT_EQ(HeroShowStatOutGame().attack - commonPower, StatOf(Bow, Rarity::Rare) - StatOf(Bow, Rarity::Common))
        << "the equipment screen shows the gain";

    StartBattle();
    BeginNight();
    const float attack = BattleManager::MainHero()->GetStat(RPGStatType::Attack);
    EXPECT_FLOAT_EQ(attack, HeroShowStatOutGame().attack) << "the hero fights as strong as the screen says";
    EXPECT_GT(attack, commonPower);
}

} // namespace
} // namespace test
