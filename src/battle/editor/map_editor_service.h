/// The map editor's state: the grid of tiles that a designer lays a stage out on, what stands on which tile, the
/// borders, and the status that decides what a press does. It lives for the whole run, so that the play-test can read
/// where the hero starts, and is reset when an editor scene starts and ends.
///
/// The grid, the tiles and the unit editors meet on the battle bus; every answer arrives inside the call that asked.
#pragma once

#include "battle/flow/stage/stage_map.h"
#include "engine/base/enum_list.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <functional>
#include <vector>

namespace duskhold {

// clang-format off
#define DUSKHOLD_MAP_EDITOR_STATUSES(X) \
    X(None, 0) \
    X(Border, 1) \
    X(Remove, 2) \
    X(Add, 3) \
    X(Rotate, 4) \
    X(MoveBuildingFromUI, 5) \
    X(BuiltHouse, 6) \
    X(UnitLinking, 7) \
    X(MoveUnit, 8) \
    X(MoveUnitStart, 9) \
    X(BuildHouseInTile, 10) \
    X(RemoveHouseInTile, 11)
// clang-format on
ENGINE_ENUM_FROM_LIST(MapEditorStatus, DUSKHOLD_MAP_EDITOR_STATUSES)

/// Decides only which panels show.
enum class MapEditorMode { BuildMap = 0, ImportMap = 1, ExportMap = 2, PreviewMap = 3 };
BOOST_DESCRIBE_ENUM(MapEditorMode, BuildMap, ImportMap, ExportMap, PreviewMap)

enum class MapEditorType { Building = 0, SpawnPoint = 1, Decor = 2 };
BOOST_DESCRIBE_ENUM(MapEditorType, Building, SpawnPoint, Decor)

/// A choice from the building list: its footprint in tiles, its unit id (0 for a spawn point) and its kind.
struct BuildingEditorDelivery {
    engine::Vec2 size;
    int id = 0;
    MapEditorType editorType = MapEditorType::Building;
};

class EditorUnit;

/// A placed unit on the move, with its footprint.
struct MoveBuildingEditorDelivery {
    engine::Vec2 size;
    engine::Ref<EditorUnit> unit;
};

/// The grid's answer to a placement: where the unit is to stand, and the action that marks its tiles as its own.
struct BuiltHouseDelivery {
    bool isSuccess = false;
    engine::Vec2 position;
    std::function<void(EditorUnit&)> action;
};

/// The tiles that a placed unit stands on, by column and row, and its footprint.
struct IndexOfTile {
    std::vector<engine::Vec2> indexList;
    engine::Vec2 size;
};
BOOST_DESCRIBE_STRUCT(IndexOfTile, (), (indexList, size))

/// The buildings that a building opens at one of its levels.
struct EditorLink {
    int level = 0;
    std::vector<engine::Ref<EditorUnit>> buildings;
};

/// A link edit: `mainBuilding` opens `container`'s buildings at its level.
struct BuildingLinkingDelivery {
    engine::Ref<EditorUnit> mainBuilding;
    EditorLink container;
};

/// A building, a spawn point or a piece of decor placed in the editor. What the map file holds of it and the editor
/// does not change (the depth and turns of a building) is kept as it was loaded.
class EditorUnit final : public engine::Component {
public:
    EditorUnit(int unitId, MapEditorType editorType) : unitId(unitId), editorType(editorType) {}

    bool IsSpawnPoint() const { return editorType == MapEditorType::SpawnPoint; }
    /// Mirrored when its horizontal scale is negative.
    void Mirror();

    const int unitId;
    const MapEditorType editorType;
    /// Stamped by every tile recorded for it.
    int uniqueId = 0;
    /// A spawn point's number, by which the waves name it.
    int spawnId = 0;
    float depth = 0;
    engine::Vec3 euler;
    float scaleDepth = 1;
    /// Of a building only.
    std::vector<EditorLink> openBuildings;
};

/// One tile of the grid.
struct TileMapEditor {
    int column = 0;
    int row = 0;
    /// The checkerboard: tile (0, 0) is offset.
    bool offsetColor = false;
    bool isRemove = false;
    bool isBuilt = false;
    engine::Ref<EditorUnit> unit;
    engine::Vec2 unitSize;
    bool borderShown = false;
    BorderDelivery borderDelivery;
    /// Real time at which a flash of the highlight ends; 0 for none.
    double highlightUntil = 0;
    /// Shown under the pointer.
    bool hovered = false;
    /// Beyond the grid's size, or hidden with the whole map.
    bool hidden = false;

