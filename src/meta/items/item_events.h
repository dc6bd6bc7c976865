/// What the item screens announce on the application's bus, for the inventory's views and the home screen's badge.
#pragma once

#include "engine/base/event.h"

namespace duskhold::ItemInventory {

inline constexpr engine::Event<> EquipItemWeapon = "EquipItem";
/// With the upgraded item's inventory id.
inline constexpr engine::Event<int> UpgradeItemSuccess = "UpgradeItemSuccess";
inline constexpr engine::Event<> UnEquipItemInFusion = "UnEquipItemInFusion";
inline constexpr engine::Event<> EquipItemFusion = "EquipItemFusion";
inline constexpr engine::Event<> FusionItemSuccess = "FusionItemSuccess";
inline constexpr engine::Event<> MergeAllSuccess = "MergeAllSuccess";
/// Once an item's refund has been paid, before its toast shows.
inline constexpr engine::Event<> GradeDownSuccess = "GradeDownSuccess";
inline constexpr engine::Event<> LevelDownSuccess = "LevelDownSuccess";

} // namespace duskhold::ItemInventory
