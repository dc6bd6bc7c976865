// The map editor's grid and unit editors: footprints, moves, mirrors, deletions, links and borders.
#include "battle/editor/grid_manager.h"
#include "battle/editor/unit_editors.h"
#include "battle/editor/views/map_editor_scene.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/events/events.h"
#include "driver/player.h"
#include "driver/script.h"
#include "engine/base/bus.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using engine::Ref;
using engine::Vec2;

/// A 10 × 10 grid of tiles one unit across from the origin, whose units are bare objects.
class MapEditor : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        // Links are added to buildings only, so spawn points and decor stand in the tests as units
        // without EditorBuildingLinks.
        UnitEditors::SetMaker([](const BuildingEditorDelivery& delivery) {
            engine::Object& object = engine::Scene::Create(fmt::format("unit_{}", delivery.id));
            object.AddChild("view");
            auto& unit = object.Add<EditorUnit>(delivery.id, delivery.editorType);
            if (delivery.editorType == MapEditorType::Building)
                object.Add<EditorBuildingLinks>();
            return Ref<EditorUnit>(&unit);
        });
        engine::Object& editor = engine::Scene::Create("map_editor");
        MapEditorService::levelDesignParent = engine::Ref<engine::Object>(&editor.AddChild("level_design"));
        grid = Ref<GridManager>(&editor.AddChild("grid").Add<GridManager>(10, 10, Vec2{0, 0}, 1.f));
        // The four tools exist side by side on one grid. The status in MapEditorService decides
        // which of them answers the pointer, so most tests set a status before they press.
        build = Ref<BuildUnitEditor>(&editor.AddChild("build").Add<BuildUnitEditor>(grid));
        move = Ref<MoveUnitEditor>(&editor.AddChild("move").Add<MoveUnitEditor>(grid));
        rotate = Ref<RotateUnitEditor>(&editor.AddChild("rotate").Add<RotateUnitEditor>(grid));
        // The 2 is the level that this tool writes its links for, and the link tests expect it
        // back.
        link = Ref<BuildingLinkingEditor>(&editor.AddChild("link").Add<BuildingLinkingEditor>(grid, 2));
        Game::Step(2);
        // A press on a grid without its tiles would find nothing, so a test does not start before
        // the grid is ready.
        ASSERT_TRUE(grid->Ready());
    }

    // Moves the pointer without touching its buttons, so whatever was held stays held.
    static void PointAt(Vec2 world) { MapEditorService::CurrentPointer().world = world; }
    /// One frame with the pointer pressed or released there.
    static void Press(Vec2 world) {
        auto& pointer = MapEditorService::CurrentPointer();
        // The whole pointer is replaced, which also clears a release left from before.
        pointer = {.world = world, .pressed = true, .held = true};
        Game::Step();
        // The press lasts one frame, but held stays true, so a unit picked up here is still
        // carried until Release.
        pointer.pressed = false;
    }
    static void Release(Vec2 world) {
        auto& pointer = MapEditorService::CurrentPointer();
        // Fields that are not named fall back to false, so this ends the hold in the same frame as
        // it reports the release.
        pointer = {.world = world, .released = true};
        Game::Step();
        pointer.released = false;
    }
    /// Places a unit of the list with its lower left tile at the cell.
    Ref<EditorUnit> Place(int id, Vec2 size, Vec2 cell, MapEditorType type = MapEditorType::Building) {
        // Half a tile is added to aim at the middle of the cell, clear of the edges where two
        // tiles meet.
        PointAt(cell + Vec2{0.5f, 0.5f});
        BattleBus().Emit(MapEditorEvent::ClickUnit, BuildingEditorDelivery{size, id, type});
        // The choice needs some frames to become a carried unit; build->building is read only
        // after them.
        Game::Step(6);
        // The reference is taken before the release ends the carry. If the grid refuses the place,
        // the unit is destroyed and the returned reference tests false.
        Ref<EditorUnit> carried = build->building;
        Release(cell + Vec2{0.5f, 0.5f});
        return carried;
    }
    // A unit without a record gives an empty list, which is how the tests see that a carried unit
    // has let go of its tiles.
    static std::vector<Vec2> TilesOf(const EditorUnit& unit) {
        const IndexOfTile* record = MapEditorService::Config().Find(unit);
        return record ? record->indexList : std::vector<Vec2>{};
    }

    Ref<GridManager> grid;
    Ref<BuildUnitEditor> build;
    Ref<MoveUnitEditor> move;
    Ref<RotateUnitEditor> rotate;
    Ref<BuildingLinkingEditor> link;
};

