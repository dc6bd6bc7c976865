/*
 * Exercises item fusion through its service: which items may feed a main item, what a fusion turns
 * it into, and what merging the whole inventory reports. Add puts an item into the inventory, and
 * Fuse fills slots 0 to 2 and then carries the fusion out. The ItemResource values held here are
 * copies, so they go stale once the stored item changes and must be read again by inventoryId. The
 * last test also follows the results of a merge into the quest progress.
 */
#include "meta/items/item_fusion_service.h"

#include "meta/quests/player_quests.h"
#include "meta/quests/quest_config.h"
#include "meta/quests/quest_service.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

namespace Fusion = ItemFusionService;
using enum Rarity;

// The count can be set only once the item has an inventoryId, so it comes after AddNewItem. The
// item is then read again, because the first copy was taken before the count was stored.
ItemResource Add(int id, Rarity rarity, int count = 0) {
    ItemResource item = ItemService::AddNewItem(id, 0, rarity);
    if (count > 0)
        ItemService::SetUpgradeRarity(item.inventoryId, rarity, count);
    return *ItemService::GetItemResource(item.inventoryId);
}

// Reads the stored state again for a copy taken before a change such as Equip. The item must still
// be in the inventory, since the result is dereferenced.
ItemResource Fresh(const ItemResource& item) {
    return *ItemService::GetItemResource(item.inventoryId);
}

// Slot 0 takes the main item, slots 1 and 2 its foods. A refused slot is reported but does not end
// the test, so the caller still gets the optional and has to check it before use.
std::optional<ItemResource> Fuse(const ItemResource& main, const ItemResource& a, const ItemResource& b) {
    EXPECT_TRUE(Fusion::EquipFusion(0, main.inventoryId));
    EXPECT_TRUE(Fusion::EquipFusion(1, a.inventoryId));
    EXPECT_TRUE(Fusion::EquipFusion(2, b.inventoryId));
    return Fusion::FusionSuccess();
}

TEST(Fusion, ThreeCopiesBelowUniqueMakeOneOfTheNextRarity) {
    const ItemResource main = Add(1001, Common), a = Add(1001, Common), b = Add(1001, Common);
    EXPECT_FALSE(Fusion::CanFusionItem(main, {a})) << "one food is not enough";
    EXPECT_FALSE(Fusion::CanFusionItem(main, {a, Add(1002, Common)})) << "not a copy";
    const auto result = Fuse(main, a, b);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rarity, Rare);
    // The main item is raised in place and keeps its inventoryId, while both foods leave the
    // inventory.
    EXPECT_EQ(result->inventoryId, main.inventoryId);
    EXPECT_FALSE(ItemService::GetItemResource(a.inventoryId));
    EXPECT_FALSE(ItemService::GetItemResource(b.inventoryId));
    EXPECT_EQ(Fusion::GetItemTypeEquipInfusion(), 0) << "the slots are empty again";
}

TEST(Fusion, FromUniqueUpCountsFillBeforeTheRarityRises) {
    const ItemResource main = Add(1001, Unique);
    struct Case {
        ItemResource food;
        bool fits;
    };
    // Against a Unique 1001 with no count, another weapon and a stone of the same rarity fit. The
    // other three each break one condition: another type of item, another rarity, or a count of
    // its own.
    for (const Case& c : {Case{Add(1003, Unique), true}, Case{Add(5001, Unique), true}, Case{Add(2001, Unique), false},
                          Case{Add(1003, Legendary), false}, Case{Add(1003, Unique, 1), false}})
        EXPECT_EQ(Fusion::IsFoodForMainItem(main, c.food), c.fits)
            << c.food.id << " " << engine::EnumName(c.food.rarity);

    // Each fusion with two foods adds one to the count: 0 to 1, then 1 to 2. The result of the
    // first is passed on as the main item of the next, as main still holds the state before both.
    auto result = Fuse(main, Add(1003, Unique), Add(5001, Unique));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rarity, Unique);
    EXPECT_EQ(result->GetUpgradeCount(), 1);
    result = Fuse(*result, Add(1005, Unique), Add(1006, Unique));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetUpgradeCount(), 2) << "full";

    EXPECT_FALSE(Fusion::IsFoodForMainItem(*result, Add(1003, Unique))) << "a full item takes only copies";
    // At count 2 the 1003 that fitted before is refused, and two copies of 1001 lift the item from
    // Unique to Legendary, where the count starts again at 0.
    result = Fuse(*result, Add(1001, Unique), Add(1001, Unique));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rarity, Legendary);
    EXPECT_EQ(result->GetUpgradeCount(), 0);
    EXPECT_EQ(result->upgradeRarityDict.ValueOr(static_cast<int>(Unique)), 2) << "the old count stays recorded";
}

