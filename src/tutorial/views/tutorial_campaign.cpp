/*
 * Lays the tutorial's objects over the first stage's map and keeps the battle in step with the
 * player's progress. BuildTutorialMap hangs the manager, the step helpers, the hero's start, the
 * ring and the barrier under one root. These parts share no progress of their own: they read the
 * open step through OpenValue and hear of changes over BattleBus and AppBus. The manager asks for
 * a step once the field shows, after a castle is built and at dawn. Steps are compared by integer
 * value, so the order of TutorialStep matters throughout.
 */
#include "tutorial/views/tutorial_campaign.h"

#include "battle/buildings/building_container.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_logic.h"
#include "battle/buildings/building_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/units/unit.h"
#include "battle/core/units/unit_queries.h"
#include "battle/flow/battle_events.h"
#include "core/events/events.h"
#include "core/time/delay_service.h"
#include "engine/data/assets.h"
#include "engine/draw/sprites.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"
#include "meta/campaign/mode_service.h"
#include "meta/campaign/stage_id.h"
#include "meta/campaign/world_map_service.h"
#include "tutorial/tutorial_container.h"
#include "tutorial/views/tutorial_field.h"
#include "tutorial/views/tutorial_layer.h"

#include <boost/describe/class.hpp>

namespace duskhold {

// Describes the fields for reflection, so that generic code can walk them by name. A field added
// to TutorialMapData has to be listed here too, or it stays undescribed.
BOOST_DESCRIBE_STRUCT(TutorialMapData, (), (heroStart, zone, zoneRadius, barrierFrom, barrierTo, enemySpawns))

using namespace engine;
using namespace TutorialField;
using enum TutorialStep;
using BattleManager::Barrack, BattleManager::CastleList, BattleManager::HouseList, BattleManager::TowerList;
namespace Tutorial = TutorialContainer;

namespace {

constexpr char TutorialMapPath[] = "GamePlay/Maps/map_tutorial";
constexpr float BarrierThickness = 0.5f;

Ref<TutorialCampaignManager> instance;

// Gives 0 both for a missing castle and for one not yet built, so a caller can test for a standing
// castle with one comparison.
int CastleLevel() {
    const UnitPtr& castle = BattleManager::MainBuilding();
    return castle ? castle->Level() : 0;
}

} // namespace

// The manager.

Ref<TutorialCampaignManager> TutorialCampaignManager::Instance() {
    return instance;
}

// The first manager claims the instance. A second one returns before it sets isInstance or listens
// to anything, and that flag then keeps its OnFirstFrame and OnDestroy from touching the first
// one's state.
void TutorialCampaignManager::OnCreate() {
    if (instance)
        return;
    instance = this;
    isInstance = true;
    lureBtn = Scene::Find("button_lure", Search::IncludeInactive);
    holdBtn = Scene::Find("button_action", Search::IncludeInactive);
    startNightBtn = Scene::Find("button_go_night", Search::IncludeInactive);
    BattleBus().Listen(Battle::AfterInitGamePlay, this, [this] { Run(AskOnceVisible()); });
    BattleBus().Listen(Battle::Building::BuildOrUpgradeSuccess, this, &TutorialCampaignManager::OnBuilt);
    // Dawn asks both chains, because the open step may belong to Campaign1 or to Campaign2.
    BattleBus().Listen(Battle::FinishNight, this, &TutorialCampaignManager::UpdateTutorial);
    BattleBus().Listen(Battle::FinishNight, this, &TutorialCampaignManager::UpdateTutorial2);
    AppBus().Listen(TutorialContainer::CompleteTutorial, this, &TutorialCampaignManager::RestoreAll);
}

void TutorialCampaignManager::OnFirstFrame() {
    if (isInstance)
        Run(UpdateView());
}

Task<> TutorialCampaignManager::UpdateView() {
    co_await WaitFrames(1);
    // A Campaign1 step of value 3 keeps the button hidden and one of value 4 shows it. With
    // nothing open in Campaign1 the value is 0 and fails the first test, so an open Campaign2 step
    // has to show the button instead.
    ShowObject(holdBtn, OpenValue(Location::Campaign1) > 3 || OpenValue(Location::Campaign2) != 0);
    // Value 13 still hides the button and 14 shows it. Once no Campaign2 step is open the value
    // drops to 0, so the passed barrack step has to keep the button visible.
    ShowObject(lureBtn, OpenValue(Location::Campaign2) > 13 || Tutorial::IsPassed(try_to_upgrade_barrack));
}

Task<> TutorialCampaignManager::AskOnceVisible() {
    co_await WaitUntilFieldShows();
    co_await WaitFrames(2);
    // The battle itself may have asked already.
    if (!Tutorial::isRunning && !Tutorial::IsShowing())
        UpdateTutorial();
}

void TutorialCampaignManager::OnBuilt(const UnitPtr& built) {
    // A castle built while its step was not on screen, as after a restart, passes the step all the same.
    const BuildingPtr building = AsBuilding(built);
    // Goes on only for a castle that has just reached level 1 while no step is running; an upgrade
    // to level 2, a house or a tower ends here.
    if (!building || !IsIn(CastleList, building->UnitId()) || building->Level() != 1 || Tutorial::isRunning)
        return;
    if (IsOpenStep(Location::Campaign1, try_to_upgrade_castle))
        Tutorial::SetTutorialStatus(try_to_upgrade_castle, TutorialStatus::Passed);
    // Progress is read afresh after the pass above, which may have made this the open step. The
    // order of the two tests lets one build both pass the castle step and ask for the night step.
    if (IsOpenStep(Location::Campaign1, try_go_to_night))
        Run(AskLater());
}

Task<> TutorialCampaignManager::AskLater() {
    co_await WaitFrames(5);
    UpdateTutorial();
}

void TutorialCampaignManager::UpdateTutorial() {
    Tutorial::CheckTutorial(Location::Campaign1, true);
}

void TutorialCampaignManager::UpdateTutorial2() {
    Tutorial::CheckTutorial(Location::Campaign2, true);
}

void TutorialCampaignManager::SetDoneTut2() {
    if (OpenValue(Location::Campaign2) != 0)
        Tutorial::SetTutorialDoneInLocation(Location::Campaign2);
}

// Runs on CompleteTutorial, in the middle of a battle, so whatever a step has hidden, disabled or
// put on the map must be undone here.
void TutorialCampaignManager::RestoreAll() {
    HideAllArrows();
    ShowObject(holdBtn, true);
    ShowObject(lureBtn, true);
    // The night button comes back only by day and with a castle of level 1 or more; otherwise it
    // is left as it is.
    if (!BattleManager::IsNight() && CastleLevel() > 0)
        ShowNightButton(true);
    SetCastleColliders(true);
    Run(Release(AllSlots()));
    if (const auto step3 = this->step3)
        step3->Step3HideTutorialNormalAttack();
    // The name must match the one that BuildTutorialMap gives the barrier, since nothing else ties
    // the two together.
    for (const auto& barrier : Scene::FindAll<Collider>(Search::IncludeInactive))
        if (barrier->Owner().GetName() == "tutorial_barrier")
            barrier->Owner().SetActive(false);
    Tutorial::ResetFingerInGamePlay();
}

void TutorialCampaignManager::OnDestroy() {
    if (!isInstance)
        return;
    // From here on Instance() gives null and ShowNightButton does nothing. Campaign1 is then set
    // done whatever step it had reached, while Campaign2 is touched only if it has a step open.
    instance = {};
    Tutorial::ResetFingerInGamePlay();
    Tutorial::SeekExceptionAndHideTutorial();
    Tutorial::SetTutorialDoneInLocation(Location::Campaign1);
    SetDoneTut2();
}

// The places of the map.

namespace {

/// Moves the hero to the tutorial's start while the first steps are open.
class HeroSpawnTutorial final : public Component {
    void OnCreate() override {
        // Both events place the hero, so he ends at the tutorial's start whichever of them comes
        // last.
        BattleBus().Listen(Battle::SetHeroPositionDone, this, [this] { Run(Place()); });
        BattleBus().Listen(Battle::AfterInitGamePlay, this, [this] { Run(Place()); });
    }

