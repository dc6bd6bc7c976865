// Every building of the table, raised through all its levels with each of its options in a real battle, and seen at
// its work: towers and the castle shoot, troop buildings send out their own troops, income buildings pay, walls stand
// as one, and each trait does what makes it worth the pick.
#include <fstream>

#include <fmt/format.h>

#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/on_map/building_base_unit_view.h"
#include "battle/buildings/towers/building_range_detect.h"
#include "battle/buildings/traits/trait_base.h"
#include "battle/buildings/traits/trait_kinds.h"
#include "battle/buildings/traits/trait_service.h"
#include "battle/core/damage.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/silver/income_service.h"
#include "core/data/res_loader.h"
#include "engine/path/paths.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "meta/campaign/world_map_collection.h"
#include "meta/quests/quest_service.h"
#include "online/cloud_utility.h"
#include "platform/paths.h"
#include "support/battle_test.h"

namespace test {
namespace {

using namespace duskhold;
namespace Own = UnitEventName::BuildingEvent;
using Stat = BuildingStatTypeInCsv;

/// A level at which a goblin outlasts a few volleys of the castle.
constexpr int ToughGoblin = 40;

/// The table as shipped, with nothing held back for research.
BuildingStatCollection Unlocked() {
    // A copy of the rows, so the loops below unlock the copy and leave the loaded table as it is
    // until the fixture puts this one in its place.
    BuildingStatCollection table{.dataGroups = DataManager::BuildingStats().dataGroups};
    for (BuildingStatContainer& building : table.dataGroups)
        for (BuildingStatConfig& row : building.configs) {
            // Locks sit at two depths, on the whole row and on each option of it. Either one left
            // in place would stop a building on its way up.
            row.isLockLevel = false;
            for (StraitInfo& option : row.straitInfo)
                option.isLock = false;
        }
    return table;
}

// Declared ahead because the two types need each other: a Case's job takes the fixture, and the
// fixture takes a Case as its parameter.
class BuildingsInBattle;

// One run of the parametrised test: which building to raise, which option to take wherever there
// is a choice, and the check to make at the top. Id and option together form the test's name, so
// no two cases may share both.
struct Case {
    int id;
    int option;
    /// What it does once it stands at its highest level.
    std::function<void(BuildingsInBattle&, const BuildingPtr&)> job;
};

// Holds the steps that the jobs share. The using lines make BattleTest's helpers public here,
// since the jobs are free functions and lambdas outside the class. Most of its own helpers are
// static, so they work on the current battle and not on the fixture object.
class BuildingsInBattle : public BattleTest, public testing::WithParamInterface<Case> {
public:
    using BattleTest::BeginNight;
    using BattleTest::CountOf;
    using BattleTest::WinNight;

    /// The first of its kind whose plot is open, after raising whatever opens it if need be.
    static BuildingPtr FirstOpen(int id) {
        // An open plot is taken as it is, in the service's order, and nothing is raised for it.
        for (const BuildingPtr& building : BuildingService::GetBuildings(id))
            if (building->IsOpen())
                return building;
        // With no plot open, look for a building whose links name a unit of this kind. That opener
        // has to be open itself, since openers of openers are not followed; it goes to its top
        // with option 0, and the linked unit is returned by its unique id.
        for (const BuildingPtr& opener : BuildingList(BuildingService::AllBuildings())) {
            const auto view = opener->GetUnit().Owner().Get<BuildingBaseUnitView>();
            for (const UnitConditionOpenContainer& link : view->openBuildings)
                for (const engine::Ref<Unit>& unit : link.buildings)
                    if (unit && unit->unitId == id && opener->IsOpen()) {
                        RaiseToTop(opener, 0);
                        return BuildingService::GetBuilding(unit->uniqueId);
                    }
        }
        ADD_FAILURE() << "nothing opens a plot of " << id;
        return nullptr;
    }

    /// Up one level through the picker, as a player would: the option's button, then the build button.
    static void Raise(const BuildingPtr& building, int option) {
        // Level, silver and price are read before the picker opens, because all three change with
        // the raise; afterwards GetUpgradeCost would quote the next level.
        const int level = building->Level();
        // Enough silver that the price does not stand in the way. The balance is read after this,
        // so the check below sees the price alone.
        EconomyInGameService::AddCoin(1000);
        const float silver = EconomyInGameService::GetCoin();
        const int price = BuildingService::GetUpgradeCost(building->UniqueId());
        building->Observer().Emit(Own::FinishHoldUpgrade);
        // Only a level that brings a choice has several buttons to tell apart. On the others
        // option_0 is tapped, whatever option the case asks for.
        const bool choosing = BuildingService::HasToNewTrait(building->UnitId(), level + 1);
        Game::Wait(0.3f);
        Player::Tap(fmt::format("option_{}", choosing ? option : 0));
        Player::Tap("build_btn");
        // Fatal for this function only: a failed ASSERT returns from Raise and the caller runs on,
        // which is why callers look at HasFatalFailure.
        ASSERT_TRUE(Game::StepUntil([&] { return building->Level() == level + 1; }))
            << building->UnitId() << " did not rise from " << level;
        EXPECT_EQ(EconomyInGameService::GetCoin(), silver - static_cast<float>(price));
        // A level without a choice must carry on the option recorded for the level below it.
        // Option 3 picked at one level is still 3 at the next, although option_0 was tapped.
        EXPECT_EQ(building->buildingPack.GetStraitWithLevel(level + 1),
                  choosing ? option : building->buildingPack.GetStraitWithLevel(level));
        Game::Wait(0.6f);
    }

