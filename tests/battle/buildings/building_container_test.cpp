// A stage's layout as the map file holds it and as the battle puts it up.
#include "battle/buildings/building_container.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/on_map/build_slot.h"
#include "battle/core/battle_manager.h"
#include "battle/flow/stage/stage_map.h"
#include "driver/battlefield.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "engine/scene/scene.h"
#include "support/battle_test.h"
#include "ui/scenes/scene_load_async.h"
#include "ui/windows/ui_loader.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace duskhold;

// One building's row is parsed strictly and written out again. The last check compares raw text,
// so key order, the nested list and the number format must survive as well: 30.0 written back as
// 30 would fail it.
TEST(BuildingLayout, KeepsTheDepthAndTheTurnsThatTheFlatBattleDoesNotRead) {
    const char* row =
        R"({"unitId":35002,"gId":3,"pos":[2.5,-1.0,4.0],"localScale":[-1.0,1.0,0.5],"localEuler":[10.0,20.0,30.0],)"
        R"("linkingBuildings":[{"level":1,"gIdList":[4,5]}]})";
    const auto data = engine::FromJson<BuildingMapData>(engine::Json::Parse(row), engine::Strictness::Strict, "row");
    EXPECT_EQ(data.pos, (engine::Vec3{2.5f, -1, 4}));
    EXPECT_EQ(data.localEuler, (engine::Vec3{10, 20, 30}));
    EXPECT_EQ(engine::ToJson(data).Dump(), row);
}

using BuildingLayoutInBattle = BattleTest;

// Slots are gathered from the houses alone, inactive ones included, in the order in which the
// children are found; the expected names depend on that order.
TEST_F(BuildingLayoutInBattle, NamesEachBuildingAfterItsUnitAndTheSlotsOfEachPlotApart) {
    StartBattle(PlainStage, {QuietWave()});
    const auto containers = Game::FindAll("buildings");
    ASSERT_EQ(containers.size(), 1u);
    std::vector<std::string> houseSlots;
    for (const engine::Ref<Unit>& unit : containers.front()->Get<BuildingContainer>()->units) {
        EXPECT_EQ(unit->Owner().GetName(), fmt::format("unit_{}", unit->unitId));
        if (unit->unitId == BuildingId::House)
            for (const auto& slot : unit->Owner().GetAllInChildren<BuildSlot>(engine::Search::IncludeInactive))
                houseSlots.push_back(slot->Owner().GetName());
    }
    // The loop below would pass on an empty list, so this makes sure that at least two pairs are
    // compared.
    ASSERT_GE(houseSlots.size(), 4u);
    // Integer division pairs the slots: indexes 0 and 1 expect slot_33001_0, indexes 2 and 3
    // expect slot_33001_1.
    for (std::size_t slot = 0; slot < houseSlots.size(); ++slot)
        EXPECT_EQ(houseSlots[slot], fmt::format("slot_33001_{}", slot / 2)) << "the plot and the pad of each house";
}

TEST_F(BuildingLayoutInBattle, NumbersTheLayoutInItsOrderPutsTheHeroBesideTheCastleAndThenLiftsTheLoading) {
    // The battle is started by hand further down instead of through StartBattle, so that the
    // listener is in place before the first announcement.
    Game::Boot();
    Game::SkipTutorials();
    engine::Lifetime ears;
    // The scene loader announces the loading too; the layout's announcement is the one that comes once the hero
    // stands beside the castle.
    int afterTheHero = 0;
    AppBus().Listen(SceneLoadAsync::ShowLoading, &ears, [&] {
        const auto containers = Game::FindAll("buildings");
        const UnitPtr& hero = BattleManager::MainHero();
        // Either may still be missing when an announcement comes early, and front() on an empty
        // list is undefined. The comparison adds 1 or 0, so the counter grows only if the hero is
        // within 0.05 of the first unit's position plus (2, 2).
        if (!containers.empty() && hero) {
            const auto& units = containers.front()->Get<BuildingContainer>()->units;
            afterTheHero += !units.empty() && engine::Distance(hero->GetUnit().Position(),
                                                               units.front()->Position() + engine::Vec2{2, 2}) < 0.05f;
        }
    });
    Battlefield::Start(PlainStage);
    const auto& units = Game::FindAll("buildings").front()->Get<BuildingContainer>()->units;
    ASSERT_GE(units.size(), 2u);
    for (std::size_t index = 0; index < units.size(); ++index)
        EXPECT_EQ(units[index]->uniqueId, static_cast<int>(index)) << "in the layout's order, from 0";
    EXPECT_EQ(units.front()->unitId, BuildingId::Castle);
    const engine::Vec2 hero = BattleManager::MainHero()->GetUnit().Position();
    EXPECT_NEAR(engine::Distance(hero, units.front()->Position() + engine::Vec2{2, 2}), 0, 0.05f);
    // Exactly one: 0 would mean that no announcement came after the hero was placed, 2 that it
    // came twice.
    EXPECT_EQ(afterTheHero, 1);
}

TEST_F(BuildingLayoutInBattle, PutsUpThePlacesThatStoriesLookUpByName) {
    StartBattle(PlainStage, {QuietWave()});
    const auto maps = Game::FindAll("map_101002");
    ASSERT_FALSE(maps.empty());
    const MapTemplate& map = maps.front()->Get<LevelDesignMapEditor>()->Map();
    // Each pair ties the name of a scene object to the map's list that fills it, by pointer so
    // that no list is copied.
    for (const auto& [name, places] :
         {std::pair{"point_towers", &map.pointTowers}, std::pair{"point_area_effect", &map.pointAreaEffect},
          std::pair{"point_story_characters", &map.storyCharacters}}) {
        SCOPED_TRACE(name);
        const auto found = Game::FindAll(name);
        ASSERT_EQ(found.size(), 1u);
        ASSERT_FALSE(places->empty()) << "every map carries places for the stories";
        const auto& children = found.front()->Children();
        ASSERT_EQ(children.size(), places->size());
        // Both front() calls rely on the assertions above. The count covers the other children;
        // the position is compared for the first alone.
        EXPECT_NEAR(engine::Distance(children.front()->Position(), places->front()), 0, 1e-3f);
    }
}

} // namespace
} // namespace test
