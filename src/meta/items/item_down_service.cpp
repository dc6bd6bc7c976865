/*
 * Undoes what was invested in one item and pays it back. A grade-down adds the stones, clears the
 * count and then refunds the item's own levels too; a level-down does only the last. Both go
 * through OnLevelDownForOldUser, which works out the price before it sets the level to 0, so a
 * second call finds no levels left to refund.
 */
#include "meta/items/item_down_service.h"

#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "meta/items/item_service.h"
#include "meta/items/player_item.h"

namespace duskhold::ItemDownService {
namespace {

// A fusion that adds a count eats two foods, so this gives back as many items as went in.
constexpr int stonesPerCount = 2;

/// An item with nothing to refund when it is absent.
ItemResource ItemOf(int inventoryId) {
    return ItemService::GetItemResource(inventoryId).value_or(ItemResource{});
}

std::vector<Reward> RefundLevels(int inventoryId, bool isShowPopup) {
    // The levels are already gone and saved when the rewards are granted, since the argument is
    // evaluated first.
    return RewardsService::RecieveManyRewards(
        OnLevelDownForOldUser(inventoryId),
        {.source = "ItemDownService", .sourceId = "ItemDownService", .showPopup = isShowPopup});
}

} // namespace

bool CanGradeDown(int inventoryId) {
    return GetGradeDownCount(inventoryId) != 0;
}

int GetGradeDownCount(int inventoryId) {
    return ItemOf(inventoryId).GetUpgradeCount();
}

Reward GetGradeDownReward(int inventoryId) {
    const ItemResource item = ItemOf(inventoryId);
    return {ResourceType::Item, ItemService::GetSpecialUpgradeItem(item.id),
            static_cast<float>(stonesPerCount * item.GetUpgradeCount())};
}

void OnGradeDown(int inventoryId) {
    const std::optional<ItemResource> item = ItemService::GetItemResource(inventoryId);
    if (!item)
        return;
    // Has to be worked out before the count is cleared, or it would come to 0 stones.
    Reward stones = GetGradeDownReward(inventoryId);
    stones.resRarity = item->rarity;
    for (int stone = 0; stone < stonesPerCount * item->GetUpgradeCount(); ++stone)
        ItemService::AddNewItem(stones.resId, 0, stones.resRarity);
    // Only the count of the current rarity is cleared.
    ItemService::SetUpgradeRarity(inventoryId, item->rarity, 0);

    // No popup here, because the toast below shows the levels' refund together with the stones.
    std::vector<Reward> shown = RefundLevels(inventoryId, false);
    shown.insert(shown.begin(), stones);
    AppBus().Emit(ItemInventory::GradeDownSuccess);
    RewardsService::ShowToast(std::move(shown));
}

bool CanLevelDown(int inventoryId) {
    return ItemOf(inventoryId).level > 0;
}

std::vector<Reward> GetLevelDownReward(int inventoryId) {
    const ItemResource item = ItemOf(inventoryId);
    std::vector<Resource> paid;
    // Prices are indexed by the level they start from: level 3 sums those of 0, 1 and 2.
    for (int level = 0; level < item.level; ++level)
        std::ranges::copy(ItemService::GetResourceUpgrade(item.id, level), std::back_inserter(paid));
    return RewardsService::FixDuplicateRewards(RewardsService::GetRewardFromResource(paid));
}

void OnLevelDown(int inventoryId, bool isShowPopup) {
    if (!ItemService::GetItemResource(inventoryId))
        return;
    RefundLevels(inventoryId, isShowPopup);
    AppBus().Emit(ItemInventory::LevelDownSuccess);
}

std::vector<Reward> OnLevelDownForOldUser(int inventoryId) {
    std::vector<Reward> refund = GetLevelDownReward(inventoryId);
    auto& inventory = DataPlayer::GetModule<PlayerItem>();
    if (ItemResource* item = inventory.GetItem(inventoryId)) {
        item->level = 0;
        inventory.Save();
    }
    return refund;
}

} // namespace duskhold::ItemDownService