TEST(Fusion, RefusesAnEndedItemAStoneAsMainAndAnEquippedFood) {
    // Divine with a count of 3 is the end of the ladder, so even exact copies are refused as food.
    const ItemResource ended = Add(1001, Divine, 3);
    EXPECT_FALSE(Fusion::IsFoodForMainItem(ended, Add(1001, Divine)));
    EXPECT_FALSE(Fusion::CanFusionItem(ended, {Add(1001, Divine), Add(1001, Divine)}));
    EXPECT_TRUE(Fusion::IsEnded(ended.inventoryId));

    EXPECT_FALSE(Fusion::EquipFusion(0, Add(5001, Rare).inventoryId)) << "a stone is never the main item";

    const ItemResource main = Add(3004, Common), food = Add(3004, Common), equipped = Add(3004, Common);
    // Equip fails on a taken slot, so a mount that is already worn has to come off first.
    if (const auto mount = ItemService::GetEquipped(ItemType::Mount))
        ItemService::UnEquip(static_cast<int>(ItemType::Mount), mount->inventoryId);
    ASSERT_TRUE(ItemService::Equip(static_cast<int>(ItemType::Mount), equipped.inventoryId));
    // The local copy of the worn mount predates Equip, so Fresh fetches the state that says it is
    // equipped.
    EXPECT_FALSE(Fusion::CanFusionItem(main, {food, Fresh(equipped)}));
    for (const auto& row : Fusion::GetFoodItemWithFusion(main.inventoryId))
        for (const ItemResource& candidate : row)
            EXPECT_NE(candidate.inventoryId, equipped.inventoryId);
}

TEST(Fusion, MergeAllRaisesCopiesInPasses) {
    // Nine Commons give three Rares in one pass, and these give one Epic in the next, so the
    // results of a pass feed the one after it.
    for (int copy = 0; copy < 9; ++copy)
        Add(1006, Common);
    for (int copy = 0; copy < 3; ++copy)
        Add(5002, Rare);
    ASSERT_TRUE(Fusion::CanMergeAll());
    const std::vector<Reward> rewards = Fusion::MergeAll();

    int epics = 0, stones = 0, left = 0;
    for (const ItemResource& item : ItemService::GetAllItem()) {
        // The comma keeps both counts under the one condition: left counts the remaining 1006
        // items of whatever rarity, epics only the Epic ones. Both being 1 shows that no Common or
        // Rare was left over.
        if (item.id == 1006)
            ++left, epics += item.rarity == Epic;
        if (item.id == 5002)
            stones += item.rarity == Epic;
    }
    EXPECT_EQ(left, 1);
    EXPECT_EQ(epics, 1);
    EXPECT_EQ(stones, 1);
    ASSERT_EQ(rewards.size(), 5u) << "three rare weapons, an epic stone, then the epic weapon";
    EXPECT_EQ(rewards.back().resRarity, Epic);
    EXPECT_FALSE(Fusion::CanMergeAll());
}

TEST(Fusion, MergeAllTellsTheRarityQuestOnceForEachMergedItem) {
    QuestService::SyncQuest();
    // The shipped rarity achievements finish at their first step; this one counts every step from Rare up.
    auto& quests = const_cast<BaseQuestCollection&>(DataManager::Quests(QuestLocation::Achievement));
    // The row is changed in place through the reference, so the quest code reads the raised
    // requirement. The two assertions stop the test if row 232 is gone or has another subject.
    const auto row = std::ranges::find(quests.dataGroups, 232, &BaseQuestData::id);
    ASSERT_NE(row, quests.dataGroups.end());
    ASSERT_EQ(row->type, SubjectType::EquipmentReachRarity);
    row->required = 100;

    for (int copy = 0; copy < 9; ++copy)
        Add(1006, Common);
    // Nine Commons make 3 Rares and 1 Epic, so 4 rewards, and the quest must have moved by the
    // same 4.
    ASSERT_EQ(Fusion::MergeAll().size(), 4u);
    EXPECT_EQ(QuestService::GetProgress(QuestLocation::Achievement, 232)->progress, 4)
        << "three rare weapons and one epic, and no word of the foods";
    EXPECT_EQ(QuestService::GetProgress(QuestLocation::Achievement, 233)->state, QuestState::Done)
        << "the epic reached";
    EXPECT_EQ(QuestService::GetProgress(QuestLocation::Achievement, 235)->state, QuestState::Doing)
        << "no hero was merged";
}

} // namespace
} // namespace duskhold
