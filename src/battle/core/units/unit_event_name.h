/// The events on a unit's own bus.
#pragma once

#include "engine/base/name.h"

namespace duskhold::UnitEventName {

/// From `AttackTarget` to `IgnoreTakeDamage` they carry the damage record; `RemoveEffect` carries the effect.
namespace Common {
// `Unit::LoadData` sends it and `Unit::ResetData` the next one, neither with a value.
inline constexpr engine::Name LoadData = "LoadData";
inline constexpr engine::Name ResetData = "ResetData";
// Goes out when health has reached 0 and before `OnKilled`, so its listeners run ahead of the
// record's own handling of the death.
inline constexpr engine::Name Die = "Die";
inline constexpr engine::Name AttackTarget = "AttackTarget";
inline constexpr engine::Name WasAttacked = "WasAttacked";
// Heard on the bus of the unit that is hit. Its attributes can still change the damage record
// here, as when a vanguard takes 0.4 off the percent sum of a ranged hit.
inline constexpr engine::Name PreTakeDamage = "PreTakeDamage";
inline constexpr engine::Name OnTakeDamage = "OnTakeDamage";
inline constexpr engine::Name TakeDamageSuccess = "TakeDamageSuccess";
// The attacker's side of the same record, heard on its own bus: a slayer adds 1 here when the
// defender is the hero.
inline constexpr engine::Name PreAttack = "PreAttack";
inline constexpr engine::Name BasicAttackTrigger = "BasicAttackTrigger";
inline constexpr engine::Name IgnoreTakeDamage = "IgnoreTakeDamage";
inline constexpr engine::Name RemoveEffect = "RemoveEffect";
} // namespace Common

/// `Attack` and `Move` carry the target, `Joystick` a vector, `HealthChange` the health fraction, `Rotate` whether to
/// face left.
namespace CharacterEvent {
inline constexpr engine::Name Joystick = "Joystick";
// `UnitObserver::Latest` gives the last target again, or null before the first. That target may
// have died since, so ask `IsDie` before acting on it.
inline constexpr engine::Name Attack = "Attack";
inline constexpr engine::Name EndAttack = "EndAttack";
// One of the five events that a clip may mark, listed in `ClipEvents`. Clips find them by this
// text, and `EmitClipEvent` throws for a text that is not in the list.
inline constexpr engine::Name StartAttack = "StartAttack";
// Follows `Die` when a hit kills, as `HealthChange` sends it last. A unit with 30 of 120 health
// sends 0.25.
inline constexpr engine::Name HealthChange = "HealthChange";
inline constexpr engine::Name Dodge = "Dodge";
inline constexpr engine::Name CritDmg = "CritDmg";
inline constexpr engine::Name Move = "Move";
inline constexpr engine::Name Idle = "Idle";
inline constexpr engine::Name DoAttack = "DoAttack";
inline constexpr engine::Name DoAttack2 = "DoAttack2";
inline constexpr engine::Name Rotate = "Rotate";
// `unit_events.h` defines this one as `Common::Die` itself, so both spellings mean one event.
inline constexpr engine::Name Die = "Die";
// Comes from a mark in the animation, whereas `Die` comes from the health, so the two are apart in
// time.
inline constexpr engine::Name DieEnd = "DieEnd";
inline constexpr engine::Name Skill = "Skill";
inline constexpr engine::Name ChangeLayerWeight = "ChangeLayerWeight";
inline constexpr engine::Name Channeling = "Channeling";
} // namespace CharacterEvent

/// `RemoveShield` travels on the battle bus, with the unit.
namespace EffectEvent {
inline constexpr engine::Name RemoveInvincibleShield = "RemoveInvincibleShield";
// Belongs with `BuffHp`, which keeps the health's share: 80 of 200 becomes 100 when the maximum
// rises to 250.
inline constexpr engine::Name AddBuffHp = "AddBuffHp";
// This pair and the freeze pair carry no value, so a listener learns that the state began or
// ended, but not through which effect.
inline constexpr engine::Name Stun = "Stun";
inline constexpr engine::Name RemoveStun = "RemoveStun";
inline constexpr engine::Name Freeze = "Freeze";
inline constexpr engine::Name RemoveFreeze = "RemoveFreeze";
inline constexpr engine::Name UpdateMoveSpeed = "UpdateMoveSpeed";
inline constexpr engine::Name UpdateAttackSpeed = "UpdateAttackSpeed";
inline constexpr engine::Name RemoveShield = "RemoveShield";
} // namespace EffectEvent

namespace ActiveSkill {
inline constexpr engine::Name ActiveSkillFinish = "ActiveSkillFinish";
inline constexpr engine::Name ActiveSkillStart = "ActiveSkillStart";
inline constexpr engine::Name ActiveSkillFail = "ActiveSkillFail";
inline constexpr engine::Name ActiveSkillSuccess = "ActiveSkillSuccess";
inline constexpr engine::Name FinishDurationActiveSkill = "FinishDurationActiveSkill";
} // namespace ActiveSkill

namespace WeaponEvent {
inline constexpr engine::Name StartActiveSkill = "StartActiveSkill";
// Has the name of the namespace `ActiveSkill` above. That works because this one sits a scope
// deeper; side by side the two would clash.
inline constexpr engine::Name ActiveSkill = "ActiveSkill";
} // namespace WeaponEvent

namespace BuildingEvent {
inline constexpr engine::Name UpdateIncome = "UpdateIncome";
inline constexpr engine::Name FinishHoldUpgrade = "FinishHoldUpgrade";
inline constexpr engine::Name Upgrade = "Upgrade";
inline constexpr engine::Name Build = "Build";
inline constexpr engine::Name UpdateView = "UpdateView";
inline constexpr engine::Name CancelPick = "CancelPick";
inline constexpr engine::Name OpenReferBuilding = "OpenReferBuilding";
inline constexpr engine::Name PickStraitBuilding = "PickStraitBuilding";
inline constexpr engine::Name PickTraitSuccess = "PickTraitSuccess";
inline constexpr engine::Name ShowInfoTrait = "ShowInfoTrait";
} // namespace BuildingEvent

namespace TroopEvent {
inline constexpr engine::Name OnLure = "OnLure";
inline constexpr engine::Name EndLure = "EndLure";
inline constexpr engine::Name UpdateRadius = "UpdateRadius";
} // namespace TroopEvent

namespace EnemyEvent {
inline constexpr engine::Name Ability17003StartActive = "Ability17003StartActive";
inline constexpr engine::Name Ability17003EndActive = "Ability17003EndActive";
inline constexpr engine::Name Skill11009MoveDown = "Skill11009MoveDown";
inline constexpr engine::Name Skill11009MoveUp = "Skill11009MoveUp";
inline constexpr engine::Name SetActiveRegroup11006 = "SetActiveRegroup11006";
inline constexpr engine::Name SetActiveMelee12003 = "SetActiveMelee12003";
inline constexpr engine::Name SetPoint11006 = "SetPoint11006";
inline constexpr engine::Name SetUnitParent11006 = "SetUnitParent11006";
inline constexpr engine::Name ChangeFormation11006 = "ChangeFormation11006";
} // namespace EnemyEvent

namespace Mechanic {
inline constexpr engine::Name LastRicochet = "LastRicochet";
} // namespace Mechanic

namespace Detect {
// Repeated every frame, so a listener that adds something must remember that it has done so, as
// the slayer does with `huntingId`.
inline constexpr engine::Name DetectHero = "DetectHero";
// Just as frequent. The slayer gives up its speed bonus on it, so what a listener undoes here must
// bear being undone again.
inline constexpr engine::Name DetectOtherNotHero = "DetectOtherNotHero";
} // namespace Detect

} // namespace duskhold::UnitEventName
