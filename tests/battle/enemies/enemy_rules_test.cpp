/*
 * Checks the rules of enemies in battle one at a time, with just the units that each rule needs. A
 * test puts defenders down, spawns enemies, lets game time pass and then reads health, positions,
 * targets or counted events. Many waits sit just before or just after the moment when something is
 * due, so they depend on the speeds and durations in the loaded tables. Tests that need exact
 * stats replace a whole table first, and where spawned units would get in the way of the next
 * round, they are killed or reset before it.
 */
#include "battle/core/battle_manager.h"
#include "battle/core/effects/effect.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/abilities/attackers.h"
#include "battle/enemies/enemy_data_container.h"
#include "battle/enemies/enemy_stat_config.h"
#include "battle/flow/battle_events.h"
#include "core/data/res_loader.h"
#include "engine/physics/terrain.h"
#include "siege.h"

namespace test {
namespace {

using EnemyService::SpawnEnemy;
using engine::Vec2;
using Enemies = SiegeTest;

// Reads the collider on the unit's own object, which therefore has to have one.
bool CanBeTouched(const UnitPtr& unit) {
    return unit->GetUnit().Owner().Get<engine::Collider>()->IsRunning();
}

TEST_F(Enemies, TakeTheirStatsFromTheRowOfTheirIdAndLevel) {
    ResLoader::Replace(engine::FromJson<EnemyStatCollection>(engine::Json::Parse(R"x({"dataGroups": [
        {"enemyId": 11001, "statLevelConfigs": [
            {"levelRange": "1~10", "statConfigs": [
                {"stat": {"statType": "Health", "statValue": 1}},
                {"stat": {"statType": "Health", "statValue": 100}, "bonusValue": 12.5, "formula": "a+b*(c-1)"}]},
            {"levelRange": "11", "statConfigs": [{"stat": {"statType": "Health", "statValue": 7}, "bonusValue": 5}]},
            {"levelRange": "12~20", "statConfigs": [{"stat": {"statType": "Health", "statValue": 8}}]}]},
        {"enemyId": 11002, "statLevelConfigs": [
            {"levelRange": "1~1", "statConfigs": [{"stat": {"statType": "Health", "statValue": 9}}]}]}]})x"),
                                                             engine::Strictness::Strict, "test"));
    // At level 3 the second Health entry replaces the first and its formula gives 100 + 12.5 * (3
    // - 1) = 125. At level 11 there is no formula, so the bonus of 5 is ignored. Level 0 fits no
    // range and takes the last row, 8. The unknown id 19999 takes the last group, 9.
    for (const auto& [id, level, health] :
         {std::tuple{11001, 3, 125.f}, {11001, 11, 7.f}, {11001, 0, 8.f}, {19999, 1, 9.f}})
        EXPECT_EQ(EnemyService::GetCharacterStats(id, level).health, health) << id << " at " << level;
    // A stat that the row does not name is 0.
    EXPECT_EQ(EnemyService::GetCharacterStats(11001, 3).moveSpeed, 0);
    // The troop's stats come from another table, which the replacement above leaves alone.
    EXPECT_GT(EnemyService::GetCharacterStats(Troop, 1).moveSpeed, 0);
    // An unknown id still gets stats, but no enemy is spawned for it.
    EXPECT_FALSE(SpawnEnemy(19999, 1, {}));
}

