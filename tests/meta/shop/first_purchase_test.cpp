/*
 * Drives the first-purchase bonus through the shop service from a freshly booted home: refused,
 * opened by an IAP take in another family, paid once, then refused again even with its count at
 * zero. The steps share one player state, so their order matters.
 */
#include "core/economy/money_service.h"
#include "driver/game.h"
#include "meta/shop/shop_service.h"
#include "support/game_test.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace test;
using enum PurchaseType;
const PackFamily& Bonus = ShopFamilies::FirstPurchased;

class FirstPurchase : public GameTest {
protected:
    void SetUp() override { Game::BootToHome(); }
};

TEST_F(FirstPurchase, PaysOnlyAfterAOnePressTakeAndOnlyOnce) {
    const float gems = MoneyService::Balance(MoneyType::Gem);
    EXPECT_FALSE(ShopService::TakePack(Bonus, 0, Free)) << "no pack was taken with one press yet";
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), gems);
    EXPECT_FALSE(ShopService::FirstPurchasedIsClaimed());

    ASSERT_TRUE(ShopService::TakePack(ShopFamilies::DailyPack, 3, IAP));
    // Read again here, because the daily pack may itself have paid gems; a comparison with `gems`
    // could then pass without the bonus paying any.
    const float before = MoneyService::Balance(MoneyType::Gem);
    EXPECT_TRUE(ShopService::TakePack(Bonus, 0, Free));
    EXPECT_GT(MoneyService::Balance(MoneyType::Gem), before);
    EXPECT_TRUE(ShopService::FirstPurchasedIsClaimed());
    EXPECT_FALSE(ShopService::IsNotificationFirstPurchase());

    // A count cleared by hand, as an old save might have it, does not open the bonus again.
    ShopService::Module(Bonus)->GetCurrentPurchaseType(0, Free).purchaseCount = 0;
    const float after = MoneyService::Balance(MoneyType::Gem);
    EXPECT_FALSE(ShopService::TakePack(Bonus, 0, Free));
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), after);
}

} // namespace
} // namespace duskhold
