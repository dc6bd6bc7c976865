// Every card in a real battle: each row equips one card at its third star and looks for what the card says it does
// on the unit, the building or the purse that it names.

#include <fmt/format.h>

#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit_observer.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/silver/income_service.h"
#include "core/player/data_player.h"
#include "core/sources/source.h"
#include "meta/campaign/level_config.h"
#include "meta/cards/card_battle.h"
#include "meta/cards/card_buffs.h"
#include "meta/cards/card_service.h"
#include "support/battle_test.h"

namespace test {
namespace {

using namespace duskhold;
using enum RPGStatType;

// The star at which cards are equipped and also the row that Value reads; the two must agree, or
// the expected numbers come from another star.
constexpr int Star = 3;
constexpr int Flyer = 11005;
constexpr int Archer = 12001;

/// Owns the card at `Star` and puts it in the first slot.
void EquipAtStar(CardId id, int star = Star) {
    const int card = static_cast<int>(id);
    // One fragment is enough to own the card. The star is then written straight into its record,
    // so no fragments have to be gathered and paid.
    CardService::AddCard(card, 1);
    DataPlayer::GetModule<PlayerCard>().GetItem(card)->star = star;
    // A failed ASSERT leaves only this function, so the caller has to look for the failure itself,
    // as SetUp does.
    ASSERT_TRUE(CardService::Equip(0, card));
    DataPlayer::GetModule<PlayerCard>().Save();
}

// Reads a number of the card from the table, where letter 0 to 3 stands for `a` to `d`. Expected
// values come from here, so a change of balance in the data does not break the tests.
float Value(CardId id, int letter) {
    const CardStatContainer& row = *DataManager::Cards().GetCardInfo(static_cast<int>(id))->GetCardStatContainer(Star);
    const float values[] = {row.a, row.b, row.c, row.d};
    return values[letter];
}

/// The card's modifier on that stat of the unit, or null.
ModifierPtr CardModifier(const UnitPtr& unit, RPGStatType stat) {
    // The search is made on the stat that Landing gives for this unit, which need not be the one
    // asked for. A null unit counts as having no modifier, so callers may pass on a failed lookup.
    const auto* held = unit ? unit->Stats().GetStat(Landing(unit, stat)) : nullptr;
    if (!held)
        return nullptr;
    // The first modifier whose source is a card is taken; as one card is equipped in these
    // battles, no second one has to be told apart.
    for (const ModifierPtr& modifier : held->GetStatModifiers())
        if (const auto source = modifier->Source(); source && source->GetSourceType() == SourceType::Card)
            return modifier;
    return nullptr;
}

/// Its value, or nothing.
std::optional<float> CardBonus(const UnitPtr& unit, RPGStatType stat) {
    // No modifier and a modifier of 0 are different answers: a check with EXPECT_FALSE asks
    // whether the modifier is absent, not whether its value is zero.
    const ModifierPtr modifier = CardModifier(unit, stat);
    return modifier ? std::optional(modifier->Value()) : std::nullopt;
}

/// A bonus card raises a stat by a share of its base, and a chance, a count or a tower's interval by an amount.
RPGStatModType KindOfBonus(RPGStatType stat) {
    const bool amount = stat == CritChance || stat == BuildingTargetCount || stat == BuildingSpawnBonus ||
                        stat == ReductionAttackCooldown;
    return amount ? RPGStatModType::BaseAdd : RPGStatModType::BasePercent;
}

// Names a unit before any battle exists, since the table of cases is built at program start.
// FindFor turns the name into a unit once the battle runs.
enum class Target {
    Hero,
    Melee,
    Ranged,
    Tower,
    Castle,
    House,
    Farm,
    Barrack,
    ArcheryRange,
    Enemy,
    FlyingEnemy,
    RangedEnemy,
    MeleeEnemy
};

// One modifier to expect: the stat, and which of the card's numbers it must equal, given as an
// index for Value.
struct Bonus {
    RPGStatType stat;
    int letter;
};

// One row of the table. If `check` is set, it does all the work, and target, bonuses and untouched
// are not looked at. The rows list their values by position, so a new member belongs at the end.
struct Case {
    CardId id;
    Target target = Target::Hero;
    std::vector<Bonus> bonuses;
    /// Where it does more than lay modifiers, what the card does in its own way.
    std::function<void(CardId)> check;
    /// What it must pass by: a unit that the card does not name.
    std::optional<Target> untouched;
};

// The name is built from the card's id alone, and test names must be unique, so a card can have
// one row only.
std::string NameOf(const testing::TestParamInfo<Case>& info) {
    return fmt::format("card_{}", static_cast<int>(info.param.id));
}

// Runs one battle for each row of the table with that row's card equipped. The using lines are
// public so that the check functions, which stand outside the class, can steer the night and kill
// units.
class EveryCard : public BattleTest, public testing::WithParamInterface<Case> {
public:
    using BattleTest::BeginNight;
    using BattleTest::Kill;
    using BattleTest::WinNight;

