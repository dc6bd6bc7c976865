// Every story in a real battle: each row takes one story with the values that the shipped tables give its free
// option, and watches the number of the battle that the story says it changes: the silver, an income, a building's
// price or level, a stat of the hero, the troops, the buildings or the enemies, the allies that come, the towers that
// rise, and what the hazards do to whoever walks into them.

#include <fmt/format.h>

#include "battle/allies/troops/special_troops.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect_manager.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/silver/income_service.h"
#include "battle/story/story_base.h"
#include "battle/story/story_buffs.h"
#include "battle/story/story_logic.h"
#include "core/sources/source.h"
#include "engine/scene/scene.h"
#include "support/battle_test.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace duskhold;
using enum RPGStatType;
namespace Own = UnitEventName::BuildingEvent;

/// What each won wave pays.
constexpr float WaveSilver = 10;
// The full size of a wave, from which ThinsTheWaves works out how many should still come.
constexpr int WaveGoblins = 10;

/// A value of the kind's free row, as the story table of the first land hands it out.
float Value(StoryType kind, char letter = 'a') {
    // A kind without a free row gives a default row instead of failing here.
    const StorySubSubConfig row = Battlefield::StoryRow(kind, PickStoryType::Free, 0).value_or(StorySubSubConfig{});
    const float values[] = {row.aStat, row.bStat, row.cStat, row.dStat, row.eStat};
    // The letter must be from 'a' to 'e', as it is turned into an index: 'c' - 'a' is 2, which is
    // cStat.
    return values[letter - 'a'];
}

/// Raises the building to `level` as a paid build would, without the silver.
void RaiseTo(const BuildingPtr& building, int level) {
    // Nothing happens to a building that already has the level or a higher one, so a second call
    // is harmless. The loop relies on Upgrade raising the level.
    while (building->Level() < level) {
        building->Observer().Emit(Own::Upgrade);
        building->Observer().Emit(Own::UpdateView);
    }
}

int Price(const BuildingPtr& building) {
    // The price is looked up by the id in the battle, not by the kind, so two houses can cost
    // different amounts.
    return BuildingService::GetUpgradeCost(building->UniqueId());
}

int CountAt(int id, int level) {
    // Level 0 is a plot where nothing is built yet, so CountAt(id, 0) counts the free plots.
    return static_cast<int>(
        std::ranges::count_if(Of(id), [level](const BuildingPtr& b) { return b->Level() == level; }));
}

std::vector<CharacterPtr> AlliesOf(int id) {
    // The result is a list of its own, so callers can keep it while allies come and fall.
    std::vector<CharacterPtr> allies;
    std::ranges::copy_if(BattleManager::AllyList(), std::back_inserter(allies),
                         [id](const CharacterPtr& ally) { return ally->UnitId() == id; });
    return allies;
}

/// The value of a story's modifier on that stat of the unit, or nothing.
std::optional<float> StoryBonus(const UnitPtr& unit, RPGStatType stat) {
    // Landing picks the stat to read, here and in StatOf, so that both look at the same one for a
    // given unit.
    const auto* held = unit ? unit->Stats().GetStat(Landing(unit, stat)) : nullptr;
    // A null unit, a stat that the unit does not hold and a stat without a story modifier all end
    // in the same empty result.
    if (!held)
        return std::nullopt;
    // Modifiers without a source are passed over, and the first one from a story is returned. That
    // is enough because a test takes a single story.
    for (const ModifierPtr& modifier : held->GetStatModifiers())
        if (const auto source = modifier->Source(); source && source->GetSourceType() == SourceType::Story)
            return modifier->Value();
    return std::nullopt;
}

float StatOf(const UnitPtr& unit, RPGStatType stat) {
    return unit->GetStat(Landing(unit, stat));
}

/// The silver that the battle pays from now on, told apart: won waves, incomes, and the rest, which is the story's.
class Ledger {
public:
    // The starting silver is read on construction, so a ledger has to be made before the payments
    // it should tell apart.
    Ledger() : start(Silver()) {
        // The listeners capture `this`, so a ledger must stay where it was made while they are
        // alive. They are bound to `life`, which is its own member.
        BattleBus().Listen(Battle::AddCoinWinWave, &life, [this](float silver) { waves += silver; });
        for (const auto payout : {Battle::Building::TotalHouseBuildIncome, Battle::Building::TotalFarmBuildIncome})
            BattleBus().Listen(payout, &life, [this](float silver) { incomes += silver; });
    }
    // What the purse gained, less what the events account for: from 100 to 130 with a wave of 10
    // and incomes of 5 leaves 15 for the story.
    float StoryPaid() const { return Silver() - start - waves - incomes; }
    float Waves() const { return waves; }

private:
    float start;
    float waves = 0;
    float incomes = 0;
    engine::Lifetime life;
};

/// Counts the troops of that kind that come out from now on.
std::shared_ptr<int> SpawnsOf(int id, engine::Lifetime& life) {
    // The count is shared between the caller and the listener, so it stays valid for whichever of
    // them lasts longer.
    const auto count = std::make_shared<int>();
    // The comparison adds 1 for a troop of the kind and 0 for another. Spawns from before this
    // call are not counted.
    BattleBus().Listen(Battle::TroopsSpawn, &life,
                       [count, id](const UnitPtr& troop) { *count += troop->UnitId() == id; });
    return count;
}

// Declared ahead because the two need each other: a Case holds a function that takes an
// EveryStory, and EveryStory takes a Case as its parameter.
class EveryStory;

