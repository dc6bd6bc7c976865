/*
 * Runs the hero's step: battle events set flags, and each physics step reads them to choose
 * between standing still and a full update. The update settles `IsCC` first, then the attack, then
 * facing, animation and velocity, and speaks to his other parts through events on his unit's bus.
 * `PlayerObstacle` stands apart, and switches his avoidance off on his death and on again at his
 * revival.
 */
#include "battle/allies/hero/hero_move.h"

#include "battle/allies/hero/hero_revive_service.h"
#include "battle/buildings/building_events.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/battle_world.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/events/events.h"
#include "engine/path/agent.h"
#include "engine/physics/body.h"
#include "engine/ui/joystick.h"
#include "meta/cheat/cheat_service.h"
#include "tutorial/battle_tutorial.h"
#include "tutorial/first_battle.h"
#include "ui/windows/battle_pause.h"

namespace duskhold {
namespace {

using namespace UnitEventName;

constexpr float AvoidanceRadius = 0.5f;

/// None outside a battle, and gone with the battle screen.
engine::Ref<engine::Joystick> steering;

engine::Vec2 StickDirection() {
    return steering ? steering->Direction() : engine::Vec2{};
}

} // namespace

void HeroMove::SteerWith(engine::Ref<engine::Joystick> stick) {
    steering = stick;
}

void HeroMove::OnInit() {
    rigidbody = Owner().Get<engine::Body>();
    const auto setNight = [this](bool night) {
        // Either turn of the night also lifts a fight stop left by `StopFight` or by the loss of
        // the main building.
        isNight = night;
        isStopFight = false;
    };
    ListenBattle(Battle::StartNight, [setNight] { setNight(true); });
    ListenBattle(Battle::FinishNight, [setNight] { setNight(false); });
    ListenBattle(Battle::BuildingMainDie, [this] { RunBound(LoseInNightListener()); });
    ListenBattle(Battle::StopFight, [this] { isStopFight = true; });
    ListenBattle(Battle::Paused, [this] { isPaused = true; });
    ListenBattle(Battle::UnPaused, [this] { isPaused = false; });
    ListenBattle(BattleTutorial::CampaignTutorial, [this] { isTutorial = true; });
    ListenBattle(BattleTutorial::EndCampaignTutorial, [this] { isTutorial = false; });
}

void HeroMove::OnRemoveUnit() {
    // Steps without a unit return early and would leave the last velocity in place.
    rigidbody->SetVelocity({});
}

void HeroMove::OnPhysicsStep() {
    if (!IsBound())
        return;
    if (BattleWorld::IsCameraAway() || isPaused || isStopFight) {
        // He is halted once, so `Idle` is not sent again at every step of a pause.
        if (rigidbody->Velocity() != engine::Vec2{})
            Halt();
    } else if (isFinishGame) {
        Halt();
    } else {
        HeroUpdate();
    }
}

void HeroMove::HeroUpdate() {
    // Dead, he rides on as a soul.
    const bool dead = isNight && unit->IsDie();
    // Outside the tutorial, neither a hero by day nor a fallen one gets as far as `IsCC` or
    // `Attack`.
    const bool mayFight = (isNight && !dead) || isTutorial;
    if (mayFight && EffectInGameService::IsCC(*unit))
        return Halt();
    const bool attacking = mayFight && Attack();

    UnitObserver& bus = unit->Observer();
    const engine::Vec2 direction = StickDirection();
    if (direction.x != 0)
        bus.Emit(CharacterEvent::Rotate, direction.x < 0);
    roaming = !dead && !attacking;
    // He walks where the stick points, after no one.
    if (roaming && direction == engine::Vec2{})
        bus.Emit(CharacterEvent::Idle);
    else if (roaming)
        bus.Emit(CharacterEvent::Move, UnitPtr());
    bus.Emit(CharacterEvent::Joystick, direction);
    // The stick gives direction only, not pace: (0.3, 0.4) becomes (0.6, 0.8), which at a move
    // speed of 5 is a velocity of (3, 4). A negative stat counts as 0, or he would ride backwards.
    rigidbody->SetVelocity(direction.Normalized() * std::max(unit->GetStat(RPGStatType::MoveSpeed), 0.f));
}

bool HeroMove::Attack() {
    const UnitPtr target = unit->GetTargetToAttack();
    // In the effect test scene he stands by while the designer fires the skills.
    if (target && !CheatService::IsVfxEditor())
        unit->Observer().Emit(CharacterEvent::Attack, target);
    return target != nullptr;
}

void HeroMove::Halt() {
    rigidbody->SetVelocity({});
    unit->Observer().Emit(CharacterEvent::Idle);
}

engine::Task<> HeroMove::LoseInNightListener() {
    isStopFight = true;
    co_await engine::WaitFrames(2);
    // A hero who stood still gets his `Idle` from this call, since the step skips one whose
    // velocity is already zero.
    Halt();
}

void PlayerObstacle::OnAttach() {
    rvo = Owner().Add<engine::Avoidance>(AvoidanceRadius);
}

void PlayerObstacle::OnCreate() {
    unit->Observer().Listen(CharacterEvent::Die, this, &PlayerObstacle::Die);
    BattleBus().Listen(Battle::HeroRevive, this, &PlayerObstacle::Revive);
}

void PlayerObstacle::Die() {
    rvo->SetEnabled(false);
}

void PlayerObstacle::Revive() {
    rvo->SetEnabled(true);
}

} // namespace duskhold
