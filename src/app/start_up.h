/// Start-up: everything between the launch of the program and the first scene that the player can play.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace duskhold {

/// Wires the features together and asks for the first scene. The frames that follow do the rest.
void StartGame();
/// Makes the map the editor's: a shipped map, a map file, or a new map of that name. Answers the problem with a map
/// that exists but cannot be read.
std::string OpenEditorOn(const std::string& map);
/// The map editor in place of the game, on a shipped map ("map_101001"), a map file, or a new map of that name.
/// Answers the problem with a map that exists but cannot be read; empty when the editor is on its way.
std::string StartEditor(const std::string& map);

void BuildLoaderScene(engine::Object& scene);
void BuildSplashScene(engine::Object& scene);

} // namespace duskhold