// One row of the table: the story to take and the check that takes it and watches its effect. The
// check does the picking itself, as many need readings from before it.
struct Case {
    StoryType kind;
    std::function<void(EveryStory&)> check;
};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    // The number of the kind keeps the name to letters, digits and underscores, which GoogleTest
    // requires.
    return fmt::format("story_{}", static_cast<int>(info.param.kind));
}

/// A battle on the stage where every kind of building stands, whose waves of goblins come at once and pay the same.
class StoryBattle : public BattleTest {
public:
    using BattleTest::BeginNight;
    using BattleTest::CountOf;
    using BattleTest::Kill;
    using BattleTest::WinNight;

    /// Takes the story of the kind, as its card would give it, from the storyteller at the first of the map's places
    /// for one.
    void Pick(StoryType kind) {
        // The story is kept so that tests can ask it for its description or its modifier after the
        // pick.
        story = Battlefield::TakeStory(kind);
        ASSERT_TRUE(story) << "the registry makes the kind, and the land offers it";
    }

    void BuildCastle() {
        const UnitPtr castle = BattleManager::MainBuilding();
        // The castle is raised from level 0 to 1 and no further, so calling this again leaves its
        // level alone. Checks that raise other buildings call it first.
        if (castle->Level() == 0) {
            castle->Observer().Emit(Own::Upgrade);
            castle->Observer().Emit(Own::UpdateView);
        }
        Game::Wait(0.2f);
    }

    /// A night whose goblins all fall as they come, and the dawn after it.
    void PlayNight() {
        BeginNight();
        WinNight();
        // Pay and other effects of the dawn come some time after the win, and callers read their
        // ledger as soon as this returns.
        Game::Wait(5);
    }

    /// Until the battle ends.
    StoryBase* story = nullptr;

protected:
    void SetUp() override {
        // The waves are all alike, so a difference in silver or goblins between two nights comes
        // from the story and not from the wave.
        const SpawnDataConfig wave{.silverDropMax = WaveSilver,
                                   .enemies = {{.enemyId = Goblin, .enemyLevel = 1, .spawnNumber = WaveGoblins}}};
        StartBattle(EveryKindStage, {wave, wave, wave, wave, wave});
        Game::Wait(1.6f);
    }
};

class EveryStory : public StoryBattle, public testing::WithParamInterface<Case> {
public:
    // These are public because the checks are free functions that get the fixture by reference.
    StoryType Kind() const { return GetParam().kind; }
    float A() const { return Value(Kind()); }
    float B() const { return Value(Kind(), 'b'); }
    // This hides the base's Pick(StoryType), so a check cannot take another kind than its row's by
    // mistake.
    void Pick() { StoryBattle::Pick(Kind()); }
};

// Silver and income.

void PaysAtOnce(EveryStory& t) {
    const float before = Silver();
    t.Pick();
    // Nothing steps the battle between the pick and this reading, so the silver has to come within
    // the pick itself.
    EXPECT_FLOAT_EQ(Silver() - before, t.A());
}

void PaysEveryDawn(EveryStory& t) {
    t.Pick();
    for (int night = 0; night < 2; ++night) {
        // A new ledger for each night, so the second dawn must pay a by itself and not just bring
        // the sum to a.
        const Ledger ledger;
        t.PlayNight();
        EXPECT_FLOAT_EQ(ledger.StoryPaid(), t.A()) << "dawn " << night + 1;
    }
}

void PaysTheNextWaveOver(EveryStory& t) {
    t.Pick();
    const Ledger first;
    t.PlayNight();
    // The wave's own 10 is already in the ledger's waves, so the story's part is what goes beyond
    // it: with an a of 3 it is 2 * 10 = 20.
    EXPECT_FLOAT_EQ(first.StoryPaid(), (t.A() - 1) * WaveSilver);
    const Ledger second;
    t.PlayNight();
    EXPECT_FLOAT_EQ(second.StoryPaid(), 0) << "once in the battle";
}

std::function<void(EveryStory&)> PaysTheIncomeOver(int kind, engine::Event<float> payout) {
    return [kind, payout](EveryStory& t) {
        t.BuildCastle();
        // The building is raised to level 1 first, so that it has an income to show before the
        // story is taken.
        const BuildingPtr building = Of(kind).front();
        RaiseTo(building, 1);
        const float shown = BuildingService::GetIncomeDisplay(*building);
        t.Pick();
        EXPECT_FLOAT_EQ(BuildingService::GetIncomeDisplay(*building), shown * 2) << "the income shown counts it";
        const float before = Silver();
        // The payouts are emitted by hand, and the event alone adds no silver here, so what
        // arrives is the story's extra. It must cover both: with an a of 2, 5 + 7 brings 12 more.
        BattleBus().Emit(payout, 5.f);
        BattleBus().Emit(payout, 7.f);
        EXPECT_FLOAT_EQ(Silver() - before, 12 * (t.A() - 1));
        // The bonus must outlast several payouts of one dawn, so it runs out with time and not at
        // the first payout. This wait takes the test past its end.
        Game::Wait(4.5f);
        const float spent = Silver();
        BattleBus().Emit(payout, 5.f);
        EXPECT_FLOAT_EQ(Silver(), spent) << "spent after one dawn";
        EXPECT_FLOAT_EQ(BuildingService::GetIncomeDisplay(*building), shown);
    };
}

