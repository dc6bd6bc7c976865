// The rules that the shipped tables of the campaign, the items, the unlocks and the quests must keep, and that their
// readers rely on without checking.
#include "core/data/res_loader.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "engine/data/assets.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/research/building_research_service.h"
#include "meta/campaign/views/screen_world_map.h"
#include "meta/campaign/world_map_service.h"
#include "meta/items/item_service.h"
#include "meta/quests/quest_config.h"

#include <gmock/gmock.h>
#include <set>

namespace test {
namespace {

using namespace duskhold;

// The ids have gaps, so they are listed one by one. The table's size is compared with this list
// and each id is looked up, so an item added to or dropped from the table needs the same change
// here.
constexpr int everyItem[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1009, 1012, 1013, 2001, 2002, 2003, 2004,
                             2005, 2006, 2007, 2008, 2012, 2013, 3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007, 3011,
                             3013, 4000, 4001, 4002, 4003, 4004, 4005, 4006, 4008, 4010, 4013, 5001, 5002, 5003, 5004};

TEST(ShippedData, EveryItemIsDescribedNamedDrawnAndPriced) {
    EXPECT_EQ(DataManager::Items().dataGroups.size(), std::size(everyItem));
    for (const int id : everyItem) {
        SCOPED_TRACE(id);
        EXPECT_NE(ItemService::GetItemConfig(id), nullptr);
        EXPECT_TRUE(Localization::Has("item", Format("item_name_{0}", id)));
        EXPECT_TRUE(Localization::Has("item", Format("item_des_{0}", id)));
        EXPECT_TRUE(engine::Assets::Exists(ItemService::GetIconResourcePath(id), ".png"));
        // Special upgrade items leave the loop here, so the checks of levels, costs, stats and
        // weapon texts below do not apply to them.
        if (ItemService::IsSpecialUpgradeItem(id))
            continue;
        EXPECT_GT(DataManager::ItemUpgrades().GetLevelMax(id), 1);
        // Collects the currency of each cost in all rows of this item, so a currency repeated
        // across two rows is found as well as one repeated within a row.
        std::vector<int> currencies;
        for (const ItemUpgradeConfig& row : DataManager::ItemUpgrades().dataGroups)
            for (const ItemLevelContainer& cost : row.container)
                if (row.id == id) {
                    EXPECT_FALSE(cost.formula.empty()) << "an empty formula makes the level free";
                    currencies.push_back(cost.costRequires.costId);
                }
        // An empty list would pass the search for duplicates below, so an item without any upgrade
        // cost has to fail here.
        EXPECT_FALSE(currencies.empty());
        // Sorting brings equal values together, which adjacent_find needs: 1, 3, 1 becomes 1, 1, 3
        // and the pair is found.
        std::ranges::sort(currencies);
        EXPECT_EQ(std::ranges::adjacent_find(currencies), currencies.end()) << "a currency named twice";
        for (const Rarity rarity : {Rarity::Common, Rarity::Divine})
            EXPECT_NE(ItemService::GetItemStat(id, rarity, 0), nullptr) << engine::EnumName(rarity);
        if (ItemService::ItemTypeEnum(id) == ItemType::Weapon) {
            // The digit 4 stands directly before the id in the key, so weapon 1001 would need
            // item_41001_active_des and item_41001_passive_des.
            EXPECT_TRUE(Localization::Has("item", Format("item_4{0}_active_des", id)));
            EXPECT_TRUE(Localization::Has("item", Format("item_4{0}_passive_des", id)));
        }
    }
}

TEST(ShippedData, TheUnlockTableNamesNormalStagesOfTheCampaign) {
    const auto& groups = ResLoader::Load<UnlockFeatureConfig>().dataGroups;
    std::vector<int> stages;
    for (const UnlockFeatureData& group : groups) {
        SCOPED_TRACE(group.stage);
        stages.push_back(group.stage);
        // A stage that is its own origin is of the normal difficulty. An id of another difficulty
        // would map to a different number and fail.
        EXPECT_EQ(WorldMapService::StageDifficultyOriginId(group.stage), group.stage);
        EXPECT_TRUE(DataManager::WorldMaps().enemyStageDict.contains(group.stage));
        for (const ConditionData& entry : group.datas)
            for (const FeatureUnlockReward& reward : entry.unlockRewards)
                EXPECT_EQ(reward.id, 0) << "a gate asks with id 0";
    }
    // Sorted and without equal neighbours together mean strictly rising stages, so a stage has one
    // group at most.
    EXPECT_TRUE(std::ranges::is_sorted(stages));
    EXPECT_EQ(std::ranges::adjacent_find(stages), stages.end());
    // An assertion that ends the test, because front() on an empty table would be undefined.
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups.front().stage, FirstStage);
    EXPECT_EQ(groups.front().datas.front().condition, Condition::Play) << "research opens on the first battle";
    EXPECT_EQ(groups.front().datas.front().unlockRewards.front().featureType, FeatureType::BuildingResearch);
}

TEST(ShippedData, EveryQuestCanBeReachedAndFinished) {
    // Nothing posts these.
    const std::vector<SubjectType> unheard = {SubjectType::None,
                                              SubjectType::CompleteCampaignEasy,
                                              SubjectType::CompleteCampaignHard,
                                              SubjectType::CompleteCampaignNightmare,
                                              SubjectType::CompleteDailyQuest,
                                              SubjectType::UpgradeEquipment};
    // The ids are gathered anew for each list, so an id must be unique within its list but may
    // occur again in another.
    for (const QuestLocation list :
         {QuestLocation::DailyQuest, QuestLocation::WeeklyQuest, QuestLocation::Achievement}) {
        std::vector<int> ids;
        for (const BaseQuestData& row : DataManager::Quests(list).dataGroups) {
            SCOPED_TRACE(Format("{0} {1}", engine::EnumName(list), row.id));
            ids.push_back(row.id);
            EXPECT_THAT(unheard, testing::Not(testing::Contains(row.type)));
            // With a required amount of 0 a quest would be complete before anything was done.
            EXPECT_GT(row.required, 0);
            EXPECT_FALSE(row.rewards.empty());
            if (list == QuestLocation::Achievement)
                EXPECT_EQ(row.group, 1);
            // Types above 10000 double as enemy ids. A type of value 10001, for instance, needs
            // exactly one condition, Equal to 10001, or the kills posted with that id would not
            // match the quest.
            if (static_cast<int>(row.type) > 10000) {
                // Ends the test on a wrong size, since condition[0] is read right after it.
                ASSERT_EQ(row.condition.size(), 1u) << "a kill is posted with the enemy's id";
                EXPECT_EQ(row.condition[0].compare, CompareQuest::Equal);
                EXPECT_EQ(row.condition[0].conditionValue, static_cast<int>(row.type));
            }
        }
        std::ranges::sort(ids);
        EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
    }
    EXPECT_LE(DataManager::FixedDailyQuests().size(), 12u);
    // ElementsAre(1) asks for group 1 and nothing else, so a second group that is open this early
    // fails too.
    for (const QuestLocation list : {QuestLocation::DailyQuest, QuestLocation::WeeklyQuest})
        EXPECT_THAT(DataManager::UnlockedQuestPools(list, WorldMapService::GetStageMaxReached()),
                    testing::ElementsAre(1))
            << "group 1 is open from the start";
}

} // namespace
} // namespace test

