/// Which tutorial steps are passed, and which one is open where. Screens ask about their location; a step that is to
/// be shown goes out as `ShowTutorial`, with the `TutorialStep` as payload.
#pragma once

#include <optional>

#include "core/economy/money_type.h"
#include "engine/base/event.h"
#include "tutorial/tutorial_step.h"

namespace duskhold::TutorialContainer {

/// On the application's bus: a step is to be put on screen.
inline constexpr engine::Event<TutorialStep> ShowTutorial = "ShowTutorial";
/// On the application's bus when the tutorial is over or switched off, and each time a step is passed.
inline constexpr engine::Event<> CompleteTutorial = "CompleteTutorial";
inline constexpr engine::Event<> CompleteATutorial = "CompleteATutorial";

/// A step has been started and is not passed yet.
inline bool isRunning = false;
/// The step that was started last.
inline TutorialStep currentStep = TutorialStep::welcome_first;

/// Brings the record in line with the steps that exist, and saves it. Until then no step is open anywhere.
void Init();
/// Before the record is replaced, and as the application ends.
void ClearData();

/// The first open step of the location.
std::optional<TutorialStep> GetTutorial(Location location);
/// Makes the location the current one and answers whether it has an open step, which `show` puts on screen.
bool CheckTutorial(Location location, bool show);
Location CurrentLocation();
/// Every step is passed. The pass that brings this about is announced as `Tutorial::CompleteTutorial`.
bool IsCompleted();

TutorialStatus GetTutorialStatus(TutorialStep step);
inline bool IsPassed(TutorialStep step) {
    return GetTutorialStatus(step) == TutorialStatus::Passed;
}
/// What a draw lesson adds at the press when the free draw is not offered, so that the draw can be paid: the gems of
/// one premium draw for `MoneyType::Gem`, else one key of that kind. Only while the step is not passed; answers
/// whether it added anything.
bool FundLessonDraw(TutorialStep step, MoneyType currency);
/// The price of one premium draw, which the lesson adds when only the gem draw is offered.
inline constexpr float LessonDrawGems = 20;

/// Saves, and opens what follows. A pass also ends `isRunning` and is announced as `Tutorial::CompleteATutorial`.
void SetTutorialStatus(TutorialStep step, TutorialStatus status);
void SetTutorialDoneInLocation(Location location);
void DoneAllTutorial();
/// Passes every step without a save, a report or an event.
void SetCompleteAllTut();
/// The player's choice to skip every tutorial: all is passed and saved at once, nothing runs any more, and the end
/// is announced as `Tutorial::CompleteTutorial`, so that whatever a step had held back is given back.
void SkipAll();

} // namespace duskhold::TutorialContainer
