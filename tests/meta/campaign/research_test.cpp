/*
 * Covers the research tree of the buildings: buying levels with gold, the texts about them, what
 * they open and how they strengthen buildings in battle. Most tests install a small tree through
 * UseTree, built with Node, and then raise its nodes, either by StartResearch, which checks the
 * conditions and takes the gold, or by OnResearchSuccess, which raises a node without payment.
 * InitBuildingResearch turns the reached levels into sources for a battle, and
 * RemoveBuildingResearch takes those away again. One test buys the shipped tree to its end
 * instead.
 */
#include "battle/buildings/building_service.h"
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/sources/source.h"
#include "engine/base/log.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/research/building_research_service.h"
#include "meta/campaign/research/research_in_game_service.h"
#include "meta/campaign/world_map_service.h"
#include "support/battle_test.h"

namespace test {
namespace {

using namespace duskhold;
using enum BuildingResearchNodeType;
namespace Research = BuildingResearchService;
namespace InGame = BuildingResearchInGameService;

/// A node in row 1, whose id is its column. Its levels cost 100, 200 and so on.
BuildingResearchConfig Node(int id, BuildingResearchNodeType type, std::vector<std::vector<NodeStatConfig>> levels,
                            int building = BuildingId::Tower) {
    BuildingResearchConfig node{.id = id, .nodeType = type, .row = 1, .column = id, .unitCondition = {{building}}};
    for (const auto& stats : levels) {
        // Read before the new entry goes in, so the first level is number 0 and costs 100, and the
        // second is number 1 and costs 200.
        const int level = node.LevelCount();
        node.nodeContainerConfigs.push_back({level, stats, {{.costNumber = 100.f * static_cast<float>(level + 1)}}});
    }
    return node;
}

// The value is a fraction although its unit is a percent sign: 0.25 appears to the player as 25%.
NodeStatConfig Bonus(RPGStatType stat, float value) {
    return {value, "%", stat};
}

// Replacing the table also runs its checks, so a bad tree throws from here.
void UseTree(std::vector<BuildingResearchConfig> nodes) {
    ResLoader::Replace(BuildingResearchCollection{std::move(nodes)});
}

TEST(Research, SellsEachLevelOnceAndOnlyWhenOpenAndAffordable) {
    const NodeStatConfig health = Bonus(RPGStatType::Health, 0.1f);
    std::vector nodes{Node(1, BuffBuilding, {{health}, {health}}), Node(2, BuffBuilding, {{health}}),
                      Node(3, BuffBuilding, {{health}}), Node(4, BuffBuilding, {{health}}),
                      Node(5, BuffBuilding, {{health}})};
    // A dependency names a node and the level it must reach: node 2 waits until node 1 has been
    // bought twice. The entry with -1 holds nothing back.
    nodes[1].nodeDependency = {{-1, 9}, {1, 2}};
    nodes[2].stageOpen = 101003;
    // There is no node 99, so this condition is never met.
    nodes[3].nodeDependency = {{99, 1}};
    nodes[4].isLockNode = true;
    UseTree(nodes);
    std::vector<std::string> heard;
    const engine::Lifetime listening;
    AppBus().Listen(BuildingResearchService::UpgradeSuccess, &listening,
                    [&](const std::string& node) { heard.push_back(node); });
    AppBus().Listen(BuildingResearchService::ResearchSuccess, &listening, [&] { heard.push_back("done"); });

    MoneyService::SetOne(MoneyType::Gold, 299);
    // The gold would do, but the feature itself is still shut.
    EXPECT_FALSE(Research::IsNotificationCanUpgrade());
    FeatureService::SetUnlockFeature(FeatureType::BuildingResearch);
    EXPECT_TRUE(Research::IsNotificationCanUpgrade());
    // The first level costs 100 and leaves 199, one short of the 200 for the second.
    EXPECT_TRUE(Research::StartResearch(1, 1));
    EXPECT_FALSE(Research::StartResearch(1, 1));
    EXPECT_FALSE(Research::IsNotificationCanUpgrade()) << "199 gold, but all that it would buy is locked";
    // The node is reported as row and column before the general event. The refused attempt sends
    // neither.
    EXPECT_EQ(heard, (std::vector<std::string>{"1-1", "done"}));

    MoneyService::SetOne(MoneyType::Gold, 1000);
    EXPECT_TRUE(Research::StartResearch(1, 1));
    // Node 1 has two levels and both are bought, so gold no longer matters.
    EXPECT_FALSE(Research::StartResearch(1, 1));
    WorldMapService::AddStageInfo(101003, StageStatus::Open);
    // Column 2 is open since node 1 reached its second level, and column 3 since the stage was
    // added. Column 4 lacks its dependency, 5 is locked outright and 6 does not exist.
    for (int column = 2; column <= 6; ++column)
        EXPECT_EQ(Research::StartResearch(1, column), column <= 3) << column;
    // 1000 less 200 for the second level of node 1 and 100 each for nodes 2 and 3.
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gold), 600);
}

