/// The research tree between battles: what is open, what it costs, and buying it. A level is done as soon as it is
/// paid.
///
/// Nodes are named by their cell. An empty cell counts as locked, and has no levels and no price.
#pragma once

#include "engine/base/event.h"
#include "meta/campaign/research/research_config.h"

namespace duskhold::BuildingResearchService {

/// On the application's bus once a level is bought: first this, then `UpgradeSuccess` with the node's key.
inline constexpr engine::Event<> ResearchSuccess = "ResearchSuccess";
inline constexpr engine::Event<std::string> UpgradeSuccess = "UpgradeSuccess";

/// "15-0": the node's name in the saved record and in events.
std::string NodeKey(int row, int column);
const BuildingResearchConfig* GetBuildingResearchConfig(int row, int column);
const std::vector<BuildingResearchConfig>& GetBuildingResearchConfigs();
/// In the order in which they were first researched.
std::vector<const BuildingResearchConfig*> GetResearchedNodes();

int GetNodeUpgradeCount(int row, int column);
int GetNodeCountUpgradeMax(int row, int column);
bool IsUpgradeMax(int row, int column);

/// Whether the node is marked as not to be had yet.
bool IsLockedNode(int row, int column);
bool IsStageReached(const BuildingResearchConfig& node);
bool IsMet(const NodeDependency& dependency);
/// By its mark, by its stage or by the nodes before it.
bool IsLocked(int row, int column);

/// The price of the next level.
std::vector<CostRequire> GetCostRequires(int row, int column);
/// With `isShowNoti` a toast says why not.
bool CanUpgrade(int row, int column, bool isShowNoti = false);
/// Pays for the next level and records it, then announces `Ui::ResearchSuccess`. Answers whether it did.
bool StartResearch(int row, int column, bool showNoti = false);
/// Records one more level, unpaid, and announces `BuildingResearch::UpgradeSuccess` with the node's key.
void OnResearchSuccess(int row, int column);

/// The level that acts, or the first while none does.
const NodeStatContainer* GetNodeStatConfigs(int row, int column);
std::string GetNodeNameLocalize(int row, int column);
std::string GetNodeDesLocalize(int row, int column);

/// Whether research is open and some node can be bought now.
bool IsNotificationCanUpgrade();

/// For development: one more level, unchecked, for every node.
void CheatCompleteAllLab();
/// For development: one more level, unchecked, for every node researched at least once.
void CheatCompleteAllLabRunning();

} // namespace duskhold::BuildingResearchService
