/*
 * Looks up ability numbers in two steps: the service functions load the enemies' or the allies'
 * collection, and `GetData` picks the unit's row in it by level.
 */
#include "battle/core/units/unit_ability_service.h"

#include <cstdio>

#include "core/data/res_loader.h"

namespace duskhold {

const UnitAbilitySubConfig* UnitAbilityStatCollection::GetData(int unitId, int level) const {
    const auto config = std::ranges::find(dataGroups, unitId, &UnitAbilityConfig::id);
    if (config == dataGroups.end() || config->unitSubConfigs.empty())
        return nullptr;
    // Ranges are tried in the order of the file, so the earlier of two overlapping ones wins.
    for (const UnitAbilitySubConfig& row : config->unitSubConfigs) {
        int first = 0;
        int last = 0;
        if (std::sscanf(row.levelRange.c_str(), "%9d ~%9d", &first, &last) != 2)
            throw engine::DataError("\"" + row.levelRange + "\" is no range of levels");
        if (first <= level && level <= last)
            return &row;
    }
    // With rows "1~20" and "21~40", level 50 ends here, and so does level 0.
    return &config->unitSubConfigs.back();
}

const UnitAbilitySubConfig* UnitAbilityService::GetEnemyAbility(int unitId, int level) {
    return ResLoader::Load<UnitAbilityStatCollection>(UnitAbilityStatCollection::enemyFile).GetData(unitId, level);
}

const UnitAbilitySubConfig* UnitAbilityService::GetAllyAbility(int unitId, int level) {
    return ResLoader::Load<UnitAbilityStatCollection>(UnitAbilityStatCollection::allyFile).GetData(unitId, level);
}

} // namespace duskhold
