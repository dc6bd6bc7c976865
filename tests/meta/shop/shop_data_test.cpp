// The rules that the shipped tables of the advantage packs, the growth funds and the chapter packs must keep, and that
// their readers rely on without checking.
#include "core/data/res_loader.h"
#include "engine/data/assets.h"
#include "meta/campaign/world_map_service.h"
#include "meta/quests/quest_chests.h"
#include "meta/shop/condition_service.h"
#include "meta/shop/growth_fund.h"
#include "meta/shop/shop_service.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
namespace Family = ShopFamilies;

TEST(ShopData, EachAdvantagePackGrantsItsFlag) {
    const struct {
        const PackFamily& family;
        MoneyType flag;
        float amount;
    } cases[] = {
        {Family::NoAdsPack, MoneyType::RemoveAds, 1},         {Family::GameSpeedPackX2, MoneyType::GameSpeedX2, 1},
        {Family::GameSpeedPackX3, MoneyType::GameSpeedX3, 1}, {Family::CoinX2Pack, MoneyType::CoinX2, 1},
        {Family::CoinX3Pack, MoneyType::CoinX3, 1},           {Family::PlayRewardPack, MoneyType::XPlayReward, 2},
        {Family::SlotCard, MoneyType::PremiumCardSlot, 1},
    };
    for (const auto& [family, flag, amount] : cases) {
        SCOPED_TRACE(family.collection);
        const std::span<const PackTemplateConfig> packs = ShopService::Packs(family);
        ASSERT_FALSE(packs.empty());
        for (const PackTemplateConfig& pack : packs)
            EXPECT_THAT(pack.rewards,
                        testing::Contains(testing::Field(&RewardWithBonus::reward, Reward::Money(flag, amount))));
    }
}

TEST(ShopData, TheSpeedPacksAreNotOfferedAsEverySpeedIsFreeInBattle) {
    for (const OfferType offer : {OfferType::GameSpeedX2, OfferType::GameSpeedX3}) {
        const ConditionOfferConfig* row = ConditionService::conditionOfferCollection().Find(offer);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->mileStone, -1) << engine::EnumName(offer);
    }
}

TEST(ShopData, EveryStageFundHasRisingMilestonesOfItsOwnWorldAndDifficulty) {
    const struct {
        const GrowthFund& fund;
        Difficulty difficulty;
    } funds[] = {
        {GrowthFunds::Normal, Difficulty::Easy},         {GrowthFunds::NormalWorld2, Difficulty::Easy},
        {GrowthFunds::Hard, Difficulty::Hard},           {GrowthFunds::HardWorld2, Difficulty::Hard},
        {GrowthFunds::NightMare, Difficulty::Nightmare}, {GrowthFunds::NightMareWorld2, Difficulty::Nightmare}};
    for (const auto& [fund, difficulty] : funds) {
        SCOPED_TRACE(fund.path);
        const GrowthFundCollection* config = GrowthFundService::Config(fund);
        ASSERT_NE(config, nullptr) << "read and checked as it loads";
        // Only the first fund has group tabs.
        EXPECT_LE(config->dataGroups.size(), &fund == &GrowthFunds::Normal ? GrowthFunds::MaxGroups : 1u);
        for (const GrowthFundConfig& group : config->dataGroups) {
            int previous = 0;
            for (const GrowthFundContainer& row : group.growths) {
                SCOPED_TRACE(row.id);
                EXPECT_EQ(WorldMapService::WorldId(row.mileStone), fund.world);
                EXPECT_EQ(WorldMapService::GetDifficulty(row.mileStone), difficulty);
                const WorldMapMileStoneDict& table = *DataManager::WorldMaps().mileStone.Find(fund.world);
                ASSERT_TRUE(table.contains(row.mileStone)) << "a stage the table lacks is reached at once";
                const int point = table.at(row.mileStone);
                EXPECT_GT(point, previous) << "milestones rise";
                previous = point;
                for (const GrowthRewardConfig& reward : row.rewards)
                    EXPECT_EQ(reward.rewardBonus.reward.resType, ResourceType::MoneyType);
            }
        }
    }
}

TEST(ShopData, TheRenownFundHasRisingRowsOfRenownThatTheQuestChestsPay) {
    const GrowthFundCollection* config = GrowthFundService::Config(GrowthFunds::Quest);
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->dataGroups.size(), 1u) << "the renown fund has no group tabs";
    ASSERT_FALSE(config->dataGroups[0].growths.empty());
    int previous = 0;
    for (const GrowthFundContainer& row : config->dataGroups[0].growths) {
        EXPECT_GT(row.mileStone, previous) << row.id;
        previous = row.mileStone;
    }
    float renown = 0;
    for (const char* path :
         {QuestLists::Of(QuestLocation::DailyQuest).chestPath, QuestLists::Of(QuestLocation::WeeklyQuest).chestPath})
        for (const ChestDailyConfig& chest : ResLoader::Load<ChestDailyCollection>(path).dataGroups)
            for (const RewardWithBonus& reward : chest.rewards)
                if (reward.reward.Is(MoneyType::QuestGrowthFundPoint))
                    renown += reward.reward.resNumber;
    EXPECT_GT(renown, 0) << "nothing would raise the fund";
}

TEST(ShopData, EveryMapHasItsChapterPackWithItsPicture) {
    std::vector<int> expected;
    for (const int world : {1, 2})
        for (int map = 1; map <= 12; ++map)
            expected.push_back(world * 1000 + map);
    std::vector<int> ids;
    for (const PackTemplateConfig& pack : ShopService::Packs(Family::ChapterPack)) {
        ids.push_back(pack.id);
        EXPECT_TRUE(engine::Assets::Exists(ShopService::PackPicture(Family::ChapterPack, pack.id), ".png")) << pack.id;
    }
    EXPECT_EQ(ids, expected);
}

} // namespace
} // namespace test
