/*
 * Shows the adventure's node map, row by row, and the progress bar with its milestones, and guards
 * the way into the adventure. A row widget builds one slot widget for each standing place and
 * paints the roads to its neighbours; a press on a slot goes to AdventureService::PressSlot, whose
 * answer picks the window to open. Progress itself lives in AdventureService, and the widgets read
 * it again at each update. InitData rebuilds a row, while RefreshCellView only updates the slots
 * already there.
 */
#include "meta/adventure/views/adventure_map_view.h"

#include "core/economy/money_service.h"
#include "core/events/events.h"
#include "core/time/time_manager.h"
#include "engine/anim/tween.h"
#include "engine/draw/painter.h"
#include "meta/adventure/adventure_service.h"
#include "meta/adventure/views/adventure_screens.h"
#include "ui/economy/icon_view.h"
#include "ui/economy/rewards_view.h"

#include <fmt/format.h>

namespace duskhold {

using namespace engine;
using Slot = AdventureSlotTypes;

namespace {

/// Where the middle of a plate sits below the middle of its row, and how far apart a row's places stand.
constexpr float PlateDrop = 34;
// Cell size of the reward icons, shared by the places on the map and the milestones on the bar.
constexpr float SmallCell = 58;

/// The roads of its row, over the land and under the places.
class RowRoads final : public WidgetOf<RowRoads> {
    // The row is looked up through the parent at each drawing. The zero middle makes DrawRoads
    // count its positions from the middle of the row.
    void Draw(const Painter& painter) override {
        if (const Ref<AdventureRowController> row = Owner().Parent()->Get<AdventureRowController>())
            row->DrawRoads(painter, {});
    }
};

const AdventureProgressCollection& Map() {
    return DataManager::AdventureProgress();
}

/// The middle of a place's plate, from the middle of its row.
Vec2 PlateOf(int slot, int count) {
    // Centres the row's places around x = 0: with three places, slots 0, 1 and 2 lie at -1, 0 and
    // 1 slot widths, with two at -0.5 and 0.5. The count must include the empty places, as they
    // take up width in the row too.
    return {(static_cast<float>(slot) - static_cast<float>(count - 1) / 2) * AdventureSlotController::SlotWidth,
            PlateDrop};
}

// A Null place keeps its width in the row but gets no slot widget and no roads.
bool Stands(const AdventureSlotDetail& detail) {
    return detail.slotType != Slot::Null;
}

} // namespace

std::string AdventurePicture(std::string_view path) {
    return fmt::format("Graphics/{}", path);
}

// isPass is settled here and not worked out again by UpdateUI, so a place that becomes the one
// taken needs a new widget from the row's InitData.
AdventureSlotController::AdventureSlotController(AdventureSlotDetail data, int order, int region, bool isPass, int slot,
                                                 bool isShowPop)
    : thisData(std::move(data)), order(order), region(region), slot(slot), isPass(isPass), isShowPop(isShowPop) {}

void AdventureSlotController::OnAttach() {
    Size(SlotWidth, SlotHeight);
    // Without isShowPop the slot is a mere picture: it takes no presses, and its ring, rewards and
    // lock stay hidden.
    if (isShowPop)
        clicked.Add([this] { OnClick(); });
    else
        IgnorePresses();
    Theme::Audible(*this);
    // Back to front: what grows beside the plate, the ring of a place to take, the plate, and what stands on it.
    decorImg = AddChild<Image>("decor").At(Anchor::Bottom, {-62, -42}).IgnorePresses();
    ringImg = AddChild<Image>("ring", AdventurePicture("Adventure/ring")).At(Anchor::Bottom, {0, -40});
    baseImg = AddChild<Image>("base").At(Anchor::Bottom, {0, -22});
    // Held by its foot, so pictures of different heights all stand on the same spot of the plate.
    typeImg = AddChild<Image>("type").At(Anchor::Bottom, {0, -40}).Pivot(Anchor::Bottom);
    markerImg = AddChild<Image>("marker", AdventurePicture("Adventure/marker")).At(Anchor::Bottom, {46, -44});
    reward = AddChild<IconView>("reward", SmallCell).At(Anchor::TopRight, {-4, 6});
    rewardsView = AddChild<RewardsView>("hero_rewards", SmallCell).At(Anchor::Top, {0, 2});
    lockImg = Theme::Icon(*this, Theme::Glyph("lock"), Theme::IconSize::Small).At(Anchor::Bottom, {0, -30});
    // Comes last because it touches each of the parts made above.
    UpdateUI();
}

void AdventureSlotController::UpdateUI() {
    // Everything is hidden first and each case below shows what it needs, so nothing of an earlier
    // state lingers when the row's state changes.
    for (Ref<Image> part : {decorImg, ringImg, baseImg, typeImg, markerImg, lockImg})
        part->Hide();
    reward->Hide();
    rewardsView->Hide();
    if (thisData.slotType == Slot::Null) {
        SetInteractable(false);
        return;
    }
    // The row after the last one passed: at 5, only a place on row 4 can carry the banner.
    const int highest = AdventureService::GetHighestNode();
    const AdventureRowState state = AdventureService::GetRowState(order);
    canSelect = AdventureService::IsSelectable(order, slot);
    ringImg->Show(canSelect && isShowPop);
    if (canSelect && isShowPop)
        Tweens::Scale(&ringImg->Owner(), 1.08f, RealSeconds(0.6f)).SetLoops(-1, LoopKind::Yoyo);

    baseImg->SetPicture(AdventurePicture(AdventureService::GetSlotBaseByTheme(thisData.themeId))).Show();
    // A decorId of 0 means that nothing grows beside the plate.
    if (thisData.decorId != 0)
        decorImg
            ->SetPicture(AdventurePicture(AdventureService::GetSlotDecorByTheme(thisData.themeId, thisData.decorId)))
            .Show();
    // The plain colour is set as well as the locked one, since the same images stay in use when a
    // locked row opens.
    const Color tint = state == AdventureRowState::Locked ? Theme::Colors::Locked : Color{};
    for (Ref<Image> part : {decorImg, baseImg, typeImg})
        part->SetColor(tint);
    // The banner stands where the player got to: the place taken on the last row passed.
    markerImg->Show(order == highest - 1 && (isPass || (order == 1 && thisData.slotType == Slot::Normal)));

    // An ordinary place is a bare plate; only the one on row 1 goes on, to get its picture at the
    // end.
    if (thisData.slotType == Slot::Normal && order != 1)
        return;
    typeImg->SetPicture(AdventurePicture(AdventureService::GetTypeImage(thisData, order))).Show();
    switch (thisData.slotType) {
    case Slot::Hero: {
        std::vector<std::pair<Reward, bool>> shown;
        for (const Reward& gift : AdventureService::GetHeroReward(thisData.FirstValue()))
            shown.emplace_back(gift, state == AdventureRowState::Passed);
        // Has to run before the loop over iconViews, which gives callbacks to the icons this call
        // sets up.
        rewardsView->InitOrUpdateView(shown);
        rewardsView->Show(isShowPop && state != AdventureRowState::Passed);
        // A press on a gift acts like a press on the place while it can be selected. Otherwise an
        // empty function is set, which also clears the callback of an earlier update.
        for (const Ref<IconView>& icon : rewardsView->iconViews.All())
            icon->SetCallBack(canSelect ? std::function<void()>([this] { OnClick(); }) : std::function<void()>());
        break;
    }
    case Slot::Battle:
        // In a region not yet reached the lock takes the place of the battle's picture, and
        // leaving here keeps its reward hidden as well.
        if (!AdventureService::IsRegionReached(order)) {
            typeImg->Hide();
            lockImg->Show(isShowPop);
            break;
        }
        if (state != AdventureRowState::Passed) {
            // Only the first gain gets an icon, and without any gains the cell stays hidden as set
            // at the top.
            const std::vector<Reward> gains =
                AdventureService::GetBattleReward(AdventureService::GetStageId(thisData.FirstValue()), false);
            if (!gains.empty()) {
                reward->SetData(gains.front().GetResource());
                reward->Show(isShowPop);
            }
        }
        break;
    default: break;
    }
    // Row 1 shows this picture whatever its type, so it must come after the switch, which may have
    // chosen another picture or hidden the image.
    if (order == 1)
        typeImg->SetPicture(AdventurePicture("AdventureTypes/Battle/0")).Show();
    Show();
}

void AdventureSlotController::OnClick() {
    if (!isShowPop)
        return;
    // A completion rebuilds this row at once, this widget included: work from copies.
    const AdventureSlotDetail detail = thisData;
    const int node = order, place = slot, land = region;
    const bool taken = isPass;
    // The service selects the slot and does what the press does by itself; what is left is the screen to open.
    const AdventureService::SlotPress press = AdventureService::PressSlot(node, place);
    // Asked after the press, so that the window gets the state the press left behind. It asks the
    // service rather than reading canSelect, because this widget may already have been replaced.
    const bool selectable = AdventureService::IsSelectable(node, place);
    switch (press) {
    case AdventureService::SlotPress::Battle:
        UILoader::ShowModal(
            ModalKey::ScreenAdventureNodeBattle,
            ScreenAdventureNodeBattleProperty{detail.FirstValue(), selectable, detail, node, land, taken, place});
        return;
    case AdventureService::SlotPress::Gate: UILoader::ShowModal(ModalKey::ScreenAdventureNodeGate); return;
    case AdventureService::SlotPress::Shop:
        UILoader::ShowModal(ModalKey::ScreenAdventureNodeShop,
                            ScreenAdventureNodeShopProperty{detail.FirstValue(), true, node, place});
        return;
    case AdventureService::SlotPress::Shrine:
        // A shrine place carries two values, one for each shrine on offer; the other windows that
        // take a value get only the first.
        UILoader::ShowModal(ModalKey::ScreenAdventureNodeShrine,
                            ScreenAdventureNodeShrineProperty{detail.ValueAt(0), detail.ValueAt(1), true, node, place});
        return;
    case AdventureService::SlotPress::Chest:
        UILoader::ShowModal(ModalKey::ScreenAdventureNodeChest,
                            ScreenAdventureNodeChestProperty{selectable, detail.FirstValue(), node, place});
        return;
    case AdventureService::SlotPress::Hero:
        UILoader::ShowModal(ModalKey::ScreenAdventureNodeHero,
                            ScreenAdventureNodeHeroProperty{detail.FirstValue(), false, node, place});
        return;
    case AdventureService::SlotPress::Nothing: return;
    }
}

void AdventureRowController::OnAttach() {
    FillX().Height(CellHeight);
    // Children are drawn in the order they are added: the land, the roads over it, then the
    // places, so the roads run under the plates.
    land = AddChild<Image>("land").At(Anchor::Centre).IgnorePresses();
    AddChild<RowRoads>("roads").Cover().IgnorePresses();
    slots = AddChild("slots").At(Anchor::Centre).AsRow(0);
    regionName = Theme::Ribbon(*this, "", Theme::Tone::Blue);
    // The label sits inside the ribbon, so it is the label's parent that is placed here and shown
    // or hidden in InitData.
    regionName->ParentWidget()->At(Anchor::Left, {40, -40});
}

void AdventureRowController::InitData(const AdventureProgressModel& data) {
    order = data.order;
    // The land of the row, and where it begins, the rise from the land below.
    const AdventureProgressModel* below = Map().Find(order - 1);
    // The first place speaks for the whole row, and a row without places falls back to theme 1.
    const int theme = data.details.empty() ? 1 : data.details.front().themeId;
    // Without a row below, the row's own theme is used, so the lowest row counts as no change of
    // land and gets no foot picture.
    const int themeBelow = below && !below->details.empty() ? below->details.front().themeId : theme;
    // Inside one theme three land pictures take turns by row: row 4 gives 1 + 4 % 3 = 2, so
    // land_2, row 5 land_3 and row 6 land_1. A row of theme 2 above one of theme 1 shows the foot
    // of theme 2 instead.
    land->SetPicture(AdventurePicture(theme != themeBelow
                                          ? fmt::format("AdventureThemes/{}/foot", theme)
                                          : fmt::format("AdventureThemes/{}/land_{}", theme, 1 + order % 3)));
    regionName->SetText(Localization::Get("adventure", fmt::format("region_{}", data.region)));
    // The region's name stands only where a new land begins, and on row 1, which has no land below
    // to differ from.
    regionName->ParentWidget()->Show(theme != themeBelow || order == 1);

    // Made anew: the old places go at the end of the frame, so one that is being pressed stays readable until then.
    slots->RemoveChildren();
    // Cleared along with the children, or RefreshCellView would go on updating places that are
    // about to vanish.
    slotsCache.clear();
    // The slot taken on this row; it counts only together with passed, so no place of an open row
    // is marked as taken.
    const int taken = AdventureService::GetPassThroughNode(order);
    const bool passed = AdventureService::GetRowState(order) == AdventureRowState::Passed;
    for (const AdventureSlotDetail& detail : data.details) {
        // An empty place only keeps the others where they stand.
        if (!Stands(detail)) {
            slots->AddChild(fmt::format("empty_{}_{}", order, detail.slot))
                .Size(AdventureSlotController::SlotWidth, AdventureSlotController::SlotHeight);
            continue;
        }
        slotsCache.push_back(
            slots->AddChild<AdventureSlotController>(fmt::format("slot_{}_{}", order, detail.slot), detail, order,
                                                     data.region, passed && detail.slot == taken, detail.slot, true));
    }
    Owner().SetName(fmt::format("row_{}", order));
    Show();
}

// Updates the places where they stand, without making them anew. That suits a change of state, but
// not a change of the row's data or of the place taken, which needs InitData.
void AdventureRowController::RefreshCellView() {
    for (const Ref<AdventureSlotController>& slot : slotsCache)
        if (slot)
            slot->UpdateUI();
}

// Paints only this row's half of each road, from the plate to the row's upper or lower edge; the
// neighbouring row paints the other half.
void AdventureRowController::DrawRoads(const Painter& painter, Vec2 middle) const {
    const AdventureProgressModel* here = Map().Find(order);
    if (!here)
        return;
    const float half = CellHeight / 2;
    const int count = static_cast<int>(here->details.size());
    // With the highest node at 5, a golden road needs lower + 1 < 5, so the last one joins rows 3
    // and 4, and the road from 4 to 5 stays plain until row 5 is passed.
    const int highest = AdventureService::GetHighestNode();
    auto road = [&](const AdventureProgressModel& other, int slotHere, int slotThere, bool up, bool trodden) {
        const Vec2 from = middle + PlateOf(slotHere, count);
        const Vec2 far = middle + PlateOf(slotThere, static_cast<int>(other.details.size()));
        // Halfway between the two plates: from x = -100 to x = 100 the road meets the edge at 0.
        // The neighbour works out the same x from its side, so the halves join. Up is towards
        // smaller y.
        const Vec2 edge{(from.x + far.x) / 2, middle.y + (up ? -half : half)};
        const Color colour = trodden ? Theme::Colors::Gold : Theme::Colors::Road;
        const RibbonPoint outline[] = {{from, 30, InkColor}, {edge, 30, InkColor}};
        const RibbonPoint fill[] = {{from, 22, colour}, {edge, 22, colour}};
        // The wider outline goes first, so that it shows as a rim on both sides of the fill.
        painter.Ribbon(outline);
        painter.Ribbon(fill);
    };
    for (const AdventureSlotDetail& detail : here->details) {
        if (!Stands(detail))
            continue;
        // Find gives null beyond either end of the map, so the first and last rows have roads on
        // one side only.
        for (const AdventureProgressModel* other : {Map().Find(order - 1), Map().Find(order + 1)}) {
            if (!other)
                continue;
            const bool up = other->order > order;
            const int lower = up ? order : other->order;
            for (const AdventureSlotDetail& there : other->details) {
                if (!Stands(there))
                    continue;
                // Both rows of a pair must ask about the same link in the same terms. Row 4
                // looking up and row 5 looking down both get lower = 4 and ask AreLinked(5,
                // slotBelow, slotAbove); otherwise one half of a road could appear without the
                // other.
                const int slotBelow = up ? detail.slot : there.slot, slotAbove = up ? there.slot : detail.slot;
                if (!AdventureService::AreLinked(lower + 1, slotBelow, slotAbove))
                    continue;
                // The road walked: from the place taken on one row to the place taken on the next.
                const bool trodden = lower + 1 < highest && AdventureService::GetPassThroughNode(lower) == slotBelow &&
                                     AdventureService::GetPassThroughNode(lower + 1) == slotAbove;
                road(*other, detail.slot, there.slot, up, trodden);
            }
        }
    }
}

void AdventureRewardPoint::OnAttach() {
    AsColumn(0).IgnorePresses();
    rewardsView = AddChild<IconView>("reward", SmallCell);
    highlightObject = Theme::Selection(*rewardsView);
    nodeNumber = Theme::Value(Theme::Pill(*this));
}

// A milestone shows one of three states. With the highest node at 10, milestone 5 is darkened and
// marked as claimed, 10 has the selection frame, and 15 has neither.
void AdventureRewardPoint::SetData(int highestNode, int node) {
    nodeId = node;
    nodeNumber->SetText(std::to_string(node));
    highlightObject->Show(node == highestNode);
    // What the row's last hero gives.
    int hero = 0;
    for (const AdventureSlotDetail& detail : Map().GetNodeConfig(node).details)
        if (detail.slotType == Slot::Hero)
            hero = detail.FirstValue();
    // The hero's first gift stands for all of them; the hero's window lists the rest.
    const std::vector<Reward> gifts = AdventureService::GetHeroReward(hero);
    // Without gifts only the icon is hidden; the node's number stays on the bar.
    rewardsView->Show(!gifts.empty());
    if (gifts.empty())
        return;
    rewardsView->SetData(gifts.front().GetResource());
    rewardsView->SetDarkBackgroundLabel(node < highestNode);
    rewardsView->SetClaimLabel(node < highestNode);
}

// Keeps the node given at creation and reads only the highest node again.
void AdventureRewardPoint::UpdateUI() {
    SetData(AdventureService::GetHighestNode(), nodeId);
}

void AdventureProgessView::OnAttach() {
    FillX();
    slider = Theme::ProgressBar(*this, Theme::Tone::Gold).FillX().Height(26);
    currentProgressText = Theme::Value(*slider);
    // Laid over the whole view, so a milestone's place can be given as a fraction of its width.
    rewardAnchor = AddChild("milestones").Cover().IgnorePresses();
}

void AdventureProgessView::OnCreate() {
    AppBus().Listen(AdventureService::PassNode, this, &AdventureProgessView::UpdateUI);
}

void AdventureProgessView::OnDestroy() {
    AppBus().StopAll(this);
}

// Fills the bar at once, then once more after the delay, so progress that changes shortly after
// opening is shown as well.
void AdventureProgessView::OnEnable() {
    UpdateUI();
    Run(DelayUpdateUI());
}

Task<> AdventureProgessView::DelayUpdateUI() {
    co_await WaitGameSeconds(1.5f);
    UpdateUI();
}

void AdventureProgessView::UpdateUI() {
    // The bar follows GetProgressNode, whereas the milestones judge their state by GetHighestNode.
    const int shown = AdventureService::GetProgressNode(), rows = AdventureService::GetNodeCount();
    currentProgressText->SetText(fmt::format("{}/{}", shown, rows));
    slider->SetValue(Fraction(static_cast<float>(shown), static_cast<float>(rows)));
    // The milestones are made by the first update that finds any, and later updates only refresh
    // them. Their places on the bar therefore stay as they were worked out then.
    if (adventureRewardPoints.empty()) {
        for (const int node : AdventureService::GetRewardNode()) {
            auto& point = rewardAnchor->AddChild<AdventureRewardPoint>(fmt::format("milestone_{}", node));
            // With 40 rows, node 2 lies at 0.05 and gets a horizontal pivot of 0.25, node 20 one
            // of 0.5, and node 40, at 1, one of 0.5 + 0.1 * 5 = 1, which keeps it inside the right
            // end.
            const float along = Fraction(static_cast<float>(node), static_cast<float>(rows));
            // A milestone stands centred on its row, and those near either end keep within the bar.
            point.At({along, 0.5f}).Pivot({std::min(0.5f, along * 5) + std::max(0.f, along - 0.9f) * 5, 0.2f});
            point.SetData(AdventureService::GetHighestNode(), node);
            adventureRewardPoints.push_back(point);
        }
        return;
    }
    for (const Ref<AdventureRewardPoint>& point : adventureRewardPoints)
        point->UpdateUI();
}

namespace AdventureButton {

// Both clocks must hold a time before the season is asked about, so a player without one is told
// to connect and not that the adventure has ended.
void OpenAdventure() {
    const TimeManager& clocks = TimeManager::Instance();
    if (clocks.GetCurrentTime() == GameConstant::NULL_NUMBER ||
        clocks.GetCurrentTimeGmt0() == GameConstant::NULL_NUMBER)
        return UILoader::ShowNotification(Localization::Get("common", "internet_require"));
    if (!AdventureService::CanEnterAdventure())
        return UILoader::ShowNotification(Localization::Get("common", "adventure_end"));
    UILoader::ShowModal(ModalKey::ScreenAdventureMode);
}

bool IsNotification() {
    // A finished map gives no notice, even with tickets left.
    if (!AdventureService::CanEnterAdventure() || AdventureService::IsMapFinished())
        return false;
    // Either reason is enough: a gate whose state is Elapsed, or at least one ticket to play with.
    return AdventureService::GetGateState() == AdventureGateState::Elapsed || AdventureService::GetTicket() > 0;
}

} // namespace AdventureButton
} // namespace duskhold
