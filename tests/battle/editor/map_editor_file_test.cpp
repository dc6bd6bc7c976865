// A map through the editor and back: the editor writes what the battle loads, and only what keeps the battle's rules.
#include "battle/buildings/on_map/building_level_view.h"
#include "battle/editor/map_editor_file.h"
#include "battle/editor/unit_editors.h"
#include "engine/data/assets.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/paths.h"
#include "support/game_test.h"
#include "support/scratch.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using engine::Ref;
using engine::Vec2;
using testing::HasSubstr;

// The same bare name serves Read, MapCheck::GridOf and the name argument of Save. Read also takes
// a path to a file, which is how the tests read their own output back.
constexpr char Shipped[] = "map_101001";

// Each test starts with the shipped map already laid out in the editor. What a test changes lives
// in the shared state of MapEditorService, and SaveDataFromEditor collects it from there.
class MapEditorFileTest : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        // Both hooks must be set before LoadIntoEditor, which makes units and asks for their
        // footprints. The units made here are bare objects with an EditorUnit and no art.
        UnitEditors::SetMaker([](const BuildingEditorDelivery& delivery) {
            engine::Object& object = engine::Scene::Create(fmt::format("unit_{}", delivery.id));
            return Ref<EditorUnit>(&object.Add<EditorUnit>(delivery.id, delivery.editorType));
        });
        // The footprint is the half width rounded up, by half of that width rounded up. A half
        // width of 1.5 gives 2 by 1 tiles.
        UnitEditors::SetSizeOf([](int unitId) {
            const float half = BuildingMeasures::HalfWidth(unitId);
            return Vec2{std::ceil(half), std::ceil(half / 2)};
        });
        engine::Object& editor = engine::Scene::Create("map_editor");
        MapEditorService::levelDesignParent = Ref<engine::Object>(&editor.AddChild("level_design"));
        // The grid takes its shape from the shipped map, so the map's places and the editor's
        // cells agree.
        const auto shape = MapEditorFile::ShapeFor(MapCheck::GridOf(Shipped));
        grid = Ref<GridManager>(
            &editor.AddChild("grid").Add<GridManager>(shape.width, shape.height, shape.origin, shape.cellSize));
        // The grid lays its tiles over several frames, and the map can only be put down once they
        // are there.
        Game::Step(3);
        std::string error;
        shipped = *MapEditorFile::Read(Shipped, error);
        MapEditorFile::LoadIntoEditor(*grid, shipped);
    }
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // keep GameTest::TearDown from running.
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
        GameTest::TearDown();
    }

    Ref<GridManager> grid;
    MapTemplate shipped;
    const std::filesystem::path scratch = test::ScratchFolder() / "map_editor_test";
};

// Two round trips, first through the editor alone and then through a file as well. Comparing the
// JSON dumps covers every field that is written, so a new field needs no new check here.
TEST_F(MapEditorFileTest, SavesAShippedMapUnchangedAsTheGameLoadsIt) {
    // The counts come first because a unit lost during the load would already be missing here,
    // before any saving is involved.
    EXPECT_EQ(MapEditorService::Config().unitList.size(), shipped.dataList.size());
    EXPECT_EQ(MapEditorService::Config().spawnPoints.size(), shipped.spawnPoints.size());
    const MapTemplate saved = MapEditorFile::SaveDataFromEditor(shipped);
    EXPECT_EQ(engine::ToJson(saved).Dump(), engine::ToJson(shipped).Dump());

    const std::string path = (scratch / "map_101001.json").string();
    const auto result = MapEditorFile::Save(saved, Shipped, path, BuildingMeasures::HalfWidth);
    ASSERT_TRUE(result.saved) << result.message;
    std::string error;
    const auto again = MapEditorFile::Read(path, error);
    // This must be an assertion that stops the test, since the next line dereferences the result.
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(engine::ToJson(*again).Dump(), engine::ToJson(shipped).Dump());
    // A finished save leaves no file with the extra ending beside its target.
    EXPECT_FALSE(std::filesystem::exists(path + ".writing"));
}

TEST_F(MapEditorFileTest, SavesIntoTheDesignersOwnFolderAndReplacesAFileOnlyWhenTold) {
    const std::filesystem::path designer = MapEditorFile::DesignerFolder();
    EXPECT_EQ(designer.parent_path(), platform::Paths::DataFolder());
    // An empty target means the map's name with .json in the designer's folder. Below, a relative
    // target is placed under that same folder, while the scratch path comes back as it was given.
    const std::filesystem::path byDefault = MapEditorFile::SaveTarget("", Shipped);
    EXPECT_EQ(byDefault, designer / "map_101001.json");
    EXPECT_NE(byDefault, std::filesystem::path(MapEditorFile::ShippedPath(Shipped))) << "the shipped map is no default";
    EXPECT_EQ(MapEditorFile::SaveTarget("copies/mine.json", Shipped), designer / "copies/mine.json");
    EXPECT_EQ(MapEditorFile::SaveTarget((scratch / "x.json").string(), Shipped), scratch / "x.json");
    EXPECT_EQ(MapEditorFile::ShownPath(byDefault.string()), "map_101001.json");

    const MapTemplate map = MapEditorFile::SaveDataFromEditor(shipped);
    // A file left by an earlier run would make the first save answer that the target exists, so it
    // goes first. Removing a file that is not there is no error.
    std::filesystem::remove(byDefault);
    const auto first = MapEditorFile::Save(map, Shipped, "", BuildingMeasures::HalfWidth);
    ASSERT_TRUE(first.saved) << first.message;
    EXPECT_EQ(first.target, byDefault);
    EXPECT_TRUE(std::filesystem::exists(byDefault));

    // A file of the designer's, or the shipped map typed in by hand: neither is written over without a yes.
    for (const std::filesystem::path& there : {byDefault, std::filesystem::path(MapEditorFile::ShippedPath(Shipped))}) {
        // Time and size are taken before the attempt, to show afterwards that the refused save did
        // not touch the file.
        const auto written = std::filesystem::last_write_time(there);
        const std::uintmax_t size = std::filesystem::file_size(there);
        const auto asked = MapEditorFile::Save(map, Shipped, there.string(), BuildingMeasures::HalfWidth);
        EXPECT_FALSE(asked.saved);
        EXPECT_TRUE(asked.exists) << there;
        EXPECT_THAT(asked.message, HasSubstr(there.string()));
        EXPECT_EQ(std::filesystem::last_write_time(there), written);
        EXPECT_EQ(std::filesystem::file_size(there), size);
    }
    // The target is the one just refused, so the Replace argument alone makes the difference.
    const auto replaced =
        MapEditorFile::Save(map, Shipped, "", BuildingMeasures::HalfWidth, MapEditorFile::IfThere::Replace);
    EXPECT_TRUE(replaced.saved) << replaced.message;
    // The designer's folder lies outside the scratch folder that TearDown clears, so this file is
    // removed by hand.
    std::filesystem::remove(byDefault);
}

