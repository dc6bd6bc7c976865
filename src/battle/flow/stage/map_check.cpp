#include "battle/flow/stage/map_check.h"

#include "battle/buildings/building_data_container.h"
#include "core/data/paths.h"
#include "core/text/localization.h"
#include "engine/data/assets.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace duskhold {

using engine::Vec2;

namespace {

/// The whole cells up to a point, held to one cell beyond either edge: a place however far off the grid, or no number
/// at all, is off it.
int WholeCells(float cells, int count) {
    if (!(cells >= -1))
        return -1;
    return static_cast<int>(std::min(std::floor(cells), static_cast<float>(count)));
}

} // namespace

std::pair<int, int> MapGrid::Cell(Vec2 at) const {
    return {WholeCells((at.x - origin.x) / cellSize, width),
            height - 1 - WholeCells((at.y - origin.y) / cellSize, height)};
}

Vec2 MapGrid::Centre(int x, int y) const {
    return origin + Vec2{(x + 0.5f) * cellSize, (height - 1 - y + 0.5f) * cellSize};
}

bool MapGrid::Open(std::pair<int, int> cell) const {
    const auto [x, y] = cell;
    return x >= 0 && y >= 0 && x < width && y < height && static_cast<std::size_t>(y) < rows.size() &&
           static_cast<std::size_t>(x) < rows[static_cast<std::size_t>(y)].size() &&
           rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '.';
}

namespace {

/// The ground that a building closes: a diamond of its real size, or the three of a gate in a row along its slope.
struct Footprint {
    std::vector<Vec2> centres;
    float halfWidth = 0;

    Footprint(const BuildingMapData& plot, float halfWidth) : halfWidth(halfWidth) {
        const Vec2 at = plot.pos.XY();
        if (plot.unitId != BuildingId::Gate)
            centres = {at};
        else
            for (const float step : {-1.f, 0.f, 1.f})
                centres.push_back(at + Vec2{step, step * plot.localScale.x / 2});
    }
    /// Strictly inside, grown by `margin`: neighbours may touch, as the pieces of a wall do.
    bool Covers(Vec2 point, float margin = 0) const {
        return std::ranges::any_of(
            centres, [&](Vec2 centre) { return IsoDistance(point - centre) < halfWidth + margin - Slack; });
    }
    bool Overlaps(const Footprint& other) const {
        return std::ranges::any_of(other.centres, [&](Vec2 centre) { return Covers(centre, other.halfWidth); });
    }

private:
    static constexpr float Slack = 1e-3f;
    /// The half-width of the smallest diamond about the origin through `offset`.
    static float IsoDistance(Vec2 offset) { return std::abs(offset.x) + 2 * std::abs(offset.y); }
};

/// Where one can walk with all the plots built, or all but one. Walls block the hero as they block everyone; a gate
/// lets the hero through.
class Ground {
public:
    Ground(const MapGrid& grid, const std::vector<Footprint>& plots, const std::vector<bool>& blocks) : grid(grid) {
        under.resize(static_cast<std::size_t>(grid.width * grid.height));
        for (std::size_t plot = 0; plot < plots.size(); ++plot)
            if (blocks[plot])
                for (const auto [x, y] : Cells(plots[plot], 0))
                    if (plots[plot].Covers(grid.Centre(x, y)))
                        under[Index(x, y)].push_back(static_cast<int>(plot));
    }

    /// Whether a cell is open, with `unbuilt` still a plot.
    bool Open(std::pair<int, int> cell, int unbuilt = -1) const {
        if (!grid.Open(cell))
            return false;
        const std::vector<int>& covering = under[Index(cell.first, cell.second)];
        return covering.empty() || (covering.size() == 1 && covering.front() == unbuilt);
    }
    /// The cells that can be walked to from `from`.
    std::vector<bool> Flood(Vec2 from, int unbuilt = -1) const {
        std::vector<bool> reached(under.size());
        std::vector<std::pair<int, int>> next;
        const auto visit = [&](std::pair<int, int> cell) {
            if (Open(cell, unbuilt) && !reached[Index(cell.first, cell.second)]) {
                reached[Index(cell.first, cell.second)] = true;
                next.push_back(cell);
            }
        };
        visit(grid.Cell(from));
        while (!next.empty()) {
            const auto [x, y] = next.back();
            next.pop_back();
            for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                visit({x + dx, y + dy});
        }
        return reached;
    }
    /// Whether one of `reached` lies within `reach` of `at`.
    bool Near(const std::vector<bool>& reached, Vec2 at, float reach) const {
        const auto [cx, cy] = grid.Cell(at);
        const int span = static_cast<int>(std::ceil(reach / grid.cellSize));
        for (int y = std::max(cy - span, 0); y <= std::min(cy + span, grid.height - 1); ++y)
            for (int x = std::max(cx - span, 0); x <= std::min(cx + span, grid.width - 1); ++x)
                if (reached[Index(x, y)] && (grid.Centre(x, y) - at).Length() <= reach)
                    return true;
        return false;
    }
    /// Whether one of `reached` is on the plot or right beside it, where the hero would step onto it.
    bool Beside(const std::vector<bool>& reached, const Footprint& plot) const {
        return std::ranges::any_of(Cells(plot, grid.cellSize), [&](std::pair<int, int> cell) {
            return reached[Index(cell.first, cell.second)] &&
                   plot.Covers(grid.Centre(cell.first, cell.second), grid.cellSize);
        });
    }

private:
    /// The cells of the map around a footprint grown by `margin`.
    std::vector<std::pair<int, int>> Cells(const Footprint& plot, float margin) const {
        std::vector<std::pair<int, int>> cells;
        const Vec2 reach{plot.halfWidth + margin, (plot.halfWidth + margin) / 2};
        for (const Vec2 centre : plot.centres) {
            const auto [left, top] = grid.Cell(centre + Vec2{-reach.x, reach.y});
            const auto [right, bottom] = grid.Cell(centre + Vec2{reach.x, -reach.y});
            for (int y = std::max(top, 0); y <= std::min(bottom, grid.height - 1); ++y)
                for (int x = std::max(left, 0); x <= std::min(right, grid.width - 1); ++x)
                    if (std::ranges::find(cells, std::pair{x, y}) == cells.end())
                        cells.emplace_back(x, y);
        }
        return cells;
    }

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * grid.width + x); }

    const MapGrid& grid;
    /// The standing plots over each cell.
    std::vector<std::vector<int>> under;
};

