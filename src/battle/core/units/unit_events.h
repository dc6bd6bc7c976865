/// The events on a unit's own bus that every kind of unit hears and several send: orders, animation moments, health
/// and death. Those that one module sends are declared beside it, the steps of a hit with the damage
/// (`battle/core/damage.h`), and those of one family of units with that family.
#pragma once

#include "battle/core/units/unit_fwd.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace duskhold::UnitEventName {

namespace Common {
inline constexpr engine::Event<> Die = "Die";
} // namespace Common

/// `Attack` and `Move` carry the target, read again by the animators long after; `Rotate` whether to face left.
namespace CharacterEvent {
inline constexpr engine::Event<UnitPtr> Attack = "Attack";
inline constexpr engine::Event<> StartAttack = "StartAttack";
inline constexpr engine::Event<> EndAttack = "EndAttack";
/// The health fraction.
inline constexpr engine::Event<float> HealthChange = "HealthChange";
inline constexpr engine::Event<UnitPtr> Move = "Move";
inline constexpr engine::Event<> Idle = "Idle";
inline constexpr engine::Event<> DoAttack = "DoAttack";
inline constexpr engine::Event<> DoAttack2 = "DoAttack2";
inline constexpr engine::Event<bool> Rotate = "Rotate";
inline constexpr engine::Event<> Die = Common::Die;
inline constexpr engine::Event<> DieEnd = "DieEnd";
inline constexpr engine::Event<> Skill = "Skill";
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
inline constexpr engine::Event<> Stun = "Stun";
inline constexpr engine::Event<> RemoveStun = "RemoveStun";
inline constexpr engine::Event<> Freeze = "Freeze";
inline constexpr engine::Event<> RemoveFreeze = "RemoveFreeze";
} // namespace EffectEvent

namespace Detect {
inline constexpr engine::Event<> DetectHero = "DetectHero";
inline constexpr engine::Event<> DetectOtherNotHero = "DetectOtherNotHero";
} // namespace Detect

} // namespace duskhold::UnitEventName