TEST_F(Enemies, NeverStrikeAtNoAttackSpeedAndFlyAtFiveTimesTheirMoveSpeed) {
    // Neither row names an attack speed, so it is 0 for both.
    ResLoader::Replace(engine::FromJson<EnemyStatCollection>(engine::Json::Parse(R"x({"dataGroups": [
        {"enemyId": 11001, "statLevelConfigs": [{"levelRange": "1~10", "statConfigs": [
            {"stat": {"statType": "Health", "statValue": 100}}, {"stat": {"statType": "MeleeDamage", "statValue": 5}},
            {"stat": {"statType": "AttackRange", "statValue": 1}}, {"stat": {"statType": "MoveSpeed", "statValue": 1}}]}]},
        {"enemyId": 13001, "statLevelConfigs": [{"levelRange": "1~10", "statConfigs": [
            {"stat": {"statType": "Health", "statValue": 100}}, {"stat": {"statType": "MoveSpeed", "statValue": 1}}]}]}
        ]})x"),
                                                             engine::Strictness::Strict, "test"));
    // The castle is so far off that the bat is still on its way when it is measured.
    Put(Castle, {-60, 0});
    const CharacterPtr troop = Put(Troop, {0.8f, 0});
    const CharacterPtr raider = SpawnEnemy(11001, 1, {});
    const CharacterPtr bat = SpawnEnemy(13001, 1, {0, 20});
    // Gives the bat time to get going, so that only steady flight is measured.
    Wait(0.5f);
    const Vec2 start = bat->Position();
    Wait(2);
    // The raider does take up its attack, yet no blow ever lands.
    EXPECT_EQ(raider->Status(), UnitStatus::Attack);
    EXPECT_EQ(Lost(troop), 0);
    // A move speed of 1, times 5, over 2 s makes 10.
    EXPECT_NEAR(Distance(start, bat->Position()), 10, 0.1f);
}

// Straight above the castle, a bat faces left while it flies down to it, and right once it strikes.
TEST_F(Enemies, AFlyerRightAboveItsGoalFacesOneWayOnItsFlightAndTheOtherAsItStrikes) {
    Put(Castle, {});
    const CharacterPtr bat = SpawnEnemy(13001, 1, {0, 20});
    const engine::Lifetime listening;
    std::vector<bool> facings;
    bat->Observer().Listen(UnitEventName::CharacterEvent::Rotate, &listening,
                           [&](bool faceLeft) { facings.push_back(faceLeft); });
    // Stops as soon as the bat attacks, or after 10 s if it never does.
    for (int tenth = 0; tenth < 100 && bat->Status() != UnitStatus::Attack; ++tenth)
        Wait(0.1f);
    Wait(0.1f);
    ASSERT_EQ(bat->Status(), UnitStatus::Attack);
    // The bat must have come down without drifting sideways. With no difference in x, neither side
    // is the obvious one to face.
    ASSERT_EQ(bat->Position().x, 0);
    ASSERT_FALSE(facings.empty());
    EXPECT_TRUE(facings.front()) << "on its way, as to a goal on its left";
    EXPECT_FALSE(facings.back()) << "as it strikes";
}

TEST_F(Enemies, TroopsAndScarecrowsTakeTheirsFromTheAllyTable) {
    ResLoader::Replace(engine::FromJson<AllyStatCollection>(engine::Json::Parse(R"x({"dataGroups": [
        {"allyId": 21001, "statLevelConfigs": [
            {"levelRange": "1~5", "statConfigs": [{"stat": {"statType": "Health", "statValue": 10}}]},
            {"levelRange": "3", "statConfigs": [{"stat": {"statType": "Health", "statValue": 30}}]},
            {"levelRange": "7", "statConfigs": [{"stat": {"statType": "Health", "statValue": 70}}]}]},
        {"allyId": 51001, "statLevelConfigs": [
            {"levelRange": "1", "statConfigs": [{"stat": {"statType": "Health", "statValue": 5}}]}]}]})x"),
                                                            engine::Strictness::Strict, "test"));
    // Level 3 fits both 1~5 and 3, and the first of them wins: 10. Level 6 lies in a gap and takes
    // the last row, 70. The id 22009 has no group and takes the last one, 5.
    for (const auto& [id, level, health] :
         {std::tuple{21001, 3, 10.f}, {21001, 7, 70.f}, {21001, 6, 70.f}, {51001, 1, 5.f}, {22009, 1, 5.f}})
        EXPECT_EQ(EnemyService::GetCharacterStats(id, level).health, health) << id << " at " << level;
}

