/// The victory and the defeat. Each has `ResultService` record the result and pay as it opens, so nothing is lost by
/// leaving, and shows what was paid.
#pragma once

#include "ui/economy/rewards_view.h"
#include "ui/screen.h"

namespace duskhold {

class ScreenBattleResult : public ModalCommon {
public:
    /// Leads home.
    engine::Task<> OnPressPop() final;

protected:
    ScreenBattleResult();

    /// The window, with the stage's name under the emblem, the nights held, and an empty well for the rewards.
    /// `wavesHeld` of the stage's nights were won; with `fellOn`, the castle fell on the next.
    Theme::WindowFrame& BuildWindow(std::string_view titleKey, Theme::Tone ribbon, std::string_view emblem,
                                    int wavesHeld, bool fellOn);
    /// The row of buttons, with the one that leads home, which looks the same on both screens, and the replay: the
    /// stage that is current now, for its stamina.
    engine::Widget& AddButtons(Theme::Parent window, std::string_view replayKey);
    /// Shows what a settlement granted under its heading, unless it was nothing.
    void AddPaid(const std::vector<Reward>& granted, std::string heading);
    /// Before the groups are added: the size of their cells, by the number of rewards in all.
    void SizeCellsFor(std::size_t rewards);
    /// After `ModalCommon::Initialize`, which hides the window and would take the labels off the rewards with it.
    void ShowRewards();
    engine::Task<> LeaveFor(std::string scene);

    const int currentStage;
    /// The waves won.
    const int currentWave;
    /// Of the stage played, read before a win makes the next one current.
    const int nights;
    engine::Ref<engine::Widget> emblemAnchor;
    engine::Ref<engine::Widget> replayBtn;

private:
    void OnClickAds();
    void ShowPaidAgain(std::vector<Reward> rewards);

    engine::Ref<engine::Button> adsBtn;
    engine::Ref<engine::Widget> rewardsWell;
    engine::Ref<engine::Widget> frame;
    float cellSize = Theme::IconSize::Cell;
};

class ScreenVictory final : public ScreenBattleResult {
public:
    void Initialize() override;

private:
    void OnAttach() override;
};

class ScreenLose final : public ScreenBattleResult {
public:
    void Initialize() override;
    /// The same battle again, free of charge. The screen's own button is the one that costs.
    void Retry();

private:
    void OnAttach() override;
};

} // namespace duskhold
