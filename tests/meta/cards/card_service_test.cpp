/*
 * Exercises the rules of CardService against small tables that the tests put into ResLoader, so
 * the numbers expected here do not depend on the game's own data. Cards gain fragments, pay them
 * for stars and go into slots, while campaign milestones and the premium slot decide how many
 * slots there are. The state lies in the player's modules, reached through DataPlayer, and
 * refusals are read back as notices. Stage progress is written by hand, so CheckOpenSlots has to
 * be called before a milestone shows in the slots.
 */
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/economy/rewards_service.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/player/data_player.h"
#include "core/text/format.h"
#include "core/text/localization.h"
#include "engine/data/json.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/player_world_map.h"
#include "meta/cards/card_events.h"
#include "meta/cards/card_service.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using testing::ElementsAre;

constexpr int Card = 50003;
constexpr int Other = 50004;
// What GetIndex answers when no slot is free.
constexpr int Unset = GameConstant::NULL_NUMBER;

PlayerCard& Cards() {
    return DataPlayer::GetModule<PlayerCard>();
}

// Collects notification texts in place of a window. Each call installs the hook again, so
// Notices() has to be called before the action whose text is wanted. The list is static and
// outlives a test, hence the clear() before each such action.
std::vector<std::string>& Notices() {
    static std::vector<std::string> notices;
    CoreLinks::Windows().showNotification = [](const std::string& text) { notices.push_back(text); };
    return notices;
}

/// A card whose stars need 10, 20 and 40 fragments, and slot levels that open 1, 2 and 3 slots at three stages.
class CardRules : public testing::Test {
protected:
    void SetUp() override {
        CardInfoConfig card{.id = Card, .rarity = Rarity::Epic};
        // Both values use the size before the row is added, so the rows get stars 0 to 3 and `a`
        // of 0.1, 0.2, 0.3 and 0.4.
        for (const int need : {10, 20, 40, 0})
            card.data.push_back({.star = static_cast<int>(card.data.size()),
                                 .fragmentStar = need,
                                 .a = 0.1f * static_cast<float>(card.data.size() + 1),
                                 .aType = "%"});
        CardInfoConfig other{.id = Other, .rarity = Rarity::Common, .data = {{.star = 0}, {.star = 1}}};
        ResLoader::Replace(CardCollection{.dataGroups = {card, other}});
        // Each row's mileStone is the stage that grants its level: 101003 for level 1 and 102005
        // for level 2.
        ResLoader::Replace(CardSlotCollection{.dataGroups = {{.count = 0, .slotOpen = 0, .mileStone = 0},
                                                             {.count = 1, .slotOpen = 1, .mileStone = 101003},
                                                             {.count = 2, .slotOpen = 2, .mileStone = 102005}}});
    }

    // Writes the furthest stage straight into the record; the slot level stays as it is until
    // CheckOpenSlots runs.
    static void Reach(int stage) { DataPlayer::GetModule<PlayerWorldMap>().dataBase.stageMax = stage; }
};

TEST_F(CardRules, TheTableAnswersItsRowsMaximaAndDefaults) {
    const CardCollection& table = DataManager::Cards();
    // 10 + 20 + 40 = 70 fragments take the card from its first star to its last.
    EXPECT_EQ(table.GetFragmentMax(Card), 70) << "the last row is never charged";
    EXPECT_EQ(table.GetFragmentMax(Other), 0);
    EXPECT_EQ(table.GetLevelMax(Card), 4);
    EXPECT_EQ(CardService::GetLevelMax(Card), 3) << "one less than the highest star";
    // No card has the id 1, and the table then answers 9999 rather than failing.
    EXPECT_EQ(table.GetLevelMax(1), 9999);
    const CardInfoConfig& card = *table.GetCardInfo(Card);
    // Stars 0 and 1 share one row, and a star past the end, such as 9, gets the last row.
    EXPECT_EQ(card.GetCardStatContainer(0), card.GetCardStatContainer(1));
    EXPECT_EQ(card.GetCardStatContainer(9)->star, 3);
    EXPECT_EQ(card.GetCardStatContainer(2)->GetRarity(), Rarity::Epic);
    // The same id twice in one table is an error that Convert reports by throwing.
    CardCollection twice{.dataGroups = {card, card}};
    EXPECT_THROW(twice.Convert(), engine::DataError);
}

