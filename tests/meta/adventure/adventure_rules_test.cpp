// The rules of the node map: which slot may be chosen, how a row is passed, the gates, costs, rewards and passes.
#include "core/data/res_loader.h"
#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/links.h"
#include "core/time/time_manager.h"
#include "core/time/time_service.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/node_maps.h"
#include "meta/adventure/player_adventure_mode.h"
#include "meta/adventure/shrine_service.h"
#include "meta/campaign/feature_service.h"
#include "online/ads_service.h"
#include "platform/ad_network.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/time_source.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace duskhold {
namespace {

using namespace AdventureService;
using test::UseNodeMap;
using testing::ElementsAre;
using testing::Pair;

// Runs the adventure rules against a fixed map and small reward tables, so that each expected
// number can be worked out by hand. These constants are the first real ids of each kind: the nth
// battle, chest, hero or shrine of the map, counted from 0, has the base plus n. The fixture sets
// a virtual clock, replaces the tables, reads the remote data and builds the map, in that order;
// tests then place the record on a row and call the service. Record and service share one player
// module, so a direct write to the record changes what the service answers next.
constexpr int Stage = 500, ChestReal = 700, HeroReal = 800, ShrineReal = 900;

// Returns a reference to the player's own module, so tests can put it into states that the service
// would not reach by itself, such as a lower row.
PlayerAdventureMode& Record() {
    return DataPlayer::GetModule<PlayerAdventureMode>();
}

float Balance(MoneyType money) {
    return MoneyService::Balance(money);
}

/// A network that never has a video: with the no-ads pack none is needed.
class NoVideos final : public platform::AdNetwork {
    void Start(const std::string&, platform::AdPolicy) override {}
    void Load(const std::string&) override {}
    // No video is ready and no event ever arrives, so a video that counts as watched in these
    // tests cannot have come from the network.
    bool IsReady(const std::string&) const override { return false; }
    void Show(const std::string&, const std::string&) override {}
    std::vector<platform::AdEvent> TakeEvents() override { return {}; }
};

// Fills a template with consecutive ids: a first id of 500 and a count of 40 give 500 to 539. The
// template id is what the remote data refers to.
NodeTemplate Counting(int id, int first, int count) {
    NodeTemplate counting{id};
    for (int index = 0; index < count; ++index)
        counting.templates.push_back({first + index});
    return counting;
}

/// Battle index n fights stage 500 + n, which pays 100 + n gold; chest n pays 10 gems, hero n 50 gems and a ticket.
class AdventureRules : public testing::Test {
protected:
    void SetUp() override {
        platform::Clock::UseVirtual(1750248000);
        // Server time is answered from the virtual clock, so the synchronized time and the clock
        // agree and the gate's end can be compared to the second.
        platform::ReplaceTimeSource(
            [](platform::TimeSite) { return platform::TimeAnswer{.unixSeconds = platform::Clock::UnixSeconds()}; });
        engine::Scene::Register("Field", [](engine::Object&) {});
        engine::Scene::Load("Field");
        engine::Frame::Step();
        // The synchronization is a routine that advances with the frames, and no game loop runs
        // here, so the frames are stepped by hand until it ends.
        engine::Routine clock = engine::RunInApp(TimeManager::Instance().Synchronize());
        while (clock.IsRunning())
            engine::Frame::Step();

        ResLoader::Replace(AdventureNodeTemplateCollection{{{AdventureSlotTypes::Battle, {Counting(1, Stage, 40)}},
                                                            {AdventureSlotTypes::Chest, {Counting(1, ChestReal, 20)}},
                                                            {AdventureSlotTypes::Hero, {Counting(1, HeroReal, 5)}},
                                                            {AdventureSlotTypes::Shrine, {Counting(1, ShrineReal, 20)}},
                                                            {AdventureSlotTypes::Shop, {Counting(1, 0, 5)}}}});
        AdventureStageRewardCollection stages;
        for (int index = 0; index < 40; ++index)
            stages.dataGroups.push_back({Stage + index, {Reward::Money(MoneyType::Gold, 100.f + index)}});
        ResLoader::Replace(stages);
        AdventureRewardCollection chests, heroes;
        for (int index = 0; index < 20; ++index)
            chests.dataGroups.push_back({ChestReal + index, {Reward::Money(MoneyType::Gem, 10)}});
        // There is a reward row for the first hero of a map alone, real id 800, although the
        // template lists five.
        heroes.dataGroups.push_back(
            {HeroReal, {Reward::Money(MoneyType::Gem, 50), Reward::Money(MoneyType::AdventureTicket, 1)}});
        // Chests and heroes share one collection type, so the file name is what keeps the two
        // tables apart.
        ResLoader::Replace(AdventureRewardCollection::chestFile, chests);
        ResLoader::Replace(AdventureRewardCollection::heroFile, heroes);
        // Two videos of 1800 seconds cover the whole 3600 of the gate, and the price of 60 gems is
        // for the full time.
        ResLoader::Replace(GateTimeConfigCollection{
            {{.id = 9, .gateTime = 3600, .adsTime = 2, .timeSpeedUpPerAds = 1800, .gemSkipPrice = 60}}});
        Common({.maxTicket = 5, .diamondSkipStep = 6, .gemEnterDungeonPrice = 30});

        // Each template number is 1, the id given to the templates above. The end time lies after
        // the virtual clock's start, so the event is still running.
        ASSERT_TRUE(InitRemoteData(nlohmann::json{{"endTime", 2000000000},
                                                  {"eventId", "test"},
                                                  {"heroTemplate", 1},
                                                  {"chestTemplate", 1},
                                                  {"shopTemplate", 1},
                                                  {"battleTemplate", 1},
                                                  {"shrineTemplate", 1}}
                                       .dump()));
        // One string is one row, counted from 1, with its slots from the left, counted from 0.
        // Battles are numbered through the whole map: row 2 has 0 to 2, row 3 has 3 to 5, row 5
        // has 6 and 7, row 6 has 8 to 10. The expected stages and gold below follow from this
        // count.
        UseNodeMap({". o .", "B B B", "B B B", "C . C", "B B", "B B B", ". G .", "B B B B", "B B B", "H . .", ". S ."});
        ValidAdventureMode();
        // Row 1 is the start, so a fresh record already stands on row 2.
        ASSERT_EQ(GetHighestNode(), 2);
    }
    static void Common(AdventureCommonConfig common) { ResLoader::Replace(AdventureCommonConfigCollection{common}); }
    /// Stands on row `node` with `taken` recorded for the row before.
    static void StandOn(int node, int taken) {
        // Passing moves up only, so the record is first set to the row below by hand. StandOn(5,
        // 2) sets row 4, then passes it with slot 2 and ends on row 5.
        Record().dataBase.HighestNode = node - 1;
        // The first slot recorded for a row stays, so an old entry would win over the new one.
        // Entries of other rows are kept, and later payments may read them.
        Record().dataBase.BattleNodePassed.erase(node - 1);
        Record().SetPassNode(node, taken);
    }
    // Asks about each slot of the row in its stored order, so the result can be compared with an
    // ordered list.
    static std::vector<int> Playable(int node) {
        std::vector<int> slots;
        for (const AdventureSlotDetail& slot : DataManager::AdventureProgress().GetNodeConfig(node).details)
            if (IsCanPlay(node, slot.slot))
                slots.push_back(slot.slot);
        return slots;
    }
    static std::int64_t Now() { return TimeService::GetCurrentTimeGmt0(); }
    /// Shrine index n is real shrine 900 + n: even ones for a video, odd ones for 20 gems.
    static void UseShrines() {
        ShrineBuffCollection shrines;
        for (int index = 0; index < 20; ++index) {
            // The reference is good for this turn of the loop; the next emplace_back may move the
            // elements.
            ShrineBuffConfig& shrine = shrines.dataGroups.emplace_back();
            shrine.id = ShrineReal + index;
            shrine.shrineType = index % 2 == 0 ? ShrineType::Ads : ShrineType::Gem;
            shrine.gemPrice = 20;
        }
        ResLoader::Replace(std::move(shrines));
    }
    /// Every video asked for is watched to its end at once, as for the owner of the no-ads pack.
    static void WatchVideosAtOnce() {
        AdsService::Init(std::make_unique<NoVideos>());
        // The pack is what makes a video count as watched, since the network has none to show.
        MoneyService::SetOne(MoneyType::RemoveAds, 1);
    }
};

// Reach works as if the rows were centred over each other. Between equal widths slot 1 leads to 0,
// 1 and 2; from 2 places to 3, slot 0 leads to 0 and 1; from 4 to 3, slot 3 leads to 2 alone.
TEST_F(AdventureRules, ASlotIsWithinOnePlaceOfTheOneTakenAndANarrowRowSitsBetween) {
    EXPECT_THAT(Playable(2), ElementsAre(0, 1, 2)) << "row 2 whatever row 1 recorded";
    struct Case {
        int node, taken;
        std::vector<int> playable;
    };
    // Rows 2 to 3 are 3 to 3 wide, 5 to 6 are 2 to 3, 8 to 9 are 4 to 3; row 5 after the chests of row 4.
    for (const Case& c : {Case{3, 0, {0, 1}},
                          {3, 1, {0, 1, 2}},
                          {3, 2, {1, 2}},
                          {5, 0, {0}},
                          {5, 2, {1}},
                          {6, 0, {0, 1}},
                          {6, 1, {1, 2}},
                          {9, 0, {0}},
                          {9, 1, {0, 1}},
                          {9, 2, {1, 2}},
                          {9, 3, {2}}}) {
        // Each case writes the row and the slot before it anew, so the cases do not depend on
        // their order.
        StandOn(c.node, c.taken);
        EXPECT_EQ(Playable(c.node), c.playable) << "row " << c.node << " after slot " << c.taken;
    }
    StandOn(5, 0);
    EXPECT_FALSE(IsCanPlay(6, 0)) << "a row above the current one";
    EXPECT_FALSE(IsSelectable(6, 0));
    StandOn(8, 1);
    EXPECT_THAT(Playable(8), ElementsAre(1, 2)) << "a row wider than the gate's";
    StandOn(7, 0);
    EXPECT_TRUE(IsSelectable(7, 1)) << "a gate is always";
    EXPECT_FALSE(IsSelectable(7, 0)) << "an empty place never";
    StandOn(2, 0);
    EXPECT_FALSE(IsSelectable(1, 1)) << "a plain place never";
}

TEST_F(AdventureRules, PassingRecordsTheSlotOnceAndMovesUpOnly) {
    StandOn(5, 0);
    SelectSlot(5, 1);
    // Minus one stands for the next row, and the slot recorded is the one selected just before.
    CheatJumpToNode(-1);
    EXPECT_EQ(GetHighestNode(), 6);
    EXPECT_EQ(Record().GetSlotPass(5), 1) << "the slot selected";
    // The row is lowered without erasing its slot, so the next pass finds an entry for row 5 and
    // must leave it alone.
    Record().dataBase.HighestNode = 5;
    Record().SetPassNode(-1, 0);
    EXPECT_EQ(Record().GetSlotPass(5), 1) << "the first slot recorded stays";

    // A jump from row 5 or 6 to row 9 passes several rows at once; the slot given here is not what
    // row 8 gets.
    Record().SetPassNode(9, 2);
    EXPECT_EQ(GetHighestNode(), 9);
    Record().SetPassNode(3, 2);
    EXPECT_EQ(GetHighestNode(), 9) << "never down";
    EXPECT_EQ(GetPassThroughNode(8), 0) << "jumped: the row's first battle";
    EXPECT_TRUE(Record().IsPassThrough(8)) << "and recorded";
    EXPECT_EQ(GetPassThroughNode(10), 0) << "not reached";
    EXPECT_FALSE(Record().IsPassThrough(10));
    // Nothing was saved explicitly in this test, so the passes themselves must have written the
    // record.
    EXPECT_EQ(nlohmann::json::parse(platform::Preferences::GetString("PlayerAdventureMode"))["HighestNode"], 9);
}

TEST_F(AdventureRules, ARowIsPassedOnlyWhileItIsCurrentAndEachNodeGrantsOnce) {
    // Slot 1 of row 3 has both chests of row 4 in reach, so the later refusals come from the row
    // being passed and not from distance.
    StandOn(4, 1);
    const float gems = Balance(MoneyType::Gem);
    EXPECT_TRUE(ClaimChest(4, 2));
    EXPECT_EQ(GetHighestNode(), 5);
    EXPECT_EQ(Record().GetChestClaimed(), 2);
    EXPECT_FALSE(ClaimChest(4, 2)) << "a second tap on claim";
    EXPECT_FALSE(ClaimChest(4, 0));
    EXPECT_FLOAT_EQ(Balance(MoneyType::Gem), gems + 10);
    EXPECT_EQ(GetHighestNode(), 5);

    EXPECT_FALSE(CompleteNode(4, 2)) << "a replay of a passed row";
    EXPECT_FALSE(CompleteNode(6, 0)) << "a row not reached";
    // The chest was in slot 2 of three, and in the row of two that leads to slot 1 alone.
    EXPECT_FALSE(CompleteNode(5, 0)) << "out of reach of the chest taken";
    EXPECT_TRUE(CompleteNode(5, 1));
    EXPECT_FALSE(CompleteNode(5, 1));
    EXPECT_EQ(GetHighestNode(), 6);

    // Now slots 0 and 1 are in reach: the chest in slot 2 is too far, and slot 1 is near enough
    // but empty.
    StandOn(4, 0);
    EXPECT_FALSE(ClaimChest(4, 2)) << "out of reach";
    EXPECT_FALSE(ClaimChest(4, 1)) << "not a chest";

    StandOn(11, 0);
    UseShrines();
    // Exactly the price of one gem shrine. The big shrine of the map's single shrine slot is real
    // shrine 901, an odd index, so it is paid in gems.
    MoneyService::SetOne(MoneyType::Gem, 20);
    EXPECT_FALSE(SkipShrine(10, 0));
    EXPECT_TRUE(ChooseShrine(11, 1, true));
    EXPECT_FALSE(SkipShrine(11, 1));
    EXPECT_FALSE(ChooseShrine(11, 1, true));
    EXPECT_FLOAT_EQ(Balance(MoneyType::Gem), 0) << "paid once";
    EXPECT_THAT(Record().GetShrineOwned(), ElementsAre(ShrineReal + 1));
}

/// What a press on the map leads to is the service's answer, and what it does by itself (a hero claimed, a locked
/// gate refused) it does there; a battle of a region not reached opens nothing.
TEST_F(AdventureRules, APressOnTheMapSelectsTheSlotAndAnswersTheScreenToOpen) {
    // The prefix of the last row starts region 2, so standing on row 4 or 5 leaves row 6 in a
    // region not reached. Its battle then opens nothing, while its hero still opens a screen.
    UseNodeMap({". o .", "B B B", "C $ S", "G H B", "B B", "2: B H"});
    struct Case {
        int stand, taken, node, slot;
        SlotPress press;
        // Differs from the row stood on in the last case alone, where the press itself claims the
        // hero; the gem check below uses that difference.
        int highestAfter;
    };
    for (const Case& c : {Case{3, 0, 2, 1, SlotPress::Nothing, 3},
                          {3, 0, 3, 0, SlotPress::Chest, 3},
                          {3, 0, 3, 1, SlotPress::Shop, 3},
                          {3, 0, 3, 2, SlotPress::Shrine, 3},
                          {3, 0, 4, 0, SlotPress::Nothing, 3},
                          {3, 0, 4, 1, SlotPress::Hero, 3},
                          {4, 0, 3, 1, SlotPress::Nothing, 4},
                          {4, 0, 4, 0, SlotPress::Gate, 4},
                          {4, 0, 5, 0, SlotPress::Battle, 4},
                          {4, 0, 6, 0, SlotPress::Nothing, 4},
                          {4, 0, 6, 1, SlotPress::Hero, 4},
                          {4, 0, 4, 1, SlotPress::Nothing, 5}}) {
        SCOPED_TRACE(testing::Message() << "on row " << c.stand << ", row " << c.node << " slot " << c.slot);
        StandOn(c.stand, c.taken);
        // Read anew for each case, because a claimed hero leaves its gems to the cases after it.
        const float gems = Balance(MoneyType::Gem);
        EXPECT_EQ(PressSlot(c.node, c.slot), c.press);
        // The selection moves even when the press opens nothing.
        EXPECT_EQ(NodeSelected(), c.node);
        EXPECT_EQ(SlotSelected(), c.slot);
        EXPECT_EQ(GetHighestNode(), c.highestAfter);
        EXPECT_FLOAT_EQ(Balance(MoneyType::Gem), c.highestAfter > c.stand ? gems + 50 : gems) << "a hero claimed";
    }
    // The press on the battle of row 6 came later but was refused, so it must not have replaced
    // this index.
    EXPECT_EQ(BattleSelected(), 4) << "the battle opened last, the first of row 5";
    EXPECT_TRUE(IsRegionReached(5));
    EXPECT_FALSE(IsRegionReached(6));

    StandOn(4, 0);
    EXPECT_FALSE(CanCheatPassNode());
    EXPECT_FALSE(CheatPassNode()) << "without the designers' cheats";
    EXPECT_EQ(GetHighestNode(), 4);
}

TEST_F(AdventureRules, AHeroClaimRecordsItsOwnSlotAndUnlocksTheHeroPack) {
    // Slot 2 of row 9 is two places from the hero in slot 0. Unlike a chest, the hero can be
    // claimed all the same.
    StandOn(10, 2);
    // Leaves a different slot selected, so that recording the selection by mistake would show as 1
    // instead of 0.
    SelectSlot(9, 1);
    const float gems = Balance(MoneyType::Gem);
    EXPECT_FALSE(ClaimHero(10, 1)) << "an empty place";
    EXPECT_TRUE(ClaimHero(10, 0));
    EXPECT_FALSE(ClaimHero(10, 0));
    EXPECT_EQ(Record().GetSlotPass(10), 0) << "the hero's slot, not the one clicked before";
    EXPECT_FLOAT_EQ(Balance(MoneyType::Gem), gems + 50);
    EXPECT_TRUE(FeatureService::IsUnlockFeature(FeatureType::AdventureHeroPack));
    EXPECT_EQ(GetRewardNode(), std::vector{10});
}

TEST_F(AdventureRules, TheProgressStopsAtTheNumberOfRows) {
    EXPECT_EQ(GetProgressNode(), 2);
    EXPECT_EQ(GetNodeCount(), 11);
    StandOn(11, 0);
    EXPECT_TRUE(SkipShrine(11, 1));
    EXPECT_TRUE(IsMapFinished());
    // The record goes one past the last row, and that is how a finished map is told; the progress
    // shown is held at 11.
    EXPECT_EQ(GetHighestNode(), 12);
    EXPECT_EQ(GetProgressNode(), 11);
    EXPECT_EQ(GetRowState(11), AdventureRowState::Passed);
    EXPECT_EQ(GetCurrentRegion(), 1) << "past the end reads as the last row";
}

TEST_F(AdventureRules, AGateOpensSavedRunsAndCanBeSpedUpOrSkippedForItsPriceOfTheMoment) {
    StandOn(7, 1);
    EXPECT_EQ(GetGateState(), AdventureGateState::NotOpened);
    EXPECT_FALSE(PressGate(7, 1)) << "the gate's screen takes over";
    OpenCurrentGate();
    EXPECT_EQ(GetGateState(), AdventureGateState::Running);
    EXPECT_EQ(nlohmann::json::parse(platform::Preferences::GetString("PlayerAdventureMode"))["GateEndTime"],
              Now() + 3600)
        << "saved at once";
    // A second opening has to leave the running end as it is, or repeated taps would lengthen the
    // wait.
    OpenCurrentGate();
    EXPECT_EQ(GetGateEndTime(), Now() + 3600) << "opening again does not push the end away";

    EXPECT_FLOAT_EQ(GetGateSkipPrice(), 60);
    ASSERT_TRUE(CanSpeedUpAds());
    WatchVideosAtOnce();
    int watched = 0;
    EXPECT_TRUE(SpeedUpGateWithVideo([&watched] { ++watched; }));
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(GetGateSecondsLeft(), 1800);
    // The price follows the time left: 60 gems times 1800 of 3600 seconds is 30.
    EXPECT_FLOAT_EQ(GetGateSkipPrice(), 30) << "in proportion, as a fraction";
    EXPECT_EQ(GetWatchAdsTime(), 1);

    // One gem short of the present price, so the refusal shows that the gate stays shut and the
    // row does not move.
    MoneyService::SetOne(MoneyType::Gem, 29);
    EXPECT_FALSE(SkipGateWithGems());
    EXPECT_EQ(GetHighestNode(), 7);
    MoneyService::SetOne(MoneyType::Gem, 100);
    std::vector<ResourceFlow> spent;
    // The analytics link is shared, and the recorder holds a reference to a local list. It is put
    // back right after the call, before an assertion could leave the test.
    const auto reported = std::exchange(CoreLinks::Analytics().resourceFlow,
                                        [&spent](const ResourceFlow& flow) { spent.push_back(flow); });
    EXPECT_TRUE(SkipGateWithGems());
    CoreLinks::Analytics().resourceFlow = reported;
    EXPECT_FLOAT_EQ(Balance(MoneyType::Gem), 70);
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].source, "speed_up_gate");
    EXPECT_EQ(spent[0].sourceId, "7") << "the gate's row";
    EXPECT_FALSE(SkipGateWithGems()) << "a second tap";
    EXPECT_EQ(GetHighestNode(), 8);
    EXPECT_EQ(Record().GetSlotPass(7), 1);
    // Passing the gate clears its state and its list of speed-ups, so the next gate starts
    // unopened.
    EXPECT_EQ(GetGateState(), AdventureGateState::NotOpened);
    EXPECT_TRUE(Record().GetSpeedUpTimeGate().empty());
}

