/// Finding units by place: the records behind the colliders in a circle, or behind one that a trigger reported.
#pragma once

#include <boost/describe/enum.hpp>

#include "battle/core/units/unit_fwd.h"
#include "engine/base/math.h"
#include "engine/base/name.h"
#include "engine/physics/layers.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace duskhold {

/// Who can be found by whom is decided by these alone.
enum class GameLayers {
    Hero = 7,
    /// Sensors and hit areas, which nobody looks for.
    Attack = 8,
    Building = 9,
    Enemy = 10,
    Ally = 11,
    BuildingDetect = 12,
    /// Flying enemies, out of reach of melee troops.
    Fly = 13,
    BuildingIgnoreHero = 15,
};

BOOST_DESCRIBE_ENUM(GameLayers, Hero, Attack, Building, Enemy, Ally, BuildingDetect, Fly, BuildingIgnoreHero)

namespace Masks {
inline constexpr engine::LayerMask Enemies = engine::MaskOf(GameLayers::Enemy, GameLayers::Fly);
inline constexpr engine::LayerMask Buildings = engine::MaskOf(GameLayers::Building, GameLayers::BuildingIgnoreHero);
/// The hero, troops and buildings.
inline constexpr engine::LayerMask Defenders = Buildings | engine::MaskOf(GameLayers::Hero, GameLayers::Ally);
} // namespace Masks

/// An empty list of tags accepts every object.
using TagList = std::vector<engine::Name>;

namespace U {

/// The record behind a collider's object, dead or alive; null when it has none.
UnitPtr GetTargetToAttack(const engine::Object& hit);
/// The records behind the nearest `number` colliders in the circle, nearest first. The dead are not left out, and a
/// unit with two colliders comes twice.
UnitList FindTargetInCircle(engine::Vec2 centre, float radius, engine::LayerMask layerMask, int number,
                            const TagList& tags = {});
/// The nearest of the objects that `FindTargetInCircle` would read, unit or not; null when there is none.
engine::Object* GetNearestTarget(engine::Vec2 centre, float radius, engine::LayerMask layerMask, int number,
                                 const TagList& tags = {});
/// The first of equals; null for an empty list.
UnitPtr GetClosest(engine::Vec2 root, const UnitList& detected);
/// A name that is no layer's changes nothing.
void ChangeLayerUnit(engine::Object& unit, std::string_view layerName);

} // namespace U
} // namespace duskhold