    void Init(int column, int row);
    void Built(EditorUnit& unit, engine::Vec2 size);
    void RemoveBuilt();
    bool CanBuilt() const { return !isBuilt && !isRemove; }
    /// Destroys the tile's unit, frees it and hides its border.
    void ResetData();
    void LoadBorder(const BorderDelivery& record);
    void ShowAndHideHighLight();
};

struct MapEditorConfig {
    int uniqueId = 0;
    int count = 0;
    std::vector<BorderDelivery> borderDeliveries;
    std::vector<engine::Ref<EditorUnit>> unitList;
    std::vector<engine::Ref<EditorUnit>> spawnPoints;
    /// In the order in which units were first recorded.
    std::vector<std::pair<engine::Ref<EditorUnit>, IndexOfTile>> tileOfUnitDict;
    engine::Vec2 PositionAStar;
    engine::Vec2 HeroPos;

    /// Destroys the placed units and spawn points, resets the bordered tiles and empties the lists.
    void Reset();
    IndexOfTile* Find(const EditorUnit& unit);
};

namespace MapEditorService {

MapEditorConfig& Config();
std::vector<TileMapEditor>& TileList();
int Width();
int Height();
void SetSize(int width, int height);

MapEditorStatus Status();
/// Notifies even when the status is unchanged.
void SetStatus(MapEditorStatus status);
MapEditorMode Mode();
void SetMode(MapEditorMode mode);
/// Both notifications live until `Destroy`, or until their owner is gone.
void OnStatusChange(const engine::Tracked* owner, std::function<void()> listener);
void OnModeChange(const engine::Tracked* owner, std::function<void()> listener);

/// Border paint and erase, held. Both let go with the editor (`Destroy`) and as a run ends.
bool IsHoldBorder();
void SetHoldBorder(bool held);
bool IsRemoveBorder();
void SetRemoveBorder(bool held);
void ReleaseBorders();
/// Where placed units go.
extern engine::Ref<engine::Object> levelDesignParent;
/// The map that the editor shows, as the play-test needs it; none until a map is loaded, generated or saved.
std::optional<MapTemplate>& MapPrefab();

/// What outlives the editor's scenes: the map handed to the play-test, and the file it came from and goes back to.
struct EditedMap {
    /// The map as it was last loaded, saved or handed to the play-test.
    std::optional<MapTemplate> map;
    /// The file name of the map, such as "map_101001"; it names its grid of where one can walk.
    std::string name = "map_new";
    /// Where a save goes; empty for the shipped data folder.
    std::string savePath;
    /// The program was started for the editor: it never shows the game's home, and comes back to the editor.
    bool editorRun = false;
};
EditedMap& Edited();

/// The pointer over the map, in world units, as the editor's input surface reports it for this frame.
struct Pointer {
    engine::Vec2 world;
    bool pressed = false;
    bool released = false;
    bool held = false;
};
Pointer& CurrentPointer();
/// Generates a stage map from the editor into the anchor; set by the editor scene.
extern std::function<void()> GenMap;

/// row + column × height.
int Index(engine::Vec2 pair);
TileMapEditor* TileAt(engine::Vec2 pair);
void AddIndex(EditorUnit& unit, engine::Vec2 pair, engine::Vec2 size);
void RemoveIndex(const EditorUnit& unit, engine::Vec2 pair);
/// Frees the unit's tiles; its record stays, with no tiles.
void MoveBuildingInTileMap(const EditorUnit& unit);
/// Frees its tiles and forgets it everywhere; destroys nothing.
void RemoveUnit(const EditorUnit& unit);
engine::Vec2 GetSize(const EditorUnit& unit);
void UpdateBorderDelivery(const BorderDelivery& record);
void ResetTileMap();
void ClearTileMap();
void Reset();
void LoadMap();
void Destroy();

} // namespace MapEditorService

/// The editor's events, on the battle bus.
namespace MapEditorEvent {
inline constexpr engine::Event<> ShowDecor = "ShowDecor";
inline constexpr engine::Event<> HideDecor = "HideDecor";
inline constexpr engine::Event<BuildingEditorDelivery> ClickUnit = "ClickUnit";
inline constexpr engine::Event<> BackToMapEditor = "BackToMapEditor";
} // namespace MapEditorEvent

} // namespace duskhold
