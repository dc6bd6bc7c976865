/// The templates of missiles, blasts, areas and beams. Every file in "GamePlay/Hits/" maps template paths to rows:
///
///     "GamePlay/Enemy/arrow": {"look": "arrow", "impact": "hit"},
///     "GamePlay/Enemy/blast": {"look": "explosion", "timer": 0.6, "scale": 1.5, "hits": ["Hero", "Ally"],
///                              "disableColliderAfterTime": 0.1}
///
/// A row makes a `BattleComponent`, or with a beam a `LightingComponent`. Looks are names under "Graphics/Effects/".
#pragma once

#include "battle/core/hits/effect_helpers.h"
#include "battle/core/hits/mechanics.h"

namespace duskhold {

struct BeamLook {
    float width = 0.2f;
    engine::Color color;
    /// 0 for a ray, about 0.3 for lightning.
    float jitter = 0;
};
BOOST_DESCRIBE_STRUCT(BeamLook, (), (width, color, jitter))

struct HitTemplate : HitTiming {
    std::string look;
    /// Of the look alone, within the object.
    float lookScale = 1;
    engine::Vec2 lookOffset;
    engine::Color tint;
    /// In place of the look: during the wind-up, after a hit has switched the collider off, and just before the end.
    std::string windUpLook;
    std::string spentLook;
    std::string endLook;
    std::optional<BeamLook> beam;
    /// Shown at the cast point, and on what it hits.
    std::string cast;
    std::string impact;

    /// Seconds of game time until it goes back to the pool; at 0 it stays until it is switched off.
    float timer = 0;
    /// Seconds of game time after which the particles of its look stay where they are born; 0 for never.
    float glowSwitch = 0;
    /// Of the whole object. An area's look and collider have radius 1, so this is its radius.
    float scale = 1;

    /// The layers that its collider reports; with none it has no collider.
    std::vector<GameLayers> hits;
    /// The collider, before the scale: a circle, or a box if that has a size.
    float radius = 1;
    engine::Vec2 box;
    engine::Vec2 offset;
    std::optional<ColliderGrowth> growth;

    MechanicDelivery mechanic;
    /// The mechanic's orbs, missiles or looks: so many of the template at this path.
    std::string child;
    int childCount = 0;
};
BOOST_DESCRIBE_STRUCT(HitTemplate, (HitTiming),
                      (look, lookScale, lookOffset, tint, windUpLook, spentLook, endLook, beam, cast, impact, timer,
                       glowSwitch, scale, hits, radius, box, offset, growth, mechanic, child, childCount))

/// For a template that adds components of its own.
BattleComponent& BuildHit(engine::Object& object, const HitTemplate& row);
/// Registers every row of every file.
void RegisterHitTemplates();

} // namespace duskhold
