// The adventure's packs: the wares of a shop node, the three passes and the hero packs, with their tables.
#include "core/economy/money_service.h"
#include "core/text/localization.h"
#include "driver/layout_check.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/adventure/shrine_service.h"
#include "meta/items/item_service.h"
#include "meta/shop/adventure_packs.h"
#include "meta/shop/views/adventure_pack_views.h"
#include "support/game_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <gmock/gmock.h>
#include <set>

namespace duskhold {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

constexpr const PackFamily& Shops = ShopFamilies::AdventurePack;
constexpr const PackFamily& Passes = ShopFamilies::AdventurePassPack;
constexpr const PackFamily& Heroes = ShopFamilies::AdventureHeroPack;

// Boots the game to its home screen and gives each test an empty column of its own, on which shop
// lists can be built without opening their windows.
class AdventurePackRules : public GameTest {
protected:
    void SetUp() override {
        Game::BootToHome();
        // A fatal failure in SetUp keeps the test body from running, so the tests may rely on the
        // adventure being open.
        ASSERT_TRUE(AdventureService::CanEnterAdventure());
        // One layer above the screens, so the home screen does not cover the cards under test.
        page = Scene::Create("page").Add<Canvas>(CanvasOrder::Screens + 1).AddChild("column").AsColumn();
    }
    /// The shop id of the map's first shop node.
    static int FirstShop() {
        // Walks the rows that hold a shop and returns at the first shop slot, turning the slot's
        // first value into a shop id. A map without a shop gives 0.
        for (const AdventureProgressModel* row : AdventureService::GetAllNodeType(AdventureSlotTypes::Shop))
            for (const AdventureSlotDetail& slot : row->details)
                if (slot.slotType == AdventureSlotTypes::Shop)
                    return AdventureService::GetShopId(slot.FirstValue());
        return 0;
    }
    static int PackCards(const Widget& list) {
        int shown = 0;
        // The search also returns cards that are hidden, so each one is asked whether it is shown.
        for (const Ref<PackView>& view : list.Owner().GetAllInChildren<PackView>())
            shown += view->IsShown() ? 1 : 0;
        return shown;
    }