    // The top is the service's answer, which stops before a locked level; with the unlocked table
    // it is the building's last row.
    static void RaiseToTop(const BuildingPtr& building, int option) {
        const int top = BuildingService::GetLevelMaxBuilding(building->UnitId());
        // Without the second condition a raise that fails would leave the level where it is, and
        // the loop would never end.
        while (building->Level() < top && !testing::Test::HasFatalFailure())
            Raise(building, option);
        EXPECT_TRUE(building->Option() != nullptr);
        // A top row with one option can only have index 0, whatever the case asked for; with
        // several, the option has to be the one picked.
        EXPECT_EQ(building->Option()->indexStrait,
                  BuildingService::GetBuildingStatConfig(building->UnitId(), top).straitInfo.size() > 1 ? option : 0);
    }

    /// Goblins next to it, and the hero out of their way.
    static std::vector<CharacterPtr> FoesBeside(const BuildingPtr& building, int count) {
        // The point is moved to the nearest walkable ground, because the plain offset may land on
        // a building or another obstacle.
        const engine::Vec2 aside = engine::Paths::NearestWalkable(building->Position() + engine::Vec2{9, 7});
        BattleManager::MainHero()->GetUnit().Owner().SetPosition(aside);
        std::vector<CharacterPtr> foes;
        for (int index = 0; index < count; ++index) {
            // The goblins stand in a row going left, 0.6 apart: the first at x -2.5, the third at
            // -2.5 - 1.2 = -3.7.
            const engine::Vec2 near = building->Position() + engine::Vec2{-2.5f - 0.6f * index, -1.5f};
            foes.push_back(EnemyService::SpawnEnemy(Goblin, ToughGoblin, engine::Paths::NearestWalkable(near)));
        }
        return foes;
    }

    /// Whether the building hurts `foe` within the time.
    static bool Hurts(const UnitPtr& source, const UnitPtr& foe, float seconds = 8) {
        // Set by the callback below. `listening` is declared after it and so is destroyed first,
        // before the flag that the callback writes to.
        bool struck = false;
        engine::Lifetime listening;
        // Counts only hits that land on `foe` and take health; a hit on another enemy, or one for
        // 0, does not end the wait. It hears hits from this call onwards and none from before.
        source->Observer().Listen(UnitEventName::Common::AttackTarget, &listening, [&](const DamagePtr& hit) {
            struck = struck || (hit && hit->defender == foe && hit->finalDamage > 0);
        });
        return Game::StepUntil([&] { return struck; }, seconds);
    }

    /// Its footprint, or at night its wall's segment, as an enemy finds it.
    static UnitPtr Struck(const BuildingPtr& building) {
        // The lookup starts from the "collision" object, as a target search would, so it follows
        // whatever stands behind the footprint at that time of day.
        const auto view = building->GetUnit().Owner().Get<BuildingBaseUnitView>();
        return U::GetTargetToAttack(*view->Owner().Find("collision"));
    }