/// a now, no wave silver for b nights, and with `everyNight` a after every night too.
std::function<void(EveryStory&)> LendsAgainstTheWaves(bool everyNight) {
    return [everyNight](EveryStory& t) {
        const float before = Silver();
        t.Pick();
        EXPECT_FLOAT_EQ(Silver() - before, t.A());
        // One night more than b is played to see the waves pay again: with a b of 2, nights 1 and
        // 2 pay 0 and night 3 pays WaveSilver.
        for (int night = 1; night <= static_cast<int>(t.B()) + 1; ++night) {
            // Made after the pick, so the silver that was lent at once is not counted with the
            // first night.
            const Ledger ledger;
            t.PlayNight();
            const bool lent = night <= static_cast<int>(t.B());
            EXPECT_FLOAT_EQ(ledger.StoryPaid(), everyNight ? t.A() : 0) << "night " << night;
            EXPECT_FLOAT_EQ(ledger.Waves(), lent ? 0 : WaveSilver) << "the wave of night " << night;
        }
    };
}

// Buildings.

/// Raises a buildings of the kind from level 1 to 2 for free, and no more.
std::function<void(EveryStory&)> RaisesForFree(int kind) {
    return [kind](EveryStory& t) {
        t.BuildCastle();
        // One building more than a is prepared, if the map has that many, to show that the story
        // stops at a. With an a of 1 and four houses, two stand at level 1 and just one may reach
        // level 2.
        const int count = std::min(static_cast<int>(Of(kind).size()), static_cast<int>(t.A()) + 1);
        // The troop buildings choose a trait at level 1, which a free level keeps.
        constexpr int Picked = 2;
        for (int i = 0; i < count; ++i) {
            RaiseTo(Of(kind)[i], 1);
            // The trait is written straight into the building for level 1, in place of the
            // player's choice, so the free level has something to carry on.
            Of(kind)[i]->buildingPack.straitDict[1] = Picked;
        }
        // Read after the buildings are prepared, so that just the story's own step is held to cost
        // nothing.
        const float silver = Silver();
        t.Pick();
        Game::Step(3);
        EXPECT_EQ(CountAt(kind, 2), std::min(count, static_cast<int>(t.A())));
        EXPECT_FLOAT_EQ(Silver(), silver) << "for free";
        if (kind == BuildingId::Barrack || kind == BuildingId::ArcheryRange)
            EXPECT_EQ(Of(kind).front()->buildingPack.GetStraitWithLevel(2), Picked) << "with the trait of level 1";
    };
}

void BuildsTowersForFree(EveryStory& t) {
    t.BuildCastle();
    // Towers above level 0 are the built ones. The count is taken before the pick and after it,
    // and the difference leaves out any that already stood.
    const int built = static_cast<int>(Of(BuildingId::Tower).size()) - CountAt(BuildingId::Tower, 0);
    t.Pick();
    Game::Step(3);
    const int now = static_cast<int>(Of(BuildingId::Tower).size()) - CountAt(BuildingId::Tower, 0);
    EXPECT_EQ(now - built, static_cast<int>(t.A()));
}

void CutsHouseUpgrades(EveryStory& t) {
    t.BuildCastle();
    // The first house is built and the last stays a plot, so the two sides of the rule can be
    // compared. The map needs at least two houses for that.
    const BuildingPtr house = Of(BuildingId::House).front();
    RaiseTo(house, 1);
    const BuildingPtr plot = Of(BuildingId::House).back();
    const int price = Price(house);
    const int plotPrice = Price(plot);
    t.Pick();
    EXPECT_EQ(Price(house), price - 1);
    EXPECT_EQ(Price(plot), plotPrice) << "only built houses";
    // Built after the pick, the second house is now at the same level as the first, so equal
    // prices mean that it got the same cut.
    RaiseTo(plot, 1);
    EXPECT_EQ(Price(plot), Price(house)) << "a house built later has it once it stands";
}

/// The plots of `kinds` cost |a| less until one of `ending` is built, which then pays in full.
std::function<void(EveryStory&)> DiscountsUntilBuilt(std::vector<int> kinds, int ending) {
    // The lists are captured by copy, because the check runs long after the table's row was made.
    return [kinds, ending](EveryStory& t) {
        std::vector<int> before;
        for (const int kind : kinds)
            before.push_back(Price(Of(kind).front()));
        t.Pick();
        Game::Step(3);
        // The value a is negative here, so it is added: a price of 5 with an a of -2 becomes 3,
        // and a price of 1 stops at 0.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(Price(Of(kinds[i]).front()), std::max(0, before[i] + static_cast<int>(t.A())));
        t.BuildCastle();
        const BuildingPtr built = Of(ending).front();
        // Building one of `ending` is what closes the offer for that building.
        RaiseTo(built, 1);
        Game::Step(3);
        EXPECT_EQ(StoryBonus(built, BuildingCost), std::nullopt) << "the built one pays in full";
        // With two kinds in the row, as for Story15, building the barrack must leave the archery
        // range its whole discount.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] != ending)
                EXPECT_EQ(StoryBonus(Of(kinds[i]).front(), BuildingCost), t.A()) << "another kind keeps it";
    };
}

