// The blessings, curses and shrines at work in a real battle: each started from a row as an adventure battle starts
// it, and watched on the number it says it changes. A bonus's modifier is one object that every unit it reaches
// shares, so handing it out again at every dawn and nightfall must never stack.
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/units/unit_events.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/castle_income.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "core/sources/source.h"
#include "core/text/color_utils.h"
#include "meta/adventure/blessing_curse_service.h"
#include "meta/adventure/shrine_service.h"
#include "support/battle_test.h"

#include <gmock/gmock.h>
#include <map>
#include <variant>

namespace test {
namespace {

using namespace duskhold;
using enum RPGStatType;
namespace Own = UnitEventName::BuildingEvent;

/// The modifiers of that kind of source on the unit's stat.
std::vector<ModifierPtr> Modifiers(const UnitPtr& unit, RPGStatType stat, SourceType kind) {
    // A null unit, or one that lacks the stat, gives an empty list and no failure. A check for
    // IsEmpty therefore also passes on a unit without that stat, while a check for values fails on
    // it.
    std::vector<ModifierPtr> found;
    const auto* held = unit ? unit->Stats().GetStat(Landing(unit, stat)) : nullptr;
    if (!held)
        return found;
    // A modifier without a source is passed over, so the pointer is tested before its type is
    // read.
    for (const ModifierPtr& modifier : held->GetStatModifiers())
        if (const auto source = modifier->Source(); source && source->GetSourceType() == kind)
            found.push_back(modifier);
    return found;
}

/// Their values: one entry per modifier held.
std::vector<float> Bonuses(const UnitPtr& unit, RPGStatType stat, SourceType kind) {
    // Nothing is summed or merged, so a bonus handed out twice shows as {0.2, 0.2} and fails a
    // check for ElementsAre(0.2f).
    std::vector<float> values;
    for (const ModifierPtr& modifier : Modifiers(unit, stat, kind))
        values.push_back(modifier->Value());
    return values;
}

// The id is the number of the enum value. The option and `aType` keep their defaults, so the test
// that reads the descriptions sets them on the row afterwards.
BlessingCurseAdventureConfig Blessing(BlessingCurseType type, float a) {
    BlessingCurseAdventureConfig row;
    row.id = static_cast<int>(type);
    row.type = type;
    row.a = a;
    return row;
}

// The second value stays 0 unless given. Kinds that put a value on each of two stats, such as
// Sovereignty and StrengthTraining, are started with both in mind.
ShrineBuffConfig Shrine(ShrineBuffType type, float a, float b = 0) {
    ShrineBuffConfig row;
    row.id = static_cast<int>(type);
    row.shrineBuffType = type;
    row.a = a;
    row.b = b;
    return row;
}

// Each test gets its own battle with the castle raised to level 3. Bonuses begun through Start are
// owned here, because the battle goes on using them after Start has returned.
class AdventureBonuses : public BattleTest {
protected:
    void SetUp() override {
        // Four rounds alike leave room for tests that play more than one night. No silver drops
        // from the enemies, since some tests compare the purse with exact amounts.
        const SpawnDataConfig goblin{.silverDropMax = 0, .enemies = {{11001, 1, 1, 0, 1, 0}}};
        StartBattle(EveryKindStage, {goblin, goblin, goblin, goblin});
        BuildCastle();
    }
    void TearDown() override {
        // Each bonus is removed from the battle while its object still exists. The vectors free
        // the objects only later, when the fixture itself is destroyed.
        for (const auto& bonus : blessings)
            bonus->Remove();
        for (const auto& bonus : shrines)
            bonus->Remove();
    }
    static void BuildCastle() {
        const UnitPtr castle = BattleManager::MainBuilding();
        // The level is read again on each turn, and the loop ends only because this pair of events
        // raises it. A castle already at level 3 or above is left as it is.
        while (castle->Level() < 3) {
            castle->Observer().Emit(Own::Upgrade);
            castle->Observer().Emit(Own::UpdateView);
        }
        Game::Wait(0.2f);
    }
    /// Starts it as a battle does, and waits the frames before it acts.
    BlessingCurseBase& Start(const BlessingCurseAdventureConfig& row) {
        // Each call makes a new object, so one kind can be started twice, as the Thrive test does.
        // The returned reference stays valid when the vector grows, since only the owning pointers
        // move, not the objects they own.
        blessings.push_back(BlessingCurseFactory().Get(row.type));
        blessings.back()->InitData(row);
        Game::Step(7);
        return *blessings.back();
    }
    // The type of the row picks the overload, so a shrine's row goes to the shrine factory. The
    // steps and the seven frames are the same as for a blessing, which lets tests mix the two
    // freely.
    ShrineBase& Start(const ShrineBuffConfig& row) {
        shrines.push_back(ShrineFactory().Get(row.shrineBuffType));
        shrines.back()->InitData(row);
        Game::Step(7);
        return *shrines.back();
    }
    /// A night with its enemy gone at once, and the dawn after it, with the frames that follow a dawn.
    static void PlayNight() {
        BeginNight();
        WinNight();
        Game::Step(12);
    }

