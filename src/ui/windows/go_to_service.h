/// Sends the player from a quest row or a shortcut to the feature that it names.
#pragma once

#include <functional>

#include "core/base/enums.h"

namespace duskhold {

enum class GoToType { GachaCard, GachaItem, Shop };

namespace GoToService {

/// Opens the shop, on a draw's tab if asked. In a battle it does nothing.
void Go(GoToType target);
/// Closes the top modal and opens the target. A locked feature is explained by a toast instead.
void QuestGoTo(QuestGoToType target);

} // namespace GoToService

/// A click handler.
inline std::function<void()> GoToButtonHelper(GoToType type) {
    return [type] { GoToService::Go(type); };
}

} // namespace duskhold
