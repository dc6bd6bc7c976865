/// The research tree between battles: a page of nodes that grows to the right, and the window in which the player
/// reads a node and buys its next level.
///
/// The tree is laid out by the cells of the table: a column of the page for each column of the tree, a slot for each
/// of its rows. Lines join each node to the nodes that it needs.
#pragma once

#include "tutorial/tutorial_step.h"
#include "ui/screen.h"

namespace duskhold {

/// Shows the location's open tutorial step, if any, after a pause in milliseconds.
engine::Task<> OfferTutorial(Location location, int afterMs);

/// One node of the tree, and the button that opens its window.
class NodeResearchView final : public engine::WidgetOf<NodeResearchView> {
public:
    NodeResearchView(int row, int column) : row(row), column(column) {}

    /// Reads the node's state from the research service again.
    void UpdateView();
    int Row() const { return row; }
    int Column() const { return column; }

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpgradeSuccess(const std::string& node);
    void OnUpgrade();

    int row;
    int column;
    engine::Ref<engine::Image> card;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> lockObj;
    engine::Ref<engine::Image> upgradedObj;
    engine::Ref<engine::Image> canUpgradeObj;
    engine::Ref<engine::Widget> levelContainer;
    engine::Ref<engine::Label> levelNodeTxt;
    engine::Ref<engine::Slider> levelProgress;
};

/// The lines between the nodes, under them: gold where the node before has its share of research, dark where not.
class ResearchLinks final : public engine::WidgetOf<ResearchLinks> {
public:
    void Add(engine::Ref<NodeResearchView> from, engine::Ref<NodeResearchView> to, int neededCount);

private:
    struct Link {
        engine::Ref<NodeResearchView> from;
        engine::Ref<NodeResearchView> to;
        int neededCount;
    };

    void Draw(const engine::Painter& painter) override;

    std::vector<Link> links;
};

/// The page "screen_building_research".
class ScreenBuildingResearch final : public ModalCommon {
public:
    /// The node in row 15 of the first column: where the tree begins.
    engine::Ref<NodeResearchView> FirstNode() const { return listNode.empty() ? nullptr : listNode.front(); }
    /// Closes, and lets the home screen offer its tutorial.
    engine::Task<> OnPressPop() override;

private:
    void OnAttach() override;
    void OnCreate() override;
    engine::Task<> SpawnNodes();

    engine::Ref<engine::ScrollView> rect;
    /// In the table's order, which is the order in which they appear.
    std::vector<engine::Ref<NodeResearchView>> listNode;
};

/// What the node window is opened with.
struct BuildingConfirmProperty {
    int row = 0;
    int column = 0;
    int id = 0;
};

/// The window "screen_building_research_confirm": the node's level that acts, the price of the next, and the button
/// that buys it. It stays open after a research, on the next level.
class ScreenBuildingResearchConfirm final : public ModalGeneric<BuildingConfirmProperty> {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPropertySet() override;
    void UpdateView();
    void OnYes();
    /// Why a locked node is locked, or nothing.
    std::string LockReason() const;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> contentLocalize;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Slider> levelProgress;
    engine::Ref<engine::Label> nextLevel;
    engine::Ref<engine::Label> lockText;
    engine::Ref<engine::Widget> costContainer;
    std::vector<engine::Ref<class MoneyBarRequireView>> requireViews;
    engine::Ref<engine::Widget> btnContainer;
    engine::Ref<Theme::TextButton> onYesBtn;
    engine::Ref<engine::Label> completed;
};

void RegisterBuildingResearchScreens();

} // namespace duskhold
