/// A map between the editor and its file: the editor shows a stage map in the very form the battle loads, and writes
/// it back in that form once it keeps the battle's rules.
#pragma once

#include "battle/editor/grid_manager.h"
#include "battle/flow/stage/map_check.h"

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
/// Reads a map: a file name of the shipped maps ("map_101001"), or the path of a file. Null with `error` set when it
/// cannot be read.
std::optional<MapTemplate> Read(const std::string& nameOrPath, std::string& error);

struct SaveResult {
    bool saved = false;
    /// The problems that stop the save, one a line, or where it was written.
    std::string message;
};
/// Writes the map to `path` (the shipped data folder when empty) if it keeps the battle's rules, judged on the ground
/// of the map named `name`; the file is replaced whole or not at all.
SaveResult Save(const MapTemplate& map, const std::string& name, const std::string& path,
                const MapCheck::HalfWidthOf& halfWidth);

} // namespace duskhold::MapEditorFile
