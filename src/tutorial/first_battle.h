/// What the tutorial's first battle does to the battle itself, whatever its pointers and words show: the stage counts
/// as played from the welcome on, and the first fight is fought against goblins who stand still, by a hero made
/// stronger for them.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace duskhold::FirstBattle {

/// The goblin of the first fight.
inline constexpr int FirstFoe = 11000;
/// What the hero gains for the first fight.
inline constexpr float AttackBoost = 10;
inline constexpr float RangeBoost = 4;

/// The welcome is over as soon as it is shown, and from then on the stage counts as played and not won, so that the
/// player who leaves comes back to it.
void Welcome();

/// There is a hero, and a place for the goblins.
bool CanBeginFight(const std::vector<engine::Vec2>& spawns);
/// The goblins come at `spawns`, and the hero, made stronger, joins the fight. False, doing nothing, when it cannot
/// begin.
bool BeginFight(const std::vector<engine::Vec2>& spawns);
/// From `BeginFight` until the fight is won or called off.
bool IsFighting();
/// Once a frame while it lasts: the goblins stand and wait for the hero. Answers true once the last of them has
/// fallen: the fight is won, and over.
bool HoldFoes();
/// Strikes down the goblins that still stand and takes the hero's strength back.
void EndFight();
/// The battle ends while the fight lasts: the hero chooses his targets again.
void Abandon();

} // namespace duskhold::FirstBattle

namespace duskhold::BattleTutorial {

inline constexpr engine::Event<> EndCampaignTutorial = "EndCampaignTutorial";

} // namespace duskhold::BattleTutorial
