/// The home screen's part of the tutorial: its steps, and the watch on the windows that ask for a step as they open
/// or close (the research tree and its confirmation, the pre-battle window).
#pragma once

#include "engine/scene/component.h"
#include "tutorial/tutorial_step.h"

#include <array>

namespace duskhold {

/// Asks for a window's place of the tutorial once it has been open for a moment, and for another once it has gone.
/// Taps wait meanwhile, so that the step finds the window settled. One lives with the tutorial's layer.
class TutorialCheckHelper final : public engine::Component {
private:
    void OnUpdate() override;
    engine::Task<> Ask(Location location, float delay);

    std::array<bool, 3> wasOpen{};
    int frame = 0;
};

/// Announces the step two frames from now.
engine::Task<> AnnounceLater(TutorialStep step);

/// Registers the scripts of the home screen's steps.
void RegisterHomeSteps();

} // namespace duskhold