    Ref<Widget> page;
};

// The list needs two things before it can lay out its cards, its own start and its shop, and they
// may come in either order. Whichever comes second must do the laying out.
TEST_F(AdventurePackRules, TheNodeShopIsLaidOutOnceItHasStartedAndKnowsItsShopInEitherOrder) {
    const int shop = FirstShop();
    const std::vector<PackTemplateConfig>* wares = AdventurePacks::NodeShopPacks(shop);
    ASSERT_TRUE(wares && !wares->empty());

    // Its shop named before it has started, as a window does when its data comes within its first frames.
    Widget& holder = page->AddChild("holder").Hidden();
    auto& early = holder.AddChild<ScrollerAdventurePack>("early");
    // The holder is hidden, so the list has not started yet and must keep the shop for later. The
    // step that follows still shows 0 cards.
    early.SetData(shop, true);
    Game::Step();
    EXPECT_EQ(PackCards(early), 0);
    holder.Show();
    Game::Step();
    EXPECT_EQ(PackCards(early), static_cast<int>(wares->size())) << "laid out as it starts";

    auto& late = page->AddChild<ScrollerAdventurePack>("late");
    Game::Step();
    EXPECT_EQ(PackCards(late), 0) << "no shop yet";
    // This list has already started, so the cards are expected straight from the call, with no
    // step in between.
    late.SetData(shop, true);
    EXPECT_EQ(PackCards(late), static_cast<int>(wares->size()));
}

TEST_F(AdventurePackRules, EveryNodeShopsWaresAreNamedWholeOnTheirCardsInEveryLanguage) {
    const AdventurePackCollection* shops = ShopService::GetShopWithType<AdventurePackCollection>(Shops.collection);
    // A missing or empty table would let the loops below pass without checking a card, so it ends
    // the test.
    ASSERT_TRUE(shops && !shops->dataGroups.empty());
    for (const char* culture : {"en", "de", "es", "fr", "id", "ja", "ko", "ru", "th", "vi", "zh-CN"}) {
        Localization::SetCulture(culture);
        for (const AdventurePackConfig& shop : shops->dataGroups) {
            SCOPED_TRACE(fmt::format("shop {} in {}", shop.shopId, culture));
            // Clears the list of the round before, so that a single widget named "wares" is on the
            // page when the layout is checked.
            page->RemoveChildren();
            page->AddChild<ScrollerAdventurePack>("wares").SetData(shop.shopId, true);
            Game::Step();
            EXPECT_THAT(Layout::Faults({.within = {"wares"}, .worldTexts = false}), testing::IsEmpty());
        }
    }
    // The culture is shared by the whole program, so English is set again for whatever runs next.
    Localization::SetCulture("en");
}

TEST_F(AdventurePackRules, ANodeShopSoldOutCanSellNothingMoreUntilTheNextSeason) {
    const int shop = FirstShop();
    // Enough of both currencies that buying out the shop should not fail for lack of money.
    MoneyService::AddOne(MoneyType::Gem, 10000);
    MoneyService::AddOne(MoneyType::Gold, 100000);
    ASSERT_TRUE(AdventurePacks::CanPurchase(shop));
    for (const PackTemplateConfig& pack : *AdventurePacks::NodeShopPacks(shop))
        while (ShopService::IsActivePack(Shops, pack.id)) {
            // Asked again on every round, because an option that is used up can give way to
            // another one of the same pack.
            const PurchaseType option = ShopService::CurrentOption(Shops, pack.id);
            // Videos go through PurchasePack and the other options through TakePack. The assertion
            // there also ends the loop: a refused purchase leaves the pack active, and the loop
            // would go round for ever.
            if (option == PurchaseType::Ads)
                ShopService::PurchasePack(Shops, pack.id, option);
            else
                ASSERT_TRUE(ShopService::TakePack(Shops, pack.id, option));
        }
    EXPECT_FALSE(AdventurePacks::CanPurchase(shop));
    EXPECT_FALSE(AdventurePacks::CanPurchase(-5)) << "a shop without wares";

    // Stands for the start of a new season, which must make the sold out wares available again.
    AdventureService::ResetData();
    EXPECT_TRUE(AdventurePacks::CanPurchase(shop));
}

TEST_F(AdventurePackRules, EachPassIsOfferedAndPaysAsItsRulesSay) {
    using AdventurePacks::CanTakePass, AdventurePacks::IsPassShown;
    // A pass counts as on offer when it is both shown and can be taken. The result lists the
    // passes 1, 2 and 3 in that order, so true, true, false means that the third is held back.
    const auto offered = [] {
        std::vector<bool> row;
        for (const int id : {1, 2, 3})
            row.push_back(IsPassShown(id) && CanTakePass(id));
        return row;
    };
    // Puts the player's progress at row 4, so that the later jump to the diamond row is a visible
    // change.
    DataPlayer::GetModule<PlayerAdventureMode>().SetPassNode(4, 0);
    EXPECT_THAT(offered(), ElementsAre(true, true, false));
    EXPECT_FALSE(AdventurePacks::TakePass(3, PurchaseType::IAP)) << "not before the golden pass";
    EXPECT_FALSE(AdventurePacks::TakePass(1, PurchaseType::Free)) << "only as its option is offered";
    EXPECT_FALSE(AdventureService::IsActiveDiamond());

    // Noted before the purchase, since the pass pays gems on top of whatever the player already
    // has.
    const float gems = MoneyService::Balance(MoneyType::Gem);
    ASSERT_TRUE(AdventurePacks::TakePass(1, PurchaseType::IAP));
    EXPECT_FALSE(ShopService::IsActivePack(Passes, 1)) << "counted at once";
    EXPECT_FALSE(AdventurePacks::TakePass(1, PurchaseType::IAP)) << "once";
    // The golden pass takes itself and pass 2 off the offer and opens pass 3, the diamond pass for
    // those who hold the golden one.
    EXPECT_THAT(offered(), ElementsAre(false, false, true));
    EXPECT_EQ(AdventureService::GetMaxTicket(), AdventureService::unlimitedTickets);
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::X2RewardAdventure), 2);
    EXPECT_GT(MoneyService::Balance(MoneyType::Gem), gems);
    EXPECT_FALSE(AdventureService::IsActiveDiamond());

    ASSERT_TRUE(AdventurePacks::TakePass(3, PurchaseType::IAP));
    EXPECT_TRUE(AdventureService::IsActiveDiamond());
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::X2RewardAdventure), 2) << "the golden pass's double stays double";
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::X2SpeedGateAdventure), 2);
    // The diamond pass moves the highest row from 4 to its skip step.
    EXPECT_EQ(AdventureService::GetHighestNode(), DataManager::AdventureCommonConfigs().diamondSkipStep);
    EXPECT_EQ(AdventureService::GetBattleRequire().costNumber, 0) << "battles are free";

    AdventureService::ResetData();
    EXPECT_THAT(offered(), ElementsAre(true, true, false)) << "a new season sells them again";
    EXPECT_FALSE(AdventureService::IsActiveDiamond());
}

