/*
 * Checks the inventory, the level of each equipment slot, the price of a level and the refunds.
 * Most tests act through ItemService or ItemDownService and then read back the items, the money
 * balances and the notices. Two kinds of number run through the calls: an item id such as 1001
 * names the sort of item, while an inventoryId names one owned item. A new player's three items
 * have the inventory ids 0, 1 and 2, and several tests use these directly.
 */
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/text/localization.h"
#include "meta/campaign/feature_service.h"
#include "meta/items/item_down_service.h"
#include "meta/items/item_service.h"
#include "meta/items/player_item.h"
#include "meta/quests/quest_service.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using testing::ElementsAre;

// Gives the live module by reference, so a change made here, such as RemoveItem, shows in what
// ItemService returns.
PlayerItem& Inventory() {
    return DataPlayer::GetModule<PlayerItem>();
}

// Keeps the order of its input, so a comparison with ElementsAre checks the sorting as well as the
// content.
std::vector<int> Ids(const std::vector<ItemResource>& items) {
    std::vector<int> ids;
    for (const ItemResource& item : items)
        ids.push_back(item.id);
    return ids;
}

/// Notices that the player would see.
std::vector<std::string>& Notices() {
    // The list is static, so the notification hook can write to it after this function has
    // returned. The hook is set by calling Notices, and earlier texts stay in the list, so a test
    // calls Notices().clear() before the part it checks.
    static std::vector<std::string> notices;
    CoreLinks::Windows().showNotification = [](const std::string& text) { notices.push_back(text); };
    return notices;
}

TEST(Inventory, ANewPlayerOwnsAWeaponAMountAndAHeroAndWearsNothing) {
    const std::vector<ItemResource> items = ItemService::GetAllItem();
    EXPECT_THAT(Ids(items), ElementsAre(1001, 3000, 4000));
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(items[index].inventoryId, index);
        EXPECT_EQ(items[index].rarity, Rarity::Common);
        EXPECT_FALSE(items[index].isEquipInventory);
    }
    // The ids 0 to 2 are taken, so this is the next one to hand out. It does not fall when item 1
    // is removed, which is why the new item gets 3 and not the freed 1.
    EXPECT_EQ(Inventory().dataBase.inventoryIdMax, 3);
    EXPECT_TRUE(ItemService::GetAllItemEquips().empty());

    Inventory().RemoveItem(1);
    EXPECT_EQ(ItemService::AddNewItem(2001).inventoryId, 3) << "an inventory id is never used twice";
}

TEST(Inventory, PutsTheEquippedFirstAndTheStonesLast) {
    const int stone = ItemService::AddNewItem(5001, 0, Rarity::Divine).inventoryId;
    ItemService::AddNewItem(1003, 0, Rarity::Divine);
    ItemService::AddNewItem(1002, 0, Rarity::Rare);
    ItemService::AddNewItem(1000, 0, Rarity::Rare);
    ItemService::Equip(3, 1);
    // The worn Common mount leads, then come the Divine 1003, the Rares 1000 and 1002 and the
    // Commons 1001 and 4000, with equal rarities ordered by id. The stone comes last although it
    // is Divine.
    EXPECT_THAT(Ids(ItemService::GetAllItem()), ElementsAre(3000, 1003, 1000, 1002, 1001, 4000, 5001));
    // Being equipped outweighs being a stone: 5001 moves ahead of the unworn items but stays
    // behind the worn mount.
    ItemService::Equip(5, stone);
    EXPECT_THAT(Ids(ItemService::GetAllItem()), ElementsAre(3000, 5001, 1003, 1000, 1002, 1001, 4000));

    // Seven items and four more make 11, which fill rows of five as 5, 5 and 1. The four new ones
    // are the only artifacts, so that filter gives them in a single row.
    for (int more = 0; more < 4; ++more)
        ItemService::AddNewItem(2001);
    std::vector<std::size_t> rows;
    for (const auto& row : ItemService::GetAllItemWithFilter(ItemFilter::All))
        rows.push_back(row.size());
    EXPECT_THAT(rows, ElementsAre(5, 5, 1));
    EXPECT_EQ(ItemService::GetAllItemWithFilter(ItemFilter::Artifact).front().size(), 4u);
}

