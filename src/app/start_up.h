/// Start-up: everything between the launch of the program and the first scene that the player can play.
#pragma once

namespace engine {
class Object;
}

namespace duskhold {

/// Wires the features together and asks for the first scene. The frames that follow do the rest.
void StartGame();

void BuildLoaderScene(engine::Object& scene);
void BuildSplashScene(engine::Object& scene);

} // namespace duskhold
