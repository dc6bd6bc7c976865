/// Flights: they carry a projectile, turn it to its heading and say how the flight ended. Damage, impacts and putting
/// the projectile away are the callbacks' business, and either callback may be empty.
///
/// A flight runs on game time and belongs to the scene, so it outlives its shooter and ends silently with the battle.
/// It also ends silently when the pool has handed its projectile to somebody else.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "engine/scene/component.h"

namespace duskhold {

using FlightCallback = std::function<void()>;

namespace U {
/// Where missiles fly to and impacts show: a character's torso, since its own place is at its feet.
engine::Object& AimPoint(const UnitBattleInterface& target);
} // namespace U

namespace MoveToVector {
/// Flies at `vector` times `speed` until the projectile is switched off, and then calls `fail`.
engine::Routine Execute(engine::Ref<engine::Object> projectile, engine::Vec2 vector, float speed,
                        FlightCallback fail = {}, bool isRotate = true, bool isRunGlobal = true);
} // namespace MoveToVector

namespace MoveToTarget {
/// Fails when the target is switched off or the projectile is destroyed. Every frame's step is longer by `fast`, from
/// 0 to 1, times the seconds flown.
engine::Routine Execute(engine::Ref<engine::Object> projectile, engine::Ref<engine::Object> target, float speed,
                        FlightCallback success = {}, FlightCallback fail = {}, bool isRotate = true, float fast = 0);
} // namespace MoveToTarget

namespace MoveToPosition {
engine::Routine Execute(engine::Ref<engine::Object> projectile, engine::Vec2 target, float speed,
                        FlightCallback success = {}, FlightCallback fail = {}, bool isRotate = true, float fast = 0);
} // namespace MoveToPosition

namespace MoveToUnit {
/// Also fails when the unit with that battle id dies.
engine::Routine Execute(engine::Ref<engine::Object> projectile, engine::Ref<engine::Object> target, int uniqueId,
                        float speed, FlightCallback success = {}, FlightCallback fail = {}, bool isRotate = true);
} // namespace MoveToUnit

/// A wide swing out to one side, which takes the distance over the square of the speed.
namespace BezierSkill {
engine::Routine ExecuteTarget(engine::Ref<engine::Object> target, engine::Ref<engine::Object> projectile, float speed,
                              FlightCallback success, FlightCallback fail, bool isLeft);
engine::Routine ExecuteAPoint(engine::Vec2 point, engine::Ref<engine::Object> projectile, float speed,
                              FlightCallback success, FlightCallback fail, bool isLeft);
engine::Vec2 CubicBezier(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t);
} // namespace BezierSkill

/// An arrow's arc, which follows its target and takes the first distance over the speed.
namespace BezierAttack {
/// When the target dies, the arrow lands where it fell and fails; or, given `onTargetDead`, the flight ends in mid-air
/// with that call alone. It also fails when the projectile is switched off.
engine::Routine Run(UnitPtr target, engine::Ref<engine::Object> projectile, float speed, FlightCallback success,
                    FlightCallback fail, FlightCallback onTargetDead = {});
engine::Vec2 CalculatorPos(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float t);
} // namespace BezierAttack

} // namespace duskhold
