/*
 * Builds the map editor's scene, and adds the controls for spawning enemies by hand to the
 * play-test's canvas. Presses on the map or on a unit's handle go through MapInput, which writes
 * the shared pointer and tells the grid which tile is entered, left or released. The panels speak
 * through bus events and MapEditorService, and MapEditorManager answers them with loading, saving
 * and play-testing. The edited map, the mode, the status and the pointer live in MapEditorService,
 * not in the scene. Loading a map therefore stores it there and builds the scene anew, and the new
 * manager puts it on the grid once that is ready.
 */
#include "battle/editor/views/map_editor_scene.h"

#include "battle/buildings/building_data_container.h"
#include "battle/buildings/on_map/building_level_view.h"
#include "battle/editor/grid_manager.h"
#include "battle/editor/map_editor_file.h"
#include "battle/editor/play_editor.h"
#include "battle/editor/unit_editors.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/data/paths.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "core/text/localization.h"
#include "engine/base/bus.h"
#include "engine/data/assets.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprites.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/views.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/theme/theme.h"
#include "ui/windows/screen_confirm.h"
#include "ui/windows/ui_loader.h"

#include <boost/describe/enum_to_string.hpp>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>

namespace duskhold {

using engine::Color;
using engine::Object;
using engine::Ref;
using engine::Vec2;

namespace {

constexpr char SpawnPointPicture[] = "Graphics/IconFlagMap/flag_diff_3";
/// The statuses that a designer picks, in the picker's order.
constexpr MapEditorStatus Picked[] = {MapEditorStatus::None, MapEditorStatus::Rotate, MapEditorStatus::MoveUnit,
                                      MapEditorStatus::Border, MapEditorStatus::UnitLinking};
constexpr MapEditorMode Modes[] = {MapEditorMode::BuildMap, MapEditorMode::ImportMap, MapEditorMode::ExportMap,
                                   MapEditorMode::PreviewMap};
/// The owner level at which linked buildings open.
constexpr int LinkingLevel = 1;
// Waited between a passed check and the loading of the play-test scene.
constexpr float PlayTestDelaySeconds = 3;
/// How far the wheel zooms a notch, and the zoom's limits.
constexpr float ZoomStep = 1.12f, MinZoom = 0.35f, MaxZoom = 2.5f;

// The enumerator's own name goes into both text keys and button names, such as "status_MoveUnit",
// so renaming an enumerator changes both. A value without a description gives "?".
template <class Enum>
std::string NameOf(Enum value) {
    return boost::describe::enum_to_string(value, "?");
}

/// The editor's texts, which the designers read in their own language.
template <class... Places>
std::string Words(std::string_view key, const Places&... places) {
    return Localization::Get("designer", key, places...);
}

/// What a status or a mode is called on the screen: "status_MoveUnit" is "Move".
template <class Enum>
std::string LabelOf(std::string_view kind, Enum value) {
    return Words(fmt::format("{}_{}", kind, NameOf(value)));
}

/// The footprint in tiles of a building's diamond, `half` wide each way and half as high.
Vec2 FootprintOf(int unitId, float tile) {
    const float half = BuildingMeasures::HalfWidth(unitId);
    // A half width of 1.5 on tiles of 1 gives 3 by 2 tiles. One of 0.4 would round to 1 by 0, so
    // each side is held to at least one tile.
    return {std::max(1.f, std::round(2 * half / tile)), std::max(1.f, std::round(half / tile))};
}

// An entry carries no id of its own: the id is only in the picture's name, and
// MapEditorScrollerBuilding::Ids reads it back from there. A change to the name's pattern must
// suit that parser.
std::vector<SpriteDelivery> BuildingList(float tile) {
    std::vector<SpriteDelivery> entries;
    for (const int id : {BuildingId::Castle, 32001, 32002, BuildingId::House, 33002, 33003, 34001, 34009, 34010,
                         BuildingId::Gate, BuildingId::RisingWall, BuildingId::FallingWall})
        entries.push_back({fmt::format("Graphics/IconBuildGround/icon_{}", id), FootprintOf(id, tile)});
    entries.push_back({SpawnPointPicture, {1, 1}, MapEditorType::SpawnPoint});
    return entries;
}

/// A built tile shows how its building stands to the main building of the links being edited.
Color LinkColour(const Ref<EditorUnit>& unit) {
    // Spawn points are made without EditorBuildingLinks, so they, like a built tile without a
    // unit, pass the tests below and get the plain blue at the end.
    const auto links = unit ? unit->Owner().Get<EditorBuildingLinks>() : Ref<EditorBuildingLinks>();
    if (links && links->highlightLevel == 0)
        return Theme::Colors::Gold.WithAlpha(0.6f);
    if (links && links->highlightLevel > 0)
        return Theme::Colors::Good.WithAlpha(0.55f);
    // Tested after the highlight, so a building that is both lit and lowered shows as lit.
    if (links && links->lowLight)
        return Color{0.2f, 0.2f, 0.25f, 0.35f};
    return Color::Rgb(0x5b8de8).WithAlpha(0.35f);
}

/// The tiles, painted over the ground: a faint checkerboard, the built tiles, the borders and what is lit.
class GridView final : public engine::Drawable {
public:
    explicit GridView(Ref<GridManager> grid) : Drawable(engine::DrawLayer::Decals), grid(grid) { order = 50; }

private:
    void Paint(const Canvas& canvas) override {
        if (grid->DecorShown() || MapEditorService::Mode() == MapEditorMode::PreviewMap)
            return;
        // Real time, because it is compared with each tile's highlightUntil: a timed highlight
        // ends by itself when the clock passes it.
        const double now = engine::Time::Now(engine::TimeBase::Real);
        const float side = grid->CellSize();
        for (const TileMapEditor& tile : MapEditorService::TileList()) {
            if (tile.hidden)
                continue;
            // The colours are chosen from weakest to strongest, and a later test overrides an
            // earlier one: a highlight or hover beats a border, a border beats a removal mark, and
            // that beats a built tile. Reordering these tests changes what the designer sees on a
            // tile in several states.
            Color color = tile.offsetColor ? Color{1, 1, 1, 0.10f} : Color{0, 0, 0, 0.10f};
            if (tile.isBuilt)
                color = LinkColour(tile.unit);
            if (tile.isRemove)
                color = Color{0, 0, 0, 0.5f};
            if (tile.borderShown)
                color = Color::Rgb(0xe8503a).WithAlpha(0.6f);
            if (tile.highlightUntil > now || tile.hovered)
                color = Color::Rgb(0xffd45e).WithAlpha(0.55f);
            // Painting is relative to the owner, so its position is taken off the tile's world
            // centre; Bounds does the same.
            const Vec2 centre = grid->CellCentre(tile.column, tile.row) - Owner().Position();
            // At 0.94 of the side, a tile of 1 leaves 0.03 free at each edge, which shows as a
            // thin line between neighbours.
            canvas.world.Fill(engine::Rect::Around(centre, Vec2{side, side} * 0.94f), {color});
        }
    }
    float Reach() const override { return static_cast<float>(std::max(grid->width, grid->height)) * grid->CellSize(); }
    engine::Rect Bounds() const override {
        const Vec2 size = Vec2{static_cast<float>(grid->width), static_cast<float>(grid->height)} * grid->CellSize();
        return engine::Rect::Between(grid->Origin() - Owner().Position(), grid->Origin() + size - Owner().Position());
    }

