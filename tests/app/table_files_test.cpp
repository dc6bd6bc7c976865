// Each configuration collection is read from the file that it names, and no two collections name one file: a table
// pointed at another's file, or two tables that claim one, fail here rather than as a null in the middle of a game.
#include "battle/allies/hero/hero_config.h"
#include "battle/allies/hero/rider.h"
#include "battle/buildings/building_config.h"
#include "battle/core/units/unit_ability_service.h"
#include "battle/enemies/enemy_stat_config.h"
#include "battle/story/story_config.h"
#include "core/economy/reward_configs.h"
#include "engine/data/assets.h"
#include "meta/adventure/adventure_config.h"
#include "meta/adventure/bonus_config.h"
#include "meta/adventure/relic_config.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/research/research_config.h"
#include "meta/campaign/reward_bonus_service.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/cards/card_config.h"
#include "meta/gacha/gacha_tables.h"
#include "meta/items/item_config.h"
#include "meta/online_reward/online_reward_configs.h"
#include "meta/quests/quest_chests.h"
#include "meta/quests/quest_config.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/daily_deals.h"
#include "meta/shop/growth_fund.h"
#include "meta/shop/pack_data.h"

#include <functional>
#include <set>

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace duskhold;

struct Claim {
    std::string file;
    /// Reads the shipped file as the collection and builds its lookups; throws a `DataError` where they do not fit.
    std::function<void()> read;
};

template <class Collection>
Claim At(std::string_view file) {
    return {std::string(file), [file = std::string(file)] {
                Collection collection = engine::Assets::Load<Collection>(file);
                if constexpr (requires { collection.Convert(); })
                    collection.Convert();
            }};
}
template <class... Collections>
std::vector<Claim> Own() {
    return {At<Collections>(Collections::file)...};
}

/// The collections that headers declare, with every file of those that several files hold in one form. The few that a
/// single source file keeps to itself are not listed.
std::vector<Claim> Claims() {
    std::vector<Claim> claims =
        Own<BuildingStatCollection, BuildingResearchCollection, SkipBuildingResearchCollection, HeroConfigCollection,
            RiderLooks, EnemyStatCollection, AllyStatCollection, EnemyTargetPriorityCollection, StoryCollection,
            StoryVersionCollection, StoryPoolCollection, WorldMapCollection, StageRewardBonusCollection,
            WaveRewardBonusCollection, WaveLoseRewardBonusCollection, UnlockFeatureConfig,
            QuickEarnIdleRewardCollection, FreeRewardsCollection, LuckyWheelCollection, PlayRewardCollection,
            CardCollection, CardSlotCollection, ItemCollection, ItemUpgradeCollection, ItemGradeStatCollection,
            ItemUpgradeRarityCollection, GachaRandomCollection, GachaGuaranteedCollection, QuestAllCollection,
            ShopAllDataCollection, ConditionOfferCollection, RollDailyDealsCollection, AdventureProgressCollection,
            AdventureNodeTemplateCollection, GateTimeConfigCollection, AdventureStageRewardCollection,
            AdventureCommonConfigCollection, AdventureModeCollection, AdventurePowerStageCollection,
            AdventureLevelStageCollection, BlessingCurseAdventureCollection, ShrineBuffCollection,
            RelicAdventureCollection>();
    for (Claim& claim : std::vector{At<UnitAbilityStatCollection>(UnitAbilityStatCollection::enemyFile),
                                    At<UnitAbilityStatCollection>(UnitAbilityStatCollection::allyFile),
                                    At<GachaTypeCollection>(GachaTypeCollection::itemFile),
                                    At<GachaTypeCollection>(GachaTypeCollection::cardFile),
                                    At<GachaCollection>(GachaCollection::itemNormalFile),
                                    At<GachaCollection>(GachaCollection::itemPremiumFile),
                                    At<GachaCollection>(GachaCollection::cardNormalFile),
                                    At<GachaCollection>(GachaCollection::cardPremiumFile),
                                    At<AdventureRewardCollection>(AdventureRewardCollection::chestFile),
                                    At<AdventureRewardCollection>(AdventureRewardCollection::heroFile)})
        claims.push_back(std::move(claim));
    for (int rarity = 0; rarity < 6; ++rarity)
        claims.push_back(At<GachaCollection>(GachaCollection::CardBoxFile(static_cast<Rarity>(rarity))));
    for (const GrowthFund& fund : GrowthFunds::All)
        claims.push_back(At<GrowthFundCollection>(fund.path));
    for (const QuestList& list : QuestLists::All)
        if (list.chestPath)
            claims.push_back(At<ChestDailyCollection>(list.chestPath));
    return claims;
}

TEST(TableFiles, EachTableReadsTheFileItNames) {
    for (const Claim& claim : Claims()) {
        SCOPED_TRACE(claim.file);
        ASSERT_TRUE(engine::Assets::Exists(claim.file));
        EXPECT_NO_THROW(claim.read());
    }
}

TEST(TableFiles, NoTwoTablesNameOneFile) {
    std::set<std::string> named;
    for (const Claim& claim : Claims())
        EXPECT_TRUE(named.insert(claim.file).second) << claim.file << " is named twice";
}

} // namespace
} // namespace test
