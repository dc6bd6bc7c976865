/// The controls under the player's right thumb (go-night, skill, lure and run), and the countdown to a fallen hero's
/// return, which it shows as the hero's rules keep it.
#pragma once

#include "battle/core/units/unit_fwd.h"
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
    /// After the routines, so that the countdown shows as it stands in this frame.
    void OnLateUpdate() override;

    void GoNight();
    void StartDay();
    void StartNight();
    void BuildOrUpgradeSuccess(const UnitPtr& building);
    void ShowGoNight();
    /// Writes what the coming wave pays.
    void SetupMoneyRequire();

    engine::Ref<EnemyIndicatorManager> indicators;
    engine::Ref<engine::Button> goNight;
    engine::Ref<engine::Label> silverBonus;
    engine::Ref<engine::Image> payPill;
    engine::Ref<ShowTextToNight> textToRevive;
    /// From the press of go-night until the next day.
    bool isNight = false;
};

} // namespace duskhold
