/*
 * Builds the research tree from the table and lets the player buy levels in a second window. The
 * page makes a cell for each place that the table fills, orders the cells by id, joins them by
 * their dependencies and then reveals them one by one. A press on a node opens the window, whose
 * button hands the purchase to BuildingResearchService. Nodes and window read levels, locks and
 * prices from that service at each redraw and keep no copies, so events need only trigger a
 * redraw.
 */
#include "meta/campaign/views/screen_building_research.h"

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/delay_service.h"
#include "core/util/ids.h"
#include "engine/anim/tween.h"
#include "engine/draw/painter.h"
#include "meta/campaign/feature_service.h"
#include "meta/campaign/research/building_research_service.h"
#include "meta/campaign/world_map_service.h"
#include "tutorial/tutorial_container.h"
#include "ui/economy/money_bar.h"
#include "ui/widgets/notification.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;

namespace {

/// The row of the tree's trunk, whose nodes are drawn larger.
constexpr int TrunkRow = 15;
// The side of one cell. A trunk node fills all 104 of it, any other node takes 90, and empty
// places keep the full size.
constexpr float NodeSlot = 104;
// The pause between two nodes as the tree appears: 40 nodes take about 1.2 seconds.
constexpr float SpawnStepMs = 30;

constexpr Localization::Table ResearchText{"building_research"};

// Dependencies name a node by id, while the service is asked by row and column; this bridges the
// two. It is null for an id that the table lacks, so callers must test it.
const BuildingResearchConfig* NodeById(int id) {
    for (const BuildingResearchConfig& node : BuildingResearchService::GetBuildingResearchConfigs())
        if (node.id == id)
            return &node;
    return nullptr;
}

// No value means no price to show: the index lies past the end, or the amount is zero or less.
// With two costs, index 2 gives none.
std::optional<Resource> Cost(const std::vector<CostRequire>& costs, std::size_t index) {
    if (index >= costs.size() || costs[index].costNumber <= 0)
        return std::nullopt;
    return costs[index].GetResource();
}

} // namespace

void NodeResearchView::OnAttach() {
    const bool big = row == TrunkRow;
    Size(NodeSlot);
    auto& button = Theme::CardButton(*this, fmt::format("node_{}_{}", row, column));
    button.Size(big ? NodeSlot : NodeSlot - 14).At(Anchor::Centre).Padding(6);
    button.OnClick([this] { OnUpgrade(); });
    card = button;
    const BuildingResearchConfig* node = BuildingResearchService::GetBuildingResearchConfig(row, column);
    icon = Theme::Icon(button, node ? node->iconName : "", big ? Theme::IconSize::Large : 64);

    levelContainer = Theme::Pill(button).At(Anchor::Bottom, {0, 12});
    levelNodeTxt = Theme::Value(*levelContainer);
    levelProgress = Theme::ProgressBar(*levelContainer, Theme::Tone::Gold).Width(36).Height(12);

    lockObj = Theme::Icon(button, Theme::Glyph("lock"), Theme::IconSize::Small).At(Anchor::TopRight, {10, -10});
    upgradedObj = Theme::Icon(button, Theme::Glyph("check"), Theme::IconSize::Small).At(Anchor::TopRight, {10, -10});
    canUpgradeObj = Theme::Dot(button);
}

void NodeResearchView::OnEnable() {
    AppBus().Listen(BuildingResearchService::ResearchSuccess, this, &NodeResearchView::UpdateView);
    AppBus().Listen(BuildingResearchService::UpgradeSuccess, this, &NodeResearchView::OnUpgradeSuccess);
    AppBus().Listen(MoneyService::UpdateResource, this, &NodeResearchView::UpdateView);
    // Picks up what changed while the node was disabled and heard no events.
    UpdateView();
}

void NodeResearchView::OnDisable() {
    AppBus().StopAll(this);
}

