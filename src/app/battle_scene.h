/// The scenes of the battles, of the campaign and of the adventure: what they are made of, and which services they
/// start and stop.
#pragma once

namespace engine {
class Object;
}

namespace duskhold {

void BuildBattleScene(engine::Object& scene);
/// The same battle, in a scene of its own, with the adventure's additions and never the tutorial's map.
void BuildAdventureScene(engine::Object& scene);
/// The map editor's play-test: the same battle on the map that the editor hands over.
void BuildPlayEditorScene(engine::Object& scene);
/// The designers' effect test scene, which the hidden panel opens.
void BuildVfxEditorScene(engine::Object& scene);

} // namespace duskhold