TEST_F(Enemies, RegenerateAndKeepTheirShareOfANewMaximum) {
    const CharacterPtr lich = SpawnEnemy(19001, 1, {});
    lich->HealthChange(-lich->MaxHealth() / 2);
    // Just over 2 s holds two ticks of regeneration, each of which gives back a share of the
    // maximum.
    Wait(2.1f);
    EXPECT_NEAR(lich->HealthFraction(), 0.5f + 2 * lich->GetStat(RPGStatType::HealthRegen), 1e-5f);

    const CharacterPtr raider = SpawnEnemy(11001, 1, {});
    const float maximum = raider->MaxHealth();
    raider->HealthChange(-maximum / 2);
    BattleManager::BonusStats(raider, RPGStatType::Health, U::GetRpgStatModifier(RPGStatModType::BasePercent, 0.5f));
    // The raider keeps its half when the maximum grows: with 100 it stands at 50, the maximum
    // becomes 150 and its health 75, which is 0.75 of the old maximum.
    EXPECT_FLOAT_EQ(raider->CurrentHealth(), maximum * 0.75f);
}

TEST_F(Enemies, TurnOnWhoHitsThemForAWhileButNotOnTowers) {
    const CharacterPtr castle = Put(Castle, {});
    const CharacterPtr hero = Put(Hero, {25, 5});
    const CharacterPtr raider = SpawnEnemy(11001, 1, {20, 0});
    const CharacterPtr firebug = SpawnEnemy(11007, 1, {20, 3});
    // No target is chosen before the first step of the game.
    EXPECT_FALSE(raider->GetDetectTarget());
    Wait(0.1f);
    BattleManager::TakeDamageByBuilding(castle, 1, raider->UniqueId());
    EXPECT_EQ(raider->GetDetectTarget(), castle);

    // Both are hit by the hero, but only the raider turns on him. The firebug, which prefers
    // towers, keeps to the castle.
    for (const CharacterPtr& enemy : {raider, firebug})
        BattleManager::TakeDamage(hero->UniqueId(), enemy->UniqueId());
    // The raider still follows the hero after 1.9 s and is back to the castle after 2.1 s, so its
    // anger lasts about 2 s.
    Wait(1.9f);
    EXPECT_EQ(raider->GetDetectTarget(), hero);
    EXPECT_EQ(firebug->GetDetectTarget(), castle);
    Wait(0.2f);
    EXPECT_EQ(raider->GetDetectTarget(), castle);
}

TEST_F(Enemies, RankWhatIsInReach) {
    const CharacterPtr castle = Put(Castle, {-3.5f, 0});
    // Listed by rank and not by distance: the troop stands nearest to the ogre and is still taken
    // last.
    const UnitList order{Put(Tower, {0, 1.6f}), Put(Wall, {0, -1.4f}), Put(House, {1.9f, 0}), castle,
                         Put(Troop, {0.3f, 0})};
    const CharacterPtr ogre = SpawnEnemy(17001, 1, {});
    Wait(0.3f);
    for (const UnitPtr& next : order) {
        EXPECT_EQ(ogre->GetTargetToAttack(), next) << next->UnitId();
        // No time passes between the kills, so the next target must be found at once when it is
        // asked for.
        next->HealthChange(Lethal);
    }
}

TEST_F(Enemies, StandWhileStunnedAndOnceTheBattleIsDecided) {
    Put(Castle, {});
    const CharacterPtr raider = SpawnEnemy(11001, 1, {20, 0});
    Wait(0.5f);
    const EffectPtr stun = EffectFactory::Get(EffectID::Stun);
    stun->SetDuration(1);
    EffectInGameService::AddEffect(stun, raider);
    const Vec2 stunnedAt = raider->Position();
    Wait(0.95f);
    EXPECT_EQ(raider->Position(), stunnedAt);
    Wait(1.05f);
    // Two seconds after the stun began, one of them has been spent walking again, at about 1.6 a
    // second.
    EXPECT_NEAR(stunnedAt.x - raider->Position().x, 1.6f, 0.1f);

    // Once the battle is lost the raider stops where it stands, although the castle is still
    // there.
    BattleBus().Emit(Battle::LoseInNight);
    const Vec2 last = raider->Position();
    Wait(1);
    EXPECT_EQ(raider->Position(), last);
}

TEST_F(Enemies, BreakThroughAWallThatTheyWouldRatherIgnore) {
    Put(Castle, {});
    const UnitList walls = PutRing();
    const CharacterPtr siegeTower = SpawnEnemy(17002, 1, {10, 6});
    // 17002 dies of its own attack, so its death shows that it has struck.
    ASSERT_TRUE(Until(20, [&] { return siegeTower->IsDie(); }));
    Wait(0.1f);
    EXPECT_TRUE(std::ranges::any_of(walls, [](const UnitPtr& wall) { return Lost(wall) > 0; }));
}

