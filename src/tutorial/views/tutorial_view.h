/// The guide's word for one tutorial step: a portrait and a speech bubble at a corner or the foot of the screen, clear
/// of what the step points at and of the window's title and close button. A timed view fades out by itself after
/// `timeRemain` seconds, or at a tap; an interactive one waits until the player does what it asks.
///
/// A view comes from the pool by its step's template, and goes back there when it has faded out.
#pragma once

#include "engine/scene/routine.h"
#include "engine/ui/widget.h"
#include "tutorial/tutorial_step.h"
#include "tutorial/views/clear_spot.h"

namespace duskhold {

class TutorialBaseView final : public engine::WidgetOf<TutorialBaseView> {
public:
    static constexpr float TimeIn = 0.5f, TimeOut = 0.5f;

    TutorialBaseView(TutorialStep step, bool isInteract, float timeRemain, bool letsPlayOn)
        : step(step), isInteract(isInteract), timeRemain(timeRemain), letsPlayOn(letsPlayOn) {}

    /// Fades it in, and hands its `Skip` to the skip panel.
    void Run();
    /// What the player's doing it runs first, typically pressing the real control. At most once.
    void SetCallBack(std::function<void()> action) { callBack = std::move(action); }
    /// What its step does once the view has faded out, typically passing the step. At most once.
    void SetOnBack(std::function<void()> action) { onBack = std::move(action); }

    /// The player did what was asked, or a step's own trigger says so: the callback runs, and the view fades out.
    void OnCallBack();
    void Skip() { OnCallBack(); }

    TutorialStep Step() const { return step; }

    /// Puts the guide on the clearest of its spots, and answers where it stands on the screen.
    engine::Rect StandClear(const ClearSpot::Sight& sight);

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    engine::Task<> FadeIn();
    engine::Task<> FadeOut();
    void Back();

    const TutorialStep step;
    const bool isInteract;
    const float timeRemain;
    /// The player plays on beneath it, and only the skip button is caught.
    const bool letsPlayOn;
    std::function<void()> callBack;
    std::function<void()> onBack;
    /// Once it has begun to go, nothing more starts it going.
    bool isLeaving = false;
    /// Real seconds since it was run.
    float age = 0;
    engine::Ref<engine::Widget> speech;
    /// The spot it stands on, kept while no other is clearer.
    int spot = -1;
};

/// Registers the guide views of every step that has one.
void RegisterTutorialViews();

} // namespace duskhold