    Ref<GridManager> grid;
};

/// What presses on the map mean to the editors: each press, drag and release goes to the pointer of the frame, and
/// onto the tiles it crosses. While nothing is carried or painted, a drag moves the view.
class MapInput final : public engine::Component {
public:
    explicit MapInput(Ref<GridManager> grid) : grid(grid) {}

    // Begins a press: it remembers the cell so that Up can tell a tap from a drag, and enters the
    // tile, since a touch has no hover before it.
    void Down(Vec2 screen) {
        auto& pointer = MapEditorService::CurrentPointer();
        pointer.world = World(screen);
        pointer.pressed = pointer.held = true;
        pressedCell = grid->CellAt(pointer.world);
        Enter(pointer.world);
    }
    void Drag(Vec2 screen, Vec2 delta) {
        auto& pointer = MapEditorService::CurrentPointer();
        if (Pans()) {
            const Ref<engine::Camera> camera = engine::Camera::Main();
            // The difference of the two world points is the drag in world units at the present
            // zoom, and the camera moves against it so that the ground stays under the finger. If
            // 50 pixels make one unit, a drag of 100 pixels to the right moves the camera 2 units
            // to the left.
            camera->Owner().SetPosition(camera->Owner().Position() - (World(screen) - World(screen - delta)));
        }
        // Taken after the camera has moved, so that it names the ground now under the finger and
        // not the ground before the pan.
        pointer.world = World(screen);
        Enter(pointer.world);
    }
    void Up(Vec2 screen, bool cancelled) {
        auto& pointer = MapEditorService::CurrentPointer();
        pointer.world = World(screen);
        pointer.held = false;
        pointer.released = true;
        // A tile gets its release only when the press ends on the cell where it began. A drag from
        // cell (3, 4) to (5, 4) still sets the pointer's released flag above, but releases no
        // tile.
        if (!cancelled && grid->CellAt(pointer.world) == pressedCell)
            if (TileMapEditor* tile = grid->GetTileMapEditor(pressedCell.first, pressedCell.second))
                grid->PointerRelease(*tile);
        // Forgets the hovered cell, so that the next press on the same tile enters it again.
        Leave();
    }
    void Zoom(float notches) {
        const Ref<engine::Camera> camera = engine::Camera::Main();
        // Zooming multiplies, so steps feel alike at any scale and undo one another: two notches
        // in give 1.2544 times the zoom, and two notches out bring it back unless a limit cut in.
        camera->zoom = std::clamp(camera->zoom * std::pow(ZoomStep, notches), MinZoom, MaxZoom);
    }

private:
    /// The touch gestures rest while a unit is carried or borders are painted.
    bool Pans() const {
        // In these two statuses a unit follows the pointer, and a moving view would drag the map
        // from under it.
        const MapEditorStatus status = MapEditorService::Status();
        if (status == MapEditorStatus::MoveUnitStart || status == MapEditorStatus::MoveBuildingFromUI)
            return false;
        if (status == MapEditorStatus::Border &&
            (MapEditorService::IsHoldBorder() || MapEditorService::IsRemoveBorder()))
            return false;
        // MapInput sits on the object whose child holds the MoveUnitEditor. A unit in that
        // editor's hands stops the pan whatever the status says.
        const auto move = Owner().GetInChildren<MoveUnitEditor>();
        return !(move && move->building);
    }
    static Vec2 World(Vec2 screen) {
        const Ref<engine::Camera> camera = engine::Camera::Main();
        return camera ? camera->ScreenToWorld(screen) : screen;
    }
    void Enter(Vec2 world) {
        const auto cell = grid->CellAt(world);
        // Drags report many points within one tile; stopping here gives the tile a single enter
        // for each crossing.
        if (cell == hoveredCell)
            return;
        // The old tile is left before the new one is entered, so that this input hovers one tile
        // at a time.
        Leave();
        hoveredCell = cell;
        // A cell without a tile is still remembered as hovered, but nothing is told of it.
        if (TileMapEditor* tile = grid->GetTileMapEditor(cell.first, cell.second))
            grid->PointerEnter(*tile);
    }
    void Leave() {
        if (TileMapEditor* tile = grid->GetTileMapEditor(hoveredCell.first, hoveredCell.second))
            grid->PointerExit(*tile);
        // The cell -1, -1 stands for no tile, as it does at the start.
        hoveredCell = {-1, -1};
    }
    /// A press and a release count for one frame.
    void OnLateUpdate() override {
        auto& pointer = MapEditorService::CurrentPointer();
        // Cleared late in the frame, so that the updates before it can still see a press or
        // release. The held flag stays as it is, since it lasts from Down to Up.
        pointer.pressed = pointer.released = false;
    }

