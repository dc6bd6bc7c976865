/*
 * Converts between the units standing in the map editor and a MapTemplate, and between that
 * template and JSON on disk. Saving collects living units, numbers them afresh and turns
 * references between buildings into those numbers; loading makes the units, gives them their tiles
 * and then restores the references. Read looks for a shipped map before it tries a path. Save
 * checks the map first, then asks about an existing file, and writes through a temporary one.
 * Failures reach the caller as localized messages.
 */
#include "battle/editor/map_editor_file.h"

#include "battle/buildings/building_config.h"
#include "battle/editor/unit_editors.h"
#include "core/data/paths.h"
#include "core/text/localization.h"
#include "engine/data/assets.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "engine/scene/object.h"
#include "platform/paths.h"

#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace duskhold::MapEditorFile {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

/// Two cells of the ground to a tile.
constexpr int CellsToATile = 2;

// Gives -1 for a unit that is not in the list, which the caller uses to drop links to units that
// are gone.
int IndexIn(const std::vector<Ref<EditorUnit>>& units, const Ref<EditorUnit>& unit) {
    const auto found = std::ranges::find(units, unit);
    return found == units.end() ? -1 : static_cast<int>(found - units.begin());
}

/// Marks the free tiles under a unit that stands at its place as its own.
void TakeTiles(GridManager& grid, EditorUnit& unit, Vec2 size) {
    // The unit stands at the middle of its footprint, so half the size leads back to the bottom
    // left tile. A 2 by 2 unit at (4, 5), with cells of size 1 and origin (0, 0), gives corner (3,
    // 4). This reverses the centre that GridManager works out when it answers a build request.
    const Vec2 corner = (unit.Owner().Position() - grid.Origin()) / grid.CellSize() - size * 0.5f;
    // Rounded, not cut off, because a corner of 2.9999 after the float division must still mean
    // tile 3.
    const int left = static_cast<int>(std::lround(corner.x));
    const int bottom = static_cast<int>(std::lround(corner.y));
    bool any = false;
    for (int column = left; static_cast<float>(column - left) < size.x; ++column)
        for (int row = bottom; static_cast<float>(row - bottom) < size.y; ++row)
            if (TileMapEditor* tile = grid.GetTileMapEditor(column, row); tile && tile->CanBuilt()) {
                // Only free tiles are taken, so where footprints overlap, the unit that came first
                // keeps the shared tiles.
                tile->Built(unit, size);
                any = true;
            }
    // A unit off the grid, or wholly over others, keeps its footprint for the pointer to find it by.
    if (!any)
        MapEditorService::Config().tileOfUnitDict.emplace_back(Ref<EditorUnit>(&unit), IndexOfTile{{}, size});
}

} // namespace

MapTemplate SaveDataFromEditor(const MapTemplate& base) {
    // Starts from a copy, so that whatever `base` holds besides the lists replaced below is
    // carried over.
    MapTemplate map = base;
    const MapEditorConfig& config = MapEditorService::Config();
    std::vector<Ref<EditorUnit>> units;
    // The living units are gathered before any is written, because a link may point to a unit
    // further down and needs its final number.
    for (const Ref<EditorUnit>& unit : config.unitList)
        if (unit && !unit->Owner().IsDoomed())
            units.push_back(unit);
    map.dataList.clear();
    for (std::size_t gId = 0; gId < units.size(); ++gId) {
        const EditorUnit& unit = *units[gId];
        // The number is the place among the living units. Of A, a doomed B and C, A becomes 0 and
        // C becomes 1, so numbers change between saves when a unit has been removed.
        BuildingMapData data{.unitId = unit.unitId, .gId = static_cast<int>(gId)};
        const Vec2 at = unit.Owner().Position();
        const Vec2 scale = unit.Owner().LocalScale();
        data.pos = {at.x, at.y, unit.depth};
        data.localScale = {scale.x, scale.y, unit.scaleDepth};
        data.localEuler = {unit.euler.x, unit.euler.y, unit.Owner().LocalRotation()};
        // A link to a doomed unit loses that entry. The link itself is saved with its level even
        // when its list ends up empty.
        for (const EditorLink& link : unit.openBuildings) {
            BuildingLinkingData saved{.level = link.level};
            for (const Ref<EditorUnit>& opened : link.buildings)
                if (const int index = IndexIn(units, opened); index >= 0)
                    saved.gIdList.push_back(index);
            data.linkingBuildings.push_back(std::move(saved));
        }
        map.dataList.push_back(std::move(data));
    }
    map.spawnPoints.clear();
    for (const Ref<EditorUnit>& point : config.spawnPoints)
        if (point && !point->Owner().IsDoomed())
            map.spawnPoints.push_back({point->spawnId, point->Owner().Position()});
    map.borderDelivery = config.borderDeliveries;
    return map;
}

