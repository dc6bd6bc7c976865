/// The node map as the player climbs it: one strip of land a row, from the start at the foot to the summit, with a
/// plate for each place, the picture of what waits there, and the road from the place taken on each row to those it
/// leads to. The rows are cells of a recycling list, made anew whenever the list shows them or the progress changes.
///
/// A press on a place reads everything it needs before it acts: a completion announces `PassNode`, which rebuilds the
/// row, so the very widget that was pressed is on its way out (it goes at the end of the frame) and must not be read
/// again.
#pragma once

#include "meta/adventure/adventure_config.h"
#include "ui/screen.h"

namespace duskhold {

class IconView;
class RewardsView;

/// One place of a row. `isShowPop` is false for the copy that the battle's window shows, which takes no presses.
class AdventureSlotController final : public engine::WidgetOf<AdventureSlotController, engine::Button> {
public:
    AdventureSlotController(AdventureSlotDetail data, int order, int region, bool isPass, int slot, bool isShowPop);

    void UpdateUI();
    /// What a press does: opens the node's window, or takes a hero or an elapsed gate at once.
    void OnClick();

    /// Seen from the slot's middle: where the road meets its plate.
    static constexpr float SlotWidth = 176, SlotHeight = 160;

private:
    void OnAttach() override;

    AdventureSlotDetail thisData;
    int order, region, slot;
    bool isPass, isShowPop;
    bool canSelect = false;
    engine::Ref<engine::Image> decorImg, ringImg, baseImg, typeImg, markerImg;
    engine::Ref<IconView> reward;
    engine::Ref<RewardsView> rewardsView;
    engine::Ref<engine::Image> lockImg;
};

/// A row of the climb: its land, its road and its places.
class AdventureRowController final : public engine::WidgetOf<AdventureRowController> {
public:
    void InitData(const AdventureProgressModel& data);
    /// Draws its places again from the saved progress.
    void RefreshCellView();
    int Order() const { return order; }

    static constexpr float CellHeight = 160;

    /// Half of each road lies in each of the two rows it joins, so that neither row's land covers it.
    void DrawRoads(const engine::Painter& painter, engine::Vec2 middle) const;

private:
    void OnAttach() override;

    int order = 0;
    engine::Ref<engine::Image> land;
    engine::Ref<engine::Widget> slots;
    engine::Ref<engine::Label> regionName;
    std::vector<engine::Ref<AdventureSlotController>> slotsCache;
};

/// One hero milestone along the progress bar: the row's number and what its hero gives.
class AdventureRewardPoint final : public engine::WidgetOf<AdventureRewardPoint> {
public:
    void SetData(int highestNode, int node);
    void UpdateUI();

private:
    void OnAttach() override;

    int nodeId = 0;
    engine::Ref<IconView> rewardsView;
    engine::Ref<engine::Image> highlightObject;
    engine::Ref<engine::Label> nodeNumber;
};

/// How far up the climb the player is: "h/n" over a bar, with the hero rows marked along it.
class AdventureProgessView final : public engine::WidgetOf<AdventureProgessView> {
public:
    void UpdateUI();

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    engine::Task<> DelayUpdateUI();

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Label> currentProgressText;
    engine::Ref<engine::Widget> rewardAnchor;
    std::vector<engine::Ref<AdventureRewardPoint>> adventureRewardPoints;
};

namespace AdventureButton {
/// The home screen's adventure button: the node map while a season runs, or why it cannot open.
void OpenAdventure();
/// Its red dot: a season is open and a ticket waits, or a gate has opened.
bool IsNotification();
} // namespace AdventureButton

/// "Graphics/" and the adventure's own picture path.
std::string AdventurePicture(std::string_view path);

} // namespace duskhold