    // May change the battle while it looks: a missing troop is spawned, and the game is stepped
    // until a wanted enemy appears. Buildings are only looked up, and the result is null when
    // there is none.
    static UnitPtr FindFor(Target target) {
        using enum Target;
        switch (target) {
        case Hero: return BattleManager::MainHero();
        case Melee: return Troop(MeleeTroop);
        case Ranged: return Troop(RangedTroop);
        case Tower: return FirstBuilding(BattleManager::TowerList[0]);
        case Castle: return BattleManager::MainBuilding();
        case House: return FirstBuilding(BattleManager::HouseList[0]);
        case Farm: return FirstBuilding(BattleManager::FarmList[0]);
        case Barrack: return FirstBuilding(BattleManager::Barrack[0]);
        case ArcheryRange: return FirstBuilding(BattleManager::AcheryRange[0]);
        // A plain enemy and a melee enemy are the same goblin; the two names let a row say whether
        // the kind matters.
        case Enemy:
        case MeleeEnemy: return EnemyOf(Goblin);
        case FlyingEnemy: return EnemyOf(Flyer);
        case RangedEnemy: return EnemyOf(Archer);
        }
        return nullptr;
    }

protected:
    static UnitPtr FirstBuilding(int id) {
        const BuildingList buildings = BuildingService::GetBuildings(id);
        return buildings.empty() ? nullptr : buildings.front();
    }

    // Prefers a troop already on the field and otherwise spawns one beside the hero, so a row does
    // not depend on which barracks the stage has built.
    static UnitPtr Troop(int id) {
        for (const CharacterPtr& troop : BattleManager::AllyList())
            if (troop->UnitId() == id)
                return troop;
        return BattleManager::SpawnAlly(id, BattleManager::MainHero()->Position() + engine::Vec2{2, 0});
    }

    // Enemies come in over time, so the game runs on until one with this id is there. If the wait
    // ends first, the result is null, which callers have to check.
    static UnitPtr EnemyOf(int id) {
        UnitPtr found;
        Game::StepUntil([&] {
            for (const CharacterPtr& enemy : BattleManager::EnemyList())
                if (enemy->UnitId() == id)
                    found = enemy;
            return found != nullptr;
        });
        return found;
    }

    static SpawnDataConfig WaveOf(int enemyId) {
        return {.enemies = {{.enemyId = enemyId, .enemyLevel = 1, .spawnNumber = 1, .indicatorTime = 0}}};
    }

