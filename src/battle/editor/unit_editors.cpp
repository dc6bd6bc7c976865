/*
 * Turns the pointer and a few keys into edits of the map, with one component for each task:
 * placing, moving and deleting, mirroring, and linking. Each acts only while the editor's status
 * is its own. To place or move a unit, a component asks the grid over the battle bus and gets the
 * answer inside that same call, so the status is set before asking and the answer sets the next
 * one. Linking also goes over the bus: the linking tool sends a link edit, and the building it
 * names changes its own list.
 */
#include "battle/editor/unit_editors.h"

#include "battle/editor/grid_manager.h"
#include "core/events/events.h"
#include "core/text/localization.h"
#include "engine/base/bus.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using engine::Ref;
using engine::Vec2;

namespace {

constexpr float LiftHeight = 0.75f;
constexpr int FramesBeforeCarry = 5;

// Empty until SetMaker is called. As a local static it is ready at first use, whatever the order
// of start-up.
UnitEditors::Maker& CurrentMaker() {
    static UnitEditors::Maker maker;
    return maker;
}

UnitEditors::SizeOf& CurrentSizeOf() {
    static UnitEditors::SizeOf sizeOf;
    return sizeOf;
}

/// A press begins a touch once; a release ends it.
template <class Begin>
void RoutePresses(bool& touching, Begin begin) {
    const MapEditorService::Pointer& pointer = MapEditorService::CurrentPointer();
    // The flag keeps a touch from beginning twice without a release. A press and a release in the
    // same frame still begin one touch and leave the flag clear for the next.
    if (pointer.pressed && !touching) {
        touching = true;
        begin(pointer.world);
    }
    if (pointer.released)
        touching = false;
}

// Looks at direct links only, at any level and in one direction: when A opens B and B opens C, A
// does not link C.
bool Links(const EditorUnit& from, const EditorUnit& to) {
    for (const EditorLink& link : from.openBuildings)
        for (const Ref<EditorUnit>& listed : link.buildings)
            if (listed.Get() == &to)
                return true;
    return false;
}

} // namespace

void UnitEditors::SetMaker(Maker maker) {
    CurrentMaker() = std::move(maker);
}

// Gives an empty reference when no maker is set, on which Carry gives up.
Ref<EditorUnit> UnitEditors::Make(const BuildingEditorDelivery& delivery) {
    return CurrentMaker() ? CurrentMaker()(delivery) : Ref<EditorUnit>();
}

void UnitEditors::SetSizeOf(SizeOf sizeOf) {
    CurrentSizeOf() = std::move(sizeOf);
}

// A spawn point takes one tile, and so does any unit as long as no size function is set.
Vec2 UnitEditors::Size(int unitId, MapEditorType editorType) {
    if (editorType == MapEditorType::SpawnPoint || !CurrentSizeOf())
        return {1, 1};
    return CurrentSizeOf()(unitId);
}

// Asks the tile first, then the outlines of the placed units. The second step finds units that
// hold no tile at that point, such as one being carried, whose tiles have been freed but which is
// still listed. Buildings are tried before spawn points, and the first hit wins.
Ref<EditorUnit> UnitEditors::UnitAt(GridManager& grid, Vec2 world) {
    const auto [column, row] = grid.CellAt(world);
    if (TileMapEditor* tile = grid.GetTileMapEditor(column, row); tile && tile->unit)
        return tile->unit;
    auto& config = MapEditorService::Config();
    for (const auto& list : {&config.unitList, &config.spawnPoints})
        for (const Ref<EditorUnit>& unit : *list) {
            if (!unit)
                continue;
            // The unit's position is taken as its centre. With cells of 0.5, a 2 by 1 footprint
            // reaches 0.5 sideways and 0.25 up and down. A unit without a record has size 0, and
            // the larger of the two values then gives it one cell.
            const Vec2 size = MapEditorService::GetSize(*unit) * grid.CellSize();
            const Vec2 offset = world - unit->Owner().Position();
            if (std::abs(offset.x) <= std::max(size.x, grid.CellSize()) / 2 &&
                std::abs(offset.y) <= std::max(size.y, grid.CellSize()) / 2)
                return unit;
        }
    return {};
}

// Raises the children and leaves the unit's own position alone, so that position stays the one
// under the pointer. Each child's local position is overwritten, not shifted.
void UnitEditors::Lift(EditorUnit& unit, bool lifted) {
    for (engine::Object* child : unit.Owner().Children())
        child->SetLocalPosition({0, lifted ? LiftHeight : 0});
}

