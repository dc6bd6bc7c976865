/// What the card screens announce on the application's bus; the card faces, the slot row and the home screen's badge
/// hear it.
#pragma once

#include <functional>

#include "engine/base/event.h"

namespace duskhold {

struct CardEquipOrUnEquipDelivery {
    int index = 0;
    /// What the equip or unequip answered.
    bool isSuccess = false;
    int cardId = 0;
};

/// Offered while a card waits for a full slot to be freed: the slot's swap button runs `equip` with its index.
struct SwapCardInventoryDelivery {
    std::function<void(int index)> equip;
};

namespace CardInventory {

inline constexpr engine::Event<CardEquipOrUnEquipDelivery> EquipCard = "EquipCard";
/// Also the first half of a swap.
inline constexpr engine::Event<CardEquipOrUnEquipDelivery> UnEquipCard = "UnEquipCard";

} // namespace CardInventory
} // namespace duskhold
