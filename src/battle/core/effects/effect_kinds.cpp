// What each kind of status effect does to its unit.

#include "battle/core/effects/effect_kinds.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/core/effects/effect_delivery.h"
#include "core/events/events.h"
#include "core/objects/pool_service.h"
#include "engine/base/enum.h"
#include "engine/scene/scene.h"

namespace duskhold {
namespace {

using namespace UnitEventName;

/// Shows the look that is named after the kind, riding on a point of the unit.
engine::Ref<AutoDisable> Attach(EffectID kind, const UnitBattleInterface& unit, UnitView point) {
    engine::Object& anchor = unit.View().Transform(point);
    const engine::Ref<AutoDisable> look = ShowEffect(engine::EnumName(kind), anchor.Position());
    if (look)
        look->Owner().SetParent(anchor);
    return look;
}

void Hide(const EffectBaseDelivery& delivery) {
    if (delivery.vfx)
        delivery.vfx->Owner().SetActive(false);
}

/// Calls `trigger` with the unit and the damage record at each `event`, while the effect is on the unit.
template <class Trigger>
void OnHit(engine::Event<DamagePtr> event, const UnitPtr& unit, const EffectBaseDelivery& delivery, Trigger trigger) {
    unit->Observer().Listen(event, &delivery, [trigger, weakUnit = delivery.unit](const DamagePtr& hit) {
        if (const UnitPtr carrier = weakUnit.lock())
            trigger(carrier, *hit);
    });
}

/// A stun or a freeze. The night loop gives its carrier no orders.
class EffectCrowControl final : public EffectBase {
public:
    EffectCrowControl(EffectID kind, UnitView point, engine::Event<> begin, engine::Event<> end)
        : EffectBase(kind, EffectGroupID::CrowControl), point(point), begin(begin), end(end) {}

private:
    void OnExecute(const UnitPtr& unit, EffectBaseDelivery&) override {
        // The look keeps its own time, even when the effect is lifted early.
        if (const auto look = Attach(type, *unit, point))
            look->DisableAfter(Config().duration);
        unit->Observer().Emit(begin);
    }
    void OnRemove(const UnitPtr& unit, EffectBaseDelivery&) override { unit->Observer().Emit(end); }

    UnitView point;
    engine::Event<> begin;
    engine::Event<> end;
};

class EffectBurning final : public EffectBase {
public:
    EffectBurning() : EffectBase(EffectID::Burning, EffectGroupID::DOT) {}

private:
    /// Each second at the value that the effect has then: one that is set anew burns all it is on at the new value.
    static engine::Task<> Burn(int battleId, std::weak_ptr<EffectBase> weakEffect) {
        for (;;) {
            co_await engine::WaitGameSeconds(1);
            if (const EffectPtr effect = weakEffect.lock())
                BattleManager::TakeDamageRaw(effect->Config().value, battleId);
        }
    }
    void OnExecute(const UnitPtr& unit, EffectBaseDelivery& delivery) override {
        delivery.vfx = Attach(type, *unit, UnitView::EffectLeg);
        engine::Run(&delivery, Burn(unit->UniqueId(), weak_from_this()));
    }
    void OnRemove(const UnitPtr&, EffectBaseDelivery& delivery) override { Hide(delivery); }
};

/// A haste or a slow.
class EffectStatChange final : public EffectBase {
public:
    explicit EffectStatChange(EffectID kind) : EffectBase(kind, EffectGroupID::Buff) {}

private:
    RPGStatType Stat() const { return type == EffectID::Slow ? RPGStatType::MoveSpeed : Config().statType; }

    void OnAfterInit() override {
        if (!statModifier)
            statModifier = U::GetRpgStatModifier(Config().statModType, Config().value, this);
    }
    // The modifier has no timer of its own, which would cut a later application short.
    void OnExecute(const UnitPtr& unit, EffectBaseDelivery& delivery) override {
        BattleManager::BonusStats(unit, Stat(), statModifier);
        delivery.vfx = Attach(type, *unit, UnitView::EffectLeg);
    }
    void OnRemove(const UnitPtr& unit, EffectBaseDelivery& delivery) override {
        BattleManager::RemoveStat(unit, Stat(), statModifier);
        Hide(delivery);
    }