TEST(Research, DescribesTheLevelThatActs) {
    UseTree({Node(1, BuffBuilding, {{Bonus(RPGStatType::Health, 0.25f)}, {Bonus(RPGStatType::SpawnTime, -0.5f)}}),
             Node(2, UnlockLevelOrTrait, {{{3}, {2}}}), Node(3, UnlockLevelOrTrait, {{{3}}}),
             Node(4, UnlockLevelOrTrait, {{{4}}})});
    // Before any purchase the text tells of the first level, then of the one reached: 25% at
    // levels 0 and 1, 50% at level 2. The third raise goes past the end and changes nothing. The
    // negative bonus is shown without its sign.
    for (const char* shown : {">25%<", ">25%<", ">50%<", ">50%<"}) {
        EXPECT_NE(Research::GetNodeDesLocalize(1, 1).find(shown), std::string::npos) << shown;
        Research::OnResearchSuccess(1, 1);
    }
    // The first stat is the building's level and the second its option. With no second stat, level
    // 3 is named after Fortress, while level 4 gets a plain level name.
    EXPECT_EQ(Research::GetNodeNameLocalize(1, 2), BuildingService::GetTraitNameLocalize(34001, 3, Trait::Ballista));
    EXPECT_EQ(Research::GetNodeNameLocalize(1, 3), BuildingService::GetTraitNameLocalize(34001, 3, Trait::Fortress));
    EXPECT_EQ(Research::GetNodeNameLocalize(1, 4), "Tower Level 4");
}

// The two nodes differ in id, so it is the shared row and column alone that must be refused.
TEST(Research, RefusesATableWithTwoNodesInOneCell) {
    BuildingResearchConfig twin = Node(2, BuffTroopMelee, {{}});
    twin.column = 1;
    EXPECT_THROW(UseTree({Node(1, BuffTroopMelee, {{}}), twin}), engine::DataError);
}

TEST(Research, OpensLevelsAndOptionsForOneBattle) {
    std::vector nodes{Node(1, UnlockLevelOrTrait, {{{6}}}), Node(2, UnlockLevelOrTrait, {{{4}, {2}}}),
                      Node(3, UnlockLevelOrTrait, {{{5}, {3}}})};
    nodes[2].isLockNode = true;
    UseTree(nodes);
    // Column 77 is not in the tree; raising it must neither fail nor add a source later. Node 3 is
    // left out because it is locked.
    for (const int column : {1, 2, 77})
        Research::OnResearchSuccess(1, column);

    InGame::InitBuildingResearch();
    // Opening level 6 covers level 5 below it, but not level 7, and not another building.
    EXPECT_TRUE(InGame::IsUnlockBuildingLevel(BuildingId::Tower, 5));
    EXPECT_FALSE(InGame::IsUnlockBuildingLevel(BuildingId::Tower, 7));
    EXPECT_FALSE(InGame::IsUnlockBuildingLevel(BuildingId::Castle, 4));
    EXPECT_TRUE(InGame::IsUnlockBuildingTrait(BuildingId::Tower, 6, 0));
    // The table counts options from 1 and the call from 0, so the 2 of the second node is option 1
    // here.
    EXPECT_TRUE(InGame::IsUnlockBuildingTrait(BuildingId::Tower, 4, 1));
    EXPECT_FALSE(InGame::IsUnlockBuildingTrait(BuildingId::Tower, 4, 0));
    // Node 3 would open level 5 with option 3, which is index 2, but the node is marked as locked.
    EXPECT_TRUE(InGame::IsLockedBuildingLevel(BuildingId::Tower, 5, 2));
    EXPECT_EQ(SourceService::GetSourceListWithType(SourceType::BuildingResearch)->size(), 2);

    InGame::RemoveBuildingResearch();
    EXPECT_FALSE(InGame::IsUnlockBuildingLevel(BuildingId::Tower, 4));
    EXPECT_TRUE(SourceService::GetSourceListWithType(SourceType::BuildingResearch)->empty());
}

