/// What the templates of all characters have in common: a hit box, a body that animates and turns, the points on it,
/// and a health bar. A template builds the frame and then adds its unit and its parts:
///
///     engine::Object& body = BuildCharacterFrame(root, look, GameLayers::Enemy, "Enemy");
///     root.Add<Enemy>(id);
///     body.Add<CharacterAnimator>();
///     root.Add<EnemyView>();
///     root.Add<ICharacterPhysic>();
#pragma once

#include "battle/core/units/unit.h"
#include "battle/core/units/unit_queries.h"
#include "engine/anim/animator.h"

namespace duskhold {

/// A character's size and timings, in world units and seconds.
struct CharacterLook {
    /// Under "Graphics/Rigs/".
    std::string rig;
    float scale = 1;
    /// Of the hit box, about the feet.
    float radius = 0.35f;
    /// 0 for the rig's own.
    float height = 0;
    /// How far it walks in one round of its move clip, which plays at the unit's move speed.
    float stride = 0.9f;
    /// The attack clip is stretched over the time between two attacks, and strikes at this fraction of it.
    float attackLength = 1;
    float strikeAt = 0.5f;
    float dieLength = 0.7f;
    float skillLength = 1;
    /// Further states, or ones that take the place of "Idle", "Move", "Attack", "Die" or "Skill".
    std::vector<engine::Clip> clips;
    /// Where it strikes and shoots from, ahead of the feet and above them, as fractions of its height.
    engine::Vec2 hand{0.35f, 0.5f};
};
BOOST_DESCRIBE_STRUCT(CharacterLook, (),
                      (rig, scale, radius, height, stride, attackLength, strikeAt, dieLength, skillLength, clips, hand))

/// The standard states with their events, and the look's own.
std::vector<engine::Clip> ClipsOf(const CharacterLook& look);

/// Answers the body, which carries the animator and the rig and is mirrored to turn. The aim point, which is at the
/// feet so that distances are true, gets `aimTag`.
engine::Object& BuildCharacterFrame(engine::Object& root, const CharacterLook& look, GameLayers layer, engine::Name tag,
                                    engine::Name aimTag = {});

/// A ring on the ground about a character's feet, telling which side it is on. A dark band under the colour keeps it
/// readable on lit and on shaded ground, by day and by night. `radii` are world units.
engine::Object& AddGroundMark(engine::Object& root, std::string name, engine::Vec2 radii, engine::Color color);

/// Binds those of `points` that the unit's frame has.
void BindPoints(Unit& unit, std::initializer_list<UnitView> points);

} // namespace duskhold
