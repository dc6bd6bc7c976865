/*
 * Connects the map editor's pointer and building requests to the tiles, which live in
 * MapEditorService and not in this component. On creation it subscribes to the bus and starts a
 * task that lays out the tiles over several frames; `ready` turns true at its end. A build request
 * passes through Walk, which tests the footprint under the pointer, and Answer, which adds the
 * centre and an action that occupies the tiles. The reply goes back over the bus, and the receiver
 * decides when to run that action. Pointer calls act according to the status held by the service.
 */
#include "battle/editor/grid_manager.h"

#include "battle/editor/unit_editors.h"
#include "core/events/events.h"
#include "engine/base/bus.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

#include <cmath>
#include <fmt/format.h>

namespace duskhold {

using engine::Vec2;

GridManager::GridManager(int width, int height, Vec2 origin, float cellSize)
    : width(width), height(height), origin(origin), cellSize(cellSize) {}

void GridManager::OnCreate() {
    engine::Log::Info(fmt::format("Map editor grid: isometric angle {}", GetIsometricAngle()));
    BattleBus().Listen(MapEditorEvent::BuildHouse, this, &GridManager::OnBuildHouse);
    BattleBus().Listen(MapEditorEvent::BuildHouseInTile, this, &GridManager::OnBuildHouseInTile);
    BattleBus().Listen(MapEditorEvent::SeekHouse, this, &GridManager::OnSeekHouse);
    BattleBus().Listen(MapEditorEvent::ShowDecor, this, [this] { decorShown = true; });
    BattleBus().Listen(MapEditorEvent::HideDecor, this, [this] { decorShown = false; });
    UpdateMap();
    MapEditorService::Reset();
    Run(GenerateGrid());
}

void GridManager::OnDestroy() {
    MapEditorService::Destroy();
    MapEditorService::TileList().clear();
}

TileMapEditor* GridManager::GetTileMapEditor(int column, int row) {
    // The bounds are tested on both axes before the index is made, because a row beyond the top
    // would otherwise give a valid index in the next column.
    if (column < 0 || column >= width || row < 0 || row >= height)
        return nullptr;
    auto& tiles = MapEditorService::TileList();
    // Tiles are stored column by column. With a height of 20, tile (3, 5) is at 5 + 3 · 20 = 65.
    // GenerateGrid fills the list by the same formula, so the two must change together.
    const auto index = static_cast<std::size_t>(row + column * height);
    return index < tiles.size() ? &tiles[index] : nullptr;
}

std::pair<int, int> GridManager::CellAt(Vec2 world) const {
    const Vec2 local = (world - origin) / cellSize;
    // Floor and not a plain cast, which rounds towards zero: a point half a cell left of the
    // origin must give column -1, not 0, or it would pass for a tile of the grid.
    return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))};
}

Vec2 GridManager::CellCentre(int column, int row) const {
    return origin + Vec2{(static_cast<float>(column) + 0.5f) * cellSize, (static_cast<float>(row) + 0.5f) * cellSize};
}

float GridManager::GetIsometricAngle(Vec2 cell) {
    return std::atan2(cell.y, cell.x) * 57.29578f;
}

Vec2 GridManager::CalculateCenter(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d) {
    return (a.XY() + b.XY() + c.XY() + d.XY()) * 0.25f * 0.5f;
}

void GridManager::UpdateMap() {
    MapEditorService::SetSize(width, height);
}

engine::Task<> GridManager::GenerateGrid() {
    // The flag stays false across all the waits below, so callers can tell a half-built grid from
    // a finished one.
    ready = false;
    MapEditorService::Reset();
    auto& tiles = MapEditorService::TileList();
    // A tile that the list already holds is reused; the others are made.
    if (tiles.size() < static_cast<std::size_t>(width * height))
        tiles.resize(static_cast<std::size_t>(width * height));
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            TileMapEditor& tile = tiles[static_cast<std::size_t>(row + column * height)];
            tile.hidden = false;
            tile.Init(column, row);
        }
        // The wait comes after columns 0, 50, 100 and so on, so a grid 120 columns wide pauses
        // three times. This spreads the work of a large grid over frames.
        if (column % 50 == 0)
            co_await engine::WaitFrames(1);
    }
    // The list is never shortened here. Tiles left from a larger grid are only hidden, and a
    // later, larger grid can take them up again.
    for (std::size_t index = static_cast<std::size_t>(width * height); index < tiles.size(); ++index)
        tiles[index].hidden = true;
    CalculatePositionAStar();
    ready = true;
}

