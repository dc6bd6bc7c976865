/// The idle camp's windows: "screen_idle_reward", where what the hours away have earned is collected, plainly or
/// doubled for a video, and "screen_quick_earning", which pays a block of it at once.
#pragma once

#include "engine/base/event.h"
#include "ui/screen.h"

namespace duskhold {

class RewardsView;
class PriceButton;
class ProgressView;

class ScreenIdleReward final : public ModalCommon {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Task<> KeepUpdated();
    void Restart();
    void Refresh();
    void UpdateView();

    engine::Ref<engine::Widget> content;
    engine::Ref<engine::Widget> waiting;
    engine::Ref<Theme::TextButton> claimBtn;
    engine::Ref<Theme::TextButton> claimAdsBtn;
    engine::Ref<engine::Image> chest;
    engine::Ref<ProgressView> progressView;
    engine::Ref<engine::Widget> progressBar;
    engine::Ref<engine::Widget> progressMax;
    engine::Ref<engine::Label> valueGoldPerMinTxt;
    engine::Ref<engine::Label> valueScrollPerMinTxt;
    engine::Ref<engine::Label> earnMaxTxt;
    engine::Ref<engine::Label> timeMaxTxt;
    engine::Ref<RewardsView> views;
};

class ScreenQuickEarningIdleReward final : public ModalCommon {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    engine::Ref<engine::Widget> watchAds;
    engine::Ref<engine::Widget> hideWatchAds;
    engine::Ref<engine::Widget> time;
    engine::Ref<PriceButton> quickClaim;
    engine::Ref<RewardsView> views;
};

/// The camp's summary on its home button: what the hours away are worth now, and a bar that fills toward the cap. It
/// keeps the count's timer going while it is shown, and says on the application's bus when another hour has been
/// earned, so that the button's red dot follows the hours.
class IdleRewardInfoView final : public engine::Component {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Task<> FollowTheHours();
    void Refresh();

    engine::Ref<engine::Widget> hide;
    engine::Ref<engine::Label> valueTxt;
    engine::Ref<engine::Slider> bar;
    engine::Ref<ProgressView> progressView;
    engine::Ref<engine::Widget> progressMax;
    float shown = -1;
};

/// The picture of the camp's chest, fuller as the count nears its cap: `fill` from 0 to 1.
std::string IdleChestPicture(float fill);

void RegisterIdleScreens();

} // namespace duskhold

namespace duskhold::IdleRewardService {

/// On the application's bus when the multiplier has grown by another hour, while the summary on the home screen shows.
inline constexpr engine::Event<> IdleHourPassed = "IdleHourPassed";

} // namespace duskhold::IdleRewardService