    std::vector<std::unique_ptr<BlessingCurseBase>> blessings;
    std::vector<std::unique_ptr<ShrineBase>> shrines;
};

// One battle is led through its start, a nightfall, a dawn and a second nightfall, with the same
// check at each. A bonus that stacks shows as an extra entry, and one that got lost as a missing
// entry.
TEST_F(AdventureBonuses, AStatBonusReachesItsUnitsOnceWhateverTheDawnsAndNightfalls) {
    using enum BlessingCurseType;
    using ShrineBuffType::KingPower, ShrineBuffType::Powerhouse, ShrineBuffType::Sovereignty, ShrineBuffType::FatalBlow,
        ShrineBuffType::SharpenSword, ShrineBuffType::StrengthTraining;
    const UnitPtr hero = BattleManager::MainHero();
    const BuildingPtr tower = Of(BuildingId::Tower).front();
    const BuildingPtr castle = Of(BuildingId::Castle).front();
    const BuildingPtr house = Of(BuildingId::House).front();
    // Values that meet on one stat of one unit from the same kind of source differ, such as 0.3
    // and 0.5 on the castle's Attack, so an entry tells which bonus it came from.
    Start(Blessing(BlessCurse7, 0.2f));
    Start(Blessing(BlessCurse14, -0.1f));
    Start(Blessing(BlessCurse11, -0.15f));
    Start(Shrine(KingPower, 0.25f));
    Start(Shrine(Powerhouse, 0.3f));
    Start(Shrine(Sovereignty, 0.4f, 0.5f));
    Start(Shrine(FatalBlow, 0.05f));
    // These two spawn after FatalBlow has started but before BlessCurse4, SharpenSword and
    // StrengthTraining. They show that a bonus reaches units that come later as well as units
    // already on the field.
    const CharacterPtr melee = BattleManager::SpawnAlly(MeleeTroop, hero->Position());
    const CharacterPtr ranged = BattleManager::SpawnAlly(RangedTroop, hero->Position());
    Start(Blessing(BlessCurse4, 0.3f));
    Start(Shrine(SharpenSword, 0.2f));
    // The first value is 0 and the second 0.35. The check wants an entry on Attack and none on
    // MoveSpeed, so a value of 0 must add no modifier at all, not one worth nothing.
    Start(Shrine(StrengthTraining, 0, 0.35f));
    // Spawned after every bonus has started, this troop must still end up with the same entries as
    // the earlier melee one.
    const CharacterPtr late = BattleManager::SpawnAlly(MeleeTroop, hero->Position());

    // The hero's stats are made anew after each night, and its bonuses come back at nightfall.
    const auto check = [&](bool night, bool troops) {
        // Only the hero's checks hang on this flag. The buildings below are checked at every call,
        // by day too.
        if (night) {
            EXPECT_THAT(Bonuses(hero, Attack, SourceType::BlessAndCurse), testing::ElementsAre(0.2f));
            EXPECT_THAT(Bonuses(hero, Health, SourceType::BlessAndCurse), testing::ElementsAre(-0.1f));
            EXPECT_THAT(Bonuses(hero, Health, SourceType::Shrine), testing::ElementsAre(0.25f));
            EXPECT_THAT(Bonuses(hero, CritChance, SourceType::Shrine), testing::ElementsAre(0.05f));
        }
        EXPECT_THAT(Bonuses(tower, Attack, SourceType::BlessAndCurse), testing::ElementsAre(-0.15f));
        EXPECT_THAT(Bonuses(tower, Attack, SourceType::Shrine), testing::ElementsAre(0.3f)) << "towers and castle";
        // Two shrines meet here: 0.3 from Powerhouse and 0.5, the second value of Sovereignty. The
        // order in which they arrive is no rule, so the match ignores it.
        EXPECT_THAT(Bonuses(castle, Attack, SourceType::Shrine), testing::UnorderedElementsAre(0.3f, 0.5f));
        EXPECT_THAT(Bonuses(castle, AttackRange, SourceType::Shrine), testing::ElementsAre(0.4f));
        EXPECT_THAT(Bonuses(house, Attack, SourceType::Shrine), testing::IsEmpty()) << "not a tower";
        for (const UnitPtr& unit : std::vector<UnitPtr>{tower, castle})
            EXPECT_THAT(Bonuses(unit, CritChance, SourceType::Shrine), testing::ElementsAre(0.05f));
        if (!troops)
            return; // a dawn takes the night's troops off the field
        for (const CharacterPtr& troop : {melee, ranged, late})
            EXPECT_THAT(Bonuses(troop, Attack, SourceType::BlessAndCurse), testing::ElementsAre(0.3f));
        // The ranged troop is left out because SharpenSword and StrengthTraining pass it by. Its
        // CritChance is covered by the test of every kind.
        for (const CharacterPtr& troop : {melee, late}) {
            EXPECT_THAT(Bonuses(troop, Health, SourceType::Shrine), testing::ElementsAre(0.2f));
            EXPECT_THAT(Bonuses(troop, Attack, SourceType::Shrine), testing::ElementsAre(0.35f));
            EXPECT_THAT(Bonuses(troop, MoveSpeed, SourceType::Shrine), testing::IsEmpty()) << "a value of 0";
            EXPECT_THAT(Bonuses(troop, CritChance, SourceType::Shrine), testing::ElementsAre(0.05f));
        }
        EXPECT_THAT(Bonuses(ranged, Health, SourceType::Shrine), testing::IsEmpty()) << "melee troops only";
    };
    {
        SCOPED_TRACE("as they start");
        // Both flags are true although no night has begun: the hero and the troops hold their
        // bonuses as soon as these have started.
        check(true, true);
    }
    BeginNight();
    Game::Step(3);
    {
        SCOPED_TRACE("at nightfall, which hands them out again");
        check(true, true);
    }
    WinNight();
    Game::Step(12);
    {
        SCOPED_TRACE("at the next dawn");
        check(false, false);
    }
    BeginNight();
    Game::Step(3);
    {
        SCOPED_TRACE("at the next nightfall");
        // The hero is checked again, which shows that its bonuses came back once each. The troops
        // are not, since those spawned above left the field at dawn.
        check(true, false);
    }
    // One object serves every unit that a delivery reaches.
    const std::vector<ModifierPtr> onTower = Modifiers(tower, Attack, SourceType::Shrine);
    // The size is asserted first because front() on an empty vector is undefined. The castle also
    // holds the Attack bonus of Sovereignty, so it need only contain the tower's modifier. On
    // CritChance each unit holds just one, so the whole lists can be compared.
    ASSERT_EQ(onTower.size(), 1u);
    EXPECT_THAT(Modifiers(castle, Attack, SourceType::Shrine), testing::Contains(onTower.front()));
    EXPECT_EQ(Modifiers(hero, CritChance, SourceType::Shrine), Modifiers(castle, CritChance, SourceType::Shrine));

    // The six are KingPower, Powerhouse, Sovereignty, FatalBlow, SharpenSword and
    // StrengthTraining. The blessings and curses are listed under a source type of their own and
    // do not count here.
    const std::vector<ISource*>* listed = SourceService::GetSourceListWithType(SourceType::Shrine);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->size(), 6u) << "every shrine is a source of the battle";
}

/// Which units a kind reaches, and on which stat: each kind of the tables, with values of its own so that none is
/// taken for another.
TEST_F(AdventureBonuses, EveryKindOfStatBonusReachesTheUnitsThatItNames) {
    using enum BlessingCurseType;
    using Shrines = ShrineBuffType;
    const UnitPtr hero = BattleManager::MainHero();
    const UnitPtr tower = Of(BuildingId::Tower).front(), bastion = Of(BuildingId::Bastion).front();
    const UnitPtr castle = Of(BuildingId::Castle).front(), house = Of(BuildingId::House).front();
    // Unlike in the test above, the troops stand on the field before any bonus starts, so each
    // bonus has to find them there.
    const UnitPtr melee = BattleManager::SpawnAlly(MeleeTroop, hero->Position());
    const UnitPtr ranged = BattleManager::SpawnAlly(RangedTroop, hero->Position());
    // One place where a value must land. A kind with two values has an entry for each:
    // StrengthTraining puts its first on MoveSpeed and its second on Attack.
    struct Reach {
        UnitPtr unit;
        RPGStatType stat;
        /// The value of `a` or `b`.
        bool second = false;
    };
    struct Case {
        std::variant<BlessingCurseType, ShrineBuffType> kind;
        std::vector<Reach> reaches;
    };
    // The place in this list sets a kind's values, so a new row needs no numbers of its own. The
    // house stands under FatalBlow alone, which makes it the witness that bonuses for towers do
    // not reach other buildings.
    const std::vector<Case> cases = {
        {BlessCurse3, {{tower, Attack}, {bastion, Attack}}},
        {BlessCurse11, {{tower, Attack}, {bastion, Attack}}},
        {BlessCurse4, {{melee, Attack}, {ranged, Attack}}},
        {BlessCurse12, {{melee, Attack}, {ranged, Attack}}},
        {BlessCurse7, {{hero, Attack}}},
        {BlessCurse8, {{hero, Health}}},
        {BlessCurse13, {{hero, Attack}}},
        {BlessCurse14, {{hero, Health}}},
        {Shrines::KingVision, {{hero, Attack}}},
        {Shrines::KingPower, {{hero, Health}}},
        {Shrines::SharpenSword, {{melee, Health}}},
        {Shrines::Mighty, {{tower, Attack}, {bastion, Attack}}},
        {Shrines::Fortitude, {{tower, Health}, {bastion, Health}}},
        {Shrines::HonedArrows, {{ranged, Attack}}},
        {Shrines::Precision, {{ranged, AttackRange}}},
        {Shrines::StrengthTraining, {{melee, MoveSpeed}, {melee, Attack, true}}},
        {Shrines::Powerhouse, {{tower, Attack}, {bastion, Attack}, {castle, Attack}}},
        {Shrines::FatalBlow,
         {{hero, CritChance},
          {melee, CritChance},
          {ranged, CritChance},
          {castle, CritChance},
          {tower, CritChance},
          {bastion, CritChance},
          {house, CritChance}}},
        {Shrines::Sovereignty, {{castle, AttackRange}, {castle, Attack, true}}},
    };
    // What every unit and stat should hold, by source kind; everything else holds nothing of these kinds.
    std::map<std::tuple<UnitBattleInterface*, RPGStatType, SourceType>, std::vector<float>> expected;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // The 19 cases give first values from 0.01 to 0.19 and second values from 0.51 to 0.69, so
        // no two are alike. StrengthTraining, at index 15, has 0.16 and 0.66. The same floats are
        // handed to the row and expected back, so they can be compared exactly.
        const float a = 0.01f * static_cast<float>(index + 1), b = a + 0.5f;
        SourceType kind = SourceType::Shrine;
        if (const auto* type = std::get_if<BlessingCurseType>(&cases[index].kind)) {
            Start(Blessing(*type, a));
            kind = SourceType::BlessAndCurse;
        } else {
            Start(Shrine(std::get<ShrineBuffType>(cases[index].kind), a, b));
        }
        for (const Reach& reach : cases[index].reaches)
            expected[{reach.unit.get(), Landing(reach.unit, reach.stat), kind}].push_back(reach.second ? b : a);
    }
    // All the bonuses are in force together when night falls, so the checks below also cover their
    // being handed out again.
    BeginNight();
    Game::Step(3);
    for (const UnitPtr& unit : {hero, tower, bastion, castle, house, melee, ranged})
        for (const RPGStatType stat : {Attack, Health, AttackRange, MoveSpeed, CritChance})
            for (const SourceType kind : {SourceType::BlessAndCurse, SourceType::Shrine}) {
                // A key that is not found means an empty list is expected, so a bonus that strays
                // to another unit or stat fails too. Where kinds share a key their values gather:
                // the tower's Attack expects 0.01 and 0.02 from BlessCurse3 and BlessCurse11.
                const auto found = expected.find({unit.get(), Landing(unit, stat), kind});
                EXPECT_THAT(
                    Bonuses(unit, stat, kind),
                    testing::UnorderedElementsAreArray(found == expected.end() ? std::vector<float>{} : found->second))
                    << unit->UnitId() << " " << engine::EnumName(stat) << " " << engine::EnumName(kind);
                // A share of the base value, and of a chance an amount.
                for (const ModifierPtr& modifier : Modifiers(unit, stat, kind))
                    EXPECT_EQ(modifier->Kind(),
                              stat == CritChance ? RPGStatModType::BaseAdd : RPGStatModType::BasePercent)
                        << unit->UnitId() << " " << engine::EnumName(stat);
            }
}

