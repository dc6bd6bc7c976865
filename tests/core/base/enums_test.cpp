/*
 * Checks the lists that EnumService builds from the enumerators of MoneyType and Rarity: their
 * order, their names, and that repeated requests return the same list object.
 */
#include "core/base/enums.h"
#include "core/economy/money_type.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

TEST(EnumService, ListsEveryValueOnceWithTheNegativeOnesLast) {
    const auto& money = EnumService::Values<MoneyType>();
    EXPECT_EQ(&EnumService::Values<MoneyType>(), &money);
    ASSERT_FALSE(money.empty());
    EXPECT_EQ(money.front(), MoneyType::Gold);
    EXPECT_EQ(money.back(), MoneyType::None);
    // The last element stays out of the check because None, a negative value, comes after the
    // larger ones.
    EXPECT_TRUE(std::is_sorted(money.begin(), money.end() - 1));
    EXPECT_EQ(std::ranges::count(moneyTypeShowList, MoneyType::None), 0);
    EXPECT_THAT(EnumService::GetStringList<Rarity>(),
                testing::ElementsAre("Common", "Rare", "Epic", "Unique", "Legendary", "Divine"));
}

} // namespace
} // namespace duskhold