// The position is set after the parent, so it holds whatever the change of parent does to it. The
// children come down last.
void UnitEditors::Place(EditorUnit& unit, Vec2 position) {
    unit.Owner().SetParent(MapEditorService::levelDesignParent);
    unit.Owner().SetPosition(position);
    Lift(unit, false);
}

// Placing from the building list.

void BuildUnitEditor::OnCreate() {
    BattleBus().Listen(MapEditorEvent::ClickUnit, this, &BuildUnitEditor::OnClickUnit);
    BattleBus().Listen(MapEditorEvent::BuiltFinish, this, &BuildUnitEditor::OnBuiltFinish);
}

// A carried unit is in none of the config's lists yet, so this component has to destroy it.
void BuildUnitEditor::OnDestroy() {
    if (building)
        building->Owner().Destroy();
}

// Ignored while a unit is being carried. A second choice during the wait before carrying replaces
// the first: renewing the owner ends the Carry still waiting, so only one unit is made.
void BuildUnitEditor::OnClickUnit(const BuildingEditorDelivery& choice) {
    if (MapEditorService::Status() == MapEditorStatus::MoveBuildingFromUI)
        return;
    delivery = choice;
    if (building)
        building->Owner().Destroy();
    building = {};
    carrying.Renew();
    engine::Run(&carrying, Carry(choice));
}

// The choice is taken by value because the coroutine goes on after the caller has returned, when a
// reference could be dangling. The status is set last, once there is a unit for OnUpdate to move.
engine::Task<> BuildUnitEditor::Carry(BuildingEditorDelivery choice) {
    co_await engine::WaitFrames(FramesBeforeCarry);
    const Ref<EditorUnit> unit = UnitEditors::Make(choice);
    if (!unit)
        co_return;
    building = unit;
    UnitEditors::Lift(*unit, false);
    unit->Owner().SetPosition(MapEditorService::CurrentPointer().world);
    MapEditorService::SetStatus(MapEditorStatus::MoveBuildingFromUI);
}

void BuildUnitEditor::OnUpdate() {
    if (MapEditorService::Status() != MapEditorStatus::MoveBuildingFromUI || !building)
        return;
    const MapEditorService::Pointer& pointer = MapEditorService::CurrentPointer();
    UnitEditors::Lift(*building, true);
    building->Owner().SetPosition(pointer.world);
    // Refreshed from the choice on each frame, so whatever a listener did with the last request
    // does not carry over.
    seek = delivery;
    BattleBus().Emit(MapEditorEvent::SeekHouse, seek);
    if (pointer.released) {
        // Set before asking, because OnBuiltFinish runs inside the Emit and sets None. Set
        // afterwards, BuiltHouse would overwrite that and the editor would be stuck in it.
        MapEditorService::SetStatus(MapEditorStatus::BuiltHouse);
        BattleBus().Emit(MapEditorEvent::BuildHouse, delivery);
    }
}

void BuildUnitEditor::OnBuiltFinish(const BuiltHouseDelivery& answer) {
    MapEditorService::SetStatus(MapEditorStatus::None);
    // Taken out of the member at once, so from here on OnDestroy and the next choice cannot
    // destroy a unit that has been placed.
    const Ref<EditorUnit> unit = std::exchange(building, {});
    if (!unit)
        return;
    if (!answer.isSuccess) {
        unit->Owner().Destroy();
        UILoader::ShowNotification(Localization::Get("designer", "build_fail"));
        return;
    }
    UILoader::ShowNotification(Localization::Get("designer", "build_success"));
    UnitEditors::Place(*unit, answer.position);
    auto& config = MapEditorService::Config();
    // Decor goes into neither list. A spawn point must be one both by the choice and by the unit
    // itself.
    if (delivery.editorType == MapEditorType::SpawnPoint && unit->IsSpawnPoint())
        config.spawnPoints.push_back(unit);
    else if (delivery.editorType == MapEditorType::Building)
        config.unitList.push_back(unit);
    // Marks the tiles as the unit's own, which also creates its record. Without it the place would
    // still count as free.
    if (answer.action)
        answer.action(*unit);
}

// Moving and deleting.

void MoveUnitEditor::OnCreate() {
    BattleBus().Listen(MapEditorEvent::BuiltHouseInTileFinish, this, &MoveUnitEditor::OnBuiltHouseInTileFinish);
}

