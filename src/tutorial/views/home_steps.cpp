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
#include "ui/windows/modal_key.h"
#include "ui/windows/ui_loader.h"

namespace duskhold {

using namespace engine;
using enum TutorialStep;
namespace Tutorial = TutorialContainer;

namespace {

/// Two frames after a view has gone, its light goes, and the next step is announced.
Task<> HideLater(std::optional<TutorialStep> next) {
    co_await WaitFrames(2);
    Tutorial::HideTutFocus();
    Tutorial::HideFinger();
    if (next)
        AppBus().Emit(TutorialContainer::ShowTutorial, *next);
}

} // namespace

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

Task<StepRun> PointAt(TutorialStep step, Ref<Button> button, Pointing how) {
    if (!button || !button->Owner().IsActive())
        co_return StepRun::Missing;
    const Ref<TutorialBaseView> view = Tutorial::GetTutorialView(step);
    if (!view)
        co_return StepRun::Missing;
    view->SetCallBack([button, before = how.beforePress] {
        if (!button)
            return;
        if (before)
            before();
        button->Click();
    });
    view->SetOnBack([step, next = how.next, later = how.hideLater] {
        Tutorial::SetTutorialStatus(step, TutorialStatus::Passed);
        if (later) {
            RunInApp(HideLater(next));
            return;
        }
        Tutorial::HideTutFocus();
        Tutorial::HideFinger();
        if (next)
            RunInApp(AnnounceLater(*next));
    });
    view->Run();
    Tutorial::ShowTutFocus(button, how.darken, how.scale);
    Tutorial::ShowFinger(button);
    co_return StepRun::Shown;
}

namespace {

Task<StepRun> GoToBuildingResearch() {
    const Ref<Button> button = FindButton("building_research_btn");
    if (!button || !button->IsInteractable())
        co_return StepRun::NotNow;
    co_return co_await PointAt(go_to_building_research, button);
}

Task<StepRun> UpgradeInBuildingResearch() {
    co_await WaitFrames(5);
    co_await WaitFrames(5);
    const Ref<ScreenBuildingResearch> tree = Scene::Find<ScreenBuildingResearch>();
    const Ref<NodeResearchView> first = tree ? tree->FirstNode() : nullptr;
    const Ref<Button> cell = first ? first->Owner().GetInChildren<Button>() : nullptr;
    co_return co_await PointAt(upgrade_in_building_research, cell, {.scale = 1.2f});
}

Task<StepRun> ConfirmResearch() {
    co_await WaitFrames(7);
    const Ref<Object> screen = Scene::Find("screen_building_research_confirm");
    co_return co_await PointAt(confirm_research, screen ? FindButton(*screen, "yes_btn") : nullptr, {.darken = false});
}

Task<StepRun> GoToBattle() {
    co_await WaitFrames(5);
    co_await WaitFrames(7);
    if (WorldMapService::GetStageStatus(FirstStage) == StageStatus::Passed) {
        Tutorial::SetTutorialStatus(go_to_battle, TutorialStatus::Passed);
        co_return StepRun::Shown;
    }
    // The home screen's way into the current stage.
    co_return co_await PointAt(go_to_battle, FindButton("button_battle"), {.next = confirm_battle});
}

Task<StepRun> ConfirmBattle() {
    co_await WaitFrames(7);
    co_return co_await PointAt(confirm_battle, FindButton("button_pre_battle"));
}

constexpr std::pair<TutorialStep, StepScript> scripts[] = {
    {go_to_building_research, GoToBuildingResearch},
    {upgrade_in_building_research, UpgradeInBuildingResearch},
    {confirm_research, ConfirmResearch},
    {go_to_battle, GoToBattle},
    {confirm_battle, ConfirmBattle},
};

/// Screens that ask for a place of the tutorial when they open, and for places of the home screen when they close.
struct ScreenCheck {
    const char* screen;
    Location onOpen;
    /// Seconds after it opens: longer than the fade-out of the step that opened it, so that the step is passed.
    float delay;
    std::span<const Location> onClose = {};
    float delayAfterClose = 0;
};

constexpr Location homeOnly[] = {Location::Home};

constexpr ScreenCheck screenChecks[] = {
    {"screen_building_research", Location::BuildingResearch, 1.0f, homeOnly, 0.6f},
    {"screen_building_research_confirm", Location::BuildingResearchConfirm, 0.8f},
    {"screen_pre_battle", Location::PreBattle, 0.8f},
    // Where the draws and the equipment are taught; each chain goes on at home once its window is closed.
    {"screen_shop", Location::Shop, 0.8f, HomePlaces, 0.6f},
    // The card draw's step also comes back to a player who left the shop before it, once the card tab is up again.
    {"gacha_card_page", Location::ShopCard, 0.8f},
    {"screen_card_inventory", Location::CardInventory, 0.8f, HomePlaces, 0.6f},
    {"screen_card_upgrade_equip", Location::CardEquipment, 0.8f},
    {"screen_item_inventory", Location::ItemInventory, 0.8f, HomePlaces, 0.6f},
    {"screen_item_upgrade", Location::ItemEquipment2, 0.8f},
};

} // namespace

bool HomeIsUp() {
    return Scene::Find(ScreenKey::MainMenu) && UILoader::Modals() && UILoader::Modals()->Count() == 0;
}

Task<> WindowsSettled() {
    for (int frame = 0; UILoader::IsInTransition() && frame < 120; ++frame)
        co_await WaitFrames(1);
}

Task<> AnnounceLater(TutorialStep step) {
    co_await WaitFrames(2);
    AppBus().Emit(TutorialContainer::ShowTutorial, step);
}

static_assert(std::size(screenChecks) <= TutorialCheckHelper::MaxScreens);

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
            Run(Ask(std::span(&check.onOpen, 1), check.delay, false));
        else if (!check.onClose.empty())
            Run(Ask(check.onClose, check.delayAfterClose, true));
    }
}

Task<> TutorialCheckHelper::Ask(std::span<const Location> places, float delay, bool atHome) {
    {
        const InputHold noInput;
        co_await WaitRealSeconds(U::Seconds(static_cast<int>(delay * 1000)));
    }
    // A window that closed over another, or as a battle began, leaves nothing of the home screen to point at.
    if (atHome)
        co_await WindowsSettled();
    if (atHome && !HomeIsUp())
        co_return;
    for (const Location place : places)
        if (TutorialContainer::CheckTutorial(place, true))
            break;
}

void RegisterHomeSteps() {
    Tutorial::RegisterSteps(scripts);
}

} // namespace duskhold