void NodeResearchView::UpdateView() {
    const bool locked = BuildingResearchService::IsLocked(row, column);
    const bool max = BuildingResearchService::IsUpgradeMax(row, column);
    const int count = BuildingResearchService::GetNodeUpgradeCount(row, column);
    const int maxCount = BuildingResearchService::GetNodeCountUpgradeMax(row, column);

    // The lock is tested first, so a node that is both locked and at its maximum shows grey, not
    // gold.
    Theme::SetCardKind(*card, locked ? Theme::CardKind::Grey : max ? Theme::CardKind::Gold : Theme::CardKind::Plain);
    icon->SetGrey(locked);
    lockObj->Show(locked);
    upgradedObj->Show(max);
    canUpgradeObj->Show(!locked && !max && BuildingResearchService::CanUpgrade(row, column));
    levelNodeTxt->SetText(fmt::format("{}/{}", count, maxCount));
    // A node without any research shows no counter at all, rather than a zero.
    levelContainer->Show(count > 0);
    levelProgress->SetValue(Fraction(static_cast<float>(count), static_cast<float>(maxCount)));
}

// Each listening cell gets the event with the key of the one node that rose. Only that node pulses
// and notifies, but all redraw, because the new level may meet a dependency of another node.
void NodeResearchView::OnUpgradeSuccess(const std::string& node) {
    if (node == BuildingResearchService::NodeKey(row, column)) {
        // Two loops of a yoyo are one swell to 1.2 and one return, 0.24 seconds together.
        Tweens::Scale(&card->Owner(), 1.2f, RealSeconds(0.12f)).SetLoops(2, LoopKind::Yoyo);
        const BuildingResearchConfig* node = BuildingResearchService::GetBuildingResearchConfig(row, column);
        UILoader::ShowNotificationWithIcon(fmt::format("{} {}",
                                                       BuildingResearchService::GetNodeNameLocalize(row, column),
                                                       Localization::Get("common", "level_up")),
                                           node ? node->iconName : "");
    }
    UpdateView();
}

void NodeResearchView::OnUpgrade() {
    const BuildingResearchConfig* node = BuildingResearchService::GetBuildingResearchConfig(row, column);
    if (!node)
        return;
    // This flag closes a node altogether, before any window opens. A node that is locked for want
    // of a stage or of another node still opens its window, where LockReason says what is needed.
    if (node->isLockNode)
        return UILoader::ShowNotification(Localization::Get("common", "coming_soon"));
    UILoader::ShowModal(ModalKey::BuildingResearchConfirm, BuildingConfirmProperty{row, column, node->id});
}

// `neededCount` is the level that `from` must reach for the line to turn gold.
void ResearchLinks::Add(Ref<NodeResearchView> from, Ref<NodeResearchView> to, int neededCount) {
    links.push_back({from, to, neededCount});
}

void ResearchLinks::Draw(const Painter& painter) {
    // Points are given relative to this widget's centre: with the centre at (500, 300), a node at
    // (620, 300) is drawn at (120, 0). Both are read at each draw, so the lines follow when the
    // page scrolls.
    const Vec2 origin = ScreenRect().Centre();
    for (const Link& link : links) {
        // A line waits until both its ends are active, so lines join the tree as its nodes do.
        if (!link.from || !link.to || !link.from->Owner().IsActive() || !link.to->Owner().IsActive())
            continue;
        const Vec2 from = link.from->ScreenRect().Centre() - origin;
        const Vec2 to = link.to->ScreenRect().Centre() - origin;
        // Judged by the level of the node before alone: if 3 is needed, level 2 leaves the line
        // muted and level 3 turns it gold.
        const bool met =
            BuildingResearchService::GetNodeUpgradeCount(link.from->Row(), link.from->Column()) >= link.neededCount;
        const Color colour = met ? Theme::Colors::Gold : Theme::Colors::Muted;
        const RibbonPoint outline[] = {{from, 16, InkColor}, {to, 16, InkColor}};
        const RibbonPoint line[] = {{from, 9, colour}, {to, 9, colour}};
        // The wider ink ribbon goes first, so that it shows as a rim on both sides of the coloured
        // one.
        painter.Ribbon(outline);
        painter.Ribbon(line);
    }
}

