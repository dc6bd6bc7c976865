/*
 * Puts one effect on many units and takes it off again, with a delivery per application that owns
 * that unit's timer and listeners. A timed application ends by an event on the unit's bus, which
 * the unit's manager answers by calling `RemoveEffect` here.
 */
#include "battle/core/effects/effect.h"

#include <fmt/format.h>

#include "battle/core/effects/effect_delivery.h"
#include "battle/core/units/unit_battle_interface.h"
#include "core/data/paths.h"
#include "engine/base/enum.h"

namespace duskhold {
namespace {

// Holds only weak pointers, so that a waiting timer keeps neither the effect nor the unit alive.
engine::Task<> RunOut(std::weak_ptr<EffectBase> weakEffect, std::weak_ptr<UnitBattleInterface> weakUnit, float duration,
                      std::function<void()> finishDuration) {
    co_await engine::WaitGameSeconds(duration);
    const EffectPtr effect = weakEffect.lock();
    const UnitPtr unit = weakUnit.lock();
    if (finishDuration)
        finishDuration();
    if (effect && unit && unit->HasObject())
        unit->Observer().Emit(UnitEventName::Common::RemoveEffect, effect);
}

} // namespace

EffectBase::EffectBase(EffectID type, EffectGroupID groupId) : type(type), groupId(groupId) {}

EffectBase::~EffectBase() = default;

void EffectBase::SetData(RPGStatType statType, RPGStatModType statModType, float value, float duration,
                         engine::Ref<const ISource> owner) {
    source = owner;
    config = {statType, statModType, value, duration};
    OnAfterInit();
}

// Resets the other fields to their defaults and, unlike `SetData`, does not call `OnAfterInit`.
void EffectBase::SetDuration(float duration, engine::Ref<const ISource> owner) {
    source = owner;
    config = {.duration = duration};
}

void EffectBase::Execute(const UnitPtr& unit, std::function<void()> finishDuration) {
    // The shared copy keeps the delivery alive if a listener removes the effect while `OnExecute`
    // is still running.
    const auto delivery = deliveries.emplace_back(std::make_shared<EffectBaseDelivery>());
    delivery->unit = unit;
    // The timer belongs to the delivery, so an early removal ends it before `finishDuration` can
    // run.
    if (config.duration != 0)
        engine::Run(delivery.get(), RunOut(weak_from_this(), unit, config.duration, std::move(finishDuration)));
    OnExecute(unit, *delivery);
}

void EffectBase::RemoveEffect(const UnitPtr& unit) {
    const auto found = std::ranges::find(deliveries, unit, [](const auto& each) { return each->unit.lock(); });
    // A unit without a delivery gets an empty one, so that `OnRemove` still has something to work
    // on.
    const auto delivery = found != deliveries.end() ? *found : std::make_shared<EffectBaseDelivery>();
    std::erase(deliveries, delivery);
    if (unit->HasObject())
        OnRemove(unit, *delivery);
}

std::string EffectBase::GetIconPath() const {
    return PathOf(PathResourceUtils::iconEffects, static_cast<int>(type));
}

std::string EffectBase::GetLocalizeName() const {
    return engine::EnumName(type) + (source ? " from:" + source->GetLocalizeName() : "");
}

// `Stun` has the value 2, which gives "_des_2".
std::string EffectBase::GetLocalizeDes() const {
    return fmt::format("_des_{}", static_cast<int>(type));
}

} // namespace duskhold