// Eight raiders set out from one spot, 1.5 s apart. At least four different pieces of wall must be
// damaged, so they may not all queue at the same one.
TEST_F(Enemies, FanOutAlongAWall) {
    Put(Castle, {});
    const UnitList walls = PutRing();
    for (int i = 0; i < 8; ++i) {
        SpawnEnemy(11001, 1, {8, 10});
        Wait(1.5f);
    }
    Wait(6);
    EXPECT_GE(std::ranges::count_if(walls, [](const UnitPtr& wall) { return Lost(wall) > 0; }), 4);
}

TEST_F(Enemies, HitACastleFromItsFarCorner) {
    const CharacterPtr castle = Put(Castle, {});
    for (const int id : {14101, 15002}) {
        // Makes the castle whole again, so that the second kind has to land a blow of its own.
        castle->ResetHealth();
        const CharacterPtr enemy = SpawnEnemy(id, 1, {12, 0});
        EXPECT_TRUE(Until(15, [&] { return Lost(castle) > 0; })) << id;
        enemy->HealthChange(Lethal);
        Wait(2);
    }
}

TEST_F(Enemies, ClimbOffAnIsland) {
    // Each row has 20 dots, 6 hashes and 6 dots, so the band of hashes runs through all 20 rows
    // without a gap and parts the ground in two.
    std::vector<std::string> rows(20, std::string(20, '.') + "######" + std::string(6, '.'));
    engine::Scene::Create("ground").Add<engine::Terrain>(Vec2{-5, -5}, rows);
    const CharacterPtr castle = Put(Castle, {});
    SpawnEnemy(11001, 1, {10, 0});
    EXPECT_TRUE(Until(15, [&] { return Lost(castle) > 0; }));
}

TEST_F(Enemies, TheBurrowerTunnelsUnderWallsAndStartsEachLifeAfresh) {
    const CharacterPtr castle = Put(Castle, {});
    const UnitList walls = PutRing();
    const CharacterPtr first = SpawnEnemy(11009, 1, {8, 5});
    // Being on the layer of flyers shows that it has gone under, where it cannot be touched.
    ASSERT_TRUE(Until(10, [&] { return ObjectOf(first).Layer() == static_cast<int>(GameLayers::Fly); }));
    EXPECT_FALSE(CanBeTouched(first));
    first->HealthChange(Lethal);
    // A burrower killed below ground must stay where it died and not tunnel on as a corpse.
    const Vec2 grave = first->Position();
    Wait(0.5f);
    EXPECT_EQ(first->Position(), grave);
    Wait(0.5f);

    const CharacterPtr second = SpawnEnemy(11009, 1, {8, 5});
    // After 1.4 s the second one is still where it was spawned: it has to dig in anew and must not
    // start out already moving underground like the first.
    Wait(1.4f);
    EXPECT_LT(Distance(second->Position(), {8, 5}), 0.1f);
    EXPECT_TRUE(Until(15, [&] { return Lost(castle) > 0; }));
    EXPECT_TRUE(CanBeTouched(second));
    // No wall was harmed, so it reached the castle from below and not by breaking through.
    EXPECT_TRUE(std::ranges::none_of(walls, [](const UnitPtr& wall) { return Lost(wall) > 0; }));
}

// Nothing is put out for it to reach. It lives at 89.9 s and is dead at 90.1 s, so the limit is 90
// s.
TEST_F(Enemies, ABurrowerThatNeverComesUpDies) {
    const CharacterPtr mole = SpawnEnemy(11009, 1, {});
    Wait(89.9f);
    EXPECT_FALSE(mole->IsDie());
    Wait(0.2f);
    EXPECT_TRUE(mole->IsDie());
}