void LoadIntoEditor(GridManager& grid, const MapTemplate& map) {
    MapEditorService::LoadMap();
    MapEditorConfig& config = MapEditorService::Config();
    for (const BuildingMapData& data : map.dataList) {
        const Vec2 size = UnitEditors::Size(data.unitId, MapEditorType::Building);
        const Ref<EditorUnit> unit = UnitEditors::Make({size, data.unitId, MapEditorType::Building});
        if (!unit)
            continue;
        unit->depth = data.pos.z;
        unit->scaleDepth = data.localScale.z;
        unit->euler = data.localEuler;
        // The unit must be in place before TakeTiles runs, since its tiles are found from its
        // position.
        UnitEditors::Place(*unit, data.pos.XY());
        unit->Owner().SetLocalScale(data.localScale.XY());
        unit->Owner().SetLocalRotation(data.localEuler.z);
        config.unitList.push_back(unit);
        TakeTiles(grid, *unit, size);
    }
    // Links name buildings by their number in the layout; the first of a number is the one.
    for (std::size_t index = 0; index < map.dataList.size() && index < config.unitList.size(); ++index)
        for (const BuildingLinkingData& link : map.dataList[index].linkingBuildings) {
            EditorLink restored{.level = link.level};
            for (const int gId : link.gIdList) {
                // A number that no entry of the layout carries is skipped, and the link is kept
                // with whatever else it names.
                const auto opened = std::ranges::find(map.dataList, gId, &BuildingMapData::gId);
                if (opened != map.dataList.end())
                    restored.buildings.push_back(
                        config.unitList[static_cast<std::size_t>(opened - map.dataList.begin())]);
            }
            config.unitList[index]->openBuildings.push_back(std::move(restored));
        }
    for (const SpawnPointData& data : map.spawnPoints) {
        const Ref<EditorUnit> point = UnitEditors::Make({{1, 1}, 0, MapEditorType::SpawnPoint});
        if (!point)
            continue;
        point->spawnId = data.id;
        UnitEditors::Place(*point, data.pos);
        config.spawnPoints.push_back(point);
        // Spawn points take their tiles after the buildings. One that lies on a building's tile
        // gets none and only has its footprint recorded.
        TakeTiles(grid, *point, {1, 1});
    }
    for (const BorderDelivery& record : map.borderDelivery) {
        MapEditorService::UpdateBorderDelivery(record);
        // The record goes to the service even when no tile lies at its index; only the drawing on
        // a tile is left out.
        if (TileMapEditor* tile = MapEditorService::TileAt(record.index))
            tile->LoadBorder(record);
    }
    MapEditorService::MapPrefab() = map;
}

GridShape ShapeFor(const MapGrid& ground) {
    const float cell = ground.cellSize * CellsToATile;
    // Rounded up so that an odd count of cells is still covered: 41 by 30 cells of 0.5 become 21
    // by 15 tiles of 1, with the last column reaching half a tile past the ground. Dividing as
    // floats matters, as integers would already have dropped the remainder.
    return {.width = static_cast<int>(std::ceil(static_cast<float>(ground.width) / CellsToATile)),
            .height = static_cast<int>(std::ceil(static_cast<float>(ground.height) / CellsToATile)),
            .origin = ground.origin,
            .cellSize = cell};
}

std::string ShippedPath(const std::string& name) {
    return engine::Assets::FileOf(PathResourceUtils::pathMap + name, ".json");
}

std::filesystem::path DesignerFolder() {
    return platform::Paths::DataFolder() / "maps";
}

std::string DefaultSavePath(const std::string& name) {
    return (DesignerFolder() / (name + ".json")).string();
}

