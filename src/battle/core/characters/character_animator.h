/// Plays the state that each order on the unit's bus asks for, turns the body, and passes the clips' events back to the
/// bus. It sits on the body, beside the engine's animator.
#pragma once

#include "battle/core/characters/character_part.h"

namespace engine {
class Animator;
}

namespace duskhold {

class CharacterAnimator : public ICharacterAnim {
public:
    void RunAnimationWithName(engine::Name state, float speed = 1) override;
    UnitStatus GetStatus() const override { return status; }

protected:
    /// An override calls this too.
    void OnInit() override;

    virtual void Rotate();
    virtual void SkillAnim() { RunAnimationWithName("Skill"); }
    virtual void AttackAnim();
    virtual void IdleAnim() { RunAnimationWithName("Idle"); }
    virtual void MoveAnim();
    virtual void DieAnim() { RunAnimationWithName("Die"); }

    engine::Ref<engine::Animator> animator;
    UnitStatus status = UnitStatus::Idle;
    /// Seconds of the attack clip at speed 1.
    float attackDuration = 1;
    engine::Vec2 scaleDefault{1, 1};

private:
    void OnAttach() final;
};

} // namespace duskhold
