/// What a player does in a battle. The hero is steered with the real stick, by a finger on the screen.
#pragma once

#include "driver/game.h"

namespace test::Battlefield {

/// Opens the stage if it is locked, starts it free of charge from any scene, and waits until the field is the player's.
void Start(int stageId);

/// Rides around what is in the way and lets go on arrival, which on a build slot opens the picker.
void Walk(std::string_view name);
void WalkTo(engine::Vec2 point);
/// Rides straight at it until a window opens, as one does when the hero rides into the story character.
void RideInto(std::string_view name, float seconds);

/// Rides at the enemy nearest to the castle and casts when it can, until the next day has come or the battle is over.
/// Answers whether that happened in time.
bool Defend(float seconds = 300);

/// Brings enemies of these kinds in at night, in a row ahead of the hero. With none, strikes down all that are there.
void BringEnemies(const std::vector<int>& enemyIds);

} // namespace test::Battlefield
