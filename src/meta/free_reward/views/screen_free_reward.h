/// The free-reward ladder's window "screen_free_reward": a row for each reward of the day, the current one lit, those
/// ahead covered and those behind marked, over a bar of the videos watched.
#pragma once

#include "ui/screen.h"

namespace duskhold {

class IconView;

class ScreenFreeRewards final : public ModalCommon {
private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();

    struct Row {
        int id = 0;
        engine::Ref<engine::Image> card;
        engine::Ref<IconView> icon;
        engine::Ref<engine::Label> nameTxt;
        engine::Ref<engine::Widget> watchAdsBtn;
        engine::Ref<engine::Widget> hide;
        engine::Ref<engine::Widget> claimed;
    };
    std::vector<Row> rows;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Label> sliderTxt;
};

void RegisterFreeRewardScreens();

} // namespace duskhold