/// Each dawn adds a discount of `step` to the upgrade of the built buildings of the kinds, until one is upgraded.
std::function<void(EveryStory&)> DiscountsDaily(std::vector<int> kinds, std::optional<float> step) {
    return [kinds, step](EveryStory& t) {
        t.BuildCastle();
        std::vector<int> before;
        for (const int kind : kinds) {
            // The buildings must stand before the story is taken, since this discount is for
            // upgrades and not for plots.
            RaiseTo(Of(kind).front(), 1);
            before.push_back(Price(Of(kind).front()));
        }
        // A row can name its own step, as Story18 does with -1. The others use a.
        const int cut = static_cast<int>(step.value_or(t.A()));
        t.Pick();
        // The first cut comes with the pick and the second with the dawn: a price of 6 with a cut
        // of -1 goes to 5 and then to 4. Neither may take it below 0.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(Price(Of(kinds[i]).front()), std::max(0, before[i] + cut)) << "at the pick";
        t.PlayNight();
        for (std::size_t i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(Price(Of(kinds[i]).front()), std::max(0, before[i] + 2 * cut)) << "one more at dawn";
        const BuildingPtr raised = Of(kinds.front()).front();
        RaiseTo(raised, 2);
        EXPECT_EQ(StoryBonus(raised, BuildingCost), std::nullopt) << "an upgrade ends what it had gathered";
    };
}

// Allies.

void SendsTheChampion(EveryStory& t) {
    t.Pick();
    // The champion is looked for after nightfall. AChampionWhoComesByNightFightsThatNight covers a
    // pick made during the night.
    t.BeginNight();
    Game::Step(2);
    const std::vector<CharacterPtr> champions = AlliesOf(SpecialTroopId);
    // This stops the check here unless exactly one came, since the lines below read the first of
    // the list.
    ASSERT_EQ(champions.size(), 1u);
    const CharacterPtr champion = champions.front();
    EXPECT_EQ(BattleManager::GetUnitBattle(champion->UniqueId()), champion) << "once, under its own id";
    const auto troop = champion->GetUnit().Owner().Get<TroopStory>();
    ASSERT_TRUE(troop);
    // The row's letters describe his outfit: a is the weapon, c the mount and d the hero.
    EXPECT_EQ(troop->outfit.weapon, static_cast<int>(t.A()));
    EXPECT_EQ(troop->outfit.mount, static_cast<int>(Value(t.Kind(), 'c')));
    EXPECT_EQ(troop->outfit.hero, static_cast<int>(Value(t.Kind(), 'd')));
    int ids = 0;
    // Counts under how many ids, from 0 up to his own, the battle finds this same champion. A
    // second entry under a lower id would make it 2.
    for (int id = 0; id <= champion->UniqueId(); ++id)
        ids += BattleManager::GetUnitBattle(id) == champion;
    EXPECT_EQ(ids, 1) << "registered once";
}

void SendsTroopsThroughTheNight(EveryStory& t) {
    // The listeners live as long as `life`, and they are set before the pick so that a troop sent
    // too early, by day, would be noticed.
    engine::Lifetime life;
    const auto first = SpawnsOf(static_cast<int>(t.A()), life);
    const auto second = SpawnsOf(static_cast<int>(t.B()), life);
    t.Pick();
    Game::Wait(1);
    EXPECT_EQ(*first + *second, 0) << "none by day";
    t.BeginNight();
    Game::Step(3);
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*second, 1);
    // The pause between two troops is c seconds, and the 0.2 leaves room for the second one to
    // come out. Two in all also means that no third has come yet.
    Game::Wait(Value(t.Kind(), 'c') + 0.2f);
    EXPECT_EQ(*first, 2) << "again after c seconds";
    EXPECT_EQ(*second, 2);
}

void SendsABandAtNightfall(EveryStory& t) {
    engine::Lifetime life;
    // Here a is the number of troops, and b and c are the two kinds. In SendsTroopsThroughTheNight
    // a and b are the kinds and c is the time between them.
    const auto first = SpawnsOf(static_cast<int>(t.B()), life);
    const auto second = SpawnsOf(static_cast<int>(Value(t.Kind(), 'c')), life);
    t.Pick();
    t.BeginNight();
    Game::Step(5);
    EXPECT_EQ(*first, static_cast<int>(t.A()));
    EXPECT_EQ(*second, static_cast<int>(t.A()));
}

// Towers.

std::size_t TowerPlaces() {
    const engine::Ref<engine::Object> places = engine::Scene::Find("point_towers");
    // A group without children counts as one place, and a map without the group has none.
    return places ? std::max<std::size_t>(1, places->Children().size()) : 0;
}

engine::Vec2 AreaFarAway() {
    return BattleManager::MainBuilding()->Position() + engine::Vec2{0, -6};
}

std::vector<engine::Ref<StoryTower>> StoryTowers() {
    // Inactive towers are included, as a tower may be put away by day and still exist in the
    // scene. StandingStoryTowers then sorts out which of them stand.
    return engine::Scene::FindAll<StoryTower>(engine::Search::IncludeInactive);
}

std::size_t StandingStoryTowers() {
    return std::ranges::count_if(StoryTowers(), [](const engine::Ref<StoryTower>& tower) {
        // A tower stands if its object is active and its unit is registered in the battle. Either
        // of them alone would not show that it fights.
        return tower->Owner().IsActive() && BattleManager::IsContainUnit(tower->tower->uniqueId);
    });
}

void RaisesSentries(EveryStory& t) {
    t.Pick();
    // Without a place the comparisons below would hold at 0 and the list of towers would have no
    // first one.
    ASSERT_GT(TowerPlaces(), 0u);
    EXPECT_EQ(Of(BuildingId::StoryTower).size(), TowerPlaces()) << "a tower at each place";
    t.BeginNight();
    EXPECT_EQ(StandingStoryTowers(), TowerPlaces()) << "they fight";
    const engine::Ref<StoryTower> tower = StoryTowers().front();
    // Plays one hit of the tower by emitting its attack event with a goblin as the defender. No
    // shot is fired, so the test decides whether the target is dead when the tower hears of it.
    const auto strike = [&](bool kills) {
        const CharacterPtr goblin = EnemyService::SpawnEnemy(Goblin, 1, AreaFarAway());
        if (kills)
            StoryBattle::Kill(goblin);
        const auto hit = std::make_shared<TakeDamageRawDelivery>();
        hit->defender = goblin;
        tower->tower->Observer().Emit(UnitEventName::Common::AttackTarget, DamagePtr(hit));
    };
    // A hit that leaves its target alive comes first. If it counted, the tower would rest one kill
    // too early and fail in the loop.
    strike(false);
    for (int kill = 1; kill <= static_cast<int>(t.A()); ++kill) {
        // Checked before the kill, so the tower must still shoot up to its a-th: with an a of 3 it
        // is active before kills 1, 2 and 3 and stopped after the third.
        EXPECT_FALSE(tower->IsStopped()) << "kill " << kill;
        strike(true);
    }
    EXPECT_TRUE(tower->IsStopped()) << "it rests after its a-th kill, and hits that kill nobody count for nothing";
    t.WinNight();
    // The next nightfall is what ends the rest and starts the count anew.
    t.BeginNight();
    EXPECT_FALSE(tower->IsStopped()) << "and shoots again the next night";
}