    Ref<GridManager> grid;
    std::pair<int, int> pressedCell{-1, -1};
    std::pair<int, int> hoveredCell{-1, -1};
};

/// The map behind the panels: it takes the presses that no panel does.
class MapSurface : public engine::WidgetOf<MapSurface> {
public:
    explicit MapSurface(Ref<MapInput> input) : input(input) {}

protected:
    void OnPointerDown(const engine::Pointer& pointer) override { input->Down(pointer.position); }
    void OnPointerDrag(const engine::Pointer& pointer) override { input->Drag(pointer.position, pointer.delta); }
    void OnPointerUp(const engine::Pointer& pointer) override { input->Up(pointer.position, pointer.cancelled); }
    bool OnWheel(float notches) override { return input->Zoom(notches), true; }
    bool WantsDrag(Vec2) const override { return true; }
    bool IsTappable() const override { return true; }

    Ref<MapInput> input;
};

// Shared by the container's creation and by the test in UnitHandle::Covered, which must know the
// container from a panel.
constexpr char HandlesName[] = "unit_handles";

/// A placed unit's handle, which follows it on the screen: its name, lit as its links are, and a press on it is a
/// press on the map there.
class UnitHandle final : public MapSurface {
public:
    /// The panels are the widgets of `canvas` other than the map and the handles; a handle never lies over them.
    UnitHandle(Ref<MapInput> input, Ref<EditorUnit> unit, Ref<engine::Widget> canvas)
        : MapSurface(input), unit(unit), canvas(canvas) {}

private:
    // A building's id is written once here, while a spawn point's number is written again at each
    // update, so a number changed after the handle was made still shows.
    void OnAttach() override {
        label = Theme::Caption(*this, unit->IsSpawnPoint() ? Words("spawn_label", unit->spawnId)
                                                           : fmt::format("{}", unit->unitId));
        // Leaves the press to the handle beneath the text, which passes it on to the map.
        label->IgnorePresses();
    }
    void OnUpdate() override {
        // The handle belongs to the canvas and not to the unit, so it has to remove itself once
        // the unit is gone. It returns at once because the rest reads the unit.
        if (!unit || unit->Owner().IsDoomed())
            return Owner().Destroy();
        // Where a panel or the screen's edge would cut it, it is neither shown nor pressed: the tiles there still are.
        SetOpacity(Covered() ? 0.f : 1.f);
        if (unit->IsSpawnPoint())
            label->SetText(Words("spawn_label", unit->spawnId));
        // The same order of tests as in LinkColour, so that a handle and the tiles under it agree.
        const auto links = unit->Owner().Get<EditorBuildingLinks>();
        Color color = Theme::Colors::Cream;
        if (links && links->highlightLevel == 0)
            color = Theme::Colors::Gold;
        else if (links && links->highlightLevel > 0)
            color = Theme::Colors::Good;
        else if (links && links->lowLight)
            color = Theme::Colors::Locked;
        label->SetColor(color);
    }

    // True if the handle crosses the screen's edge or overlaps an open panel. On a screen 1920
    // wide, a handle 72 wide that starts at 1860 ends at 1932 and is hidden.
    bool Covered() {
        const engine::Rect rect = ScreenRect();
        const engine::Rect screen = engine::Rect::Between({}, engine::Screen::Size());
        if (rect.x < screen.x || rect.y < screen.y || rect.Max().x > screen.Max().x || rect.Max().y > screen.Max().y)
            return true;
        if (!canvas)
            return false;
        // Looks at the canvas's direct children only. The map surface and the container of handles
        // are passed over because both cover the whole canvas and would hide every handle;
        // inactive panels hide nothing.
        for (Object* child : canvas->Owner().Children()) {
            const auto panel = child->Get<engine::Widget>();
            if (panel && child->IsActive() && !child->Get<MapSurface>() && child->GetName() != HandlesName &&
                panel->ScreenRect().Overlaps(rect))
                return true;
        }
        return false;
    }

