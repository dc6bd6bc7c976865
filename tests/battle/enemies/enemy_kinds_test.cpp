/*
 * Runs each enemy kind through two lives against a small base and holds it to its row in a table
 * of expectations. The other tests check the data behind the kinds: rows of stats, texts, icons,
 * animation clips, their place in the campaign and what they release. The table and the list from
 * EnemyKinds are checked against each other, so a new kind fails until it has its row. The list of
 * minions comes from the siege fixture and is emptied at the start of each life, since the counts
 * are meant for one life alone.
 */
#include <fmt/format.h>

#include <functional>
#include <map>

#include "battle/core/battle_manager.h"
#include "battle/core/hits/battle_component.h"
#include "battle/core/units/unit_ability_service.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/abilities/supporters.h"
#include "battle/enemies/enemy_animators.h"
#include "battle/enemies/enemy_stat_config.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "engine/anim/animator.h"
#include "engine/data/assets.h"
#include "meta/campaign/world_map_collection.h"
#include "siege.h"

namespace test {
namespace {

// A row is filled in by position, so a new member belongs at the end or the rows below shift. For
// example, {11004, Troop, 11011, 3, 1, {}, true} goes for troops first, brings at least three
// 11011, harms at least one of the base, has no sign and dies of its own attack.
struct Kind {
    int id;
    /// The first thing that it attacks.
    int prefers;
    /// What it brings into the battle, in its life and by its death, and how many at least.
    int minion = 0;
    // Only a lower bound, but where minion is 0 the test wants no minion at all.
    int minionCount = 0;
    /// How many of the base it harms at least, and an event on its bus that shows the rest of what it does.
    int harms = 1;
    // Left empty, no event is looked for.
    engine::Name sign;
    /// It dies of its own attack.
    bool isSelfDestroying = false;
    /// It makes good the wound that it comes with.
    bool heals = false;
};

namespace Sign {
using namespace UnitEventName;
// The events are kept as bare names so that one column can hold them whatever they carry; the test
// builds a plain event from the name to count it.
constexpr engine::Name Cast = CharacterEvent::Skill.GetName();
constexpr engine::Name Volley = CharacterEvent::DoAttack2.GetName();
constexpr engine::Name Hunts = Detect::DetectHero.GetName();
constexpr engine::Name Digs = EnemyEvent::Skill11009MoveDown.GetName();
constexpr engine::Name Charges = EnemyEvent::Ability17003StartActive.GetName();
} // namespace Sign

// It comes from the east, past the hero, two troops, a tower and a house, to a castle within walls.
const Kind Kinds[] = {
    {11000, Troop},
    {11001, Troop},
    {11002, Troop},
    {11003, Troop},
    {11004, Troop, 11011, 3, 1, {}, true},
    {11005, Hero, 11001, 1},
    {11006, Troop, 11012, 12, 2},
    {11007, Tower},
    {11008, Troop, 0, 0, 2},
    {11009, Tower, 0, 0, 1, Sign::Digs},
    {11010, Troop, 11001, 1},
    {11011, Troop},
    {11103, Troop, 11003, 2, 1, Sign::Cast},
    {12001, Hero},
    {12002, Troop, 0, 0, 2},
    {12003, Hero},
    {12004, Hero, 12001, 1},
    {12005, Troop, 12001, 3, 2, Sign::Volley},
    {13001, House},
    {13002, Troop, 11001, 3, 1, {}, true},
    {13003, Hero, 0, 0, 1, Sign::Hunts},
    {13004, House, 13001, 3, 1, Sign::Cast},
    {14001, Wall},
    {14101, Wall},
    {15001, Tower},
    {15002, Wall},
    {16001, Hero, 0, 0, 1, Sign::Hunts},
    {17001, Troop},
    {17002, Troop, 11002, 3, 2, {}, true},
    {17003, Troop, 0, 0, 1, Sign::Charges},
    {18001, Tower, 0, 0, 1, {}, true},
    {18002, Troop, 0, 0, 1, {}, true},
    {18003, Tower, 18002, 3, 1, {}, true},
    {18004, Wall, 0, 0, 2, {}, true},
    {19001, Troop, 11003, 1, 1, Sign::Cast},
    {19002, Troop, 0, 0, 1, {}, false, true},
    {19003, Troop, 0, 0, 0, Sign::Cast},
    {19004, Troop},
};

class EnemyKindTest : public SiegeTest, public testing::WithParamInterface<Kind> {};

TEST_P(EnemyKindTest, ReachesItsPreyDoesItsWorkDiesOnceAndLetsTheNightEnd) {
    const Kind kind = GetParam();
    // The ring of walls stands around the castle at the origin, and the rest lies towards the
    // spawn point at {26, 0}, so the enemy meets a choice of targets on its way.
    UnitList base = PutRing();
    base.insert(base.end(), {Put(Castle, {}), Put(House, {8, 9}), Put(Tower, {15, -5}), Put(Troop, {20, -4}),
                             Put(Troop, {20.6f, -4.3f}), Put(Hero, {23, 4})});
    // Counted over both lives, unlike the deaths and signs below: it must be 1 after the first
    // life and 2 after the second, which is what the comparison with life relies on.
    const int& wins = Count(BattleBus(), Battle::WinWave);

    // The second life is that of the same pooled object.
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(fmt::format("life {}", life));
        minions.clear();
        for (const UnitPtr& unit : base)
            unit->ResetHealth();
        BattleBus().Emit(Battle::StartNight);
        // Those of the base that still count as dead after the reset are entered into the battle
        // again, so that the second life meets a full base too.
        for (const UnitPtr& unit : base)
            if (unit->IsDie())
                BattleManager::AddUnitBattle(unit);
        // Spawning counts as unfinished until the enemy is out. Otherwise a night without enemies
        // could be won before it appears.
        BattleManager::SetSpawnEnemySuccess(false);
        const CharacterPtr enemy = EnemyService::SpawnEnemy(kind.id, 1, {26, 0});
        ASSERT_TRUE(enemy);
        BattleManager::SetSpawnEnemySuccess(true);
        const int& deaths = Count(enemy->Observer(), UnitEventName::CharacterEvent::Die);
        const int& signs = Count(enemy->Observer(), engine::Event<>(kind.sign));
        // Every kind starts with a tenth of its health gone. One that heals must end with less
        // lost than that: of 200 it lacks 20 at first, and under 20 later.
        const float wounded = enemy->MaxHealth() * 0.1f;
        enemy->HealthChange(-wounded);

        ASSERT_TRUE(Until(60, [&] { return enemy->Status() == UnitStatus::Attack; }));
        // The latest Attack event carries the target, so this is read as soon as the enemy begins
        // to attack, before it can turn to another.
        EXPECT_EQ(enemy->Observer().Latest(UnitEventName::CharacterEvent::Attack)->UnitId(), kind.prefers);
        // Long enough for casts, minions and the attack of those that destroy themselves to have
        // happened before the counts are read.
        Wait(18);
        EXPECT_GE(std::ranges::count_if(base, [](const UnitPtr& unit) { return Lost(unit) > 0; }), kind.harms);
        // A lower bound of 0 would pass anything, so a kind that harms nobody is checked for
        // exactly that.
        if (kind.harms == 0)
            EXPECT_TRUE(std::ranges::none_of(base, [](const UnitPtr& unit) { return Lost(unit) > 0; }));
        if (!kind.sign.Empty())
            EXPECT_GT(signs, 0) << kind.sign.Text();
        EXPECT_EQ(deaths, kind.isSelfDestroying ? 1 : 0);
        if (kind.heals)
            EXPECT_LT(Lost(enemy), wounded);
        // 11005 turns into its minion 11001 instead of dying: its object is put away, yet no Die
        // event may come.
        const bool transforms = kind.id == 11005;
        if (!transforms) {
            // Two lethal blows must still make one death. For a kind that has already destroyed
            // itself, both land on the dead and the count stays at 1.
            enemy->HealthChange(Lethal);
            enemy->HealthChange(Lethal);
        }
        Wait(1);
        EXPECT_EQ(deaths, transforms ? 0 : 1);
        EXPECT_FALSE(ObjectOf(enemy).IsActive());
        EXPECT_GE(std::ranges::count(minions, kind.minion), kind.minionCount);
        EXPECT_EQ(minions.empty(), kind.minion == 0);

        // What the enemy left behind is killed again and again, since more may appear while this
        // waits. The list is copied because a death can change it during the loop.
        EXPECT_TRUE(Until(10, [&] {
            for (const CharacterPtr& minion : std::vector(BattleManager::EnemyList()))
                minion->HealthChange(Lethal);
            return wins == life;
        }));
        // Catches a minion that would turn up after the night was won.
        Wait(2);
        EXPECT_TRUE(BattleManager::EnemyList().empty());
    }
}

// Names each case by its id, so a single kind can be picked out with a test filter.
INSTANTIATE_TEST_SUITE_P(, EnemyKindTest, testing::ValuesIn(Kinds),
                         [](const auto& row) { return std::to_string(row.param.id); });

TEST(EnemyKinds, EachHasItsOwnRowsTextsAndIconAndIsTested) {
    const engine::Json texts = *engine::Assets::ReadJson("Localization/en/unit");
    for (const int id : EnemyKinds()) {
        SCOPED_TRACE(id);
        // For an id without a row the collection answers with another one, so the id inside the
        // row is compared; a mere lookup would not show the gap.
        EXPECT_EQ(DataManager::EnemyStatCollection().GetData(id).enemyId, id)
            << "no row in Collection/gameplay/enemy/enemy_stat_config.json";
        EXPECT_EQ(DataManager::EnemyTargetPriorityCollection().GetById(id).enemyId, id)
            << "no row in Collection/gameplay/enemy/enemy_target_priority.json";
        for (const std::string& key : {fmt::format("unit_{}", id), fmt::format("unit_{}_des", id)})
            EXPECT_TRUE(texts.Find(key)) << "no text " << key << " in Localization/en/unit.json";
        EXPECT_TRUE(engine::Assets::Exists(fmt::format("Graphics/IconEnemy/unit_{}", id), ".png"))
            << "no icon Graphics/IconEnemy/unit_" << id << ".png, which the unit recipes draw";
        // A legionnaire only ever comes with his captain.
        EXPECT_EQ(std::ranges::count(Kinds, id, &Kind::id), id == 11012 ? 0 : 1)
            << "wants one row in the Kinds table above (the legionnaire none)";
    }
}

using EnemyClips = SiegeTest;

// A missing clip fails, and so does one that carries the event twice.
bool Carries(const engine::Clip* clip, engine::Name event) {
    return clip && std::ranges::count(clip->events, event, &engine::ClipEvent::name) == 1;
}

// A wave is won 1.1 s after its last enemy falls: whatever comes later than that comes into the next day.
TEST_F(EnemyClips, StrikeAndEndOnTheirEventsAndReleaseInTime) {
    constexpr float WinDelay = 1.1f;
    for (const int id : EnemyKinds()) {
        SCOPED_TRACE(id);
        const CharacterPtr enemy = EnemyService::SpawnEnemy(id, 1, {});
        const auto& animator = *ObjectOf(enemy).GetInChildren<engine::Animator>();
        EXPECT_TRUE(Carries(animator.FindClip("Attack"), UnitEventName::CharacterEvent::DoAttack.GetName()))
            << "its rig wants an Attack clip with one DoAttack event";
        EXPECT_TRUE(Carries(animator.FindClip("Die"), UnitEventName::CharacterEvent::DieEnd.GetName()))
            << "its rig wants a Die clip with one DieEnd event";
        EXPECT_TRUE(animator.FindClip("Skill")) << "its rig wants a Skill clip";
        // The minions of 18003 are expected by its row above, so its fall must be over before the
        // wave can be won.
        if (id == 18003)
            EXPECT_LT(animator.FindClip("Die")->length, WinDelay);
        if (id == 11005) {
            // It stands out its descent of 10 s, and lands as that ends.
            const engine::Clip& attack = *animator.FindClip("Attack");
            const float strike = std::ranges::find(attack.events, UnitEventName::CharacterEvent::DoAttack.GetName(),
                                                   &engine::ClipEvent::name)
                                     ->time;
            // The moment of the strike as a share of the clip, divided by the attacks per second.
            // With the event at the very end of the clip and an attack speed of 0.1, that is 1 /
            // 0.1 = 10 s.
            EXPECT_NEAR(strike / (attack.length * enemy->GetStat(RPGStatType::AttackSpeed)), 10, 0.25f);
        }
        // Puts the enemy away before the next kind is spawned at the same place.
        enemy->ResetAll();
    }
    const auto smoke = BattleExtension::Spawn("GamePlay/Enemy/smoke", {});
    ASSERT_TRUE(smoke);
    EXPECT_LT(smoke->timer, WinDelay);
}

TEST(EnemyKinds, OneOfEachFamilyComesInTheCampaign) {
    // Melee, tanker, closest building, machine, ranged, paratrooper, flyer, castle wrecker, wall-breaker, man-eater,
    // slayer, mini-boss and exploder.
    for (const int id : {11001, 17001, 18001, 15001, 12001, 11005, 13001, 14001, 15002, 13003, 16001, 19004, 18001}) {
        // One wave in any stage is enough.
        const auto comes = [id](const WorldMapConfig& stage) {
            return std::ranges::any_of(stage.dataRounds, [id](const SpawnDataConfig& wave) {
                return std::ranges::count(wave.enemies, id, &EnemyData::enemyId) > 0;
            });
        };
        EXPECT_TRUE(std::ranges::any_of(DataManager::WorldMaps().dataGroups, comes)) << id;
    }
}

// The champion is made from the hero's table.
TEST(AllyKinds, EachHasItsOwnRowOfStats) {
    const engine::Json troops = *engine::Assets::ReadJson("GamePlay/Allies/troops");
    for (const engine::Json& troop :
         engine::FromJson<std::vector<engine::Json>>(*troops.Find("troops"), engine::Strictness::Lenient, "troops")) {
        const int id = engine::FromJson<int>(*troop.Find("id"), engine::Strictness::Lenient, "id");
        if (id != 24001)
            EXPECT_EQ(DataManager::AllyStatCollection().GetData(id).allyId, id);
    }
}

TEST(EnemyKinds, ReleaseNoneThatLeadsBackToThem) {
    // Those that their code names, and those of the ability table, at the first level of each of its rows.
    std::map<int, std::vector<int>> releases{{11005, {11001}}, {11103, {11003}}};
    // A kind without an ability gives null and adds nothing. The parameters are stored as floats
    // and cut to whole ids.
    for (const int id : EnemyKinds())
        for (const int level : {1, 20, 999})
            if (const UnitAbilitySubConfig* row = UnitAbilityService::GetEnemyAbility(id, level))
                for (const float released : row->undefineParams)
                    releases[id].push_back(engine::Truncate(released));

    std::map<int, int> state; // 1 while its releases are being followed, 2 once they all end.
    const std::function<bool(int)> leadsBack = [&](int id) {
        // An id met for the first time has state 0 here, as the map creates it on access. Adding
        // entries during the recursion leaves references to the others valid.
        if (state[id] != 0)
            return state[id] == 1;
        // Marked before its releases are followed, so that coming back to it is noticed. If 1
        // released 2 and 2 released 1, the second visit to 1 would find state 1 and report the
        // cycle.
        state[id] = 1;
        const bool cycle = std::ranges::any_of(releases[id], leadsBack);
        state[id] = 2;
        return cycle;
    };
    for (const int id : EnemyKinds()) {
        EXPECT_FALSE(leadsBack(id)) << id;
        // Whatever is released must itself be a known kind, listed once.
        for (const int released : releases[id])
            EXPECT_EQ(std::ranges::count(EnemyKinds(), released), 1) << id << " releases " << released;
    }
}

} // namespace
} // namespace test