TEST_F(AdventureRules, TwoSpeedUpsOfAnHourGateLetThePlayerThroughAtOnce) {
    StandOn(7, 1);
    OpenCurrentGate();
    // The time per video is multiplied from a factor of 2 on: with 1 it stays at 1800, with 2 it
    // becomes 3600.
    MoneyService::SetOne(MoneyType::X2SpeedGateAdventure, 1);
    EXPECT_EQ(GetSpeedUpAdsSeconds(), 1800) << "a factor below 2 does nothing";
    WatchVideosAtOnce();
    EXPECT_EQ(GetSpeedUpAdsLeft(), 2);
    EXPECT_TRUE(SpeedUpGateWithVideo());
    EXPECT_TRUE(SpeedUpGateWithVideo());
    EXPECT_EQ(GetSpeedUpAdsLeft(), 0);
    EXPECT_FALSE(CanSpeedUpAds());
    EXPECT_FALSE(SpeedUpGateWithVideo()) << "no video is left to take once the gate has opened";
    EXPECT_EQ(GetWatchAdsTime(), 2);
    // Two videos take 2 times 1800 seconds off 3600, so nothing is left to wait or pay for. The
    // gate still has to be pressed before the row is passed.
    EXPECT_EQ(GetGateState(), AdventureGateState::Elapsed);
    EXPECT_FLOAT_EQ(GetGateSkipPrice(), 0);
    EXPECT_TRUE(PressGate(7, 1));
    EXPECT_EQ(GetHighestNode(), 8);
    EXPECT_FALSE(FinishGate());
    MoneyService::SetOne(MoneyType::X2SpeedGateAdventure, 2);
    EXPECT_EQ(GetSpeedUpAdsSeconds(), 3600);
}

