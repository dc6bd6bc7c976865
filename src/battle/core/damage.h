/// Hits and timed stat bonuses. A hit is one synchronous pass: its record travels over both units' buses, where
/// shields, attributes and perks change it in place, and what is left is taken off the defender's health. A hit that
/// names a battle id which is not registered does nothing.
#pragma once

#include <functional>

#include "battle/core/units/unit_battle_interface.h"
#include "engine/base/event.h"

namespace duskhold {

enum class AttackType { BasicAttack, Active, Perk41001Rare, Other };
enum class HealChangeTypes { Normal, CritDamage, Regend, DamageUnDefined, Shield };

struct TakeDamageBaseDelivery {
    virtual ~TakeDamageBaseDelivery() = default;
    /// Null for raw hits and those of buildings.
    virtual UnitPtr GetAttacker() const { return nullptr; }
    virtual DamageType GetDamageType() const = 0;
    bool DefenderIsDie() const { return defender->IsDie(); }

    UnitPtr defender;
    /// Set just before "OnTakeDamage", whose listeners may lower it.
    float finalDamage = 0;
    /// Extra damage as a fraction of the base: 0.3 is +30 %.
    float totalPercentDamageStatMod = 0;
    float totalFlatDamageStatMod = 0;
    bool isCritical = false;
    float baseDamage = 0;
    float criticalRateBonus = 0;
    float criticalDamageBonus = 0;
    /// A listener of "PreTakeDamage" or "PreAttack" sets it to cancel the hit.
    bool isIgnoreAttack = false;
    AttackType attackType = AttackType::Other;
    bool isForceCritical = false;
    bool isHideTextDamage = false;
};

struct TakeDamageByUnitDelivery final : TakeDamageBaseDelivery {
    UnitPtr GetAttacker() const override { return attacker; }
    DamageType GetDamageType() const override { return attacker->GetDamageType(); }

    UnitPtr attacker;
};

struct TakeDamageRawDelivery final : TakeDamageBaseDelivery {
    DamageType GetDamageType() const override { return damageType; }

    DamageType damageType = DamageType::MeleeDamage;
};

struct TakeDamageByWeaponDelivery final : TakeDamageBaseDelivery {
    UnitPtr GetAttacker() const override { return attacker; }
    DamageType GetDamageType() const override { return damageType; }

    UnitPtr attacker;
    DamageType damageType = DamageType::MeleeDamage;
};

namespace BattleManager {

/// A unit's own hit, with its damage stat. The only kind that can be dodged.
void TakeDamage(int attackerId, int defenderId, float dmgRate = 1, AttackType attackType = AttackType::Other);
void TakeDamageByWeapon(int attackerId, int defenderId, int weaponId, float damageRaw, DamageType damageType,
                        float dmgRate, AttackType attackType);
/// Damage without an attacker: fire, blasts.
void TakeDamageRaw(float damageRaw, int defenderId, float critDmg = 0, DamageType damageType = DamageType::MeleeDamage,
                   bool isCrit = false, float dmgRate = 1);
void TakeDamageByBuilding(const UnitPtr& building, float damageRaw, int defenderId, float critDmg = 0,
                          DamageType damageType = DamageType::RangedDamage, bool isCrit = false, float dmgRate = 1);
/// Straight off the health, past defence and shields.
void TakeDamageByPerk(int defenderId, float damageRaw, float dmgRate = 1);

/// Lays `statMod` on the unit for `duration` seconds of game time, or until `RemoveStat` when that is 0. `Attack`
/// stands for the damage stat of any unit but the hero.
void BonusStats(const UnitPtr& record, RPGStatType type, const ModifierPtr& statMod, float duration = 0,
                bool update = true, std::function<void()> onComplete = {});
void BonusStats(int battleId, RPGStatType type, const ModifierPtr& statMod, float duration = 0, bool update = true);
void RemoveStat(const UnitPtr& record, RPGStatType type, const ModifierPtr& statMod, bool update = true);
/// Here `Attack` is taken as it stands.
void RemoveStat(int battleId, RPGStatType type, const ModifierPtr& statMod, bool update = true);

} // namespace BattleManager
} // namespace duskhold

// What the damage tells the units that it reaches, on their own buses.

namespace duskhold::UnitEventName::WeaponEvent {

/// A hit of the active skill, with its damage record.
inline constexpr engine::Event<DamagePtr> ActiveSkill = "ActiveSkill";

} // namespace duskhold::UnitEventName::WeaponEvent

namespace duskhold::UnitEventName::EffectEvent {

/// A bonus given to the unit's health, or a change of its attack or move speed, which its record caches.
inline constexpr engine::Event<> AddBuffHp = "AddBuffHp";
inline constexpr engine::Event<> UpdateAttackSpeed = "UpdateAttackSpeed";
inline constexpr engine::Event<> UpdateMoveSpeed = "UpdateMoveSpeed";

} // namespace duskhold::UnitEventName::EffectEvent

namespace duskhold::UnitEventName::Common {

/// The steps of a hit, each with its damage record.
inline constexpr engine::Event<DamagePtr> AttackTarget = "AttackTarget";
inline constexpr engine::Event<DamagePtr> BasicAttackTrigger = "BasicAttackTrigger";
inline constexpr engine::Event<DamagePtr> IgnoreTakeDamage = "IgnoreTakeDamage";
inline constexpr engine::Event<DamagePtr> OnTakeDamage = "OnTakeDamage";
inline constexpr engine::Event<DamagePtr> PreAttack = "PreAttack";
inline constexpr engine::Event<DamagePtr> PreTakeDamage = "PreTakeDamage";
inline constexpr engine::Event<DamagePtr> TakeDamageSuccess = "TakeDamageSuccess";
inline constexpr engine::Event<DamagePtr> WasAttacked = "WasAttacked";

} // namespace duskhold::UnitEventName::Common

namespace duskhold::UnitEventName::CharacterEvent {

inline constexpr engine::Event<> CritDmg = "CritDmg";
inline constexpr engine::Event<> Dodge = "Dodge";

} // namespace duskhold::UnitEventName::CharacterEvent
