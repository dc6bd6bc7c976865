// The one piece that hands a buff row's stat changes to its family, in a real battle: which units each family reaches,
// through the troops' and enemies' filters and the unit lists, and what sets the kinds of bonus apart. Each card, story
// and adventure bonus is watched at work in its own tests; here the rules that they all share.
#include <map>
#include <set>

#include "battle/buildings/building_events.h"
#include "battle/core/buffs/buff_source.h"
#include "battle/core/roster_events.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/enemy_service.h"
#include "battle/flow/phase_source.h"
#include "core/events/events.h"
#include "support/battle_test.h"

namespace test {
namespace {

using namespace duskhold;
using enum RPGStatType;
using enum RPGStatModType;
namespace Own = UnitEventName::BuildingEvent;

/// A bonus of no feature, with the values it is given.
class Host : public PhaseSource {
public:
    std::string GetIconPath() const override { return {}; }
    std::string GetLocalizeName() const override { return "test"; }
    std::string GetLocalizeDes() const override { return {}; }
    SourceType GetSourceType() const override { return SourceType::Card; }
    // The bonus takes effect only after some frames, so tests step SettleFrames + 1 before they
    // look for modifiers.
    void Start() { StartSettled(); }
    void Stop() { Leave(); }
};

class TestBuff final : public BuffSource<Host> {
public:
    TestBuff(BuffRow row, BuffHabits habits, std::vector<float> values)
        : BuffSource(std::move(row), habits), values(std::move(values)) {}

private:
    // A missing value reads as 0, which under the default habits means that the delivery gives no
    // modifier.
    float DeliveryValue(std::size_t index) const override { return index < values.size() ? values[index] : 0; }

    const std::vector<float> values;
};

enum class Who { Hero, Melee, Ranged, Tower, Castle, Enemy };
constexpr Who Everyone[] = {Who::Hero, Who::Melee, Who::Ranged, Who::Tower, Who::Castle, Who::Enemy};

/// Whether the unit holds that very modifier on the stat where it lands.
bool Holds(const UnitPtr& unit, RPGStatType stat, const ModifierPtr& modifier) {
    // The comparison is by pointer, so an equal modifier from another buff does not count. A
    // missing unit, modifier or stat answers false, so callers may pass what does not exist.
    const auto* held = unit && modifier ? unit->Stats().GetStat(Landing(unit, stat)) : nullptr;
    return held && std::ranges::count(held->GetStatModifiers(), modifier) > 0;
}

class UnitBuffsInBattle : public BattleTest {
protected:
    void SetUp() override {
        // Three nights of one goblin each give the enemy cases a single known unit to look at.
        const SpawnDataConfig goblin{.silverDropMax = 0, .enemies = {{Goblin, 1, 1, 0, 1, 0}}};
        StartBattle(EveryKindStage, {goblin, goblin, goblin});
        for (const UnitPtr& building :
             std::vector<UnitPtr>{BattleManager::MainBuilding(), Of(BuildingId::Tower).front()})
            while (building->Level() < 1) {
                building->Observer().Emit(Own::Upgrade);
                building->Observer().Emit(Own::UpdateView);
            }
        const engine::Vec2 field = BattleManager::MainHero()->Position() + engine::Vec2{2, 0};
        // The two troops are on the field before a buff starts, so the tests that use them check
        // delivery to units that are already there.
        units[Who::Melee] = BattleManager::SpawnAlly(MeleeTroop, field);
        units[Who::Ranged] = BattleManager::SpawnAlly(RangedTroop, field);
        Game::Step(2);
    }
    void TearDown() override {
        // The buffs leave the battle here, before the fixture destroys them together with its
        // units.
        for (const auto& buff : buffs)
            buff->Stop();
    }
    // The buffs are held through pointers, so a returned reference stays valid when later calls
    // make the vector grow. Several tests keep two or three of them at once.
    TestBuff& Start(BuffRow row, std::vector<float> values, BuffHabits habits = {}) {
        buffs.push_back(std::make_unique<TestBuff>(std::move(row), habits, std::move(values)));
        buffs.back()->Start();
        return *buffs.back();
    }
    /// The night's enemy too, once it has spawned.
    void BeginNightWithEnemy() {
        BeginNight();
        // A failed assertion leaves only this helper and not the calling test. The enemy then
        // stays null, and Holds answers false for it.
        ASSERT_TRUE(Game::StepUntil([] { return !BattleManager::EnemyList().empty(); }));
        Game::Step(2);
        units[Who::Enemy] = BattleManager::EnemyList().front();
    }
    UnitPtr Find(Who unit) {
        switch (unit) {
        case Who::Hero: return BattleManager::MainHero();
        case Who::Tower: return Of(BuildingId::Tower).front();
        case Who::Castle: return BattleManager::MainBuilding();
        // Troops and the enemy come from the map; asking for the enemy before it has spawned gives
        // a null pointer. The hero and the buildings are looked up afresh on each call.
        default: return units[unit];
        }
    }