TEST_F(CardRules, FragmentsMakeACardOwnedAndPayForItsStars) {
    CardService::AddCard(Card, 0);
    EXPECT_EQ(CardService::GetCard(Card)->star, 0) << "no fragment, no star";
    CardService::AddCard(Card, 15);
    // This is a copy, so it must be fetched again after each upgrade to see the new star and
    // number.
    CardResource card = *CardService::GetCard(Card);
    EXPECT_EQ(card.star, 1);
    EXPECT_EQ(CardService::GetNumberAndMax(Card, card.star, card.number), "15/10");
    EXPECT_FLOAT_EQ(CardService::GetProgressLevel(Card, card.star, card.number), 1.5f);
    ASSERT_TRUE(CardService::CanUpgrade(Card, true));
    // The upgrade takes the 10 that star 1 asks for: 15 - 10 leaves 5, while count keeps the 15
    // received.
    EXPECT_TRUE(CardService::UpgradeCard(Card));
    card = *CardService::GetCard(Card);
    EXPECT_EQ(card.star, 2);
    EXPECT_EQ(card.number, 5);
    EXPECT_EQ(card.count, 15) << "spending never lowers what was received";
    Notices().clear();
    // Star 2 asks for 20 and 5 are held, so the notice names the 15 missing.
    EXPECT_FALSE(CardService::CanUpgrade(Card, true));
    EXPECT_THAT(Notices(), ElementsAre(Format(Localization::Get("common", "need_number_fragment_to_upgrade"), 15)));
    Notices().clear();
    EXPECT_FALSE(CardService::UpgradeCard(Card, true)) << "short of fragments, the upgrade refuses";
    EXPECT_EQ(CardService::GetCard(Card)->star, 2);
    EXPECT_EQ(CardService::GetCard(Card)->number, 5);
    EXPECT_THAT(Notices(), ElementsAre(Format(Localization::Get("common", "need_number_fragment_to_upgrade"), 15)));
    // 5 + 100 = 105 covers both the 20 and the 40 still to be paid, so the refusal after them
    // comes from the star and not from a lack of fragments.
    CardService::AddCard(Card, 100);
    EXPECT_TRUE(CardService::UpgradeCard(Card));
    EXPECT_TRUE(CardService::UpgradeCard(Card));
    const float left = CardService::GetCard(Card)->number;
    EXPECT_FALSE(CardService::UpgradeCard(Card)) << "nor past the highest star";
    card = *CardService::GetCard(Card);
    EXPECT_TRUE(CardService::IsMax(card.star, Card));
    EXPECT_FLOAT_EQ(card.number, left) << "and spends nothing then";
    EXPECT_EQ(CardService::GetNumberAndMax(Card, card.star, card.number), Localization::Get("common", "max"));
    EXPECT_FALSE(CardService::CanUpgrade(Card, false));
}

TEST_F(CardRules, ACardRewardReachesTheCollectionAsWholeFragments) {
    // Links the card service to the core, which has to happen before RewardsService can hand it a
    // card.
    CardService::ConnectCore();
    // The fraction is cut off, not rounded: 2.7 gives 2 fragments.
    RewardsService::RecieveReward({ResourceType::Card, Card, 2.7f}, {.source = "campaign"});
    ASSERT_TRUE(CardService::GetCard(Card));
    EXPECT_EQ(CardService::GetCard(Card)->number, 2);
    EXPECT_EQ(CardService::GetCard(Card)->star, 1);
}

TEST_F(CardRules, SortingTheCollectionLosesNoCard) {
    CardService::AddCard(Card, 1);
    CardService::AddCard(Other, 1);
    // Card was received first, so equipping Other changes the order of the list. A position
    // remembered from before would now point at the wrong card.
    ASSERT_TRUE(CardService::Equip(0, Other));
    EXPECT_EQ(Cards().GetAllItem().front().id, Other) << "equipped cards come first";
    CardService::AddCard(Card, 4);
    EXPECT_EQ(CardService::GetCard(Card)->number, 5) << "fragments reach the card, wherever it now stands";
}

