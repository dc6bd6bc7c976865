// The map editor as a designer works it: a shipped map opened, changed, saved and played, and a broken one refused.
#include "battle/buildings/on_map/building_level_view.h"
#include "battle/core/battle_manager.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_battle_interface.h"
#include "battle/editor/map_editor_file.h"
#include "battle/editor/play_editor.h"
#include "battle/editor/views/map_editor_scene.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "core/scenes/scene_constant.h"
#include "driver/player.h"
#include "engine/base/bus.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "meta/campaign/level_config.h"
#include "meta/cheat/cheat_service.h"
#include "support/game_test.h"
#include "support/scratch.h"
#include "ui/scenes/scene_load_async.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using engine::Vec2;
using testing::HasSubstr;

// The scripts name the same unit in pick_34001 and list_34001, so a change here has to be made
// there too.
constexpr int Tower = 34001;

class MapEditorAtWork : public GameTest {
protected:
    // A run that was cut short never reached TearDown, so leftovers are cleared here too.
    // Otherwise a save could meet an old file and be refused.
    void SetUp() override { std::filesystem::remove_all(scratch); }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
        GameTest::TearDown();
    }
    const std::filesystem::path scratch = test::ScratchFolder() / "map_editor_at_work";
    /// The first shipped map, opened in the play-test scene as the editor would hand it over.
    static const MapEditorService::EditedMap& PlayTestTheShippedMap() {
        Game::BootToHome();
        // This is the shared record that the play-test scene reads its map from, so name and map
        // must be filled in before the scene is loaded.
        MapEditorService::EditedMap& edited = MapEditorService::Edited();
        edited.name = "map_101001";
        std::string error;
        edited.map = MapEditorFile::Read("map_101001", error);
        EXPECT_TRUE(edited.map) << error;
        // Loading takes many frames. The button shows that the scene is built, and ready then
        // waits for it to settle.
        RunScript("load PlayEditor\nuntil spawn_enemy_btn 30\nready 30");
        return edited;
    }
};

TEST_F(MapEditorAtWork, SavesAMovedTowerAsAMapThatTheContentRulesAccept) {
    Game::BootToHome();
    const std::string path = (scratch / "map_101001.json").string();
    // The script works the real screen: it picks the move tool, drags the tower, waits for the
    // placing to succeed, then types a path of its own so that the designer's folder stays
    // untouched.
    RunScript("editor map_101001\nuntil map_surface 20\nready\ntap status_MoveUnit\ndrag pick_34001 90 30\n"
              "text Build Success!\ntap mode_ExportMap\ntype save_path_field " +
              path + "\ntap save_map_btn\ntext Saved to");
    std::string error;
    const auto saved = MapEditorFile::Read(path, error);
    ASSERT_TRUE(saved) << error;
    // The saved file is held against the content rules directly, so the test does not rest only on
    // the editor's word that it saved.
    EXPECT_THAT(MapCheck::Problems("map_101001", *saved, MapCheck::GridOf("map_101001"), BuildingMeasures::HalfWidth),
                testing::IsEmpty());
    const auto shipped = MapEditorFile::Read("map_101001", error);
    // Takes the first entry with the tower's id, and only its place on the ground, without the
    // third coordinate.
    const auto tower = [](const MapTemplate& map) {
        return std::ranges::find(map.dataList, Tower, &BuildingMapData::unitId)->pos.XY();
    };
    // More than one unit to the right is asked for, so rounding or snapping to the grid alone
    // cannot pass for the move.
    EXPECT_GT(tower(*saved).x, tower(*shipped).x + 1) << "the tower went right";
    EXPECT_EQ(saved->dataList.size(), shipped->dataList.size());
}

TEST_F(MapEditorAtWork, RefusesToSaveAMapWithoutItsCastleAndSaysSo) {
    Game::BootToHome();
    // With delete_units on, a tap on the castle removes it. Another building then comes first in
    // the list, which is what the message complains about.
    RunScript("editor map_101001\nuntil map_surface 20\nready\ntap status_MoveUnit\ntap delete_units\n"
              "tap pick_31001\ntap mode_ExportMap\ntype save_path_field " +
              (scratch / "broken.json").string() +
              "\ntap save_map_btn\ntext Not saved:\ntext does not start with its castle");
    EXPECT_FALSE(std::filesystem::exists(scratch / "broken.json"));
}

TEST_F(MapEditorAtWork, GreysTheBuildingListWhileBuildingsAreLinked) {
    Game::BootToHome();
    RunScript("editor map_101001\nuntil map_surface 20\nready\ntap status_UnitLinking");
    // The button is looked up anew on each call, so the check does not hold on to an object that
    // the editor may have rebuilt in between.
    const auto interactable = [] { return engine::Scene::Find("list_34001")->Get<engine::Button>()->IsInteractable(); };
    EXPECT_FALSE(interactable());
    RunScript("tap status_None");
    EXPECT_TRUE(interactable());
    EXPECT_TRUE(Player::Sees("Tool: Look"));
}

TEST_F(MapEditorAtWork, PlayTestsAMapWithoutBuildingsWithTheHeroWhereItStarts) {
    Game::BootToHome();
    MapEditorService::EditedMap& edited = MapEditorService::Edited();
    edited.name = "map_101001";
    // There is no castle and no other building, just one spawn point at (10, 0). The play-test
    // must start even so.
    edited.map = MapTemplate{.spawnPoints = {{0, {10, 0}}}};
    // The hero's start is set in the editor's config and not in the map, and lies away from the
    // origin so that a default place would be noticed.
    MapEditorService::Config().HeroPos = {3, -2};
    RunScript("load PlayEditor\nuntil back_to_editor_btn 30");
    Game::Step(20);
    const UnitPtr& hero = BattleManager::MainHero();
    // The check stops the test here, because the hero is dereferenced on the next line.
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->GetUnit().Owner().Position(), (Vec2{3, -2}));
}