TEST_F(MapEditorFileTest, RefusesToSaveABrokenMapAndSaysWhatIsWrong) {
    MapTemplate broken = MapEditorFile::SaveDataFromEditor(shipped);
    // The castle has to be entry 0, so swapping the first two entries breaks that rule without
    // losing a building.
    std::swap(broken.dataList[0], broken.dataList[1]);
    broken.spawnPoints.clear();
    const std::string path = (scratch / "broken.json").string();
    const auto result = MapEditorFile::Save(broken, Shipped, path, BuildingMeasures::HalfWidth);
    EXPECT_FALSE(result.saved);
    // Both faults must appear in one message: the check goes on after the first problem instead of
    // stopping there.
    EXPECT_THAT(result.message, HasSubstr("does not start with its castle"));
    EXPECT_THAT(result.message, HasSubstr("has no spawn point"));
    EXPECT_FALSE(std::filesystem::exists(path));

    std::string error;
    EXPECT_FALSE(MapEditorFile::Read((scratch / "missing.json").string(), error));
    EXPECT_THAT(error, HasSubstr("missing.json"));
}

TEST(MapEditorFileRead, RefusesAMapWithABuildingThatTheGameDoesNotHave) {
    // The editor would ask for the footprint of that building as it lays the map out, and find none.
    std::string error;
    MapTemplate map = *MapEditorFile::Read(Shipped, error);
    // Entry 1 is changed and not entry 0, so the castle stays first and the unknown id is the only
    // thing wrong.
    map.dataList[1].unitId = 33009;
    const auto path = test::ScratchFolder() / "unknown_building.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Read opens the file.
    std::ofstream(path) << engine::ToJson(map).Dump();
    EXPECT_FALSE(MapEditorFile::Read(path.string(), error));
    EXPECT_THAT(error, HasSubstr("no building 33009"));
}

TEST(MapEditorFileRead, JudgesPlacesFarOffTheGroundAsOffIt) {
    std::string error;
    MapTemplate map = *MapEditorFile::Read(Shipped, error);
    // These values are finite floats far beyond the range of an int, about 2.1e9. Converting them
    // straight to a cell index would be undefined, so they have to be judged as off the ground
    // before any such conversion.
    map.spawnPoints.front().pos = {-2e22f, 3e30f};
    map.storyCharacters.front() = {1e38f, 0};
    const auto result =
        MapEditorFile::Save(map, Shipped, (test::ScratchFolder() / "far.json").string(), BuildingMeasures::HalfWidth);
    EXPECT_FALSE(result.saved);
    EXPECT_THAT(result.message, HasSubstr("has no way to the castle"));
}

TEST_F(MapEditorFileTest, KeepsTheBordersAndLinksOfTheMapThroughASave) {
    auto& config = MapEditorService::Config();
    // The link below runs from unit 0 to unit 2, so three units are needed.
    ASSERT_GE(config.unitList.size(), 3u);
    // In the editor a link holds references to units, while the saved map holds numbers:
    // unitList[2] comes out as 2 in gIdList.
    config.unitList[0]->openBuildings.push_back({3, {config.unitList[2]}});
    MapEditorService::UpdateBorderDelivery({true, {1, 2}, grid->CellCentre(1, 2)});
    const MapTemplate saved = MapEditorFile::SaveDataFromEditor(shipped);
    ASSERT_EQ(saved.borderDelivery.size(), 1u);
    EXPECT_EQ(saved.borderDelivery[0].index, (Vec2{1, 2}));
    const auto& links = saved.dataList[0].linkingBuildings;
    ASSERT_FALSE(links.empty());
    // The new link is looked for at the back, because the shipped map may already give this
    // building links of its own.
    EXPECT_EQ(links.back().level, 3);
    EXPECT_THAT(links.back().gIdList, testing::ElementsAre(2));

    MapEditorFile::LoadIntoEditor(*grid, saved);
    EXPECT_TRUE(MapEditorService::TileAt({1, 2})->borderShown);
    // The saved map was loaded into an editor that already held one. An equal dump shows that
    // nothing of the earlier contents was kept beside it or counted twice.
    EXPECT_EQ(engine::ToJson(MapEditorFile::SaveDataFromEditor(saved)).Dump(), engine::ToJson(saved).Dump());
}

} // namespace
} // namespace test
