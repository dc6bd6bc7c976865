/// The stat tables of enemies and allies: for each unit id and range of levels, base values and the formulas that
/// raise them. An id without a row takes the last row, and so does a level that no range holds.
#pragma once

#include <string>
#include <vector>

#include "battle/core/stats/stat_type.h"

namespace duskhold {

struct StatConfig {
    StatModel stat;
    float bonusValue = 0;
    /// With a for the base value, b for the bonus and c for the level. Empty for the base value.
    std::string formula;
};
BOOST_DESCRIBE_STRUCT(StatConfig, (), (stat, bonusValue, formula))

struct EnemyLevelStatConfig {
    /// The first and the last level, as in "1~20", or a single level.
    std::string levelRange;
    std::vector<StatConfig> statConfigs;
};
BOOST_DESCRIBE_STRUCT(EnemyLevelStatConfig, (), (levelRange, statConfigs))

struct UnitStatConfig {
    /// Throws a `DataError` when there is no row, or a range is not made of numbers.
    const EnemyLevelStatConfig& GetLevelData(int level) const;

    std::string sprite;
    std::vector<EnemyLevelStatConfig> statLevelConfigs;
};
BOOST_DESCRIBE_STRUCT(UnitStatConfig, (), (sprite, statLevelConfigs))

struct EnemyStatConfig : UnitStatConfig {
    int enemyId = 0;
};
BOOST_DESCRIBE_STRUCT(EnemyStatConfig, (UnitStatConfig), (enemyId))

struct EnemyStatCollection {
    static constexpr std::string_view file = "Collection/gameplay/enemy/enemy_stat_config";

    const EnemyStatConfig& GetData(int enemyId) const;

    std::vector<EnemyStatConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(EnemyStatCollection, (), (dataGroups))

/// Troops and scarecrows.
struct AllyStatConfig : UnitStatConfig {
    int allyId = 0;
};
BOOST_DESCRIBE_STRUCT(AllyStatConfig, (UnitStatConfig), (allyId))

struct AllyStatCollection {
    static constexpr std::string_view file = "Collection/gameplay/ally/ally_stat_config";

    const AllyStatConfig& GetData(int allyId) const;

    std::vector<AllyStatConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(AllyStatCollection, (), (dataGroups))

BOOST_DEFINE_ENUM_CLASS(TargetPriorityType, BaseCastle, Hero, ClosestUnit, Barrier, ClosestBuilding)

struct TargetPriorityConfig {
    TargetPriorityType targetPriorityType = TargetPriorityType::BaseCastle;
    /// 1 is the favourite.
    int priority = 0;
};
BOOST_DESCRIBE_STRUCT(TargetPriorityConfig, (), (targetPriorityType, priority))

struct EnemyTargetPriorityConfig {
    int enemyId = 0;
    std::vector<TargetPriorityConfig> targetPriorityConfigs;
};
BOOST_DESCRIBE_STRUCT(EnemyTargetPriorityConfig, (), (enemyId, targetPriorityConfigs))

/// A summary of what each kind goes for. The choice itself is made by its sensors.
struct EnemyTargetPriorityCollection {
    static constexpr std::string_view file = "Collection/gameplay/enemy/enemy_target_priority";

    const EnemyTargetPriorityConfig& GetById(int enemyId) const;

    std::vector<EnemyTargetPriorityConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(EnemyTargetPriorityCollection, (), (dataGroups))

namespace DataManager {

const duskhold::EnemyStatCollection& EnemyStatCollection();
const duskhold::AllyStatCollection& AllyStatCollection();
const duskhold::EnemyTargetPriorityCollection& EnemyTargetPriorityCollection();

} // namespace DataManager
} // namespace duskhold
