/// What a hit object can do besides touching: orbs that circle it, volleys, looks that light up in turn, and missiles
/// that hop from enemy to enemy. The template chooses the kind and its numbers.
#pragma once

#include "battle/core/hits/battle_component.h"
#include "engine/base/event.h"

namespace duskhold {

/// Orbs that circle the object.
struct SpinChildProperty {
    /// A fraction is dropped.
    float spinCount = 3;
    /// Degrees a frame, on top of 1.
    float spinSpeed = 0;
    float spinRadius = 1.5f;
    /// Whether they burst out through the centre every so many seconds, and every 3 when that is below 1.
    bool spinMove = false;
    float spinCooldownMove = 0;
};
BOOST_DESCRIBE_STRUCT(SpinChildProperty, (), (spinCount, spinSpeed, spinRadius, spinMove, spinCooldownMove))

/// Missiles in all directions, three frames apart.
struct RingShotProperty {
    /// A fifth of their speed.
    float ringSpeed = 2;
    int ringCount = 8;
};
BOOST_DESCRIBE_STRUCT(RingShotProperty, (), (ringSpeed, ringCount))

/// Missiles that swing from the hero to the target, left and right in turn.
struct BezierMoveProperty {
    float bezierSpeed = 1;
};
BOOST_DESCRIBE_STRUCT(BezierMoveProperty, (), (bezierSpeed))

/// Children that are shown one after another.
struct LightingProperty {
    /// Real seconds.
    float delayTime = 0.1f;
};
BOOST_DESCRIBE_STRUCT(LightingProperty, (), (delayTime))

/// A chain of hops, each to the nearest unit not yet struck. Its end is told to the attacker as "LastRicochet".
struct RicochetProperty {
    /// How many hops. A flying missile also strikes the unit that it starts on.
    float bulletCount = 1;
    /// Of a flying missile; and the real seconds that lightning rests on each unit.
    float moveSpeed = 12;
    float nextTargetTimer = 0.1f;
    float bulletRadius = 4;
    std::vector<GameLayers> layerMask{GameLayers::Enemy, GameLayers::Fly};
    /// With the battle id of each unit that is struck.
    std::function<void(int)> success;
    /// A flight has lost its target.
    std::function<void()> fail;
};
BOOST_DESCRIBE_STRUCT(RicochetProperty, (), (bulletCount, moveSpeed, nextTargetTimer, bulletRadius, layerMask))

BOOST_DEFINE_ENUM_CLASS(MechanicType, None, SpinChild, RingShot, Ricochet, RicochetLighting, BezierMove, Lighting)

/// A template's mechanic: its kind, and the record of that kind. Both ricochets use `ricochetProperty`.
struct MechanicDelivery {
    MechanicType type = MechanicType::None;
    SpinChildProperty spinChildProperty;
    RingShotProperty ringShotProperty;
    RicochetProperty ricochetProperty;
    BezierMoveProperty bezierProperty;
    LightingProperty lightingProperty;
};
BOOST_DESCRIBE_STRUCT(MechanicDelivery, (),
                      (type, spinChildProperty, ringShotProperty, ricochetProperty, bezierProperty, lightingProperty))

class MechanicBase {
public:
    virtual ~MechanicBase() = default;

    /// One run, which begins a frame after the component's and ends with it.
    engine::Task<> Execute(BattleComponent* component);
    /// The ricochets take the number of hops and the callbacks; the others take nothing.
    virtual void ModifyProperty(const RicochetProperty&) {}

private:
    virtual engine::Task<> OnExecute(BattleComponent* component) = 0;
};

namespace MechanicFactory {

/// The children of `views` are its orbs, missiles or looks. Null for `None`.
std::unique_ptr<MechanicBase> Get(const MechanicDelivery& delivery, engine::Object& views);

} // namespace MechanicFactory
} // namespace duskhold

namespace duskhold::UnitEventName::Mechanic {

/// Where the last bounce of a ricochet ended.
inline constexpr engine::Event<engine::Vec2> LastRicochet = "LastRicochet";

} // namespace duskhold::UnitEventName::Mechanic