void LendsTowersForSomeNights(EveryStory& t) {
    t.Pick();
    // The towers stand for a nights, and the night after the loop shows that they are gone.
    for (int night = 1; night <= static_cast<int>(t.A()); ++night) {
        t.BeginNight();
        EXPECT_EQ(StandingStoryTowers(), TowerPlaces()) << "night " << night;
        t.WinNight();
        Game::Wait(1);
    }
    t.BeginNight();
    EXPECT_EQ(StandingStoryTowers(), 0u) << "gone after a nights";
}

void RaisesTowersEveryOtherNight(EveryStory& t) {
    t.Pick();
    for (int night = 1; night <= 3; ++night) {
        t.BeginNight();
        // The towers stand on nights 1 and 3 and are away on night 2, so the night of the first
        // nightfall after the pick counts as odd.
        EXPECT_EQ(StandingStoryTowers(), night % 2 ? TowerPlaces() : 0u) << "night " << night;
        t.WinNight();
        Game::Wait(1);
    }
}

void RaisesTollTowers(EveryStory& t) {
    t.Pick();
    EXPECT_EQ(Of(BuildingId::StoryTower).size(), TowerPlaces());
    // Made after the pick, so that it holds just what the night and its dawn bring, which must be
    // b for all the towers together.
    const Ledger ledger;
    t.PlayNight();
    EXPECT_FLOAT_EQ(ledger.StoryPaid(), t.B());
}

// Stat bonuses.

enum class Target { Hero, Melee, Ranged, Tower, Castle, Barrack, ArcheryRange, Enemy };

// Looks the unit up anew on each call, so a caller gets the one that stands now. Troops and
// enemies give null when there are none, while a building's kind must have at least one on the
// map.
UnitPtr FindFor(Target target) {
    using enum Target;
    switch (target) {
    case Hero: return BattleManager::MainHero();
    case Melee: return AlliesOf(MeleeTroop).empty() ? nullptr : AlliesOf(MeleeTroop).front();
    case Ranged: return AlliesOf(RangedTroop).empty() ? nullptr : AlliesOf(RangedTroop).front();
    case Tower: return Of(BattleManager::TowerList[0]).front();
    case Castle: return BattleManager::MainBuilding();
    case Barrack: return Of(BattleManager::Barrack[0]).front();
    case ArcheryRange: return Of(BattleManager::AcheryRange[0]).front();
    case Enemy: return BattleManager::EnemyList().empty() ? nullptr : BattleManager::EnemyList().front();
    }
    return nullptr;
}

/// Its modifier of a on `stat` of `target`, which moves the stat the way a says; it passes by `untouched`, reaches a
/// troop that comes later and holds through the nights.
std::function<void(EveryStory&)> Buffs(Target target, RPGStatType stat, std::optional<Target> untouched = {}) {
    return [target, stat, untouched](EveryStory& t) {
        // The two flags sort the targets by how they are brought to life: troops are spawned,
        // buildings are raised, and the hero and the enemies need neither.
        const bool troops = target == Target::Melee || target == Target::Ranged;
        const bool buildings = !troops && target != Target::Hero && target != Target::Enemy;
        const engine::Vec2 field = BattleManager::MainHero()->Position() + engine::Vec2{2, 0};
        if (troops) {
            // Both kinds are spawned whatever the target is, so that `untouched` has a unit to be
            // looked at too.
            BattleManager::SpawnAlly(MeleeTroop, field);
            BattleManager::SpawnAlly(RangedTroop, field);
            Game::Step(2);
        }
        // A plot has no stats to change.
        if (buildings) {
            t.BuildCastle();
            // Without an `untouched` the target is taken twice, and the second RaiseTo finds the
            // level reached and does nothing.
            for (const Target each : {target, untouched.value_or(target)})
                RaiseTo(AsBuilding(FindFor(each)), 1);
            Game::Step(5);
        }
        t.Pick();
        // Enemies have it as they come.
        if (target == Target::Enemy) {
            t.BeginNight();
            ASSERT_TRUE(Game::StepUntil([] { return !BattleManager::EnemyList().empty(); }));
        }
        Game::Step(2);
        const UnitPtr unit = FindFor(target);
        ASSERT_TRUE(unit);
        // The modifier's own value is compared, so bonuses from elsewhere on the same stat do not
        // blur the result.
        EXPECT_EQ(StoryBonus(unit, stat), t.A());
        // The cast to a reference throws if the story is not a StoryBuffBase, so a row that uses
        // Buffs must name a story of that family.
        const ModifierPtr modifier = dynamic_cast<StoryBuffBase&>(*t.story).Modifier(0);
        // A story raises a stat by a share of its total, and a cooldown by an amount.
        const bool amount = stat == ReductionActiveCooldown || stat == ReductionAttackCooldown;
        EXPECT_EQ(modifier->Kind(), amount ? RPGStatModType::BaseAdd : RPGStatModType::TotalPercent);
        const float with = StatOf(unit, stat);
        // The modifier is taken off and put back at once, which gives the stat with and without it
        // on the same unit at the same moment. Leaving it off would break the later check that it
        // holds through the nights.
        BattleManager::RemoveStat(unit, stat, modifier);
        const float without = StatOf(unit, stat);
        BattleManager::BonusStats(unit, stat, modifier);
        // The sign of a decides the direction: a cooldown or an enemy's health may be meant to
        // fall, and then the stat must be lower with the modifier.
        if (t.A() > 0)
            EXPECT_GT(with, without) << engine::EnumName(stat);
        else
            EXPECT_LT(with, without) << engine::EnumName(stat);
        if (untouched)
            EXPECT_EQ(StoryBonus(FindFor(*untouched), stat), std::nullopt) << "it passes by what it does not name";
        if (troops) {
            // Read with no step in between, so a new troop must have the modifier as soon as
            // SpawnAlly returns.
            const CharacterPtr later =
                BattleManager::SpawnAlly(target == Target::Ranged ? RangedTroop : MeleeTroop, field);
            EXPECT_EQ(StoryBonus(later, stat), t.A()) << "and reaches one that comes later";
        }
        // Troops may fall in the night; the hero's stats are made again, and buildings are given theirs anew.
        if (!troops && target != Target::Enemy) {
            t.PlayNight();
            t.BeginNight();
            Game::Step(2);
            // FindFor is asked again and the earlier `unit` is not used, since the target may be
            // another object by the second night.
            EXPECT_EQ(StoryBonus(FindFor(target), stat), t.A()) << "it holds through the nights";
        }
    };
}