    Ref<EditorUnit> unit;
    Ref<engine::Widget> canvas;
    Ref<engine::Label> label;
};

/// The scene's controller: it binds the editor to the scene, loads the map, and answers the panels.
class MapEditorManager final : public engine::Component {
public:
    MapEditorManager(Ref<GridManager> grid, Ref<engine::Widget> canvas, Ref<engine::Widget> handles,
                     Ref<MapInput> input, Ref<Object> ground)
        : grid(grid), canvas(canvas), handles(handles), input(input), decorAutoLoad(ground) {}

    /// Saves where the designer says; over a file that is there already only once they have said yes to it.
    void Save(const std::string& path, MapEditorFile::IfThere ifThere = MapEditorFile::IfThere::Ask) {
        const MapEditorService::EditedMap& edited = MapEditorService::Edited();
        // Taken anew on each call. When the designer agrees to a replacement, Save runs again and
        // writes the map as it stands at that moment, not as it stood when the question was asked.
        const MapTemplate map = Current();
        const auto result = MapEditorFile::Save(map, edited.name, path, BuildingMeasures::HalfWidth, ifThere);
        if (result.exists) {
            // The answer comes after this frame: it finds the editor again rather than keep it.
            const auto again = [path] {
                if (const auto manager = engine::Scene::Find<MapEditorManager>())
                    manager->Save(path, MapEditorFile::IfThere::Replace);
            };
            const std::string shown = MapEditorFile::ShownPath(result.target.string());
            UILoader::ShowModal(ModalKey::Confirm,
                                ConfirmProperty{Words("replace_title"), Words("replace_content", shown), again});
            // Nothing has been written or stored yet; the confirmed call does the rest.
            return;
        }
        // The shared state changes only after a successful save, so a failed one leaves the former
        // map and path in place. The path is the resolved target, which the save field shows when
        // the panels are next built.
        if (result.saved) {
            MapEditorService::Edited().map = map;
            MapEditorService::Edited().savePath = result.target.string();
            MapEditorService::MapPrefab() = map;
        }
        // Kept and sent for success and failure alike: the toast is brief, and the export panel
        // shows the full message.
        lastMessage = result.message;
        UILoader::ShowNotification(Words(result.saved ? "map_saved" : "map_not_saved_toast"));
        BattleBus().Emit(SaveMessage, lastMessage);
    }
    /// The editor's map as the battle would load it.
    MapTemplate Current() const {
        // Starts from the map loaded or last saved, or from an empty template if there is none.
        MapTemplate map = MapEditorFile::SaveDataFromEditor(MapEditorService::Edited().map.value_or(MapTemplate{}));
        if (map.theme == GameConstant::NULL_NUMBER)
            map.theme = 0;
        // A new map gives the stories their places beside where the hero starts, which the checks keep open.
        if (!map.dataList.empty() && map.storyCharacters.empty() && map.pointTowers.empty() &&
            map.pointAreaEffect.empty()) {
            // Reached only if all three lists are empty, so a map that has any of these places
            // keeps its own. With a start of (5, 5), the character stands at (6, 5), the tower at
            // (5, 6) and the area effect at (5, 5).
            const Vec2 start = map.dataList.front().pos.XY() + MapCheck::HeroStart;
            map.storyCharacters = {start + Vec2{1, 0}};
            map.pointTowers = {start + Vec2{0, 1}};
            map.pointAreaEffect = {start};
        }
        return map;
    }
    std::string lastMessage;
    static constexpr float StartSilver = 10000;
    static constexpr engine::Event<std::string> SaveMessage = "MapEditorSaveMessage";

private:
    void OnCreate() override {
        // The parent of the units that MakeUnit creates, so it must stand before a map is loaded.
        MapEditorService::levelDesignParent = Ref<Object>(&Owner().AddChild("level_design"));
        MapEditorService::GenMap = [this] { MapEditorService::MapPrefab() = Current(); };
        // The tile size is copied into the function, which then needs neither the grid nor this
        // component.
        UnitEditors::SetSizeOf([tile = grid->CellSize()](int unitId) { return FootprintOf(unitId, tile); });
        UnitEditors::SetMaker([this](const BuildingEditorDelivery& delivery) { return MakeUnit(delivery); });
        BattleBus().Listen(MapEditorEvent::PlayTest, this, [this] { Run(PlayTest()); });
        BattleBus().Listen(MapEditorEvent::ResetMap, this, [] { MapEditorService::Reset(); });
        BattleBus().Listen(MapEditorEvent::ShowDecor, this, [this] { ShowDecor(true); });
        BattleBus().Listen(MapEditorEvent::HideDecor, this, [this] { ShowDecor(false); });
        BattleBus().Listen(MapEditorEvent::AddBorder, this, &MapEditorService::UpdateBorderDelivery);
        BattleBus().Listen(MapEditorEvent::LoadMap, this, [this](const std::string& name) { Load(name); });
        // Started last, when the parent, the sizes and the maker that placed units depend on are
        // set.
        Run(LoadWhenReady());
    }
    void OnFirstFrame() override {
        // Silver enough to try any building in the editor.
        EconomyInGameService::AddCoin(StartSilver);
    }
    // The maker holds this component, so it is withdrawn before the component goes; a later
    // scene's manager sets its own.
    void OnDestroy() override {
        UnitEditors::SetMaker({});
        UnitEditors::SetSizeOf({});
    }

