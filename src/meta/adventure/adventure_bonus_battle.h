/// The adventure's bonuses in its battles: the shrines owned this season and the blessings and curses of the battle's
/// slot start with the scene, in that order, and end with it.
#pragma once

#include "engine/scene/component.h"

namespace duskhold {

class AdventureBonusesInBattle final : public engine::Component {
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace duskhold
