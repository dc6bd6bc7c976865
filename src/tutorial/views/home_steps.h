/// The home screen's part of the tutorial: its steps, and the watch on the windows that ask for a step as they open
/// or close (the research tree and its confirmation, the pre-battle window).
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls.h"
#include "tutorial/tutorial_step.h"
#include "tutorial/views/tutorial_layer.h"

#include <bitset>
#include <functional>
#include <optional>
#include <span>

namespace duskhold {

/// Asks for a window's place of the tutorial once it has been open for a moment, and for another once it has gone.
/// Taps wait meanwhile, so that the step finds the window settled. One lives with the tutorial's layer.
class TutorialCheckHelper final : public engine::Component {
public:
    /// The windows that it watches, at most.
    static constexpr std::size_t MaxScreens = 16;

private:
    void OnUpdate() override;
    /// The first of the places that has a step open puts it on screen.
    engine::Task<> Ask(std::span<const Location> places, float delay, bool atHome);

    std::bitset<MaxScreens> wasOpen;
    int frame = 0;
};

/// The home screen is up with no window over it.
bool HomeIsUp();
/// Until no window is on its way in or out, for two seconds at most.
engine::Task<> WindowsSettled();

/// Announces the step two frames from now.
engine::Task<> AnnounceLater(TutorialStep step);

/// An active button of that name, at or under `root`; by default anywhere on screen.
engine::Ref<engine::Button> FindButton(const engine::Object& root, std::string_view name);
engine::Ref<engine::Button> FindButton(std::string_view name);

/// How a step lights its control.
struct Pointing {
    bool darken = true;
    float scale = 1;
    /// Announced once the step is passed.
    std::optional<TutorialStep> next;
    /// The light goes two frames after the pass, once the view is gone, rather than with it.
    bool hideLater = false;
    /// Runs at the player's tap, just before the control is pressed.
    std::function<void()> beforePress;
};

/// Lights the button, and presses it when the player taps the light; the step is passed as its view fades out.
engine::Task<StepRun> PointAt(TutorialStep step, engine::Ref<engine::Button> button, Pointing how = {});

/// Registers the scripts of the home screen's steps.
void RegisterHomeSteps();
/// Those that lead to the shop's draws and on to equip what was drawn.
void RegisterEquipmentSteps();

} // namespace duskhold