TEST(ChestCards, AChestPaysTheCardOfItsRarityThatThePlayerHasGatheredLeast) {
    constexpr int First = 50001, Second = 50002, Single = 50005, Rare = 50006;
    const auto card = [](int id, Rarity rarity, std::vector<int> needs) {
        CardInfoConfig row{.id = id, .rarity = rarity};
        for (const int need : needs)
            row.data.push_back({.star = static_cast<int>(row.data.size()), .fragmentStar = need});
        return row;
    };
    // Of equals, the first in the table wins, so First stands before Second. Rare and Single are
    // there to be passed over: one has another rarity, the other no star to pay for.
    ResLoader::Replace(
        CardCollection{.dataGroups = {card(First, Rarity::Common, {10, 0}), card(Rare, Rarity::Rare, {10, 0}),
                                      card(Single, Rarity::Common, {0}), card(Second, Rarity::Common, {10, 0})}});
    EXPECT_EQ(CardService::GetRewardCard(Second), First) << "a new player: the first of the rarity";
    CardService::AddCard(First, 2);
    // First has 2 fragments and Second none, so the chest turns to Second whichever of the two was
    // named.
    EXPECT_EQ(CardService::GetRewardCard(First), Second)
        << "a card of one star needs no fragments, nor one of another rarity";
    CardService::AddCard(Second, 5);
    EXPECT_EQ(CardService::GetRewardCard(Second), First);
    // First reaches 2 + 8 = 10 and Second 5 + 5 = 10, which is all that either can use.
    CardService::AddCard(First, 8);
    CardService::AddCard(Second, 5);
    EXPECT_EQ(CardService::GetRewardCard(Second), Second) << "all full: the card named";
    // An id that the table does not know comes back unchanged.
    EXPECT_EQ(CardService::GetRewardCard(12345), 12345);
}

TEST_F(CardRules, SlotsFillFromTheLowestGapAndSwapNoCardAway) {
    Reach(102005);
    CardService::CheckOpenSlots();
    // GetCountMax is the highest slot index, not the number of slots: 2 means slots 0, 1 and 2.
    ASSERT_EQ(CardService::GetCountMax(), 2);
    for (const int id : {Card, Other, 50005})
        CardService::AddCard(id, 1);
    EXPECT_TRUE(CardService::Equip(0, Card));
    EXPECT_TRUE(CardService::Equip(2, Other));
    // Slots 0 and 2 are taken, so the lowest gap is 1.
    EXPECT_EQ(CardService::GetIndex(), 1);
    EXPECT_TRUE(CardService::IsNotificationForEmptyCardSlot());
    EXPECT_TRUE(CardService::Equip(1, 50005));
    EXPECT_EQ(CardService::GetIndex(), Unset);
    EXPECT_FALSE(CardService::IsNotificationForEmptyCardSlot());
    // GetIndex gives Unset here, and Equip must refuse it as a slot.
    EXPECT_FALSE(CardService::Equip(CardService::GetIndex(), Card));
    EXPECT_EQ(CardService::GetIndexUnEquip(Other), 2);
    EXPECT_TRUE(CardService::UnEquip(2, Other));
    EXPECT_FALSE(CardService::GetCard(Other)->isEquipInventory);
    Notices().clear();
    EXPECT_FALSE(CardService::Equip(2, 50010)) << "a card not owned";
    EXPECT_THAT(Notices(), ElementsAre(Localization::Get("common", "equip_fail")));
}

TEST_F(CardRules, MilestonesRaiseTheSlotLevelOnceAndNeverLowerIt) {
    int announced = 0;
    // Declared after the counter that the listener captures by reference, so it is destroyed
    // before the counter is.
    engine::Lifetime listening;
    AppBus().Listen(CardInventory::AddSlotCard, &listening, [&] { ++announced; });
    Reach(102005);
    CardService::CheckOpenSlots();
    CardService::CheckOpenSlots();
    // Progress jumped past both milestones at once, so the level goes from 0 to 2 in one step with
    // one announcement.
    EXPECT_EQ(Cards().GetUnlockEquipmentCount(), 2) << "the third row, though the second was never granted";
    EXPECT_EQ(announced, 1);

    Cards().SetUnlockEquipmentCount(2);
    // The furthest stage now falls short of the milestone for level 2, and the check must not take
    // that level back.
    Reach(101003);
    CardService::CheckOpenSlots();
    EXPECT_EQ(Cards().GetUnlockEquipmentCount(), 2) << "a level held is kept";
    Cards().SetUnlockEquipmentCount(7);
    EXPECT_EQ(CardService::GetCountMax(), 2) << "a level past the table behaves as the last";
}