TEST_F(MapEditor, RecordsAFootprintColumnByColumnAndStandsTheUnitAtItsCentre) {
    // The index is the column times the 10 rows plus the row: 2 * 10 + 7 = 27.
    EXPECT_EQ(MapEditorService::Index({2, 7}), 27);
    const Ref<EditorUnit> house = Place(33001, {2, 2}, {3, 4});
    ASSERT_TRUE(house);
    // The order matters as well as the contents: all rows of column 3, then all rows of column 4,
    // which makes the indices below rise.
    EXPECT_THAT(TilesOf(*house), testing::ElementsAre(Vec2{3, 4}, Vec2{3, 5}, Vec2{4, 4}, Vec2{4, 5}));
    std::vector<int> indices;
    for (const Vec2 pair : TilesOf(*house))
        indices.push_back(MapEditorService::Index(pair));
    EXPECT_THAT(indices, testing::ElementsAre(34, 35, 44, 45));
    EXPECT_EQ(house->uniqueId, 4);
    EXPECT_EQ(MapEditorService::Config().uniqueId, 4);
    // Columns 3 and 4 span x from 3 to 5, and rows 4 and 5 span y from 4 to 6, so the centre is
    // (4, 5).
    EXPECT_EQ(house->Owner().Position(), (Vec2{4, 5}));
    EXPECT_THAT(MapEditorService::Config().unitList, testing::ElementsAre(house));
    EXPECT_EQ(MapEditorService::Status(), MapEditorStatus::None);
    // The message reaches the screen a little after the placing, so the test waits before it
    // looks.
    Game::Wait(0.1f);
    EXPECT_TRUE(Player::Sees("Build Success!"));
    for (const Vec2 pair : TilesOf(*house))
        EXPECT_TRUE(MapEditorService::TileAt(pair)->unit == house);
}

TEST_F(MapEditor, RefusesAFootprintOverABuiltTileOrPastTheEdgeAndDropsTheUnitFromTheList) {
    Place(33001, {1, 1}, {4, 3});
    struct Case {
        Vec2 size, cell;
    };
    // The first footprint covers columns 3 to 5 and rows 2 to 3, and so the built tile (4, 3). The
    // second would need row 10 and the third column 10, one past the last.
    for (const Case& at : {Case{{3, 2}, {3, 2}}, Case{{1, 2}, {6, 9}}, Case{{2, 1}, {9, 0}}}) {
        std::vector<BuiltHouseDelivery> answers;
        // The listener ends with each turn of the loop, so every case counts only its own answer.
        // The list is declared before it and therefore outlives it.
        engine::Lifetime ears;
        BattleBus().Listen(MapEditorEvent::BuiltFinish, &ears,
                           [&](const BuiltHouseDelivery& answer) { answers.push_back(answer); });
        const Ref<EditorUnit> carried = Place(34001, at.size, at.cell);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].isSuccess);
        EXPECT_EQ(answers[0].position, (at.cell + Vec2{0.5f, 0.5f})) << "the pointer's place";
        EXPECT_FALSE(carried) << "destroyed";
        EXPECT_EQ(MapEditorService::Config().unitList.size(), 1u);
    }
    EXPECT_TRUE(Player::Sees("Build Fail!"));
    // Only the tile of the first house may count. A refused footprint must not leave its free
    // tiles marked as built, even when just one of them was taken.
    int built = 0;
    for (const TileMapEditor& tile : MapEditorService::TileList())
        built += tile.isBuilt;
    EXPECT_EQ(built, 1);
}

TEST_F(MapEditor, KeepsSpawnPointsAndDecorOutOfTheBuildingsAndDropsACarriedChoiceForTheNext) {
    const Ref<EditorUnit> point = Place(0, {1, 1}, {0, 0}, MapEditorType::SpawnPoint);
    Place(90001, {1, 1}, {1, 0}, MapEditorType::Decor);
    EXPECT_THAT(MapEditorService::Config().spawnPoints, testing::ElementsAre(point));
    EXPECT_TRUE(MapEditorService::Config().unitList.empty());
    EXPECT_TRUE(MapEditorService::TileAt({1, 0})->isBuilt) << "decor still takes its tiles";

    // This unit is chosen but never released, so it is still carried when the status changes and
    // the next choice arrives.
    BattleBus().Emit(MapEditorEvent::ClickUnit, BuildingEditorDelivery{{1, 1}, 33001, MapEditorType::Building});
    Game::Step(6);
    const Ref<EditorUnit> first = build->building;
    ASSERT_TRUE(first);
    MapEditorService::SetStatus(MapEditorStatus::None);
    BattleBus().Emit(MapEditorEvent::ClickUnit, BuildingEditorDelivery{{1, 1}, 34001, MapEditorType::Building});
    Game::Step(6);
    // The reference tests false once its object is gone, so the dropped unit is not left standing
    // in the scene.
    EXPECT_FALSE(first);
    EXPECT_EQ(build->building->unitId, 34001);
}

