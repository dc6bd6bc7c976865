/// The editors that act on placed units by the editor's status: placing one from the building list, moving and
/// deleting, mirroring, and linking the buildings that a building opens at a level.
#pragma once

#include "battle/editor/grid_manager.h"

#include "engine/base/event.h"
#include <functional>

namespace duskhold {

namespace UnitEditors {

/// Makes a unit of the building list under the map, or none: the editor scene supplies the pictures.
using Maker = std::function<engine::Ref<EditorUnit>(const BuildingEditorDelivery&)>;
void SetMaker(Maker maker);
engine::Ref<EditorUnit> Make(const BuildingEditorDelivery& delivery);
/// A building's footprint in tiles, by its unit id; a spawn point takes one tile.
using SizeOf = std::function<engine::Vec2(int unitId)>;
void SetSizeOf(SizeOf sizeOf);
engine::Vec2 Size(int unitId, MapEditorType editorType);

/// The unit standing on the tile under a world point, else the placed unit whose footprint holds the point.
engine::Ref<EditorUnit> UnitAt(GridManager& grid, engine::Vec2 world);
/// Lifted, while carried, so that the carried unit stands out.
void Lift(EditorUnit& unit, bool lifted);
/// Puts a unit down on the map under the editor's parent.
void Place(EditorUnit& unit, engine::Vec2 position);

} // namespace UnitEditors

class BuildUnitEditor final : public engine::Component {
public:
    explicit BuildUnitEditor(engine::Ref<GridManager> grid) : grid(grid) {}

    engine::Ref<EditorUnit> building;
    BuildingEditorDelivery delivery;
    BuildingEditorDelivery seek;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnClickUnit(const BuildingEditorDelivery& choice);
    void OnBuiltFinish(const BuiltHouseDelivery& answer);
    engine::Task<> Carry(BuildingEditorDelivery choice);

    engine::Ref<GridManager> grid;
    engine::Lifetime carrying;
};

class MoveUnitEditor final : public engine::Component {
public:
    explicit MoveUnitEditor(engine::Ref<GridManager> grid) : grid(grid) {}

    void TouchBegin(engine::Vec2 world);
    void TouchHold(engine::Vec2 world);
    void TouchEnd(engine::Vec2 world);
    /// Deletes the unit under the point; a press over nothing does nothing.
    void TouchBeginToRemove(engine::Vec2 world);

    engine::Ref<EditorUnit> building;
    MoveBuildingEditorDelivery delivery;
    bool touching = false;
    BuildingEditorDelivery seek;
    engine::Vec2 oldPosition;
    /// Where the carried unit stood, to stand there again if it cannot go down elsewhere.
    std::vector<engine::Vec2> oldTiles;
    /// Presses delete rather than pick up: the touch form of the delete key.
    bool deleting = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnBuiltHouseInTileFinish(const BuiltHouseDelivery& answer);
    void Pick(EditorUnit& unit, engine::Vec2 size);
    /// H held paints borders and D held erases them.
    void ReadBorderKeys();

    engine::Ref<GridManager> grid;
    bool paintHeld = false;
    bool eraseHeld = false;
};

class RotateUnitEditor final : public engine::Component {
public:
    explicit RotateUnitEditor(engine::Ref<GridManager> grid) : grid(grid) {}

    void TouchBegin(engine::Vec2 world);

    engine::Ref<EditorUnit> building;
    bool touching = false;

private:
    void OnUpdate() override;

    engine::Ref<GridManager> grid;
};

class BuildingLinkingEditor final : public engine::Component {
public:
    BuildingLinkingEditor(engine::Ref<GridManager> grid, int linkingLevel) : linkingLevel(linkingLevel), grid(grid) {}

    void TouchBegin(engine::Vec2 world);
    void Clear();

    engine::Ref<EditorUnit> mainUnit;
    engine::Ref<EditorUnit> currentUnit;
    bool touching = false;
    /// The main building's level at which the linked buildings open.
    int linkingLevel;

private:
    void OnUpdate() override;
    BuildingLinkingDelivery Link(const engine::Ref<EditorUnit>& unit) const;

    engine::Ref<GridManager> grid;
};

/// What a building does with the link edits meant for it, and with deletions: kept on every placed building.
class EditorBuildingLinks final : public engine::Component {
public:
    /// -1 without a highlight; else the level of the main building's link that lights it, 0 for the main one.
    int highlightLevel = -1;
    bool lowLight = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHighLight(const engine::Ref<EditorUnit>& main);
    void OnAdd(const BuildingLinkingDelivery& delivery);
    void OnRemove(const BuildingLinkingDelivery& delivery);
    EditorUnit& Self() const;

    engine::Lifetime listening;
};

} // namespace duskhold

namespace duskhold::MapEditorEvent {

inline constexpr engine::Event<BuildingLinkingDelivery> AddOpenBuilding = "AddOpenBuilding";
inline constexpr engine::Event<BuildingEditorDelivery> BuildHouse = "BuildHouse";
inline constexpr engine::Event<MoveBuildingEditorDelivery> BuildHouseInTile = "BuildHouseInTile";
inline constexpr engine::Event<> DeleteUnit = "DeleteUnit";
inline constexpr engine::Event<engine::Ref<EditorUnit>> HighLightBuilding = "HighLightBuilding";
inline constexpr engine::Event<> LowLightBuilding = "LowLightBuilding";
inline constexpr engine::Event<BuildingLinkingDelivery> RemoveOpenBuilding = "RemoveOpenBuilding";
inline constexpr engine::Event<BuildingEditorDelivery> SeekHouse = "SeekHouse";

} // namespace duskhold::MapEditorEvent