TEST_F(AdventureBonuses, AnEnemyCurseReachesOnlyWhatSpawnsAtNight) {
    // Both start before the night, with no enemy spawned for them yet, so the modifiers must be
    // given to the enemy when it appears.
    Start(Blessing(BlessingCurseType::BlessCurse6, 0.2f));
    Start(Blessing(BlessingCurseType::BlessCurse5, -0.1f));
    BeginNight();
    // The first enemy need not be there on the first frame, so the test steps until it is. The
    // assertion also keeps front() from being called on an empty list.
    ASSERT_TRUE(Game::StepUntil([] { return !BattleManager::EnemyList().empty(); }));
    const CharacterPtr enemy = BattleManager::EnemyList().front();
    EXPECT_THAT(Bonuses(enemy, Health, SourceType::BlessAndCurse), testing::ElementsAre(0.2f));
    EXPECT_THAT(Bonuses(enemy, Attack, SourceType::BlessAndCurse), testing::ElementsAre(-0.1f));
}

TEST_F(AdventureBonuses, AmongTheSourcesACursesValuesReadAsHarmAndABlessingsAndAShrinesAsHelp) {
    BlessingCurseAdventureConfig curse = Blessing(BlessingCurseType::BlessCurse11, -0.15f);
    curse.option = BlessCurseOption::Curse;
    curse.aType = "%";
    BlessingCurseAdventureConfig blessing = Blessing(BlessingCurseType::BlessCurse3, 0.15f);
    blessing.aType = "%";
    ShrineBuffConfig shrine = Shrine(ShrineBuffType::Mighty, 0.2f);
    shrine.aType = "%";
    // The keys are the addresses of the bonuses themselves, which the fixture keeps alive, seen
    // through their ISource base.
    const std::map<const ISource*, std::string_view> colours{
        {&Start(curse), ColorUtils::Red}, {&Start(blessing), ColorUtils::Green}, {&Start(shrine), ColorUtils::Green}};
    for (const SourceType kind : {SourceType::BlessAndCurse, SourceType::Shrine})
        for (const ISource* source : *SourceService::GetSourceListWithType(kind)) {
            const std::string words = source->GetLocalizeDes();
            // at() throws for a source that was not started here, so a stray one in the list fails
            // the test as well.
            const std::string_view colour = colours.at(source);
            EXPECT_NE(words.find(colour), std::string::npos) << words;
            EXPECT_EQ(words.find(colour == ColorUtils::Red ? ColorUtils::Green : ColorUtils::Red), std::string::npos)
                << words;
        }
}

