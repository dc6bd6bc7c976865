/*
 * Shows the hero as a rider while he lives and as a soul from his death to his revival. The outfit
 * is read once during set-up and kept, so that a revival can dress him in it again. The mount
 * follows the stick, the weapon swings on its own, and isSoul holds back the dust and guards the
 * revival.
 */
#include "battle/allies/hero/hero_animator.h"

#include "battle/allies/hero/hero_move.h"
#include "battle/allies/hero/hero_revive_service.h"
#include "battle/core/battle_manager.h"
#include "battle/core/hits/auto_disable.h"
#include "battle/flow/chatting.h"
#include "core/events/events.h"
#include "core/sound/sound_manager.h"
#include "engine/anim/rig_view.h"

namespace duskhold {
namespace {

using namespace UnitEventName;

/// Seconds between his blows while he is not registered, which is by day.
constexpr float DaytimeAttackInterval = 10;
constexpr float DustInterval = 0.22f;
constexpr float LastWordsSeconds = 7;

} // namespace

engine::Task<> HeroAnimator::InitObject() {
    // A new player's items are equipped as the battle's services start.
    co_await engine::WaitFrames(3);
    outfit = Outfit::Equipped();
    Wear(outfit, true);
    co_await engine::WaitFrames(1);
    CharacterAnimator::OnInit();
    ListenBattle(Battle::HeroRevive, this, &HeroAnimator::HeroRevive);
}

engine::Vec2 HeroAnimator::Stick() const {
    return unit->Observer().Latest(CharacterEvent::Joystick);
}

void HeroAnimator::RunAnimationWithName(engine::Name state, float speed) {
    // An attack leaves here, so the given speed is not used and the animator's speed parameter
    // keeps its last value.
    if (state == "Attack")
        return animator->Play(Stick() == engine::Vec2{} ? engine::Name("Idle") : engine::Name("Move"));
    animator->SetFloat("speed", speed);
    animator->Play(state);
}

void HeroAnimator::AttackAnim() {
    const float attacksPerSecond = BattleManager::GetStat(unit->UniqueId(), RPGStatType::AttackSpeed);
    // A negative stat means that he is not registered. With a swing of 0.5 seconds, two attacks a
    // second give 0.5 * 2 = 1, while by day the result is 0.5 / 10 = 0.05.
    Swing(attacksPerSecond < 0 ? attackDuration / DaytimeAttackInterval : attackDuration * attacksPerSecond);
    // At a standstill he brings the mount round too, so as not to sit backwards for a whole fight.
    const UnitPtr target = unit->Observer().Latest(CharacterEvent::Attack);
    // Keeps the size of the default scale and takes the sign from the target's side: with a scale
    // of 1.2 and a target three units to the left, x becomes -1.2.
    if (target && Stick() == engine::Vec2{})
        Owner().SetLocalScale({std::copysign(scaleDefault.x, target->Position().x - Position().x), scaleDefault.y});
}

void HeroAnimator::OnUpdate() {
    // The order matters: time is added only after the first three tests, so the dust clock stands
    // still while he rests or is a soul.
    if (!IsBound() || isSoul || animator->State() != "Move" ||
        (sinceDust += engine::Time::Delta(engine::TimeBase::Game)) < DustInterval)
        return;
    sinceDust = 0;
    // Half a unit behind him, against the direction of the stick.
    ShowEffect("dust", Position() - Stick().Normalized() * 0.5f, 0.7f);
}

void HeroAnimator::DieAnim() {
    SoundManager::Play(SoundGamePlay::die);
    isSoul = true;
    lastWeapon->Owner().SetActive(false);
    rig->SetRig("Graphics/Rigs/hero_soul");
    // Played after the rig has been changed, so that it is the soul that idles.
    RunAnimationWithName("Idle");
    ShowEffect("death_puff", Position(), 1.5f);
    ChattingService::ShowDialog(ChattingType::Die, unit->UnitId(), unit->View().Transform(UnitView::ChattingPoint),
                                LastWordsSeconds, 0);
}

void HeroAnimator::HeroRevive() {
    // Clears the flag and tests its old value in one step, so a revive event that finds him alive
    // changes nothing.
    if (!std::exchange(isSoul, false))
        return;
    lastWeapon->Owner().SetActive(true);
    outfit.Dress(*rig, lastWeapon->GetAnimator());
    ShowEffect("revive", Position());
}

} // namespace duskhold
