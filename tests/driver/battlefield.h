/// What a player does in a battle. The hero is steered with the real stick, by a finger on the screen.
#pragma once

#include "battle/story/story_config.h"
#include "driver/game.h"

namespace duskhold {
class StoryBase;
}

namespace test::Battlefield {

/// Opens the stage if it is locked, starts it free of charge from any scene, and waits until the field is the player's.
void Start(int stageId);

/// Rides around what is in the way and lets go on arrival, which on a build slot opens the picker.
void Walk(std::string_view name);
void WalkTo(engine::Vec2 point);
/// Rides straight at it until a window opens, as one does when the hero rides into the story character.
void RideInto(std::string_view name, float seconds);

/// Rides at the enemy nearest to the castle of those on the screen and casts when it can; with none on the screen,
/// rides at the nearest to the castle of all, as a player who looks round the map finds it. It keeps on until the next
/// day has come or the battle is over, and answers whether that happened in time.
bool Defend(float seconds = 300);

/// Brings enemies of these kinds in at night, in a row ahead of the hero. With none, strikes down all that are there.
void BringEnemies(const std::vector<int>& enemyIds);

/// Takes a story as the card of the land's storyteller offers it, from a storyteller at the first of the map's places
/// for one. It lasts until the battle ends. Null when the land offers no such option.
duskhold::StoryBase* TakeStory(duskhold::StoryType kind, duskhold::PickStoryType pick = duskhold::PickStoryType::Free);
/// The option row of the kind that the land's story table hands out first; empty when it has none.
std::optional<duskhold::StorySubSubConfig> StoryRow(duskhold::StoryType kind, duskhold::PickStoryType pick, int theme);

} // namespace test::Battlefield