void ScreenBuildingResearch::OnAttach() {
    auto& page = Theme::Page(*this, ResearchText("research"), "Graphics/Backdrops/research");
    AddMoneyBar(*page.corner, MoneyType::Gold);
    AddMoneyBar(*page.corner, MoneyType::Gem);

    const BuildingResearchCollection& table = DataManager::BuildingResearches();
    // Both ends start at the trunk, so its row is laid out even if no node lies on it. Nodes on
    // rows 13 to 16 give four rows, and nodes on rows 17 and 18 alone also give four, from 15 to
    // 18.
    int firstRow = TrunkRow, lastRow = TrunkRow;
    for (const BuildingResearchConfig& node : table.dataGroups)
        firstRow = std::min(firstRow, node.row), lastRow = std::max(lastRow, node.row);

    rect = Theme::ScrollRow(page).Fill();
    Widget& tree = rect->AddChild("tree").AsRow(Theme::Gap::Large);
    // Added before the lanes, so that the lines lie under the nodes.
    auto& links = tree.AddChild<ResearchLinks>("links").Cover();
    std::vector<Ref<NodeResearchView>> byId;
    // The last column is included: a maxColumn of 4 makes five lanes.
    for (int column = 0; column <= table.maxColumn; ++column) {
        Widget& lane = tree.AddChild(fmt::format("column_{}", column)).AsColumn(Theme::Gap::Small);
        for (int row = firstRow; row <= lastRow; ++row) {
            if (!table.GetBuildingResearchConfig(row, column)) {
                // An empty place is as large as a node, which keeps a row at the same height in
                // all lanes.
                lane.AddChild("empty").Size(NodeSlot);
                continue;
            }
            // The slot keeps the node's room while the tree grows, so that no node moves under a finger.
            auto& cell = lane.AddChild("slot").Size(NodeSlot).AddChild<NodeResearchView>("cell", row, column);
            // Hidden until SpawnNodes reaches it.
            cell.Hide();
            listNode.push_back(cell);
        }
    }
    // The cells were made column by column; this puts them in order of id, which sets the order of
    // their appearance and makes FirstNode the node with the lowest id. The config is used without
    // a test because a cell is made only where the table has a node.
    std::ranges::stable_sort(listNode, {}, [](const Ref<NodeResearchView>& cell) {
        return BuildingResearchService::GetBuildingResearchConfig(cell->Row(), cell->Column())->id;
    });
    // Links need a pass of their own once all cells exist, since a dependency may point to any
    // column. Its id leads to a config, and the row and column of that config lead to the cell. If
    // a node needs id 7 and that lies at row 15, column 2, the line runs from that cell to this
    // one. An id that is not in the table gets no line.
    for (const Ref<NodeResearchView>& cell : listNode) {
        const BuildingResearchConfig* node =
            BuildingResearchService::GetBuildingResearchConfig(cell->Row(), cell->Column());
        for (const NodeDependency& dependency : node->nodeDependency) {
            const BuildingResearchConfig* before = NodeById(dependency.nodeDependency);
            if (!before)
                continue;
            for (const Ref<NodeResearchView>& other : listNode)
                if (other->Row() == before->row && other->Column() == before->column)
                    links.Add(other, cell, dependency.nodeUpgradeCount);
        }
    }
}

void ScreenBuildingResearch::OnCreate() {
    // Both tasks run side by side. The tutorial check comes after one second even if the tree is
    // still growing, as it is with more than about 33 nodes.
    Run(SpawnNodes());
    Run(OfferTutorial(Location::BuildingResearch, 1000));
}

Task<> ScreenBuildingResearch::OnPressPop() {
    // A close that is refused leaves the home tutorial alone.
    if (co_await Close())
        TutorialContainer::CheckTutorial(Location::Home, true);
}

