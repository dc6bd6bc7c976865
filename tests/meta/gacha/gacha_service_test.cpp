/*
 * Runs the draw service against the real tables without a game or windows: paid, free, video, pity
 * and ten-draws for items and cards, then the red dot, the rates and the random boxes. The fixture
 * connects the services and records reveals, notices and item events, so a test acts through a
 * service call and then compares records, balances and the player's counters. Many tests write
 * those counters first to reach a late state, such as 48 draws towards the pity, without making
 * the draws. Items and cards keep separate counters of the same type.
 */
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/text/localization.h"
#include "core/time/player_time.h"
#include "engine/base/random.h"
#include "meta/campaign/feature_service.h"
#include "meta/cards/card_service.h"
#include "meta/gacha/gacha_service.h"
#include "meta/gacha/player_gacha.h"
#include "meta/items/item_service.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using enum GachaType;
using enum GachaCountType;

constexpr GachaLocation Shop = GachaLocation::InShop;

// Returns the live data by reference: tests read the counters through it and also set them to
// start from a chosen state.
PlayerGachaData& Items() {
    return DataPlayer::GetModule<PlayerGacha>().dataBase;
}

PlayerGachaData& Cards() {
    return DataPlayer::GetModule<PlayerGachaCard>().dataBase;
}

Resource Gems(float amount) {
    return Resource::Money(MoneyType::Gem, amount);
}

/// The shipped tables, with the reveals and notices caught.
class GachaDraws : public testing::Test {
protected:
    void SetUp() override {
        // The services are connected before any test draws, because granting an item or card goes
        // through them.
        ItemService::ConnectCore();
        CardService::ConnectCore();
        GachaService::ConnectCore();
        // Stands where the reveal window would be. The vector keeps the draws in order, so
        // reveals[1] is the second successful draw unless a test trims the list.
        GachaService::ConnectReveal([this](const GachaProperty& shown, GachaLocation) { reveals.push_back(shown); });
        CoreLinks::Windows().showNotification = [this](const std::string& text) { notices.push_back(text); };
        AppBus().Listen(GachaService::GachaItem, &listening, [this] { ++itemEvents; });
        // A fixed seed makes the random picks the same on every run.
        engine::SeedRandom(5);
        // The player already owns items at the start. Their number is taken before any draw so
        // that ItemsHeld() counts what the test added.
        startingItems = static_cast<int>(ItemService::GetAllItem().size());
    }

    static void Pay(MoneyType money, float amount) { MoneyService::AddOne(money, amount); }
    /// Beside the starting items.
    static int ItemsHeld() { return static_cast<int>(ItemService::GetAllItem().size()) - startingItems; }

    static inline int startingItems = 0;
    /// Makes the premium table give nothing.
    static void EmptyPremiumItems() {
        // Two weightless rows, not one: a single candidate is drawn whatever its weight, so a
        // table with one such row would still give its reward.
        ResLoader::Replace(
            GachaCollection::itemPremiumFile,
            GachaCollection{.dataGroups = {{.count = 0, .gachaConfigs = {{.weight = 0}, {.weight = 0}}}}});
    }

    std::vector<GachaProperty> reveals;
    std::vector<std::string> notices;
    int itemEvents = 0;
    engine::Lifetime listening;
};

