/*
 * Checks the research table, finds its nodes by id or by cell, and writes the name and description
 * of one level of a node. A text starts from a key made of the node's type; stat names, building
 * names or trait texts then fill it in. For unlock nodes the stat values are not bonuses:
 * `BuildingLevel` and `TraitOption` read them as a level and an option, for these texts and for
 * the battle alike. `Level` relies on the check in `Convert` that a node has at least one level.
 */
#include "meta/campaign/research/research_config.h"

#include <algorithm>
#include <ranges>

#include "battle/buildings/building_service.h"
#include "core/data/res_loader.h"
#include "core/text/localization.h"
#include "core/text/number_text.h"

namespace duskhold {
namespace {

using enum BuildingResearchNodeType;

// A text names at most this many stats. Those after it are left out of the text but act in battle
// all the same.
constexpr int StatsNamed = 3;

std::string StatNames(const std::vector<NodeStatConfig>& stats, std::string_view separator) {
    std::string names;
    for (const NodeStatConfig& stat : stats | std::views::take(StatsNamed)) {
        if (!names.empty())
            names += separator;
        names += Localization::Get("stats", Format("stat_{0}", static_cast<int>(stat.statType)));
    }
    return names;
}

template <class... Arguments>
std::string Text(std::string_view key, const Arguments&... arguments) {
    return Localization::Get("building_research", key, arguments...);
}

/// A level that only carries the last pick on has no trait of its own to be named after.
bool OpensPlainLevel(const NodeStatContainer& unlock, int building) {
    // A second value would name a trait option, so only a level with exactly one value can be
    // plain.
    return unlock.nodeStatConfig.size() == 1 && !BuildingService::HasToNewTrait(building, unlock.BuildingLevel());
}

} // namespace

std::string NodeStatConfig::GetValueLocalize() const {
    // The sign is dropped and a "%" value is scaled: -0.25 reads as "25%". Any other type is left
    // out, so 12 with another type reads as "12".
    return U::GetValueLocalize(
        Format("{0}{1}", std::abs(valueType == "%" ? value * 100 : value), valueType == "%" ? valueType : ""));
}

int NodeStatContainer::BuildingLevel() const {
    return nodeStatConfig.empty() ? 0 : engine::Truncate(nodeStatConfig[0].value);
}

int NodeStatContainer::TraitOption(int otherwise) const {
    // The table counts options from 1 and the code from 0, so a second value of 2 gives option 1.
    // `otherwise` lets a caller tell "no option" from the first option.
    return nodeStatConfig.size() < 2 ? otherwise : engine::Truncate(nodeStatConfig[1].value) - 1;
}

std::string NodeStatContainer::GetNameLocalize(BuildingResearchNodeType id,
                                               const std::vector<UnitConditionConfig>& units) const {
    // The key holds the enumerator's own name, as in "name_BuffBuilding", so renaming an
    // enumerator also changes the text that is looked up.
    const std::string key = "name_" + std::string(engine::EnumName(id));
    // Troop nodes name no building, so they must be answered before the test for empty `units`.
    if (id == BuffTroopMelee || id == BuffTroopRange)
        return Text(key, StatNames(nodeStatConfig, id == BuffTroopMelee ? " " : " & "));
    // Fills the placeholders with nothing, and keeps `units[0]` below from reading an empty list.
    if (units.empty() || nodeStatConfig.empty())
        return Text(key, "", "");

    const int building = units[0].unitId;
    if (id == BuffBuilding)
        return Text(key, StatNames(nodeStatConfig, " & "), BuildingService::GetBuildingName(building));
    if (OpensPlainLevel(*this, building))
        return Text("name_UnlockLevel", BuildingService::GetBuildingName(building), BuildingLevel());
    return Text(key, BuildingService::GetTraitNameBuildingResearchLocalize(building, BuildingLevel(), TraitOption()));
}

std::string NodeStatContainer::GetDesLocalize(BuildingResearchNodeType id,
                                              const std::vector<UnitConditionConfig>& units) const {
    const std::string key = "des_" + std::string(engine::EnumName(id));
    const bool forTroops = id == BuffTroopMelee || id == BuffTroopRange;
    if (nodeStatConfig.empty() || (units.empty() && !forTroops))
        return Text(key, "", "", "");
    // Up to three stats are named but only the first one's value is shown, here and for buildings
    // below.
    if (forTroops)
        return Text(key, StatNames(nodeStatConfig, " & "), nodeStatConfig[0].GetValueLocalize());

    const int building = units[0].unitId;
    const std::string name = BuildingService::GetBuildingName(building);
    const int opened = BuildingLevel();
    if (id == BuffBuilding)
        return Text(key, name, StatNames(nodeStatConfig, " & "), nodeStatConfig[0].GetValueLocalize());
    if (OpensPlainLevel(*this, building))
        return Text("des_UnlockLevel", name, opened, BuildingService::GetLevelDescription(building, opened));
    return Text(key, name, BuildingService::GetTraitNameBuildingResearchLocalize(building, opened, TraitOption()),
                BuildingService::GetDesBuildingResearchLocalize(building, opened, TraitOption()));
}

const NodeStatContainer& BuildingResearchConfig::Level(int position) const {
    // With three levels, -1 gives the first and 5 gives the third. An empty list would hand
    // `std::clamp` an upper bound below its lower one, which is undefined.
    return nodeContainerConfigs[std::clamp(position, 0, LevelCount() - 1)];
}

void BuildingResearchCollection::Convert() {
    for (const BuildingResearchConfig& node : dataGroups) {
        const auto require = [&](bool holds, const char* problem) {
            if (!holds)
                throw engine::DataError(
                    Format("{0}: node {1} {2}", BuildingResearchCollection::file, node.id, problem));
        };
        // The search returns the first match, so a later node with the same id gets another node's
        // address and fails. The cell check works the same way.
        require(GetBuildingResearchConfig(node.id) == &node, "comes twice");
        require(GetBuildingResearchConfig(node.row, node.column) == &node, "shares its cell");
        require(node.nodeType >= BuffBuilding && node.nodeType <= UnlockLevelOrTrait, "is of no known kind");
        require(node.LevelCount() > 0, "has no levels");
        // Makes a level's number equal to its position in the list, which is what `Level` takes.
        for (int position = 0; const NodeStatContainer& level : node.nodeContainerConfigs)
            require(level.level == position++, "has levels that do not count up from 0");
        maxColumn = std::max(maxColumn, node.column);
        maxRow = std::max(maxRow, node.row);
    }
}

const BuildingResearchConfig* BuildingResearchCollection::GetBuildingResearchConfig(int id) const {
    const auto node = std::ranges::find(dataGroups, id, &BuildingResearchConfig::id);
    // The pointer leads into `dataGroups` and lasts only as long as that vector is left unchanged.
    return node == dataGroups.end() ? nullptr : &*node;
}

const BuildingResearchConfig* BuildingResearchCollection::GetBuildingResearchConfig(int row, int column) const {
    const auto node =
        std::ranges::find_if(dataGroups, [=](const auto& each) { return each.row == row && each.column == column; });
    return node == dataGroups.end() ? nullptr : &*node;
}

const BuildingResearchCollection& DataManager::BuildingResearches() {
    return ResLoader::Load<BuildingResearchCollection>();
}

} // namespace duskhold
