// The steps of the home screen that lead to the first research and back into battle: each finds the one control to
// press, lights it, and passes the player's tap on to it.
#include "tutorial/views/home_steps.h"
#include "core/events/events.h"
#include "core/time/delay_service.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/input.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/views/screen_building_research.h"
#include "meta/campaign/world_map_service.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_layer.h"
#include "tutorial/views/tutorial_view.h"

namespace duskhold {
namespace {

using namespace engine;
using enum TutorialStep;
namespace Tutorial = TutorialContainer;

/// An active button of that name, at or under `root`.
Ref<Button> FindButton(const Object& root, std::string_view name) {
    for (Object* child : root.Children()) {
        if (!child->IsActive())
            continue;
        if (child->GetName() == name)
            if (const Ref<Button> button = child->Get<Button>())
                return button;
        if (const Ref<Button> found = FindButton(*child, name))
            return found;
    }
    return {};
}

Ref<Button> FindButton(std::string_view name) {
    return FindButton(Scene::Root(), name);
}

/// Lights the button, and presses it when the player taps the light. `next` is announced once the step is passed.
Task<StepRun> PointAt(TutorialStep step, Ref<Button> button, bool darken, float scale,
                      std::optional<TutorialStep> next = std::nullopt) {
    if (!button)
        co_return StepRun::Missing;
    const Ref<TutorialBaseView> view = Tutorial::GetTutorialView(step);
    if (!view)
        co_return StepRun::Missing;
    view->SetCallBack([button] {
        if (button)
            button->Click();
    });
    view->SetOnBack([step, next] {
        Tutorial::SetTutorialStatus(step, TutorialStatus::Passed);
        Tutorial::HideTutFocus();
        Tutorial::HideFinger();
        if (next)
            RunInApp(AnnounceLater(*next));
    });
    view->Run();
    Tutorial::ShowTutFocus(button, darken, scale);
    Tutorial::ShowFinger(button);
    co_return StepRun::Shown;
}

Task<StepRun> GoToBuildingResearch() {
    const Ref<Button> button = FindButton("building_research_btn");
    if (!button || !button->IsInteractable())
        co_return StepRun::NotNow;
    co_return co_await PointAt(go_to_building_research, button, true, 1);
}

Task<StepRun> UpgradeInBuildingResearch() {
    co_await WaitFrames(5);
    co_await WaitFrames(5);
    const Ref<ScreenBuildingResearch> tree = Scene::Find<ScreenBuildingResearch>();
    const Ref<NodeResearchView> first = tree ? tree->FirstNode() : nullptr;
    const Ref<Button> cell = first ? first->Owner().GetInChildren<Button>() : nullptr;
    co_return co_await PointAt(upgrade_in_building_research, cell, true, 1.2f);
}

Task<StepRun> ConfirmResearch() {
    co_await WaitFrames(7);
    const Ref<Object> screen = Scene::Find("screen_building_research_confirm");
    co_return co_await PointAt(confirm_research, screen ? FindButton(*screen, "yes_btn") : nullptr, false, 1);
}

Task<StepRun> GoToBattle() {
    co_await WaitFrames(5);
    co_await WaitFrames(7);
    if (WorldMapService::GetStageStatus(FirstStage) == StageStatus::Passed) {
        Tutorial::SetTutorialStatus(go_to_battle, TutorialStatus::Passed);
        co_return StepRun::Shown;
    }
    // The home screen's way into the current stage.
    co_return co_await PointAt(go_to_battle, FindButton("button_battle"), true, 1, confirm_battle);
}

Task<StepRun> ConfirmBattle() {
    co_await WaitFrames(7);
    co_return co_await PointAt(confirm_battle, FindButton("button_pre_battle"), true, 1);
}

constexpr std::pair<TutorialStep, StepScript> scripts[] = {
    {go_to_building_research, GoToBuildingResearch},
    {upgrade_in_building_research, UpgradeInBuildingResearch},
    {confirm_research, ConfirmResearch},
    {go_to_battle, GoToBattle},
    {confirm_battle, ConfirmBattle},
};

/// Screens that ask for a place of the tutorial when they open, and when they close.
struct ScreenCheck {
    const char* screen;
    Location onOpen;
    /// Seconds after it opens. The research windows wait until the step before them has faded out.
    float delay;
    Location onClose = Location::Custom;
    float delayAfterClose = 0;
};

constexpr ScreenCheck screenChecks[] = {
    {"screen_building_research", Location::BuildingResearch, 1.0f, Location::Home, 0.6f},
    {"screen_building_research_confirm", Location::BuildingResearchConfirm, 0.8f},
    {"screen_pre_battle", Location::PreBattle, 0.8f},
};

} // namespace

Task<> AnnounceLater(TutorialStep step) {
    co_await WaitFrames(2);
    AppBus().Emit(TutorialContainer::ShowTutorial, step);
}

void TutorialCheckHelper::OnUpdate() {
    if (TutorialContainer::IsCompleted() || ++frame % 6 != 0)
        return;
    for (std::size_t i = 0; i < std::size(screenChecks); ++i) {
        const ScreenCheck& check = screenChecks[i];
        const bool open = static_cast<bool>(Scene::Find(check.screen));
        if (open == wasOpen[i])
            continue;
        wasOpen[i] = open;
        if (open)
            Run(Ask(check.onOpen, check.delay));
        else if (check.onClose != Location::Custom)
            Run(Ask(check.onClose, check.delayAfterClose));
    }
}

Task<> TutorialCheckHelper::Ask(Location location, float delay) {
    {
        const InputHold noInput;
        co_await WaitRealSeconds(U::Seconds(static_cast<int>(delay * 1000)));
    }
    TutorialContainer::CheckTutorial(location, true);
}

void RegisterHomeSteps() {
    for (const auto& [step, script] : scripts)
        Tutorial::RegisterStep(step, script);
}

} // namespace duskhold
