/// The tutorial's layer over every screen. It darkens all but a hole over the control that a step points at, points
/// a bobbing finger at it, and while a step waits it catches the player's taps: one in the hole goes on to the control,
/// one elsewhere makes the hole pulse, and the skip button ends every tutorial at once. The steps' guide views are
/// spawned into it as well.
///
/// The layer lives as long as the application, under the screen root; the step that it starts is asked for with
/// `Tutorial::ShowTutorial`.
#pragma once

#include <span>
#include <utility>

#include "engine/base/event.h"
#include "engine/ui/controls.h"
#include "tutorial/tutorial_step.h"

namespace duskhold {

class TutorialBaseView;

/// How the finger points at its target.
enum class Finger { Up, Down, Left, Right, Center };

/// Which taps the skip panel takes while a view waits: those in the hole, any at all, or only the skip button's, so
/// that the player can play on beneath.
enum class SkipMode { Hole, Anywhere, Through };

/// What a step's script found: that its moment has not come or has passed, so that the step stays as it is until it
/// is asked for again; that it is on screen; or that the view or the control that it shows is missing, which is a
/// fault.
enum class StepRun { NotNow, Shown, Missing };

/// What a step does to put itself on screen.
using StepScript = engine::Task<StepRun> (*)();

class TutorialLayer final : public engine::WidgetOf<TutorialLayer> {
public:
    /// On the application's bus at a tap beside the step's target.
    static constexpr engine::Event<> ClickOutSide = "ClickOutSide";
    /// On the application's bus when the light moves to a target, with that target.
    static constexpr engine::Event<engine::Ref<engine::Widget>> FocusTutorial = "FocusTutorial";

    /// Null before the screen root is up.
    static engine::Ref<TutorialLayer> Instance();

private:
    void OnAttach() override;
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnShowTutorial(TutorialStep step);
};

namespace TutorialContainer {

/// Gives a step its script. Each step has one; the lists in `app/` register them all.
void RegisterStep(TutorialStep step, StepScript script);
/// Each step of a list with its script.
void RegisterSteps(std::span<const std::pair<TutorialStep, StepScript>> scripts);

/// The spare rectangle that a step places where there is no control of its own to aim at.
engine::Ref<engine::Widget> FakeRect();

/// Darkens the screen (when `darken`) around a hole over the target and the labels it holds, such as the name under a
/// round button, `scale` times their size; the hole follows the target as it moves. A target without a size gets a
/// hole of 200 x 130.
void ShowTutFocus(engine::Ref<engine::Widget> target, bool darken = true, float scale = 1);
/// Also hides the skip panel.
void HideTutFocus();
/// A step's view or the skip panel is up.
bool IsShowing();
/// Where the hole is on the screen; empty while the focus is hidden.
engine::Rect FocusHole();
/// A darkened screen without a hole, for a step that only talks.
void SetForFirst();
/// Closes the hole.
void SetRectDefault();
/// The finger follows its target without belonging to it, so that it outlives a target that goes.
void ShowFinger(engine::Ref<engine::Widget> target, Finger pose = Finger::Up);
void HideFinger();
/// As a battle is left.
void ResetFingerInGamePlay();

/// Shows the panel that catches taps, with `action` for those that the mode lets in. For its first ten frames only the
/// hole takes taps.
void SetSkipAction(std::function<void()> action, SkipMode mode, const void* owner = nullptr);
void HideSkip();
/// Hides the skip panel if `owner` was the last to set its action, and not a step that came after.
void HideSkipOf(const void* owner);
/// Hides the finger, the skip panel and the focus.
void SeekExceptionAndHideTutorial();
/// The same, and the whole layer.
void HideAll();

/// The step's guide view from its template, on top of the layer; null when there is none.
engine::Ref<TutorialBaseView> GetTutorialView(TutorialStep step);

} // namespace TutorialContainer
} // namespace duskhold
