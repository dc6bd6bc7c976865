// The rules of the building table, and of building by day: what the picker, the hold and a building's fall do when
// things go other than planned.
#include <set>

#include "battle/buildings/build_hold_service.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/on_map/build_slot.h"
#include "battle/buildings/on_map/building_base_unit_view.h"
#include "battle/buildings/on_map/building_income_view.h"
#include "battle/buildings/views/building_upgrade_view.h"
#include "battle/buildings/views/pick_strait_manager.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/silver/income_service.h"
#include "core/data/res_loader.h"
#include "core/sources/source.h"
#include "meta/campaign/research/building_research_service.h"
#include "support/battle_test.h"
#include "ui/windows/battle_pause.h"

namespace test {
namespace {

using namespace duskhold;
namespace Own = UnitEventName::BuildingEvent;
using Stat = BuildingStatTypeInCsv;

// Counts the entries of statList whose isLocalize is true, by projecting each entry onto that
// member. The table test allows three per option.
int ShownStats(const StraitInfo& option) {
    return static_cast<int>(std::ranges::count(option.statList, true, &BuildingStatCsv::isLocalize));
}

/// The research nodes that open levels and options, as (building, level, option) with option -1 for a whole level.
std::set<std::tuple<int, int, int>> ResearchOpens() {
    // A set, since two nodes may open the same thing and the tests ask only whether something
    // opens it.
    std::set<std::tuple<int, int, int>> opens;
    // Nodes of other types are passed over. A matching node adds one entry for each pair of level
    // and building: two levels for one building give two entries.
    for (const BuildingResearchConfig& node : BuildingResearchService::GetBuildingResearchConfigs())
        if (node.nodeType == BuildingResearchNodeType::UnlockLevelOrTrait)
            for (const NodeStatContainer& level : node.nodeContainerConfigs)
                for (const UnitConditionConfig& kind : node.unitCondition)
                    opens.insert({kind.unitId, level.BuildingLevel(), level.TraitOption(-1)});
    return opens;
}

// The rows of each building are walked in table order, because several checks depend on what came
// before: `chosen` carries the options of the latest choice row forward to the rows after it.
TEST(BuildingTable, KeepsItsRowsOptionsPricesAndLocksInOrder) {
    const auto& table = DataManager::BuildingStats();
    const auto opens = ResearchOpens();
    // Counts rows, not the highest level number. The comparison below is strict, so a building
    // with as many rows as the castle fails too.
    const int castleLevels = static_cast<int>(table.GetLevels(BuildingId::Castle).size());
    for (const BuildingStatContainer& building : table.dataGroups) {
        const int id = building.idBuilding;
        SCOPED_TRACE(id);
        const auto& rows = building.configs;
        ASSERT_FALSE(rows.empty());
        if (id != BuildingId::Castle)
            EXPECT_LT(rows.size(), castleLevels) << "it would outgrow the castle";
        // Null until the first row with isNewTrait. It points into that row's own straitInfo,
        // which stays valid because nothing changes the table during the walk.
        const StraitInfo* chosen = nullptr;
        for (const BuildingStatConfig& row : rows) {
            SCOPED_TRACE(row.level);
            // Fatal, because straitInfo[0] is read further down as the price that the other
            // options are held against.
            ASSERT_TRUE(!row.straitInfo.empty() && row.straitInfo.size() <= 4);
            EXPECT_EQ(row.haveChooseType, row.isNewTrait);
            // Works in both directions: several options before any choice fail, and so does a
            // single option on a choice row or after one.
            EXPECT_EQ(row.straitInfo.size() > 1, row.isNewTrait || chosen) << "options come with a choice, or after it";
            if (row.isLockLevel)
                EXPECT_TRUE(opens.contains({id, row.level, -1})) << "no research opens this level";
            // Found by address, so `row` has to stay a reference into `rows`; a copy would never
            // be the last row.
            const bool last = &row == &rows.back();
            for (const StraitInfo& option : row.straitInfo) {
                EXPECT_LE(ShownStats(option), 3);
                // The price belongs to the row and not to the option, so the options of one row
                // must agree on it.
                EXPECT_EQ(option.GetStat(Stat::BuildingCost), row.straitInfo[0].GetStat(Stat::BuildingCost));
                // An equality of two conditions: the last row must cost 0, and a row above level 0
                // that costs 0 must be the last. A free row in the middle fails, as does a last
                // row that still has a price. Level 0 may be free without being the last.
                EXPECT_EQ(last, option.GetStat(Stat::BuildingCost) == 0 && row.level > 0) << "the price of the next";
                EXPECT_LE(option.GetStat(Stat::Income), 11);
                if (option.isLock)
                    EXPECT_TRUE(opens.contains({id, row.level, option.indexStrait})) << "no research opens this";
            }
            // After the choice every row goes on with the same options.
            if (chosen)
                for (int index = 0; const StraitInfo& option : row.straitInfo)
                    EXPECT_EQ(option.strait, chosen[index++].strait);
            // Set after the comparison above, so that a second choice row is compared with the
            // choice before it and not with itself.
            if (row.isNewTrait)
                chosen = row.straitInfo.data();
        }
    }
}

// Requirements go by the faction digit of the building's id and by the option's trait; an option
// has to meet those of both.
TEST(BuildingTable, GivesEachKindTheNumbersThatItsWorkNeeds) {
    const auto& table = DataManager::BuildingStats();
    std::set<Trait> traits;
    for (const BuildingStatContainer& building : table.dataGroups)
        for (const BuildingStatConfig& row : building.configs)
            for (const StraitInfo& option : row.straitInfo) {
                SCOPED_TRACE(testing::Message()
                             << building.idBuilding << " level " << row.level << " option " << option.indexStrait);
                // Collected before level 0 is skipped, so a trait counts for the total at the end
                // whatever row it appears on.
                traits.insert(option.strait);
                if (row.level == 0)
                    continue;
                // The thousands digit of the id: 35002 / 1000 is 35, and 35 % 10 gives 5; 33001
                // gives 3.
                const int faction = building.idBuilding / 1000 % 10;
                if (faction == 1 || faction == 4)
                    for (const Stat stat : {Stat::AttackCoolDown, Stat::Attack, Stat::AttackRange})
                        EXPECT_GT(option.GetStat(stat), 0) << engine::EnumName(stat);
                // With 12 troops of its own a building still leaves three of the fifteen places
                // free for the added ones.
                if (faction == 2) {
                    EXPECT_GT(option.spawnId, 0);
                    EXPECT_GT(option.GetStat(Stat::SpawnTime), 0);
                    // Fifteen places, some of them for troops that bonuses add.
                    EXPECT_TRUE(option.numberSpawn > 0 && option.numberSpawn <= 12);
                }
                if (option.strait == Trait::Fortress)
                    EXPECT_GT(option.GetStat(Stat::TowerTargetCount), 0);
                if (option.strait == Trait::HotOil)
                    EXPECT_TRUE(option.GetStat(Stat::SkillCoolDown) > 0 &&
                                option.GetStat(Stat::SkillPercentDamage) > 0);
                if (option.strait == Trait::Church)
                    EXPECT_GT(option.GetStat(Stat::SkillHealing), 0);
            }
    // None marks an option without a trait and would otherwise raise the count by one.
    traits.erase(Trait::None);
    EXPECT_EQ(traits.size(), 23u) << "every trait can be picked";
}

// The answer is the last level before the first locked one, not the highest unlocked one: with
// level 3 locked the tower stops at 2, although level 4 itself carries no lock.
TEST(BuildingTable, ALockedLevelHidesEveryLevelAfterIt) {
    const auto row = [](int level, bool locked = false) {
        return BuildingStatConfig{.level = level, .isLockLevel = locked, .straitInfo = {{}}};
    };
    BuildingStatContainer tower{.idBuilding = BuildingId::Tower,
                                .configs = {row(0), row(1), row(2), row(3, true), row(4)}};
    // Takes the place of the whole collection, so the tower is the one building with rows and the
    // bastion has none to read.
    ResLoader::Replace(BuildingStatCollection{{tower}});
    EXPECT_EQ(BuildingService::GetLevelMaxBuilding(BuildingId::Tower), 2);
    EXPECT_EQ(BuildingService::GetLevelMaxBuilding(BuildingId::Bastion), 0) << "a building without rows";
}

using BuildSlots = BattleTest;

// The same steps run on two stages, and only the expected state of slotForLevel differs: inactive
// on 101001, active on PlainStage.
TEST_F(BuildSlots, KeepTheCastleOfTheFirstBattleAtItsFirstLevel) {
    for (const auto [stage, offered] : {std::pair{101001, false}, std::pair{PlainStage, true}}) {
        StartBattle(stage, {QuietWave()});
        const UnitPtr castle = BattleManager::MainBuilding();
        // Each upgrade is sent as the pair Upgrade, then UpdateView, straight to the castle's
        // observer, which goes round the picker and its price.
        for (int level = 0; level < 2; ++level) {
            castle->Observer().Emit(Own::Upgrade);
            castle->Observer().Emit(Own::UpdateView);
        }
        Game::Wait(1);
        const auto slots = castle->GetUnit().Owner().Get<BuildingBaseUnitView>()->buildSlot;
        EXPECT_EQ(slots->slotForLevel->Owner().IsActive(), offered) << stage;
        EXPECT_FALSE(slots->slotDefault->Owner().IsActive());
    }
}

// Each test begins by day on a plain stage with one quiet wave, before anything has been raised.
// Tests that need a purse of a known size call EconomyInGameService::Init themselves.
class BuildingByDay : public BattleTest {
protected:
    void SetUp() override { StartBattle(PlainStage, {QuietWave()}); }