namespace test {
namespace {

TEST(ShippedData, EveryMapOfBothWorldsHasItsCardAndIsland) {
    for (int world = 1; world <= duskhold::WorldsInCampaign; ++world)
        for (int map = 1; map <= duskhold::MapsInWorld; ++map) {
            // Names the pair in a failure. World 1 map 2 needs the picture island_world_1_map_2
            // and the text world_1_map_2.
            SCOPED_TRACE(Format("world {0} map {1}", world, map));
            EXPECT_TRUE(
                engine::Assets::Exists(Format("Graphics/IconMaps/island_world_{0}_map_{1}", world, map), ".png"));
            EXPECT_TRUE(Localization::Has("world_map", Format("world_{0}_map_{1}", world, map)));
        }
}

TEST(ShippedData, TheResearchTreeGrowsAcrossFromAnOpenCheapRoot) {
    const auto& nodes = duskhold::BuildingResearchService::GetBuildingResearchConfigs();
    // Also protects front() below, which needs at least one node. The first node of the table is
    // taken as the root.
    ASSERT_GE(nodes.size(), 40u);
    const duskhold::BuildingResearchConfig& root = nodes.front();
    EXPECT_EQ(root.row, 15);
    EXPECT_FALSE(duskhold::BuildingResearchService::IsLocked(root.row, root.column)) << "open from the start";
    // Adds up the amounts of all costs whatever their currency, so a root priced at 60 and 50 in
    // two currencies would fail with 110.
    float price = 0;
    for (const duskhold::CostRequire& cost : duskhold::BuildingResearchService::GetCostRequires(root.row, root.column))
        price += cost.costNumber;
    EXPECT_LE(price, 100) << "the starting gold buys it";
    // A set keeps each row number once, so its size is the number of rows in use, however the
    // numbers are spread.
    std::set<int> rows;
    for (const duskhold::BuildingResearchConfig& node : nodes)
        rows.insert(node.row);
    // The highest column plus one gives the number of columns, counted from 0. With 12 rows in use
    // the tree would need at least 37 columns, as 36 is not more than 3 times 12.
    EXPECT_GT(duskhold::DataManager::BuildingResearches().maxColumn + 1, 3 * static_cast<int>(rows.size()))
        << "the page scrolls across only, so the tree must be far wider than tall";
    EXPECT_TRUE(engine::Assets::Exists(duskhold::SkipBuildingResearchCollection::file, ".json"));
}

} // namespace
} // namespace test
