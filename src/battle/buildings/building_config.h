/// The building table: for each building a row per level, and in each row the options that the player picks from.
///
/// Row 0 is the unbuilt plot. The price of going from one level to the next sits on the lower row.
#pragma once

#include <string>
#include <vector>

#include "battle/buildings/traits/trait.h"
#include "engine/base/enum_list.h"

namespace duskhold {

/// Those below 100 become unit stats. The others are parameters that towers and traits read from the option.
// clang-format off
#define BUILDING_STATS(X)                                                                                            \
    X(Attack, 0) X(Hp, 1) X(AttackRange, 2) X(Defense, 3) X(AttackSpeed, 4) X(Income, 5) X(BuildingCost, 6)          \
    X(SpawnTime, 7) X(HpPercent, 100) X(AttackPercent, 101) X(PercentTakeDamage, 102) X(AtkSpeedPercent, 103)        \
    X(MoveSpeedPercent, 104) X(Duration, 105) X(TowerTargetCount, 106) X(DefPercent, 107) X(SkillCoolDown, 108)      \
    X(SkillDamageRaw, 109) X(AttackCoolDown, 110) X(MeleeDamage, 111) X(RangeDamage, 112) X(SkillHealing, 113)       \
    X(SkillPercentDamage, 114)
// clang-format on
ENGINE_ENUM_FROM_LIST(BuildingStatTypeInCsv, BUILDING_STATS)
#undef BUILDING_STATS

struct BuildingStatCsv {
    BuildingStatTypeInCsv statType = BuildingStatTypeInCsv::Attack;
    /// "%" marks a fraction that is shown as a percentage.
    std::string type;
    /// Whether it fills the next place of the option's description, which has three at most.
    bool isLocalize = false;
    float statValue = 0;
};
BOOST_DESCRIBE_STRUCT(BuildingStatCsv, (), (statType, type, isLocalize, statValue))

/// One option of a level.
struct StraitInfo {
    /// 0 for a stat that it does not list.
    float GetStat(BuildingStatTypeInCsv statType) const;
    std::string GetDescriptionLocalizeStats() const;

    /// Its position in the row.
    int indexStrait = 0;
    /// Until research opens it.
    bool isLock = false;
    Trait strait = Trait::None;
    /// Under "Graphics/IconTrait/".
    std::string iconPath;
    /// The kind and number of troops that the building keeps.
    int spawnId = 0;
    int numberSpawn = 0;
    std::vector<BuildingStatCsv> statList;
};
BOOST_DESCRIBE_STRUCT(StraitInfo, (), (indexStrait, isLock, strait, iconPath, spawnId, numberSpawn, statList))

struct BuildingStatConfig {
    /// Null when the row has no such option.
    const StraitInfo* GetOption(int indexStrait) const;

    int level = 0;
    /// Until research opens it, this row and all later ones do not exist.
    bool isLockLevel = false;
    bool haveChooseType = false;
    /// The player picks among all the options and gains a trait. Any other row continues the last pick.
    bool isNewTrait = false;
    std::vector<StraitInfo> straitInfo;
};
BOOST_DESCRIBE_STRUCT(BuildingStatConfig, (), (level, isLockLevel, haveChooseType, isNewTrait, straitInfo))

struct BuildingStatContainer {
    int idBuilding = 0;
    /// For the designers only.
    std::string nameBuilding;
    std::vector<BuildingStatConfig> configs;
};
BOOST_DESCRIBE_STRUCT(BuildingStatContainer, (), (idBuilding, nameBuilding, configs))

struct BuildingStatCollection {
    static constexpr std::string_view file = "Collection/gameplay/building/building_stat_config";

    /// Throws a `DataError` for a building that comes twice, and for rows or options that are not numbered in order.
    void Convert() const;
    /// By level; empty for an unknown building.
    const std::vector<BuildingStatConfig>& GetLevels(int idBuilding) const;

    std::vector<BuildingStatContainer> dataGroups;
};
BOOST_DESCRIBE_STRUCT(BuildingStatCollection, (), (dataGroups))

namespace DataManager {
const BuildingStatCollection& BuildingStats();
}

namespace U {
/// `None` for an option's parameter.
RPGStatType ConvertBuildingStatCsvTo(BuildingStatTypeInCsv type);
} // namespace U

} // namespace duskhold