Task<> OfferTutorial(Location location, int afterMs) {
    co_await WaitRealSeconds(U::Seconds(afterMs));
    TutorialContainer::CheckTutorial(location, true);
}

Task<> ScreenBuildingResearch::SpawnNodes() {
    // The trunk's first node opens the tree; the rest follow it in the table's order.
    rect->SetOffset({});
    for (const Ref<NodeResearchView>& cell : listNode) {
        // Shrunk before it is shown, so that it does not flash at full size.
        cell->Owner().SetLocalScale(0.4f);
        cell->Show();
        // The growth is not awaited: it takes 0.18 seconds while the next node starts after 0.03,
        // so about six nodes grow at the same time.
        Tweens::Scale(&cell->Owner(), 1, RealSeconds(0.18f)).SetEase(Ease::OutBack);
        co_await WaitRealSeconds(U::Seconds(static_cast<int>(SpawnStepMs)));
    }
}

void ScreenBuildingResearchConfirm::OnAttach() {
    auto& window = Theme::Window(*this, "", Theme::WindowWidth::Medium);
    container = window;
    Widget& top = Theme::Row(window, Theme::Gap::Large);
    icon = Theme::Icon(Theme::Card(top).Width(Theme::IconSize::Huge + 40), {}, Theme::IconSize::Huge);
    Widget& about = Theme::Column(top, Theme::Gap::Small);
    contentLocalize = Theme::Text(about).AlignLeft();
    Widget& progress = Theme::Row(about);
    levelProgress = Theme::ProgressBar(progress, Theme::Tone::Gold).FillX();
    level = Theme::Value(*levelProgress);
    nextLevel = Theme::Caption(about).AlignLeft();

    lockText = Theme::Text(window);
    completed = Theme::Heading(window, ResearchText("completed"));
    costContainer = Theme::Row(window, Theme::Gap::Large);
    btnContainer = Theme::Row(window, Theme::Gap::Large);
    onYesBtn = Theme::Button(*btnContainer, "yes_btn", ResearchText("research"), Theme::Tone::Green);
    onYesBtn->SetIcon(Theme::Glyph("hammer")).Large().OnClick([this] { OnYes(); });
}

void ScreenBuildingResearchConfirm::OnEnable() {
    AppBus().Listen(MoneyService::UpdateResource, this, &ScreenBuildingResearchConfirm::UpdateView);
}

void ScreenBuildingResearchConfirm::OnDisable() {
    AppBus().StopAll(this);
}

// The first draw waits for this call because UpdateView finds its node through Property.
void ScreenBuildingResearchConfirm::OnPropertySet() {
    Run(OfferTutorial(Location::BuildingResearchConfirm, 250));
    UpdateView();
}

