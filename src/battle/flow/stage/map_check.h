/// The rules that a stage's map must keep for the battle to be played on it: one castle, first; plots that stand apart
/// and can all be reached from where the hero starts; spawn points with a way to the castle; a theme; and free
/// ground for what the stories bring. The content tests judge the shipped maps by them, and the map editor will not
/// save a map that breaks one.
#pragma once

#include "battle/flow/stage/stage_map.h"

#include <functional>
#include <string>
#include <vector>

namespace duskhold {

/// The grid of where one can walk, as a map's "_astar" document holds it.
struct MapGrid {
    engine::Vec2 origin;
    float cellSize = 0;
    int width = 0;
    int height = 0;
    /// Row 0 is the top of the map; '.' is open ground.
    std::vector<std::string> rows;

    std::pair<int, int> Cell(engine::Vec2 at) const;
    engine::Vec2 Centre(int x, int y) const;
    bool Open(std::pair<int, int> cell) const;
};
BOOST_DESCRIBE_STRUCT(MapGrid, (), (origin, cellSize, width, height, rows))

namespace MapCheck {

/// Where the hero starts, from the castle.
inline constexpr engine::Vec2 HeroStart{2, 2};

/// The half-width of a building's diamond footprint, by its unit id; the buildings' views know it from their pictures.
using HalfWidthOf = std::function<float(int unitId)>;

/// What is wrong with the map, one sentence each and naming the plot or the point; empty for a sound map. `name`
/// opens every sentence.
std::vector<std::string> Problems(const std::string& name, const MapTemplate& map, const MapGrid& grid,
                                  const HalfWidthOf& halfWidth);
/// The grid that the battle plays the map of that file name on ("map_101001"), its own or the default one.
MapGrid GridOf(const std::string& fileName);

} // namespace MapCheck
} // namespace duskhold
