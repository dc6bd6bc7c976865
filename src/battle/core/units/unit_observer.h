/// A unit's own event bus: orders, animation moments, the steps of a hit, health and death.
///
/// A listener added twice runs twice, and a name keeps one payload of each kind. The typed operations below fix the
/// type under which each kind is stored.
#pragma once

#include <string>

#include "battle/core/units/unit_event_name.h"
#include "battle/core/units/unit_fwd.h"
#include "engine/base/bus.h"
#include "engine/base/math.h"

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

class UnitObserver final : public engine::Bus {
public:
    using Name = engine::Name;

    UnitObserver() : Bus({.repeatListeners = true, .payloadPerType = true}) {}

    void EmitEventVector3Data(Name event, engine::Vec2 value) { Emit(event, value); }
    void EmitEventFloatData(Name event, float value) { Emit(event, value); }
    void EmitEventIntData(Name event, int value) { Emit(event, value); }
    void EmitEventBoolData(Name event, bool value) { Emit(event, value); }
    void EmitEventUnitBattleInterfaceData(Name event, UnitPtr unit) { Emit(event, std::move(unit)); }
    void EmitEventTakeDamageData(Name event, DamagePtr hit) { Emit(event, std::move(hit)); }
    void EmitEventEffectData(Name event, EffectPtr effect) { Emit(event, std::move(effect)); }
    void EmitEventPerkData(Name event, PerkDataDelivery data) { Emit(event, std::move(data)); }
    void EmitEventActionData(Name event, std::function<void()> action) { Emit(event, std::move(action)); }

    engine::Vec2 GetVector3Data(Name event) const { return Get<engine::Vec2>(event); }
    float GetFloatData(Name event) const { return Get<float>(event); }
    int GetIntData(Name event) const { return Get<int>(event); }
    bool GetBoolData(Name event) const { return Get<bool>(event); }
    UnitPtr GetUnitBattleInterfaceData(Name event) const { return Get<UnitPtr>(event); }
    DamagePtr GetTakeDamageDeliveryData(Name event) const { return Get<DamagePtr>(event); }
    EffectPtr GetEffectBaseData(Name event) const { return Get<EffectPtr>(event); }
    PerkDataDelivery GetPerkDataDeliveryData(Name event) const { return Get<PerkDataDelivery>(event); }
    std::function<void()> GetActionData(Name event) const { return Get<std::function<void()>>(event); }
};

/// A record travels on the battle bus as a `UnitPtr`, whatever its class.
void EmitBattleUnit(engine::Name event, UnitPtr unit);
UnitPtr GetBattleUnit(engine::Name event);

} // namespace duskhold
