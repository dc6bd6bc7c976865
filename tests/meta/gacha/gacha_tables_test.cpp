/*
 * Tests the tables behind the draws: choosing a container by draw count, picking a row by weight,
 * and working out the percentages shown to the player. The first group uses tiny tables written in
 * place, with grants and notices recorded, so that exact results can be stated. The second group
 * loads the real tables and checks what other code relies on, such as ascending counts, the order
 * of prices and the first draw's rows. It also draws many times to compare the real frequencies
 * with the displayed rates.
 */
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/links.h"
#include "core/text/localization.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "meta/cards/card_config.h"
#include "meta/gacha/gacha_tables.h"

#include <map>

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using testing::ElementsAre;

Reward Card(int id, Rarity rarity = Rarity::Common) {
    return {ResourceType::Card, id, 1, rarity};
}

GachaConfig Row(int id, int weight, Rarity rarity = Rarity::Common) {
    return {.reward = Card(id, rarity), .weight = weight};
}

/// Catches the grants and the notices.
class GachaTables : public testing::Test {
protected:
    void SetUp() override {
        // Card and item grants are recorded by id in one list, so a test can tell a reward that
        // was merely returned from one that was also granted.
        CoreLinks::Keeper(ResourceType::Card).grant = [this](const Reward& reward) { granted.push_back(reward.resId); };
        CoreLinks::Keeper(ResourceType::Item).grant = [this](const Reward& reward) { granted.push_back(reward.resId); };
        CoreLinks::Windows().showNotification = [this](const std::string& text) { notices.push_back(text); };
    }

    std::vector<int> granted;
    std::vector<std::string> notices;
};

TEST_F(GachaTables, TheFirstContainerThatReachesTheCountServesElseTheLast) {
    const GachaCollection table{.dataGroups = {{.count = 0}, {.count = 10}, {.count = 50}}};
    // A container's count is the highest draw count it serves. Count 0 is for the very first draw,
    // 1 to 10 fall to the second container, 11 passes it and goes to the third, and anything above
    // 50 stays with the last.
    for (const auto& [drawCount, served] :
         std::vector<std::pair<int, int>>{{0, 0}, {10, 10}, {11, 50}, {50, 50}, {51, 50}, {9999, 50}})
        EXPECT_EQ(table.GetContainer(drawCount)->count, served) << "draw count " << drawCount;
    // A collection without containers has none to fall back on and answers with null.
    EXPECT_EQ(GachaCollection{}.GetContainer(3), nullptr);
}

TEST_F(GachaTables, ExcludedOrWeightlessRowsFailAsAFullTable) {
    const GachaCollection excluded{.dataGroups = {{.count = 0, .gachaConfigs = {Row(1, 5), Row(2, 5)}}}};
    EXPECT_FALSE(excluded.IsGachaSuccess({.excluded = {1, 2}}, 0));
    EXPECT_TRUE(excluded.GetGachaRewardList({.excluded = {1, 2}}, 10, 0).empty());

    const GachaCollection weightless{.dataGroups = {{.count = 0, .gachaConfigs = {Row(1, 0), Row(2, 0)}}}};
    EXPECT_FALSE(weightless.IsGachaSuccess({}, 0));
    const std::string full = Localization::Get("gacha", "gacha_full");
    // Three calls failed above, yet there are two notices: the list of ten came back empty without
    // a notice for each miss.
    EXPECT_THAT(notices, ElementsAre(full, full));
    EXPECT_TRUE(granted.empty());

    // One candidate left is drawn whatever its weight.
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_EQ(weightless.IsGachaSuccess({.excluded = {1}}, 0)->resId, 2);
    // A successful single draw grants its reward as well as returning it, once per call.
    EXPECT_THAT(granted, ElementsAre(2, 2, 2, 2, 2));
}

