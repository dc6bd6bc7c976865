/// The events on a unit's bus by which the hero's weapon, the skill button, the troops and the item perks tell each
/// other of a skill or a trigger.
#pragma once

#include <functional>
#include <string>

#include "battle/allies/weapons/active_skill_timers.h"
#include "battle/core/units/unit_events.h"

namespace duskhold {

/// What a weapon and its item's perks hand each other.
struct PerkDataDelivery {
    float a = 0;
    float b = 0;
    float c = 0;
    std::function<void(const UnitPtr&)> action1;
    std::function<void(const UnitPtr&)> action2;
    std::string templateKey;
};

} // namespace duskhold

namespace duskhold::UnitEventName {

namespace ActiveSkill {
inline constexpr engine::Event<> ActiveSkillFinish = "ActiveSkillFinish";
inline constexpr engine::Event<> ActiveSkillStart = "ActiveSkillStart";
inline constexpr engine::Event<ProgressThreadActiveSkill> ActiveSkillSuccess = "ActiveSkillSuccess";
/// With the timer of the skill's duration.
inline constexpr engine::Event<ProgressThread> FinishDurationActiveSkill = "FinishDurationActiveSkill";
} // namespace ActiveSkill

namespace WeaponEvent {
inline constexpr engine::Event<> StartActiveSkill = "StartActiveSkill";
} // namespace WeaponEvent

namespace PerkEvent {
/// By how many seconds the active skill's cooldown is shortened.
inline constexpr engine::Event<float> ReductionActiveCooldown = "ReductionActiveCooldown";
/// With the extra targets in `a`, once the carrier's BuildingTargetCount has been raised by them.
inline constexpr engine::Event<PerkDataDelivery> Perk1004UniqueActive = "Perk1004UniqueActive";
inline constexpr engine::Event<PerkDataDelivery> Perk1004DivineActive = "Perk1004DivineActive";
inline constexpr engine::Event<PerkDataDelivery> Perk1006UniqueSkill = "Perk1006UniqueSkill";
inline constexpr engine::Event<PerkDataDelivery> Perk1007Unique = "Perk1007Unique";
inline constexpr engine::Event<> Perk1009StopPassive = "Perk1009StopPassive";
inline constexpr engine::Event<PerkDataDelivery> Perk1009Active = "Perk1009Active";
inline constexpr engine::Event<PerkDataDelivery> Perk1013Rare = "Perk1013Rare";
inline constexpr engine::Event<> Perk1005UniqueActive = "Perk1005UniqueActive";
inline constexpr engine::Event<> Perk3006RareActive = "Perk3006RareActive";
/// With the units that the troop hunts first.
inline constexpr engine::Event<UnitList> Perk4006RareActive = "Perk4006RareActive";
inline constexpr engine::Event<> Perk4013DivineCopyActiveSkill = "Perk4013DivineCopyActiveSkill";
} // namespace PerkEvent

} // namespace duskhold::UnitEventName