    ModifierPtr statModifier;
};

/// Cancels every hit, and ends a while after the first.
class EffectInvincibleShield final : public EffectBase {
public:
    EffectInvincibleShield() : EffectBase(EffectID::InvincibleShield, EffectGroupID::Buff) {}

private:
    static engine::Task<> EndAfterGrace(EffectPtr effect, UnitPtr unit) {
        co_await engine::WaitRealSeconds(effect->Config().value);
        if (unit->IsDie())
            co_return;
        unit->Observer().Emit(EffectEvent::RemoveInvincibleShield);
        unit->Observer().Emit(Common::RemoveEffect, effect);
    }
    void OnExecute(const UnitPtr& unit, EffectBaseDelivery& delivery) override {
        delivery.vfx = Attach(type, *unit, UnitView::EffectLeg);
        OnHit(Common::PreTakeDamage, unit, delivery, [this](const UnitPtr& carrier, TakeDamageBaseDelivery& hit) {
            hit.isIgnoreAttack = true;
            engine::RunInScene(EndAfterGrace(shared_from_this(), carrier));
        });
    }
    void OnRemove(const UnitPtr&, EffectBaseDelivery& delivery) override {
        if (delivery.vfx)
            ShowEffect("InvincibleShieldBreak", delivery.vfx->Position());
        Hide(delivery);
    }
};

class EffectLifeSteal final : public EffectBase {
public:
    EffectLifeSteal() : EffectBase(EffectID::LifeSteal, EffectGroupID::Buff) {}

private:
    void OnExecute(const UnitPtr& unit, EffectBaseDelivery& delivery) override {
        OnHit(Common::BasicAttackTrigger, unit, delivery, [this](const UnitPtr& carrier, TakeDamageBaseDelivery& hit) {
            carrier->HealthChange(hit.finalDamage * Config().value);
        });
    }
};

/// Swallows every hit that is weaker than itself without wearing down, and breaks on the first that is not.
class EffectShield final : public EffectBase {
public:
    EffectShield() : EffectBase(EffectID::Shield, EffectGroupID::Buff) {}

private:
    void OnExecute(const UnitPtr& unit, EffectBaseDelivery& delivery) override {
        delivery.vfx = Attach(type, *unit, UnitView::EffectLeg);
        OnHit(Common::OnTakeDamage, unit, delivery,
              [this, strength = Config().value](const UnitPtr& carrier, TakeDamageBaseDelivery& hit) {
                  const float damage = hit.finalDamage;
                  hit.finalDamage = std::max(0.f, damage - strength);
                  hit.isHideTextDamage |= strength >= damage;
                  if (damage >= strength)
                      carrier->Effects().RemoveEffect(shared_from_this());
              });
    }
    void OnRemove(const UnitPtr& unit, EffectBaseDelivery& delivery) override {
        Hide(delivery);
        BattleBus().Emit(EffectEvent::RemoveShield, unit);
    }
};

} // namespace

EffectPtr EffectFactory::Get(EffectID kind) {
    using std::make_shared;
    switch (kind) {
    case EffectID::Channeling: return make_shared<EffectBase>(kind, EffectGroupID::Buff);
    case EffectID::Stun:
        return make_shared<EffectCrowControl>(kind, UnitView::EffectHead, EffectEvent::Stun, EffectEvent::RemoveStun);
    case EffectID::Freeze:
        return make_shared<EffectCrowControl>(kind, UnitView::EffectLeg, EffectEvent::Freeze,
                                              EffectEvent::RemoveFreeze);
    case EffectID::LifeSteal: return make_shared<EffectLifeSteal>();
    case EffectID::InvincibleShield: return make_shared<EffectInvincibleShield>();
    case EffectID::Shield: return make_shared<EffectShield>();
    case EffectID::Haste:
    case EffectID::Slow: return make_shared<EffectStatChange>(kind);
    case EffectID::Burning: return make_shared<EffectBurning>();
    default: return nullptr;
    }
}

} // namespace duskhold
