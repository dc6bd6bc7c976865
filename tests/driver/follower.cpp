#include "driver/follower.h"

#include "battle/buildings/views/pick_strait_manager.h"
#include "battle/core/battle_manager.h"
#include "driver/battlefield.h"
#include "driver/player.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_campaign.h"
#include "tutorial/views/tutorial_layer.h"

#include <fmt/format.h>

namespace test::Follower {
namespace {

using namespace duskhold;
using engine::Ref, engine::Vec2;

/// Frames in a row without anything to do.
constexpr int Idle = 120;

Ref<engine::Widget> Shown(std::string_view name) {
    const auto found = Game::FindAll(name);
    return found.empty() ? nullptr : found.front()->Get<engine::Widget>();
}

bool Lit(std::string_view name) {
    const Ref<engine::Widget> widget = Shown(name);
    return widget && widget->ScreenRect().width > 4;
}

bool Tappable(std::string_view name) {
    const Ref<engine::Widget> widget = Shown(name);
    const auto button = widget ? widget->Owner().Get<engine::Button>() : nullptr;
    return button && button->IsInteractable();
}

/// Builds whatever the picker offers first.
void BuildHere() {
    if (!Game::StepUntil([] { return Game::IsPresent("build_btn"); }, 2))
        return;
    // A lit build button is the step's own, to be tapped through the light.
    Game::Wait(0.5f);
    if (Lit("next_step_inside"))
        return;
    Player::Tap("build_btn");
}

/// Does one thing that the tutorial asks; answers whether there was something to do.
bool Act() {
    if (Game::IsPresent("skip") && Game::IsPresent("click_outside")) {
        // The panel takes taps only some frames after it has come up.
        Game::StepUntil([] { return !Game::IsPresent("click_outside") || Tappable("click_outside"); }, 2);
        Game::Step(2);
        if (Game::IsPresent("click_outside"))
            Player::Tap(Lit("next_step_inside") ? "next_step_inside" : "click_outside");
        return true;
    }
    if (TutorialContainer::GetTutorialStatus(TutorialStep::try_joystick) == TutorialStatus::Open &&
        TutorialContainer::isRunning && Game::IsPresent("tutorial_zone")) {
        Battlefield::Walk("tutorial_zone");
        return true;
    }
    if (const std::optional<Vec2> target = TutorialArrowTarget()) {
        try {
            Battlefield::WalkTo(*target);
        } catch (const PlayError&) {
            // A step that comes up on the way holds the hero where he is, and a plot's edge may be as near as he
            // gets: letting go there opens its picker.
            Game::Wait(0.5f);
            if (!Game::IsPresent("skip") && !Game::IsPresent("build_btn"))
                throw;
        }
        if (!BattleManager::EnemyList().empty() && BattleManager::MainHero())
            return Game::Wait(1), true;
        BuildHere();
        return true;
    }
    return TutorialContainer::isRunning;
}

} // namespace

void Follow(float start, float seconds) {
    Game::StepUntil([] { return TutorialContainer::isRunning || TutorialArrowTarget(); }, start);
    int idle = 0;
    const bool done = Game::StepUntil(
        [&] {
            idle = Act() ? 0 : idle + 1;
            return idle >= Idle || TutorialContainer::IsCompleted();
        },
        seconds);
    if (!done)
        throw PlayError(
            fmt::format("the tutorial still runs, at step {}", engine::EnumName(TutorialContainer::currentStep)));
}

void FollowUntil(std::string_view stepName, float seconds) {
    const auto step = engine::ParseEnum<TutorialStep>(stepName);
    if (!step)
        throw PlayError(fmt::format("there is no step {}", stepName));
    const auto shown = [&] {
        return TutorialContainer::isRunning && TutorialContainer::currentStep == *step &&
               (TutorialContainer::IsShowing() || TutorialArrowTarget());
    };
    if (!Game::StepUntil([&] { return shown() || (Act(), shown()); }, seconds))
        throw PlayError(fmt::format("step {} did not come", stepName));
    Game::Wait(0.8f);
}

} // namespace test::Follower