TEST_F(GachaTables, AListDrawPutsTheGuaranteedRewardFirstWithoutGrantingIt) {
    const GachaCollection weightless{.dataGroups = {{.count = 0, .gachaConfigs = {Row(1, 0), Row(2, 0)}}}};
    // Asks for ten rewards at draw count 0, with a guaranteed one. The table yields nothing, but
    // the guaranteed reward is still returned.
    const std::vector rewards = weightless.GetGachaRewardList({}, 10, 0, Card(9));
    EXPECT_THAT(rewards, ElementsAre(Card(9)));
    EXPECT_TRUE(granted.empty());

    const GachaCollection table{.dataGroups = {{.count = 0, .gachaConfigs = {Row(1, 1), Row(2, 3)}}}};
    // The guaranteed reward takes one of the ten places instead of becoming an eleventh.
    EXPECT_EQ(table.GetGachaRewardList({}, 10, 0, Card(9)).size(), 10);
    EXPECT_EQ(granted.size(), 9) << "the nine drawn from the table";
}

TEST_F(GachaTables, WeightsShareTheDrawsAndThePercentagesAreRoundedToHundredths) {
    // The shares to expect are 1 / 3 and 2 / 3 in the first container and 3 / 10 for Rare in the
    // second. The third weighs nothing, and the fourth is there to show that containers after it
    // get no shares either.
    const GachaCollection table{
        .dataGroups = {{.count = 0, .gachaConfigs = {Row(1, 1, Rarity::Rare), Row(2, 2, Rarity::Epic)}},
                       {.count = 1, .gachaConfigs = {Row(1, 7), Row(2, 3, Rarity::Rare)}},
                       {.count = 2, .gachaConfigs = {Row(1, 0)}},
                       {.count = 3, .gachaConfigs = {Row(1, 1)}}}};
    // Convert() fills in the shares, so it runs on a copy; the untouched table serves for the
    // draws below, which don't need them.
    GachaCollection prepared = table;
    prepared.Convert();
    EXPECT_THAT(prepared.rarityDict.at(0).ValueOr(Rarity::Rare), testing::FloatEq(33.33f));
    EXPECT_THAT(prepared.rarityDict.at(0).ValueOr(Rarity::Epic), testing::FloatEq(66.67f));
    // Compared exactly, unlike the thirds above: a stray float digit would appear in the text
    // shown to the player.
    EXPECT_EQ(prepared.rarityDict.at(1).ValueOr(Rarity::Rare), 30.f) << "not 30.000002";
    EXPECT_EQ(engine::ToText(prepared.rarityDict.at(1).ValueOr(Rarity::Rare)), "30");
    EXPECT_EQ(prepared.rarityDict.size(), 2) << "a container that weighs nothing ends the shares";

    engine::SeedRandom(11);
    int second = 0;
    for (int draw = 0; draw < 40000; ++draw)
        second += table.GetRewardRandomGacha({}, 1)->resId == 2;
    // 40000 draws divided by 400 gives a percentage: about 12000 hits for weight 3 of 10 make 30,
    // with one point of tolerance.
    EXPECT_NEAR(second / 400.0, 30, 1);
}

TEST_F(GachaTables, ABoxWithoutAConfigGivesNothing) {
    const GachaRandomCollection boxes{.dataGroups = {{.id = 0,
                                                      .gachaName = MoneyType::RandomWeaponEpic,
                                                      .gachaContainer = {{.count = 0, .gachaConfigs = {Row(1, 1)}}}}}};
    // Two boxes opened at draw count 1. The sole container has count 0, so it serves as the last
    // one.
    EXPECT_EQ(boxes.GetGachaRewardList(MoneyType::RandomWeaponEpic, {}, 2, 1).size(), 2);
    EXPECT_TRUE(boxes.GetGachaRewardList(MoneyType::RandomHeroEpic, {}, 2, 1).empty());
}

/// What the tables that ship promise the draws, the rate screen and the tutorial.
class ShippedGachaTables : public GachaTables {
protected:
    static const GachaCollection& Table(std::string_view path) { return ResLoader::Load<GachaCollection>(path); }