/// The real id of the big shrine of the map's first shrine slot, which lies between rows 4 and the diamond pass's.
int FirstBigShrine() {
    // Takes the first row with a shrine. The two checks on its order make sure that a jump from
    // row 4 to the skip step passes over it; otherwise the shrine test would prove nothing.
    const AdventureProgressModel* row = AdventureService::GetAllNodeType(AdventureSlotTypes::Shrine).front();
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns int.
    EXPECT_GT(row->order, 4);
    EXPECT_LT(row->order, DataManager::AdventureCommonConfigs().diamondSkipStep);
    // The big shrine is the second value of the slot, at index 1, and GetShrineId turns that value
    // into the real id.
    for (const AdventureSlotDetail& slot : row->details)
        if (slot.slotType == AdventureSlotTypes::Shrine)
            return AdventureService::GetShrineId(slot.ValueAt(1));
    return 0;
}

TEST_F(AdventurePackRules, OnlyTheDiamondPassGivesTheShrinesOfTheRowsItJumps) {
    DataPlayer::GetModule<PlayerAdventureMode>().SetPassNode(4, 0);
    ASSERT_TRUE(AdventurePacks::TakePass(1, PurchaseType::IAP));
    ASSERT_TRUE(AdventurePacks::TakePass(3, PurchaseType::IAP));
    EXPECT_TRUE(AdventureService::GetShrineOwned().empty()) << "the golden holder's diamond pass gives none";

    AdventureService::ResetData();
    // Row 4 is set again after the reset, so both halves jump the same rows and differ just in the
    // passes taken.
    DataPlayer::GetModule<PlayerAdventureMode>().SetPassNode(4, 0);
    ASSERT_TRUE(AdventurePacks::TakePass(2, PurchaseType::IAP));
    // ElementsAre with a single id also rules out any further shrine from the jumped rows.
    EXPECT_THAT(AdventureService::GetShrineOwned(), ElementsAre(FirstBigShrine()));
}

TEST_F(AdventurePackRules, TheDiamondPassAloneEndsTheGoldenOne) {
    ASSERT_TRUE(AdventurePacks::TakePass(2, PurchaseType::IAP));
    EXPECT_TRUE(AdventureService::IsActiveDiamond());
    EXPECT_FALSE(AdventurePacks::CanTakePass(1));
    // Pass 3 may be hidden or refused; either is enough to keep it off the offer.
    EXPECT_FALSE(AdventurePacks::IsPassShown(3) && AdventurePacks::CanTakePass(3));
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::X2RewardAdventure), 2);
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::X2SpeedGateAdventure), 2);
}

