// The rules that the shipped tables of the advantage packs, the growth funds and the chapter packs must keep, and that
// their readers rely on without checking.
#include "meta/shop/condition_service.h"
#include "meta/shop/shop_service.h"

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

} // namespace
} // namespace test