void HealsFromTheCurrentStat(Target target, EveryStory& t) {
    const CharacterPtr troop = BattleManager::SpawnAlly(target == Target::Ranged ? RangedTroop : MeleeTroop,
                                                        BattleManager::MainHero()->Position() + engine::Vec2{2, 0});
    Game::Step(2);
    // Half of the health is taken so that there is room to heal. At full health nothing could be
    // measured.
    troop->HealthChange(-troop->MaxHealth() / 2);
    Game::Wait(2.5f);
    // Read after a wait and just before the pick, so that the difference below covers nothing but
    // the time with the story.
    const float hurt = troop->CurrentHealth();
    t.Pick();
    Game::Wait(2);
    // A troop that spawned before the story heals by the stat as it is now.
    EXPECT_NEAR(troop->CurrentHealth() - hurt, 2 * troop->MaxHealth() * t.A(), troop->MaxHealth() * t.A() * 1.05f);
    // The range above would nearly let no healing pass, so at least nine tenths of one second's
    // share is asked for as well.
    EXPECT_GT(troop->CurrentHealth() - hurt, troop->MaxHealth() * t.A() * 0.9f);
}

std::function<void(EveryStory&)> Heals(Target target) {
    return [target](EveryStory& t) { HealsFromTheCurrentStat(target, t); };
}

void ThinsTheWaves(EveryStory& t) {
    t.Pick();
    // The hero carries the stat that thins the waves, though it works on the enemies.
    EXPECT_FLOAT_EQ(BattleManager::MainHero()->GetStat(ReductionEnemyCount), t.A());
    // A reference to the running count, taken before nightfall so that the whole wave is in it.
    const int& spawned = t.CountOf(Battle::EnemySpawn);
    t.BeginNight();
    Game::Wait(3);
    // The part of a goblin is dropped: an a of 0.25 leaves 7.5 of 10, and 7 come.
    EXPECT_EQ(spawned, engine::Truncate((1 - t.A()) * WaveGoblins));
}

// Hazards.

std::vector<engine::Vec2> AreaPlaces() {
    // A map without the group gives an empty list, which LaysHazards rules out before
    // GoblinInTheArea asks for the first place.
    std::vector<engine::Vec2> places;
    if (const engine::Ref<engine::Object> group = engine::Scene::Find("point_area_effect"))
        for (const engine::Object* child : group->Children())
            places.push_back(child->Position());
    return places;
}

/// A goblin that stands in the first hazard and outlives what it does.
CharacterPtr GoblinInTheArea() {
    const CharacterPtr goblin = EnemyService::SpawnEnemy(Goblin, 1, AreaPlaces().at(0));
    RPGStatCollection& stats = goblin->Stats();
    // The health is raised far above a goblin's own, so that burning for some seconds does not
    // kill it before it is measured.
    stats.Health().SetStatBaseValue(1e5f);
    // Without speed it neither walks out of the hazard nor attacks.
    for (const RPGStatType type : {MoveSpeed, AttackSpeed})
        stats.GetStat(type)->SetStatBaseValue(0);
    // The order counts: the bases are set, the stats are worked out from them, and then the health
    // is filled to the new maximum. Filled earlier, it would stay at the old one.
    stats.UpdateStatModifiers();
    goblin->ResetHealth();
    // Tells the goblin's movement to take up the changed speed, which the stat alone does not show
    // to be done.
    goblin->Observer().Emit(UnitEventName::EffectEvent::UpdateMoveSpeed);
    return goblin;
}