bool IsWallPiece(int unitId) {
    return unitId == BuildingId::RisingWall || unitId == BuildingId::FallingWall;
}

} // namespace

std::vector<std::string> MapCheck::Problems(const std::string& name, const MapTemplate& map, const MapGrid& grid,
                                            const HalfWidthOf& halfWidth) {
    std::vector<std::string> problems;
    // The designer reads them in the editor, in their own language.
    const auto add = [&]<class... Places>(std::string_view key, const Places&... places) {
        problems.push_back(fmt::format("{}: {}", name, Localization::Get("designer", key, places...)));
    };
    if (map.dataList.empty()) {
        add("map_no_buildings");
        return problems;
    }
    if (map.dataList.front().unitId != BuildingId::Castle)
        add("map_castle_not_first", map.dataList.front().unitId);
    const auto castles = std::ranges::count(map.dataList, BuildingId::Castle, &BuildingMapData::unitId);
    if (castles != 1)
        add("map_castles", castles);
    if (map.theme == GameConstant::NULL_NUMBER || map.theme < 0)
        add("map_no_theme");

    std::vector<Footprint> plots;
    for (const BuildingMapData& plot : map.dataList)
        plots.emplace_back(plot, halfWidth(plot.unitId));
    for (std::size_t one = 0; one < plots.size(); ++one)
        for (std::size_t other = one + 1; other < plots.size(); ++other)
            if (plots[one].Overlaps(plots[other]))
                add("map_plots_overlap", one, map.dataList[one].unitId, other, map.dataList[other].unitId);

    std::vector<bool> blocks;
    for (const BuildingMapData& plot : map.dataList)
        blocks.push_back(plot.unitId != BuildingId::Gate);
    const Ground ground(grid, plots, blocks);
    const Vec2 hero = map.dataList.front().pos.XY() + HeroStart;
    if (!ground.Open(grid.Cell(hero))) {
        add("map_hero_blocked");
        return problems;
    }
    // A plot is built by stepping onto it, so the ground beside it must stay in reach whatever else stands. The
    // pieces of a wall go up with their gate.
    for (std::size_t plot = 0; plot < plots.size(); ++plot)
        if (!IsWallPiece(map.dataList[plot].unitId) &&
            !ground.Beside(ground.Flood(hero, static_cast<int>(plot)), plots[plot]))
            add("map_plot_out_of_reach", plot, map.dataList[plot].unitId);

    const Ground terrain(grid, plots, std::vector<bool>(plots.size()));
    const auto walkable = terrain.Flood(hero);
    if (map.spawnPoints.empty())
        add("map_no_spawn_point");
    for (const SpawnPointData& point : map.spawnPoints)
        if (!terrain.Near(walkable, point.pos, 1))
            add("map_spawn_no_way", point.id);

    if (map.storyCharacters.empty() || map.pointTowers.empty() || map.pointAreaEffect.empty())
        add("map_no_story_room");
    for (const auto& places : {map.storyCharacters, map.pointTowers, map.pointAreaEffect})
        for (const Vec2 place : places)
            if (!terrain.Near(walkable, place, 0.5f))
                add("map_story_off_ground", place.x, place.y);
    // A character or a tower stands there; an area lies on a road, where a gate may stand too.
    for (const auto& places : {map.storyCharacters, map.pointTowers})
        for (const Vec2 place : places)
            if (std::ranges::any_of(plots, [&](const Footprint& plot) { return plot.Covers(place); }))
                add("map_story_under_plot", place.x, place.y);
    return problems;
}

MapGrid MapCheck::GridOf(const std::string& fileName) {
    const std::string folder = PathResourceUtils::pathMapAstar;
    const std::string own = folder + fileName + "_astar";
    return engine::Assets::Load<MapGrid>(engine::Assets::Exists(own) ? own : folder + "map_astar_default");
}

} // namespace duskhold