    std::map<Who, UnitPtr> units;
    std::vector<std::unique_ptr<TestBuff>> buffs;
};

TEST_F(UnitBuffsInBattle, EachFamilyReachesItsOwnUnitsThroughItsFilters) {
    using enum BuffFamily;
    const std::vector<int> towers = IdsOf(BattleManager::TowerList);
    struct Case {
        std::string name;
        BuffRow row;
        std::set<Who> cacheList;
    };
    // A delivery without a unit list reaches the whole family, while an empty list reaches nobody;
    // the rows for buildings and for no building differ in just that. The goblin passes the melee
    // filter and fails the flying one. Enemy rows name AllTroop merely to get to the field behind
    // it.
    const std::vector<Case> cases = {
        {"hero", {Hero, {{BasePercent, Attack}}}, {Who::Hero}},
        {"troops", {Troop, {{BasePercent, Attack}}}, {Who::Melee, Who::Ranged}},
        {"melee troops", {Troop, {{BasePercent, Attack}}, TroopBuff::MeleeTroop}, {Who::Melee}},
        {"ranged troops", {Troop, {{BasePercent, Attack}}, TroopBuff::RangeTroop}, {Who::Ranged}},
        {"buildings", {Building, {{BasePercent, Attack}}}, {Who::Tower, Who::Castle}},
        {"towers", {Building, {{BasePercent, Attack, towers}}}, {Who::Tower}},
        {"no building", {Building, {{BasePercent, Attack, std::vector<int>{}}}}, {}},
        {"enemies", {Enemy, {{BasePercent, Attack}}}, {Who::Enemy}},
        {"melee enemies",
         {Enemy, {{BasePercent, Attack}}, TroopBuff::AllTroop, std::vector<std::string>{"Melee"}},
         {Who::Enemy}},
        {"flying enemies", {Enemy, {{BasePercent, Attack}}, TroopBuff::AllTroop, std::vector<std::string>{"Fly"}}, {}},
        {"troops and hero", {TroopAndHero, {{BasePercent, Attack}}}, {Who::Hero, Who::Melee, Who::Ranged}},
        {"troops and buildings",
         {TroopAndBuilding, {{BasePercent, Attack}}},
         {Who::Melee, Who::Ranged, Who::Tower, Who::Castle}},
        {"everyone of ours",
         {All, {{BasePercent, Attack}}},
         {Who::Hero, Who::Melee, Who::Ranged, Who::Tower, Who::Castle}},
    };
    // The rows run side by side on the same stat, which works because Holds looks for the very
    // modifier. The values start at 0.01, since a value of 0 would give no modifier and make a
    // reached unit look missed.
    for (std::size_t index = 0; index < cases.size(); ++index)
        Start(cases[index].row, {0.01f * static_cast<float>(index + 1)});
    Game::Step(PhaseSource::SettleFrames + 1);
    // The enemy spawns when the buffs have long settled, so its rows also check delivery to a
    // newcomer.
    BeginNightWithEnemy();
    for (std::size_t index = 0; index < cases.size(); ++index)
        for (const Who unit : Everyone)
            EXPECT_EQ(Holds(Find(unit), Attack, buffs[index]->Modifier(0)), cases[index].cacheList.contains(unit))
                << cases[index].name << ", unit " << static_cast<int>(unit);
}

TEST_F(UnitBuffsInBattle, ATroopThatSpawnsLaterGetsOnlyTheDeliveriesThatNameIt) {
    // The first delivery has a unit list and the second has none, so one buff shows that the lists
    // are applied per delivery and not per row.
    const TestBuff& buff = Start({BuffFamily::Troop,
                                  {{BasePercent, Attack, std::vector<int>{RangedTroop}}, {BasePercent, Health}},
                                  TroopBuff::AllTroop},
                                 {0.1f, 0.2f});
    Game::Step(PhaseSource::SettleFrames + 1);
    // The troop comes after the buff has settled, so it can get its modifiers only by being
    // noticed as it spawns.
    const CharacterPtr melee = BattleManager::SpawnAlly(MeleeTroop, BattleManager::MainHero()->Position());
    Game::Step(2);
    EXPECT_FALSE(Holds(melee, Attack, buff.Modifier(0))) << "its unit list names the ranged troops alone";
    EXPECT_TRUE(Holds(melee, Health, buff.Modifier(1)));
}

TEST_F(UnitBuffsInBattle, AValueOfZeroGivesNothingUnlessTheKindShowsItAsASource) {
    const BuffRow row{BuffFamily::Hero, {{BasePercent, Attack}, {BasePercent, Health}}};
    // The two buffs share row and values and differ in one habit, so any difference between them
    // comes from that habit. The third has a delivery but no values.
    const TestBuff& skipping = Start(row, {0, 0.2f});
    const TestBuff& showing = Start(row, {0, 0.2f}, {.zeroGivesNothing = false});
    const TestBuff& fifth = Start({BuffFamily::Hero, {{BasePercent, Attack}}}, {});
    Game::Step(PhaseSource::SettleFrames + 1);
    EXPECT_FALSE(skipping.Modifier(0));
    ASSERT_TRUE(skipping.Modifier(1));
    // The skipped first delivery does not shift the second one, which still takes 0.2 and stays at
    // index 1.
    EXPECT_EQ(skipping.Modifier(1)->Value(), 0.2f) << "delivery k takes value k";
    ASSERT_TRUE(showing.Modifier(0));
    EXPECT_EQ(showing.Modifier(0)->Value(), 0);
    EXPECT_TRUE(Holds(BattleManager::MainHero(), Attack, showing.Modifier(0)));
    EXPECT_FALSE(fifth.Modifier(0)) << "a delivery past the values has none";
    // The row has two deliveries, so index 2 is past its end and gives null instead of failing.
    EXPECT_FALSE(skipping.Modifier(2));
}

TEST_F(UnitBuffsInBattle, OnABuildingAttackSpeedShortensTheInterval) {
    const TestBuff& buff = Start({BuffFamily::All, {{BasePercent, AttackSpeed}}}, {0.3f});
    Game::Step(PhaseSource::SettleFrames + 1);
    const UnitPtr tower = Of(BuildingId::Tower).front();
    const auto* cooldown = tower->Stats().GetStat(ReductionAttackCooldown);
    ASSERT_TRUE(cooldown);
    const auto& held = cooldown->GetStatModifiers();
    // The building gets a modifier of its own instead of the one that Modifier returns, so it has
    // to be found by its source.
    const auto interval =
        std::ranges::find_if(held, [&](const ModifierPtr& modifier) { return modifier->Source().Get() == &buff; });
    ASSERT_NE(interval, held.end());
    // The percentage of 0.3 on attack speed arrives as a plain addition of 0.3 to the cooldown
    // reduction.
    EXPECT_EQ((*interval)->Kind(), BaseAdd);
    EXPECT_EQ((*interval)->Value(), 0.3f);
    EXPECT_FALSE(Holds(tower, AttackSpeed, buff.Modifier(0)));
    EXPECT_TRUE(Holds(BattleManager::MainHero(), AttackSpeed, buff.Modifier(0))) << "a unit keeps its attack speed";
}

TEST_F(UnitBuffsInBattle, EnemiesHeardByNightOnlyKeepWhatTheyHadAtNightfall) {
    const BuffRow row{BuffFamily::Enemy, {{BasePercent, Health}}};
    // This buff is the control: it shows that a spawn was announced properly when the other one
    // ignores it.
    const TestBuff& always = Start(row, {0.1f});
    const TestBuff& byNight = Start(row, {0.1f}, {.enemiesByNightOnly = true});
    Game::Step(PhaseSource::SettleFrames + 1);
    BeginNightWithEnemy();
    const UnitPtr enemy = Find(Who::Enemy);
    EXPECT_TRUE(Holds(enemy, Health, always.Modifier(0)));
    EXPECT_TRUE(Holds(enemy, Health, byNight.Modifier(0))) << "it spawned while the night ran";
    WinNight();
    const CharacterPtr daytime = EnemyService::SpawnEnemy(Goblin, 1, BattleManager::MainBuilding()->Position());
    ASSERT_TRUE(daytime);
    // The test announces the spawn itself, because it calls the service directly and the buffs
    // learn of a new enemy through this event.
    BattleBus().Emit(Battle::EnemySpawn, UnitPtr(daytime));
    Game::Step(2);
    EXPECT_TRUE(Holds(daytime, Health, always.Modifier(0)));
    EXPECT_FALSE(Holds(daytime, Health, byNight.Modifier(0))) << "by day it does not listen";
}

} // namespace
} // namespace test