TEST_F(Enemies, TheCaptainBearsHisLegionsWoundsAndItFallsWithHim) {
    const CharacterPtr castle = Put(Castle, {});
    const CharacterPtr captain = SpawnEnemy(11006, 1, {12, 0});
    Wait(4);
    // The captain and his 12 legionnaires. He was spawned first, so the last in the list is one of
    // his men.
    ASSERT_EQ(BattleManager::EnemyList().size(), 13u);
    const CharacterPtr member = BattleManager::EnemyList().back();
    EXPECT_TRUE(CanBeTouched(captain) && !CanBeTouched(member));
    EXPECT_LT(Distance(member->Position(), captain->Position()), 2);

    ASSERT_TRUE(Until(15, [&] { return Lost(castle) > 0; }));
    // At the castle the roles change: on the march only the captain can be touched, in the fight
    // only his men.
    EXPECT_TRUE(!CanBeTouched(captain) && CanBeTouched(member));
    BattleManager::TakeDamageByPerk(member->UniqueId(), 30);
    EXPECT_EQ(Lost(captain), 30);
    EXPECT_EQ(Lost(member), 0);

    const int& deaths = Count(BattleBus(), Battle::EnemyDie);
    // The blow lands on one member, is borne by the captain and kills him. All 13 then die, each
    // with one event.
    BattleManager::TakeDamageByPerk(member->UniqueId(), 1e4f);
    Wait(1);
    EXPECT_EQ(deaths, 13);
    EXPECT_TRUE(BattleManager::EnemyList().empty());
}

TEST_F(Enemies, ACaptainWhoFallsWhileHisLegionFormsCallsNoMore) {
    const CharacterPtr captain = SpawnEnemy(11006, 1, {12, 0});
    // So short a time that only part of the 12 has been called when the captain falls.
    Wait(0.03f);
    captain->HealthChange(Lethal);
    const std::size_t called = minions.size();
    EXPECT_LT(called, 12u);
    Wait(0.5f);
    EXPECT_EQ(minions.size(), called);
    Wait(1);
    EXPECT_TRUE(BattleManager::EnemyList().empty());
}

TEST_F(Enemies, ADelayedMinionAppearsWhereItWasPromisedUnlessTheWaveIsOver) {
    SpawnEnemy(12004, 3, {5, 5})->HealthChange(Lethal);
    Wait(0.75f);
    // Comes out elsewhere, and at another level, shortly before the first one's minion is due. A
    // place or level read late from a reused object would show up here as {-9, 0} or 1.
    const CharacterPtr successor = SpawnEnemy(12004, 1, {-9, 0});
    Wait(0.1f);
    ASSERT_EQ(minions, std::vector{12001});
    EXPECT_EQ(BattleManager::EnemyList().back()->Position(), (Vec2{5, 5}));
    EXPECT_EQ(BattleManager::EnemyList().back()->Level(), 3);

    successor->HealthChange(Lethal);
    // Both would bring more minions later. After the wave is won neither may, so the count stays
    // at 1.
    SpawnEnemy(11103, 1, {});
    BattleBus().Emit(Battle::WinWave);
    Wait(12);
    EXPECT_EQ(minions.size(), 1u);
}

TEST_F(Enemies, ExplodersBlastOnceEitherWayAndSpareTheirOwn) {
    const CharacterPtr house = Put(House, {});
    // An enemy that harms nobody itself, placed within the blast to show that it is spared.
    const CharacterPtr bystander = SpawnEnemy(19003, 1, {2, 0.5f});
    const float blast = EnemyService::GetCharacterStats(18001, 1).meleeDamage;
    SpawnEnemy(18001, 1, {1.8f, 0});
    Wait(3);
    EXPECT_FLOAT_EQ(Lost(house), blast);
    // Killed before it can attack, this one blasts by its death. The first blasted by its attack
    // and died of it, and that made one blast, not two.
    SpawnEnemy(18001, 1, {1.8f, 0})->HealthChange(Lethal);
    Wait(3);
    EXPECT_FLOAT_EQ(Lost(house), 2 * blast);
    EXPECT_EQ(Lost(bystander), 0);
}