TEST(Inventory, TheDefaultEquipmentFillsOnlyFreeSlotsAndNeverWithAStone) {
    // The Legendary stone outranks the weapons and must still not be chosen. The Divine mount
    // added below outranks the worn Epic one and must not replace it.
    ItemService::AddNewItem(5001, 0, Rarity::Legendary);
    ItemService::AddNewItem(1005, 0, Rarity::Rare);
    const int mount = ItemService::AddNewItem(3001, 0, Rarity::Epic).inventoryId;
    ItemService::Equip(3, mount);
    ItemService::AddNewItem(3002, 0, Rarity::Divine);
    Notices().clear();

    ItemService::EquipDefault();
    EXPECT_EQ(ItemService::GetCurrentWeaponPick(), 1005) << "the best of its type";
    EXPECT_EQ(ItemService::GetHorsePick(), 3001);
    EXPECT_EQ(ItemService::GetHeroPick(), 4000);
    EXPECT_EQ(ItemService::GetItemTypeEquip(5), 5);
    // The taken mount slot is passed over silently, whereas a direct Equip on a taken slot tells
    // the player.
    EXPECT_THAT(Notices(), testing::IsEmpty());

    EXPECT_FALSE(ItemService::Equip(1, 0)) << "the slot is taken";
    // No item has the inventoryId 99. This refusal and the one above each leave the same text, so
    // it is expected twice.
    EXPECT_FALSE(ItemService::UnEquip(1, 99));
    EXPECT_THAT(Notices(),
                ElementsAre(Localization::Get("common", "equip_fail"), Localization::Get("common", "equip_fail")));
}

TEST(Inventory, ALevelBelongsToTheSlotAndEndsAtTheItemsCap) {
    QuestService::SyncQuest();
    const ItemResource weapon = *ItemService::GetItemResource(0);
    const int levels = DataManager::ItemUpgrades().GetLevelMax(weapon.id);
    // Levels count from 0, so the last one is levels - 1. Starting at levels - 2 leaves room for
    // exactly one upgrade, and the next is refused.
    ItemService::SetLevel(weapon, levels - 2);
    EXPECT_TRUE(ItemService::CanUpgrade(weapon.inventoryId));
    EXPECT_TRUE(ItemService::UpgradeItem(weapon));
    EXPECT_TRUE(ItemService::IsLevelMax(weapon.inventoryId));
    EXPECT_FALSE(ItemService::UpgradeItem(weapon));
    EXPECT_EQ(QuestService::GetProgress(QuestLocation::Achievement, 228)->state, QuestState::Done)
        << "the quests hear the level as it is shown";

    const ItemResource other = ItemService::AddNewItem(1002);
    // The 1002 was never upgraded itself, yet it reports the level reached with the other weapon,
    // because the two share a slot.
    EXPECT_EQ(ItemService::Level(other), levels - 1);
    EXPECT_FALSE(ItemService::CanUpgrade(other.inventoryId));
    EXPECT_FALSE(ItemService::CanUpgrade(5001)) << "an absent item";
    // Here 5001 is an item id followed by a level, while in the line above it is an inventoryId
    // that nobody owns.
    EXPECT_TRUE(ItemService::IsLevelMax(5001, 0)) << "an item without an upgrade row has one level";
}