TEST_F(GachaDraws, TheFirstFreeItemDrawGivesTheFirstTimeRowsAndTheNextDayAnOrdinaryOne) {
    ASSERT_TRUE(GachaService::OnGachaFree(GachaMode::Item, Premium, Shop, Gacha1));
    ASSERT_EQ(reveals.size(), 1);
    EXPECT_EQ(reveals[0].rewards[0].resId, 4001);
    EXPECT_EQ(ItemsHeld(), 1);
    ASSERT_TRUE(GachaService::OnGachaFree(GachaMode::Item, Normal, Shop, Gacha1));
    EXPECT_EQ(ItemsHeld(), 2);
    // The tutorial that follows has the player put on one of them from the inventory's first tab.
    std::vector<ItemResource> shown;
    // The filter returns the items in display rows; they are flattened here to be searched as one
    // list.
    for (const auto& row : ItemService::GetAllItemWithFilter(ItemFilter::All))
        shown.insert(shown.end(), row.begin(), row.end());
    for (const Reward& drawn : {reveals[0].rewards[0], reveals[1].rewards[0]}) {
        // Matches id and rarity together, and skips equipped pieces, since the piece has to be one
        // that can still be put on.
        const auto piece = std::ranges::find_if(shown, [&](const ItemResource& item) {
            return item.id == drawn.resId && item.rarity == drawn.resRarity && !item.isEquipInventory;
        });
        EXPECT_NE(piece, shown.end()) << drawn.resId;
    }
    // Drops the normal draw's reveal, so that the next day's premium draw lands at index 1 again.
    reveals.resize(1);
    EXPECT_TRUE(GachaService::IsGachaFree(GachaMode::Item, Premium, Gacha1)) << "true means used";
    EXPECT_FALSE(GachaService::OnGachaFree(GachaMode::Item, Premium, Shop, Gacha1));
    // Two draws succeeded and one was refused, and the refusal sends no event.
    EXPECT_EQ(itemEvents, 2);

    // The reset frees the draw again but must not clear the draw count, or the next draw would
    // count as the first and give the first-time row again.
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_FALSE(GachaService::IsGachaFree(GachaMode::Item, Premium, Gacha1));
    EXPECT_EQ(Items().GachaPremiumCount, 1) << "the day leaves the counts";
    ASSERT_TRUE(GachaService::OnGachaFree(GachaMode::Item, Premium, Shop, Gacha1));
    EXPECT_NE(reveals[1].rewards[0].resRarity, Rarity::Common) << "from the ordinary container";
    EXPECT_EQ(Items().GachaPremiumCount, 2);
}

TEST_F(GachaDraws, APaidFirstItemDrawIsAnOrdinaryOne) {
    Pay(MoneyType::Gem, 20);
    ASSERT_TRUE(GachaService::OnGachaResource(GachaMode::Item, Normal, Shop, Gacha1, Gems(20)));
    EXPECT_NE(reveals[0].rewards[0], (Reward{ResourceType::Item, 1001, 1, Rarity::Rare}))
        << "the first-time row is the free draw's";
    // Of the 20 gems paid in, 10 are left: the draw takes less than the 20 named in the call.
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 10);
    EXPECT_EQ(Items().GachaNormalCount, 1);
    EXPECT_EQ(Items().GachaGuaranteedPremiumCount, 0) << "normal draws never count towards the pity";
}

TEST_F(GachaDraws, WithoutThePriceNothingChanges) {
    // One gem short of the single draw, and far short of the 180 for ten. Both refusals must tell
    // the player and leave counters, balance and reveals as they were.
    Pay(MoneyType::Gem, 19);
    EXPECT_FALSE(GachaService::OnGachaResource(GachaMode::Item, Premium, Shop, Gacha1, Gems(20)));
    EXPECT_FALSE(GachaService::OnGacha10(GachaMode::Card, Premium, Shop, Gacha10, Gems(180)));
    EXPECT_EQ(notices.size(), 2);
    EXPECT_EQ(Items().gachaCount + Cards().gachaCount, 0);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 19);
    EXPECT_TRUE(reveals.empty());
}

