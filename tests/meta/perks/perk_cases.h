/// The cases of the perk tiers: one row per tier, played in a battle that wears its items, with the
/// means to set a tier's values, to hit and to hurt.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "meta/perks/perks_battle.h"

namespace test {

using namespace duskhold;

/// Sets one value of a tier before the battle, so that a case reads its own numbers.
inline void SetValue(int itemId, Rarity rarity, std::size_t row, float value) {
    auto& config = const_cast<ItemConfig&>(*ItemService::GetItemConfig(itemId));
    for (ItemPerkConfig& tier : config.perkConfigs)
        if (tier.rarityUnlock == rarity)
            tier.statConfigs.at(row).value = value;
}

/// One value of a tier set before the battle: a chance made certain, so that a case does not hang on a roll.
struct Setting {
    int itemId;
    Rarity rarity;
    std::size_t row;
    float value;
};

/// What a tier must show on the field, at its own values.
struct TierCase {
    const char* name;
    std::vector<PerksBattle::Worn> items;
    std::function<void(PerksBattle&)> check;
    std::vector<Setting> settings = {};
    /// What the case needs in place before the night begins.
    std::function<void()> prepare = {};
};

/// A hit of `attacker` on `defender` as the unit bus carries it.
inline DamagePtr HitOn(const UnitPtr& attacker, const UnitPtr& defender, AttackType type = AttackType::BasicAttack,
                       float finalDamage = 0) {
    const auto hit = std::make_shared<TakeDamageByUnitDelivery>();
    hit->attacker = attacker;
    hit->defender = defender;
    hit->attackType = type;
    hit->finalDamage = finalDamage;
    return hit;
}

inline float Value(int itemId, Rarity rarity, std::size_t row) {
    return PerksBattle::Values(itemId, rarity).at(row);
}

inline float Attack() {
    return PerksBattle::Hero()->GetStat(RPGStatType::Attack);
}

/// The base damage of the blows of a kind that the hero has landed on `foe`.
inline std::vector<float> BlowsOn(const std::vector<AlliesBattle::Blow>& blows, const UnitPtr& foe, AttackType type) {
    std::vector<float> damage;
    for (const AlliesBattle::Blow& blow : AlliesBattle::OfType(blows, type))
        if (blow.defenderId == foe->UniqueId())
            damage.push_back(blow.baseDamage);
    return damage;
}

/// Lays the hero low, so that a heal shows.
inline void Hurt(float fraction = 0.5f) {
    const UnitPtr& hero = PerksBattle::Hero();
    hero->HealthChange(-hero->MaxHealth() * fraction);
}

/// A troop of the first barracks put down by hand, with room for any heal: left at `fraction` of a thousand health.
inline CharacterPtr Troop(engine::Vec2 at, float fraction = 1) {
    const CharacterPtr troop = BattleManager::SpawnAlly(21001, at);
    troop->Stats().Health().SetStatBaseValue(1000);
    troop->Stats().UpdateStatModifiers();
    troop->ResetHealth();
    troop->HealthChange(-troop->MaxHealth() * (1 - fraction));
    return troop;
}

/// How much the perks add to a stat of the hero now.
inline float Share(RPGStatType type) {
    return PerksBattle::PerkShare(PerksBattle::Hero(), type);
}

/// A value of a tier as a share of a stat's base: of the hero's, or of `unit`'s.
inline float BaseShare(int itemId, Rarity rarity, std::size_t row, RPGStatType type, const UnitPtr& unit = nullptr) {
    return Value(itemId, rarity, row) * PerksBattle::Base(unit ? unit : PerksBattle::Hero(), type);
}

/// A basic hit of the hero on a foe that it has slain.
inline DamagePtr KillOf(const UnitPtr& hero) {
    const CharacterPtr foe = PerksBattle::Foe(hero->Position() + engine::Vec2{15, 0});
    foe->HealthChange(-std::numeric_limits<float>::max());
    return HitOn(hero, foe);
}

/// The troops of one kind on the field.
inline std::vector<CharacterPtr> TroopsOf(int unitId) {
    std::vector<CharacterPtr> troops;
    for (const CharacterPtr& troop : BattleManager::AllyList())
        if (troop->UnitId() == unitId)
            troops.push_back(troop);
    return troops;
}

/// Sets the case's values, starts the battle wearing its items, begins the night and lets the perks' hooks run.
/// `quiet` keeps the night open as long as the case needs.
inline void Play(PerksBattle& battle, const TierCase& tier, bool quiet = false) {
    if (!tier.settings.empty())
        Game::Boot();
    for (const Setting& setting : tier.settings)
        SetValue(setting.itemId, setting.rarity, setting.row, setting.value);
    PerksBattle::StartWearing(tier.items, quiet);
    if (tier.prepare)
        tier.prepare();
    PerksBattle::BeginNight();
    Game::Step(6);
    tier.check(battle);
}

/// The Rare, Unique and Divine tiers of the items `ids` that no case of `cases` names, as "Rare1000".
inline std::vector<std::string> TiersWithoutARow(std::span<const TierCase> cases, std::initializer_list<int> ids) {
    std::vector<std::string> missing;
    for (const int id : ids)
        for (const char* tier : {"Rare", "Unique", "Divine"}) {
            const std::string prefix = tier + std::to_string(id);
            if (std::ranges::none_of(cases,
                                     [&](const TierCase& row) { return std::string(row.name).starts_with(prefix); }))
                missing.push_back(prefix);
        }
    return missing;
}

} // namespace test