// Follows the pack of the last hero on the map through its life: locked and refused, opened by
// owning the hero, bought once, and still used up after the season's reset.
TEST_F(AdventurePackRules, AHeroPackIsLockedUntilItsHeroIsOwnedAndSaysWhereItIsWon) {
    const std::vector<const AdventureHeroPackConfig*> packs = AdventurePacks::HeroPacks();
    ASSERT_EQ(packs.size(), AdventurePacks::HeroNodeRewards().size()) << "one for each hero reward, in map order";
    const AdventureHeroPackConfig& pack = *packs.back();
    // The lock is tested on a hero that the player lacks, so owning it from the start would make
    // the test meaningless.
    ASSERT_FALSE(ItemService::IsHave(pack.itemId));
    EXPECT_TRUE(AdventurePacks::IsHeroPackLocked(pack.id));
    EXPECT_FALSE(AdventurePacks::TakeHeroPack(pack.id, PurchaseType::IAP)) << "refused under the lock";
    // Packs come in map order, so the last pack must point to the last reward row.
    EXPECT_EQ(AdventurePacks::HeroPackRow(pack.id), AdventureService::GetRewardNode().back());

    ItemService::AddNewItem(pack.itemId, 1, Rarity::Rare);
    EXPECT_FALSE(AdventurePacks::IsHeroPackLocked(pack.id));
    EXPECT_TRUE(AdventurePacks::TakeHeroPack(pack.id, PurchaseType::IAP));
    EXPECT_FALSE(ShopService::IsActivePack(Heroes, pack.id));
    AdventureService::ResetData();
    EXPECT_FALSE(ShopService::IsActivePack(Heroes, pack.id)) << "hero packs last beyond the season";
}

TEST_F(AdventurePackRules, AHeroClaimedOnTheMapOpensItsPackAndTheShopOffersItOnce) {
    // The first reward row goes with the first hero pack below, as packs keep the order of the
    // map.
    const int row = AdventureService::GetRewardNode().front();
    DataPlayer::GetModule<PlayerAdventureMode>().SetPassNode(row, 0);
    const AdventureProgressModel& hero = DataManager::AdventureProgress().GetNodeConfig(row);
    // Searches the row's slots by their type, because the claim needs the slot's own number as
    // well as the row.
    const auto slot = std::ranges::find(hero.details, AdventureSlotTypes::Hero, &AdventureSlotDetail::slotType);
    const AdventureHeroPackConfig& pack = *AdventurePacks::HeroPacks().front();
    ASSERT_TRUE(AdventurePacks::IsHeroPackLocked(pack.id));
    ASSERT_TRUE(AdventureService::ClaimHero(row, slot->slot));
    EXPECT_FALSE(AdventurePacks::IsHeroPackLocked(pack.id)) << "the hero it awards is owned";
    // Claiming opens a reward card. It is closed and waited out first, so that it cannot stand in
    // the way of the offer.
    Game::Until(ModalKey::ShowRewardCard);
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::ShowRewardCard); });

    ShopService::ShowAutoOffer();
    Game::Until(ModalKey::ScreenAdventureHeroPack);
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent(ModalKey::ScreenAdventureHeroPack); });
    ShopService::ShowAutoOffer();
    // Gives a second offer time to appear; checked at once, its absence would prove little.
    Game::Wait(1);
    EXPECT_FALSE(Game::IsPresent(ModalKey::ScreenAdventureHeroPack)) << "once";
}