/// The price that a panel offers is the one that its press pays: keys while they suffice, then gems.
TEST_F(GachaDraws, APaidDrawPaysWithKeysWhileTheySufficeAndThenWithGems) {
    struct Case {
        float keys, gems;
        GachaCountType count;
        MoneyType paid;
        float price;
    };
    // Nine keys don't cover ten draws, so gems pay the whole 180 and the keys stay untouched; the
    // two currencies are not mixed. With ten keys, the keys pay although the gems would suffice as
    // well.
    for (const Case& c :
         {Case{1, 0, Gacha1, MoneyType::GoldenItemKey, 1}, Case{0, 20, Gacha1, MoneyType::Gem, 20},
          Case{9, 180, Gacha10, MoneyType::Gem, 180}, Case{10, 180, Gacha10, MoneyType::GoldenItemKey, 10}}) {
        SCOPED_TRACE(testing::Message() << c.keys << " keys, " << c.gems << " gems, size "
                                        << static_cast<int>(c.count));
        // Both balances are set, not added to, so nothing left over from the preceding case can
        // pay for this one.
        MoneyService::SetOne(MoneyType::GoldenItemKey, c.keys);
        MoneyService::SetOne(MoneyType::Gem, c.gems);
        // The offer is read before the draw and the charge is checked after it, which ties the
        // price shown to the price taken.
        const std::optional<Resource> offered = GachaService::PaidDrawPrice(GachaMode::Item, Premium, c.count);
        ASSERT_TRUE(offered);
        EXPECT_EQ(*offered, Resource::Money(c.paid, c.price));
        ASSERT_TRUE(GachaService::DrawPaid(GachaMode::Item, Premium, Shop, c.count));
        // The currency that didn't pay is checked too; it has to keep its full balance.
        EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::GoldenItemKey),
                        c.paid == MoneyType::GoldenItemKey ? c.keys - c.price : c.keys);
        EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gem), c.paid == MoneyType::Gem ? c.gems - c.price : c.gems);
    }
    MoneyService::SetOne(MoneyType::GoldenItemKey, 0);
    MoneyService::SetOne(MoneyType::Gem, 19);
    notices.clear();
    // A price comes back even when the player can't pay it, so a filled optional doesn't mean that
    // the draw is affordable.
    EXPECT_EQ(GachaService::PaidDrawPrice(GachaMode::Item, Premium, Gacha1), Gems(20)) << "gems, short or not";
    EXPECT_FALSE(GachaService::DrawPaid(GachaMode::Item, Premium, Shop, Gacha1));
    EXPECT_EQ(notices.size(), 1) << "the shortfall is told";
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gem), 19);
}

TEST_F(GachaDraws, TheVideoDrawIsRefusedOnceTheDaysVideosAreUsedUp) {
    EXPECT_EQ(GachaService::VideoDrawsToday(GachaMode::Item, Premium).most, 3);
    // The counter holds videos used: 3 - 2 leaves 1.
    Items().GachaWatchAdsPremiumCount = 2;
    EXPECT_EQ(GachaService::VideoDrawsToday(GachaMode::Item, Premium).left, 1);
    EXPECT_TRUE(GachaService::CanDrawForVideo(GachaMode::Item, Premium));
    // True means that the request was accepted. No reward is checked here.
    EXPECT_TRUE(GachaService::DrawForVideo(GachaMode::Item, Premium, Shop));
    EXPECT_TRUE(notices.empty()) << "the video is asked for";

    Items().GachaWatchAdsPremiumCount = 3;
    EXPECT_EQ(GachaService::VideoDrawsToday(GachaMode::Item, Premium).left, 0);
    EXPECT_FALSE(GachaService::CanDrawForVideo(GachaMode::Item, Premium));
    bool done = false;
    // A refused request must not run the callback, since a caller would take that for a finished
    // draw.
    EXPECT_FALSE(GachaService::DrawForVideo(GachaMode::Item, Premium, Shop, [&done] { done = true; }));
    EXPECT_THAT(notices, ElementsAre(Localization::Get("common", "can_not_claim")));
    EXPECT_FALSE(done);
}

