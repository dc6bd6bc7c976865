/*
 * Turns a buff name into its table row through one switch, building the row anew on each call. The
 * fields of a row are filled by position: family, deliveries, troop filter, enemy kinds; trailing
 * ones left out keep the defaults of `BuffRow`. Values are paired with deliveries by index, so the
 * order inside a row is part of its meaning, and reordering one means reordering the values of the
 * kinds that use it. The id lists that narrow a delivery to towers, castle, barracks or ranges
 * come from `BattleManager`.
 */
#include "battle/core/buffs/buff_rows.h"

#include <stdexcept>

#include "battle/core/battle_manager.h"

namespace duskhold {
namespace {

using enum BuffFamily;
using enum RPGStatModType;
using enum RPGStatType;
using enum TroopBuff;
using Kinds = std::vector<std::string>;

// `first` is taken by value, so the caller's list stays as it was and can go into another row.
// Order and duplicates are kept: {1, 2} and {2, 3} give {1, 2, 2, 3}.
std::vector<int> Joined(std::vector<int> first, const std::vector<int>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

BuffRow BuffRowOf(UnitBuff name) {
    const std::vector<int> towers = IdsOf(BattleManager::TowerList);
    const std::vector<int> castle = IdsOf(BattleManager::CastleList);
    const std::vector<int> barracks = IdsOf(BattleManager::Barrack);
    const std::vector<int> ranges = IdsOf(BattleManager::AcheryRange);
    // There is no default case, which lets a compiler with enum warnings on point out a name that
    // was added to the list without a row.
    switch (name) {
    case UnitBuff::HeroAttack: return {Hero, {{BasePercent, Attack}}};
    case UnitBuff::HeroHealth: return {Hero, {{BasePercent, Health}}};
    // This row and the next hold the same two changes in opposite order. With the values 10 and
    // 20, this one gives Attack 10 and Health 20, the next Health 10 and Attack 20, so they can't
    // stand in for each other.
    case UnitBuff::HeroAttackAndHealth: return {Hero, {{BasePercent, Attack}, {BasePercent, Health}}};
    case UnitBuff::HeroHealthAndAttack: return {Hero, {{BasePercent, Health}, {BasePercent, Attack}}};
    case UnitBuff::HeroTotalAttack: return {Hero, {{TotalPercent, Attack}}};
    case UnitBuff::HeroTotalHealth: return {Hero, {{TotalPercent, Health}}};
    case UnitBuff::HeroTotalAttackSpeed: return {Hero, {{TotalPercent, AttackSpeed}}};
    case UnitBuff::HeroSkillCooldown: return {Hero, {{BaseAdd, ReductionActiveCooldown}}};
    case UnitBuff::HeroTotalRespawnCooldown: return {Hero, {{TotalPercent, RespawnCooldown}}};
    case UnitBuff::HeroEnemyCountReduction: return {Hero, {{BaseAdd, ReductionEnemyCount}}};

    case UnitBuff::TroopAttack: return {Troop, {{BasePercent, Attack}}};
    case UnitBuff::TroopTotalHealth: return {Troop, {{TotalPercent, Health}}};
    case UnitBuff::TroopTotalAttack: return {Troop, {{TotalPercent, Attack}}};
    case UnitBuff::TroopTotalAttackSpeed: return {Troop, {{TotalPercent, AttackSpeed}}};
    case UnitBuff::TroopHealthRegen: return {Troop, {{BaseAdd, HealthRegen}}};
    // The troop filter belongs to the row, not to a delivery: where a row has two or three
    // changes, they all go to the same kind of troop.
    case UnitBuff::MeleeAttack: return {Troop, {{BasePercent, Attack}}, MeleeTroop};
    case UnitBuff::MeleeHealth: return {Troop, {{BasePercent, Health}}, MeleeTroop};
    case UnitBuff::MeleeSpeedAndHealth: return {Troop, {{BasePercent, MoveSpeed}, {BasePercent, Health}}, MeleeTroop};
    case UnitBuff::MeleeSpeedAndAttack: return {Troop, {{BasePercent, MoveSpeed}, {BasePercent, Attack}}, MeleeTroop};
    case UnitBuff::MeleeTotalHealth: return {Troop, {{TotalPercent, Health}}, MeleeTroop};
    case UnitBuff::MeleeTotalAttack: return {Troop, {{TotalPercent, Attack}}, MeleeTroop};
    case UnitBuff::MeleeTotalAttackSpeed: return {Troop, {{TotalPercent, AttackSpeed}}, MeleeTroop};
    case UnitBuff::MeleeHealthRegen: return {Troop, {{BaseAdd, HealthRegen}}, MeleeTroop};
    case UnitBuff::RangedAttack: return {Troop, {{BasePercent, Attack}}, RangeTroop};
    case UnitBuff::RangedRange: return {Troop, {{BasePercent, AttackRange}}, RangeTroop};
    case UnitBuff::RangedAttackAndRange:
        return {Troop, {{BasePercent, Attack}, {BasePercent, AttackRange}}, RangeTroop};
    case UnitBuff::RangedRangeAttackAndSpeed:
        // Takes three values, in the order range, attack, attack speed.
        return {Troop, {{BasePercent, AttackRange}, {BasePercent, Attack}, {BasePercent, AttackSpeed}}, RangeTroop};
    case UnitBuff::RangedTotalHealth: return {Troop, {{TotalPercent, Health}}, RangeTroop};
    case UnitBuff::RangedTotalAttack: return {Troop, {{TotalPercent, Attack}}, RangeTroop};
    case UnitBuff::RangedTotalRange: return {Troop, {{TotalPercent, AttackRange}}, RangeTroop};
    case UnitBuff::RangedTotalAttackSpeed: return {Troop, {{TotalPercent, AttackSpeed}}, RangeTroop};
    case UnitBuff::RangedHealthRegen: return {Troop, {{BaseAdd, HealthRegen}}, RangeTroop};

    // Names no unit list, so the delivery keeps its default one, whereas the tower and castle rows
    // below name their ids.
    case UnitBuff::BuildingAttack: return {Building, {{BasePercent, Attack}}};
    case UnitBuff::TowerAttack: return {Building, {{BasePercent, Attack, towers}}};
    case UnitBuff::TowerHealth: return {Building, {{BasePercent, Health, towers}}};
    case UnitBuff::TowerPrice: return {Building, {{BaseAdd, BuildingCost, towers}}};
    case UnitBuff::TowerRangeAttackAndSpeed:
        // The unit list is held by each delivery, so it has to be repeated in all three; one
        // without it would not be tied to the towers.
        return {
            Building,
            {{BasePercent, AttackRange, towers}, {BasePercent, Attack, towers}, {BasePercent, AttackSpeed, towers}}};
    case UnitBuff::TowerTotalHealth: return {Building, {{TotalPercent, Health, towers}}};
    case UnitBuff::TowerTotalAttack: return {Building, {{TotalPercent, Attack, towers}}};
    case UnitBuff::TowerTotalRange: return {Building, {{TotalPercent, AttackRange, towers}}};
    case UnitBuff::TowerAttackCooldown: return {Building, {{BaseAdd, ReductionAttackCooldown, towers}}};
    // One delivery over both id lists lets a single value serve towers and castle alike; two
    // deliveries would ask for two values.
    case UnitBuff::TowerAndCastleAttack: return {Building, {{BasePercent, Attack, Joined(towers, castle)}}};
    case UnitBuff::CastleAttackAndRange:
        return {Building, {{BasePercent, Attack, castle}, {BasePercent, AttackRange, castle}}};
    case UnitBuff::CastleRangeAndAttack:
        return {Building, {{BasePercent, AttackRange, castle}, {BasePercent, Attack, castle}}};
    case UnitBuff::CastleFortified:
        // Needs four values, and the last is an amount added to the target count, not a
        // percentage. The attack speed entry reaches a building as an addition to
        // `ReductionAttackCooldown`, see `UnitBuffs::Make`.
        return {Building,
                {{BasePercent, AttackRange, castle},
                 {BasePercent, Attack, castle},
                 {BasePercent, AttackSpeed, castle},
                 {BaseAdd, BuildingTargetCount, castle}}};
    case UnitBuff::CastleTotalHealth: return {Building, {{TotalPercent, Health, castle}}};
    case UnitBuff::CastleTotalAttack: return {Building, {{TotalPercent, Attack, castle}}};
    case UnitBuff::CastleAttackCooldown: return {Building, {{BaseAdd, ReductionAttackCooldown, castle}}};
    case UnitBuff::BarrackTotalSpawnTime: return {Building, {{TotalPercent, SpawnTime, barracks}}};
    case UnitBuff::ArcheryRangeTotalSpawnTime: return {Building, {{TotalPercent, SpawnTime, ranges}}};
    case UnitBuff::TroopBuildingTotalSpawnTime:
        return {Building, {{TotalPercent, SpawnTime, Joined(ranges, barracks)}}};

    case UnitBuff::EnemyAttack: return {Enemy, {{BasePercent, Attack}}};
    case UnitBuff::EnemyHealth: return {Enemy, {{BasePercent, Health}}};
    case UnitBuff::EnemySpeed: return {Enemy, {{BasePercent, MoveSpeed}}};
    case UnitBuff::EnemyAttackSpeed: return {Enemy, {{BasePercent, AttackSpeed}}};
    // `AllTroop` only fills the third position so that the kinds can follow; the enemy family
    // doesn't read it. The kind must be spelled as `KindsOf` in unit_buffs.cpp spells it, or no
    // enemy would match.
    case UnitBuff::FlyerAttack: return {Enemy, {{BasePercent, Attack}}, AllTroop, Kinds{"Fly"}};
    case UnitBuff::RangedEnemyAttack: return {Enemy, {{BasePercent, Attack}}, AllTroop, Kinds{"Ranged"}};
    case UnitBuff::MeleeEnemyHealth: return {Enemy, {{BasePercent, Health}}, AllTroop, Kinds{"Melee"}};
    case UnitBuff::EnemyTotalHealth: return {Enemy, {{TotalPercent, Health}}};
    case UnitBuff::EnemyTotalAttack: return {Enemy, {{TotalPercent, Attack}}};
    case UnitBuff::EnemyTotalAttackSpeed: return {Enemy, {{TotalPercent, AttackSpeed}}};
    case UnitBuff::EnemyTotalSpeed: return {Enemy, {{TotalPercent, MoveSpeed}}};

    case UnitBuff::ArmyAttack: return {TroopAndHero, {{BasePercent, Attack}}};
    // `All` covers troops, buildings and the hero, not the enemies.
    case UnitBuff::AllCritChance: return {All, {{BaseAdd, CritChance}}};
    case UnitBuff::AllAttackSpeed: return {All, {{BasePercent, AttackSpeed}}};
    case UnitBuff::MeleeAndBarrackTraining:
        // `MeleeTroop` filters the troops only. Buildings are chosen by the unit list of each
        // delivery, which for the spawn bonus is the barracks.
        return {TroopAndBuilding,
                {{BaseAdd, BuildingSpawnBonus, barracks}, {BasePercent, Attack}, {BasePercent, Health}},
                MeleeTroop};
    }
    // Each listed name returns above, so this is reached only by a value outside the list, such as
    // 66 cast to `UnitBuff`.
    throw std::invalid_argument("no row for buff " + engine::EnumName(name));
}

} // namespace duskhold