void MoveUnitEditor::OnUpdate() {
    const MapEditorStatus status = MapEditorService::Status();
    if (status == MapEditorStatus::Border)
        ReadBorderKeys();
    // Both statuses are let through, because a move goes from MoveUnit to MoveUnitStart at the
    // first hold and has to be carried on there.
    if (status != MapEditorStatus::MoveUnit && status != MapEditorStatus::MoveUnitStart)
        return;
    const MapEditorService::Pointer& pointer = MapEditorService::CurrentPointer();
    if (engine::Input::LetterPressed('d'))
        return TouchBeginToRemove(pointer.world);
    // Comes before the press is handled, so a unit picked in this frame is first carried in the
    // next.
    if (touching && pointer.held)
        TouchHold(pointer.world);
    if (pointer.pressed && !touching) {
        // Returns before `touching` is set, so in this mode each press deletes and none starts a
        // move.
        if (deleting)
            return TouchBeginToRemove(pointer.world);
        touching = true;
        TouchBegin(pointer.world);
    }
    if (pointer.released && touching) {
        touching = false;
        TouchEnd(pointer.world);
    }
}

void MoveUnitEditor::ReadBorderKeys() {
    // A key sets its flag as it goes down and clears it as it comes up; in between the toggles on the screen may
    // change it.
    const bool paint = engine::Input::LetterHeld('h');
    const bool erase = engine::Input::LetterHeld('d');
    if (paint != paintHeld)
        MapEditorService::SetHoldBorder(paint);
    if (erase != eraseHeld)
        MapEditorService::SetRemoveBorder(erase);
    paintHeld = paint;
    eraseHeld = erase;
}

void MoveUnitEditor::Pick(EditorUnit& unit, Vec2 size) {
    MapEditorService::SetStatus(MapEditorStatus::MoveUnit);
    oldPosition = unit.Owner().Position();
    building = Ref<EditorUnit>(&unit);
    const IndexOfTile* record = MapEditorService::Config().Find(unit);
    // Copied before the tiles are freed below, which empties the record's list. A failed move
    // needs the copy to go back.
    oldTiles = record ? record->indexList : std::vector<Vec2>{};
    // Frees the unit's own tiles, so it does not stand in its own way: a building of two tiles can
    // move by one and overlap its old place.
    MapEditorService::MoveBuildingInTileMap(unit);
    delivery = {size, building};
}

void MoveUnitEditor::TouchBegin(Vec2 world) {
    const auto [column, row] = grid->CellAt(world);
    if (TileMapEditor* tile = grid->GetTileMapEditor(column, row); tile && tile->unit)
        return Pick(*tile->unit, tile->unitSize);
    if (const Ref<EditorUnit> unit = UnitEditors::UnitAt(*grid, world))
        Pick(*unit, MapEditorService::GetSize(*unit));
}

void MoveUnitEditor::TouchHold(Vec2 world) {
    if (!building)
        return;
    // SetStatus notifies even when nothing changes, so without this test its listeners would be
    // called on each frame of a drag.
    if (MapEditorService::Status() != MapEditorStatus::MoveUnitStart)
        MapEditorService::SetStatus(MapEditorStatus::MoveUnitStart);
    UnitEditors::Lift(*building, true);
    building->Owner().SetPosition(world);
    seek = {delivery.size, building->unitId};
    BattleBus().Emit(MapEditorEvent::SeekHouse, seek);
}

void MoveUnitEditor::TouchEnd(Vec2) {
    if (!building)
        return;
    // The answer arrives inside the Emit and sets MoveUnit again, so this status has to come
    // first.
    MapEditorService::SetStatus(MapEditorStatus::BuildHouseInTile);
    BattleBus().Emit(MapEditorEvent::BuildHouseInTile, delivery);
}

// A refused move is no loss: the unit goes back to the position and the tiles that Pick kept.
void MoveUnitEditor::OnBuiltHouseInTileFinish(const BuiltHouseDelivery& answer) {
    MapEditorService::SetStatus(MapEditorStatus::MoveUnit);
    const Ref<EditorUnit> unit = std::exchange(building, {});
    if (!unit)
        return;
    if (answer.isSuccess) {
        UILoader::ShowNotification(Localization::Get("designer", "build_success"));
        UnitEditors::Place(*unit, answer.position);
        if (answer.action)
            answer.action(*unit);
        return;
    }
    // Pick emptied the unit's record but did not remove it, so Built fills it again: a building
    // that gave up (3, 4) and (4, 4) gets both back, with its old size.
    UnitEditors::Place(*unit, oldPosition);
    // It stands where it stood, so it takes its tiles again.
    for (const Vec2 pair : oldTiles)
        if (TileMapEditor* tile = MapEditorService::TileAt(pair))
            tile->Built(*unit, delivery.size);
    UILoader::ShowNotification(Localization::Get("designer", "build_fail"));
}