TEST_F(GachaDraws, ThePityDrawComesOnItsCountAndComesFirst) {
    // The first draw raises 48 to 49 and stays ordinary, with 50 - 49 = 1 left. The second reaches
    // 50, gives the Legendary and sets the counter back to 0.
    Items().GachaGuaranteedPremiumCount = 48;
    Pay(MoneyType::GoldenItemKey, 100);
    const Resource key = Resource::Money(MoneyType::GoldenItemKey, 1);
    ASSERT_TRUE(GachaService::OnGachaResource(GachaMode::Item, Premium, Shop, Gacha1, key));
    EXPECT_NE(reveals.back().rewards[0].resRarity, Rarity::Legendary) << "49 of 50";
    EXPECT_EQ(GachaService::GuaranteedCountDown(GachaMode::Item, Premium, Gacha1), 1);
    ASSERT_TRUE(GachaService::OnGachaResource(GachaMode::Item, Premium, Shop, Gacha1, key));
    EXPECT_EQ(reveals.back().rewards[0].resRarity, Rarity::Legendary);
    EXPECT_EQ(Items().GachaGuaranteedPremiumCount, 0);

    // 45 + 10 = 55 passes 50 once: one guaranteed reward, put first among the ten, and 5 draws
    // carried over to the next round.
    Items().GachaGuaranteedPremiumCount = 45;
    ASSERT_TRUE(GachaService::OnGacha10(GachaMode::Item, Premium, Shop, Gacha10, key));
    ASSERT_EQ(reveals.back().rewards.size(), 10);
    EXPECT_EQ(reveals.back().rewards[0].resRarity, Rarity::Legendary);
    EXPECT_EQ(Items().GachaGuaranteedPremiumCount, 5);
    // 100 keys less 1, 1 and 10. The ten-draw takes ten keys although the price passed in names
    // one.
    EXPECT_EQ(MoneyService::Balance(MoneyType::GoldenItemKey), 88);
    // Normal draws have no pity, and the countdown answers 0 for them.
    EXPECT_EQ(GachaService::GuaranteedCountDown(GachaMode::Item, Normal, Gacha1), 0);
}

TEST_F(GachaDraws, AFailedItemDrawChargesNothingAndKeepsItsCount) {
    EmptyPremiumItems();
    Pay(MoneyType::Gem, 200);
    // Both draws find nothing to give. No gems go and no event is sent, yet the attempts are
    // counted: 1 + 10 = 11.
    EXPECT_FALSE(GachaService::OnGachaResource(GachaMode::Item, Premium, Shop, Gacha1, Gems(20)));
    EXPECT_FALSE(GachaService::OnGacha10(GachaMode::Item, Premium, Shop, Gacha10, Gems(180)));
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 200);
    EXPECT_EQ(Items().GachaPremiumCount, 11);
    EXPECT_EQ(itemEvents, 0);

    // The pity reward alone: the full price, and the nine misses paid back.
    Items().GachaGuaranteedPremiumCount = 45;
    // 45 + 10 passes 50, so the guaranteed reward comes even though the table is empty. That makes
    // the draw a success: 180 gems are charged and the nine empty slots return one gem each,
    // leaving 29.
    ASSERT_TRUE(GachaService::OnGacha10(GachaMode::Item, Premium, Shop, Gacha10, Gems(180)));
    EXPECT_EQ(reveals.back().rewards.size(), 1);
    EXPECT_EQ(MoneyService::Balance(MoneyType::Gem), 200 - 180 + 9);
}

TEST_F(GachaDraws, TheFirstCardDrawGivesOnlyItsFirstTimeCard) {
    ASSERT_TRUE(GachaService::OnGachaFree(GachaMode::Card, Premium, Shop, Gacha1));
    EXPECT_EQ(reveals[0].rewards[0].resId, 50005);
    EXPECT_TRUE(CardService::GetCard(50005));
    EXPECT_EQ(Cards().GachaPremiumCount, 1);
    EXPECT_TRUE(GachaService::System(GachaMode::Card).GetIdRemoveList(Premium).empty())
        << "nothing left out afterwards";
}