TEST_F(MapEditor, AMoveThatCannotLandPutsTheUnitBackOnItsOwnTiles) {
    const Ref<EditorUnit> house = Place(33001, {2, 1}, {1, 1});
    Place(34001, {1, 1}, {6, 6});
    MapEditorService::SetStatus(MapEditorStatus::MoveUnit);
    Press({1.5f, 1.5f});
    EXPECT_TRUE(TilesOf(*house).empty()) << "its tiles are free while it is carried";
    // Held without pressed is a drag frame. It turns the picked-up unit into a started move, which
    // the status shows.
    MapEditorService::CurrentPointer() = {.world = {6.5f, 6.5f}, .held = true};
    Game::Step();
    EXPECT_EQ(MapEditorService::Status(), MapEditorStatus::MoveUnitStart);
    // Tile (6, 6) belongs to the other building, so the move cannot land there.
    Release({6.5f, 6.5f});
    EXPECT_EQ(MapEditorService::Status(), MapEditorStatus::MoveUnit);
    EXPECT_FALSE(move->building);
    // Back on columns 1 and 2 of row 1, the centre is x = (1 + 3) / 2 = 2 and y = 1.5.
    EXPECT_EQ(house->Owner().Position(), (Vec2{2, 1.5f}));
    EXPECT_THAT(TilesOf(*house), testing::ElementsAre(Vec2{1, 1}, Vec2{2, 1}));
    EXPECT_TRUE(MapEditorService::TileAt({1, 1})->isBuilt && MapEditorService::TileAt({2, 1})->isBuilt);

    // The same unit is picked up from the same place again, which works only if its tiles were
    // properly recorded after the failed move.
    Press({1.5f, 1.5f});
    MapEditorService::CurrentPointer() = {.world = {8.5f, 2.5f}, .held = true};
    Game::Step();
    Release({8.5f, 2.5f});
    // The tile under the pointer becomes the lower left one of the footprint: columns 8 and 9 of
    // row 2, with the centre at (9, 2.5).
    EXPECT_EQ(house->Owner().Position(), (Vec2{9, 2.5f}));
    EXPECT_FALSE(MapEditorService::TileAt({1, 1})->isBuilt);
    EXPECT_THAT(TilesOf(*house), testing::ElementsAre(Vec2{8, 2}, Vec2{9, 2}));
}

TEST_F(MapEditor, DeletingTheCarriedUnitEndsTheCarryAndDeletingNothingSendsNothing) {
    const Ref<EditorUnit> house = Place(33001, {1, 1}, {2, 2});
    int deletions = 0;
    engine::Lifetime ears;
    BattleBus().Listen(MapEditorEvent::DeleteUnit, &ears, [&] { ++deletions; });
    MapEditorService::SetStatus(MapEditorStatus::MoveUnit);
    // No unit stands on this tile, so no event may go out.
    move->TouchBeginToRemove({7.5f, 7.5f});
    EXPECT_EQ(deletions, 0);

    Press({2.5f, 2.5f});
    ASSERT_TRUE(move->building == house);
    // The deletion comes while the press still carries the unit, so the tool must forget the unit
    // and the touch as well.
    move->TouchBeginToRemove({2.5f, 2.5f});
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(move->building);
    EXPECT_FALSE(move->touching);
    // A release normally puts the carried unit down. Here it comes after the deletion and must
    // find nothing to place.
    Release({4.5f, 4.5f});
    Game::Step();
    EXPECT_FALSE(house);
    EXPECT_TRUE(MapEditorService::Config().unitList.empty());
    EXPECT_FALSE(MapEditorService::TileAt({4, 4})->isBuilt) << "nothing is put down after the deletion";
    EXPECT_EQ(MapEditorService::Status(), MapEditorStatus::MoveUnit);
}