    void ShowDecor(bool shown) {
        if (decorAutoLoad)
            decorAutoLoad->SetActive(shown);
    }

    engine::Task<> LoadWhenReady() {
        // The map is put on the grid's tiles, so loading waits until the grid reports them ready.
        co_await engine::WaitUntil([this] { return grid->Ready(); });
        if (const auto& map = MapEditorService::Edited().map)
            MapEditorFile::LoadIntoEditor(*grid, *map);
        // With no edited map this empties the prefab too, and a play-test then asks for a map
        // first.
        MapEditorService::MapPrefab() = MapEditorService::Edited().map;
    }

    void Load(const std::string& nameOrPath) {
        std::string error;
        const auto map = MapEditorFile::Read(nameOrPath, error);
        // A failed read leaves the present map, its name and its scene untouched.
        if (!map) {
            UILoader::ShowNotification(error);
            return;
        }
        MapEditorService::EditedMap& edited = MapEditorService::Edited();
        edited.map = map;
        // "maps/map_7.json" gives "map_7". The name does more than label the map: the new scene
        // picks its ground and its grid by it.
        edited.name = std::filesystem::path(nameOrPath).stem().string();
        // A map read from a file goes back to it; a shipped one to the data folder.
        const bool shipped = engine::Assets::Exists(PathResourceUtils::pathMap + nameOrPath);
        // An empty path makes the export panel offer the default one for the map's name.
        edited.savePath = shipped ? std::string() : nameOrPath;
        // The ground and the grid are those of the map: the scene is built anew around it.
        engine::RunInApp(SceneLoadAsync::LoadAndShowLoading(SceneConstant::MapEditor));
    }

    engine::Task<> PlayTest() {
        // The prefab serves here as a sign that a map was loaded, generated or saved.
        if (!MapEditorService::MapPrefab()) {
            UILoader::ShowNotification(Words("need_map"));
            co_return;
        }
        // The test runs on the units as they stand now and not on the prefab, so changes made
        // since the last generation are included.
        const MapTemplate map = Current();
        const auto problems =
            MapCheck::Problems(MapEditorService::Edited().name, map, MapCheck::GridOf(MapEditorService::Edited().name),
                               BuildingMeasures::HalfWidth);
        // Only the first problem is shown, so a map with three of them takes several tries to
        // pass.
        if (!problems.empty()) {
            UILoader::ShowNotification(problems.front());
            co_return;
        }
        // Stored before the scene is left, so that an editor opened again loads the tested map,
        // unsaved edits included.
        MapEditorService::Edited().map = map;
        MapEditorService::Config().HeroPos = map.dataList.front().pos.XY() + MapCheck::HeroStart;
        // Lives until this coroutine ends, so input is held through the whole wait and the map
        // cannot be edited between the check and the scene change.
        const engine::InputHold noInput;
        co_await engine::WaitRealSeconds(PlayTestDelaySeconds);
        engine::RunInApp(SceneLoadAsync::LoadAndShowLoading(SceneConstant::PlayEditor));
    }

    // Builds a unit in two trees: the unit with its picture under the level design parent, and its
    // handle on the canvas, pinned to the unit. It does not put the unit on any tile; that is left
    // to the caller.
    Ref<EditorUnit> MakeUnit(const BuildingEditorDelivery& delivery) {
        const bool spawn = delivery.editorType == MapEditorType::SpawnPoint;
        Object& object = MapEditorService::levelDesignParent->AddChild(spawn ? std::string("spawn_point")
                                                                             : fmt::format("unit_{}", delivery.id));
        auto& unit = object.Add<EditorUnit>(delivery.id, delivery.editorType);
        Object& view = object.AddChild("view");
        if (spawn) {
            // A spawn point is told apart by its number, as it has no building id to show.
            unit.spawnId = FreeSpawnId();
            view.Add<engine::Sprite>(SpawnPointPicture, engine::DrawLayer::Standing).size = {1, 1};
        } else {
            view.Add<BuildingLevelView>(delivery.id).ShowGhost(1, 0);
            // Given to buildings alone, which is why code that reads the links of a unit must
            // allow for none.
            object.Add<EditorBuildingLinks>();
        }
        // The handle blocks the press from what lies beneath and hands it to the same MapInput as
        // the map surface, so the press counts once and at the same point.
        handles
            ->AddChild<UnitHandle>(spawn ? "pick_spawn_point" : fmt::format("pick_{}", delivery.id), input,
                                   Ref<EditorUnit>(&unit), canvas)
            .PinTo(Ref<Object>(&object))
            .Size(72, 40)
            .BlockPresses();
        return Ref<EditorUnit>(&unit);
    }

    // The lowest number not in use: with 0, 1 and 3 taken it gives 2, so the number of a deleted
    // point is used again. Empty references in the list are skipped.
    static int FreeSpawnId() {
        int id = 0;
        const auto& points = MapEditorService::Config().spawnPoints;
        while (std::ranges::any_of(points, [&](const Ref<EditorUnit>& point) { return point && point->spawnId == id; }))
            ++id;
        return id;
    }