    /// Draws from the last container and compares each rarity's share with the table's own figure.
    static void ExpectRates(const std::vector<GachaContainer>& containers, const RarityContainerDictionary& rates,
                            std::string_view name) {
        SCOPED_TRACE(name);
        // The draw count is far above the containers' own counts, so the last container is picked,
        // the one that serves a player for good.
        const GachaContainer* last = GachaDraw::PickContainer(containers, 1 << 30);
        ASSERT_TRUE(last);
        std::map<Rarity, int> drawn;
        constexpr int Draws = 100000;
        // 100000 draws keep chance well inside the tolerance of one percentage point: a rate of 10
        // should come up about 10000 times.
        for (int draw = 0; draw < Draws; ++draw)
            ++drawn[GachaDraw::Pick(last, {}, {}, {})->resRarity];
        const RarityRateGachaDictionary& shown = rates.at(last->count);
        for (const auto& [rarity, rate] : shown)
            EXPECT_NEAR(drawn[rarity] * 100.0 / Draws, rate, 1) << engine::EnumName(rarity);
        // Looking up a rarity in the loop above adds it with zero when it was never drawn. The
        // sizes therefore differ when a rarity was drawn that the rates don't show.
        EXPECT_EQ(drawn.size(), shown.size());
    }
};

TEST_F(ShippedGachaTables, ContainersAscendFromZeroAndWeighSomething) {
    // The first count has to be 0 so that the first draw gets a container of its own. The counts
    // must rise strictly because the first container that reaches the draw count serves: with 0,
    // 50, 10, a draw count of 5 would already get the 50.
    const auto check = [](const std::vector<GachaContainer>& containers, std::string_view name) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(containers.empty());
        EXPECT_EQ(containers.front().count, 0);
        for (std::size_t at = 0; at < containers.size(); ++at) {
            if (at > 0)
                EXPECT_GT(containers[at].count, containers[at - 1].count);
            // Without any weight, a container of several rows gives nothing and the draw fails.
            int total = 0;
            for (const GachaConfig& row : containers[at].gachaConfigs)
                total += row.weight;
            EXPECT_GT(total, 0);
        }
    };
    for (const std::string_view path : {GachaCollection::itemNormalFile, GachaCollection::itemPremiumFile,
                                        GachaCollection::cardNormalFile, GachaCollection::cardPremiumFile})
        check(Table(path).dataGroups, path);
    for (int rarity = 0; rarity < 6; ++rarity)
        check(Table(GachaCollection::CardBoxFile(static_cast<Rarity>(rarity))).dataGroups,
              GachaCollection::CardBoxFile(static_cast<Rarity>(rarity)));
    const auto& boxes = ResLoader::Load<GachaRandomCollection>();
    for (const MoneyType box : MoneyService::RandomScrollList)
        if (static_cast<int>(box) < 600) {
            const auto config = std::ranges::find(boxes.dataGroups, box, &GachaRandomConfig::gachaName);
            ASSERT_NE(config, boxes.dataGroups.end()) << static_cast<int>(box);
            check(config->gachaContainer, engine::EnumName(box));
        }
    // With at least 10 between guarantees, a ten-draw can reach the mark once at most, which fits
    // the single guaranteed reward a list draw accepts. At 5, going from 4 to 14 would pass it
    // twice.
    EXPECT_GE(ResLoader::Load<GachaGuaranteedCollection>().dataGroups.guaranteedCount, 10);
}