TEST_F(MapEditor, TheDKeyDeletesTheUnitUnderThePointerAndHAndDPaintAndEraseBorders) {
    // One key event and one frame to read it, so press and release are seen in separate frames.
    const auto key = [](char letter, bool down) {
        engine::Input::Feed(platform::LetterEvent{letter, down});
        Game::Step();
    };
    const Ref<EditorUnit> house = Place(33001, {1, 1}, {2, 2});
    MapEditorService::SetStatus(MapEditorStatus::MoveUnit);
    // Only the place is set, with no press: the key works on the tile the pointer hovers over.
    PointAt({2.5f, 2.5f});
    key('d', true);
    key('d', false);
    Game::Step();
    EXPECT_FALSE(house);
    EXPECT_TRUE(MapEditorService::Config().unitList.empty());

    // The same D key now erases borders instead of deleting a unit, because the status has
    // changed.
    MapEditorService::SetStatus(MapEditorStatus::Border);
    key('h', true);
    EXPECT_TRUE(MapEditorService::IsHoldBorder());
    key('h', false);
    EXPECT_FALSE(MapEditorService::IsHoldBorder());
    key('d', true);
    EXPECT_TRUE(MapEditorService::IsRemoveBorder());
    EXPECT_FALSE(MapEditorService::IsHoldBorder());
    key('d', false);
    EXPECT_FALSE(MapEditorService::IsRemoveBorder());

    // The toggle on the screen holds until a key changes.
    MapEditorService::SetHoldBorder(true);
    // Frames without a key event must leave the flag alone. Setting it from the key's state in
    // each frame would switch the toggle off here.
    Game::Step(2);
    EXPECT_TRUE(MapEditorService::IsHoldBorder());
    // The flag is kept in the static service and not in the fixture, so the test switches it off
    // itself.
    MapEditorService::SetHoldBorder(false);
}

TEST_F(MapEditor, OneClickMirrorsAUnitOnce) {
    const Ref<EditorUnit> house = Place(33001, {1, 1}, {5, 5});
    MapEditorService::SetStatus(MapEditorStatus::Rotate);
    Press({5.5f, 5.5f});
    // The release is also handed to the grid directly, so one click reaches the tool by more than
    // one way. Mirroring twice would turn the scale from -1 back to 1.
    grid->PointerRelease(*MapEditorService::TileAt({5, 5}));
    Release({5.5f, 5.5f});
    EXPECT_EQ(house->Owner().LocalScale().x, -1);
}

TEST_F(MapEditor, LinksABuildingToTheMainOneAndTakesTheLinkBackOnASecondPress) {
    const Ref<EditorUnit> main = Place(31001, {1, 1}, {1, 1});
    const Ref<EditorUnit> other = Place(34001, {1, 1}, {5, 5});
    const Ref<EditorUnit> point = Place(0, {1, 1}, {8, 8}, MapEditorType::SpawnPoint);
    MapEditorService::SetStatus(MapEditorStatus::UnitLinking);
    const auto press = [&](Vec2 at) {
        Press(at);
        Release(at);
    };
    // A spawn point cannot be linked, so it is refused with a message and does not become the main
    // unit.
    press({8.5f, 8.5f});
    Game::Wait(0.1f);
    EXPECT_TRUE(Player::Sees("It's not building"));
    // The first building pressed becomes the main one, and those pressed after it are linked to
    // it.
    press({1.5f, 1.5f});
    EXPECT_TRUE(link->mainUnit == main);
    press({5.5f, 5.5f});
    ASSERT_EQ(main->openBuildings.size(), 1u);
    EXPECT_EQ(main->openBuildings[0].level, 2);
    EXPECT_THAT(main->openBuildings[0].buildings, testing::ElementsAre(other));
    EXPECT_EQ(other->Owner().Get<EditorBuildingLinks>()->highlightLevel, 2);
    press({5.5f, 5.5f});
    // Taking back the last building removes the whole entry of that level, so no empty entry stays
    // behind.
    EXPECT_TRUE(main->openBuildings.empty());
    // Pressing the main building again lets go of it and ends the linking.
    press({1.5f, 1.5f});
    EXPECT_FALSE(link->mainUnit);
    EXPECT_FALSE(link->currentUnit);
    EXPECT_TRUE(point);
}