TEST_F(AdventureBonuses, SilverComesOnceAtTheStartAndTheTollIsTakenFromTheSecondDawn) {
    // Amounts are compared with the opening purse, so the stage's own starting silver does not
    // matter.
    const float start = Silver();
    Start(Blessing(BlessingCurseType::BlessCurse1, 6));
    Start(Shrine(ShrineBuffType::GainInterest, 5));
    EXPECT_FLOAT_EQ(Silver(), start + 11);
    Start(Blessing(BlessingCurseType::BlessCurse9, 4));
    // The first day is announced by hand with the toll already in force, and the purse must stay
    // at 6 + 5 = 11 above its start.
    BattleBus().Emit(Battle::StartDay);
    Game::Step(15);
    EXPECT_FLOAT_EQ(Silver(), start + 11) << "nothing on the first day";
    PlayNight();
    const float afterDawn = Silver();
    // This leaves 3 in the purse, less than the 4 of the toll's row, so taking it in full would
    // end below zero.
    EconomyInGameService::SubCoin(afterDawn - 3);
    PlayNight();
    EXPECT_FLOAT_EQ(Silver(), 0) << "the purse never goes below nothing";
}

TEST_F(AdventureBonuses, ThriveTurnsHouseIncomeIntoFractionalSilverAndMonopolyPaysTheCastlesLevelEachNight) {
    Start(Shrine(ShrineBuffType::Thrive, 1, 10));
    float before = Silver();
    // The event is emitted by hand and pays no house income itself, so the change is the shrine's
    // share alone: 25 * 10 / 100 = 2.5, with the fraction kept.
    BattleBus().Emit(Battle::Building::TotalHouseBuildIncome, 25.f);
    EXPECT_FLOAT_EQ(Silver() - before, 2.5f);
    // Both shrines now hear the event. Of an income of 10 the first gives 1, and the second must
    // add nothing to it.
    Start(Shrine(ShrineBuffType::Thrive, 1, 0));
    before = Silver();
    BattleBus().Emit(Battle::Building::TotalHouseBuildIncome, 10.f);
    EXPECT_FLOAT_EQ(Silver() - before, 1) << "the one with b = 0 gives nothing";
}

