/// The templates of the story events: the character that stands on a stage map, and its look for each land.
#pragma once

#include <string>

namespace duskhold::StoryTemplates {

/// The character of land 0 stands where a land has none of its own.
inline constexpr char DefaultCharacterLook[] = "GamePlay/Story/Event/story_default";

/// The character that the map of a land puts at each of its story places.
std::string Character(int theme);
/// "GamePlay/Story/Event/story_<theme>_<group>_<class>": the look of the character that offers that class.
std::string CharacterLook(int theme, int group, int classId);
/// The unit id of the character of a land: one a land, from 60001.
int CharacterUnitId(int theme);

/// Registers the characters and their looks for every land of the story table.
void RegisterStoryTemplates();

} // namespace duskhold::StoryTemplates
