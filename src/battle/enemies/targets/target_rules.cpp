/*
 * Holds the named rules by which enemies choose targets, one table for walking and one for
 * attacking. A rule says which layers to search, what locks a target, how to rank the units found
 * and which special way of answering applies. The rank functions see only a unit id: the lowest
 * rank comes first, a negative one excludes the unit, and the sensors settle equal ranks by
 * distance. Templates look a rule up by name once, and the sensors then keep a reference to it.
 */
#include "battle/enemies/targets/target_rules.h"

#include "battle/core/units/unit_battle_interface.h"
#include "battle/core/units/unit_queries.h"
#include "engine/data/json.h"

namespace duskhold {
namespace {

using namespace BattleManagerExtension;
using namespace GameConstant::Faction::Building;
using enum TargetRule::Lock;
using enum TargetRule::Answer;

constexpr engine::LayerMask Hero = engine::MaskOf(GameLayers::Hero);
constexpr engine::LayerMask Troops = engine::MaskOf(GameLayers::Ally);
constexpr engine::LayerMask Buildings = Masks::Buildings;
/// The castle, the walls and whatever else the hero cannot ride through.
constexpr engine::LayerMask Solid = engine::MaskOf(GameLayers::Building);

// Below zero, which is what the sensors test for when they drop a unit.
constexpr int Never = -1;

/// The place of the id's faction digit in `order`.
int RankIn(int unitId, std::initializer_list<int> order, int otherwise) {
    // With the order {Tower, Wall, Income} a wall gets 1, and a faction that is not in it gets
    // `otherwise`.
    const auto place = std::ranges::find(order, U::GetUnitFaction(unitId));
    return place == order.end() ? otherwise : static_cast<int>(place - order.begin());
}

// Everything ranks alike, so distance alone decides.
int Nearest(int) {
    return 0;
}
int NoWalls(int id) {
    return U::IsUnitFaction(id, Wall) ? Never : 0;
}
// Income buildings come before the castle however far they are, and everything else is left out.
int IncomeThenCastle(int id) {
    return RankIn(id, {Income, Castle}, Never);
}
int CastleThenWalls(int id) {
    return RankIn(id, {Castle, Wall}, Never);
}
// A wall ranks 0 only if the id is a building's as well. Nothing is left out, so the castle and
// the rest follow with 1.
int WallsFirst(int id) {
    return IsBuilding(id) && U::IsUnitFaction(id, Wall) ? 0 : 1;
}
int HeroThenTroops(int id) {
    return IsHero(id) ? 0 : IsTroop(id) ? 1 : 2;
}
// The castle and the walls share rank 1, so the nearer goes first; `CastleThenWalls` alone would
// put the castle ahead at any distance.
int HeroThenCastleOrWalls(int id) {
    return IsHero(id) ? 0 : CastleThenWalls(id) == Never ? Never : 1;
}
int TroopsFirst(int id) {
    return IsTroop(id) ? 0 : 1;
}
// Walls are dropped first, before the building test would give them 0. All that is not a building
// shares rank 1.
int BuildingsFirstNoWalls(int id) {
    return U::IsUnitFaction(id, Wall) ? Never : IsBuilding(id) ? 0 : 1;
}
int DefencesFirst(int id) {
    // Towers get 0, walls 1, income 2 and other buildings 3. Troops come last with 5, behind the 4
    // of whatever is neither building nor troop.
    return IsBuilding(id) ? RankIn(id, {Tower, Wall, Income}, 3) : IsTroop(id) ? 5 : 4;
}

// The values of a rule stand in the order layers, `read`, lock, rank, answer, `leastRadius`, and
// those left out keep the defaults of `TargetRule`. `read` is handed to the query beside the
// radius, so it is not the radius itself.
struct Row {
    std::string_view name;
    TargetRule rule;
};

// For `EnemyDetectTarget`. The `FormationMember` row names no layer, because its candidates come
// from the leader's list. `ManEater` and `Slayer` make the sensor hunt the hero first, so their
// ranks matter only for the list.
constexpr Row DetectRules[] = {
    {"EnemyMeleeDetectTarget", {Buildings | Troops, 10}},
    {"EnemyTankerDetectTarget", {Buildings | Troops, 10}},
    {"EnemyClosestBuildingDetectTarget", {Buildings, 10, OwnHits}},
    {"EnemyMachineTarget", {Buildings, 20}},
    {"EnemyRangedDetectTarget", {Buildings | Troops | Hero, 20}},
    {"EnemyParatrooperDetectTarget", {Buildings | Troops | Hero, 30, OwnHits, NoWalls}},
    {"EnemyFlyDetectTarget", {Buildings, 30, OwnHits, IncomeThenCastle}},
    {"EnemyCastleWreckerDetectTarget", {Solid, 20, None, CastleThenWalls}},
    {"EnemyWallDetectTarget", {Solid, 20, None, WallsFirst}},
    {"EnemyManEaterFlyDetectTarget", {Solid | Troops | Hero, 30, None, HeroThenTroops, ManEater}},
    {"EnemySlayerDetectTarget", {Solid | Hero, 5, None, HeroThenCastleOrWalls, Slayer}},
    {"EnemyMiniBossDetectTarget", {Buildings | Troops, 10, None}},
    {"Enemy11006DetectTarget", {Buildings | Troops, 10, OwnHits}},
    {"Enemy11007DetectTarget", {Buildings, 10, OwnHits}},
    {"Enemy11009DetectTarget", {Buildings, 30, OwnHits, NoWalls}},
    {"Enemy11012DetectTarget", {0, 10, OwnHits, Nearest, FormationMember}},
    {"Enemy12002DetectTarget", {Buildings | Troops | Hero, 20, Both, TroopsFirst}},
    {"Enemy13002DetectTarget", {Buildings | Troops, 10, OwnHits}},
    {"Enemy17002DetectTarget", {Buildings | Troops | Hero, 30, OwnHits, BuildingsFirstNoWalls}},
    {"Enemy18003DetectTarget", {Buildings, 10, OwnHits}},
    {"Enemy18004DetectTarget", {}},
};

// For `EnemyDetectToAttackBase`. A closing 0 is `leastRadius`, which lets the radius be as small
// as the attack range. The `WallBreaker` row uses its rank to sort the unit's detect list, and its
// layers do not come into it.
constexpr Row AttackRules[] = {
    {"EnemyMeleeDetectToAttack", {Buildings | Troops, 20}},
    {"EnemyTankerToAttackTarget", {Buildings | Troops, 20, Both, DefencesFirst}},
    {"EnemyClosestBuildingToAttackTarget", {Buildings, 20, OwnHits}},
    {"EnemyMachineDetectToAttack", {Buildings, 20, None, Nearest, Listed, 0}},
    {"EnemyRangeToAttackTarget", {Buildings | Troops | Hero, 20, Both, HeroThenTroops}},
    {"EnemyFlyDetectToAttack", {Buildings, 30, OwnHits, IncomeThenCastle}},
    {"EnemyCastleWreckerToAttackTarget", {Solid, 20, None, CastleThenWalls}},
    {"EnemyWallToAttackTarget", {Solid, 20, None, WallsFirst, WallBreaker}},
    {"EnemyManEaterToAttackTarget", {Buildings | Troops | Hero, 20, Both, HeroThenTroops, ManEater}},
    {"EnemyMinibossAttackTarget", {Buildings | Troops, 20, None}},
    {"EnemySlayerToAttackTarget", {Solid | Hero, 5, None, HeroThenCastleOrWalls, Slayer}},
    {"Enemy11005ToAttackTarget", {Buildings | Troops | Hero, 30, OwnHits, NoWalls}},
    {"Enemy11006ToAttackTarget", {Buildings | Troops, 20, OwnHits}},
    {"Enemy11007ToAttackTarget", {Buildings, 20, OwnHits}},
    {"Enemy11009ToAttackTarget", {Buildings, 20, None, NoWalls, Listed, 0}},
    {"Enemy11012ToAttackTarget", {Buildings | Troops, 20, OwnHits, Nearest, FormationMember}},
    {"Enemy12002ToAttackTarget", {Buildings | Troops | Hero, 20, Both, TroopsFirst}},
    {"Enemy13002ToAttackTarget", {Buildings | Troops, 20, OwnHits}},
    {"Enemy17002ToAttackTarget", {Buildings | Troops, 30, OwnHits, BuildingsFirstNoWalls}},
    {"Enemy17003ToAttackTarget", {Buildings | Troops, 20, Both, Nearest, Charger}},
    {"Enemy18003ToAttackTarget", {Buildings, 20, OwnHits}},
};

// The name must match exactly. The reference leads into a constant table, so it stays good for the
// whole run.
const TargetRule& Find(std::span<const Row> rows, std::string_view name) {
    const auto row = std::ranges::find(rows, name, &Row::name);
    return row != rows.end() ? row->rule : throw engine::DataError("there is no target rule " + std::string(name));
}

} // namespace

// The two tables share no names, so an attack rule given as a detector throws, and the other way
// round.
const TargetRule& DetectRule(std::string_view name) {
    return Find(DetectRules, name);
}

const TargetRule& AttackRule(std::string_view name) {
    return Find(AttackRules, name);
}

} // namespace duskhold