TEST_F(Enemies, TheGolemAnswersHeavyWoundsButNotWhileItCoolsDown) {
    const CharacterPtr troop = Put(Troop, {2.3f, 0});
    const CharacterPtr golem = SpawnEnemy(18004, 1, {});
    const float full = golem->GetStat(RPGStatType::MeleeDamage);
    // Takes a share of the golem's health, then lets the troop hit it, since it answers a hit.
    // Returns what the troop lost as a share of the golem's melee damage.
    const auto wound = [&](float share) {
        troop->ResetHealth();
        golem->HealthChange(-golem->MaxHealth() * share);
        BattleManager::TakeDamage(troop->UniqueId(), golem->UniqueId());
        Wait(0.05f);
        return Lost(troop) / full;
    };
    EXPECT_EQ(wound(0.1f), 0);
    // The wounds add up: with 0.1 and 0.15 a quarter of its health is gone, and the answer is 0.35
    // of its damage. The next 0.25 falls into the cooldown and gives 0. The last wound is lethal,
    // and its death deals the full damage.
    EXPECT_NEAR(wound(0.15f), 0.35f, 0.01f);
    EXPECT_EQ(wound(0.25f), 0);
    EXPECT_NEAR(wound(1), 1, 0.01f);
}

TEST_F(Enemies, AreasAndVolleysReachSeveralDefenders) {
    for (const auto& [id, distance] : {std::pair{11008, 1.4f}, {12002, 4.f}, {12005, 4.5f}}) {
        const UnitList troops{Put(Troop, {distance, 0}), Put(Troop, {distance, 0.9f})};
        const CharacterPtr enemy = SpawnEnemy(id, 1, {});
        Wait(3.2f);
        EXPECT_TRUE(Lost(troops[0]) > 0 && Lost(troops[1]) > 0) << id;
        // Clears the battle, and the troops' objects with it, so that the next kind meets only its
        // own two.
        BattleManager::Reset();
        for (const UnitPtr& troop : troops)
            ObjectOf(troop).Destroy();
        Wait(0.1f);
    }
    const UnitList walls = PutRing();
    SpawnEnemy(14101, 1, {12, 0});
    Wait(3.2f);
    // The attack on the ring must reach exactly three pieces of wall.
    EXPECT_EQ(std::ranges::count_if(walls, [](const UnitPtr& wall) { return Lost(wall) > 0; }), 3);
}

TEST_F(Enemies, TheSkirmisherStabsOnlyAtCloseQuarters) {
    const CharacterPtr troop = Put(Troop, {3, 0});
    const CharacterPtr lizard = SpawnEnemy(12003, 1, {});
    // Gives nothing until the event has been sent for the first time.
    const auto stabs = [&] { return lizard->Observer().Latest(UnitEventName::EnemyEvent::SetActiveMelee12003); };
    Wait(1);
    EXPECT_FALSE(stabs());
    // Moves the troop from about 3 away to 1 away, where the lizard changes to stabbing.
    ObjectOf(troop).SetPosition(lizard->Position() + Vec2{1, 0});
    Wait(0.6f);
    EXPECT_TRUE(stabs());
}

TEST_F(Enemies, AurasSpeedUpTheirOwnOnceAndTheDeadDoNotCast) {
    // Present move speed over that of the table at level 1, so it holds only for enemies spawned
    // at that level.
    const auto gain = [](const CharacterPtr& enemy) {
        return enemy->GetStat(RPGStatType::MoveSpeed) / EnemyService::GetCharacterStats(enemy->UnitId(), 1).moveSpeed;
    };
    const CharacterPtr orc = SpawnEnemy(11002, 1, {1, 0});
    const CharacterPtr raider = SpawnEnemy(11001, 1, {0, 1});
    const CharacterPtr doomed = SpawnEnemy(19003, 1, {});
    SpawnEnemy(17003, 1, {});
    SpawnEnemy(17003, 1, {});
    Wait(1.8f);
    // Struck down at 1.8 s, shortly before its drum would sound. The raider's gain of 1 below
    // shows that it never did.
    doomed->HealthChange(Lethal);
    Wait(4.5f);
    // Two warchiefs give the orc 1.4 and not twice the bonus. The raider gets nothing from them.
    EXPECT_FLOAT_EQ(gain(orc), 1.4f);
    EXPECT_FLOAT_EQ(gain(raider), 1);

    SpawnEnemy(19003, 1, {});
    Wait(2.1f);
    EXPECT_FLOAT_EQ(gain(raider), 1.3f);

    EnemyService::Init();
    // After Init, a modifier asked for with 0.9 must carry 0.9 and not the amount used by the cast
    // before.
    EXPECT_EQ(EnemyService::AuraModifier(19003, 0.9f)->Value(), 0.9f);
}

