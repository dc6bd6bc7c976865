// The steps of the first battle and of the barrack's: what each puts on screen, and what passes it.
#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/buildings/views/pick_strait_info.h"
#include "battle/buildings/views/pick_strait_manager.h"
#include "battle/core/battle_manager.h"
#include "battle/core/characters/character_data_container.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_events.h"
#include "battle/flow/hud/variable_joystick.h"
#include "core/events/events.h"
#include "core/time/delay_service.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "meta/campaign/mode_service.h"
#include "tutorial/battle_tutorial.h"
#include "tutorial/first_battle.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_campaign.h"
#include "tutorial/views/tutorial_layer.h"
#include "tutorial/views/tutorial_view.h"
#include "ui/windows/back_key_manager.h"
#include "ui/windows/battle_pause.h"

namespace duskhold {
namespace {

using namespace engine;
using enum TutorialStep;
using BattleManager::Barrack, BattleManager::CastleList, BattleManager::HouseList, BattleManager::TowerList;
namespace Tutorial = TutorialContainer;

void Pause() {
    BattleBus().Emit(Battle::Paused);
}

void UnPause() {
    BattleBus().Emit(Battle::UnPaused);
}

// Saves and opens the step that follows, so a pass has to come before that step is announced or
// looked up.
void Pass(TutorialStep step) {
    Tutorial::SetTutorialStatus(step, TutorialStatus::Passed);
}

// Sends the step out unchecked, whereas `CheckTutorial` first looks for an open one and also moves
// the current location.
void Announce(TutorialStep step) {
    AppBus().Emit(TutorialContainer::ShowTutorial, step);
}

void HideOverlays() {
    Tutorial::HideTutFocus();
    Tutorial::HideFinger();
}

void StopHero() {
    if (const UnitPtr& hero = BattleManager::MainHero())
        hero->Observer().Emit(UnitEventName::CharacterEvent::Idle);
}

void ClosePicker() {
    if (const auto picker = PickStraitManager::Existing())
        picker->SetDisable();
}

Ref<TutorialCampaignManager> Manager() {
    return TutorialCampaignManager::Instance();
}

void ShowNight(bool shown) {
    if (const auto manager = Manager(); manager && manager->startNightBtn)
        manager->startNightBtn->SetActive(shown);
}

// 0 stands both for a castle that is not built yet and for no castle at all.
int CastleLevel() {
    const UnitPtr& castle = BattleManager::MainBuilding();
    return castle ? castle->Level() : 0;
}

int WavesWon() {
    return ModeService::CurrentWave();
}

/// The option card of the castle, while the picker shows it.
Ref<PickStraitInfo> CastleCard() {
    // A card without a build button is turned down below, so callers may use `BuildButton` at
    // once; after a wait the card itself has to be tested again.
    const auto picker = PickStraitManager::Existing();
    if (!picker || !picker->IsOpen() || !picker->info || !picker->info->IsShown())
        return {};
    const UnitPtr& castle = BattleManager::MainBuilding();
    if (!castle || picker->info->UniqueId() != castle->UniqueId() || !picker->info->BuildButton())
        return {};
    return picker->info;
}

/// The first building of one of these kinds: one already built, or else the last unbuilt one that stands open.
template <std::size_t N>
std::pair<BuildingPtr, BuildingPtr> BuiltAndUnbuilt(const std::array<int, N>& ids) {
    BuildingPtr built, unbuilt;
    for (const int id : ids)
        for (const BuildingPtr& building : BuildingService::GetBuildings(id)) {
            // `built` keeps the first match, while `unbuilt` is overwritten by each later one:
            // levels 0, 2, 0, 1, with both zeros open, give the second and the third building.
            // Both can be set at once, or neither.
            if (building->Level() >= 1 && !built)
                built = building;
            else if (building->Level() == 0 && building->IsOpen())
                unbuilt = building;
        }
    return {built, unbuilt};
}

/// The step is over, and the battle goes on without the picker.
void PassAndPlayOn(TutorialStep step) {
    Pass(step);
    HideOverlays();
    UnPause();
    ClosePicker();
}

/// Shows the view, and a moment later lights the build button of the castle's card.
Task<StepRun> RunAndLightBuild(Ref<TutorialBaseView> view, Ref<PickStraitInfo> card) {
    view->Run();
    co_await WaitGameSeconds(0.3f);
    // The card may have gone during the wait; the view then stands without focus or finger.
    if (card) {
        Tutorial::ShowTutFocus(card->BuildButton());
        Tutorial::ShowFinger(card->BuildButton());
    }
    co_return StepRun::Shown;
}

Task<StepRun> WelcomeFirst() {
    co_await WaitUntilFieldShows();
    const Ref<TutorialBaseView> view = Tutorial::GetTutorialView(welcome_first);
    if (!view)
        co_return StepRun::Missing;
    co_await WaitFrames(1);
    // The battle stands still from here until the view's back handler lets it go on.
    Pause();
    view->SetOnBack([] {
        UnPause();
        HideOverlays();
        // Passing `welcome_first` is what opens `try_joystick`, so the announcement comes after
        // it.
        Pass(welcome_first);
        Announce(try_joystick);
    });
    view->Run();
    Tutorial::SetForFirst();
    FirstBattle::Welcome();
    co_return StepRun::Shown;
}

Task<StepRun> TryJoystick() {
    const Ref<Object> background = Scene::Find("joystick_bg");
    const Ref<VariableJoystick> stick = VariableJoystick::Current();
    if (!background || !stick)
        co_return StepRun::Missing;
    const Ref<TutorialBaseView> view = Tutorial::GetTutorialView(try_joystick);
    if (!view)
        co_return StepRun::Missing;
    co_await WaitFrames(1);
    // Two signals end the step, the released stick and `TutorialSeekHero`. Nothing here takes the
    // handler off the stick, so it acts only while the view still shows this very step.
    const auto end = [view] {
        if (view && view->IsShown() && view->Step() == try_joystick)
            view->OnCallBack();
    };
    stick->OnPointerUpAction.Add(end);
    BattleBus().Listen(BattleTutorial::TutorialSeekHero, view.Get(), end);
    view->SetOnBack([] {
        // Both signals may arrive, and the second must not announce `try_normal_attack` again.
        if (Tutorial::IsPassed(try_joystick))
            return;
        UnPause();
        Pass(try_joystick);
        HideOverlays();
        Announce(try_normal_attack);
    });
    view->Run();
    const Ref<Widget> target = background->Get<Widget>();
    Tutorial::ShowTutFocus(target, false);
    Tutorial::ShowFinger(target, Finger::Center);
    co_return StepRun::Shown;
}

// Only sets the scene: the step is not passed here, and without a view it still counts as shown.
Task<StepRun> TryNormalAttack() {
    UnPause();
    BattleBus().Emit(BattleTutorial::UpdateRadius);
    if (const auto manager = Manager(); manager && manager->step3)
        manager->step3->Execute();
    const Ref<TutorialBaseView> view = Tutorial::GetTutorialView(try_normal_attack);
    BattleBus().Emit(BattleTutorial::CampaignTutorial);
    if (view) {
        co_await WaitFrames(1);
        view->Run();
    }
    co_return StepRun::Shown;
}

// The manager's `step4` carries this step, which has neither a view nor a pass here.
Task<StepRun> GoToUpgradeCastle() {
    UnPause();
    if (const auto manager = Manager(); manager && manager->step4)
        manager->step4->Execute();
    co_return StepRun::Shown;
}

Task<> AfterCastleBuilt() {
    // Held over both waits and let go when the coroutine ends.
    const InputHold noInput;
    // Comes before the question to `GetTutorial` below, since this pass is what opens
    // `try_go_to_night`.
    Pass(try_to_upgrade_castle);
    HideOverlays();
    Pause();
    co_await WaitFrames(5);
    StopHero();
    if (Tutorial::GetTutorial(Location::Campaign1) == try_go_to_night) {
        // `TryGoToNight` answers `NotNow` while this button is inactive, so it is shown before the
        // announcement.
        ShowNight(true);
        co_await WaitFrames(5);
        StopHero();
        // The back handler of `TryGoToNight` turns the colliders on again and ends the pause that
        // is left standing here.
        SetCastleColliders(false);
        Announce(try_go_to_night);
    } else {
        UnPause();
    }
}

Task<StepRun> TryToUpgradeCastle() {
    InputHold noInput;
    StopHero();
    const Ref<PickStraitInfo> card = CastleCard();
    const Ref<TutorialBaseView> view = card ? Tutorial::GetTutorialView(try_to_upgrade_castle) : nullptr;
    if (!view) {
        // Without a card or view there is nothing to press, so input is given back before the
        // arrow is set off.
        noInput.Release();
        // Away from the castle, as after a restart, the arrow leads back to it.
        if (const auto manager = Manager(); manager && manager->step4 && CastleLevel() == 0)
            manager->step4->Execute();
        co_return StepRun::NotNow;
    }
    Pause();
    // The press only builds. The pass is left to the back handler, which starts `AfterCastleBuilt`
    // as a task of its own because that has to wait for frames.
    view->SetCallBack([card] {
        if (card)
            card->OnBuildTut();
    });
    view->SetOnBack([] { RunInApp(AfterCastleBuilt()); });
    // A build by any other way ends it too, without building again.
    BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, view.Get(), [view] {
        // Which building it was is not asked: a success counts as long as the view shows this
        // step.
        if (!view || !view->IsShown() || view->Step() != try_to_upgrade_castle)
            return;
        view->SetCallBack({});
        view->OnCallBack();
    });
    // `noInput` lives until this returns, so input stays held until the build button is lit.
    co_return co_await RunAndLightBuild(view, card);
}

Task<StepRun> TryGoToNight() {
    const auto manager = Manager();
    // An inactive button only means that the step has to wait; a missing `Button` or view is
    // answered with `Missing` further down.
    if (!manager || !manager->startNightBtn || !manager->startNightBtn->IsActive())
        co_return StepRun::NotNow;
    StopHero();
    const Ref<Button> button = manager->startNightBtn->Get<Button>();
    const Ref<TutorialBaseView> view = button ? Tutorial::GetTutorialView(try_go_to_night) : nullptr;
    if (!view)
        co_return StepRun::Missing;
    Pause();
    co_await WaitFrames(1);
    view->SetCallBack([button] {
        if (button)
            button->Click();
        if (const auto manager = Manager(); manager && manager->holdBtn)
            manager->holdBtn->SetActive(true);
    });
    view->SetOnBack([] {
        UnPause();
        Pass(try_go_to_night);
        HideOverlays();
        SetCastleColliders(true);
    });
    view->Run();
    ClosePicker();
    Tutorial::ShowTutFocus(button);
    Tutorial::ShowFinger(button);
    co_return StepRun::Shown;
}

Task<StepRun> TryToUpgradeHouse() {
    UnPause();
    ShowNight(false);
    const auto [built, unbuilt] = BuiltAndUnbuilt(HouseList);
    // Fits only a castle of level 1, `WavesWon()` of at most 2 and an open, unbuilt house. At
    // level 1 with `WavesWon()` at 3, the night button comes back and the step stays open, not
    // passed.
    if (CastleLevel() != 1 || WavesWon() > 2 || !unbuilt || !Manager() || !Manager()->step7) {
        ShowNight(true);
        co_return StepRun::NotNow;
    }
    Manager()->step7->Execute();
    co_return StepRun::Shown;
}

/// A timed word from the guide over the paused battle.
Task<StepRun> Talk(TutorialStep step, bool showNight) {
    const Ref<TutorialBaseView> view = Tutorial::GetTutorialView(step);
    if (!view)
        co_return StepRun::Missing;
    co_await WaitFrames(1);
    Pause();
    view->SetOnBack([step] {
        UnPause();
        Pass(step);
        HideOverlays();
        ClosePicker();
    });
    view->Run();
    Tutorial::SetForFirst();
    if (showNight)
        ShowNight(true);
    co_return StepRun::Shown;
}

Task<StepRun> ShowNpcContentHouse() {
    co_return co_await Talk(show_npc_content_house, false);
}

Task<StepRun> ShowNpcContentTower() {
    // `TryToUpgradeTower` leaves the night button hidden when it succeeds; this talk brings it
    // back.
    co_return co_await Talk(show_npc_content_tower, true);
}

Task<StepRun> TryToUpgradeTower() {
    // Checked before the night button is hidden, so leaving here changes nothing on screen.
    if (WavesWon() <= 1)
        co_return StepRun::NotNow;
    ShowNight(false);
    co_await WaitFrames(3);
    const auto [built, unbuilt] = BuiltAndUnbuilt(TowerList);
    // With a tower already standing, the lesson is passed unseen and `CheckTutorial` sends out
    // what follows. The answer is `NotNow`, since this step itself put nothing up.
    if (built) {
        Pass(try_to_upgrade_tower);
        Tutorial::CheckTutorial(Location::Campaign1, true);
        ShowNight(true);
        co_return StepRun::NotNow;
    }
    // `Manager()` is asked again, as it may have gone during the wait.
    if (!unbuilt || !Manager() || !Manager()->step9) {
        ShowNight(true);
        co_return StepRun::NotNow;
    }
    UnPause();
    Manager()->step9->Execute();
    ShowNight(false);
    co_return StepRun::Shown;
}

Task<StepRun> GoToUpgradeCastle2() {
    if (WavesWon() <= 2 || CastleLevel() == 0)
        co_return StepRun::NotNow;
    // A castle of level 2 passes this step and asks for the next one; if that is
    // `try_to_upgrade_castle_2`, its script finds the same level and passes itself in the same
    // way.
    if (CastleLevel() >= 2) {
        Pass(go_to_upgrade_castle_2);
        Tutorial::CheckTutorial(Location::Campaign1, true);
        co_return StepRun::NotNow;
    }
    ShowNight(false);
    UnPause();
    if (const auto manager = Manager(); manager && manager->step11)
        manager->step11->Execute();
    if (const Ref<TutorialBaseView> view = Tutorial::GetTutorialView(go_to_upgrade_castle_2)) {
        co_await WaitFrames(1);
        view->Run();
    }
    co_return StepRun::Shown;
}

Task<StepRun> TryToUpgradeCastle2() {
    if (WavesWon() <= 2 || CastleLevel() == 0)
        co_return StepRun::NotNow;
    if (CastleLevel() >= 2) {
        Pass(try_to_upgrade_castle_2);
        Tutorial::CheckTutorial(Location::Campaign1, true);
        co_return StepRun::NotNow;
    }
    StopHero();
    const Ref<PickStraitInfo> card = CastleCard();
    // The picker has to be open at the castle; otherwise the step stays open for a later try.
    if (!card)
        co_return StepRun::NotNow;
    const Ref<TutorialBaseView> view = Tutorial::GetTutorialView(try_to_upgrade_castle_2);
    if (!view)
        co_return StepRun::Missing;
    Pause();
    view->SetCallBack([card] {
        if (card)
            card->OnBuild();
    });
    view->SetOnBack([] { PassAndPlayOn(try_to_upgrade_castle_2); });
    co_return co_await RunAndLightBuild(view, card);
}

Task<StepRun> TryToUpgradeBarrack() {
    const auto manager = Manager();
    if (!manager || !manager->Owner().IsActive())
        co_return StepRun::NotNow;
    // The manager and the buildings may change during this wait, so both are asked for again
    // below.
    co_await WaitFrames(4);
    const auto [built, unbuilt] = BuiltAndUnbuilt(Barrack);
    if (built) {
        // The barrack stands already: on to commanding it.
        Pass(try_to_upgrade_barrack);
        // `TryToCommandBarrack` turns down an inactive `lureBtn`, so the button is shown before
        // `CheckTutorial` sends that step out.
        if (const auto manager = Manager(); manager && manager->lureBtn)
            manager->lureBtn->SetActive(true);
        Tutorial::CheckTutorial(Location::Campaign2, true);
        ShowNight(true);
        co_return StepRun::NotNow;
    }
    if (!unbuilt || !Manager() || !Manager()->step13) {
        ShowNight(true);
        co_return StepRun::NotNow;
    }
    UnPause();
    // Takes the last open, unbuilt barrack; the test of `unbuilt` above is what allows the
    // dereference.
    Manager()->step13->Execute(Ref<Unit>(&unbuilt->GetUnit()));
    ShowNight(false);
    co_return StepRun::Shown;
}

Task<StepRun> TryToCommandBarrack() {
    const auto manager = Manager();
    if (!manager || !manager->lureBtn || !manager->lureBtn->IsActive())
        co_return StepRun::NotNow;
    const Ref<Widget> lure = manager->lureBtn->Get<Widget>();
    const Ref<TutorialBaseView> view = lure ? Tutorial::GetTutorialView(try_to_command_barrack) : nullptr;
    if (!view)
        co_return StepRun::Missing;
    StopHero();
    Pause();
    co_await WaitFrames(1);
    // Unlike the night button, `lure` is not clicked from here: only a back handler is set, and it
    // passes the step.
    view->SetOnBack([] { PassAndPlayOn(try_to_command_barrack); });
    view->Run();
    ClosePicker();
    Tutorial::ShowTutFocus(lure);
    Tutorial::ShowFinger(lure);
    co_return StepRun::Shown;
}

// Each script answers for itself how it went. `Shown` means that it put something up or handed
// over to the manager, `NotNow` that the battle is not ready for the step or has already gone past
// it, and `Missing` is used only when a view or control could not be found.
constexpr std::pair<TutorialStep, StepScript> scripts[] = {
    {welcome_first, WelcomeFirst},
    {try_joystick, TryJoystick},
    {try_normal_attack, TryNormalAttack},
    {go_to_upgrade_castle, GoToUpgradeCastle},
    {try_to_upgrade_castle, TryToUpgradeCastle},
    {try_go_to_night, TryGoToNight},
    {try_to_upgrade_house, TryToUpgradeHouse},
    {show_npc_content_house, ShowNpcContentHouse},
    {try_to_upgrade_tower, TryToUpgradeTower},
    {show_npc_content_tower, ShowNpcContentTower},
    {go_to_upgrade_castle_2, GoToUpgradeCastle2},
    {try_to_upgrade_castle_2, TryToUpgradeCastle2},
    {try_to_upgrade_barrack, TryToUpgradeBarrack},
    {try_to_command_barrack, TryToCommandBarrack},
};

} // namespace

void RegisterBattleSteps() {
    // The table has static storage, so it stays valid however long the registry refers to it.
    Tutorial::RegisterSteps(scripts);
}

} // namespace duskhold