std::filesystem::path SaveTarget(const std::string& typed, const std::string& name) {
    if (typed.empty())
        return DefaultSavePath(name);
    const std::filesystem::path path(typed);
    // A relative path is placed under the designers' folder, not the working directory. It is used
    // as typed, and no extension is added.
    return path.is_absolute() ? path : DesignerFolder() / path;
}

std::string ShownPath(const std::string& path) {
    std::error_code failure;
    const std::filesystem::path relative = std::filesystem::relative(path, DesignerFolder(), failure);
    // A path that begins with ".." lies outside the designers' folder and is shown in full; one
    // inside is shortened, for example to "coast.json". The error code variant keeps a failed
    // comparison from throwing, and the full path is shown then as well.
    return failure || relative.empty() || *relative.begin() == ".." ? path : relative.string();
}

std::optional<MapTemplate> Read(const std::string& nameOrPath, std::string& error) {
    std::optional<MapTemplate> map;
    try {
        // A shipped map wins over a file of the same name. Anything else is opened as a path
        // exactly as given.
        if (engine::Assets::Exists(PathResourceUtils::pathMap + nameOrPath)) {
            map = engine::Assets::Load<MapTemplate>(PathResourceUtils::pathMap + nameOrPath);
        } else {
            std::ifstream file(nameOrPath);
            if (!file) {
                error = Localization::Get("designer", "map_not_found", nameOrPath);
                return std::nullopt;
            }
            std::stringstream text;
            text << file.rdbuf();
            map =
                engine::FromJson<MapTemplate>(engine::Json::Parse(text.str()), engine::Strictness::Strict, nameOrPath);
        }
    } catch (const std::exception& problem) {
        // Both loading and strict parsing can end here, and the exception's text becomes part of
        // the message. `error` is written only on failure, so callers should go by whether a map
        // came back.
        error = Localization::Get("designer", "map_unreadable", std::string(problem.what()));
        return std::nullopt;
    }
    // The editor can neither lay out nor judge a building that the game does not have.
    for (const BuildingMapData& building : map->dataList)
        if (DataManager::BuildingStats().GetLevels(building.unitId).empty()) {
            error = Localization::Get("designer", "map_unknown_building", nameOrPath, building.unitId);
            return std::nullopt;
        }
    return map;
}

SaveResult Save(const MapTemplate& map, const std::string& name, const std::string& path,
                const MapCheck::HalfWidthOf& halfWidth, IfThere ifThere) {
    const auto text = [](std::string_view key, const std::string& place) {
        return Localization::Get("designer", key, place);
    };
    const std::filesystem::path target = SaveTarget(path, name);
    // The check comes before anything touches the disk, so a map with problems leaves both folder
    // and file as they were. All the problems are reported together, one to a line.
    const std::vector<std::string> problems = MapCheck::Problems(name, map, MapCheck::GridOf(name), halfWidth);
    if (!problems.empty()) {
        std::string message = Localization::Get("designer", "map_not_saved");
        for (const std::string& problem : problems)
            message += "\n" + problem;
        return {.message = message, .target = target};
    }
    std::error_code failure;
    // With IfThere::Ask an existing file stops the save and sets `exists`, so the caller can ask
    // and call again with another choice.
    if (ifThere == IfThere::Ask && std::filesystem::exists(target, failure))
        return {.exists = true, .message = text("map_exists", target.string()), .target = target};
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), failure);
    // The text goes first to a neighbour such as "coast.json.writing", so a write that breaks off
    // leaves the old map whole. In the same folder, the rename need not cross file systems.
    const std::filesystem::path written = target.string() + ".writing";
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        file << engine::ToJson(map).Dump(2) << "\n";
        // Closed by hand before the test, because a full disk may show only when the buffer is
        // flushed. The file must also be closed before it is renamed.
        file.close();
        if (!file)
            return {.message = text("map_not_written", target.string()), .target = target};
    }
    // The rename puts the finished file in the place of an existing one.
    std::filesystem::rename(written, target, failure);
    if (failure) {
        // This call overwrites `failure`, so nothing after it may rely on the rename's error.
        std::filesystem::remove(written, failure);
        return {.message = text("map_not_replaced", target.string()), .target = target};
    }
    return {.saved = true, .message = text("map_saved_to", target.string()), .target = target};
}

} // namespace duskhold::MapEditorFile