TEST_F(AdventurePackRules, AHeroRewardWithoutAPackIsLeftOutAndLogged) {
    const AdventureHeroPackCollection* heroes =
        ShopService::GetShopWithType<AdventureHeroPackCollection>(Heroes.collection);
    ASSERT_TRUE(heroes);
    const std::vector<Reward> rewards = AdventurePacks::HeroNodeRewards();
    // The gem reward stands between two heroes, so the test also shows that the search goes on
    // after an entry without a pack.
    std::vector<Reward> withStranger = {rewards.front(), Reward::Money(MoneyType::Gem, 5), rewards.back()};
    std::vector<std::string> errors;
    // The tap writes into a local vector through a reference, so it must be taken off before that
    // vector goes out of scope.
    Log::SetTap([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            errors.emplace_back(line);
    });
    const auto packs = heroes->GetAllPackTemplateConfigs(withStranger);
    Log::SetTap({});
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0]->itemId, rewards.front().resId);
    EXPECT_EQ(packs[1]->itemId, rewards.back().resId);
    // Exactly one error is expected: the two heroes that have packs must not log any.
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("no hero pack")));
}

// The tables: one node-shop group for each shop id of the map's templates, the passes 1, 2 and 3 in order with the
// factors of rewards and gate videos, and one hero pack for each hero that a hero node awards, with that hero first.
TEST_F(AdventurePackRules, TheTablesHaveWhatTheMapAndThePassesNeed) {
    // Several templates can name the same shop, and the set keeps each id once.
    std::set<int> shops;
    for (const AdventureNodeTemplateData& kind : DataManager::AdventureNodeTemplates().dataGroups)
        if (kind.adventureSlotType == AdventureSlotTypes::Shop)
            for (const NodeTemplate& table : kind.nodeTemplates)
                for (const IntArray& entry : table.templates)
                    shops.insert(entry.idTemplate);
    ASSERT_FALSE(shops.empty());
    for (const int shop : shops)
        EXPECT_TRUE(AdventurePacks::NodeShopPacks(shop)) << "shop " << shop;

    const std::vector<PackTemplateConfig>& passes = ShopService::Packs(Passes);
    ASSERT_EQ(passes.size(), 3u);
    // Adds up what a pass pays in one currency over all its rewards. A pass that does not pay it
    // gives 0.
    const auto factor = [&](int id, MoneyType money) {
        float sum = 0;
        for (const RewardWithBonus& reward : ShopService::FindPack(Passes, id)->rewards)
            if (reward.reward.Is(money))
                sum += reward.reward.resNumber;
        return sum;
    };
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(passes[place].id, place + 1);
        EXPECT_EQ(passes[place].purchaseList.front().purchaseType, PurchaseType::IAP);
    }
    EXPECT_FLOAT_EQ(factor(1, MoneyType::X2RewardAdventure), 2);
    EXPECT_FLOAT_EQ(factor(2, MoneyType::X2RewardAdventure), 2);
    // Pass 1 pays 2 by itself, so a sum of 2 leaves 0 for pass 3. If pass 3 paid another 2, a
    // player with both would hold a factor of 4.
    EXPECT_FLOAT_EQ(factor(1, MoneyType::X2RewardAdventure) + factor(3, MoneyType::X2RewardAdventure), 2);
    EXPECT_FLOAT_EQ(factor(2, MoneyType::X2SpeedGateAdventure), 2);
    // For the gate videos just the sum is fixed, so passes 1 and 3 may share the factor between
    // them as they like, as long as both together reach 2.
    EXPECT_FLOAT_EQ(factor(1, MoneyType::X2SpeedGateAdventure) + factor(3, MoneyType::X2SpeedGateAdventure), 2);

    const AdventureHeroPackCollection* heroes =
        ShopService::GetShopWithType<AdventureHeroPackCollection>(Heroes.collection);
    ASSERT_TRUE(heroes);
    for (const AdventureRewardData& row : DataManager::AdventureHeroRewards().dataGroups)
        for (const Reward& reward : row.rewards) {
            EXPECT_EQ(reward.resType, ResourceType::Item) << "hero " << row.id;
            // Packs are found by the item id of the hero, the same key under which the reward
            // names it.
            const AdventureHeroPackConfig* pack = heroes->dataDict.Find(reward.resId);
            ASSERT_TRUE(pack) << "hero " << reward.resId;
            EXPECT_EQ(pack->rewards.front().reward.resId, reward.resId);
        }
}

} // namespace
} // namespace duskhold