    Ref<GridManager> grid;
    Ref<engine::Widget> canvas;
    Ref<engine::Widget> handles;
    Ref<MapInput> input;
    Ref<Object> decorAutoLoad;
};

// The panels.

/// Shown in one mode only.
class ShowWithMode final : public engine::Component {
public:
    explicit ShowWithMode(MapEditorMode mode) : mode(mode) {}

private:
    void OnCreate() override {
        // Registered once at creation and kept while the object is inactive, because a hidden
        // panel must still hear of the mode that shows it.
        MapEditorService::OnModeChange(this, [this] { Refresh(); });
        // The callback tells of later changes only, so the present mode is applied here.
        Refresh();
    }
    void Refresh() { Owner().SetActive(MapEditorService::Mode() == mode); }

    MapEditorMode mode;
};

/// One entry of the building list.
class UnitEditorView final : public engine::Component {
public:
    // Needs the picture and the label that OnAttach makes, so it is called after the component has
    // been added to its button.
    void SetData(int newId, const std::string& sprite, Vec2 newSize, MapEditorType type) {
        id = newId;
        size = newSize;
        editorType = type;
        image->SetPicture(sprite);
        nameTxt->SetText(type == MapEditorType::SpawnPoint
                             ? Words("spawn_point")
                             : Localization::Get("building", fmt::format("building_name_{}", id)));
    }

    int id = 0;
    Vec2 size;
    MapEditorType editorType = MapEditorType::Building;

private:
    void OnAttach() override {
        // Expects to sit on an object that already has a Button.
        button = Owner().Get<engine::Button>();
        image = Theme::Icon(*button, {}, Theme::IconSize::Medium).IgnorePresses();
        nameTxt = Theme::Caption(*button).IgnorePresses();
        button->AsColumn(Theme::Gap::Small).Padding({10, 8});
        // The fields are read at the press, so the choice sent is the one from the latest SetData.
        button->clicked.Add(
            [this] { BattleBus().Emit(MapEditorEvent::ClickUnit, BuildingEditorDelivery{size, id, editorType}); });
    }
    void OnEnable() override {
        // Drops the former listener first, so that turning the entry off and on again does not
        // leave two of them.
        listening.Renew();
        BattleBus().Listen(MapEditorEvent::ChangeStatus, &listening, [this](MapEditorStatus status) {
            // While buildings are being linked, a press is meant for units on the map, so the list
            // takes none.
            button->SetInteractable(status != MapEditorStatus::UnitLinking);
        });
    }
    void OnDisable() override { listening.Renew(); }

