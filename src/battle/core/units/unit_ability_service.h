/// The numbers of the enemies' and the troops' abilities, by unit id and level.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace duskhold {

/// The abilities read the four numbers and the list; the names and types are labels for whoever tunes them.
struct UnitAbilitySubConfig {
    /// The first and the last level, as in "1~20".
    std::string levelRange;
    std::string aName;
    float a = 0;
    std::string aType;
    std::string bName;
    float b = 0;
    std::string bType;
    std::string cName;
    float c = 0;
    std::string cType;
    std::string dName;
    float d = 0;
    std::string dType;
    std::string undefineName;
    std::vector<float> undefineParams;
};
BOOST_DESCRIBE_STRUCT(UnitAbilitySubConfig, (),
                      (levelRange, aName, a, aType, bName, b, bType, cName, c, cType, dName, d, dType, undefineName,
                       undefineParams))

struct UnitAbilityConfig {
    int id = 0;
    std::vector<UnitAbilitySubConfig> unitSubConfigs;
};
BOOST_DESCRIBE_STRUCT(UnitAbilityConfig, (), (id, unitSubConfigs))

/// The enemies' abilities and the allies', one file each in this form.
struct UnitAbilityStatCollection {
    static constexpr std::string_view enemyFile = "Collection/gameplay/enemy/enemy_ability_config";
    static constexpr std::string_view allyFile = "Collection/gameplay/ally/ally_ability_config";

    /// The row whose range holds the level, or else the unit's last; null for a unit without rows. Throws a `DataError`
    /// for a range that is not two numbers.
    const UnitAbilitySubConfig* GetData(int unitId, int level) const;

    std::vector<UnitAbilityConfig> dataGroups;
};
BOOST_DESCRIBE_STRUCT(UnitAbilityStatCollection, (), (dataGroups))

namespace UnitAbilityService {

const UnitAbilitySubConfig* GetEnemyAbility(int unitId, int level);
const UnitAbilitySubConfig* GetAllyAbility(int unitId, int level);

} // namespace UnitAbilityService
} // namespace duskhold