    // static_pointer_cast checks nothing at run time; it relies on the main building being a
    // BuildingDataContainer. The result shares ownership with the pointer it came from.
    static BuildingPtr Castle() {
        return std::static_pointer_cast<BuildingDataContainer>(BattleManager::MainBuilding());
    }
};

TEST_F(BuildingByDay, AtItsHighestLevelABuildingOpensNoPickerAndPlayGoesOn) {
    const BuildingPtr castle = Castle();
    // The level is written straight into the pack, so no upgrade event runs and the counters below
    // start from a quiet battle.
    castle->buildingPack.level = BuildingService::GetLevelMaxBuilding(castle->UnitId());
    // CountOf is kept by reference, so the numbers follow the events that are sent afterwards.
    const int& resumed = CountOf(Battle::UnPaused);
    const int& asked = CountOf(BuildingRequest::ShowStrait);
    // The battle is paused first because the end of a hold finds it so. With no picker to close,
    // the handler itself has to send UnPaused, or play would stay stopped.
    BattleBus().Emit(Battle::Paused);
    castle->Observer().Emit(Own::FinishHoldUpgrade);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(BattleManager::State().isPickingTrait);
}

TEST_F(BuildingByDay, APickerWithNothingToOfferClosesAndReportsTheFailure) {
    const BuildingPtr castle = Castle();
    int failed = 0;
    // Level 99 is beyond the castle's rows, so there are no options to show. The first callback
    // takes a pick, the second reports the failure and is the one counted here.
    PickStraitProperty request{castle->GetUnit(), castle->UniqueId(),     castle->UnitId(), 99,
                               [](int) {},        [&failed] { ++failed; }};
    BattleBus().Emit(BuildingRequest::ShowStrait, request);
    Game::Wait(0.5f);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(PickStraitManager::Instance().IsOpen());
}

// One purse runs through four holds, so each expected balance builds on the one before: 10, then 7
// and back to 10, then 8, then 0.5.
TEST_F(BuildingByDay, AHoldGivesBackWhatItTookOnceWhetherCancelledOrFollowedByAFailedBuild) {
    auto& hold = BuildingUpgradeView::Instance();
    EconomyInGameService::Init();
    EconomyInGameService::AddCoin(10);
    // Counts the events that announce silver coming back. It should grow once per real refund: for
    // the cancelled hold and for the failed build.
    const int& flights = CountOf(Battle::Building::CancelUpgradeBuilding);

    // The wait ends the hold part way: some of the 5 has been taken, and Hide has to return
    // exactly that part.
    hold.Show(5, {});
    Game::Wait(0.7f);
    EXPECT_LT(EconomyInGameService::GetCoin(), 10);
    hold.Hide();
    EXPECT_EQ(EconomyInGameService::GetCoin(), 10);
    // The hold was already refunded by Hide. A failure reported afterwards must not pay it a
    // second time, which would lift the purse above 10.
    BattleBus().Emit(Battle::Building::BuildOrUpgradeFail);
    EXPECT_EQ(EconomyInGameService::GetCoin(), 10);
    EXPECT_EQ(flights, 1);

    bool done = false;
    // This hold runs to its end, 10 - 3 = 7. The failed build then returns the 3, and the repeated
    // failure finds nothing left to return.
    hold.Show(3, [&done] { done = true; });
    ASSERT_TRUE(Game::StepUntil([&] { return done; }));
    EXPECT_EQ(EconomyInGameService::GetCoin(), 7);
    BattleBus().Emit(Battle::Building::BuildOrUpgradeFail);
    BattleBus().Emit(Battle::Building::BuildOrUpgradeFail);
    EXPECT_EQ(EconomyInGameService::GetCoin(), 10);
    EXPECT_EQ(flights, 2);

    // A build that succeeds keeps what the hold took.
    done = false;
    hold.Show(2, [&done] { done = true; });
    ASSERT_TRUE(Game::StepUntil([&] { return done; }));
    // Success settles the hold, so the failure that follows has nothing to give back: 10 - 2 stays
    // 8.
    BattleBus().Emit(Battle::Building::BuildOrUpgradeSuccess, UnitPtr());
    BattleBus().Emit(Battle::Building::BuildOrUpgradeFail);
    EXPECT_EQ(EconomyInGameService::GetCoin(), 8);

    // A cell whose coin is spent elsewhere while it fills is not paid, and so nothing comes back for it.
    EconomyInGameService::SubCoin(7);
    done = false;
    hold.Show(2, [&done] { done = true; });
    // The purse holds 8 - 7 = 1 when the hold starts. Half a coin is spent elsewhere during the
    // first cell, so 0.5 is left, too little to pay for it. The hold never finishes, and no refund
    // event follows when it is hidden.
    Game::Wait(0.1f);
    EconomyInGameService::SubCoin(0.5f);
    Game::Wait(2);
    EXPECT_FALSE(done);
    EXPECT_FLOAT_EQ(EconomyInGameService::GetCoin(), 0.5f);
    hold.Hide();
    EXPECT_FLOAT_EQ(EconomyInGameService::GetCoin(), 0.5f) << "no silver made out of nothing";
    EXPECT_EQ(flights, 2);
}

TEST_F(BuildingByDay, ABuildingFallsOnceHoweverOftenItIsHitAndCanBeFoundOnlyWhileItStands) {
    const BuildingPtr castle = Castle();
    // Fetched once and held, since its active flag is what changes: off by day while unbuilt, on
    // after nightfall, off again after the fall.
    const engine::Ref<engine::Object> footprint = castle->GetUnit().Owner().Find("collision");
    EXPECT_EQ(footprint->Tag(), engine::Name("Building"));
    EXPECT_FALSE(footprint->IsActive()) << "unbuilt";
    BeginNight();
    EXPECT_TRUE(footprint->IsActive());
    int died = 0;
    engine::Lifetime listening;
    // Three announcements are watched: Die on the castle's own observer, and BuildingDie and
    // LoseInNight on the battle's bus. Each has to come once.
    castle->Observer().Listen(UnitEventName::Common::Die, &listening, [&died] { ++died; });
    const int& fell = CountOf(Battle::BuildingDie);
    const int& lost = CountOf(Battle::LoseInNight);
    castle->HealthChange(-castle->CurrentHealth());
    // Strikes a castle that has already fallen. It must not announce the fall again or push the
    // health below 0.
    castle->HealthChange(-100);
    EXPECT_EQ(died, 1);
    EXPECT_EQ(fell, 1);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(castle->CurrentHealth(), 0);
    EXPECT_FALSE(footprint->IsActive()) << "destroyed";
}

// Three troops die together but come back one by one, an interval apart. The waits stop just short
// of each moment and then pass it, so a replacement that comes early fails as well as one that is
// missing.
TEST_F(BuildingByDay, ATroopBuildingReplacesItsFallenOnePerIntervalAndStopsWhenItFalls) {
    const BuildingPtr castle = Castle();
    // The castle is raised before the barrack is touched, with a short wait for its effects to
    // run.
    castle->Observer().Emit(Own::Upgrade);
    castle->Observer().Emit(Own::UpdateView);
    Game::Wait(0.2f);
    const BuildingPtr barrack = BuildingService::GetBuildings(BuildingId::Barrack).at(0);
    // Bound before the barrack rises, so that the first batch is counted too.
    const int& sent = CountOf(Battle::SpawnUnitInBuilding);
    barrack->Observer().Emit(Own::Upgrade);
    barrack->Observer().Emit(Own::UpdateView);
    Game::Wait(0.2f);
    const StraitInfo& option = *barrack->Option();
    EXPECT_EQ(sent, option.numberSpawn) << "a new barrack sends out its troops at once";

    BeginNight();
    // Allies are told apart by the id of the building that sent them, so troops from elsewhere do
    // not disturb the count.
    std::vector<CharacterPtr> own;
    for (const CharacterPtr& troop : BattleManager::AllyList())
        if (troop->BuildingSpawnUniqueId() == barrack->UniqueId())
            own.push_back(troop);
    ASSERT_EQ(own.size(), option.numberSpawn);
    // A copy that stays put, whereas `sent` goes on counting.
    const int before = sent;
    const float interval = option.GetStat(BuildingStatTypeInCsv::SpawnTime);
    for (int index = 0; index < 3; ++index)
        Kill(own[index]);
    // Troops leave the battle once they have fallen, and the first of them starts the clock.
    Game::Wait(interval - 0.2f);
    EXPECT_EQ(sent, before);
    // Stepped to instead of waited for, because the clock starts when the fallen troop leaves the
    // battle, which is somewhat after the kill. The later waits are measured from this moment.
    ASSERT_TRUE(Game::StepUntil([&] { return sent == before + 1; }, 3));
    Game::Wait(interval - 0.1f);
    EXPECT_EQ(sent, before + 1);
    Game::Wait(0.2f);
    EXPECT_EQ(sent, before + 2);
    Game::Wait(interval);
    EXPECT_EQ(sent, before + 3);
    Game::Wait(interval * 2);
    EXPECT_EQ(sent, before + 3) << "the queue is empty";

    // This fourth death asks for one more replacement, and the barrack falls before the interval
    // has passed. The request has to be dropped with it.
    Kill(own[3]);
    barrack->HealthChange(-barrack->CurrentHealth());
    Game::Wait(interval * 2);
    EXPECT_EQ(sent, before + 3) << "a fallen barrack sends nobody";
}

/// A bonus that the income panel names.
class Blessing final : public ISource {
public:
    explicit Blessing(std::string name = "Blessing") : name(std::move(name)) {}

