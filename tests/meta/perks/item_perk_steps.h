/// The steps that the cases of the weapon and artifact perk tiers share: a foe that takes raw damage at its own size,
/// a hero who holds still, a cast of his skill, and counts of what a tier does.
#pragma once

#include "battle/allies/weapons/weapon.h"
#include "battle/allies/weapons/weapon_service_in_game.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect_manager.h"
#include "battle/core/statistic_service.h"
#include "meta/perks/perk_cases.h"
#include "meta/perks/perk_events.h"
#include "meta/perks/perks_battle.h"
#include "ui/windows/battle_pause.h"

namespace test {

using namespace duskhold;
using namespace UnitEventName;
using ItemPerks = PerksBattle;

inline const UnitPtr& Hero() {
    return PerksBattle::Hero();
}

inline float WeaponValue(int itemId, bool active, std::size_t row) {
    const ItemConfig& config = *ItemService::GetItemConfig(itemId);
    return active ? config.activeStatConfigs.at(row).activeValue : config.passiveStatConfigs.at(row).passiveValue;
}

inline void SetBase(const UnitPtr& unit, RPGStatType type, float value) {
    unit->Stats().GetStat(type)->SetStatBaseValue(value);
    unit->Stats().UpdateStatModifiers();
}

/// Takes a unit's armour off, so that a raw hit on it lands at its own size.
inline void Bare(const UnitPtr& unit) {
    for (const RPGStatType type : {RPGStatType::Defense, RPGStatType::MeleeResistance, RPGStatType::RangeResistance})
        SetBase(unit, type, 0);
}

/// A foe that stands still and takes raw damage at its own size.
inline CharacterPtr BareFoe(engine::Vec2 offset) {
    const CharacterPtr foe = PerksBattle::Foe(Hero()->Position() + offset);
    Bare(foe);
    return foe;
}

/// Strikes down the night's own enemies, so that what picks a random enemy picks `foe`.
inline void LeaveAlone(const UnitPtr& foe) {
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
        if (enemy != foe)
            BattleManager::TakeDamageByPerk(enemy->UniqueId(), 1e9f);
}

/// What the unit's modifiers make of a move speed of 1 now, less 1: a slow of 30 per cent reads -0.3.
inline float SpeedShare(const UnitPtr& unit) {
    const float base = unit->Stats().GetStat(RPGStatType::MoveSpeed)->StatBaseValue();
    SetBase(unit, RPGStatType::MoveSpeed, 1);
    const float share = unit->Stats().Value(RPGStatType::MoveSpeed) - 1;
    SetBase(unit, RPGStatType::MoveSpeed, base);
    return share;
}

/// The hero stands and strikes no more, so that a case alone decides what his weapon does.
inline void HoldHero() {
    BattleBus().Emit(Battle::Paused);
    Game::Wait(0.5f);
}

/// Casts the hero's skill, and answers the timer of its cooldown as the skill button counts it down.
inline ProgressThread Cast() {
    ProgressThread cooldown;
    const engine::Lifetime hearing;
    Hero()->Observer().Listen(ActiveSkill::ActiveSkillSuccess, &hearing,
                              [&cooldown](const ProgressThreadActiveSkill& cast) { cooldown = cast.cooldownThread; });
    Hero()->Observer().Emit(ActiveSkill::ActiveSkillStart);
    return cooldown;
}

/// What the fall of a troop beside `hurt` and `far` gives each of them, once its heal area has come and gone.
inline std::pair<float, float> HealsAroundAFall(const CharacterPtr& hurt, const CharacterPtr& far) {
    const CharacterPtr falling = Troop(hurt->Position() + engine::Vec2{0.5f, 0});
    Game::Step(2);
    const float hurtBefore = hurt->CurrentHealth(), farBefore = far->CurrentHealth();
    falling->HealthChange(-std::numeric_limits<float>::max());
    Game::Wait(2.5f);
    return {hurt->CurrentHealth() - hurtBefore, far->CurrentHealth() - farBefore};
}

/// The shots of one volley of a Divine artifact, counted by `landed` from one interval on.
template <class T>
int Volley(int itemId, engine::Event<T> landed, float flight) {
    BareFoe({5, 0});
    int shots = 0;
    const engine::Lifetime counting;
    Hero()->Observer().Listen(landed, &counting, [&shots] { ++shots; });
    // The first volley comes after one interval, the second after two.
    Game::Wait(Value(itemId, Rarity::Rare, 0) + 1 + flight);
    return shots;
}

} // namespace test