TEST_F(AdventureRules, ABattleCostsATicketOrTheGemsAndPaysTheRewardFactor) {
    MoneyService::SetOne(MoneyType::AdventureTicket, 1);
    EXPECT_EQ(GetBattleRequire().GetResource(), Resource::Money(MoneyType::AdventureTicket, 1));
    // The ticket comes first; the gem price applies once no ticket is left.
    MoneyService::SetOne(MoneyType::AdventureTicket, 0);
    EXPECT_EQ(GetBattleRequire().GetResource(), Resource::Money(MoneyType::Gem, 30));

    EXPECT_THAT(GetBattleReward(Stage + 3, false), ElementsAre(Reward::Money(MoneyType::Gold, 103)));
    MoneyService::SetOne(MoneyType::X2RewardAdventure, 2);
    EXPECT_THAT(GetBattleReward(Stage + 3, false), ElementsAre(Reward::Money(MoneyType::Gold, 206)));
    // With the second argument true the reward factor is left out, so the plain 103 gold comes
    // back although the factor is 2.
    EXPECT_THAT(GetBattleReward(Stage + 3, true), ElementsAre(Reward::Money(MoneyType::Gold, 103)));
    EXPECT_TRUE(GetBattleReward(1, false).empty()) << "a stage without a row";

    StandOn(3, 1);
    // Row 3 begins at battle index 3, so its slot 2 is index 5 and fights stage 505.
    SelectSlot(3, 2);
    EXPECT_EQ(GetStageId(), Stage + 5) << "battle index 5";
}