    // The panel shows a bonus under its source's name, so two sources with different names can be
    // told apart on screen.
    std::string GetIconPath() const override { return "Graphics/IconTrait/trait_20"; }
    std::string GetLocalizeName() const override { return name; }
    std::string GetLocalizeDes() const override { return {}; }
    SourceType GetSourceType() const override { return SourceType::Trait; }

private:
    std::string name;
};

TEST_F(BuildingByDay, TheIncomePanelShowsEachBonusAsItIsApplied) {
    const BuildingPtr castle = Castle();
    castle->Observer().Emit(Own::Upgrade);
    castle->Observer().Emit(Own::UpdateView);
    Game::Wait(0.2f);
    const BuildingPtr house = BuildingService::GetBuildings(BuildingId::House).at(0);
    house->Observer().Emit(Own::Upgrade);
    house->Observer().Emit(Own::UpdateView);
    Blessing blessing;
    // The container holds just the address of `blessing`, which therefore has to outlive the
    // panel's reading of it.
    const auto bonus = [&](IncomeSourceContainer::Kind kind, float value) {
        return std::make_shared<IncomeSourceContainer>(
            IncomeSourceContainer{.value = value, .type = kind, .source = &blessing});
    };
    // These two go to the house income type as a whole; the third, below, is tied to this one
    // unit.
    IncomeService::Add(IncomeType::House, bonus(IncomeSourceContainer::Kind::Flat, 2));
    IncomeService::Add(IncomeType::House, bonus(IncomeSourceContainer::Kind::Multiplier, 1.5f));
    // One that this house alone has, as a trait gives it.
    const Blessing hearth("Hearth");
    IncomeService::AddForOne(house->GetUnit(),
                             std::make_shared<IncomeSourceContainer>(IncomeSourceContainer{
                                 .value = 3, .type = IncomeSourceContainer::Kind::Flat, .source = &hearth}));
    Game::Wait(0.2f);
    BattleBus().Emit(BuildingRequest::ShowIncomeDetail, UnitPtr(house));
    Game::Wait(0.5f);
    EXPECT_TRUE(Player::Sees("+2"));
    EXPECT_TRUE(Player::Sees("x1.5")) << "the factor that the income is multiplied by";
    // Would appear if the factor were treated as an addition to 1 instead of as the whole factor.
    EXPECT_FALSE(Player::Sees("x2.5"));
    EXPECT_TRUE(Player::Sees("Hearth")) << "every bonus in the total has its row";
    EXPECT_TRUE(Player::Sees("+3"));
    // The flat bonuses join the house's own 1 before the factor applies: (1 + 2 + 3) * 1.5 = 9.
    // Multiplying first would give 1 * 1.5 + 5 = 6.5.
    EXPECT_TRUE(Player::Sees("+" + engine::ToText((1 + 2 + 3) * 1.5f)));
}

TEST_F(BuildingByDay, TheBuildButtonRefusesALockedOptionAndAShortPurseAndTakesExactlyThePrice) {
    const BuildingPtr castle = Castle();
    castle->Observer().Emit(Own::Upgrade);
    castle->Observer().Emit(Own::UpdateView);
    Game::Wait(0.7f);
    // Asked at level 1, so it is the price of rising to level 2.
    const int price = BuildingService::GetUpgradeCost(castle->UniqueId());
    EconomyInGameService::Init();
    // The purse holds exactly the price, so the first refusal can only come from the lock.
    EconomyInGameService::AddCoin(static_cast<float>(price));

    castle->Observer().Emit(Own::FinishHoldUpgrade);
    Game::Wait(0.5f);
    Player::Tap("option_2");
    Player::Tap("build_btn");
    Game::Wait(0.2f);
    EXPECT_TRUE(Player::Sees("Research this first to unlock it."));
    EXPECT_EQ(castle->Level(), 1);

    // One short of the price. The next tap moves to an option that is not locked, which leaves the
    // silver as the one reason to refuse.
    EconomyInGameService::SubCoin(1);
    // The price tags in red and the refusal are the one answer of the service.
    EXPECT_FALSE(BuildingService::CanAffordUpgrade(castle->UniqueId()));
    Player::Tap("option_0");
    Player::Tap("build_btn");
    Game::Wait(0.2f);
    EXPECT_TRUE(Player::Sees("Not enough silver."));
    EXPECT_EQ(castle->Level(), 1);

    EconomyInGameService::AddCoin(1);
    EXPECT_TRUE(BuildingService::CanAffordUpgrade(castle->UniqueId())) << "exactly the price is enough";
    // The picker stayed open through both refusals, so the same button works now. The purse must
    // end at 0: a price taken twice, or in part, would show here.
    Player::Tap("build_btn");
    ASSERT_TRUE(Game::StepUntil([&] { return castle->Level() == 2; }));
    EXPECT_EQ(EconomyInGameService::GetCoin(), 0);
    EXPECT_EQ(castle->buildingPack.GetStraitWithLevel(2), 0);
}

using ResearchInThePicker = BattleTest;

// Uses BattleTest directly, because the research has to be replaced before the battle starts and
// BuildingByDay starts it in SetUp.
TEST_F(ResearchInThePicker, AnOptionWhoseResearchIsYetToComeOnlySaysSo) {
    // Flailmen wait for a node that the tree does not offer yet.
    BuildingResearchConfig node{.id = 1,
                                .nodeType = BuildingResearchNodeType::UnlockLevelOrTrait,
                                .row = 1,
                                .column = 1,
                                .isLockNode = true,
                                .unitCondition = {{BuildingId::Barrack}},
                                .nodeContainerConfigs = {{0, {{1}, {3}}}}};
    ResLoader::Replace(BuildingResearchCollection{{node}});
    StartBattle(PlainStage, {QuietWave()});
    const UnitPtr castle = BattleManager::MainBuilding();
    castle->Observer().Emit(Own::Upgrade);
    castle->Observer().Emit(Own::UpdateView);
    Game::Wait(0.2f);
    // The barrack is asked to open its picker while still unbuilt, so the options on show are
    // those of its first level.
    BuildingService::GetBuildings(BuildingId::Barrack).at(0)->Observer().Emit(Own::FinishHoldUpgrade);
    Game::Wait(0.5f);
    Player::Tap("option_2");
    Game::Wait(0.2f);
    EXPECT_TRUE(Player::Sees("Coming soon"));
    // The name has to stay hidden too, not just gain a notice. The neighbouring option then shows
    // its name as usual, so the notice belongs to the one option.
    EXPECT_FALSE(Player::Sees("Flailmen"));
    Player::Tap("option_1");
    EXPECT_TRUE(Player::Sees("Spearmen"));
}

} // namespace
} // namespace test
