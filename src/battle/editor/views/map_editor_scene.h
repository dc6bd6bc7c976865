/// The map editor's scene: the map's ground with the grid of tiles over it, the placed buildings and spawn points,
/// and the panels that pick the status and the mode, list the buildings, load, save and play-test the map.
#pragma once

#include "battle/editor/map_editor_service.h"
#include "engine/base/event.h"

namespace duskhold {

/// The list's entries, by their pictures: "Graphics/IconBuildGround/icon_34001" is the building 34001.
struct SpriteDelivery {
    std::string sprite;
    engine::Vec2 size;
    MapEditorType mapEditorType = MapEditorType::Building;
};

namespace MapEditorScrollerBuilding {
/// The unit id of each entry that has one, with the entry's place in the list: a spawn point's is 0, another takes
/// the first part of its picture's name, between "_" and after the last "/", that is a whole number above 30000.
std::vector<std::pair<std::size_t, int>> Ids(const std::vector<SpriteDelivery>& entries);
} // namespace MapEditorScrollerBuilding

void BuildMapEditorScene(engine::Object& scene);
/// The play-test's button back to the editor, on the battle's screen.
void AddPlayEditorControls(engine::Object& battleCanvas);

} // namespace duskhold

namespace duskhold::MapEditorEvent {

inline constexpr engine::Event<std::string> LoadMap = "LoadMap";
inline constexpr engine::Event<> ResetMap = "ResetMap";
inline constexpr engine::Event<> PlayTest = "PlayTest";
inline constexpr engine::Event<MapEditorStatus> ChangeStatus = "ChangeStatus";

} // namespace duskhold::MapEditorEvent

namespace duskhold::MapEditorEvent {

/// Sent by the generate button before the map is made; nothing listens.
inline constexpr engine::Event<> GenMap = "GenMap";

} // namespace duskhold::MapEditorEvent
