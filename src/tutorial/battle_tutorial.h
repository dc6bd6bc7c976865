/// What the tutorial tells the hero on the battle's bus while it leads the first battles.
#pragma once

#include "engine/base/event.h"

namespace duskhold::BattleTutorial {

/// The hero leaves the choice of targets to the tutorial, until `EndCampaignTutorial`.
inline constexpr engine::Event<> CampaignTutorial = "CampaignTutorial";
/// The hero's range has changed: it measures it again.
inline constexpr engine::Event<> UpdateRadius = "UpdateRadius";

} // namespace duskhold::BattleTutorial
