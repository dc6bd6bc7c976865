/*
 * Plays a unit's clips in answer to its events and passes clip events back to the unit's observer.
 * `OnAttach` records the scale and the attack clip's length; `OnInit` relies on that scale and
 * subscribes to the events. Clip changes go through `RunAnimationWithName`, which keeps `status`
 * in step.
 */
#include "battle/core/characters/character_animator.h"

#include "engine/anim/animator.h"

namespace duskhold {

using namespace UnitEventName;

void CharacterAnimator::OnAttach() {
    animator = Owner().Get<engine::Animator>();
    scaleDefault = Owner().LocalScale();
    if (const engine::Clip* attack = animator->FindClip("Attack"))
        attackDuration = attack->length;
    // The callback holds a `Ref` and checks it, since it may fire when the component is gone or
    // has no unit bound.
    animator->onEvent = [self = engine::Ref(this)](engine::Name event) {
        if (self && self->IsBound())
            self->unit->Observer().EmitClipEvent(event);
    };
}

void CharacterAnimator::OnInit() {
    status = UnitStatus::Idle;
    Owner().SetLocalScale(scaleDefault);
    ListenUnit(CharacterEvent::Die, this, &CharacterAnimator::DieAnim);
    ListenUnit(CharacterEvent::Move, this, &CharacterAnimator::MoveAnim);
    ListenUnit(CharacterEvent::Idle, this, &CharacterAnimator::IdleAnim);
    ListenUnit(CharacterEvent::Attack, this, &CharacterAnimator::AttackAnim);
    ListenUnit(CharacterEvent::Rotate, this, &CharacterAnimator::Rotate);
    ListenUnit(CharacterEvent::Skill, this, &CharacterAnimator::SkillAnim);
}

void CharacterAnimator::RunAnimationWithName(engine::Name state, float speed) {
    // A late order must not cut the death clip short, or its end would never come.
    if (status == UnitStatus::Die && unit->CurrentHealth() <= 0)
        return;
    animator->SetFloat("speed", speed);
    animator->Play(state);
    if (state == "Attack")
        status = UnitStatus::Attack;
    else if (state == "Idle")
        status = UnitStatus::Idle;
    else if (state == "Move")
        status = UnitStatus::Move;
    else if (state == "Die")
        status = UnitStatus::Die;
}

void CharacterAnimator::Rotate() {
    const bool faceLeft = unit->Observer().Latest(CharacterEvent::Rotate);
    // Mirrors from the stored scale, not the current one, so repeated orders don't flip back and
    // forth.
    Owner().SetLocalScale({faceLeft ? -scaleDefault.x : scaleDefault.x, scaleDefault.y});
}

void CharacterAnimator::AttackAnim() {
    const float attacksPerSecond = unit->GetStat(RPGStatType::AttackSpeed);
    // Fits the clip to the attack rate: a 0.8 s clip at 2 attacks per second gets speed 1.6 and
    // lasts 0.5 s.
    RunAnimationWithName("Attack", attacksPerSecond < 0 ? attackDuration : attackDuration * attacksPerSecond);
}

void CharacterAnimator::MoveAnim() {
    const float moveSpeed = unit->GetStat(RPGStatType::MoveSpeed);
    RunAnimationWithName("Move", moveSpeed > 0 ? moveSpeed : 1);
}

} // namespace duskhold