void GridManager::ShowTileMap(int shownWidth, int shownHeight) {
    // Shows the block of tiles that starts at tile (0, 0) and hides the others; asking for 3 by 2
    // shows columns 0 to 2 in rows 0 and 1.
    for (TileMapEditor& tile : MapEditorService::TileList())
        tile.hidden = !(tile.column < shownWidth && tile.row < shownHeight);
}

void GridManager::HideTileMap() {
    for (TileMapEditor& tile : MapEditorService::TileList())
        tile.hidden = true;
}

void GridManager::CalculatePositionAStar() {
    const auto& tiles = MapEditorService::TileList();
    if (tiles.empty())
        return;
    const Vec2 first = CellCentre(tiles.front().column, tiles.front().row);
    const Vec2 last = CellCentre(tiles.back().column, tiles.back().row);
    // For a single tile the first and last centres are the same and half their difference would be
    // zero, so the negated centre is used instead. For 10 by 6 tiles of size 2 from origin (0, 0),
    // the centres (1, 1) and (19, 11) give (-9, -5).
    MapEditorService::Config().PositionAStar = width == 1 && height == 1 ? -last : -((last - first) * 0.5f);
}

std::pair<bool, std::vector<TileMapEditor*>> GridManager::Walk(Vec2 size) {
    // The cell under the pointer is the footprint's bottom left tile, and the footprint grows
    // right and up from there.
    const auto [cellX, cellY] = CellAt(MapEditorService::CurrentPointer().world);
    bool fits = true;
    std::vector<TileMapEditor*> tiles;
    for (int i = 0; static_cast<float>(i) < size.x; ++i)
        for (int j = 0; static_cast<float>(j) < size.y; ++j) {
            TileMapEditor* tile =
                MapEditorService::TileAt({static_cast<float>(cellX + i), static_cast<float>(cellY + j)});
            // A tile beyond the top row would be the next column's first: the grid ends there.
            if (cellX + i < 0 || cellX + i >= width || cellY + j < 0 || cellY + j >= height)
                tile = nullptr;
            if (!tile) {
                fits = false;
                // This leaves only the current column; the next one is still walked. When `fits`
                // is false the list is therefore partial and may hold an occupied tile, so it is
                // of use only when `fits` is true.
                break;
            }
            tiles.push_back(tile);
            if (!tile->CanBuilt()) {
                fits = false;
                break;
            }
        }
    return {fits, tiles};
}

BuiltHouseDelivery GridManager::Answer(Vec2 size) {
    auto [fits, tiles] = Walk(size);
    BuiltHouseDelivery answer{.isSuccess = fits, .position = MapEditorService::CurrentPointer().world};
    // A refusal carries the raw pointer position and no action, so a receiver must look at
    // `isSuccess` before it calls `action`.
    if (!fits)
        return answer;
    Vec2 sum;
    for (TileMapEditor* tile : tiles) {
        sum += CellCentre(tile->column, tile->row);
        tile->ShowAndHideHighLight();
    }
    // The mean of the tile centres is the middle of the footprint. Two by two tiles from cell (3,
    // 4), with cells of size 1 and origin (0, 0), give (4, 5).
    answer.position = sum / static_cast<float>(tiles.size());
    std::vector<Vec2> pairs;
    for (const TileMapEditor* tile : tiles)
        pairs.push_back({static_cast<float>(tile->column), static_cast<float>(tile->row)});
    // The tiles are found again by their place, as the list may have grown meanwhile.
    answer.action = [pairs, size](EditorUnit& unit) {
        for (const Vec2 pair : pairs)
            if (TileMapEditor* tile = MapEditorService::TileAt(pair))
                tile->Built(unit, size);
    };
    return answer;
}

