/*
 * Changes hits through the unit's bus. `Make` builds the attributes, `Init` subscribes each to the
 * two steps before a hit lands, and the `Execute` methods pass a hit that has an attacker on to
 * the hooks of the derived class. The hooks add to one field of the shared hit,
 * `totalPercentDamageStatMod`, so the attributes of attacker and defender sum up and none
 * overwrites another.
 */
#include "battle/core/units/unit_attribute.h"

#include <fmt/format.h>

#include "battle/core/battle_manager.h"
#include "battle/core/damage.h"
#include "core/text/localization.h"

namespace duskhold {
namespace {

/// Takes less from arrows and spells.
class VanguardAttribute final : public UnitAttributeBase {
public:
    VanguardAttribute() : UnitAttributeBase(UnitAttributeType::Vanguard) {}

private:
    // A ranged hit from a `Fast` unit on a defender with both `Rush` and this attribute gains 0.4
    // and loses 0.4, so the two cancel out.
    void OnPreTakeDamage(TakeDamageBaseDelivery& hit) override {
        if (hit.GetDamageType() != DamageType::MeleeDamage)
            hit.totalPercentDamageStatMod -= 0.4f;
    }
};

/// Hunts the hero: faster while he lives, and twice as hard on him.
class SlayerAttribute final : public UnitAttributeBase {
public:
    SlayerAttribute() : UnitAttributeBase(UnitAttributeType::Slayer) {}

private:
    // Runs at the end of `Init`, when `unit` is set. `Die` must end the hunt too, because the
    // attribute stays with the pooled object while the bonus belongs to one life.
    void OnInit() override {
        unit->Observer().Listen(UnitEventName::Detect::DetectHero, this, &SlayerAttribute::Hunt);
        unit->Observer().Listen(UnitEventName::Common::Die, this, &SlayerAttribute::Rest);
        unit->Observer().Listen(UnitEventName::Detect::DetectOtherNotHero, this, &SlayerAttribute::Rest);
    }
    void OnPreAttack(TakeDamageBaseDelivery& hit) override {
        if (hit.defender == BattleManager::MainHero())
            hit.totalPercentDamageStatMod += 1;
    }
    // Both are told every frame, so only a change does anything.
    void Hunt() {
        // With battle id 7 the first call swaps out `NoBattleId` and adds the bonus; the next
        // swaps out 7 and does nothing. A new life has a new id, so it gets the bonus again.
        if (std::exchange(huntingId, unit->uniqueId) != unit->uniqueId)
            BattleManager::BonusStats(unit->uniqueId, RPGStatType::MoveSpeed, modifier);
    }
    // Removes the bonus from the id that received it and forgets that id, so that the next sight
    // of the hero adds it again.
    void Rest() { BattleManager::RemoveStat(std::exchange(huntingId, NoBattleId), RPGStatType::MoveSpeed, modifier); }

    // Kept as a member because the removal has to name the same modifier that was added.
    ModifierPtr modifier = U::GetRpgStatModifier(RPGStatModType::BasePercent, 0.5f, this);
    int huntingId = NoBattleId;
};

/// Trips up rushers.
class FastAttribute final : public UnitAttributeBase {
public:
    FastAttribute() : UnitAttributeBase(UnitAttributeType::Fast) {}

private:
    void OnPreAttack(TakeDamageBaseDelivery& hit) override {
        if (!hit.defender->HasAttribute(UnitAttributeType::Rush))
            return;
        // The slow goes on the defender's record, not on this unit, and one modifier object serves
        // every target.
        BattleManager::BonusStats(hit.defender, RPGStatType::MoveSpeed, slowRpgMod, 2);
        hit.totalPercentDamageStatMod += 0.4f;
    }

    ModifierPtr slowRpgMod = U::GetRpgStatModifier(RPGStatModType::BasePercent, -0.4f, this);
};

/// A war machine: hard on buildings, and some kinds are armoured.
class VehicleAttribute final : public UnitAttributeBase {
public:
    VehicleAttribute() : UnitAttributeBase(UnitAttributeType::Vehicle) {}

private:
    void OnPreAttack(TakeDamageBaseDelivery& hit) override {
        if (BattleManagerExtension::IsBuilding(hit.defender->UnitId()))
            hit.totalPercentDamageStatMod += 0.5f;
    }
    void OnPreTakeDamage(TakeDamageBaseDelivery& hit) override {
        // The defender is the holder itself, so its own kind decides and not the attacker's: a
        // ranged vehicle takes 0.2 off a melee hit as well.
        if (U::IsMainBuilding(hit.defender->UnitId()) || hit.defender->GetDamageType() == DamageType::RangedDamage)
            hit.totalPercentDamageStatMod -= 0.2f;
    }
};

} // namespace

// Call it once per attribute, since the bus runs a listener added twice twice. `unit` comes first
// because `OnInit` may use it.
void UnitAttributeBase::Init(Unit& holder) {
    unit = holder;
    holder.Observer().Listen(UnitEventName::Common::PreAttack, this, &UnitAttributeBase::ExecutePreAttack);
    holder.Observer().Listen(UnitEventName::Common::PreTakeDamage, this, &UnitAttributeBase::ExecutePreTakeDamage);
    OnInit();
}

void UnitAttributeBase::Remove() {
    if (unit)
        unit->Observer().StopAll(this);
}

void UnitAttributeBase::ExecutePreAttack(const DamagePtr& hit) {
    if (hit && hit->GetAttacker())
        OnPreAttack(*hit);
}

void UnitAttributeBase::ExecutePreTakeDamage(const DamagePtr& hit) {
    if (hit && hit->GetAttacker())
        OnPreTakeDamage(*hit);
}

// The enum's number is part of the path and of the key for the name: `Slayer` is 5, hence
// "attribute_5". Renumbering the enum changes both.
std::string UnitAttributeBase::GetIconPath() const {
    return fmt::format("attribute_{}", static_cast<int>(type));
}

std::string UnitAttributeBase::GetLocalizeName() const {
    return Localization::Get("attribute", GetIconPath());
}

std::string UnitAttributeBase::GetLocalizeDes() const {
    return fmt::format("_des_{}", static_cast<int>(type));
}

std::unique_ptr<UnitAttributeBase> AttributeUnitFactory::Get(UnitAttributeType type) {
    switch (type) {
    case UnitAttributeType::Vanguard: return std::make_unique<VanguardAttribute>();
    case UnitAttributeType::Slayer: return std::make_unique<SlayerAttribute>();
    case UnitAttributeType::Fast: return std::make_unique<FastAttribute>();
    case UnitAttributeType::Vehicle: return std::make_unique<VehicleAttribute>();
    // The others are marks that other rules look for.
    default: return std::make_unique<UnitAttributeBase>(type);
    }
}

// A type listed twice makes two attributes, and its change counts twice. The bus knows each by its
// address, which stays the same when the vector grows, as only the pointers move.
AttributeList AttributeUnitFactory::Make(const std::vector<UnitAttributeType>& types, Unit& unit) {
    AttributeList attributes;
    for (const UnitAttributeType type : types)
        if (type != UnitAttributeType::Normal)
            attributes.emplace_back(Get(type))->Init(unit);
    return attributes;
}

} // namespace duskhold