TEST_F(MapEditorAtWork, SpawnsEnemiesByHandAtThePointTheFormNames) {
    const MapEditorService::EditedMap& edited = PlayTestTheShippedMap();
    ASSERT_GE(edited.map->spawnPoints.size(), 1u);
    std::vector<Vec2> spawned;
    engine::Lifetime ears;
    // The position is read inside the event, at the moment of the spawn, before the enemy can walk
    // away from its point.
    BattleBus().Listen(Battle::EnemySpawn, &ears,
                       [&](const UnitPtr& enemy) { spawned.push_back(enemy->GetUnit().Owner().Position()); });
    // The location field is not filled in, and an empty location means spawn point 0.
    RunScript("type enemy_id_input 11000\ntype number_input 2\ntap spawn_enemy_btn");
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_LT((spawned[0] - edited.map->spawnPoints.front().pos).Length(), 1.f) << "at spawn point 0";
    RunScript("type enemy_id_input eleven\ntap spawn_enemy_btn\nwait 0.2\ntext Điền lại enemy id");
    // The count is still 2 from the first order: the refused form spawned nobody.
    EXPECT_EQ(spawned.size(), 2u);
}

TEST_F(MapEditorAtWork, ALostNightShowsTheDefeatWithoutTheCampaignsLossAndLeadsOnlyBack) {
    PlayTestTheShippedMap();
    int stops = 0, losses = 0;
    engine::Lifetime ears;
    // Both events are counted, because the defeat has to stop the fight once while the campaign's
    // own Lose event stays silent.
    BattleBus().Listen(Battle::StopFight, &ears, [&] { ++stops; });
    BattleBus().Listen(Battle::Lose, &ears, [&] { ++losses; });
    BattleBus().Emit(Battle::LoseInNight);
    // The wait gives a replay button time to appear, so its absence means more than that the
    // screen had just opened.
    RunScript("until screen_lose 10\nwait 1\nabsent replay_btn");
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(losses, 0);
}

TEST_F(MapEditorAtWork, BringsOnlyTheFormsEnemiesWhileTheMapIsPlayed) {
    PlayTestTheShippedMap();
    EXPECT_TRUE(CheatService::IsModeTest()) << "the stage's waves stay away";
    RunScript("tap back_to_editor_btn");
    // Leaving the scene takes some frames, so the test steps until the mode is switched off
    // instead of checking at once.
    ASSERT_TRUE(Game::StepUntil([] { return !CheatService::IsModeTest(); }))
        << "and come again once the editor is back";
}

TEST(MapEditorSpawnForm, FillsWhatIsLeftEmptyAndRefusesAnEnemyIdThatIsNoNumber) {
    struct Case {
        std::string_view id, location, number, level;
        // The numbers are in the order enemy id, level, count, location, which differs from the
        // order of the form's fields. An empty value means the form is refused.
        std::optional<std::array<int, 4>> entry;
    };
    // An unfilled count becomes 1, and an empty or unreadable location becomes 0. The level
    // becomes 2 both when it is empty and when it is 0, as the first two cases show.
    for (const Case& form : {Case{"10001", "2", "", "", std::array{10001, 2, 1, 2}},
                             Case{"10001", "", "3", "0", std::array{10001, 2, 3, 0}},
                             Case{"10001", "x", "", "5", std::array{10001, 5, 1, 0}}, Case{"ten", "", "", "", {}},
                             Case{"-1", "", "", "", {}}}) {
        const auto entry = PlayTestSpawn::ReadForm(form.id, form.location, form.number, form.level);
        // This stops the test on a mismatch, so the comparison below never reads an expected entry
        // that is not there.
        ASSERT_EQ(entry.has_value(), form.entry.has_value()) << form.id;
        if (entry)
            EXPECT_EQ((std::array{entry->enemyId, entry->enemyLevel, entry->spawnNumber, entry->spawnLocation}),
                      *form.entry)
                << form.id << " " << form.location << " " << form.number << " " << form.level;
    }
}

TEST(MapEditorBuildingList, TakesTheFirstIdOfEachEntryAndSkipsAnEntryWithout) {
    const std::vector<SpriteDelivery> entries = {
        {"Graphics/IconBuildGround/tower_34001_lv2", {2, 1}},
        {"Graphics/IconBuildGround/wall_35006_35007", {1, 1}},
        {"Graphics/IconBuildGround/decor_rock_12", {1, 1}},
        {"Graphics/IconFlagMap/flag", {1, 1}, MapEditorType::SpawnPoint},
        {"Graphics/IconBuildGround/icon_31001", {3, 2}},
    };
    using Id = std::pair<std::size_t, int>;
    // Each pair keeps the entry's place in the input, so skipping the rock at 2 leaves the later
    // ones at 3 and 4. The wall gives 35006 and not 35007, the 12 of the rock does not count as an
    // id, and the spawn point passes with id 0 although its path has no number.
    EXPECT_THAT(MapEditorScrollerBuilding::Ids(entries),
                testing::ElementsAre(Id{0, 34001}, Id{1, 35006}, Id{3, 0}, Id{4, 31001}));
}

} // namespace
} // namespace test
