/// A map between the editor and its file: the editor shows a stage map in the very form the battle loads, and writes
/// it back in that form once it keeps the battle's rules.
#pragma once

#include "battle/editor/grid_manager.h"
#include "battle/flow/stage/map_check.h"

#include <filesystem>
#include <string>

namespace duskhold::MapEditorFile {

/// The stage map that the editor holds, on `base`: what the editor does not lay out (the theme and the places of the
/// stories) comes from it. Buildings are numbered in their order, links name those numbers.
MapTemplate SaveDataFromEditor(const MapTemplate& base);

/// Puts a map's buildings, spawn points and borders on the editor's grid, each where the map has it, on the tiles
/// under it that are free. The grid must have been generated.
void LoadIntoEditor(GridManager& grid, const MapTemplate& map);

/// The grid for a map: as large as its ground, one tile for each two cells of where one can walk.
struct GridShape {
    int width = 0;
    int height = 0;
    engine::Vec2 origin;
    float cellSize = 1;
};
GridShape ShapeFor(const MapGrid& ground);

/// Where a map of that file name is kept among the shipped data: "<data>/GamePlay/Maps/map_loader/map_101001.json".
std::string ShippedPath(const std::string& name);
/// The designer's own maps, a folder in the player's data folder. A save goes there unless the designer names
/// another place, so that a shipped map is only ever replaced on purpose.
std::filesystem::path DesignerFolder();
/// Where a map of that file name is saved when nothing else is said: "<designer folder>/map_101001.json".
std::string DefaultSavePath(const std::string& name);
/// The file that a path as the designer typed it names: a relative one lies in the designer's folder, an empty one
/// is the default for the map.
std::filesystem::path SaveTarget(const std::string& typed, const std::string& name);
/// A path as the field shows it: from the designer's folder where it lies there.
std::string ShownPath(const std::string& path);
/// Reads a map: a file name of the shipped maps ("map_101001"), or the path of a file. Null with `error` set when it
/// cannot be read.
std::optional<MapTemplate> Read(const std::string& nameOrPath, std::string& error);

struct SaveResult {
    bool saved = false;
    /// Nothing was written because a file is there already: the designer is asked, and saves again with `Replace`.
    bool exists = false;
    /// The problems that stop the save, one a line, or where it was written.
    std::string message;
    /// The file it went to, or would have.
    std::filesystem::path target;
};
enum class IfThere { Ask, Replace };
/// Writes the map to `path` (see `SaveTarget`) if it keeps the battle's rules, judged on the ground of the map named
/// `name`; the file is replaced whole or not at all, and one that is there already only with `Replace`.
SaveResult Save(const MapTemplate& map, const std::string& name, const std::string& path,
                const MapCheck::HalfWidthOf& halfWidth, IfThere ifThere = IfThere::Ask);

} // namespace duskhold::MapEditorFile