TEST_F(GachaDraws, AFirstCardTenDrawGivesTenOfTheFirstTimeCard) {
    Pay(MoneyType::GoldenCardKey, 10);
    ASSERT_TRUE(GachaService::OnGacha10(GachaMode::Card, Premium, Shop, Gacha10,
                                        Resource::Money(MoneyType::GoldenCardKey, 10)));
    // The draw count is judged once for the whole batch: all ten come from the first draw's row,
    // duplicates included, instead of just the first of them.
    EXPECT_THAT(reveals[0].rewards, Each(Field(&Reward::resId, 50005)));
    EXPECT_EQ(reveals[0].rewards.size(), 10);
    EXPECT_EQ(MoneyService::Balance(MoneyType::GoldenCardKey), 0);
}

TEST_F(GachaDraws, NormalCardDrawsCountAsNormalAndTheKeyDrawCostsOneKey) {
    // Starts from a player who has already drawn, which keeps the first-draw case out of this
    // test.
    Cards().gachaCount = 3;
    Pay(MoneyType::Gem, 180);
    ASSERT_TRUE(GachaService::OnGacha10(GachaMode::Card, Normal, Shop, Gacha10, Gems(180)));
    EXPECT_EQ(Cards().GachaNormalCount, 10);
    EXPECT_EQ(Cards().GachaPremiumCount, 0);

    Pay(MoneyType::GoldenCardKey, 1);
    ASSERT_TRUE(GachaService::OnGachaResource(GachaMode::Card, Normal, Shop, Gacha1,
                                              Resource::Money(MoneyType::GoldenCardKey, 1)));
    EXPECT_EQ(MoneyService::Balance(MoneyType::GoldenCardKey), 0);
    EXPECT_EQ(Cards().GachaNormalCount, 11);
    // Rarities are compared by their order in the enum. The second reveal is the one paid with the
    // key.
    EXPECT_LE(reveals[1].rewards[0].resRarity, Rarity::Unique) << "from the normal table";
    // The one key is spent, so the same call is refused now.
    EXPECT_FALSE(GachaService::OnGachaResource(GachaMode::Card, Normal, Shop, Gacha1,
                                               Resource::Money(MoneyType::GoldenCardKey, 1)));
}

TEST_F(GachaDraws, TheRedDotWaitsForTheFeatureAndClearsWithTheDaysDraws) {
    // The free draws are available already, but the dot stays off while the feature is locked.
    EXPECT_FALSE(GachaService::HaveGachaNoti(GachaMode::Item));
    FeatureService::SetUnlockFeature(FeatureType::ItemEquipment);
    FeatureService::SetUnlockFeature(FeatureType::CardEquipment);
    EXPECT_TRUE(GachaService::HaveGachaNoti(GachaMode::Item));

    // For items the dot depends on both types. It goes out after the free draws and the three
    // videos of Normal and of Premium are used, so using up the normal videos alone isn't enough.
    for (const GachaType type : {Normal, Premium})
        ASSERT_TRUE(GachaService::OnGachaFree(GachaMode::Item, type, Shop, Gacha1));
    EXPECT_TRUE(GachaService::HaveGachaNoti(GachaMode::Item)) << "videos are left";
    Items().GachaWatchAdsNormalCount = 3;
    EXPECT_TRUE(GachaService::HaveGachaNoti(GachaMode::Item));
    Items().GachaWatchAdsPremiumCount = 3;
    EXPECT_FALSE(GachaService::HaveGachaNoti(GachaMode::Item));

    EXPECT_TRUE(GachaService::HaveGachaNoti(GachaMode::Card));
    // The flag means that the free draw has been taken, not that it is available.
    Cards().IsGachaFreePremium = true;
    Cards().GachaWatchAdsPremiumCount = 3;
    EXPECT_FALSE(GachaService::HaveGachaNoti(GachaMode::Card)) << "the normal card draws are not asked";
    AppBus().Emit(PlayerTime::ResetDailyFeature);
    EXPECT_TRUE(GachaService::HaveGachaNoti(GachaMode::Card));
}