TEST_F(AdventureRules, TheDiamondPassJumpsRecordingTheFirstBattleOfItsRowAndPaysTheRowsAgain) {
    StandOn(3, 1);
    SelectSlot(2, 2);
    // Records slot 1 for row 3 although another slot is selected, so rows 2 and 3 both have a
    // known slot for the payment below.
    Record().SetPassNode(-1, 1);
    ASSERT_EQ(GetHighestNode(), 4);
    // After slot 2 of row 4 just the second battle of row 5 is in reach, which is why the jump
    // pays index 7 while the record gets slot 0.
    StandOn(5, 2);
    SelectSlot(2, 2);
    const float gold = Balance(MoneyType::Gold);
    OnPurchaseDiamondPass({Reward::Money(MoneyType::Gem, 1)});
    EXPECT_EQ(GetHighestNode(), 6);
    EXPECT_EQ(Record().GetSlotPass(5), 0) << "the row's first battle, not the slot clicked elsewhere";
    EXPECT_EQ(GetMaxTicket(), unlimitedTickets);
    // Row 5's second battle (index 7) jumped; then every battle row below 6 once more, by the slot recorded: row 2
    // slot 1 (index 1), row 3 slot 1 (index 4), row 5 slot 0 (index 6).
    EXPECT_FLOAT_EQ(Balance(MoneyType::Gold), gold + 107 + 101 + 104 + 106);
}