// The window offers the level-up where the item may rise, and its press buys it: the price goes only with a level.
TEST(Inventory, AnUpgradeIsPaidForOnlyWhenTheSlotRisesByIt) {
    ItemUpgradeCollection table = DataManager::ItemUpgrades();
    // The row of 1001 stays but loses its prices, and the edited copy then replaces the whole
    // table. This gives a weapon whose next level cannot be priced.
    std::ranges::find(table.dataGroups, 1001, &ItemUpgradeConfig::id)->container.clear();
    ResLoader::Replace(std::move(table));
    const ItemResource weapon = *ItemService::GetItemResource(0);
    const ItemResource mount = *ItemService::GetItemResource(1);
    const ItemResource stone = ItemService::AddNewItem(5001);
    ASSERT_EQ(mount.id, 3000);
    // Takes every currency used for upgrades, so a charge in the wrong one shows up as well.
    const auto balances = [] {
        std::map<MoneyType, float> all;
        for (const MoneyType money : {MoneyType::Gold, MoneyType::Gem, MoneyType::WeaponScroll,
                                      MoneyType::ArtifactScroll, MoneyType::MountScroll, MoneyType::HeroScroll})
            all[money] = MoneyService::Balance(money);
        return all;
    };
    const auto rich = [] {
        MoneyService::SetOne(MoneyType::Gold, 100000);
        MoneyService::SetOne(MoneyType::MountScroll, 1000);
    };
    const auto lastLevel = [&] { ItemService::SetLevel(mount, DataManager::ItemUpgrades().GetLevelMax(mount.id) - 1); };
    struct Case {
        const char* what;
        int inventoryId;
        std::function<void()> before;
        bool offered;
        bool bought;
    };
    // The cases run in order on the same inventory and money. The one at the last level sets no
    // money and lives on what the paid case left over, so its refusal comes from the level and not
    // from a lack of gold.
    for (const Case& each : std::vector<Case>{
             {"short of gold", mount.inventoryId, [] { MoneyService::SetOne(MoneyType::Gold, 0); }, true, false},
             {"paid for", mount.inventoryId, rich, true, true},
             {"at its last level", mount.inventoryId, lastLevel, false, false},
             {"without a price for its next level", weapon.inventoryId, rich, false, false},
             {"a stone", stone.inventoryId, rich, false, false},
             {"not in the inventory", 99, rich, false, false},
         }) {
        SCOPED_TRACE(each.what);
        each.before();
        Notices().clear();
        // For the inventoryId 99 this is empty. The level then counts as 0 and the check of the
        // level is skipped.
        const std::optional<ItemResource> item = ItemService::GetItemResource(each.inventoryId);
        const int level = item ? ItemService::Level(*item) : 0;
        // Recorded before the purchase, and the price is taken at the current level, because a
        // bought level changes both.
        std::map<MoneyType, float> expected = balances();
        if (each.bought)
            for (const Resource& part : ItemService::GetResourceUpgrade(item->id, level))
                expected[static_cast<MoneyType>(part.id)] -= part.number;

        EXPECT_EQ(ItemService::CanUpgrade(each.inventoryId), each.offered);
        EXPECT_EQ(ItemService::BuyUpgrade(each.inventoryId), each.bought);
        EXPECT_EQ(balances(), expected);
        if (item)
            EXPECT_EQ(ItemService::Level(*item), level + (each.bought ? 1 : 0));
        // Only the case short of gold is offered and then not bought, so it alone gives a notice.
        // The other refusals are silent.
        EXPECT_EQ(Notices().size(), each.offered && !each.bought ? 1u : 0u) << "a shortfall is told";
    }
}

TEST(Inventory, TheRedDotShowsAnAffordableLevelOfWhatIsWornOnceItemsAreOpen) {
    // The dot needs a worn item whose next level can be paid for and the unlocked feature.
    // Equipment and money are set up first, so the unlock alone turns it on.
    ItemService::EquipDefault();
    MoneyService::SetOne(MoneyType::Gold, 1000);
    MoneyService::SetOne(MoneyType::MountScroll, 1);
    EXPECT_FALSE(ItemService::IsNotification()) << "the feature is locked";
    FeatureService::SetUnlockFeature(FeatureType::ItemEquipment);
    EXPECT_TRUE(ItemService::IsNotification());
    // One gold less than the 100 that a first level costs.
    MoneyService::SetOne(MoneyType::Gold, 99);
    EXPECT_FALSE(ItemService::IsNotification());
}

TEST(Inventory, AnItemsOwnRedDotNeedsItWornAndBelowItsLastLevel) {
    ItemService::EquipDefault();
    MoneyService::SetOne(MoneyType::Gold, 100000);
    MoneyService::SetOne(MoneyType::WeaponScroll, 1000);
    const ItemResource weapon = *ItemService::GetEquipped(ItemType::Weapon);
    EXPECT_TRUE(ItemService::IsItemNotification(weapon.inventoryId)) << "no cell is seen while equipment is locked";
    // The new item has the same id and so the same slot level as the worn one, which leaves
    // wearing it as the only difference.
    EXPECT_FALSE(ItemService::IsItemNotification(ItemService::AddNewItem(weapon.id).inventoryId)) << "not worn";
    ItemService::SetLevel(weapon, DataManager::ItemUpgrades().GetLevelMax(weapon.id) - 1);
    EXPECT_FALSE(ItemService::IsItemNotification(weapon.inventoryId)) << "at its last level";
    EXPECT_FALSE(ItemService::IsItemNotification(GameConstant::NULL_NUMBER));
}