void MoveUnitEditor::TouchBeginToRemove(Vec2 world) {
    const auto [column, row] = grid->CellAt(world);
    TileMapEditor* tile = grid->GetTileMapEditor(column, row);
    // While a unit is carried its tiles are free, so it is found by its outline instead.
    const Ref<EditorUnit> unit = tile && tile->unit ? tile->unit : UnitEditors::UnitAt(*grid, world);
    if (!unit)
        return;
    MapEditorService::SetStatus(MapEditorStatus::RemoveHouseInTile);
    // The unit is forgotten while it still exists, and destroyed only once no list or tile names
    // it.
    MapEditorService::RemoveUnit(*unit);
    if (tile && tile->unit == unit)
        tile->RemoveBuilt();
    // A unit deleted while carried is carried no more.
    if (building == unit) {
        building = {};
        touching = false;
    }
    unit->Owner().Destroy();
    MapEditorService::SetStatus(MapEditorStatus::MoveUnit);
    // Sent last, so the buildings that open this unit can see that it is going and drop it from
    // their links.
    BattleBus().Emit(MapEditorEvent::DeleteUnit);
}

// Mirroring.

void RotateUnitEditor::OnUpdate() {
    if (MapEditorService::Status() == MapEditorStatus::Rotate)
        RoutePresses(touching, [this](Vec2 world) { TouchBegin(world); });
}

void RotateUnitEditor::TouchBegin(Vec2 world) {
    if (const Ref<EditorUnit> unit = UnitEditors::UnitAt(*grid, world)) {
        building = unit;
        unit->Mirror();
    }
}

// Linking.

void BuildingLinkingEditor::Clear() {
    mainUnit = {};
    currentUnit = {};
}

void BuildingLinkingEditor::OnUpdate() {
    // The back key ends a selection in any status. Outside the linking status the selection is
    // also dropped on each frame, so linking starts afresh with a new main building.
    if (engine::Input::BackPressed()) {
        BattleBus().Emit(MapEditorEvent::LowLightBuilding);
        Clear();
    }
    if (MapEditorService::Status() != MapEditorStatus::UnitLinking)
        return Clear();
    RoutePresses(touching, [this](Vec2 world) { TouchBegin(world); });
}

// Packs one building as a link edit for the main building at the level chosen at that moment.
BuildingLinkingDelivery BuildingLinkingEditor::Link(const Ref<EditorUnit>& unit) const {
    return {mainUnit, {linkingLevel, {unit}}};
}

// The first building pressed becomes the main one, and later presses switch its links. Pressing A,
// B, B, A selects A, links B, unlinks B and ends the selection. Anything that is not a building
// with links is refused with a notice and leaves the selection as it was.
void BuildingLinkingEditor::TouchBegin(Vec2 world) {
    const Ref<EditorUnit> target = UnitEditors::UnitAt(*grid, world);
    if (!target)
        return;
    if (target->editorType != MapEditorType::Building || !target->Owner().Get<EditorBuildingLinks>()) {
        UILoader::ShowNotification(Localization::Get("designer", "not_building"));
        return;
    }
    if (!mainUnit) {
        mainUnit = target;
        BattleBus().Emit(MapEditorEvent::HighLightBuilding, mainUnit);
        return;
    }
    if (target == mainUnit) {
        BattleBus().Emit(MapEditorEvent::LowLightBuilding);
        Clear();
        return;
    }
    if (target == currentUnit) {
        BattleBus().Emit(MapEditorEvent::RemoveOpenBuilding, Link(target));
        currentUnit = {};
        return;
    }
    currentUnit = target;
    if (!mainUnit->Owner().Get<EditorBuildingLinks>()) {
        UILoader::ShowNotification(Localization::Get("designer", "building_child_null"));
        return;
    }
    // Catches a link made earlier, with other buildings pressed since or at another level. Such a
    // press removes the link; it does not move it to the current level.
    if (Links(*mainUnit, *target)) {
        BattleBus().Emit(MapEditorEvent::RemoveOpenBuilding, Link(target));
        currentUnit = {};
    } else {
        BattleBus().Emit(MapEditorEvent::AddOpenBuilding, Link(target));
    }
}

// What a building does with links.

EditorUnit& EditorBuildingLinks::Self() const {
    // The object must also carry an EditorUnit, as the result is used without a test.
    return *Owner().Get<EditorUnit>();
}