TEST_F(CardRules, ThePremiumSlotIsTheHighestWhileHeldAndOnlyItIsEmptiedAtTheEnd) {
    Reach(101003);
    CardService::CheckOpenSlots();
    CardService::AddCard(Card, 1);
    CardService::AddCard(Other, 1);
    ASSERT_TRUE(CardService::Equip(1, Card));
    CardService::ResetPurchasedSlot();
    // The regular slots end at 1 here, so a reset that simply emptied the highest slot would throw
    // this card out.
    EXPECT_TRUE(CardService::GetCard(Card)->isEquipInventory) << "without the premium slot, slot 1 is a regular one";

    // The premium slot is added on top of the regular ones: the highest index goes from 1 to 2,
    // and slot 2 is the one that the reset empties.
    MoneyService::AddOne(MoneyType::PremiumCardSlot, 1);
    EXPECT_EQ(CardService::GetCountMax(), 2);
    ASSERT_TRUE(CardService::Equip(2, Other));
    CardService::ResetPurchasedSlot();
    EXPECT_FALSE(CardService::GetCard(Other)->isEquipInventory);
    EXPECT_TRUE(CardService::GetCard(Card)->isEquipInventory);
}

TEST_F(CardRules, AFreeSlotLightsNoDotWithoutACardToPutInIt) {
    FeatureService::SetUnlockFeature(FeatureType::CardEquipment);
    // The slot check looks at slots alone; IsNotification also wants a card to put in.
    ASSERT_TRUE(CardService::IsNotificationForEmptyCardSlot());
    EXPECT_FALSE(CardService::IsNotification());
}

TEST_F(CardRules, TheRedDotWaitsForTheFeatureAndThenLightsForACardToSlotOrAStar) {
    FeatureService::LockFeature(FeatureType::CardEquipment);
    CardService::AddCard(Card, 1);
    EXPECT_FALSE(CardService::IsNotification());
    FeatureService::SetUnlockFeature(FeatureType::CardEquipment);
    EXPECT_TRUE(CardService::IsNotification()) << "slot 0 is free and a card can go in";
    ASSERT_TRUE(CardService::Equip(0, Card));
    EXPECT_FALSE(CardService::IsNotification());
    // 1 + 9 = 10 fragments, exactly what the first star costs; with no slot to fill, the star
    // alone lights the dot.
    CardService::AddCard(Card, 9);
    EXPECT_TRUE(CardService::IsNotification()) << "ten fragments raise it a star";
}

TEST_F(CardRules, TheSaveKeepsTheMembersOfItsRecords) {
    CardService::AddCard(Card, 3);
    ASSERT_TRUE(CardService::Equip(0, Card));
    Cards().Save();
    // Parsing and dumping again gives the text one fixed form for the searches below.
    const std::string saved = engine::Json::Parse(Cards().GetDataJson()).Dump();
    // Members are saved under numbers, so renumbering one changes the save format and fails here.
    // This part maps slot 0 to card 50003.
    EXPECT_THAT(saved, testing::HasSubstr(R"("2":{"0":50003})")) << saved;
    EXPECT_THAT(saved, testing::HasSubstr(R"("6":true,"7":1,"8":3)")) << saved;
    EXPECT_THAT(saved, testing::HasSubstr(R"("1":1)")) << saved;
}

TEST_F(CardRules, TextsShowTheStarsValuesAndTheSlotsMilestones) {
    CardService::AddCard(Card, 1);
    // At star 1 the card's `a` is 0.1 with the type "%", which is shown as 10.
    EXPECT_THAT(CardService::GetStatDesTxt(Card), testing::HasSubstr("10"));
    // Level 2 opens at stage 102005, which reads as map 2, stage 5; level 3 has no row and gives
    // an empty text.
    EXPECT_EQ(CardService::GetLocalizeUnlockCardDisplay(2),
              Format("{0} 2 {1} 5", Localization::Get("world_map", "map"), Localization::Get("world_map", "stage")));
    EXPECT_EQ(CardService::GetLocalizeUnlockCardDisplay(3), "");
}

} // namespace
} // namespace test
