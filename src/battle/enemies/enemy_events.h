/// The events on an enemy's own bus by which the abilities of a few kinds drive their moves and clips.
#pragma once

#include "battle/core/units/unit_events.h"
#include "engine/scene/object.h"

namespace duskhold {

/// The payload of "ChangeLayerWeight".
struct SetLayerWeightDelivery {
    int index = 0;
    float weight = 0;
};

} // namespace duskhold

namespace duskhold::UnitEventName {

namespace CharacterEvent {
inline constexpr engine::Event<SetLayerWeightDelivery> ChangeLayerWeight = "ChangeLayerWeight";
} // namespace CharacterEvent

namespace EnemyEvent {
inline constexpr engine::Event<> Ability17003StartActive = "Ability17003StartActive";
inline constexpr engine::Event<> Ability17003EndActive = "Ability17003EndActive";
inline constexpr engine::Event<> Skill11009MoveDown = "Skill11009MoveDown";
inline constexpr engine::Event<> Skill11009MoveUp = "Skill11009MoveUp";
/// Whether the member holds its place in the formation.
inline constexpr engine::Event<bool> SetActiveRegroup11006 = "SetActiveRegroup11006";
/// Whether the lizard fights up close.
inline constexpr engine::Event<bool> SetActiveMelee12003 = "SetActiveMelee12003";
/// The member's slot in the formation.
inline constexpr engine::Event<engine::Ref<engine::Object>> SetPoint11006 = "SetPoint11006";
/// The formation's leader.
inline constexpr engine::Event<UnitPtr> SetUnitParent11006 = "SetUnitParent11006";
} // namespace EnemyEvent

} // namespace duskhold::UnitEventName