TEST_F(MapEditor, RefusesTwoBuildingsThatWouldOpenEachOtherAndLinksABuildingOnceALevel) {
    const Ref<EditorUnit> main = Place(31001, {1, 1}, {1, 1});
    const Ref<EditorUnit> other = Place(34001, {1, 1}, {5, 5});
    // Sends the event that adds a link directly, without the tool, so the listed-once rule is
    // tested at the place where links are stored.
    const auto add = [](const Ref<EditorUnit>& from, const Ref<EditorUnit>& to) {
        BattleBus().Emit(MapEditorEvent::AddOpenBuilding, BuildingLinkingDelivery{from, {2, {to}}});
    };
    add(main, other);
    add(main, other);
    ASSERT_EQ(main->openBuildings.size(), 1u);
    EXPECT_THAT(main->openBuildings[0].buildings, testing::ElementsAre(other)) << "listed once";

    MapEditorService::SetStatus(MapEditorStatus::UnitLinking);
    // The other building is pressed first and so becomes the main one. Linking it to the first
    // would close a circle, since the first already opens it.
    for (const Vec2 at : {Vec2{5.5f, 5.5f}, Vec2{1.5f, 1.5f}}) {
        Press(at);
        Release(at);
    }
    Game::Wait(0.1f);
    EXPECT_TRUE(Player::Sees("2 Nhà linking lẫn nhau rồi, check lại đê"));
    EXPECT_TRUE(other->openBuildings.empty());
}

TEST_F(MapEditor, KeepsOneBorderRecordATileAndResetsToTheFirstStatusAndMode) {
    MapEditorService::SetStatus(MapEditorStatus::Border);
    engine::Lifetime ears;
    // The test connects the event to the service itself; without this listener the grid's presses
    // would reach no record.
    BattleBus().Listen(MapEditorEvent::AddBorder, &ears, &MapEditorService::UpdateBorderDelivery);
    // Three releases on one tile would leave three records if each were simply appended.
    for (int press = 0; press < 3; ++press)
        grid->PointerRelease(*MapEditorService::TileAt({2, 3}));
    ASSERT_EQ(MapEditorService::Config().borderDeliveries.size(), 1u);
    EXPECT_EQ(MapEditorService::Config().borderDeliveries[0].index, (Vec2{2, 3}));

    MapEditorService::SetHoldBorder(true);
    // While the border is held, entering a tile is enough to paint it, without a release.
    grid->PointerEnter(*MapEditorService::TileAt({4, 4}));
    MapEditorService::SetHoldBorder(false);
    EXPECT_EQ(MapEditorService::Config().borderDeliveries.size(), 2u) << "painted by dragging over it";

    int statuses = 0, modes = 0;
    MapEditorService::OnStatusChange(&ears, [&] { ++statuses; });
    MapEditorService::OnModeChange(&ears, [&] { ++modes; });
    // The mode is moved away from BuildMap so that the reset has a change to announce.
    MapEditorService::SetMode(MapEditorMode::PreviewMap);
    // The line above has already called a listener, so the counters start again before the reset
    // that is being measured.
    statuses = modes = 0;
    MapEditorService::Reset();
    EXPECT_EQ(std::pair(statuses, modes), std::pair(1, 1));
    EXPECT_EQ(MapEditorService::Status(), MapEditorStatus::None);
    EXPECT_EQ(MapEditorService::Mode(), MapEditorMode::BuildMap);
    EXPECT_TRUE(MapEditorService::Config().borderDeliveries.empty());
    EXPECT_FALSE(MapEditorService::TileAt({2, 3})->borderShown);
}

using MapEditorLargeGrid = GameTest;

TEST_F(MapEditorLargeGrid, BuildsAGridOfOneHundredAndTwentyColumnsOverThreeFrames) {
    Game::BootToHome();
    auto& grid = engine::Scene::Create("grid").Add<GridManager>(120, 30, Vec2{0, 0}, 1.f);
    int frames = 0;
    // The limit of ten frames ends the loop if the grid never becomes ready, and the count below
    // then fails.
    while (!grid.Ready() && frames < 10) {
        Game::Step();
        ++frames;
    }
    EXPECT_EQ(frames, 3) << "a frame after columns 0, 50 and 100";
    ASSERT_EQ(MapEditorService::TileList().size(), 3600u);
    const TileMapEditor* last = grid.GetTileMapEditor(119, 29);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::pair(last->column, last->row), std::pair(119, 29));
    // The last valid cell is (119, 29). One step past it in either direction gives null and not a
    // neighbouring tile.
    EXPECT_EQ(grid.GetTileMapEditor(120, 0), nullptr);
    EXPECT_EQ(grid.GetTileMapEditor(0, 30), nullptr);
}

