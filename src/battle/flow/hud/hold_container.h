/// The controls under the player's right thumb (go-night, skill, lure and run), and the countdown to a fallen hero's
/// return.
#pragma once

#include "engine/ui/controls.h"

namespace duskhold {

class EnemyIndicatorManager;

/// A line of text over a bar.
class ShowTextToNight final : public engine::WidgetOf<ShowTextToNight> {
public:
    /// Also shows it.
    void SetText(std::string_view words, float fill);
    void HideText() { Hide(); }

private:
    void OnAttach() override;

    engine::Ref<engine::Label> text;
    engine::Ref<engine::Slider> fillImg;
};

class HoldContainer final : public engine::WidgetOf<HoldContainer> {
public:
    explicit HoldContainer(engine::Ref<EnemyIndicatorManager> indicators) : indicators(indicators) {}

private:
    void OnAttach() override;
    void OnCreate() override;

    void GoNight();
    void StartDay();
    void StartNight();
    void BuildOrUpgradeSuccess();
    void ShowGoNight();
    /// Writes what the coming wave pays.
    void SetupMoneyRequire();
    engine::Task<> CountDownToRevival();

    engine::Ref<EnemyIndicatorManager> indicators;
    engine::Ref<engine::Button> goNight;
    engine::Ref<engine::Label> silverBonus;
    engine::Ref<engine::Image> payPill;
    engine::Ref<ShowTextToNight> textToRevive;
    /// From the press of go-night until the next day.
    bool isNight = false;
};

} // namespace duskhold
