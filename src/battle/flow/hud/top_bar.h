/// What runs along the top of the battle screen: the silver, the wave, the stage and the game's speed.
#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/controls.h"

namespace duskhold {

/// The silver in the purse.
class CoinInGamePlay final : public engine::WidgetOf<CoinInGamePlay> {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCoin();

    engine::Ref<engine::Image> iconCoin;
    engine::Ref<engine::Label> coinTxt;
    engine::Tween pulse;
};

/// What the last night brought in, for the first moments of a day.
class WaveSilverGainText final : public engine::WidgetOf<WaveSilverGainText> {
private:
    void OnAttach() override;
    void OnCreate() override;
    engine::Task<> UpdateText();

    engine::Ref<engine::Image> pill;
    engine::Ref<engine::Label> text;
    bool isFirstDay = true;
};

/// "Wave 2/5", beside a sun or a moon.
class WaveText final : public engine::WidgetOf<WaveText> {
private:
    void OnAttach() override;
    void OnCreate() override;
    void UpdateText();

    engine::Ref<engine::Image> sky;
    engine::Ref<engine::Label> text;
};

/// Steps through the three speeds. The choice is saved, and holds from a battle's first frame.
class SpeedGamePlayNewController final : public engine::WidgetOf<SpeedGamePlayNewController> {
private:
    void OnAttach() override;
    void OnCreate() override { UpdateView(); }
    void Step(int by);
    void UpdateView();

    engine::Ref<engine::Button> leftBtn;
    engine::Ref<engine::Button> rightBtn;
    engine::Ref<engine::Label> speedTxt;
};

} // namespace duskhold