TEST_F(ShippedGachaTables, TheFirstDrawsGiveWhatTheTutorialsNeed) {
    for (const std::string_view path : {GachaCollection::itemNormalFile, GachaCollection::itemPremiumFile}) {
        const std::vector<GachaConfig>& first = Table(path).dataGroups.front().gachaConfigs;
        EXPECT_TRUE(std::ranges::any_of(first, &GachaConfig::firstTime)) << path;
        for (const GachaConfig& row : first)
            EXPECT_EQ(row.reward.resType, ResourceType::Item) << path;
    }
    const std::vector<GachaConfig>& cards = Table(GachaCollection::cardPremiumFile).dataGroups.front().gachaConfigs;
    // One list holds the flagged rows, the other all rows of card 50005. One entry in each proves
    // that the card appears once and that its row is the flagged one.
    std::vector<int> firstTime, card50005;
    for (const GachaConfig& row : cards) {
        if (row.firstTime)
            firstTime.push_back(row.reward.resId);
        if (row.reward.resId == 50005)
            card50005.push_back(row.reward.resId);
    }
    EXPECT_THAT(firstTime, ElementsAre(50005));
    EXPECT_THAT(card50005, ElementsAre(50005)) << "not again without the flag";
}

TEST_F(ShippedGachaTables, PricesNameGemsThenKeysAndTheFreeDrawsCanBeTaken) {
    for (const std::string_view path : {GachaTypeCollection::itemFile, GachaTypeCollection::cardFile}) {
        const auto& settings = ResLoader::Load<GachaTypeCollection>(path);
        for (const GachaType type : {GachaType::Normal, GachaType::Premium})
            for (const GachaCountType count : {GachaCountType::Gacha1, GachaCountType::Gacha10}) {
                SCOPED_TRACE(std::string(path) + " " + engine::EnumName(type) +
                             std::to_string(static_cast<int>(count)));
                const GachaTypeSubConfig* sub = settings.Find(type)->GetGachaTypeSubConfig(count);
                ASSERT_TRUE(sub);
                ASSERT_EQ(sub->prices.size(), 2);
                // The position matters: gems come first and the other currency, the key, second.
                EXPECT_EQ(sub->prices[0].costId, static_cast<int>(MoneyType::Gem));
                EXPECT_NE(sub->prices[1].costId, sub->prices[0].costId);
                if (count == GachaCountType::Gacha1) {
                    // Holds for the single draw alone: at most 20 gems, or exactly one key.
                    EXPECT_LE(sub->prices[0].costNumber, 20);
                    EXPECT_EQ(sub->prices[1].costNumber, 1);
                }
            }
    }
    const auto free = [](std::string_view path, GachaType type) {
        return ResLoader::Load<GachaTypeCollection>(path)
            .Find(type)
            ->GetGachaTypeSubConfig(GachaCountType::Gacha1)
            ->canFree;
    };
    // The free single draw is required for both item types but for cards just for Premium; the
    // normal card draw is left open here.
    EXPECT_TRUE(free(GachaTypeCollection::itemFile, GachaType::Normal));
    EXPECT_TRUE(free(GachaTypeCollection::itemFile, GachaType::Premium));
    EXPECT_TRUE(free(GachaTypeCollection::cardFile, GachaType::Premium));
}

TEST_F(ShippedGachaTables, EveryTableDrawsAtTheRatesItShows) {
    engine::SeedRandom(20240611);
    for (const std::string_view path : {GachaCollection::itemNormalFile, GachaCollection::itemPremiumFile,
                                        GachaCollection::cardNormalFile, GachaCollection::cardPremiumFile})
        ExpectRates(Table(path).dataGroups, Table(path).rarityDict, path);
    for (int rarity = 0; rarity < 6; ++rarity) {
        const std::string path = GachaCollection::CardBoxFile(static_cast<Rarity>(rarity));
        ExpectRates(Table(path).dataGroups, Table(path).rarityDict, path);
    }
    const auto& boxes = ResLoader::Load<GachaRandomCollection>();
    // The shares of these boxes are kept by box name first and then by container count, so the
    // inner dictionary is handed over for each box.
    for (const GachaRandomConfig& config : boxes.dataGroups)
        ExpectRates(config.gachaContainer, boxes.randomRarityDict.at(config.gachaName),
                    engine::EnumName(config.gachaName));
}

} // namespace
} // namespace test
