/// The adventure's windows: the climb itself ("screen_adventure_mode"), with the season's time and the tickets, and the
/// window of each kind of node that a press on the map opens. Every window shows what `AdventureService` answers and,
/// for a press, calls one of its operations, which refuses a second press or a stale window.
#pragma once

#include "core/events/events.h"
#include "meta/adventure/adventure_config.h"
#include "ui/screen.h"

namespace duskhold {

class AdventureSlotController;
class ScrollerAdventurePack;
class AdventureRowController;
class BlessingCurseList;
class ShrineItemView;
class PriceButton;
class RewardsView;

struct ScreenAdventureNodeBattleProperty {
    /// The battle index, the slot's first value.
    int battleId = 0;
    bool canPlay = false;
    AdventureSlotDetail data;
    int order = 0;
    int region = 0;
    bool isPass = false;
    int slot = 0;
};

struct ScreenAdventureNodeShopProperty {
    int shopId = 0;
    bool canPlay = false;
    int order = 0;
    int slot = 0;
};

struct ScreenAdventureNodeShrineProperty {
    int smallShrine = 0;
    int bigShrine = 0;
    bool canPlay = false;
    int order = 0;
    int slot = 0;
};

struct ScreenAdventureNodeChestProperty {
    bool canPlay = false;
    int chestId = 0;
    int order = 0;
    int slot = 0;
};

struct ScreenAdventureNodeHeroProperty {
    int rewardId = 0;
    bool canPlay = false;
    /// The row.
    int node = 0;
    int slot = 0;
};

/// The window of a node that closes of itself, once, when `CloseAt`'s event comes on the application's bus.
template <class Property>
class NodeWindow : public ModalGeneric<Property> {
protected:
    template <class T>
    void CloseAt(engine::Event<T> event) {
        AppBus().Listen(event, this, [this] { this->Run(CloseOnce()); });
    }
    void OnDestroy() override { AppBus().StopAll(this); }

private:
    engine::Task<> CloseOnce() { co_await this->Close(); }
};

/// The climb: the rows from the foot to the summit, the progress up them, the season's time and the tickets. When the
/// season's time runs out, it closes with every window above it, and the season is reset.
class ScreenAdventureMode final : public ModalCommon {
public:
    /// The rows as the list holds them: the summit first.
    static int OrderAt(int index);

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    engine::Task<> OnPressPop() override;
    engine::Task<> JumpToCurrent();
    void UpdateTicket();
    void OnPassNode();

    engine::Ref<engine::RecycleList> loopList;
    engine::Ref<engine::Label> ticketValueText;
    engine::Ref<engine::Label> nextTicketText;
    engine::Ref<engine::Label> seasonText;
    engine::Ref<engine::Widget> finished;
    std::int64_t shownSeconds = -1;
    bool ended = false;
    /// Milliseconds before the first jump to the current row, while the list settles.
    int delay = 200;
};

class ScreenAdventureNodeBattle final : public ModalGeneric<ScreenAdventureNodeBattleProperty> {
    void OnAttach() override;
    void OnPropertySet() override;
    engine::Task<> Skip();

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Widget> slotHolder;
    engine::Ref<engine::Label> stageText;
    engine::Ref<engine::Image> landCrest;
    engine::Ref<engine::Label> landName;
    engine::Ref<engine::Label> about;
    engine::Ref<BlessingCurseList> blessings;
    engine::Ref<RewardsView> rewardsView;
    engine::Ref<PriceButton> playButton;
    /// Only a designer logged in to the hidden panel has it.
    engine::Ref<engine::Widget> skip;
};

/// The gate of the current row: start it, speed it up with videos, or pay the gems that the time left is worth. The
/// price is worked out again at every frame and at the tap, so what is paid is what the window showed last.
class ScreenAdventureNodeGate final : public ModalCommon {
    void OnAttach() override;
    void OnEnable() override;
    void OnUpdate() override;
    void Redraw();
    void SpeedUpAds();
    void SkipWithGems();
    void Finish();

    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Label> gateTimeText;
    engine::Ref<engine::Widget> speedUpPanel;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Label> progressText;
    engine::Ref<Theme::TextButton> openGateButton;
    engine::Ref<Theme::TextButton> speedUpAdsButton;
    engine::Ref<engine::Label> textSkipTime;
    engine::Ref<PriceButton> speedUpGemButton;
    bool finishing = false;
};

/// A shop node's wares. Once they are all taken, the node is passed and the window closes.
class ScreenAdventureNodeShop final : public ModalGeneric<ScreenAdventureNodeShopProperty> {
    void OnAttach() override;
    void OnPropertySet() override;
    void OnCreate() override;
    void OnDestroy() override;
    engine::Task<> MoveOn();

    engine::Ref<engine::Widget> skipButton;
    engine::Ref<ScrollerAdventurePack> shopList;
};

class ScreenAdventureNodeShrine final : public NodeWindow<ScreenAdventureNodeShrineProperty> {
    void OnAttach() override;
    void OnPropertySet() override;
    void OnCreate() override;

    engine::Ref<ShrineItemView> smallShrineItemView;
    engine::Ref<ShrineItemView> bigShrineItemView;
    engine::Ref<engine::Widget> skip;
};

/// Closes when the reward window that its claim opened has closed.
class ScreenAdventureNodeChest final : public NodeWindow<ScreenAdventureNodeChestProperty> {
    void OnAttach() override;
    void OnPropertySet() override;
    void OnCreate() override;

    engine::Ref<RewardsView> rewardsView;
    engine::Ref<Theme::TextButton> claimButton;
};

class ScreenAdventureNodeHero final : public NodeWindow<ScreenAdventureNodeHeroProperty> {
    void OnAttach() override;
    void OnPropertySet() override;
    void OnCreate() override;

    engine::Ref<engine::Image> picture;
    engine::Ref<RewardsView> rewardsView;
    engine::Ref<engine::Label> textReward;
    engine::Ref<Theme::TextButton> claimButton;
};

void RegisterAdventureScreens();

} // namespace duskhold
