/// The vocabulary of unit stats, and the flat lists of values that configuration gives for them.
#pragma once

#include <cstddef>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace duskhold {

enum class RPGStatType {
    None = -2,
    Attack = 0,
    /// Attacks a second.
    AttackSpeed,
    CritChance,
    CritDamage,
    DetectRange,
    AttackRange,
    Health,
    /// A fraction of the maximum health a second.
    HealthRegen,
    Dodge,
    MoveSpeed,
    SilverGain,
    RespawnCooldown,
    /// The fraction of all damage that is turned aside.
    Defense,
    TauntTime,
    Income,
    BuildingCost,
    MoreEnemy = 100,
    MeleeDamage = 102,
    RangeDamage,
    MeleeResistance,
    RangeResistance,
    LifeSteal,
    SpawnTime,
    SpawnUnitBonus,
    SilverDrop,
    ReductionActiveCooldown,
    ReductionAttackCooldown,
    ReductionEnemyCount,
    Slow,
    HpHealAllSource,
    MultiShoot,
    BuildingTargetCount = 117,
    BuildingSpawnBonus,
};
BOOST_DESCRIBE_ENUM(RPGStatType, None, Attack, AttackSpeed, CritChance, CritDamage, DetectRange, AttackRange, Health,
                    HealthRegen, Dodge, MoveSpeed, SilverGain, RespawnCooldown, Defense, TauntTime, Income,
                    BuildingCost, MoreEnemy, MeleeDamage, RangeDamage, MeleeResistance, RangeResistance, LifeSteal,
                    SpawnTime, SpawnUnitBonus, SilverDrop, ReductionActiveCooldown, ReductionAttackCooldown,
                    ReductionEnemyCount, Slow, HpHealAllSource, MultiShoot, BuildingTargetCount, BuildingSpawnBonus)
inline constexpr std::size_t RPGStatTypeCount = 34;

BOOST_DEFINE_ENUM_CLASS(RPGStatModType, BaseAdd, BasePercent, TotalAdd, TotalPercent)

BOOST_DEFINE_ENUM_CLASS(DamageType, MeleeDamage, RangedDamage)

struct StatModel {
    RPGStatType statType = RPGStatType::None;
    float statValue = 0;
};
BOOST_DESCRIBE_STRUCT(StatModel, (), (statType, statValue))

/// The stats that an enemy, a troop or a building starts with.
struct CharacterStats {
    float attack = 0;
    float meleeDamage = 0;
    float rangeDamage = 0;
    float attackSpeed = 0;
    float critChance = 0;
    float critDamage = 0;
    float detectRange = 0;
    float attackRange = 0;
    float health = 0;
    float healthRegen = 0;
    float dodge = 0;
    float moveSpeed = 0;
    float silverGain = 0;
    float respawnCooldown = 0;
    float defense = 0;
    float moreEnemy = 0;
    float TauntTime = 0;
    float SpawnTime = 0;
    float slow = 0;
    float income = 0;
};

namespace U {

constexpr RPGStatType GetRPGDamageType(DamageType type) {
    return type == DamageType::MeleeDamage ? RPGStatType::MeleeDamage : RPGStatType::RangeDamage;
}

} // namespace U
} // namespace duskhold
