/// The animators of the few enemies whose clips do more than follow their orders.
#pragma once

#include "battle/core/characters/character_animator.h"
#include "battle/core/units/unit_events.h"
#include "engine/base/event.h"

namespace duskhold {

class Enemy11012Move;

/// The burrower digs in before it travels and comes up before it attacks, and can do nothing else meanwhile.
class Enemy11009Animator final : public CharacterAnimator {
public:
    void RunAnimationWithName(engine::Name state, float speed) override;

private:
    void OnInit() override;

    engine::Name currentAnimRunning;
    EffectPtr channelingDown;
    EffectPtr channelingUp;
};

/// A member of a formation has no orders while it keeps its slot, and marches all the same.
class Enemy11012Animator final : public CharacterAnimator {
private:
    void OnInit() override;
    void IdleAnim() override;

    engine::Ref<Enemy11012Move> mover;
};

/// The skirmisher throws or stabs.
class Enemy12003Animator final : public CharacterAnimator {
private:
    void OnInit() override;
};

/// The mammoth's archers shoot on a layer of their own.
class Enemy12005Animator final : public CharacterAnimator {
private:
    void OnInit() override;
};

/// The effect under which the night loop leaves a unit standing for so many seconds.
EffectPtr MakeChanneling(float seconds);

} // namespace duskhold

namespace duskhold::UnitEventName::EnemyEvent {

inline constexpr engine::Event<> Skill11009MoveDown = "Skill11009MoveDown";
inline constexpr engine::Event<> Skill11009MoveUp = "Skill11009MoveUp";

} // namespace duskhold::UnitEventName::EnemyEvent
