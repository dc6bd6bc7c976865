/// A status effect: one kind with one configuration. Its owner makes it once and applies it to any number of units
/// through `EffectInGameService`; what differs from unit to unit is kept inside the effect.
///
///     stun = EffectFactory::Get(EffectID::Stun);
///     stun->SetDuration(2, this);
///     EffectInGameService::AddEffect(stun, target);
#pragma once

#include "battle/core/effects/effect_manager.h"
#include "battle/core/stats/stat.h"
#include "core/sources/source.h"
#include "engine/base/event.h"

namespace duskhold {

struct EffectConfig {
    RPGStatType statType = RPGStatType::None;
    RPGStatModType statModType = RPGStatModType::BasePercent;
    /// A burn's damage a second, a shield's strength, an invincible shield's real seconds of grace after a blocked hit,
    /// the share that life steal heals, the modifier of a haste or a slow.
    float value = 0;
    /// Seconds of game time; at 0 it lasts until it is removed.
    float duration = 0;
};

/// An effect on one unit, defined in effect_delivery.h.
struct EffectBaseDelivery;

class EffectBase : public ISource, public std::enable_shared_from_this<EffectBase> {
public:
    EffectBase(EffectID type, EffectGroupID groupId);
    ~EffectBase() override;

    void SetData(RPGStatType statType, RPGStatModType statModType, float value, float duration,
                 engine::Ref<const ISource> owner = {});
    /// For the kinds that need nothing else: stuns, freezes, channeling.
    void SetDuration(float duration, engine::Ref<const ISource> owner = {});
    const EffectConfig& Config() const { return config; }

    std::string GetIconPath() const override;
    std::string GetLocalizeName() const override;
    std::string GetLocalizeDes() const override;
    SourceType GetSourceType() const override { return SourceType::Effect; }

    const EffectID type;
    const EffectGroupID groupId;

private:
    friend class EffectManager;

    void Execute(const UnitPtr& unit, std::function<void()> finishDuration);
    void RemoveEffect(const UnitPtr& unit);

    virtual void OnAfterInit() {}
    virtual void OnExecute(const UnitPtr& /*unit*/, EffectBaseDelivery&) {}
    /// The delivery's listeners and routines end afterwards.
    virtual void OnRemove(const UnitPtr& /*unit*/, EffectBaseDelivery&) {}

    EffectConfig config;
    engine::Ref<const ISource> source;
    std::vector<std::shared_ptr<EffectBaseDelivery>> deliveries;
};

namespace EffectFactory {

/// A new effect on every call; null for `None` and `Quick`.
EffectPtr Get(EffectID kind);

} // namespace EffectFactory
} // namespace duskhold

namespace duskhold::UnitEventName::Common {

inline constexpr engine::Event<EffectPtr> RemoveEffect = "RemoveEffect";

} // namespace duskhold::UnitEventName::Common
