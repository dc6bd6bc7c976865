// The adventure's bonuses on the way from the node map into a battle: the shrines owned act in every battle of the
// season, and a battle applies exactly the blessings and curses that its node showed.
#include "battle/core/battle_manager.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/economy/money_service.h"
#include "core/scenes/scene_constant.h"
#include "core/sources/source.h"
#include "engine/scene/scene.h"
#include "meta/adventure/adventure_mode.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/blessing_curse_service.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/adventure/shrine_service.h"
#include "meta/adventure/views/adventure_screens.h"
#include "meta/shop/adventure_packs.h"
#include "support/battle_test.h"
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace test {
namespace {

using namespace duskhold;

/// Region 2's first row of four battles, each with a blessing and a curse; the gate row below it.
constexpr int BattleRow = 10;

std::vector<int> Ids(const std::vector<BlessingCurseAdventureConfig>& rows) {
    std::vector<int> ids;
    for (const BlessingCurseAdventureConfig& row : rows)
        ids.push_back(row.id);
    return ids;
}

// The ids of the bonuses that the battle really applies, in the order of the live list, so that
// comparing with Ids checks the order as well as the rows.
std::vector<int> LiveIds() {
    std::vector<int> ids;
    for (const auto& bonus : BlessingCurseAdventureService::blessingCurseList())
        ids.push_back(bonus->Config().id);
    return ids;
}

std::vector<std::string> Listed(SourceType kind) {
    std::vector<std::string> names;
    // The service may answer with a null list for a kind, which is read here as no sources at all.
    if (const std::vector<ISource*>* sources = SourceService::GetSourceListWithType(kind))
        for (const ISource* source : *sources)
            names.push_back(source->GetLocalizeName());
    return names;
}

class AdventureBonusRoad : public BattleTest {
protected:
    static void BootToAdventure() {
        Game::BootToHome();
        ASSERT_TRUE(Game::StepUntil([] { return AdventureService::GetEventData().has_value(); }));
        ASSERT_TRUE(AdventureService::CanEnterAdventure());
    }
    /// Stands on `node`, with slot 1 taken on the row below.
    static void StandOn(int node) {
        PlayerAdventureMode& record = DataPlayer::GetModule<PlayerAdventureMode>();
        // The record is set one row short, and SetPassNode then brings it up to the row wanted:
        // for row 10 it is 9 first and 10 after. Enter and ChooseShrine both work on that highest
        // row.
        record.dataBase.HighestNode = node - 1;
        record.SetPassNode(node, 1);
    }
    static void Enter(int slot) {
        AdventureService::SelectSlot(AdventureService::GetHighestNode(), slot);
        ASSERT_TRUE(AdventureModeService::StartBattle());
        ASSERT_TRUE(Game::StepUntil([] { return engine::Scene::ActiveName() == SceneConstant::Adventure; }));
        Player::WaitUntilReady();
        Game::Step(10);
    }
};

/// The first shrine slot of the map.
AdventureSlotDetail FirstShrine() {
    // The first row that has a shrine may hold other kinds of slot too, so the slot is searched
    // for. FirstShrineRow takes the same front row, and the two must stay in step because the
    // cases use them as a pair.
    for (const AdventureSlotDetail& slot :
         AdventureService::GetAllNodeType(AdventureSlotTypes::Shrine).front()->details)
        if (slot.slotType == AdventureSlotTypes::Shrine)
            return slot;
    return {};
}

int FirstShrineRow() {
    return AdventureService::GetAllNodeType(AdventureSlotTypes::Shrine).front()->order;
}

TEST_F(AdventureBonusRoad, ABigShrineIsBoughtOnceForItsGemsAndASmallOneWaitsForItsVideo) {
    BootToAdventure();
    const AdventureSlotDetail shrine = FirstShrine();
    const int row = FirstShrineRow();
    StandOn(row);
    // The slot's second value is the big shrine and its first the small one.
    const ShrineBuffConfig* big = AdventureService::GetShrineBuffConfig(shrine.ValueAt(1));
    ASSERT_TRUE(big && big->gemPrice > 0);
    const auto gems = [] { return MoneyService::Balance(MoneyType::Gem); };
    // The price that the take buttons show and the one that a tap pays are the service's one answer.
    const ShrineBuffConfig* small = AdventureService::GetShrineBuffConfig(shrine.ValueAt(0));
    ASSERT_NE(small, nullptr);
    // An empty answer means that the shrine is not offered. Otherwise `video` asks for a video,
    // `gems` holds an amount to pay, and neither of them set means free, as the case with the
    // diamond pass shows.
    const std::optional<AdventureService::ShrinePrice> smallPrice = AdventureService::GetShrinePrice(*small);
    ASSERT_TRUE(smallPrice && smallPrice->video && !smallPrice->gems);
    const std::optional<AdventureService::ShrinePrice> bigPrice = AdventureService::GetShrinePrice(*big);
    ASSERT_TRUE(bigPrice && !bigPrice->video && bigPrice->gems);
    EXPECT_EQ(bigPrice->gems->id, static_cast<int>(MoneyType::Gem));
    EXPECT_FLOAT_EQ(bigPrice->gems->number, static_cast<float>(big->gemPrice));

    // One gem less than the price is the nearest balance that must still be refused.
    MoneyService::SetOne(MoneyType::Gem, static_cast<float>(big->gemPrice - 1));
    EXPECT_FALSE(AdventureService::ChooseShrine(row, shrine.slot, true)) << "short of gems";
    // True means here that the choice was accepted, not that the shrine is owned: that waits for
    // the video to be watched.
    EXPECT_TRUE(AdventureService::ChooseShrine(row, shrine.slot, false)) << "the small one asks for its video";
    Game::Until("screen_ad_interlude");
    EXPECT_THAT(AdventureService::GetShrineOwned(), testing::IsEmpty()) << "not before it is watched";
    EXPECT_FLOAT_EQ(gems(), static_cast<float>(big->gemPrice - 1));
    // Going back leaves the video unwatched, so the row is not passed and the big shrine can still
    // be bought on it below.
    Player::Back();
    Game::StepUntil([] { return !Game::IsPresent("screen_ad_interlude"); });

    MoneyService::SetOne(MoneyType::Gem, 100);
    EXPECT_TRUE(AdventureService::ChooseShrine(row, shrine.slot, true));
    // The first purchase moved the player to row + 1, so a second tap finds the row behind them.
    // The balance below shows that the price was taken once.
    EXPECT_FALSE(AdventureService::ChooseShrine(row, shrine.slot, true)) << "its row is passed";
    EXPECT_FLOAT_EQ(gems(), static_cast<float>(100 - big->gemPrice));
    EXPECT_THAT(AdventureService::GetShrineOwned(), testing::ElementsAre(big->id));
    EXPECT_EQ(AdventureService::GetHighestNode(), row + 1);
}

TEST_F(AdventureBonusRoad, WithTheDiamondPassABigShrineIsFreeAndTheSmallOneIsNotOffered) {
    BootToAdventure();
    ASSERT_TRUE(AdventurePacks::TakePass(2, PurchaseType::IAP));
    ASSERT_TRUE(AdventureService::IsActiveDiamond());
    // The pass shows its reward in a window, which has to be closed before the shrine's window can
    // be opened and tapped.
    Game::Until("screen_show_reward");
    Player::WaitUntilReady();
    Player::Back();
    Player::WaitUntilReady();
    const AdventureProgressModel* later = nullptr;
    // Taking the pass moves the player up the map, so the first shrine row may already be behind.
    // The loop keeps the first one at or above the highest node.
    for (const AdventureProgressModel* row : AdventureService::GetAllNodeType(AdventureSlotTypes::Shrine))
        if (!later && row->order >= AdventureService::GetHighestNode())
            later = row;
    ASSERT_NE(later, nullptr) << "a shrine above the row that the pass leads to";
    // The result is used without a check because this row came from the list of rows that hold a
    // shrine.
    const auto shrine = std::ranges::find(later->details, AdventureSlotTypes::Shrine, &AdventureSlotDetail::slotType);
    StandOn(later->order);
    const ShrineBuffConfig* big = AdventureService::GetShrineBuffConfig(shrine->ValueAt(1));
    ASSERT_NE(big, nullptr);
    const ShrineBuffConfig* small = AdventureService::GetShrineBuffConfig(shrine->ValueAt(0));
    ASSERT_NE(small, nullptr);
    EXPECT_FALSE(AdventureService::GetShrinePrice(*small)) << "no video shrine with the pass";
    const std::optional<AdventureService::ShrinePrice> free = AdventureService::GetShrinePrice(*big);
    ASSERT_TRUE(free);
    EXPECT_FALSE(free->video || free->gems);
    // With no gems at all, the tap below can succeed just if the shrine costs nothing.
    MoneyService::SetOne(MoneyType::Gem, 0);
    // The window is opened directly, not through the map, so the values must be given in its
    // order: the small shrine, then the big one, with the row and slot that the choice will pass.
    UILoader::ShowModal(
        ModalKey::ScreenAdventureNodeShrine,
        ScreenAdventureNodeShrineProperty{shrine->ValueAt(0), shrine->ValueAt(1), true, later->order, shrine->slot});
    Game::Until(ModalKey::ScreenAdventureNodeShrine);
    Player::WaitUntilReady();
    Game::Wait(1);
    EXPECT_FALSE(Game::IsPresent("small_shrine")) << "not offered";
    EXPECT_TRUE(Player::Sees(big->GetLocalizeName()));
    Player::Tap("big_shrine/take_btn");
    Game::Wait(1);
    EXPECT_THAT(AdventureService::GetShrineOwned(), testing::Contains(big->id));
    EXPECT_FLOAT_EQ(MoneyService::Balance(MoneyType::Gem), 0) << "free";
    EXPECT_EQ(AdventureService::GetHighestNode(), later->order + 1);
    EXPECT_FALSE(Game::IsPresent(ModalKey::ScreenAdventureNodeShrine)) << "passing its row closes it";
}

TEST_F(AdventureBonusRoad, AShrineTakenOnTheMapActsInTheNextBattleAndInTheOneAfter) {
    BootToAdventure();
    const AdventureSlotDetail shrineSlot = FirstShrine();
    const int shrineRow = FirstShrineRow();
    StandOn(shrineRow);
    // With this balance set, the video counts as watched at once, so the shrine is owned as soon
    // as ChooseShrine returns. In the first case the same call opened the interlude and waited.
    MoneyService::AddOne(MoneyType::RemoveAds, 1);
    ASSERT_TRUE(AdventureService::ChooseShrine(shrineRow, shrineSlot.slot, false)) << "for a video, watched at once";
    const ShrineBuffConfig* taken = AdventureService::GetShrineBuffConfig(shrineSlot.ValueAt(0));
    ASSERT_NE(taken, nullptr);
    EXPECT_THAT(AdventureService::GetShrineOwned(), testing::ElementsAre(taken->id));

    // The second round takes no shrine again, so finding it there shows that it comes from the
    // season's record and not from the battle before.
    for (int battle = 0; battle < 2; ++battle) {
        SCOPED_TRACE(battle);
        Enter(AdventureService::GetFirstSlot(AdventureService::GetHighestNode()));
        ASSERT_EQ(ShrineAdventureModeService::shrineList().size(), 1u);
        EXPECT_EQ(ShrineAdventureModeService::shrineList().front()->Config().id, taken->id);
        EXPECT_THAT(Listed(SourceType::Shrine), testing::ElementsAre(taken->GetLocalizeName()))
            << "the battle's list of sources names it";
        if (battle == 0) {
            // Each kind of the adventure's bonuses has one tab there.
            Player::Tap("button_sources");
            Game::Until("screen_all_source_own");
            for (const char* tab : {"tab_relics", "tab_shrines", "tab_blessings"})
                EXPECT_EQ(Game::FindAll(tab).size(), 1u) << tab;
            Player::Back();
            Player::WaitUntilReady();
        }
        // Leaving through the pause window passes no row, so the second round starts from the same
        // row as the first.
        Player::Tap("button_pause");
        Game::Until("screen_pause_ingame");
        Player::Tap("screen_pause_ingame/home_btn");
        Game::Until(ModalKey::ScreenAdventureMode);
        EXPECT_THAT(ShrineAdventureModeService::shrineList(), testing::IsEmpty()) << "it ends with its battle";
    }
}

TEST_F(AdventureBonusRoad, ABattleAppliesTheRowsThatItsNodeShowedForEverySlotAndSeason) {
    BootToAdventure();
    StandOn(BattleRow);
    AdventureService::SelectSlot(BattleRow, 1);
    // The rows are read before the battle exists, as the node map would show them, and are then
    // compared with what the battle applies.
    const std::vector<BlessingCurseAdventureConfig> shown = AdventureService::GetCurrentAdventureBlessing();
    ASSERT_FALSE(shown.empty()) << "a battle of the second region has blessings and curses";
    Enter(1);
    EXPECT_EQ(LiveIds(), Ids(shown));
    std::vector<std::string> names;
    for (const BlessingCurseAdventureConfig& row : shown)
        names.push_back(row.GetLocalizeName());
    EXPECT_EQ(Listed(SourceType::BlessAndCurse), names) << "and lists them as its sources";

    // Every battle slot of the map, in seasons of many seeds: the node's rows are the battle's.
    int drawn = 0;
    // The seeds cover zero, a negative number, the largest signed 32-bit number and one beyond it:
    // 4000000000 wraps to -294967296. Node and battle must agree on the wrapped seed as well.
    for (const std::int64_t seed : {0LL, 1LL, 7LL, 4242LL, -5LL, 2147483647LL, 4000000000LL}) {
        ASSERT_TRUE(AdventureService::InitRemoteData(
            nlohmann::json{{"endTime", 2000000000}, {"eventId", "test"}, {"randomSeed", seed}}.dump()));
        for (const AdventureProgressModel& row : DataManager::AdventureProgress().dataGroups)
            for (const AdventureSlotDetail& slot : row.details) {
                if (slot.slotType != AdventureSlotTypes::Battle)
                    continue;
                AdventureService::SelectSlot(row.order, slot.slot);
                const std::vector<int> before = Ids(AdventureService::GetCurrentAdventureBlessing());
                // Init draws the live list for the slot selected just above without loading a
                // battle, which makes it possible to go through the whole map. It must also drop
                // the rows of the slot before, or the lists would differ.
                BlessingCurseAdventureService::Init();
                EXPECT_EQ(LiveIds(), before) << "seed " << seed << " row " << row.order << " slot " << slot.slot;
                // The slot's counts are an upper limit and not an exact number, because a draw
                // comes up short when the groups left run out.
                EXPECT_LE(static_cast<int>(before.size()), slot.ValueAt(1) + slot.ValueAt(2));
                drawn += static_cast<int>(before.size());
            }
    }
    // Two empty lists are equal too, so this total makes sure that the comparisons above were made
    // on real rows.
    EXPECT_GT(drawn, 100);
}

} // namespace
} // namespace test
