/*
 * Runs the building research tree: whether a node can be researched, what its next level costs,
 * and what its current level is called and does. The level table supplies the nodes and the saved
 * record holds one upgrade count per node, under a key made of row and column. Research passes
 * every check, pays, raises the count, saves and then announces itself on the application's bus.
 * Nodes missing from the table are answered with neutral values, and count as locked.
 */
#include "meta/campaign/research/building_research_service.h"

#include <algorithm>

#include "core/economy/money_service.h"
#include "core/text/localization.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/research/player_building_research.h"
#include "meta/campaign/world_map_service.h"
#include "ui/windows/ui_loader.h"

namespace duskhold::BuildingResearchService {
namespace {

PlayerBuildingResearch& Module() {
    return DataPlayer::GetModule<PlayerBuildingResearch>();
}

template <class Builder>
std::string TextOfLevel(int row, int column, Builder build) {
    // The node is tested first because GetNodeStatConfigs returns null for an unknown one, and the
    // member function is called through that pointer.
    const BuildingResearchConfig* node = GetBuildingResearchConfig(row, column);
    return node ? (GetNodeStatConfigs(row, column)->*build)(node->nodeType, node->unitCondition)
                : Localization::Get("building_research", "des_empty");
}

} // namespace

// This is also the key in the saved record, so changing its form would cut nodes off from their
// progress. The dash keeps row 1, column 23 ("1-23") apart from row 12, column 3 ("12-3").
std::string NodeKey(int row, int column) {
    return std::to_string(row) + '-' + std::to_string(column);
}

const BuildingResearchConfig* GetBuildingResearchConfig(int row, int column) {
    return DataManager::BuildingResearches().GetBuildingResearchConfig(row, column);
}

const std::vector<BuildingResearchConfig>& GetBuildingResearchConfigs() {
    return DataManager::BuildingResearches().dataGroups;
}

// The result follows the order of the saved record, not of the table. Saved keys with no matching
// node are skipped, and the pointers lead into the table itself.
std::vector<const BuildingResearchConfig*> GetResearchedNodes() {
    std::vector<const BuildingResearchConfig*> nodes;
    for (const auto& [key, progress] : Module().dataBase.buildingResearchDict)
        for (const BuildingResearchConfig& node : GetBuildingResearchConfigs())
            if (progress.upgradeCount > 0 && NodeKey(node.row, node.column) == key)
                nodes.push_back(&node);
    return nodes;
}

int GetNodeUpgradeCount(int row, int column) {
    return Module().dataBase.buildingResearchDict.ValueOr(NodeKey(row, column)).upgradeCount;
}

int GetNodeCountUpgradeMax(int row, int column) {
    const BuildingResearchConfig* node = GetBuildingResearchConfig(row, column);
    return node ? node->LevelCount() : 0;
}

bool IsUpgradeMax(int row, int column) {
    const BuildingResearchConfig* node = GetBuildingResearchConfig(row, column);
    // Compares with >= because OnResearchSuccess raises the count without checking the limit, so
    // it can pass the last level.
    return node && GetNodeUpgradeCount(row, column) >= node->LevelCount();
}

bool IsLockedNode(int row, int column) {
    const BuildingResearchConfig* node = GetBuildingResearchConfig(row, column);
    return node && node->isLockNode;
}

bool IsStageReached(const BuildingResearchConfig& node) {
    // A stageOpen below 1 means that the node waits for no stage.
    return node.stageOpen < 1 || WorldMapService::IsContainStage(node.stageOpen);
}

bool IsMet(const NodeDependency& dependency) {
    // A negative index stands for no dependency. An index not found in the table counts as 0
    // upgrades, so it blocks the node whenever at least one is required.
    if (dependency.nodeDependency < 0)
        return true;
    const auto* before = DataManager::BuildingResearches().GetBuildingResearchConfig(dependency.nodeDependency);
    return (before ? GetNodeUpgradeCount(before->row, before->column) : 0) >= dependency.nodeUpgradeCount;
}

bool IsLocked(int row, int column) {
    const BuildingResearchConfig* node = GetBuildingResearchConfig(row, column);
    // The null test must come first, as the others read the node. An empty dependency list counts
    // as met.
    return !node || node->isLockNode || !IsStageReached(*node) || !std::ranges::all_of(node->nodeDependency, IsMet);
}

std::vector<CostRequire> GetCostRequires(int row, int column) {
    const BuildingResearchConfig* node = GetBuildingResearchConfig(row, column);
    // The count is the index of the next level: a node upgraded twice is priced by Level(2).
    // CanUpgrade rules out finished nodes before asking for this price.
    return node ? node->Level(GetNodeUpgradeCount(row, column)).costRequires : std::vector<CostRequire>{};
}

// Stops at the first obstacle, so at most one reason is shown: locked, then finished, then without
// a price, then short of money.
bool CanUpgrade(int row, int column, bool isShowNoti) {
    const auto refuse = [isShowNoti](std::string_view category, std::string_view key) {
        if (isShowNoti)
            UILoader::ShowNotification(Localization::Get(category, key));
        return false;
    };
    if (IsLocked(row, column))
        return refuse("building_research", "unlock_previous_node_to_research");
    if (IsUpgradeMax(row, column))
        return refuse("common", "max");
    const std::vector<CostRequire> costs = GetCostRequires(row, column);
    // A level without costs is refused, not given away free.
    if (costs.empty())
        return refuse("common", "null");
    return MoneyService::IsEnoughManyMoney(costs, isShowNoti ? Shortfall::Tell : Shortfall::Silent);
}

bool StartResearch(int row, int column, bool showNoti) {
    if (!CanUpgrade(row, column, showNoti))
        return false;
    // Must be paid before the count rises, since the price is looked up by that count. At count 1
    // this takes the price of Level(1); afterwards the same call would return that of Level(2).
    MoneyService::SubManyMoney(GetCostRequires(row, column), "research", Format("node_row_{0}column_{1}", row, column));
    OnResearchSuccess(row, column);
    AppBus().Emit(BuildingResearchService::ResearchSuccess);
    return true;
}

// Checks and charges nothing, so normal play must come through StartResearch. It saves before
// announcing, and the cheats below also use it, so they emit UpgradeSuccess but not
// ResearchSuccess.
void OnResearchSuccess(int row, int column) {
    ++Module().dataBase.buildingResearchDict[NodeKey(row, column)].upgradeCount;
    Module().Save();
    AppBus().Emit(BuildingResearchService::UpgradeSuccess, NodeKey(row, column));
}

const NodeStatContainer* GetNodeStatConfigs(int row, int column) {
    const BuildingResearchConfig* node = GetBuildingResearchConfig(row, column);
    // One below the index used for the price: at count 3 the current effects are those of
    // Level(2), while the next cost comes from Level(3).
    return node ? &node->Level(GetNodeUpgradeCount(row, column) - 1) : nullptr;
}

std::string GetNodeNameLocalize(int row, int column) {
    return TextOfLevel(row, column, &NodeStatContainer::GetNameLocalize);
}

std::string GetNodeDesLocalize(int row, int column) {
    return TextOfLevel(row, column, &NodeStatContainer::GetDesLocalize);
}

bool IsNotificationCanUpgrade() {
    // The feature test comes first, so no node is examined while research is still locked.
    return FeatureService::IsUnlockFeature(FeatureType::BuildingResearch) &&
           std::ranges::any_of(GetBuildingResearchConfigs(),
                               [](const auto& node) { return CanUpgrade(node.row, node.column); });
}

// Each call raises every node in the table by one level, ignoring locks, costs and the level
// limit.
void CheatCompleteAllLab() {
    for (const BuildingResearchConfig& node : GetBuildingResearchConfigs())
        OnResearchSuccess(node.row, node.column);
}

void CheatCompleteAllLabRunning() {
    // Research is never timed, so there is no timer to stop: what has been researched goes a level on.
    std::vector<std::pair<int, int>> researched;
    // The nodes are collected first because OnResearchSuccess writes to the very dictionary this
    // loop walks.
    for (const auto& [key, progress] : Module().dataBase.buildingResearchDict)
        for (const BuildingResearchConfig& node : GetBuildingResearchConfigs())
            if (NodeKey(node.row, node.column) == key)
                researched.emplace_back(node.row, node.column);
    for (const auto& [row, column] : researched)
        OnResearchSuccess(row, column);
}

} // namespace duskhold::BuildingResearchService