    engine::Lifetime listening;
    Ref<engine::Button> button;
    Ref<engine::Image> image;
    Ref<engine::Label> nameTxt;
};

void AddBuildingList(engine::Widget& panel, float tile) {
    auto& list = Theme::ScrollRow(panel).FillX().Height(150);
    list.Owner().SetName("building_list");
    const std::vector<SpriteDelivery> entries = BuildingList(tile);
    // Each pair holds an entry's place in the list and its id. An entry whose picture names no id
    // has no pair and so gets no button.
    for (const auto& [index, id] : MapEditorScrollerBuilding::Ids(entries)) {
        const SpriteDelivery& entry = entries[index];
        auto& button =
            Theme::CardButton(list, entry.mapEditorType == MapEditorType::SpawnPoint ? std::string("list_spawn_point")
                                                                                     : fmt::format("list_{}", id));
        button.Owner().Add<UnitEditorView>().SetData(id, entry.sprite, entry.size, entry.mapEditorType);
    }
}

engine::Widget& AddStatusPicker(engine::Widget& panel) {
    auto& column = Theme::Column(panel, Theme::Gap::Small);
    auto& label = Theme::Heading(column, "");
    label.Owner().SetName("status_label");
    const auto show = [label = Ref<engine::Label>(&label)] {
        if (label)
            label->SetText(Words("editor_status", LabelOf("status", MapEditorService::Status())));
    };
    // Follows the status wherever it is set from, not just from the buttons below.
    MapEditorService::OnStatusChange(&label, show);
    // Fills the heading, made empty above, with the present status.
    show();
    auto& buttons = Theme::Grid(column, 2, Theme::Gap::Small);
    for (const MapEditorStatus status : Picked)
        Theme::Button(buttons, "status_" + NameOf(status), LabelOf("status", status), Theme::Tone::Blue)
            .Small()
            .OnClick([status] {
                // The status is set before the event goes out, so that a listener that reads it
                // back finds the new one.
                MapEditorService::SetStatus(status);
                BattleBus().Emit(MapEditorEvent::ChangeStatus, status);
            });
    return column;
}

void AddModePicker(engine::Widget& panel) {
    auto& row = Theme::Row(panel, Theme::Gap::Small);
    for (const MapEditorMode mode : Modes)
        Theme::Button(row, "mode_" + NameOf(mode), LabelOf("mode", mode), Theme::Tone::Gold).Small().OnClick([mode] {
            // Panels with ShowWithMode react to this themselves, so nothing more is sent.
            MapEditorService::SetMode(mode);
        });
}

void BuildPanels(engine::Widget& canvas, Ref<MapEditorManager> manager, float tile) {
    auto& left = Theme::Panel(canvas).At(engine::Anchor::TopLeft, {12, 104});
    AddStatusPicker(left);
    auto& border = Theme::Row(left, Theme::Gap::Small);
    Theme::Toggle(border, "paint_border").OnChange([](bool on) { MapEditorService::SetHoldBorder(on); });
    Theme::Caption(border, Words("paint_borders"));
    Theme::Toggle(border, "erase_border").OnChange([](bool on) { MapEditorService::SetRemoveBorder(on); });
    Theme::Caption(border, Words("erase_borders"));
    auto& remove = Theme::Row(left, Theme::Gap::Small);
    Theme::Toggle(remove, "delete_units").OnChange([manager](bool on) {
        // The editor is looked up at each change, below the object that the manager sits on.
        if (const auto move = manager->Owner().GetInChildren<MoveUnitEditor>())
            move->deleting = on;
    });
    Theme::Caption(remove, Words("delete_on_press"));

    auto& top = Theme::Panel(canvas).At(engine::Anchor::Top, {0, 12});
    top.AsRow(Theme::Gap::Small);
    AddModePicker(top);
    Theme::Button(top, "play_test_btn", Words("play_test"), Theme::Tone::Green).Small().OnClick([] {
        BattleBus().Emit(MapEditorEvent::PlayTest);
    });
    Theme::Button(top, "reset_map_btn", Words("clear_map"), Theme::Tone::Red).Small().OnClick([] {
        BattleBus().Emit(MapEditorEvent::ResetMap);
    });
    // The decor alone, as the stage will show it, or the tiles over the ground without it.
    Theme::Button(top, "show_decor_btn", Words("show_decor"), Theme::Tone::Blue).Small().OnClick([] {
        BattleBus().Emit(MapEditorEvent::ShowDecor);
    });
    Theme::Button(top, "hide_decor_btn", Words("show_tiles"), Theme::Tone::Blue).Small().OnClick([] {
        BattleBus().Emit(MapEditorEvent::HideDecor);
    });

    auto& bottom = Theme::Panel(canvas).At(engine::Anchor::Bottom, {0, -12}).Width(1100);
    // This column and the two below share one panel and show in one mode each, so at most one is
    // seen. In PreviewMap none of them is.
    auto& build = Theme::Column(bottom).FillX().With<ShowWithMode>(MapEditorMode::BuildMap);
    AddBuildingList(build, tile);

    auto& import = Theme::Row(bottom).With<ShowWithMode>(MapEditorMode::ImportMap);
    auto& name = Theme::Field(import, "map_name_field", Words("map_name_hint")).Width(520);
    Theme::Button(import, "load_map_btn", Words("load_map"), Theme::Tone::Blue)
        .OnClick(
            [name = Ref<engine::TextField>(&name)] { BattleBus().Emit(MapEditorEvent::LoadMap, name->GetText()); });

    auto& exportPanel = Theme::Column(bottom, Theme::Gap::Small).FillX().With<ShowWithMode>(MapEditorMode::ExportMap);
    auto& exportRow = Theme::Row(exportPanel);
    const MapEditorService::EditedMap& edited = MapEditorService::Edited();
    auto& path = Theme::Field(exportRow, "save_path_field", Words("save_path_hint")).Width(660);
    path.SetText(MapEditorFile::ShownPath(edited.savePath.empty() ? MapEditorFile::DefaultSavePath(edited.name)
                                                                  : edited.savePath));
    Theme::Button(exportRow, "gen_map_btn", Words("generate_map"), Theme::Tone::Gold).Small().OnClick([] {
        // The event goes out first and the hook runs after it. The hook stores the current map as
        // the prefab, without which a play-test is refused.
        BattleBus().Emit(MapEditorEvent::GenMap);
        if (MapEditorService::GenMap)
            MapEditorService::GenMap();
    });
    // The field is read at the press, so the path is whatever the designer has typed by then.
    Theme::Button(exportRow, "save_map_btn", Words("save_map"), Theme::Tone::Green)
        .OnClick([manager, path = Ref<engine::TextField>(&path)] { manager->Save(path->GetText()); });
    auto& message = Theme::Text(exportPanel, "");
    message.Owner().SetName("save_message");
    // Bound to the label, which is made once here and filled after each finished attempt to save.
    BattleBus().Listen(MapEditorManager::SaveMessage, &message,
                       [label = Ref<engine::Label>(&message)](const std::string& text) { label->SetText(text); });
}

} // namespace

// Finds each entry's id in its picture's name. "Graphics/IconBuildGround/icon_32001" is cut to
// "icon_32001", whose part "icon" is no number and whose part "32001" is the id. The order of the
// entries is kept.
std::vector<std::pair<std::size_t, int>> MapEditorScrollerBuilding::Ids(const std::vector<SpriteDelivery>& entries) {
    std::vector<std::pair<std::size_t, int>> ids;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // A spawn point has no building id and its picture names none, so it is given 0 rather
        // than dropped.
        if (entries[index].mapEditorType == MapEditorType::SpawnPoint) {
            ids.emplace_back(index, 0);
            continue;
        }
        std::string_view name = entries[index].sprite;
        // Without a "/" the search gives npos, and adding 1 wraps it to 0, so the whole name is
        // kept.
        name = name.substr(name.rfind('/') + 1);
        while (!name.empty()) {
            const std::string_view part = name.substr(0, name.find('_'));
            int id = 0;
            const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
            // The whole part must be a number, so "32001b" is refused. The lower limit skips small
            // numbers such as a variant: "icon_2_33002" gives 33002. The first match ends the
            // search.
            if (error == std::errc() && end == part.data() + part.size() && id > 30000) {
                ids.emplace_back(index, id);
                break;
            }
            // Steps over the part and its underscore. After the last part the name becomes empty,
            // which ends the loop for an entry without an id.
            name = part.size() < name.size() ? name.substr(part.size() + 1) : std::string_view();
        }
    }
    return ids;
}