/// The levels and options of the building table that are still shut.
int CountLocks() {
    // Each check gives a bool, which adds 1 for a lock and 0 otherwise. A level and its options
    // are counted separately.
    int locks = 0;
    for (const BuildingStatContainer& building : DataManager::BuildingStats().dataGroups) {
        for (const BuildingStatConfig& row : building.configs) {
            locks += BuildingService::IsLevelLocked(building.idBuilding, row);
            for (const StraitInfo& option : row.straitInfo)
                locks += BuildingService::IsOptionLocked(building.idBuilding, row.level, option);
        }
    }
    return locks;
}

TEST(ShippedResearch, CanBeBoughtToTheEndAndOpensEveryLockOfTheBuildings) {
    const auto& nodes = Research::GetBuildingResearchConfigs();
    EXPECT_GE(nodes.size(), 40);
    EXPECT_EQ(nodes[0].row, 15);
    // Asked before the test sets any gold, so it is the starting balance that must suffice.
    EXPECT_TRUE(Research::CanUpgrade(nodes[0].row, nodes[0].column)) << "with the gold of a new player";
    // The result is dropped; loading the table is itself the check.
    ResLoader::Load<SkipBuildingResearchCollection>();

    // The budget for the whole tree. Nothing refills it, so raising the prices beyond it makes the
    // later nodes fail.
    MoneyService::SetOne(MoneyType::Gold, 125'000);
    // Each node is bought to its end before the next one, so the table must list a node after
    // those it depends on.
    for (const BuildingResearchConfig& node : nodes) {
        SCOPED_TRACE(node.id);
        const int locksBefore = CountLocks();
        if (node.stageOpen > 0)
            WorldMapService::AddStageInfo(node.stageOpen, StageStatus::Open);
        // Buys until refused, which happens at the last level or when something is lacking. The
        // check of the maximum below tells the two apart.
        while (Research::StartResearch(node.row, node.column)) {
        }
        // Must come before the locks are counted again, since the count looks at what is in force
        // for a battle.
        InGame::InitBuildingResearch();
        EXPECT_TRUE(Research::IsUpgradeMax(node.row, node.column));
        // Both sides are bools: a node of this type has to open at least one lock, and a node of
        // another type none.
        EXPECT_EQ(CountLocks() < locksBefore, node.nodeType == UnlockLevelOrTrait);
        EXPECT_TRUE(engine::Assets::Exists(node.iconName, ".png"));
        // The texts are dropped, because a missing one shows up in the log's faults, which are
        // read after the loop.
        Research::GetNodeNameLocalize(node.row, node.column);
        Research::GetNodeDesLocalize(node.row, node.column);
    }
    EXPECT_EQ(CountLocks(), 0);
    EXPECT_EQ(engine::Log::TakeFaults(), std::vector<std::string>{}) << "no text is missing";
    InGame::RemoveBuildingResearch();
}

using ResearchInBattle = BattleTest;

TEST_F(ResearchInBattle, TheReachedLevelStrengthensItsBuildingsByNightOnly) {
    UseTree({Node(
        1, BuffBuilding,
        {{Bonus(RPGStatType::Health, 0.25f)}, {Bonus(RPGStatType::Health, 0.5f), Bonus(RPGStatType::Attack, 0.5f)}},
        BuildingId::Castle)});
    // Raised twice to reach the second level. Its 0.5 replaces the 0.25 of the first, so the
    // factor below is 1.5 and not 1.75.
    Research::OnResearchSuccess(1, 1);
    Research::OnResearchSuccess(1, 1);
    StartBattle();
    const float health = BuildingService::GetBaseStatWithType(BuildingId::Castle, 1, 0, BuildingStatTypeInCsv::Hp);
    const float attack = BuildingService::GetBaseStatWithType(BuildingId::Castle, 1, 0, BuildingStatTypeInCsv::Attack);
    // The second night shows that the bonus is taken off in between and does not pile up.
    for (int night = 0; night < 2; ++night) {
        BeginNight();
        const UnitPtr castle = BattleManager::MainBuilding();
        EXPECT_EQ(castle->CurrentHealth(), health * 1.5f);
        EXPECT_EQ(castle->GetStat(RPGStatType::RangeDamage), attack * 1.5f);
        WinNight();
        // By day the castle is back at its plain value, here read through the stat and not the
        // current health.
        EXPECT_EQ(castle->GetStat(RPGStatType::Health), health);
    }
}

} // namespace
} // namespace test