// One that was far off as the drum began is sped up in the frame that it walks in, and keeps it when it walks out.
TEST_F(Enemies, ADrumSpeedsUpWhoeverWalksIntoItLater) {
    const auto gain = [](const CharacterPtr& enemy) {
        return enemy->GetStat(RPGStatType::MoveSpeed) / EnemyService::GetCharacterStats(enemy->UnitId(), 1).moveSpeed;
    };
    const CharacterPtr drummer = SpawnEnemy(19003, 1, {});
    // Both raiders start 40 away, out of reach of the drum. Only one is moved in later; the other
    // shows that distance matters.
    const CharacterPtr comer = SpawnEnemy(11001, 1, {40, 0});
    const CharacterPtr stranger = SpawnEnemy(11001, 1, {-40, 0});
    Wait(2.5f);
    EXPECT_FLOAT_EQ(gain(comer), 1);

    ObjectOf(comer).SetPosition(drummer->Position() + Vec2{0.3f, 0});
    // Moving the object alone changes nothing yet; the bonus comes with the next frame.
    EXPECT_FLOAT_EQ(gain(comer), 1);
    engine::Frame::Step();
    EXPECT_FLOAT_EQ(gain(comer), 1.3f);
    ObjectOf(comer).SetPosition({40, 0});
    Wait(1);
    EXPECT_FLOAT_EQ(gain(comer), 1.3f);
    EXPECT_FLOAT_EQ(gain(stranger), 1);
}

// Each is struck down just before its cast, which would come while it dies. The drummer is above.
TEST_F(Enemies, TheDyingCastNothing) {
    Put(Castle, {});
    for (const auto& [id, castsAfter] : {std::pair{17003, 6.f}, {13004, 0.f}}) {
        const CharacterPtr caster = SpawnEnemy(id, 1, {5, 0});
        const int& casts = Count(caster->Observer(), UnitEventName::CharacterEvent::Skill);
        // The warchief is struck at 5.99 s. For 13004, whose cast comes at once, the wait would be
        // negative and is held at 0.
        Wait(std::max(castsAfter - 0.01f, 0.f));
        caster->HealthChange(Lethal);
        Wait(1);
        EXPECT_EQ(casts, 0) << id;
    }
    EXPECT_TRUE(minions.empty());
}

TEST_F(Enemies, TheWarchiefsChargeIsOneBlowAndEndsWithHisLife) {
    const CharacterPtr castle = Put(Castle, {});
    const CharacterPtr first = SpawnEnemy(17003, 1, {30, 0});
    // By now the charge has begun and the castle is its target. Killing him here must stop the
    // blow, as the sum at the end shows.
    Wait(6.5f);
    EXPECT_EQ(first->GetTargetToAttack(), castle);
    first->HealthChange(Lethal);
    Wait(1);

    const CharacterPtr second = SpawnEnemy(17003, 1, {30, 0});
    Wait(1);
    // A new warchief has no target after 1 s, so nothing is left of the charge that the first one
    // began.
    EXPECT_FALSE(second->GetTargetToAttack());
    Wait(9);
    // The castle has lost exactly one attack over both lives: none from the first warchief and one
    // from the second.
    EXPECT_FLOAT_EQ(Lost(castle), second->GetStat(RPGStatType::Attack));
}

TEST_F(Enemies, TheWitchHealsAroundTheWorstOff) {
    const CharacterPtr witch = SpawnEnemy(19002, 1, {});
    const CharacterPtr scratched = SpawnEnemy(11001, 1, {1, 0});
    const CharacterPtr wounded = SpawnEnemy(11001, 1, {20, 0});
    scratched->HealthChange(-10);
    wounded->HealthChange(-30);
    Wait(2.1f);
    // The scratched raider stands next to the witch but 19 from the wounded one. It gets nothing,
    // since the healing is centred on whoever has lost the most.
    EXPECT_EQ(Lost(scratched), 10);
    // One cast gives back 1.6 times her attack.
    EXPECT_FLOAT_EQ(Lost(wounded), 30 - 1.6f * witch->GetStat(RPGStatType::Attack));
}

} // namespace
} // namespace test