// The second argument is the level the item has now, so 0 prices the step to level 1 and 2 the
// step to level 3. Gold comes first in the list, the scroll of the item's type after it.
TEST(Inventory, PricesALevelByItsFormula) {
    const std::vector<Resource> first = ItemService::GetResourceUpgrade(2001, 0);
    const std::vector<Resource> third = ItemService::GetResourceUpgrade(2001, 2);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].number, 100);
    EXPECT_EQ(third[0].number, 200);
    EXPECT_EQ(first[1].id, static_cast<int>(MoneyType::ArtifactScroll));
    EXPECT_EQ(third[1].number, 2);
}

TEST(Refunds, AGradeRefundPaysTwoStonesForEachCountAndKeepsTheRarity) {
    const int artifact = ItemService::AddNewItem(2003, 3, Rarity::Legendary).inventoryId;
    // Only the count of the current rarity is refunded: 2 counts at two stones each give 4. The
    // count recorded for Unique pays nothing and stays.
    ItemService::SetUpgradeRarity(artifact, Rarity::Legendary, 2);
    ItemService::SetUpgradeRarity(artifact, Rarity::Unique, 1);
    int done = 0;
    // The listener is bound to this object and writes to done, which is declared earlier and
    // therefore outlives it.
    const engine::Lifetime listening;
    AppBus().Listen(ItemInventory::GradeDownSuccess, &listening, [&] { ++done; });
    const float gold = MoneyService::Balance(MoneyType::Gold);

    EXPECT_TRUE(ItemDownService::CanGradeDown(artifact));
    EXPECT_EQ(ItemDownService::GetGradeDownReward(artifact).resNumber, 4);
    ItemDownService::OnGradeDown(artifact);
    EXPECT_EQ(done, 1);
    const ItemResource after = *ItemService::GetItemResource(artifact);
    EXPECT_EQ(after.rarity, Rarity::Legendary);
    EXPECT_EQ(after.GetUpgradeCount(), 0);
    EXPECT_EQ(after.upgradeRarityDict.ValueOr(static_cast<int>(Rarity::Unique)), 1);
    EXPECT_EQ(after.level, 0);
    EXPECT_EQ(std::ranges::count(Ids(ItemService::GetItemWithType(ItemType::Stone)), 5002), 4);
    EXPECT_TRUE(ItemService::IsHave(5002, Rarity::Legendary));
    // The steps from level 0, 1 and 2 cost 100, 145 and 200 gold, so level 3 returns 445.
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), gold + 100 + 145 + 200) << "and the three levels it had";
    EXPECT_FALSE(ItemDownService::CanGradeDown(artifact));
    EXPECT_FALSE(ItemDownService::CanLevelDown(artifact));
}

TEST(Refunds, AnOldSaveLosesItsItemLevelsOnceForOneMergedRefund) {
    const int weapon = ItemService::AddNewItem(1002, 3).inventoryId;
    const int artifact = ItemService::AddNewItem(2001, 2).inventoryId;
    const std::vector<Reward> refund = ItemService::Init();
    ASSERT_EQ(refund.size(), 3u);
    EXPECT_TRUE(refund[0].Is(MoneyType::Gold));
    // The weapon at level 3 returns 100 + 145 + 200 = 445 gold and the artifact at level 2 returns
    // 100 + 145 = 245. Both go into one entry of 690, while the scrolls stay apart by kind.
    EXPECT_EQ(refund[0].resNumber, 445 + 245);
    EXPECT_TRUE(refund[1].Is(MoneyType::WeaponScroll));
    EXPECT_EQ(refund[1].resNumber, 1 + 2 + 2);
    EXPECT_TRUE(refund[2].Is(MoneyType::ArtifactScroll));
    EXPECT_EQ(refund[2].resNumber, 1 + 2);
    for (const int item : {weapon, artifact})
        EXPECT_EQ(ItemService::GetItemResource(item)->level, 0);
    EXPECT_THAT(DataPlayer::GetModule<PlayerItemLevel>().dataBase.levelSlot.size(), 4u);
    // The first call set the item levels to 0, so there is nothing left to refund. Otherwise each
    // start would pay again.
    EXPECT_TRUE(ItemService::Init().empty());
}

} // namespace
} // namespace test
