/// The editor's grid of tiles over a map: it answers whether a footprint fits under the pointer, lights the tiles it
/// would take, and turns presses on tiles into borders, mirrors and picks by the editor's status.
#pragma once

#include "battle/editor/map_editor_service.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace duskhold {

class GridManager final : public engine::Component {
public:
    /// `origin` is the bottom left corner of tile (0, 0); tiles are square, `cellSize` world units across.
    GridManager(int width, int height, engine::Vec2 origin, float cellSize);

    TileMapEditor* GetTileMapEditor(int column, int row);
    /// The tile's column and row under a world point; they may lie outside the grid.
    std::pair<int, int> CellAt(engine::Vec2 world) const;
    engine::Vec2 CellCentre(int column, int row) const;
    engine::Vec2 Origin() const { return origin; }
    float CellSize() const { return cellSize; }

    /// Builds the grid anew, one frame after every fiftieth column.
    engine::Task<> GenerateGrid();
    void UpdateMap();
    void ShowTileMap(int shownWidth, int shownHeight);
    void HideTileMap();
    void CalculatePositionAStar();
    /// The slope of a cell's diagonal, in degrees: 45 on square tiles.
    static float GetIsometricAngle(engine::Vec2 cellSize);
    float GetIsometricAngle() const { return GetIsometricAngle({cellSize, cellSize}); }
    /// Half the mean of four points, on the ground.
    static engine::Vec2 CalculateCenter(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d);
    /// Whether the tiles' own colours show; the decor shows through while they do not.
    bool DecorShown() const { return decorShown; }
    /// Whether generation has finished.
    bool Ready() const { return ready; }

    /// The pointer came onto a tile, pressed or dragging.
    void PointerEnter(TileMapEditor& tile);
    void PointerExit(TileMapEditor& tile);
    /// A press that began on the tile ended on it.
    void PointerRelease(TileMapEditor& tile);

    int width;
    int height;

private:
    void OnCreate() override;
    void OnDestroy() override;

    /// The footprint under the pointer: its tiles, and whether all are free.
    std::pair<bool, std::vector<TileMapEditor*>> Walk(engine::Vec2 size);
    BuiltHouseDelivery Answer(engine::Vec2 size);
    void OnBuildHouse(const BuildingEditorDelivery& delivery);
    void OnBuildHouseInTile(const MoveBuildingEditorDelivery& delivery);
    void OnSeekHouse(const BuildingEditorDelivery& delivery);
    void ToggleBorder(TileMapEditor& tile, bool shown);

    engine::Vec2 origin;
    float cellSize;
    bool decorShown = false;
    bool ready = false;
};

} // namespace duskhold

namespace duskhold::MapEditorEvent {

inline constexpr engine::Event<BorderDelivery> AddBorder = "AddBorder";
inline constexpr engine::Event<BuiltHouseDelivery> BuiltFinish = "BuiltFinish";
inline constexpr engine::Event<BuiltHouseDelivery> BuiltHouseInTileFinish = "BuiltHouseInTileFinish";
inline constexpr engine::Event<engine::Ref<EditorUnit>> ClickUnitInTile = "ClickUnitInTile";

} // namespace duskhold::MapEditorEvent
