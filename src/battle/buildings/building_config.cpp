/*
 * Turns the building table into answers for the battle: the rows of a building, an option in a
 * row, a stat in an option, and the unit stat that a table stat stands for. A lookup that finds
 * nothing gives an empty list, null, 0 or `None` and does not throw. `Convert` is the strict part:
 * it throws when the numbering is off, which lets `GetOption` take an option's index as its place
 * in the vector.
 */
#include "battle/buildings/building_config.h"

#include <fmt/format.h>

#include "core/data/res_loader.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"

namespace duskhold {

float StraitInfo::GetStat(BuildingStatTypeInCsv statType) const {
    const auto stat = std::ranges::find(statList, statType, &BuildingStatCsv::statType);
    return stat == statList.end() ? 0 : stat->statValue;
}

std::string StraitInfo::GetDescriptionLocalizeStats() const {
    std::vector<std::string> shown;
    for (const BuildingStatCsv& stat : statList)
        if (stat.isLocalize)
            shown.push_back(U::GetValueLocalize(stat.statValue, stat.type));
    const std::string text = Localization::Get("trait", fmt::format("trait_des_{}", static_cast<int>(strait)));
    // The shown values fill the places in the order of `statList`. With none, the text goes out
    // unformatted.
    switch (shown.size()) {
    case 1: return Format(text, shown[0]);
    case 2: return Format(text, shown[0], shown[1]);
    case 3: return Format(text, shown[0], shown[1], shown[2]);
    default: return text;
    }
}

const StraitInfo* BuildingStatConfig::GetOption(int indexStrait) const {
    return indexStrait >= 0 && indexStrait < std::ssize(straitInfo) ? &straitInfo[indexStrait] : nullptr;
}

void BuildingStatCollection::Convert() const {
    for (const BuildingStatContainer& building : dataGroups) {
        const auto require = [&](bool holds, const char* problem) {
            if (!holds)
                throw engine::DataError(
                    fmt::format("{}: building {} {}", BuildingStatCollection::file, building.idBuilding, problem));
        };
        // `GetLevels` returns the first building with the id, so a second one with the same id
        // gets rows at another address than its own. Addresses are compared, not contents.
        require(&GetLevels(building.idBuilding) == &building.configs, "comes twice");
        for (int level = 0; const BuildingStatConfig& row : building.configs) {
            // Levels 0, 1, 2 pass; 0, 2 throws at the second row, where 1 is expected.
            require(row.level == level++, "has rows that do not count up from level 0");
            for (int index = 0; const StraitInfo& option : row.straitInfo)
                require(option.indexStrait == index++, "has an option whose indexStrait is not its position");
        }
    }
}

const std::vector<BuildingStatConfig>& BuildingStatCollection::GetLevels(int idBuilding) const {
    // Static, because the caller gets a reference, which must outlive the call.
    static const std::vector<BuildingStatConfig> none;
    const auto building = std::ranges::find(dataGroups, idBuilding, &BuildingStatContainer::idBuilding);
    return building == dataGroups.end() ? none : building->configs;
}

const BuildingStatCollection& DataManager::BuildingStats() {
    return ResLoader::Load<BuildingStatCollection>();
}

RPGStatType U::ConvertBuildingStatCsvTo(BuildingStatTypeInCsv type) {
    using enum BuildingStatTypeInCsv;
    switch (type) {
    case Attack: return RPGStatType::RangeDamage;
    case Hp: return RPGStatType::Health;
    case AttackRange: return RPGStatType::AttackRange;
    case Defense: return RPGStatType::Defense;
    case AttackSpeed: return RPGStatType::AttackSpeed;
    case Income: return RPGStatType::Income;
    case BuildingCost: return RPGStatType::BuildingCost;
    case SpawnTime: return RPGStatType::SpawnTime;
    default: return RPGStatType::None;
    }
}

} // namespace duskhold