/// The areas stand at the map's places, and whoever walks in feels them.
std::function<void(EveryStory&)> LaysHazards(std::function<void(EveryStory&, const CharacterPtr&)> felt) {
    return [felt](EveryStory& t) {
        // Checked first, since without places the counts below would agree at 0 and there would be
        // no spot for the goblin.
        ASSERT_FALSE(AreaPlaces().empty());
        t.Pick();
        const auto areas = engine::Scene::FindAll<StoryArea>();
        // Just the revealed areas are counted, so one that exists but stays hidden does not pass
        // for a laid hazard.
        EXPECT_EQ(std::ranges::count_if(areas, [](const auto& area) { return area->IsRevealed(); }),
                  static_cast<std::ptrdiff_t>(AreaPlaces().size()))
            << "one at each place";
        t.BeginNight();
        // The goblin comes after nightfall and right inside the first area, and the steps that
        // follow let the area notice it before `felt` looks.
        const CharacterPtr goblin = GoblinInTheArea();
        Game::Step(3);
        felt(t, goblin);
    };
}

void Slows(EveryStory& t, const CharacterPtr& goblin) {
    // The goblin's base speed was set to 0, so its speed could show no change. The modifier itself
    // is read instead.
    EXPECT_EQ(StoryBonus(goblin, MoveSpeed), t.A());
}

void Stuns(EveryStory&, const CharacterPtr& goblin) {
    EXPECT_TRUE(goblin->Effects().Has(EffectID::Stun));
}

/// Every second of the night, a share of its health through its defence.
std::function<void(EveryStory&, const CharacterPtr&)> Burns(char letter) {
    return [letter](EveryStory& t, const CharacterPtr& goblin) {
        const float start = goblin->CurrentHealth();
        Game::Wait(3.1f);
        const float lost = start - goblin->CurrentHealth();
        // The letter says which value of the row holds the share burnt each second, as one story
        // burns by a and another by b.
        const float perSecond = goblin->MaxHealth() * Value(t.Kind(), letter);
        // With 100000 health and a share of 0.01 a second burns at most 1000, so 3.1 seconds must
        // take more than 1500 and at most 3010. The range is wide because the defence lowers the
        // loss and the first burn may not come at once.
        EXPECT_GT(lost, perSecond * 1.5f) << "burns each second";
        EXPECT_LE(lost, perSecond * 3.01f);
        // Where b is the burning, a is the slowing, and the goblin must feel both.
        if (letter == 'b')
            Slows(t, goblin);
    };
}

// StoryCatalogue compares this table with the factory's kinds, so a new kind needs a row here.
// Functions such as Buffs or RaisesForFree return the check for their arguments, and it runs when
// the row's test does.
const std::vector<Case> cases = {
    {StoryType::SilverNow, PaysAtOnce},
    {StoryType::SilverEveryDay, PaysEveryDawn},
    {StoryType::ExtraSilverEnemy, PaysTheNextWaveOver},
    {StoryType::DoubleSilverHouse, PaysTheIncomeOver(BuildingId::House, Battle::Building::TotalHouseBuildIncome)},
    {StoryType::DoubleSilverFarm, PaysTheIncomeOver(BuildingId::Farm, Battle::Building::TotalFarmBuildIncome)},
    {StoryType::RandomHouseUpgrade, RaisesForFree(BuildingId::House)},
    {StoryType::ReduceHouseUpgradeCost, CutsHouseUpgrades},
    {StoryType::BuildRandomTower, BuildsTowersForFree},
    {StoryType::UpgradeRandomTower, RaisesForFree(BuildingId::Tower)},
    {StoryType::Story11, DiscountsUntilBuilt({BuildingId::Barrack}, BuildingId::Barrack)},
    {StoryType::Story12, RaisesForFree(BuildingId::Barrack)},
    {StoryType::Story13, DiscountsUntilBuilt({BuildingId::ArcheryRange}, BuildingId::ArcheryRange)},
    {StoryType::Story14, RaisesForFree(BuildingId::ArcheryRange)},
    {StoryType::Story15, DiscountsUntilBuilt({BuildingId::ArcheryRange, BuildingId::Barrack}, BuildingId::Barrack)},
    {StoryType::Story16, DiscountsDaily({BuildingId::Barrack}, {})},
    {StoryType::Story17, DiscountsDaily({BuildingId::ArcheryRange}, {})},
    {StoryType::Story18, DiscountsDaily({BuildingId::ArcheryRange, BuildingId::Barrack}, -1.f)},
    {StoryType::Story19, LendsAgainstTheWaves(false)},
    {StoryType::Story20, LendsAgainstTheWaves(true)},
    {StoryType::Story21, SendsTheChampion},
    {StoryType::Story22, SendsTroopsThroughTheNight},
    {StoryType::Story23, SendsABandAtNightfall},
    {StoryType::Story24, RaisesSentries},
    {StoryType::Story25, LendsTowersForSomeNights},
    {StoryType::Story26, RaisesTowersEveryOtherNight},
    {StoryType::Story27, RaisesTollTowers},
    {StoryType::Story30, Buffs(Target::Hero, Attack)},
    {StoryType::Story31, Buffs(Target::Hero, Health)},
    {StoryType::Story32, Buffs(Target::Hero, AttackSpeed)},
    {StoryType::Story33, Buffs(Target::Hero, ReductionActiveCooldown)},
    {StoryType::Story34, Buffs(Target::Hero, RespawnCooldown)},
    {StoryType::Story35, Buffs(Target::Melee, Health, Target::Ranged)},
    {StoryType::Story36, Buffs(Target::Melee, Attack, Target::Ranged)},
    {StoryType::Story37, Buffs(Target::Melee, AttackSpeed, Target::Ranged)},
    {StoryType::Story38, Buffs(Target::Barrack, SpawnTime, Target::ArcheryRange)},
    {StoryType::Story39, Heals(Target::Melee)},
    {StoryType::Story40, Buffs(Target::Ranged, Health, Target::Melee)},
    {StoryType::Story41, Buffs(Target::Ranged, Attack, Target::Melee)},
    {StoryType::Story42, Buffs(Target::Ranged, AttackRange, Target::Melee)},
    {StoryType::Story43, Buffs(Target::Ranged, AttackSpeed, Target::Melee)},
    {StoryType::Story44, Buffs(Target::ArcheryRange, SpawnTime, Target::Barrack)},
    {StoryType::Story45, Heals(Target::Ranged)},
    {StoryType::Story46, Buffs(Target::Ranged, Health)},
    {StoryType::Story47, Buffs(Target::Melee, Attack)},
    {StoryType::Story48, Buffs(Target::Ranged, AttackSpeed)},
    {StoryType::Story49, Buffs(Target::ArcheryRange, SpawnTime)},
    {StoryType::Story50, Heals(Target::Melee)},
    {StoryType::Story51, Buffs(Target::Tower, Health, Target::Castle)},
    {StoryType::Story52, Buffs(Target::Tower, Attack, Target::Castle)},
    {StoryType::Story53, Buffs(Target::Tower, AttackRange, Target::Castle)},
    {StoryType::Story54, Buffs(Target::Tower, ReductionAttackCooldown, Target::Castle)},
    {StoryType::Story55, Buffs(Target::Enemy, Health)},
    {StoryType::Story56, Buffs(Target::Enemy, Attack)},
    {StoryType::Story57, Buffs(Target::Enemy, AttackSpeed)},
    {StoryType::Story58, Buffs(Target::Enemy, MoveSpeed)},
    {StoryType::Story59, ThinsTheWaves},
    {StoryType::Story60, Buffs(Target::Castle, Health, Target::Tower)},
    {StoryType::Story61, Buffs(Target::Castle, Attack, Target::Tower)},
    {StoryType::Story62, Buffs(Target::Castle, ReductionAttackCooldown, Target::Tower)},
    {StoryType::Story63, LaysHazards(Slows)},
    {StoryType::Story64, LaysHazards(Stuns)},
    {StoryType::Story65, LaysHazards(Burns('a'))},
    {StoryType::Story67, LaysHazards(Burns('b'))},
    {StoryType::ReduceBarrack, DiscountsUntilBuilt({BuildingId::Barrack}, BuildingId::Barrack)},
    {StoryType::ReduceAchery, DiscountsUntilBuilt({BuildingId::ArcheryRange}, BuildingId::ArcheryRange)},
};