TEST(MapEditorGrid, ColoursTheTilesAsACheckerboardFromTheFirst) {
    TileMapEditor tile;
    // A tile takes the offset colour when column plus row is even: 0 and 2 do, 1 does not.
    for (const auto [column, row, offset] : {std::tuple{0, 0, true}, {1, 0, false}, {1, 1, true}}) {
        tile.Init(column, row);
        EXPECT_EQ(tile.offsetColor, offset) << column << "," << row;
    }
}

TEST_F(MapEditor, ShowsAMapsBorderMarkersWhereItsTilesLieAndTakesThemAway) {
    MapTemplate map;
    map.borderDelivery = {{true, {1, 2}, {1.5f, 2.5f}}, {true, {4, 4}, {4.5f, 4.5f}}};
    auto& root = engine::Scene::Create("map").Add<LevelDesignMapEditor>(map);
    root.ShowBorder();
    Game::Step();
    ASSERT_EQ(root.decor->Children().size(), 2u);
    EXPECT_TRUE(root.decor->IsActive());
    // The marker stands at the position stored in the record, (4.5, 4.5), and not at the tile's
    // index (4, 4).
    EXPECT_EQ(root.decor->Children()[1]->Position(), (Vec2{4.5f, 4.5f}));
    root.HideBorder();
    Game::Step();
    EXPECT_TRUE(root.decor->Children().empty());
    EXPECT_FALSE(root.decor->ActiveSelf());
}

TEST(MapEditorGrid, OrdersPointsByAWalkToTheNearestLeft) {
    // From (0, 0) the point (1, 0) is 1 away and (5, 0) is 5 away, so the walk takes (1, 0) first.
    // The first point given stays the start.
    EXPECT_THAT(LevelDesignMapEditor::SortPointsByProximity({{0, 0}, {5, 0}, {1, 0}}),
                testing::ElementsAre(Vec2{0, 0}, Vec2{1, 0}, Vec2{5, 0}));
    EXPECT_TRUE(LevelDesignMapEditor::SortPointsByProximity({}).empty());
}

TEST(MapEditorGrid, MeasuresTheSlopeOfACellAndTheHalvedCentreOfFourCorners) {
    // The angle is the arc tangent of height over width: 1 over 2 gives 26.5651 degrees, and a
    // height of 0 gives 0.
    for (const auto [cell, degrees] : {std::pair{Vec2{1, 1}, 45.f}, {Vec2{2, 1}, 26.5651f}, {Vec2{1, 0}, 0.f}})
        EXPECT_NEAR(GridManager::GetIsometricAngle(cell), degrees, 1e-3f) << cell.x << " by " << cell.y;
    // The corners average to (2, 1), and half of that is (1, 0.5). The third coordinate, 7, has no
    // part in it.
    const Vec2 centre = GridManager::CalculateCenter({0, 0, 7}, {4, 0, 7}, {4, 2, 7}, {0, 2, 7});
    EXPECT_EQ(centre, (Vec2{1, 0.5f}));
}

using MapEditorScene = GameTest;

TEST_F(MapEditorScene, LogsTheGridsAngleGivesSilverAndAnnouncesAGeneratedMap) {
    Game::BootToHome();
    std::vector<std::string> lines;
    engine::Log::SetTap([&](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    RunScript("editor map_101001\nuntil map_surface 20\nready 20\n");
    // The tap writes into a local list, so it is taken off before the test ends and the list goes
    // away.
    engine::Log::SetTap({});
    EXPECT_THAT(lines, testing::Contains("Map editor grid: isometric angle 45"));
    EXPECT_EQ(EconomyInGameService::GetCoin(), 10000);

    std::vector<std::string> order;
    BattleBus().Listen(MapEditorEvent::GenMap, &engine::Scene::Create("listener"),
                       [&] { order.emplace_back("event"); });
    // The hook is copied before it is replaced. Calling MapEditorService::GenMap from inside the
    // new one would call itself without end.
    const auto generate = MapEditorService::GenMap;
    MapEditorService::GenMap = [&] {
        order.emplace_back("map");
        generate();
    };
    RunScript("tap mode_ExportMap\ntap gen_map_btn\n");
    // Listeners hear of the generation before it runs, so they can still act on the state before
    // the new map.
    EXPECT_THAT(order, testing::ElementsAre("event", "map"));
}

} // namespace
} // namespace test
