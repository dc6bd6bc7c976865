/// The renown fund's screens: its window, which starts a season as it comes up, the countdown of the season, its
/// window on the home screen and the card slots' button that leads to it. Its track is a `GrowthFundPanel`
/// (`growth_fund_views.h`).
#pragma once

#include "core/time/thread_service.h"
#include "engine/ui/controls.h"
#include "ui/widgets/progress_view.h"
#include "ui/windows/window_bases.h"

namespace duskhold {

/// "screen_quest_growth_fund": the renown fund's panel with its season's countdown. Coming up, it starts a season.
class ScreenQuestGrowthFund final : public ModalCommon {
private:
    void OnAttach() override;
};

/// Starts the renown fund's season, if none runs and its offer holds, each time it is enabled.
class CheckStartQuestGrowthFund final : public engine::Component {
    void OnEnable() override;
};

/// The time left in the renown fund's season, or the clock's error.
class TimeQuestGrowthFund final : public engine::WidgetOf<TimeQuestGrowthFund> {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<ProgressView> view;
    ProgressThread thread;
};

/// The home screen's window on the renown fund: the row to reach next, how far the renown is, and a glow once a row
/// can be claimed. It shows while the fund's offer holds, and opens its window.
class QuestGrowthInMainMenu final : public engine::WidgetOf<QuestGrowthInMainMenu> {
public:
    void UpdateView();

private:
    void OnAttach() override;
    void OnDestroy() override;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Label> mileStoneTxt, progressTxt;
    engine::Ref<engine::Widget> vfxCanClaim;
};

/// The card slots' button that leads to the renown fund, whose royal track opens the premium card slot. It shows while
/// that slot is not owned.
class SlotCardView final : public engine::WidgetOf<SlotCardView> {
public:
    void UpdateView();

private:
    void OnAttach() override;
    void OnDestroy() override;
    void OnClickSlot();
};

} // namespace duskhold
