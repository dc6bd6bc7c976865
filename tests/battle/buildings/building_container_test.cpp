// A stage's layout as the map file holds it and as the battle puts it up.
#include "battle/buildings/building_container.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/on_map/build_slot.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "engine/scene/scene.h"
#include "support/battle_test.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace duskhold;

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
    ASSERT_GE(houseSlots.size(), 4u);
    for (std::size_t slot = 0; slot < houseSlots.size(); ++slot)
        EXPECT_EQ(houseSlots[slot], fmt::format("slot_33001_{}", slot / 2)) << "the plot and the pad of each house";
}

} // namespace
} // namespace test
