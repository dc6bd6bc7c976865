/// The research tree's table. A node is known by its cell; rows are the lanes of the tree, which grows by columns.
#pragma once

#include <string>
#include <vector>

#include "battle/core/stats/stat_type.h"
#include "core/data/single_row.h"
#include "core/economy/resource.h"
#include "engine/base/enum.h"

namespace duskhold {

BOOST_DEFINE_ENUM_CLASS(BuildingResearchNodeType, BuffBuilding, BuffTroopMelee, BuffTroopRange, UnlockLevelOrTrait)

struct NodeDependency {
    /// The id of the node that comes first; negative for none.
    int nodeDependency = -1;
    int nodeUpgradeCount = 0;
};
BOOST_DESCRIBE_STRUCT(NodeDependency, (), (nodeDependency, nodeUpgradeCount))

struct UnitConditionConfig {
    int unitId = 0;
};
BOOST_DESCRIBE_STRUCT(UnitConditionConfig, (), (unitId))

struct NodeStatConfig {
    /// Green, without its sign.
    std::string GetValueLocalize() const;

    /// A bonus is a fraction of the stat's base.
    float value = 0;
    /// "%" shows the value as a percentage.
    std::string valueType;
    RPGStatType statType = RPGStatType::None;
};
BOOST_DESCRIBE_STRUCT(NodeStatConfig, (), (value, valueType, statType))

/// One level of a node. It takes the place of the level before: their values do not add up.
struct NodeStatContainer {
    /// An unlock node's values are a building level and, if there is a second, an option of it counted from 1.
    int BuildingLevel() const;
    /// Counted from 0; `otherwise` where the level names none.
    int TraitOption(int otherwise = 0) const;

    std::string GetNameLocalize(BuildingResearchNodeType id, const std::vector<UnitConditionConfig>& units) const;
    std::string GetDesLocalize(BuildingResearchNodeType id, const std::vector<UnitConditionConfig>& units) const;

    int level = 0;
    std::vector<NodeStatConfig> nodeStatConfig;
    std::vector<CostRequire> costRequires;
};
BOOST_DESCRIBE_STRUCT(NodeStatContainer, (), (level, nodeStatConfig, costRequires))

struct BuildingResearchConfig {
    /// A position before the first level gives the first, and one beyond the last gives the last.
    const NodeStatContainer& Level(int position) const;
    int LevelCount() const { return static_cast<int>(nodeContainerConfigs.size()); }

    int id = 0;
    BuildingResearchNodeType nodeType{};
    int row = 0;
    int column = 0;
    /// Shown, but not to be had yet.
    bool isLockNode = false;
    /// The stage that must have been opened; below 1 for none.
    int stageOpen = 0;
    std::vector<NodeDependency> nodeDependency;
    /// The buildings that it acts on. The first one is named in its texts.
    std::vector<UnitConditionConfig> unitCondition;
    std::vector<NodeStatContainer> nodeContainerConfigs;
    std::string iconName;
};
BOOST_DESCRIBE_STRUCT(BuildingResearchConfig, (),
                      (id, nodeType, row, column, isLockNode, stageOpen, nodeDependency, unitCondition,
                       nodeContainerConfigs, iconName))

struct BuildingResearchCollection {
    static constexpr std::string_view file = "Collection/building/building_research_config";

    /// Throws a `DataError` for an id or a cell that is taken twice, and for levels that do not count up from 0.
    void Convert();

    /// Null when there is no such node.
    const BuildingResearchConfig* GetBuildingResearchConfig(int id) const;
    const BuildingResearchConfig* GetBuildingResearchConfig(int row, int column) const;

    /// The first is the root of the tree.
    std::vector<BuildingResearchConfig> dataGroups;
    int maxColumn = 0;
    int maxRow = 0;
};
BOOST_DESCRIBE_STRUCT(BuildingResearchCollection, (), (dataGroups))

/// What skipping a wait would cost. Research is done the moment that it is paid, so no rule charges this.
struct SkipBuildingResearchConfig {
    int adsCountSkip = 0;
    /// In seconds.
    float skipAdsMinute = 0;
    float gemPerMinute = 0;
};
BOOST_DESCRIBE_STRUCT(SkipBuildingResearchConfig, (), (adsCountSkip, skipAdsMinute, gemPerMinute))

using SkipBuildingResearchCollection =
    SingleRowCollection<SkipBuildingResearchConfig, "Collection/building/skip_building_research_config">;

namespace DataManager {
const BuildingResearchCollection& BuildingResearches();
}

} // namespace duskhold
