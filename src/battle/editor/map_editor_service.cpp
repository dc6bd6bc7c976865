/*
 * Keeps the map editor's state in one place and keeps its two views of a placed unit in step. A
 * tile names the unit on it, and a record in the config names the tiles under the unit; building
 * on a tile writes both, and freeing a unit walks its record back to the tiles. Changes of status
 * and mode are announced on a private bus after the new value is stored. The resets differ in what
 * they clear, and they depend on order, because tiles can be found only while the records and
 * border lists that name them still exist.
 */
#include "battle/editor/map_editor_service.h"

#include "engine/base/bus.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

#include <cmath>
#include <memory>

namespace duskhold {

using engine::Vec2;

namespace {

/// Shown for a tenth of a second of real time.
constexpr double HighlightSeconds = 0.1;

constexpr engine::Event<> StatusChanged = "MapEditorStatusChanged";
constexpr engine::Event<> ModeChanged = "MapEditorModeChanged";

struct State {
    MapEditorConfig mapEditor;
    std::vector<TileMapEditor> tileList;
    int width = 0;
    int height = 0;
    MapEditorStatus status = MapEditorStatus::None;
    MapEditorMode mode = MapEditorMode::BuildMap;
    std::unique_ptr<engine::Bus> notifications = std::make_unique<engine::Bus>();
    std::optional<MapTemplate> mapPrefab;
    bool holdBorder = false;
    bool removeBorder = false;
};

// Built at the first call and kept until the program ends, so a pointer into it outlives any
// scene.
State& S() {
    static State state;
    return state;
}

// Columns and rows are kept as floats, so two count as the same tile when they lie less than
// 0.00001 apart.
bool SameIndex(Vec2 one, Vec2 other) {
    return (one - other).LengthSquared() < 1e-10f;
}

// Empty references are passed over, so callers can hand in list entries and tile units unchecked.
void DestroyUnit(const engine::Ref<EditorUnit>& unit) {
    if (unit)
        unit->Owner().Destroy();
}

} // namespace

void EditorUnit::Mirror() {
    const Vec2 scale = Owner().LocalScale();
    Owner().SetLocalScale({-scale.x, scale.y});
}

void TileMapEditor::Init(int newColumn, int newRow) {
    column = newColumn;
    row = newRow;
    offsetColor = (column + row) % 2 == 0;
}

// Marks the tile and then adds it to the unit's record, so both sides agree. A 2 by 1 building
// needs this call on both of its tiles, each with the full footprint.
void TileMapEditor::Built(EditorUnit& newUnit, Vec2 size) {
    unit = engine::Ref<EditorUnit>(&newUnit);
    unitSize = size;
    isBuilt = true;
    MapEditorService::AddIndex(newUnit, {static_cast<float>(column), static_cast<float>(row)}, size);
}

// Clears only the tile's side; the unit's record still lists the tile until RemoveIndex takes it
// out.
void TileMapEditor::RemoveBuilt() {
    unit = {};
    isBuilt = false;
}

void TileMapEditor::ResetData() {
    DestroyUnit(unit);
    unit = {};
    isBuilt = false;
    isRemove = false;
    borderShown = false;
}

// Changes only what the tile shows. The list that Reset walks is kept by UpdateBorderDelivery.
void TileMapEditor::LoadBorder(const BorderDelivery& record) {
    borderDelivery = record;
    borderShown = record.isActive;
}

// The end is counted from now, so a second call during a flash prolongs it instead of adding
// another.
void TileMapEditor::ShowAndHideHighLight() {
    highlightUntil = engine::Time::Now(engine::TimeBase::Real) + HighlightSeconds;
}

// Compares by address. The result points into a vector, so it must not be used after a record has
// been added or erased.
IndexOfTile* MapEditorConfig::Find(const EditorUnit& unit) {
    for (auto& [owner, record] : tileOfUnitDict)
        if (owner.Get() == &unit)
            return &record;
    return nullptr;
}

// The borders are walked before their list is emptied, since it alone says which tiles to reset.
// Records in tileOfUnitDict stay, and ResetTileMap relies on them afterwards.
void MapEditorConfig::Reset() {
    for (const auto& unit : unitList)
        DestroyUnit(unit);
    for (const auto& point : spawnPoints)
        DestroyUnit(point);
    for (const BorderDelivery& record : borderDeliveries)
        if (TileMapEditor* tile = MapEditorService::TileAt(record.index))
            tile->ResetData();
    uniqueId = 0;
    spawnPoints.clear();
    unitList.clear();
    borderDeliveries.clear();
}

namespace MapEditorService {

bool IsHoldBorder() {
    return S().holdBorder;
}

void SetHoldBorder(bool held) {
    S().holdBorder = held;
}

bool IsRemoveBorder() {
    return S().removeBorder;
}

void SetRemoveBorder(bool held) {
    S().removeBorder = held;
}

void ReleaseBorders() {
    S().holdBorder = S().removeBorder = false;
}
engine::Ref<engine::Object> levelDesignParent;
std::function<void()> GenMap;

MapEditorConfig& Config() {
    return S().mapEditor;
}
std::vector<TileMapEditor>& TileList() {
    return S().tileList;
}
int Width() {
    return S().width;
}
int Height() {
    return S().height;
}
void SetSize(int width, int height) {
    S().width = width;
    S().height = height;
}

MapEditorStatus Status() {
    return S().status;
}
void SetStatus(MapEditorStatus status) {
    S().status = status;
    S().notifications->Emit(StatusChanged);
}
MapEditorMode Mode() {
    return S().mode;
}
void SetMode(MapEditorMode mode) {
    S().mode = mode;
    S().notifications->Emit(ModeChanged);
}
void OnStatusChange(const engine::Tracked* owner, std::function<void()> listener) {
    S().notifications->Listen(StatusChanged, owner, std::move(listener));
}
void OnModeChange(const engine::Tracked* owner, std::function<void()> listener) {
    S().notifications->Listen(ModeChanged, owner, std::move(listener));
}

std::optional<MapTemplate>& MapPrefab() {
    return S().mapPrefab;
}

// Kept apart from State, so Destroy can drop MapPrefab without touching the map on its way to the
// play-test.
EditedMap& Edited() {
    static EditedMap edited;
    return edited;
}

Pointer& CurrentPointer() {
    static Pointer pointer;
    return pointer;
}

// Tiles lie column after column: with a height of 10, column 2 and row 3 give 3 + 2 × 10 = 23.
int Index(Vec2 pair) {
    return static_cast<int>(pair.y + pair.x * static_cast<float>(S().height));
}

// Negative parts are refused on their own, because the index can hide them: with a height of 10,
// column 1 and row -1 give 9, which is the place of column 0, row 9.
TileMapEditor* TileAt(Vec2 pair) {
    const int index = Index(pair);
    if (pair.x < 0 || pair.y < 0 || index < 0 || index >= static_cast<int>(S().tileList.size()))
        return nullptr;
    return &S().tileList[static_cast<std::size_t>(index)];
}

// A tile listed already is not added twice, but the number is stamped anew with each call: in an
// empty config, a building on four tiles ends with a uniqueId of 4. A known unit keeps the size it
// was first recorded with.
void AddIndex(EditorUnit& unit, Vec2 pair, Vec2 size) {
    MapEditorConfig& config = S().mapEditor;
    if (IndexOfTile* record = config.Find(unit)) {
        if (std::ranges::none_of(record->indexList, [&](Vec2 listed) { return SameIndex(listed, pair); }))
            record->indexList.push_back(pair);
    } else {
        config.tileOfUnitDict.emplace_back(engine::Ref<EditorUnit>(&unit), IndexOfTile{{pair}, size});
    }
    unit.uniqueId = ++config.uniqueId;
}

void RemoveIndex(const EditorUnit& unit, Vec2 pair) {
    if (IndexOfTile* record = S().mapEditor.Find(unit))
        std::erase_if(record->indexList, [&](Vec2 listed) { return SameIndex(listed, pair); });
}

void MoveBuildingInTileMap(const EditorUnit& unit) {
    IndexOfTile* record = S().mapEditor.Find(unit);
    if (!record)
        return;
    while (!record->indexList.empty()) {
        // Copied, because RemoveIndex erases the very element that back() refers to.
        const Vec2 pair = record->indexList.back();
        RemoveIndex(unit, pair);
        if (TileMapEditor* tile = TileAt(pair))
            tile->RemoveBuilt();
    }
}

void RemoveUnit(const EditorUnit& unit) {
    MapEditorConfig& config = S().mapEditor;
    if (!config.Find(unit))
        return;
    // The tiles are freed first, since the record erased next is what names them.
    MoveBuildingInTileMap(unit);
    std::erase_if(config.tileOfUnitDict, [&](const auto& entry) { return entry.first.Get() == &unit; });
    std::erase_if(config.unitList, [&](const auto& listed) { return listed.Get() == &unit; });
    if (unit.IsSpawnPoint())
        std::erase_if(config.spawnPoints, [&](const auto& listed) { return listed.Get() == &unit; });
}

Vec2 GetSize(const EditorUnit& unit) {
    const IndexOfTile* record = S().mapEditor.Find(unit);
    return record ? record->size : Vec2{};
}

// The old entry goes before an active one is added, so a tile has at most one entry and an
// inactive border has none.
void UpdateBorderDelivery(const BorderDelivery& record) {
    auto& records = S().mapEditor.borderDeliveries;
    std::erase_if(records, [&](const BorderDelivery& listed) { return SameIndex(listed.index, record.index); });
    if (record.isActive)
        records.push_back(record);
}

void ResetTileMap() {
    for (auto& [unit, record] : S().mapEditor.tileOfUnitDict)
        while (!record.indexList.empty()) {
            if (TileMapEditor* tile = TileAt(record.indexList.back()))
                tile->ResetData();
            record.indexList.pop_back();
        }
    ClearTileMap();
}

void ClearTileMap() {
    S().mapEditor.tileOfUnitDict.clear();
}

// The config goes first and leaves the tile records, from which ResetTileMap then finds the tiles
// to clear.
void Reset() {
    S().mapEditor.Reset();
    ResetTileMap();
    ClearTileMap();
    SetMode(MapEditorMode::BuildMap);
    SetStatus(MapEditorStatus::None);
}

void LoadMap() {
    S().mapEditor.Reset();
    SetStatus(MapEditorStatus::None);
    SetMode(MapEditorMode::BuildMap);
}

void Destroy() {
    // A fresh bus comes first, so the status and mode set below reach none of the old listeners.
    S().notifications = std::make_unique<engine::Bus>();
    S().mapEditor.Reset();
    ClearTileMap();
    SetStatus(MapEditorStatus::None);
    SetMode(MapEditorMode::BuildMap);
    levelDesignParent = {};
    GenMap = {};
    S().mapPrefab.reset();
    ReleaseBorders();
}

} // namespace MapEditorService
} // namespace duskhold