    Task<> Place() {
        co_await WaitFrames(1);
        const int open = OpenValue(Location::Campaign1);
        // Value 0 means that no step is open, and a step after try_normal_attack means that the
        // first fight is over; in both cases the hero stays where the battle put him.
        if (open == 0 || open > static_cast<int>(try_normal_attack))
            co_return;
        if (const UnitPtr& hero = BattleManager::MainHero())
            hero->UnitTransform().SetPosition(Owner().Position());
    }
};

/// Ends the stick's step when the hero rides into it.
class TutorialCollisionStep2 final : public Component {
public:
    explicit TutorialCollisionStep2(float radius) : radius(radius) {}

private:
    void OnCreate() override { Owner().SetActive(!Tutorial::IsPassed(try_joystick)); }
    void OnUpdate() override {
        const UnitPtr& hero = BattleManager::MainHero();
        // The edge counts as inside: with a radius of 1, a hero at distance 1 ends the step and
        // one at 1.1 does not.
        if (!hero || Distance(hero->Position(), Owner().Position()) > radius)
            return;
        // Switched off before the event goes out, so that a hero who stays in the ring is not
        // announced again.
        Owner().SetActive(false);
        BattleBus().Emit(BattleTutorial::TutorialSeekHero);
    }

    const float radius;
};

/// Holds the hero back from the village until the first fight is over.
class TutorialStep3Collision final : public Component {
    void OnCreate() override {
        AppBus().Listen(TutorialContainer::ShowTutorial, this, &TutorialStep3Collision::UpdateView);
        // Sets the barrier from the progress at creation; UpdateView then sets it again at each
        // announced step, and go_to_upgrade_castle is the first that takes it down.
        Owner().SetActive(OpenValue(Location::Campaign1) != 0 &&
                          OpenValue(Location::Campaign1) <= static_cast<int>(try_normal_attack));
    }
    void UpdateView(TutorialStep step) {
        Owner().SetActive(static_cast<int>(step) < static_cast<int>(go_to_upgrade_castle));
    }
};

/// A ring on the road where the stick's step ends.
class ZoneMark final : public Component {
    void OnAttach() override { Owner().AddChild("mark").Add<Sprite>("Graphics/Tutorial/zone", DrawLayer::Decals); }
};

} // namespace

Task<> WaitUntilFieldShows() {
    // Whichever overlay brought the player here, the splash or the loading screen, has to have gone.
    co_await WaitUntil(
        [] { return !Scene::Find("screen_loading") && !Scene::Find("screen_splash") && Input::IsEnabled(); });
}

// More than a query: it can pass confirm_battle and set Campaign2 done, so calling it may change
// the saved progress.
bool IsTutorialBattle() {
    if (ModeService::GetModeType() != ModeType::Campaign || ModeService::CurrentStage() != FirstStage)
        return false;
    // The battle that the last home step led to has begun, even if its light has not yet faded.
    if (Tutorial::isRunning && Tutorial::currentStep == confirm_battle)
        Tutorial::SetTutorialStatus(confirm_battle, TutorialStatus::Passed);
    const int open = OpenValue(Location::Campaign1);
    // From try_to_upgrade_house on, an open Campaign1 step no longer decides the answer, and the
    // checks below do.
    if (open != 0 && open < static_cast<int>(try_to_upgrade_house))
        return true;
    if (WorldMapService::GetStageStatus(FirstStage) == StageStatus::Passed) {
        Tutorial::SetTutorialDoneInLocation(Location::Campaign2);
        return false;
    }
    return OpenValue(Location::Campaign2) != 0;
}

void BuildTutorialMap(Object& root) {
    const auto map = Assets::Load<TutorialMapData>(TutorialMapPath);
    // The manager's step fields are null until the lines below fill them.
    auto& manager = root.Add<TutorialCampaignManager>();
    manager.step3 = root.AddChild("first_fight").Add<TutorialTryNormalAttack>(map.enemySpawns);
    manager.step4 = root.AddChild("to_the_castle").Add<TutorialGotoUpgradeCastle>(false);
    manager.step7 = root.AddChild("to_the_houses").Add<TutorialBuildGuide>(HouseList[0], 3);
    manager.step9 = root.AddChild("to_a_tower").Add<TutorialBuildGuide>(TowerList[0], 1);
    manager.step11 = root.AddChild("to_the_castle_again").Add<TutorialGotoUpgradeCastle>(true);
    manager.step13 = root.AddChild("to_the_barrack").Add<TutorialGotoBarrack>();

    Object& start = root.AddChild("hero_spawn_tutorial");
    start.SetPosition(map.heroStart);
    start.Add<HeroSpawnTutorial>();

    Object& zone = root.AddChild("tutorial_zone");
    zone.SetPosition(map.zone);
    zone.Add<ZoneMark>();
    zone.Add<TutorialCollisionStep2>(map.zoneRadius);

    Object& barrier = root.AddChild("tutorial_barrier");
    const Vec2 along = map.barrierTo - map.barrierFrom;
    // Half the thickness, at right angles to the line. From (0, 0) to (4, 0), along is (4, 0) and
    // across is (0, 0.25), which gives a box 4 long and 0.5 thick. The two ends must differ, or
    // there is no direction to normalize.
    const Vec2 across = Vec2{-along.y, along.x}.Normalized() * (BarrierThickness / 2);
    barrier.SetLayer(static_cast<int>(GameLayers::Building));
    barrier.Add<Collider>(Shape::Polygon({map.barrierFrom + across, map.barrierTo + across, map.barrierTo - across,
                                          map.barrierFrom - across}),
                          Collider::Solid);
    barrier.Add<TutorialStep3Collision>();
}

void SetCastleColliders(bool on) {
    const UnitPtr& castle = BattleManager::MainBuilding();
    if (!castle)
        return;
    // Inactive children are included, so that a hidden part of the castle does not come back with
    // its collider in the opposite state.
    for (const Ref<Collider>& collider : castle->GetUnit().Owner().GetAllInChildren<Collider>(Search::IncludeInactive))
        collider->SetEnabled(on);
}

} // namespace duskhold
