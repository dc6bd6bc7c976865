/// The two refunds of what was put into an item: its upgrade counts, for stones, and the levels that it had of its own
/// before levels belonged to the slots, for their price. Nothing happens for an absent item.
#pragma once

#include <vector>

#include "core/economy/resource.h"
#include "engine/base/event.h"

namespace duskhold::ItemDownService {

bool CanGradeDown(int inventoryId);
int GetGradeDownCount(int inventoryId);
/// Two stones of the item's type for each count. They are paid at the item's rarity.
Reward GetGradeDownReward(int inventoryId);
/// Also refunds the item's own levels, and shows what was paid. The item keeps its rarity.
void OnGradeDown(int inventoryId);

bool CanLevelDown(int inventoryId);
std::vector<Reward> GetLevelDownReward(int inventoryId);
void OnLevelDown(int inventoryId, bool isShowPopup);
/// Takes the levels away and answers the refund, without granting it.
std::vector<Reward> OnLevelDownForOldUser(int inventoryId);

} // namespace duskhold::ItemDownService

namespace duskhold::ItemInventory {

/// Once an item's refund has been paid, before its toast shows.
inline constexpr engine::Event<> GradeDownSuccess = "GradeDownSuccess";
inline constexpr engine::Event<> LevelDownSuccess = "LevelDownSuccess";

} // namespace duskhold::ItemInventory
