/*
 * Checks the arithmetic of a single Resource, the icon path derived from its type and id, and the
 * numbered keys under which it and ItemResource are written as JSON.
 */
#include "core/economy/resource.h"
#include "engine/data/record.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

TEST(Resources, RefuseNegativeAmountsAndOverdrafts) {
    Resource gold = Resource::Money(MoneyType::Gold, 2);
    EXPECT_FALSE(gold.Sub(3));
    EXPECT_EQ(gold.number, 2);
    EXPECT_TRUE(gold.Sub(2));
    EXPECT_EQ(gold.number, 0);
    EXPECT_FALSE(gold.Add(-1));
    EXPECT_TRUE(gold.Add(0));
    // NaN compares false with everything, so a test for amounts below zero alone would let it in
    // and spoil the number.
    EXPECT_FALSE(gold.Add(std::numeric_limits<float>::quiet_NaN()));
    gold.Set(-4);
    EXPECT_EQ(gold.number, 0);
    gold.Set(2.5f);
    EXPECT_EQ(gold.number, 2.5f);
}

TEST(Resources, NameTheirIconsAndStoreTheirFiveMembers) {
    const std::pair<Resource, std::string> icons[] = {
        {{ResourceType::MoneyType, 1, 1}, "Graphics/IconCurrency/currency_icon_1"},
        {{ResourceType::Item, 41000, 1}, "Graphics/IconItems/441000"},
        {{ResourceType::Card, 7, 1}, "Graphics/IconCards/7"},
        {{ResourceType::Relic, 3, 1}, "Graphics/IconRelics/3"},
        {{static_cast<ResourceType>(7), 3, 1}, "3"},
    };
    // The last pair has a type outside the named ones, for which the key is the bare id.
    for (const auto& [resource, path] : icons)
        EXPECT_EQ(resource.ResourceKey(), path);
    EXPECT_EQ(engine::ToJson(Resource{ResourceType::MoneyType, 1, 25}).Dump(), R"({"0":0,"1":1,"2":25.0,"3":0,"4":0})");

    ItemResource item;
    item.id = 41000;
    item.inventoryId = 12;
    item.upgradeRarityDict[0] = 2;
    EXPECT_EQ(engine::ToJson(item).Dump(), R"({"0":0,"1":41000,"2":0.0,"3":0,"4":0,"5":12,"7":false,"8":{"0":2}})");
    EXPECT_EQ(item.GetUpgradeCount(), 2);
    // Copying into the base type slices off the item's own members, so keys 5, 7 and 8 vanish from
    // the text.
    const Resource copy = item;
    EXPECT_EQ(engine::ToJson(copy).Dump(), R"({"0":0,"1":41000,"2":0.0,"3":0,"4":0})");
}

} // namespace
} // namespace duskhold
