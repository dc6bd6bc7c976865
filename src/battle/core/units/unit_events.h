/// The events on a unit's own bus that every kind of unit hears: orders, animation moments, the steps of a hit,
/// health and death. Those of one family of units are declared with that family.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace duskhold::UnitEventName {

/// The steps of a hit carry its damage record.
namespace Common {
inline constexpr engine::Event<> LoadData = "LoadData";
inline constexpr engine::Event<> ResetData = "ResetData";
inline constexpr engine::Event<> Die = "Die";
inline constexpr engine::Event<DamagePtr> AttackTarget = "AttackTarget";
inline constexpr engine::Event<DamagePtr> WasAttacked = "WasAttacked";
inline constexpr engine::Event<DamagePtr> PreTakeDamage = "PreTakeDamage";
inline constexpr engine::Event<DamagePtr> OnTakeDamage = "OnTakeDamage";
inline constexpr engine::Event<DamagePtr> TakeDamageSuccess = "TakeDamageSuccess";
inline constexpr engine::Event<DamagePtr> PreAttack = "PreAttack";
inline constexpr engine::Event<DamagePtr> BasicAttackTrigger = "BasicAttackTrigger";
inline constexpr engine::Event<DamagePtr> IgnoreTakeDamage = "IgnoreTakeDamage";
inline constexpr engine::Event<EffectPtr> RemoveEffect = "RemoveEffect";
} // namespace Common

/// `Attack` and `Move` carry the target, read again by the animators long after; `Rotate` whether to face left.
namespace CharacterEvent {
inline constexpr engine::Event<engine::Vec2> Joystick = "Joystick";
inline constexpr engine::Event<UnitPtr> Attack = "Attack";
inline constexpr engine::Event<> StartAttack = "StartAttack";
inline constexpr engine::Event<> EndAttack = "EndAttack";
/// The health fraction.
inline constexpr engine::Event<float> HealthChange = "HealthChange";
inline constexpr engine::Event<> Dodge = "Dodge";
inline constexpr engine::Event<> CritDmg = "CritDmg";
inline constexpr engine::Event<UnitPtr> Move = "Move";
inline constexpr engine::Event<> Idle = "Idle";
inline constexpr engine::Event<> DoAttack = "DoAttack";
inline constexpr engine::Event<> DoAttack2 = "DoAttack2";
inline constexpr engine::Event<bool> Rotate = "Rotate";
inline constexpr engine::Event<> Die = Common::Die;
inline constexpr engine::Event<> DieEnd = "DieEnd";
inline constexpr engine::Event<> Skill = "Skill";
inline constexpr engine::Event<> Channeling = "Channeling";
} // namespace CharacterEvent

/// The moments that an animation clip may mark, each sent on its unit's bus as the clip passes it. A clip that names
/// any other is refused as it is read, so that no clip can give an order or send an event that carries something.
inline constexpr engine::Event<> ClipEvents[] = {CharacterEvent::StartAttack, CharacterEvent::DoAttack,
                                                 CharacterEvent::DoAttack2, CharacterEvent::EndAttack,
                                                 CharacterEvent::DieEnd};

/// Null for a name that no clip may send.
constexpr const engine::Event<>* ClipEvent(engine::Name name) {
    for (const engine::Event<>& event : ClipEvents)
        if (event.GetName() == name)
            return &event;
    return nullptr;
}

namespace EffectEvent {
inline constexpr engine::Event<> RemoveInvincibleShield = "RemoveInvincibleShield";
inline constexpr engine::Event<> AddBuffHp = "AddBuffHp";
inline constexpr engine::Event<> Stun = "Stun";
inline constexpr engine::Event<> RemoveStun = "RemoveStun";
inline constexpr engine::Event<> Freeze = "Freeze";
inline constexpr engine::Event<> RemoveFreeze = "RemoveFreeze";
inline constexpr engine::Event<> UpdateMoveSpeed = "UpdateMoveSpeed";
inline constexpr engine::Event<> UpdateAttackSpeed = "UpdateAttackSpeed";
/// On the battle bus, with the unit that has lost its shield.
inline constexpr engine::Event<UnitPtr> RemoveShield = "RemoveShield";
} // namespace EffectEvent

namespace WeaponEvent {
/// A hit of the active skill, with its damage record.
inline constexpr engine::Event<DamagePtr> ActiveSkill = "ActiveSkill";
} // namespace WeaponEvent

namespace Mechanic {
/// Where the last bounce of a ricochet ended.
inline constexpr engine::Event<engine::Vec2> LastRicochet = "LastRicochet";
} // namespace Mechanic

namespace Detect {
inline constexpr engine::Event<> DetectHero = "DetectHero";
inline constexpr engine::Event<> DetectOtherNotHero = "DetectOtherNotHero";
} // namespace Detect

} // namespace duskhold::UnitEventName