void ScreenBuildingResearchConfirm::UpdateView() {
    const int row = Property.row, column = Property.column;
    const BuildingResearchConfig* node = BuildingResearchService::GetBuildingResearchConfig(row, column);
    const int count = BuildingResearchService::GetNodeUpgradeCount(row, column);
    const int maxCount = BuildingResearchService::GetNodeCountUpgradeMax(row, column);
    const bool max = BuildingResearchService::IsUpgradeMax(row, column);
    const bool locked = BuildingResearchService::IsLocked(row, column);

    static_cast<Theme::WindowFrame&>(*container)
        .title->SetText(BuildingResearchService::GetNodeNameLocalize(row, column));
    contentLocalize->SetText(BuildingResearchService::GetNodeDesLocalize(row, column));
    icon->SetPicture(node ? node->iconName : "");
    icon->SetGrey(locked);
    level->SetText(fmt::format("{}/{}", count, maxCount));
    // At the maximum the bar is set full outright, without relying on the two counts.
    levelProgress->SetValue(max ? 1.f : Fraction(static_cast<float>(count), static_cast<float>(maxCount)));

    // The level after the one that acts, which the button buys.
    const bool hasNext = node && count > 0 && !max;
    if (hasNext) {
        // The number of levels bought is also the index of the next one: with 2 bought, Level(2)
        // is the third, counted from zero.
        const NodeStatContainer& next = node->Level(count);
        nextLevel->SetText(Localization::Get("building_research", "next_level",
                                             next.GetDesLocalize(node->nodeType, node->unitCondition)));
    }
    nextLevel->Show(hasNext);

    const std::vector<CostRequire> costs = BuildingResearchService::GetCostRequires(row, column);
    // Price views are added when a level has more costs than any before it, and they are reused,
    // not removed. If the next level has one cost after a level with two, the second view gets no
    // value and hides.
    for (std::size_t index = requireViews.size(); index < costs.size(); ++index)
        requireViews.push_back(costContainer->AddChild<MoneyBarRequireView>("cost", true));
    for (std::size_t index = 0; index < requireViews.size(); ++index) {
        // At the maximum all price views are emptied, whatever costs the service returns.
        const std::optional<Resource> cost = max ? std::nullopt : Cost(costs, index);
        requireViews[index]->SetData(cost);
        requireViews[index]->Show(cost.has_value());
    }

    const std::string reason = LockReason();
    lockText->SetText(reason).Show(locked && !reason.empty());
    // Only the tone follows the lock; a press on the grey button still goes to StartResearch.
    onYesBtn->SetTone(locked ? Theme::Tone::Grey : Theme::Tone::Green);
    completed->Show(max);
    costContainer->Show(!max);
    btnContainer->Show(!max);
}

// Gives one reason at a time: first the stage, then the first unmet dependency, then a general
// line. A node that lacks both a stage and a dependency therefore names just the stage. The text
// is empty if the node is unknown or not locked.
std::string ScreenBuildingResearchConfirm::LockReason() const {
    const BuildingResearchConfig* node =
        BuildingResearchService::GetBuildingResearchConfig(Property.row, Property.column);
    if (!node || !BuildingResearchService::IsLocked(Property.row, Property.column))
        return {};
    // A stageOpen below 1 means that the node needs no stage.
    if (node->stageOpen >= 1 && !WorldMapService::IsContainStage(node->stageOpen))
        return Localization::Get(
            "building_research", "needs_stage",
            // By the map's name, which is its own across worlds where its number is not.
            Localization::Get("world_map",
                              fmt::format("world_{}_map_{}", U::GetMode(node->stageOpen), U::GetMap(node->stageOpen))),
            fmt::format("{} {}", Localization::Get("world_map", "stage"), U::GetStageId(node->stageOpen)));
    for (const NodeDependency& dependency : node->nodeDependency) {
        if (!BuildingResearchService::IsMet(dependency)) {
            const BuildingResearchConfig* before = NodeById(dependency.nodeDependency);
            // The general line also stands in when the needed id is not in the table and so has no
            // name to show.
            return before ? Localization::Get("building_research", "needs_node",
                                              BuildingResearchService::GetNodeNameLocalize(before->row, before->column))
                          : ResearchText("unlock_previous_node_to_research");
        }
    }
    // Reached when the service reports a lock that neither check above accounts for.
    return ResearchText("unlock_previous_node_to_research");
}

void ScreenBuildingResearchConfirm::OnYes() {
    BuildingResearchService::StartResearch(Property.row, Property.column, true);
    // Redraws at once, so that the window moves on to the next level without waiting for a money
    // event, the one kind it listens to.
    UpdateView();
}

// Ties each window to the key under which ShowModal opens it; NodeResearchView uses the second
// one.
void RegisterBuildingResearchScreens() {
    UILoader::Register<ScreenBuildingResearch>(ModalKey::BuildingResearch);
    UILoader::Register<ScreenBuildingResearchConfirm>(ModalKey::BuildingResearchConfirm);
}

} // namespace duskhold