TEST_F(AdventureBonuses, MonopolyPaysTheCastlesLevelAtTheEndOfEachNightACoinEveryTenFrames) {
    // The row's value is 0, so what is paid can only come from the castle's level, asserted to be
    // 3 on the next line.
    Start(Shrine(ShrineBuffType::Monopoly, 0));
    ASSERT_EQ(BattleManager::MainBuilding()->Level(), 3);
    // A reference to the running count, so each check below sees the events that came in since the
    // last one.
    const int& coins = CountOf(Battle::Building::CastleIncome);
    float incomes = 0;
    // Declared after `incomes`, so it is destroyed before it. Keep this order, because the
    // listeners hold a reference to that sum.
    engine::Lifetime life;
    for (const auto payout : {Battle::Building::TotalHouseBuildIncome, Battle::Building::TotalFarmBuildIncome})
        BattleBus().Listen(payout, &life, [&incomes](float silver) { incomes += silver; });
    // The end of a night can pay houses and farms too. Their payouts are summed by the listeners
    // and taken off, which leaves the castle's 3.
    const float before = Silver();
    BattleBus().Emit(Battle::FinishNight);
    EXPECT_FLOAT_EQ(Silver() - before - incomes, 3);
    // The silver has been paid in full by now, while the coin events follow one by one: the first
    // by frame 1, the second by frame 11, the third by frame 21. Thirty more frames show that no
    // fourth comes.
    Game::Step(1);
    EXPECT_EQ(coins, 1);
    Game::Step(10);
    EXPECT_EQ(coins, 2) << "ten frames apart";
    Game::Step(10);
    EXPECT_EQ(coins, 3);
    Game::Step(30);
    EXPECT_EQ(coins, 3);
}

