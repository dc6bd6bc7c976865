/// The stat bonuses that cards, stories and the adventure's blessings and shrines give to a family of units, each
/// written once as a row of one table: the family that it reaches, which of its troops or enemies, and its stat
/// changes in order. A kind names its row; the values come from the kind's own table, delivery k taking the kind's
/// k-th value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/core/stats/stat_delivery.h"
#include "battle/core/units/troop_buff.h"
#include "engine/base/enum.h"
#include "engine/base/enum_list.h"

namespace duskhold {

/// Which units a bonus reaches, and when: see `UnitBuffs`.
BOOST_DEFINE_ENUM_CLASS(BuffFamily, Hero, Troop, Building, Enemy, TroopAndHero, TroopAndBuilding, All)

struct BuffRow {
    BuffFamily family = BuffFamily::Hero;
    std::vector<StatDelivery> deliveries;
    /// For the families with troops.
    TroopBuff troopBuff = TroopBuff::AllTroop;
    /// For the enemies: the kinds that qualify ("Fly", "Ranged", "Melee"); none means every enemy.
    std::optional<std::vector<std::string>> tagList;
};

/// The rows by name. A plain name is a share of the base value (`BasePercent`) or, for a stat that counts, an amount
/// added to it; `Total` names a share of the total (`TotalPercent`).
// clang-format off
#define DUSKHOLD_UNIT_BUFFS(X) \
    X(HeroAttack, 0) X(HeroHealth, 1) X(HeroAttackAndHealth, 2) X(HeroHealthAndAttack, 3) X(HeroTotalAttack, 4) \
    X(HeroTotalHealth, 5) X(HeroTotalAttackSpeed, 6) X(HeroSkillCooldown, 7) X(HeroTotalRespawnCooldown, 8) \
    X(HeroEnemyCountReduction, 9) \
    X(TroopAttack, 10) X(TroopTotalHealth, 11) X(TroopTotalAttack, 12) X(TroopTotalAttackSpeed, 13) \
    X(TroopHealthRegen, 14) X(MeleeAttack, 15) X(MeleeHealth, 16) X(MeleeSpeedAndHealth, 17) \
    X(MeleeSpeedAndAttack, 18) X(MeleeTotalHealth, 19) X(MeleeTotalAttack, 20) X(MeleeTotalAttackSpeed, 21) \
    X(MeleeHealthRegen, 22) X(RangedAttack, 23) X(RangedRange, 24) X(RangedAttackAndRange, 25) \
    X(RangedRangeAttackAndSpeed, 26) X(RangedTotalHealth, 27) X(RangedTotalAttack, 28) X(RangedTotalRange, 29) \
    X(RangedTotalAttackSpeed, 30) X(RangedHealthRegen, 31) \
    X(BuildingAttack, 32) X(TowerAttack, 33) X(TowerHealth, 34) X(TowerPrice, 35) X(TowerRangeAttackAndSpeed, 36) \
    X(TowerTotalHealth, 37) X(TowerTotalAttack, 38) X(TowerTotalRange, 39) X(TowerAttackCooldown, 40) \
    X(TowerAndCastleAttack, 41) X(CastleAttackAndRange, 42) X(CastleRangeAndAttack, 43) X(CastleFortified, 44) \
    X(CastleTotalHealth, 45) X(CastleTotalAttack, 46) X(CastleAttackCooldown, 47) X(BarrackTotalSpawnTime, 48) \
    X(ArcheryRangeTotalSpawnTime, 49) X(TroopBuildingTotalSpawnTime, 50) \
    X(EnemyAttack, 51) X(EnemyHealth, 52) X(EnemySpeed, 53) X(EnemyAttackSpeed, 54) X(FlyerAttack, 55) \
    X(RangedEnemyAttack, 56) X(MeleeEnemyHealth, 57) X(EnemyTotalHealth, 58) X(EnemyTotalAttack, 59) \
    X(EnemyTotalAttackSpeed, 60) X(EnemyTotalSpeed, 61) \
    X(ArmyAttack, 62) X(AllCritChance, 63) X(AllAttackSpeed, 64) X(MeleeAndBarrackTraining, 65)
// clang-format on

ENGINE_ENUM_FROM_LIST(UnitBuff, DUSKHOLD_UNIT_BUFFS)

/// A copy of the row.
BuffRow BuffRowOf(UnitBuff name);

} // namespace duskhold
