/*
 * Turns clip requests and bus events into animation for enemies that need more than the base class
 * gives. One animator swaps the requested clip by what ran before, one asks its mover whether
 * idling is really marching, and two pass a value from the bus straight to the engine's animator.
 * Each OnInit runs the base class first.
 */
#include "battle/enemies/enemy_animators.h"

#include "battle/core/effects/effect.h"
#include "battle/core/hits/auto_disable.h"
#include "battle/core/units/unit_events.h"
#include "battle/enemies/abilities/attackers.h"
#include "battle/enemies/enemy_move.h"
#include "engine/anim/animator.h"

namespace duskhold {

using namespace UnitEventName;

EffectPtr MakeChanneling(float seconds) {
    const EffectPtr channeling = EffectFactory::Get(EffectID::Channeling);
    channeling->SetDuration(seconds);
    return channeling;
}

void Enemy11009Animator::OnInit() {
    CharacterAnimator::OnInit();
    // Both effects are built here and handed out again on each dig: 1.5 seconds to go down, 1 to
    // come up.
    channelingDown = MakeChanneling(1.5f);
    channelingUp = MakeChanneling(1);
    currentAnimRunning = "Idle";
}

void Enemy11009Animator::RunAnimationWithName(engine::Name state, float speed) {
    // Judged by the name stored last, which may be a substitute. From "Idle", a "Move" plays and
    // stores "Skill1"; the next "Move" finds "Skill1" there and passes unchanged; an "Attack"
    // after that becomes "Skill2".
    const bool goesDown = state == "Move" && (currentAnimRunning == "Idle" || currentAnimRunning == "Attack");
    const bool comesUp = state == "Attack" && currentAnimRunning == "Move";
    currentAnimRunning = goesDown ? engine::Name("Skill1") : comesUp ? engine::Name("Skill2") : state;
    CharacterAnimator::RunAnimationWithName(currentAnimRunning, speed);
    if (!goesDown && !comesUp)
        return;
    EffectInGameService::AddEffect(goesDown ? channelingDown : channelingUp, unit);
    ShowEffect("burrow", Position());
    unit->Observer().Emit(goesDown ? EnemyEvent::Skill11009MoveDown : EnemyEvent::Skill11009MoveUp);
}

void Enemy11012Animator::OnInit() {
    CharacterAnimator::OnInit();
    mover = Owner().GetInParent<Enemy11012Move>();
}

void Enemy11012Animator::IdleAnim() {
    if (mover->IsMarching())
        MoveAnim();
    else
        CharacterAnimator::IdleAnim();
}

void Enemy12003Animator::OnInit() {
    CharacterAnimator::OnInit();
    ListenUnit(EnemyEvent::SetActiveMelee12003, [this](bool melee) { animator->SetFloat("melee", melee ? 1 : 0); });
}

void Enemy12005Animator::OnInit() {
    CharacterAnimator::OnInit();
    ListenUnit(CharacterEvent::ChangeLayerWeight,
               [this](const SetLayerWeightDelivery& layer) { animator->SetLayerWeight(layer.index, layer.weight); });
}

} // namespace duskhold