TEST_F(GachaDraws, TheRatesAreTheLastContainersOfTheTablesShown) {
    const std::vector rates = GachaService::GetInfoList(GachaMode::Card, Normal);
    ASSERT_EQ(rates.size(), 6) << "the premium table, whatever the type";
    EXPECT_EQ(rates[0].key, "card_rate_info_");
    std::vector<float> shares;
    for (const RateInfo& rate : GachaService::GetInfoList(GachaMode::Item, Premium))
        shares.push_back(rate.rate);
    // The shares are percentages and add up to 100.
    EXPECT_THAT(shares, ElementsAre(60, 30, 8, 2));
}

TEST_F(GachaDraws, ARandomBoxOpensIntoWhatItsTableHolds) {
    // Gold passes through unchanged, while an amount of 2 opens the box twice: three rewards are
    // shown for two handed in.
    const std::vector shown = RewardsService::RecieveManyRewards(
        {Reward::Money(MoneyType::Gold, 100), Reward::Money(MoneyType::RandomWeaponEpic, 2)}, {});
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[0].Is(MoneyType::Gold));
    for (const Reward& weapon : {shown[1], shown[2]}) {
        EXPECT_EQ(weapon.resType, ResourceType::Item);
        // The thousands of an item id give its kind: 1001 / 1000 = 1 is a weapon.
        EXPECT_EQ(weapon.resId / 1000, 1);
        EXPECT_EQ(weapon.resRarity, Rarity::Epic);
    }
    EXPECT_EQ(MoneyService::Balance(MoneyType::RandomWeaponEpic), 2) << "the box's balance stays";
    EXPECT_EQ(ItemsHeld(), 2);

    // Each box gives one of the rows of its own table, of its own rarity and family.
    const auto& equipment = ResLoader::Load<GachaRandomCollection>();
    for (const MoneyType box : MoneyService::RandomScrollList) {
        SCOPED_TRACE(engine::EnumName(box));
        // A box's number holds its family and its rarity. For example, 523 gives family 523 / 10 *
        // 10 = 520 by integer division, and rarity 523 % 10 = 3.
        const int family = static_cast<int>(box) / 10 * 10;
        const auto rarity = static_cast<Rarity>(static_cast<int>(box) % 10);
        const std::vector<GachaContainer>* containers = nullptr;
        // Card boxes have one table file per rarity; the equipment boxes share a collection and
        // are looked up by name.
        if (family == 600) {
            containers = &ResLoader::Load<GachaCollection>(GachaCollection::CardBoxFile(rarity)).dataGroups;
        } else {
            const auto config = std::ranges::find(equipment.dataGroups, box, &GachaRandomConfig::gachaName);
            ASSERT_NE(config, equipment.dataGroups.end());
            containers = &config->gachaContainer;
        }
        const std::vector opened = RewardsService::RecieveManyRewards({Reward::Money(box, 1)}, {});
        ASSERT_EQ(opened.size(), 1);
        // Compares the whole reward, not just its id, and accepts a row from any container of the
        // box, as the test doesn't settle which container served the draw.
        const auto inTable = [&](const Reward& reward) {
            return std::ranges::any_of(*containers, [&](const GachaContainer& container) {
                return std::ranges::any_of(container.gachaConfigs,
                                           [&](const GachaConfig& row) { return row.reward == reward; });
            });
        };
        EXPECT_TRUE(inTable(opened[0])) << opened[0].resId;
        EXPECT_EQ(opened[0].resRarity, rarity);
        if (family == 600) {
            EXPECT_EQ(opened[0].resType, ResourceType::Card);
            // The rarity written in the box table has to agree with the card's own configuration.
            EXPECT_EQ(DataManager::Cards().GetRarity(opened[0].resId), rarity);
        } else {
            EXPECT_EQ(opened[0].resType, ResourceType::Item);
            // Above 500 the tens of the family name the item kind: 520 gives (520 - 500) / 10 = 2,
            // so ids from 2000 to 2999. Family 500 names no kind, so its item may be of any.
            if (family > 500)
                EXPECT_EQ(opened[0].resId / 1000, (family - 500) / 10);
        }
    }
}

} // namespace
} // namespace test