TEST_F(AdventureRules, ADiamondPassBeyondItsStepJumpsNothingButStillUpgradesAndLiftsTheCeiling) {
    UseNodeMap({". o .", ". S .", "B B B", "B B B", "B B B", "B B B"});
    // The pass leads to row 3 here, and the player will already stand on row 5, so there is
    // nothing to jump.
    Common({.maxTicket = 5, .diamondSkipStep = 3, .gemEnterDungeonPrice = 30});
    AddShrine(0, true, false);
    // The highest row is written directly, so row 3 has no slot of its own and counts by its first
    // battle; row 4 is recorded with slot 1.
    StandOn(5, 1);
    const float gold = Balance(MoneyType::Gold);
    OnPurchaseDiamondPass({});
    EXPECT_EQ(GetHighestNode(), 5);
    EXPECT_THAT(Record().GetShrineOwned(), ElementsAre(ShrineReal + 1)) << "the small shrine becomes the big one";
    EXPECT_EQ(GetMaxTicket(), unlimitedTickets);
    // Row 3, jumped over, by its first battle (index 0), and row 4 by its slot 1 (index 4).
    EXPECT_FLOAT_EQ(Balance(MoneyType::Gold), gold + 100 + 104);
}

TEST_F(AdventureRules, TheTypePictureFollowsTheRowAndTheSlotTaken) {
    StandOn(5, 0);
    // Passes row 5 with slot 1, so row 5 has a taken and an untaken slot to compare and row 6 is
    // the current one.
    Record().SetPassNode(-1, 1);
    const auto picture = [](int node, int slot) {
        return GetTypeImage(DataManager::AdventureProgress().GetNodeConfig(node, slot), node);
    };
    // The picture's number is 0 for a slot taken, -1 for one left aside in a passed row, and 1 for
    // the current row or one ahead.
    EXPECT_EQ(picture(1, 1), "AdventureTypes/Battle/0");
    EXPECT_EQ(picture(5, 1), "AdventureTypes/Battle/0") << "taken";
    EXPECT_EQ(picture(5, 0), "AdventureTypes/Battle/-1");
    EXPECT_EQ(picture(6, 0), "AdventureTypes/Battle/1");
    EXPECT_EQ(picture(7, 1), "AdventureTypes/Gate/1");
    // Row 4 is passed with this very slot recorded, but no chest was claimed, so the picture does
    // not count it as taken.
    EXPECT_EQ(picture(4, 0), "AdventureTypes/Chest/1") << "a chest not claimed";
}

} // namespace
} // namespace duskhold