void EditorBuildingLinks::OnEnable() {
    // All the listeners below hang on this one owner. Renewing it here and in OnDisable keeps a
    // building from hearing an event twice, or hearing any while disabled.
    listening.Renew();
    BattleBus().Listen(MapEditorEvent::HighLightBuilding, &listening,
                       [this](const Ref<EditorUnit>& main) { OnHighLight(main); });
    BattleBus().Listen(MapEditorEvent::LowLightBuilding, &listening, [this] {
        highlightLevel = -1;
        lowLight = false;
    });
    BattleBus().Listen(MapEditorEvent::AddOpenBuilding, &listening,
                       [this](const BuildingLinkingDelivery& delivery) { OnAdd(delivery); });
    BattleBus().Listen(MapEditorEvent::RemoveOpenBuilding, &listening,
                       [this](const BuildingLinkingDelivery& delivery) { OnRemove(delivery); });
    BattleBus().Listen(MapEditorEvent::DeleteUnit, &listening, [this] {
        // The lambda captures nothing and takes the reference as a parameter, because parameters
        // live in the coroutine's frame while captures would vanish with the lambda. After one
        // frame, units that are gone or about to go are dropped from the links.
        Run([](Ref<EditorBuildingLinks> self) -> engine::Task<> {
            co_await engine::WaitFrames(1);
            for (EditorLink& link : self->Self().openBuildings)
                std::erase_if(link.buildings,
                              [](const Ref<EditorUnit>& unit) { return !unit || unit->Owner().IsDoomed(); });
        }(Ref<EditorBuildingLinks>(this)));
    });
}

void EditorBuildingLinks::OnDisable() {
    listening.Renew();
}

// Each building hears this. Those that are not the main one dim themselves, and the main one also
// lights the buildings it opens.
void EditorBuildingLinks::OnHighLight(const Ref<EditorUnit>& main) {
    if (!main)
        return;
    if (main.Get() != &Self()) {
        lowLight = true;
        highlightLevel = -1;
        return;
    }
    lowLight = false;
    // 0 marks the main building, a building it opens carries the level of its link, and -1 means
    // no highlight.
    highlightLevel = 0;
    for (const EditorLink& link : Self().openBuildings)
        for (const Ref<EditorUnit>& unit : link.buildings)
            if (unit)
                if (const auto links = unit->Owner().Get<EditorBuildingLinks>()) {
                    links->lowLight = false;
                    links->highlightLevel = link.level;
                }
}

// Each building hears the edit, and only the one it names goes on. New buildings are gathered
// first and written after the loop, so a refused pair leaves the links untouched.
void EditorBuildingLinks::OnAdd(const BuildingLinkingDelivery& delivery) {
    if (delivery.mainBuilding.Get() != &Self())
        return;
    // Stays valid through the loop, since nothing is added to openBuildings until after it.
    const auto same = std::ranges::find(Self().openBuildings, delivery.container.level, &EditorLink::level);
    std::vector<Ref<EditorUnit>> added;
    for (const Ref<EditorUnit>& unit : delivery.container.buildings) {
        // A building already linked at that level stays as it is.
        if (!unit || unit.Get() == &Self() ||
            (same != Self().openBuildings.end() && std::ranges::find(same->buildings, unit) != same->buildings.end()))
            continue;
        // Two buildings that open each other would never open.
        if (Links(*unit, Self())) {
            UILoader::ShowNotification("2 Nhà linking lẫn nhau rồi, check lại đê");
            return;
        }
        added.push_back(unit);
    }
    if (same == Self().openBuildings.end())
        Self().openBuildings.push_back(delivery.container);
    else
        same->buildings.insert(same->buildings.end(), added.begin(), added.end());
    for (const Ref<EditorUnit>& unit : added)
        if (const auto links = unit->Owner().Get<EditorBuildingLinks>()) {
            links->lowLight = false;
            links->highlightLevel = delivery.container.level;
        }
}

// Takes the buildings out at every level, whatever level the edit names: one linked at levels 1
// and 3 loses both links.
void EditorBuildingLinks::OnRemove(const BuildingLinkingDelivery& delivery) {
    if (delivery.mainBuilding.Get() != &Self())
        return;
    for (const Ref<EditorUnit>& unit : delivery.container.buildings) {
        if (!unit || unit.Get() == &Self())
            continue;
        for (EditorLink& link : Self().openBuildings)
            std::erase(link.buildings, unit);
        if (const auto links = unit->Owner().Get<EditorBuildingLinks>()) {
            links->lowLight = true;
            links->highlightLevel = -1;
        }
    }
    // A level left without buildings goes as well, so a later OnAdd at that level starts a new
    // entry.
    std::erase_if(Self().openBuildings, [](const EditorLink& link) { return link.buildings.empty(); });
}

} // namespace duskhold