    // The first modifier that comes from a trait decides by its sign. Modifiers without a source,
    // or from another kind of source, are passed over.
    static bool HasTraitBonus(const UnitPtr& unit, RPGStatType stat) {
        for (const ModifierPtr& modifier : unit->Stats().GetStat(stat)->GetStatModifiers())
            if (const auto source = modifier->Source(); source && source->GetSourceType() == SourceType::Trait)
                return modifier->Value() > 0;
        return false;
    }

protected:
    void SetUp() override {
        // Has to come before StartBattle, so that the battle is set up on the unlocked table.
        ResLoader::Replace(Unlocked());
        const SpawnDataConfig wave{.enemies = {{.enemyId = Goblin, .enemyLevel = 1, .spawnNumber = 1}}};
        // Three waves, because some jobs win one night and then begin a second; the battle must
        // not be over by then.
        StartBattle(EveryKindStage, {wave, wave, wave});
    }
};

// Begins the night itself, so it has to be called by day. A job that uses it after a night of its
// own has to win that night first.
void Shoots(BuildingsInBattle&, const BuildingPtr& building) {
    BuildingsInBattle::BeginNight();
    const auto foes = BuildingsInBattle::FoesBeside(building, 1);
    EXPECT_TRUE(BuildingsInBattle::Hurts(building, foes.at(0))) << building->UnitId() << " did not shoot";
}

void SendsItsTroops(BuildingsInBattle&, const BuildingPtr& building) {
    const StraitInfo& option = *building->Option();
    BuildingsInBattle::BeginNight();
    // Counts this building's own troops only; allies from elsewhere are skipped. Each has to be
    // the kind that the option names, and their number has to match as well.
    int own = 0;
    for (const CharacterPtr& troop : BattleManager::AllyList())
        if (troop->BuildingSpawnUniqueId() == building->UniqueId()) {
            EXPECT_EQ(troop->UnitId(), option.spawnId);
            ++own;
        }
    EXPECT_EQ(own, option.numberSpawn);
}

void Pays(BuildingsInBattle&, const BuildingPtr& building) {
    // Houses have a total of their own; the other payers tested here, farm and windmill, are
    // listened for on the farm's.
    const engine::Event<float> total = building->UnitId() == BuildingId::House ? Battle::Building::TotalHouseBuildIncome
                                                                               : Battle::Building::TotalFarmBuildIncome;
    const float income = building->Option()->GetStat(Stat::Income);
    // An income of 0 could match a total of nothing and pass without any payment.
    ASSERT_GT(income, 0);
    bool paid = false;
    engine::Lifetime listening;
    // The match is exact, so one announced total has to equal this building's income alone.
    BattleBus().Listen(total, &listening, [&](float silver) { paid = paid || silver == income; });
    BuildingsInBattle::BeginNight();
    // The payment follows a won night, so the listener was set before the night began.
    BuildingsInBattle::WinNight();
    EXPECT_TRUE(Game::StepUntil([&] { return paid; })) << building->UnitId() << " did not pay " << income;
}

/// The gate of a wall, from the gate itself or from one of the pieces that it raises with it.
BuildingPtr GateOf(const BuildingPtr& wall) {
    // A gate is its own answer. For another piece the gates are searched for one whose links
    // include that piece's unit; null means that no gate raises it.
    if (wall->UnitId() == BuildingId::Gate)
        return wall;
    for (const BuildingPtr& gate : BuildingService::GetBuildings(BuildingId::Gate))
        for (const UnitConditionOpenContainer& link :
             gate->GetUnit().Owner().Get<BuildingBaseUnitView>()->openBuildings)
            if (std::ranges::find(link.buildings, engine::Ref<Unit>(wall->GetUnit())) != link.buildings.end())
                return gate;
    return nullptr;
}

/// All the pieces of its wall are hit as one wall, and fall together.
void StandsAsOne(BuildingsInBattle&, const BuildingPtr& wall) {
    // Damage goes to one segment and the result is read from another, which shows that the health
    // behind them is shared.
    const BuildingPtr gate = GateOf(wall);
    ASSERT_TRUE(gate) << wall->UnitId() << " belongs to no gate";
    const auto& pieces = gate->GetUnit().Owner().Get<BuildingBaseUnitView>()->openBuildings.at(0).buildings;
    for (const engine::Ref<Unit>& piece : pieces)
        EXPECT_EQ(BuildingService::GetLevelBuilding(piece->uniqueId), gate->Level()) << "a piece of " << piece->unitId;
    // Two different segments are needed. If the gate itself is under test, its first linked piece
    // stands in as the second; otherwise the tested wall is.
    const BuildingPtr struck = wall == gate ? BuildingService::GetBuilding(pieces.at(0)->uniqueId) : wall;
    // By night the segments take over from the buildings, so Struck has to be asked after this
    // line and not before it.
    BuildingsInBattle::BeginNight();
    const UnitPtr piece = BuildingsInBattle::Struck(struck);
    const UnitPtr main = BuildingsInBattle::Struck(gate);
    ASSERT_TRUE(piece && main && piece != main);
    EXPECT_EQ(main->MaxHealth(), gate->Option()->GetStat(Stat::Hp));
    // A quarter is taken through the piece and read on the gate's segment: of 400 health, a hit of
    // 100 leaves 300, which is 0.75.
    BattleManager::TakeDamageRaw(main->MaxHealth() / 4, piece->UniqueId());
    EXPECT_FLOAT_EQ(main->HealthFraction(), 0.75f);
    // Now the other way round: the gate's segment takes the fatal hit, and the piece has to fall
    // with it.
    BattleManager::TakeDamageRaw(main->MaxHealth(), main->UniqueId());
    EXPECT_TRUE(piece->IsDie());
}

// Runs Shoots first, so the night has begun by the time the hero's stats are read.
void HeroBonus(BuildingsInBattle& test, const BuildingPtr& castle, std::vector<RPGStatType> stats) {
    Shoots(test, castle);
    for (const RPGStatType stat : stats)
        EXPECT_TRUE(BuildingsInBattle::HasTraitBonus(BattleManager::MainHero(), stat)) << engine::EnumName(stat);
}

// Builds a castle case: first the optional extra check, then the shot and the hero's bonuses. The
// extra check must leave the battle by day, because HeroBonus begins a night.
Case Castle(int option, std::vector<RPGStatType> stats,
            std::function<void(BuildingsInBattle&, const BuildingPtr&)> more = {}) {
    // Both are captured by value, as the lambda is stored in the table of cases and outlives this
    // call.
    return {BuildingId::Castle, option, [stats, more](BuildingsInBattle& test, const BuildingPtr& castle) {
                // An empty std::function throws when it is called, and most castle cases that need
                // nothing more leave it empty.
                if (more)
                    more(test, castle);
                HeroBonus(test, castle, stats);
            }};
}

/// Shoots by night with the attack that its trait gives, and with no other.
Case Tower(int option, const char* attack) {
    return {BuildingId::Tower, option, [attack](BuildingsInBattle& test, const BuildingPtr& tower) {
                Shoots(test, tower);
                // Every attack is a child object with a fixed name, and exactly the expected one
                // may be active. The names are compared as string_view, since comparing two char
                // pointers would compare addresses.
                for (const char* each : {"basic_attack", "fortress", "ballista", "hot_oil", "church"})
                    EXPECT_EQ(tower->GetUnit().Owner().Find(each)->IsActive(), std::string_view(each) == attack)
                        << each;
            }};
}

Case Troops(int id, int option) {
    return {id, option, SendsItsTroops};
}

// Filled before any battle exists, so the entries may hold ids, options and functions but nothing
// fetched from a battle. Each lambda looks up its units when it runs.
const Case cases[] = {
    Castle(0, {RPGStatType::Health, RPGStatType::Attack}),
    Castle(1, {RPGStatType::Health},
           [](BuildingsInBattle&, const BuildingPtr&) {
               // Each morning one of the houses at level 1 rises for free.
               const BuildingPtr house = BuildingsInBattle::FirstOpen(BuildingId::House);
               // Raised by events instead of through the picker, and by one level only, since the
               // free upgrade is looked for as a step from 1 to 2.
               house->Observer().Emit(Own::Upgrade);
               house->Observer().Emit(Own::UpdateView);
               Game::Wait(0.2f);
               BuildingsInBattle::BeginNight();
               BuildingsInBattle::WinNight();
               EXPECT_TRUE(Game::StepUntil([] {
                   // Any house will do, because which of them rises is not fixed.
                   return std::ranges::any_of(BuildingService::GetBuildings(BuildingId::House),
                                              [](const BuildingPtr& each) { return each->Level() == 2; });
               }));
           }),
    Castle(2, {RPGStatType::Health},
           [](BuildingsInBattle&, const BuildingPtr& castle) {
               // Whoever strikes the hero is struck back.
               BuildingsInBattle::BeginNight();
               const CharacterPtr foe = BuildingsInBattle::FoesBeside(castle, 1).at(0);
               const float before = foe->CurrentHealth();
               // The foe is the attacker and the hero the target, yet it is the foe's health that
               // has to drop.
               BattleManager::TakeDamage(foe->UniqueId(), BattleManager::MainHero()->UniqueId());
               EXPECT_LT(foe->CurrentHealth(), before);
               // Ends this night, because the castle case goes on to Shoots, which begins the
               // next.
               BuildingsInBattle::WinNight();
           }),
    Castle(3, {RPGStatType::Attack, RPGStatType::AttackSpeed}),
    Troops(BuildingId::ArcheryRange, 0),
    Troops(BuildingId::ArcheryRange, 1),
    Troops(BuildingId::ArcheryRange, 2),
    Troops(BuildingId::ArcheryRange, 3),
    Troops(BuildingId::Barrack, 0),
    Troops(BuildingId::Barrack, 1),
    Troops(BuildingId::Barrack, 2),
    Troops(BuildingId::Barrack, 3),
    {BuildingId::House, 0, Pays},
    {BuildingId::Farm, 0, Pays},
    {BuildingId::Windmill, 0,
     [](BuildingsInBattle& test, const BuildingPtr& mill) {
         const float income = mill->Option()->GetStat(Stat::Income);
         // The mill shows one more than the income in its table row, and the balance below has to
         // grow by that one as well.
         EXPECT_EQ(BuildingService::GetIncomeDisplay(*mill), income + 1);
         const float silver = EconomyInGameService::GetCoin();
         Pays(test, mill);
         // At least, not exactly: other sources may pay on the same morning.
         EXPECT_GE(EconomyInGameService::GetCoin(), silver + income + 1);
     }},
    {BuildingId::Windmill, 1,
     [](BuildingsInBattle&, const BuildingPtr& mill) {
         BuildingsInBattle::BeginNight();
         const CharacterPtr foe = BuildingsInBattle::FoesBeside(mill, 1).at(0);
         // Moved close to the mill, because FoesBeside puts goblins at least 2.5 to its left.
         foe->GetUnit().Owner().SetPosition(mill->Position() + engine::Vec2{0.8f, -0.4f});
         // Far more than the mill's health, so that a single blow fells it. The explosion has to
         // follow the fall, since Hurts starts to listen only two lines further down.
         BattleManager::TakeDamageRaw(1e6f, mill->UniqueId());
         EXPECT_TRUE(mill->buildingPack.isDie);
         EXPECT_TRUE(BuildingsInBattle::Hurts(mill, foe, 1)) << "the mill did not explode";
     }},
    {BuildingId::Windmill, 2,
     [](BuildingsInBattle&, const BuildingPtr&) {
         BuildingsInBattle::BeginNight();
         EXPECT_TRUE(Game::StepUntil([] { return !BattleManager::ScareRowList().empty(); }));
     }},
    {BuildingId::Windmill, 3,
     [](BuildingsInBattle& test, const BuildingPtr& mill) {
         EXPECT_GT(mill->GetStat(RPGStatType::Defense), 0.5f);
         BuildingsInBattle::BeginNight();
         const float before = mill->CurrentHealth();
         BattleManager::TakeDamageRaw(100, mill->UniqueId());
         // Raw damage of 100 has to cost less than 100. A mill that ignored its defence would end
         // at exactly before - 100 and fail the strict comparison.
         EXPECT_GT(mill->CurrentHealth(), before - 100) << "the winds turned nothing aside";
         BuildingsInBattle::WinNight();
         Pays(test, mill);
     }},
    Tower(0, "fortress"),
    Tower(1, "ballista"),
    Tower(2, "hot_oil"),
    {BuildingId::Tower, 3,
     [](BuildingsInBattle&, const BuildingPtr& tower) {
         BuildingsInBattle::BeginNight();
         EXPECT_TRUE(tower->GetUnit().Owner().Find("church")->IsActive());
         const UnitPtr& hero = BattleManager::MainHero();
         hero->GetUnit().Owner().SetPosition(engine::Paths::NearestWalkable(tower->Position() + engine::Vec2{0, -2}));
         // Healing can only be seen on a unit that has lost health, so the hero is halved first
         // and any gain after that counts.
         BattleManager::TakeDamageRaw(hero->MaxHealth() / 2, hero->UniqueId());
         const float hurt = hero->CurrentHealth();
         EXPECT_TRUE(Game::StepUntil([&] { return hero->CurrentHealth() > hurt; }, 8)) << "the chapel healed nobody";
     }},
    {BuildingId::Bastion, 0,
     [](BuildingsInBattle& test, const BuildingPtr& bastion) {
         // The troops that follow the hero march faster.
         const CommanderDelivery* orders = BattleBus().Last(Battle::Trait::StartCommanderTrait);
         // The order went out while the bastion was being raised, before this job ran, so the last
         // one sent is read from the bus. Null would mean that none was sent.
         ASSERT_TRUE(orders && orders->moveSpeed);
         EXPECT_EQ(orders->moveSpeed->Value(), bastion->Option()->GetStat(Stat::MoveSpeedPercent));
         Shoots(test, bastion);
     }},
    {BuildingId::Bastion, 1,
     [](BuildingsInBattle& test, const BuildingPtr& bastion) {
         // The lodge takes a silver a day off the next upgrade of each tower and wall.
         std::vector<std::pair<BuildingPtr, int>> discounted;
         // One tower and one gate, each raised once by events so that it has a next upgrade with a
         // price. The price is noted before the night, because the discount comes with the day
         // after.
         for (const int id : {BuildingId::Tower, BuildingId::Gate}) {
             const BuildingPtr building = BuildingsInBattle::FirstOpen(id);
             building->Observer().Emit(Own::Upgrade);
             building->Observer().Emit(Own::UpdateView);
             Game::Wait(0.2f);
             discounted.emplace_back(building, BuildingService::GetUpgradeCost(building->UniqueId()));
         }
         BuildingsInBattle::BeginNight();
         BuildingsInBattle::WinNight();
         Game::Wait(0.2f);
         for (const auto& [building, price] : discounted)
             EXPECT_EQ(BuildingService::GetUpgradeCost(building->UniqueId()), price - 1) << building->UnitId();
         Shoots(test, bastion);
     }},
    {BuildingId::Bastion, 2, Shoots},
    {BuildingId::Gate, 0, StandsAsOne},
    // Its gate is raised through the picker, and it with the gate.
    {BuildingId::FallingWall, 0, StandsAsOne},
};

TEST_P(BuildingsInBattle, RiseThroughEveryLevelAndDoTheirWork) {
    const Case& each = GetParam();
    const auto castle = std::static_pointer_cast<BuildingDataContainer>(BattleManager::MainBuilding());
    // The castle goes up first in every case, because other plots depend on it. Only a castle case
    // takes its own option here; the others use option 0.
    RaiseToTop(castle, each.id == BuildingId::Castle ? each.option : 0);
    if (each.id != BuildingId::Castle) {
        const BuildingPtr building = FirstOpen(each.id);
        ASSERT_TRUE(building);
        // If FirstOpen hands back a building already at its top, no raise happens here and only
        // the closing checks run.
        RaiseToTop(building, each.option);
        // A fatal failure inside RaiseToTop does not stop this body by itself.
        ASSERT_FALSE(HasFatalFailure());
        const Trait trait = building->Option()->strait;
        // Raising passes several levels with the same trait, and each of them may apply it again;
        // the unit must still hold it once.
        if (trait != Trait::None) {
            const auto held = TraitService::GetTraits(building->GetUnit());
            ASSERT_EQ(held.size(), 1u) << "one trait for one choice";
            EXPECT_EQ(held.front()->type, trait);
        }
        each.job(*this, building);
    } else {
        each.job(*this, castle);
    }
}

using TowerAim = BuildingsInBattle;

// TEST_F supplies no parameter, so the tests on these aliases must not call GetParam. Here each
// tower meets two foes, and the farther one is its favourite.
TEST_F(TowerAim, BallistaAndFortressTakeTheirFavouritesBeforeTheNearest) {
    const auto castle = std::static_pointer_cast<BuildingDataContainer>(BattleManager::MainBuilding());
    RaiseToTop(castle, 0);
    const struct {
        int option;
        const char* attack;
        int favourite;
    } towers[] = {{1, "ballista", 11006}, {0, "fortress", 14001}};
    std::vector<BuildingPtr> raised;
    for (const auto& tower : towers) {
        // raised.size() is 0 on the first pass and 1 on the second, so each option gets a tower of
        // its own.
        const BuildingPtr building = BuildingService::GetBuildings(BuildingId::Tower).at(raised.size());
        RaiseToTop(building, tower.option);
        raised.push_back(building);
    }
    BeginNight();
    for (std::size_t index = 0; index < raised.size(); ++index) {
        const BuildingPtr& tower = raised[index];
        const auto near = [&](float x) {
            return engine::Paths::NearestWalkable(tower->Position() + engine::Vec2{x, -1});
        };
        const CharacterPtr nearest = EnemyService::SpawnEnemy(Goblin, ToughGoblin, near(-2));
        // Before the move to walkable ground the goblin is about 2.2 away and the favourite about
        // 4.6, so an order by distance alone would put the goblin first.
        const CharacterPtr favourite = EnemyService::SpawnEnemy(towers[index].favourite, ToughGoblin, near(-4.5f));
        const auto& aim = tower->GetUnit().Owner().Find(towers[index].attack)->Get<BuildingRangeDetect>();
        const auto holds = [&](const CharacterPtr& foe) {
            return std::ranges::find(aim->GetTargetList(), foe) != aim->GetTargetList().end();
        };
        // Both have to be in the list before the order means anything; a favourite that is held
        // alone would be first in any case.
        ASSERT_TRUE(Game::StepUntil([&] { return holds(nearest) && holds(favourite); }, 2)) << towers[index].attack;
        EXPECT_EQ(aim->GetTargetList().front(), favourite) << towers[index].attack;
    }
}

// Five goblins compete for four places, with an object on the enemy layer that has a collider but
// no unit.
TEST_F(TowerAim, ATowerHoldsItsFourNearestAndPassesOverWhatIsNoUnit) {
    RaiseToTop(std::static_pointer_cast<BuildingDataContainer>(BattleManager::MainBuilding()), 0);
    const BuildingPtr tower = BuildingService::GetBuildings(BuildingId::Tower).at(0);
    Raise(tower, 0);
    BeginNight();
    engine::Object& decoy = engine::Scene::Create("decoy");
    decoy.SetLayer(static_cast<int>(GameLayers::Enemy));
    // Nearer than any goblin, about 1.4 away, so it would be the first to take a place if it
    // counted.
    decoy.SetPosition(tower->Position() + engine::Vec2{-1, -1});
    decoy.Add<engine::Collider>(engine::Shape::Diamond(0.5f));

    std::vector<CharacterPtr> foes;
    for (const float x : {-2.f, -3.f, -4.f, -5.f, -6.f})
        foes.push_back(EnemyService::SpawnEnemy(
            Goblin, ToughGoblin, engine::Paths::NearestWalkable(tower->Position() + engine::Vec2{x, -1})));
    const auto& aim = tower->GetUnit().Owner().Find("basic_attack")->Get<BuildingRangeDetect>();
    ASSERT_TRUE(Game::StepUntil([&] { return aim->GetTargetList().size() == 4; }, 2));
    // Measured from where the goblins are now, since the walkable ground and their own steps may
    // have moved them from where they were meant to stand.
    const auto farthest = std::ranges::max_element(
        foes, {}, [&](const CharacterPtr& foe) { return DistanceSquared(foe->Position(), tower->Position()); });
    EXPECT_EQ(std::ranges::find(aim->GetTargetList(), *farthest), aim->GetTargetList().end());
    Game::Wait(2);
    // The number may have dropped because the tower shoots meanwhile, but it may not exceed four.
    EXPECT_LE(aim->GetTargetList().size(), 4u);
}

using NewGate = BuildingsInBattle;

// By night a wall's buildings leave the fight and their segments take it: a gate just built, and every piece raised
// with it, meets the night with the whole of its first level's health and keeps it while no enemy comes.
TEST_F(NewGate, StandsWithItsFirstLevelsHealthThroughTheNight) {
    // One level of the castle is enough here; the gate's plot is looked up after it.
    Raise(std::static_pointer_cast<BuildingDataContainer>(BattleManager::MainBuilding()), 0);
    const BuildingPtr gate = FirstOpen(BuildingId::Gate);
    Raise(gate, 0);
    ASSERT_EQ(gate->Level(), 1);
    const float health = gate->Option()->GetStat(Stat::Hp);
    ASSERT_GT(health, 0);
    // The gate and the pieces linked to it go through the same checks, as each has its own
    // segment.
    std::vector<BuildingPtr> wall{gate};
    for (const engine::Ref<Unit>& piece :
         gate->GetUnit().Owner().Get<BuildingBaseUnitView>()->openBuildings.at(0).buildings)
        wall.push_back(BuildingService::GetBuilding(piece->uniqueId));
    ASSERT_GT(wall.size(), 1u);
    BeginNight();
    // Looks once at nightfall and again five seconds later, so a segment that starts whole and
    // then loses health is caught too.
    for (const float seconds : {0.f, 5.f}) {
        Game::Wait(seconds);
        for (const BuildingPtr& building : wall) {
            const UnitPtr segment = Struck(building);
            // The segment has to be a unit other than the building itself; equality would mean
            // that the building is still in the fight. Fatal, since the next lines read through
            // the pointer.
            ASSERT_TRUE(segment && segment != building) << building->UnitId() << " after " << seconds << " s";
            EXPECT_EQ(segment->CurrentHealth(), health) << building->UnitId() << " after " << seconds << " s";
            EXPECT_FALSE(segment->IsDie()) << building->UnitId() << " after " << seconds << " s";
        }
    }
}

TEST_F(TowerAim, ATowerShootsDownAFlyer) {
    RaiseToTop(std::static_pointer_cast<BuildingDataContainer>(BattleManager::MainBuilding()), 0);
    const BuildingPtr tower = BuildingService::GetBuildings(BuildingId::Tower).at(0);
    Raise(tower, 0);
    BeginNight();
    // Set at the plain offset, without the search for walkable ground that the goblins go through.
    const CharacterPtr bat = EnemyService::SpawnEnemy(13001, ToughGoblin, tower->Position() + engine::Vec2{-2, -1});
    EXPECT_TRUE(Hurts(tower, bat));
}

// The missile's target is killed while it is in the air. It must then strike no one, neither the
// fallen ally nor the one beside it.
TEST_F(TowerAim, AChapelMissileWhoseTargetFallsHurtsNobody) {
    RaiseToTop(std::static_pointer_cast<BuildingDataContainer>(BattleManager::MainBuilding()), 0);
    const BuildingPtr chapel = BuildingService::GetBuildings(BuildingId::Tower).at(0);
    RaiseToTop(chapel, 3);
    BeginNight();
    // The hero is sent far away so that the chapel is left with the two wounded allies to choose
    // from.
    BattleManager::MainHero()->GetUnit().Owner().SetPosition(
        engine::Paths::NearestWalkable(chapel->Position() + engine::Vec2{14, 10}));
    std::vector<CharacterPtr> wounded;
    for (const float x : {-1.5f, -2.5f}) {
        wounded.push_back(BattleManager::SpawnAlly(
            21001, engine::Paths::NearestWalkable(chapel->Position() + engine::Vec2{x, -1.5f})));
        // The ally at -1.5 loses 80% of its health, the one at -2.5 half. The first is worse off,
        // and the test takes it for the missile's target.
        BattleManager::TakeDamageRaw(wounded.back()->MaxHealth() * (x < -2 ? 0.5f : 0.8f), wounded.back()->UniqueId());
    }
    bool struck = false;
    engine::Lifetime listening;
    chapel->Observer().Listen(UnitEventName::Common::AttackTarget, &listening, [&] { struck = true; });
    // Waits until the missile exists; killing the ally earlier would test the choice of target and
    // not the flight.
    ASSERT_TRUE(Game::StepUntil([] { return Game::IsPresent("skill_church"); }, 5));
    const float spared = wounded[1]->CurrentHealth();
    Kill(wounded[0]);
    Game::Wait(1.5f);
    EXPECT_FALSE(struck);
    // At least, because the chapel may heal this ally in the meantime.
    EXPECT_GE(wounded[1]->CurrentHealth(), spared);
}

using BuildingGround = BuildingsInBattle;

TEST_F(BuildingGround, ATowerClosesItsGroundWhileItStandsAndFreesItWhenItFallsAtNight) {
    RaiseToTop(std::static_pointer_cast<BuildingDataContainer>(BattleManager::MainBuilding()), 0);
    const BuildingPtr tower = BuildingService::GetBuildings(BuildingId::Tower).at(0);
    const engine::Vec2 ground = tower->Position();
    EXPECT_TRUE(engine::Paths::IsWalkable(ground, static_cast<int>(GameLayers::Enemy))) << "an empty plot";
    Raise(tower, 0);
    BeginNight();
    // A few steps let the change reach the path grid before it is read.
    Game::Step(5);
    EXPECT_FALSE(engine::Paths::IsWalkable(ground, static_cast<int>(GameLayers::Enemy)));
    Kill(tower);
    Game::Step();
    EXPECT_TRUE(engine::Paths::IsWalkable(ground, static_cast<int>(GameLayers::Enemy)));
}

using BuildingQuests = BuildingsInBattle;

// The castle rises from 0 to 3, which makes three raises. The quests count two of them, while the
// reports hold all three.
TEST_F(BuildingQuests, EveryRaiseIsReportedAndThoseAboveTheFirstCountAsUpgrades) {
    QuestService::SyncQuest();
    CloudUtility::IsBackendInited = true;
    const auto progress = [](QuestLocation list, int id) { return QuestService::GetProgress(list, id)->progress; };
    const auto castle = std::static_pointer_cast<BuildingDataContainer>(BattleManager::MainBuilding());
    ASSERT_EQ(castle->Level(), 0);
    int lastPrice = 0;
    while (castle->Level() < 3 && !HasFatalFailure()) {
        // Read before the raise, so that after the loop it holds what the third raise cost.
        lastPrice = BuildingService::GetUpgradeCost(castle->UniqueId());
        Raise(castle, 0);
    }
    EXPECT_EQ(progress(QuestLocation::DailyQuest, 5), 2) << "building it is no upgrade";
    EXPECT_EQ(progress(QuestLocation::WeeklyQuest, 104), 2);
    EXPECT_EQ(progress(QuestLocation::Achievement, 213), 2);

    std::ifstream reports(platform::Paths::DataFolder() / "analytics.jsonl");
    std::vector<std::string> raises;
    // The file holds one JSON record per line. Records are picked by their raw text, so the match
    // depends on there being no space after the colon.
    for (std::string line; std::getline(reports, line);)
        if (line.find(R"("name":"upgrade_battle")") != std::string::npos)
            raises.push_back(line);
    // Fatal, because raises[2], the report of the last raise, is read below.
    ASSERT_EQ(raises.size(), 3u);
    EXPECT_THAT(raises[2], testing::HasSubstr(fmt::format(R"("item_name":"unit_{}")", castle->UnitId())));
    EXPECT_THAT(raises[2], testing::HasSubstr(R"("item_level":3)"));
    // The value is written with a decimal point: a price of 8 has to appear as 8.0.
    EXPECT_THAT(raises[2], testing::HasSubstr(fmt::format(R"("value":{}.0)", lastPrice)));
    EXPECT_THAT(raises[2], testing::HasSubstr(fmt::format(R"("stage_id":{})", EveryKindStage)));
    EXPECT_THAT(raises[2], testing::HasSubstr(fmt::format(R"("battle_id":"{}")", BattleManager::BattleId())));
}

// Runs the TEST_P above once for each entry of `cases`. The generator names each run by id and
// option; such names must be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, BuildingsInBattle, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return fmt::format("building_{}_option_{}", info.param.id, info.param.option);
                         });

} // namespace
} // namespace test
