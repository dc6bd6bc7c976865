/// What the hero's weapon and the item perks hand each other on the hero's bus, and the skill button's press, which the
/// weapon and the perks hear and so is declared where they see it.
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
inline constexpr engine::Event<> ActiveSkillStart = "ActiveSkillStart";
} // namespace ActiveSkill

} // namespace duskhold::UnitEventName
