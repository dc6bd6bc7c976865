/// The stories button of the battle screen, and beside it the list of the stories at work in this battle, each with
/// its icon, its name and what it does now. The battle goes on while the list is open.
#pragma once

#include "ui/screen.h"

namespace duskhold {

class StoryBase;

/// The list itself, filled from the stories of the battle whenever it is shown.
class ScrollerStoryTooltip final : public engine::WidgetOf<ScrollerStoryTooltip> {
public:
    void Refresh();

private:
    void OnAttach() override;
    void OnEnable() override { Refresh(); }
    void AddStoryTooltipView(const StoryBase& story);

    engine::Ref<engine::Widget> list;
};

class ButtonShowStoryTooltip final : public engine::WidgetOf<ButtonShowStoryTooltip> {
public:
    /// Opens or closes the list.
    void ShowStoryTooltip();
    bool IsOpen() const { return storyToolTip->IsShown(); }

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnLateUpdate() override;
    engine::Task<> ShowAfterTutorials();

    engine::Ref<ScrollerStoryTooltip> storyToolTip;
    bool keptClear = false;
};

} // namespace duskhold