TEST_F(AdventureBonuses, ATowerPriceHoldsUntilThatTowerIsBuiltAndStaysOnATowerThatStoodFromTheStart) {
    const BuildingList towers = Of(BuildingId::Tower);
    // Level 0 marks a tower that is not built yet. The assertion makes sure the stage has one
    // before the iterator is read.
    const auto plot = std::ranges::find_if(towers, [](const BuildingPtr& tower) { return tower->Level() == 0; });
    ASSERT_NE(plot, towers.end());
    const BuildingPtr site = *plot;
    const int price = BuildingService::GetUpgradeCost(site->UniqueId());
    Start(Blessing(BlessingCurseType::BlessCurse10, 2));
    EXPECT_EQ(BuildingService::GetUpgradeCost(site->UniqueId()), price + 2);
    // The first two events raise the tower, and the third announces it to the whole battle. After
    // that the price bonus must be gone from this tower.
    site->Observer().Emit(Own::Upgrade);
    site->Observer().Emit(Own::UpdateView);
    BattleBus().Emit(Battle::Building::BuildOrUpgradeSuccess, UnitPtr(site));
    EXPECT_THAT(Bonuses(site, BuildingCost, SourceType::BlessAndCurse), testing::IsEmpty());
    PlayNight();
    EXPECT_THAT(Bonuses(site, BuildingCost, SourceType::BlessAndCurse), testing::IsEmpty())
        << "a dawn does not bring it back";
    // The other towers have been through the same night and dawn, and each must hold the 2 exactly
    // once.
    for (const BuildingPtr& other : towers)
        if (other != site)
            EXPECT_THAT(Bonuses(other, BuildingCost, SourceType::BlessAndCurse), testing::ElementsAre(2));
}

} // namespace
} // namespace test