void GridManager::OnBuildHouse(const BuildingEditorDelivery& delivery) {
    BuiltHouseDelivery answer = Answer(delivery.size);
    // The status changes before the reply is sent, so a listener that reads it while handling the
    // reply finds the new one.
    MapEditorService::SetStatus(MapEditorStatus::BuiltHouse);
    BattleBus().Emit(MapEditorEvent::BuiltFinish, std::move(answer));
}

void GridManager::OnBuildHouseInTile(const MoveBuildingEditorDelivery& delivery) {
    BuiltHouseDelivery answer = Answer(delivery.size);
    MapEditorService::SetStatus(MapEditorStatus::BuildHouseInTile);
    BattleBus().Emit(MapEditorEvent::BuiltHouseInTileFinish, std::move(answer));
}

void GridManager::OnSeekHouse(const BuildingEditorDelivery& delivery) {
    const auto [cellX, cellY] = CellAt(MapEditorService::CurrentPointer().world);
    for (int i = 0; static_cast<float>(i) < delivery.size.x; ++i)
        for (int j = 0; static_cast<float>(j) < delivery.size.y; ++j) {
            TileMapEditor* tile =
                cellX + i < width && cellY + j < height && cellX + i >= 0 && cellY + j >= 0
                    ? MapEditorService::TileAt({static_cast<float>(cellX + i), static_cast<float>(cellY + j)})
                    : nullptr;
            // Unlike Walk, this lights tiles as it goes: each column is lit up to its first
            // missing or occupied tile, even where the footprint as a whole does not fit.
            if (!tile || !tile->CanBuilt())
                break;
            tile->ShowAndHideHighLight();
        }
}

void GridManager::ToggleBorder(TileMapEditor& tile, bool shown) {
    tile.borderShown = shown;
    // The record is filled in afresh and sent both when a border appears and when it goes.
    // Listeners tell the two apart by `isActive`, as the event is the same.
    tile.borderDelivery.isActive = shown;
    tile.borderDelivery.index = {static_cast<float>(tile.column), static_cast<float>(tile.row)};
    tile.borderDelivery.localPos = CellCentre(tile.column, tile.row);
    BattleBus().Emit(MapEditorEvent::AddBorder, tile.borderDelivery);
}

void GridManager::PointerEnter(TileMapEditor& tile) {
    const MapEditorStatus status = MapEditorService::Status();
    if (tile.isRemove || status == MapEditorStatus::None)
        return;
    if (status == MapEditorStatus::Border) {
        // Dragging with hold or remove on changes only tiles not yet in the wanted state, so
        // crossing a tile again does not flip it back. A tile that is changed returns at once and
        // is not marked as hovered.
        if (MapEditorService::IsHoldBorder() && !tile.borderShown)
            return ToggleBorder(tile, true);
        if (MapEditorService::IsRemoveBorder() && tile.borderShown)
            return ToggleBorder(tile, false);
    }
    tile.hovered = true;
}

void GridManager::PointerExit(TileMapEditor& tile) {
    if (!tile.isRemove)
        tile.hovered = false;
}

void GridManager::PointerRelease(TileMapEditor& tile) {
    // While hold or remove is on, PointerEnter has already set the borders, and a toggle on
    // release would undo the last tile.
    if (MapEditorService::IsHoldBorder() || MapEditorService::IsRemoveBorder())
        return;
    switch (MapEditorService::Status()) {
    case MapEditorStatus::Border: ToggleBorder(tile, !tile.borderShown); break;
    case MapEditorStatus::Remove:
        // Removing drops the tile's unit as well as marking the tile. Adding it back clears only
        // the mark, so the tile returns without a unit.
        tile.unit = {};
        tile.isRemove = true;
        tile.hovered = false;
        break;
    case MapEditorStatus::Add:
        if (tile.isRemove) {
            tile.isRemove = false;
            tile.hovered = false;
        }
        break;
    case MapEditorStatus::Rotate:
        // The rotate editor has mirrored the unit as the press began; a second turn here would undo it.
        break;
    case MapEditorStatus::MoveUnit:
        // An empty tile sends nothing, so listeners get this event only with a unit.
        if (tile.unit)
            BattleBus().Emit(MapEditorEvent::ClickUnitInTile, tile.unit);
        break;
    default: break;
    }
}

} // namespace duskhold