    // The card is equipped before the battle starts, because the battle makes its cards from what
    // is equipped then. Equipping later would leave GetCardInGame with nothing to find.
    void SetUp() override {
        EquipAtStar(GetParam().id);
        // Stops here if EquipAtStar failed; its ASSERT could not end SetUp by itself.
        ASSERT_FALSE(HasFatalFailure());
        // Each wave brings a goblin, a flyer and an archer, so any enemy that a row names turns up
        // on the first night.
        const SpawnDataConfig wave{
            .enemies = {WaveOf(Goblin).enemies[0], WaveOf(Flyer).enemies[0], WaveOf(Archer).enemies[0]}};
        StartBattle(EveryKindStage, {wave, wave, wave});
        Game::Wait(1.6f);
    }
};

// The checks of the cards that act in their own way.

void PaysSilverAtTheStart(CardId id) {
    const float before = EconomyInGameService::GetCoin();
    // The card is run by hand between two readings of the purse, so that its payment can be
    // measured alone.
    CardService::GetCardInGame(id)->Execute();
    EXPECT_FLOAT_EQ(EconomyInGameService::GetCoin() - before, Value(id, 0));
}

/// Payouts of 4 silver: the bonus of `a` comes once they reach `b`.
std::function<void(CardId)> PaysForEachStepOf(engine::Event<float> payout) {
    // The event is captured by value, since the returned function is kept in the table and runs
    // long after this call has ended.
    return [payout](CardId id) {
        // One payout more than fits whole into `b`. If `b` were 10, this gives 10 / 4 + 1 = 3: two
        // payouts make 8 and bring nothing, and the third makes 12, passes the step and brings
        // `a`.
        const int payouts = static_cast<int>(Value(id, 1)) / 4 + 1;
        const float before = EconomyInGameService::GetCoin();
        for (int left = payouts; left > 1; --left)
            BattleBus().Emit(payout, 4.f);
        EXPECT_FLOAT_EQ(EconomyInGameService::GetCoin(), before) << "nothing before a whole step";
        BattleBus().Emit(payout, 4.f);
        EXPECT_FLOAT_EQ(EconomyInGameService::GetCoin() - before, Value(id, 0));
    };
}

// Builds the check for a card that raises a building's income by `a`. With `costs`, the card must
// also change the building's cost by `b`.
std::function<void(CardId)> RaisesIncome(Target target, bool costs) {
    return [target, costs](CardId id) {
        const UnitPtr building = EveryCard::FindFor(target);
        ASSERT_TRUE(building);
        EXPECT_EQ(CardBonus(building, Income), Value(id, 0));
        if (costs)
            EXPECT_EQ(CardBonus(building, BuildingCost), Value(id, 1));
        // The modifier alone is not enough: the card must also stand among the building's income
        // sources, which are gathered apart from its stats.
        bool pooled = false;
        for (const IncomeSourcePtr& entry : IncomeService::GetIncomeSourceContainer(building->GetUnit()))
            pooled = pooled || (entry->source && entry->source->GetSourceType() == SourceType::Card);
        EXPECT_TRUE(pooled) << "the income shown counts it";
    };
}

void DoublesEarlyIncome(CardId) {
    const float before = EconomyInGameService::GetCoin();
    // The events only report a payout and add no coins themselves, so the 5 + 7 = 12 that arrive
    // are the card's second share.
    BattleBus().Emit(Battle::Building::TotalHouseBuildIncome, 5.0f);
    BattleBus().Emit(Battle::Building::TotalFarmBuildIncome, 7.0f);
    EXPECT_FLOAT_EQ(EconomyInGameService::GetCoin() - before, 12) << "each payout counts twice on the first night";
}

void PaysForTheFallen(CardId id) {
    EveryCard::BeginNight();
    const float per = Value(id, 1);
    const float before = EconomyInGameService::GetCoin();
    // Twice `b` troops fall, which makes two whole steps of the card and earns 2 * `a`, or `c`
    // where that cap is lower.
    for (int fallen = 0; fallen < static_cast<int>(per) * 2; ++fallen) {
        const CharacterPtr troop = BattleManager::SpawnAlly(MeleeTroop, BattleManager::MainHero()->Position());
        Game::Step();
        EveryCard::Kill(troop);
        Game::Step();
    }
    EveryCard::WinNight();
    Game::Step(5);
    // Only a lower bound, as winning the night can bring in other silver too.
    EXPECT_GE(EconomyInGameService::GetCoin() - before, std::min(Value(id, 0) * 2, Value(id, 2)));
}

void TaxesTheCastle(CardId id) {
    EveryCard::BeginNight();
    EXPECT_EQ(CardBonus(BattleManager::MainBuilding(), Attack), Value(id, 0));
    EXPECT_EQ(CardBonus(BattleManager::MainBuilding(), AttackRange), Value(id, 1));
}

void DiscountsUntilBuilt(Target target) {
    const UnitPtr site = EveryCard::FindFor(target);
    ASSERT_TRUE(site);
    // The value is read without a test for its presence, so the card's modifier must already lie
    // on the site by day.
    EXPECT_LT(*CardBonus(site, BuildingCost), 0) << "the site is cheaper";
}

void DiscountsUpgradesAfterTheFirstBuild(CardId id) {
    const BuildingPtr tower = BuildingService::GetBuildings(BattleManager::TowerList[0]).front();
    EXPECT_FALSE(CardBonus(tower, BuildingCost)) << "the first build pays in full";
    // Stands in for a real build: the level is raised first, then the event is sent, so that a
    // listener already finds a tower of level 1.
    tower->buildingPack.level = 1;
    BattleBus().Emit(Battle::Building::BuildOrUpgradeSuccess, UnitPtr(tower));
    EXPECT_EQ(CardBonus(tower, BuildingCost), Value(id, 0));
    // The house has not been built, so it must still be at full price after the tower's event.
    const UnitPtr house = EveryCard::FindFor(Target::House);
    EXPECT_FALSE(CardBonus(house, BuildingCost));
}

void DiscountsOutpostsUntilItsWave(CardId id) {
    const UnitPtr tower = EveryCard::FindFor(Target::Tower);
    EXPECT_EQ(CardBonus(tower, BuildingCost), Value(id, 0));
    EXPECT_FALSE(CardBonus(EveryCard::FindFor(Target::House), BuildingCost));
}

void ArmsTheRich(CardId id) {
    // Adds enough for two steps of `b`, so that the bonus is not zero.
    EconomyInGameService::AddCoin(Value(id, 1) * 2);
    // Whole steps of `b` held, at most `c`: with `b` at 100, a purse of 250 gives 2 steps and
    // twice `a`. The purse is read before the night begins, when the bonus is laid.
    const float steps = std::min(std::floor(EconomyInGameService::GetCoin() / Value(id, 1)), Value(id, 2));
    EveryCard::BeginNight();
    EXPECT_NEAR(*CardBonus(BattleManager::MainHero(), Attack), Value(id, 0) * steps, 1e-5f);
}

void QuickensTheReturn(CardId id) {
    EveryCard::BeginNight();
    EXPECT_EQ(CardBonus(BattleManager::MainHero(), RespawnCooldown), Value(id, 0));
}

void CommandsByTroops(CardId id) {
    EveryCard::BeginNight();
    Game::Wait(0.5f);
    const float troops = static_cast<float>(BattleManager::AllyList().size());
    // An army of none still earns one share of `a`. Otherwise each troop adds `a` up to the cap
    // `c`: with `a` at 0.1 and `c` at 0.5, three troops give 0.3 and eight give 0.5.
    const float health = troops == 0 ? Value(id, 0) : std::min(Value(id, 0) * troops, Value(id, 2));
    EXPECT_NEAR(*CardBonus(BattleManager::MainHero(), Health), health, 1e-5f);
}

void HealsAroundTheHero(CardId) {
    EveryCard::BeginNight();
    Game::Step(2);
    // The hero stands nearest to himself, so it is he whom the ring mends first.
    const UnitPtr hero = BattleManager::MainHero();
    // Half his health is taken, which leaves him alive and with room to be healed.
    hero->HealthChange(-hero->MaxHealth() / 2);
    const float hurt = hero->CurrentHealth();
    EXPECT_TRUE(Game::StepUntil([&] { return hero->CurrentHealth() > hurt; }, 3)) << "the ring mends the hero";
}

/// The bases that reach troops and buildings together reach the buildings from the first day on.
void QuickensTowersFromTheFirstDay(CardId id) {
    EXPECT_EQ(CardBonus(EveryCard::FindFor(Target::Tower), ReductionAttackCooldown), Value(id, 0))
        << "on a building, attack speed shortens the wait between shots";
    EXPECT_FALSE(CardBonus(EveryCard::FindFor(Target::Tower), AttackSpeed));
}

/// Its attack and health reach melee troops and, on this base, every building from the first day; the spawn bonus
/// only the barracks.
void TrainsMeleeAndEveryBuilding(CardId id) {
    // The buildings are checked before BeginNight and the troops after it, as the card reaches
    // them at different times. The card's numbers run spawn bonus, attack, health, so attack is
    // letter 1 and health letter 2.
    const UnitPtr tower = EveryCard::FindFor(Target::Tower);
    EXPECT_EQ(CardBonus(tower, Attack), Value(id, 1));
    EXPECT_EQ(CardBonus(tower, Health), Value(id, 2));
    EXPECT_EQ(CardBonus(EveryCard::FindFor(Target::Barrack), BuildingSpawnBonus), Value(id, 0));
    EveryCard::BeginNight();
    EXPECT_EQ(CardBonus(EveryCard::FindFor(Target::Melee), Attack), Value(id, 1));
    EXPECT_EQ(CardBonus(EveryCard::FindFor(Target::Melee), Health), Value(id, 2));
    // Ranged troops are the counterexample: they fight beside the melee ones and must get nothing.
    EXPECT_FALSE(CardBonus(EveryCard::FindFor(Target::Ranged), Attack));
}

void ThinsTheWaves(CardId id) {
    EXPECT_FLOAT_EQ(EnemyService::PercentReduceEnemySpawn(), Value(id, 0));
}

// One row for each card tested. A card that only lays modifiers lists the unit, the stats with
// their letters and, where it helps, a unit to pass by. A card that acts otherwise leaves those
// empty and gives a function. Letters follow the card's own numbers, so {BuildingTargetCount, 3}
// expects `d`.
const std::vector<Case> cases = {
    {CardId::WeaponPractice, Target::Hero, {{Attack, 0}}},
    {CardId::LeatherArmor, Target::Hero, {{Health, 0}}},
    {CardId::SharpEdge, Target::Melee, {{Attack, 0}}, {}, Target::Ranged},
    {CardId::IronArrows, Target::Ranged, {{Attack, 0}}, {}, Target::Melee},
    {CardId::PowerTower, Target::Tower, {{Attack, 0}}, {}, Target::Castle},
    {CardId::CastleArcher, Target::Castle, {{Attack, 0}, {AttackRange, 1}}, {}, Target::Tower},
    {CardId::CombatTraining, Target::Hero, {{Attack, 0}, {Health, 1}}},
    {CardId::ArcherySkills, Target::Ranged, {{Attack, 0}, {AttackRange, 1}}, {}, Target::Melee},
    {CardId::CloseCombat, Target::Melee, {{MoveSpeed, 0}, {Health, 1}}, {}, Target::Ranged},
    {CardId::PropertyTax, {}, {}, PaysForEachStepOf(Battle::Building::TotalHouseBuildIncome)},
    {CardId::HarvestFestival, {}, {}, PaysForEachStepOf(Battle::Building::TotalFarmBuildIncome)},
    {CardId::WarSpirit, Target::Melee, {{Attack, 0}}},
    {CardId::HeavyArrows, Target::Castle, {{Attack, 0}}},
    {CardId::FatalBlows, Target::Melee, {{CritChance, 0}}},
    {CardId::Inheritance, {}, {}, PaysSilverAtTheStart},
    {CardId::Garrisons, {}, {}, [](CardId) { DiscountsUntilBuilt(Target::Barrack); }},
    {CardId::ShootingGround, {}, {}, [](CardId) { DiscountsUntilBuilt(Target::ArcheryRange); }},
    {CardId::CloudyDay, Target::FlyingEnemy, {{Attack, 0}}, {}, Target::MeleeEnemy},
    {CardId::MuddyGround, Target::Enemy, {{MoveSpeed, 0}}},
    {CardId::DamascusSteel, {}, {}, QuickensTowersFromTheFirstDay},
    {CardId::EliteCitizens, {}, {}, RaisesIncome(Target::House, true)},
    {CardId::BerryFields, {}, {}, RaisesIncome(Target::Farm, true)},
    {CardId::WoodBuilder, {}, {}, DiscountsUpgradesAfterTheFirstBuild},
    {CardId::HeavyRain, Target::Enemy, {{MoveSpeed, 0}}},
    {CardId::BrokenArrows, Target::RangedEnemy, {{Attack, 0}}, {}, Target::MeleeEnemy},
    {CardId::RustyArmor, Target::MeleeEnemy, {{Health, 0}}, {}, Target::RangedEnemy},
    {CardId::WealthyWarrior, {}, {}, ArmsTheRich},
    {CardId::MatyrTribute, {}, {}, PaysForTheFallen},
    {CardId::DivineIntervention, {}, {}, QuickensTheReturn},
    {CardId::HeftyTax, {}, {}, TaxesTheCastle},
    {CardId::MoraleBoost, {}, {}, DoublesEarlyIncome},
    {CardId::EarlyOutposts, {}, {}, DiscountsOutpostsUntilItsWave},
    {CardId::EnchantedAir, Target::Enemy, {{AttackSpeed, 0}}},
    {CardId::ForbiddenGate, {}, {}, ThinsTheWaves},
    {CardId::GladiatorTraining, {}, {}, TrainsMeleeAndEveryBuilding},
    {CardId::FortifiedCastle,
     Target::Castle,
     {{AttackRange, 0}, {Attack, 1}, {ReductionAttackCooldown, 2}, {BuildingTargetCount, 3}},
     {},
     Target::Tower},
    {CardId::HighCommander, {}, {}, CommandsByTroops},
    {CardId::ArcaneTowers,
     Target::Tower,
     {{AttackRange, 0}, {Attack, 1}, {ReductionAttackCooldown, 2}},
     {},
     Target::Castle},
    {CardId::RoyalVineyards, {}, {}, RaisesIncome(Target::Farm, false)},
    {CardId::FatefulBolts, Target::Ranged, {{AttackRange, 0}, {Attack, 1}, {AttackSpeed, 2}}, {}, Target::Melee},
    {CardId::FineCraftsmanship, {}, {}, HealsAroundTheHero},
};

// True for heroes, troops and enemies, whose bonuses are checked by night; buildings carry theirs
// by day. A new kind of unit in Target must be added here, or its row is checked before the night
// begins.
bool NeedsNight(Target target) {
    using enum Target;
    return target == Hero || target == Melee || target == Ranged || target == Enemy || target == FlyingEnemy ||
           target == RangedEnemy || target == MeleeEnemy;
}

TEST_P(EveryCard, DoesWhatItSaysToWhatItNames) {
    const Case& row = GetParam();
    ASSERT_TRUE(CardService::GetCardInGame(row.id)) << "the battle made the card";
    // Exactly one card source must exist. CardModifier goes by the type of the source alone, so a
    // second card could answer in this one's place.
    const auto sources = SourceService::GetSourceListWithType(SourceType::Card);
    ASSERT_TRUE(sources && sources->size() == 1) << "it is listed among the battle's sources";
    // A card with its own function ends the test here, and that function begins the night itself
    // if it needs one.
    if (row.check)
        return row.check(row.id);
    if (NeedsNight(row.target))
        BeginNight();
    // Looked up after the night has begun, because enemies are not there before.
    const UnitPtr unit = FindFor(row.target);
    ASSERT_TRUE(unit);
    for (const Bonus& bonus : row.bonuses) {
        const float value = Value(row.id, bonus.letter);
        // A zero in the table would make the comparison below say nothing about the card.
        ASSERT_NE(value, 0);
        EXPECT_EQ(CardBonus(unit, bonus.stat), value) << engine::EnumName(bonus.stat);
        // A missing modifier has already failed the line above; the guard merely keeps this one
        // from reading through null.
        if (const ModifierPtr modifier = CardModifier(unit, bonus.stat))
            EXPECT_EQ(modifier->Kind(), KindOfBonus(bonus.stat)) << engine::EnumName(bonus.stat);
    }
    // The first bonus alone is tried on the unit to pass by.
    if (row.untouched)
        EXPECT_FALSE(CardBonus(FindFor(*row.untouched), row.bonuses.front().stat))
            << "it passes by what it does not name";
}

INSTANTIATE_TEST_SUITE_P(Table, EveryCard, testing::ValuesIn(cases), NameOf);

} // namespace
} // namespace test