namespace {

/// The battle's title names the map under test, not a stage of the campaign, which no play-test is.
class PlayTestTitle final : public engine::Component {
    void OnUpdate() override {
        // The title may not exist yet in the first frames, so it is sought at each update until
        // found, and then written once.
        if (named)
            return;
        const Ref<Object> title = Owner().Find("map_stage_text");
        const auto label = title ? title->Get<engine::Label>() : Ref<engine::Label>();
        if (!label)
            return;
        label->SetText(Words("play_test_of", MapEditorService::Edited().name));
        named = true;
    }

    bool named = false;
};

} // namespace

void AddPlayEditorControls(Object& battleCanvas) {
    battleCanvas.Add<PlayTestTitle>();
    auto& canvas = *battleCanvas.Get<engine::Widget>();
    // Under the purse and clear of the joystick below.
    auto& panel = Theme::Panel(canvas).At(engine::Anchor::TopLeft, {12, 80});
    panel.Owner().SetName("play_test_spawn");
    Theme::Heading(panel, Words("enemies_by_hand"));
    auto& form = Theme::Grid(panel, 2, Theme::Gap::Small);
    // Kept in the order of the form: enemy id, spawn point, number and level. The button below
    // passes them on by index, so a field added or moved here must be matched there.
    std::vector<Ref<engine::TextField>> fields;
    for (const auto& [name, hint] : {std::pair{"enemy_id_input", "enemy_id_hint"},
                                     {"location_input", "spawn_point_hint"},
                                     {"number_input", "how_many_hint"},
                                     {"level_input", "level_hint"}})
        fields.emplace_back(&Theme::Field(form, name, Words(hint)).Width(200));
    auto& buttons = Theme::Row(panel, Theme::Gap::Small);
    // The references are copied into the handler, as the list itself ends with this function. The
    // texts go on as typed, without being checked here.
    Theme::Button(buttons, "spawn_enemy_btn", Words("spawn_enemy"), Theme::Tone::Red).Small().OnClick([fields] {
        PlayTestSpawn::OnClickSpawn(fields[0]->GetText(), fields[1]->GetText(), fields[2]->GetText(),
                                    fields[3]->GetText());
    });
    Theme::Button(buttons, "back_to_editor_btn", Words("back_to_editor"), Theme::Tone::Blue).Small().OnClick([] {
        BattleBus().Emit(MapEditorEvent::BackToMapEditor);
    });
}

void BuildMapEditorScene(Object& scene) {
    const MapEditorService::EditedMap& edited = MapEditorService::Edited();
    // The map's name decides the grid, and the grid's shape sets the tiles, the camera's bounds
    // and the footprints in the list, so it is worked out first.
    const MapGrid ground = MapCheck::GridOf(edited.name);
    const auto shape = MapEditorFile::ShapeFor(ground);

    engine::Camera& camera = scene.AddChild("camera").Add<engine::Camera>();
    Object& land = scene.AddChild("ground");
    StageMap::LoadGround(land, edited.name);
    // A shape of 20 by 12 cells of 0.5 covers 10 by 6 world units.
    const Vec2 size = Vec2{static_cast<float>(shape.width), static_cast<float>(shape.height)} * shape.cellSize;
    camera.bounds = engine::Rect::Between(shape.origin, shape.origin + size);
    // The view opens on the middle of the map.
    camera.Owner().SetPosition(shape.origin + size * 0.5f);

    Object& editor = scene.AddChild("map_editor");
    auto& grid = editor.AddChild("grid").Add<GridManager>(shape.width, shape.height, shape.origin, shape.cellSize);
    // Sits on the grid's own object, whose position it takes off when it paints.
    grid.Owner().Add<GridView>(Ref<GridManager>(&grid));
    const Ref<GridManager> gridRef(&grid);
    editor.AddChild("build_unit_editor").Add<BuildUnitEditor>(gridRef);
    editor.AddChild("move_unit_editor").Add<MoveUnitEditor>(gridRef);
    editor.AddChild("rotate_unit_editor").Add<RotateUnitEditor>(gridRef);
    editor.AddChild("building_linking_editor").Add<BuildingLinkingEditor>(gridRef, LinkingLevel);
    // Added to the parent of the four editors, because Pans looks for the MoveUnitEditor among the
    // children of its own object.
    auto& input = editor.Add<MapInput>(gridRef);

    auto& canvas = scene.AddChild("map_editor_canvas").Add<engine::Canvas>(CanvasOrder::Scene);
    // The surface comes first, then the handles and then the panels, so that the map lies behind
    // them both.
    canvas.AddChild<MapSurface>("map_surface", Ref<MapInput>(&input)).Cover().BlockPresses();
    auto& handles = canvas.AddChild<engine::Widget>(HandlesName).Cover().IgnorePresses(false);
    // Made after the canvas and the handles that it refers to, and before the panels, whose
    // buttons keep a reference to it.
    auto& manager = editor.Add<MapEditorManager>(gridRef, Ref<engine::Widget>(&canvas), Ref<engine::Widget>(&handles),
                                                 Ref<MapInput>(&input), Ref<Object>(&land));
    BuildPanels(canvas, Ref<MapEditorManager>(&manager), shape.cellSize);
}

} // namespace duskhold