TEST_P(EveryStory, ChangesTheNumberThatItSays) {
    // A failed ASSERT inside a check ends that check alone, and the lines below still run.
    GetParam().check(*this);
    const auto* sources = SourceService::GetSourceListWithType(SourceType::Story);
    // The list comes as a pointer that may be null, so it is tested before its size is read.
    ASSERT_TRUE(sources);
    // The count of 1 holds because a check takes its story exactly once.
    EXPECT_EQ(sources->size(), 1u) << "it is listed among the battle's sources";
}

// Makes one test for each row. GoogleTest wants the names to differ, so a kind may stand in the
// table just once.
INSTANTIATE_TEST_SUITE_P(Table, EveryStory, testing::ValuesIn(cases), NameOf);

std::vector<CharacterPtr> Champions() {
    return AlliesOf(SpecialTroopId);
}

TEST_F(StoryBattle, AChampionWhoComesByNightFightsThatNight) {
    BeginNight();
    // The pick comes after nightfall here, the other way round than in SendsTheChampion, so the
    // story cannot wait for the next nightfall to send him.
    Pick(StoryType::Story21);
    Game::Step(2);
    ASSERT_EQ(Champions().size(), 1u) << "among the allies at once";
    EXPECT_EQ(BattleManager::GetUnitBattle(Champions().front()->UniqueId()), Champions().front()) << "and registered";
}

TEST_F(StoryBattle, TheChampionFightsItsNightsComingBackFreshAtEachDawnBetweenAndThenLeaves) {
    const int nights = static_cast<int>(Value(StoryType::Story21, 'e'));
    // With a single night there would be no dawn between two fights, and the return at full health
    // would go untested.
    ASSERT_GE(nights, 2);
    Pick(StoryType::Story21);
    for (int night = 1; night <= nights; ++night) {
        // The description holds the number between > and <. With 3 nights it reads 3, 2 and 1
        // before the fights and 0 after the last.
        EXPECT_THAT(story->GetDescription(), testing::HasSubstr(fmt::format(">{}<", nights - night + 1)))
            << "the nights left before night " << night;
        BeginNight();
        ASSERT_EQ(Champions().size(), 1u) << "night " << night;
        EXPECT_FLOAT_EQ(Champions().front()->CurrentHealth(), Champions().front()->MaxHealth()) << "fresh";
        // He is left with half of his health, so finding him full on the next night shows that the
        // dawn between made him fresh.
        Champions().front()->HealthChange(-Champions().front()->MaxHealth() / 2);
        WinNight();
        Game::Wait(3);
    }
    EXPECT_THAT(story->GetDescription(), testing::HasSubstr(">0<"));
    // One night more than he has, to see that nightfall does not bring him back.
    BeginNight();
    EXPECT_EQ(Champions().size(), 0u) << "gone after its nights";
}

TEST(StoryCatalogue, EveryKindHasAClass) {
    std::vector<StoryType> kinds = StoryFactory::Kinds();
    // Equal counts, together with each row's kind being found below, mean that the table and the
    // factory cover the same kinds, as long as neither holds one twice.
    EXPECT_EQ(kinds.size(), cases.size());
    for (const Case& each : cases)
        EXPECT_TRUE(std::ranges::count(kinds, each.kind)) << static_cast<int>(each.kind);
}

} // namespace
} // namespace test
