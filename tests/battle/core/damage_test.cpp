/*
 * Runs hits, stat bonuses and status effects on bare fighters and checks exact numbers worked out
 * from their stats. A test adds fighters, which also registers them, then acts through
 * BattleManager or EffectInGameService and reads health, stats or recorded events back from the
 * unit. Whatever runs out or ticks needs Wait, since time moves only when frames are stepped. Both
 * suite names are aliases of one fixture, so every test gets a new battle with the night begun.
 */
#include "arena.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/core/statistic_service.h"
#include "battle/flow/battle_events.h"

namespace test {
namespace {

using enum RPGStatType;
using namespace UnitEventName;
using Damage = ArenaTest;
using StatusEffect = ArenaTest;

// Worked from 100 base damage: 0.25 defence and 0.2 melee resistance leave 100 * 0.75 * 0.8 = 60,
// and the full range resistance is ignored by a melee hit. A certain crit adds its 0.5 for 150.
// Defence of 1.5 stops at 0 instead of healing, and a dodge of 1 avoids the hit. The remaining
// cases vary attributes, damage type and unit id: a Vanguard takes 60 from a ranged hit but the
// full 100 from a melee one.
TEST_F(Damage, FollowsDefenceCritsAndAttributes) {
    using enum UnitAttributeType;
    const auto ranged = DamageType::RangedDamage;
    // Both damage stats are equal, so switching the damage type changes the modifiers and not the
    // base.
    const std::vector<StatModel> strong{{MeleeDamage, 100}, {RangeDamage, 100}};
    const struct {
        Fighter attacker;
        Fighter defender;
        float damage;
    } cases[] = {
        {{.stats = strong}, {.stats = {{Defense, 0.25f}, {MeleeResistance, 0.2f}, {RangeResistance, 1}}}, 60},
        {{.stats = {{MeleeDamage, 100}, {CritChance, 1}, {CritDamage, 0.5f}}}, {}, 150},
        {{.stats = strong}, {.stats = {{Defense, 1.5f}}}, 0},
        {{.stats = strong}, {.stats = {{Dodge, 1}}}, 0},
        {{.stats = strong, .damageType = ranged}, {.attributes = {Vanguard}}, 60},
        {{.stats = strong}, {.attributes = {Vanguard}}, 100},
        {{.stats = strong, .attributes = {Fast}}, {.attributes = {Rush}}, 140},
        {{.stats = strong, .attributes = {Vehicle}}, {.unitId = 34001}, 150},
        {{.stats = strong}, {.unitId = 14001, .damageType = ranged, .attributes = {Vehicle}}, 80},
    };
    // Every case gets a new pair with full health, so no damage carries over. Both may be on the
    // enemy layer, as the hit is addressed by id and not by side.
    for (const auto& each : cases) {
        const UnitPtr attacker = Add(each.attacker);
        const UnitPtr defender = Add(each.defender);
        BattleManager::TakeDamage(attacker->UniqueId(), defender->UniqueId());
        EXPECT_NEAR(1000 - defender->CurrentHealth(), each.damage, 0.01f) << "case " << &each - cases;
    }
}

// The hit deals exactly the enemy's 1000 health. Both units write into one string, so it fixes the
// order across the two sides but not which of them spoke.
TEST_F(Damage, AHitTellsBothSidesInOrderAndAUnitDiesOnce) {
    const UnitPtr troop = Add({.unitId = 21001, .stats = {{MeleeDamage, 1000}}});
    const UnitPtr enemy = Add({});
    std::string told;
    // Generic over the event, because the damage steps, the death and the health change are
    // declared with different argument types.
    const auto tell = [&](const UnitPtr& unit, auto event) {
        unit->Observer().Listen(event, &listening, [&told, event] { told.append(event.GetName().Text()).append(" "); });
    };
    for (const UnitPtr& unit : {troop, enemy}) {
        for (const engine::Event<DamagePtr> hitStep :
             {Common::PreTakeDamage, Common::PreAttack, Common::OnTakeDamage, Common::TakeDamageSuccess,
              Common::WasAttacked, Common::AttackTarget, Common::BasicAttackTrigger})
            tell(unit, hitStep);
        tell(unit, Common::Die);
        tell(unit, CharacterEvent::HealthChange);
    }

    BattleManager::TakeDamage(troop->UniqueId(), enemy->UniqueId(), 1, AttackType::BasicAttack);
    // The enemy is already dead, so neither more damage nor healing may add a word: both
    // HealthChange entries expected below come before TakeDamageSuccess, thus from the hit itself.
    enemy->HealthChange(-1);
    enemy->HealthChange(50);
    EXPECT_EQ(told, "PreTakeDamage PreAttack OnTakeDamage Die HealthChange HealthChange TakeDamageSuccess WasAttacked "
                    "AttackTarget BasicAttackTrigger ");
    EXPECT_TRUE(enemy->IsDie());
    EXPECT_EQ(StatisticInGameService::GetDealDamageStatisticList().at(0).keyDes, "unit_21001");
}

TEST_F(Damage, ASpeedBonusIsAnnouncedAtBothEnds) {
    const UnitPtr unit = Add({.stats = {{MoveSpeed, 2}, {AttackSpeed, 2}}});
    const int& updates = Count(unit->Observer(), EffectEvent::UpdateMoveSpeed);
    // The last argument is the bonus's duration in seconds: speed drops from 2 to 1, then returns
    // by itself, giving one update at the start and one at the end.
    BattleManager::BonusStats(unit, MoveSpeed, U::GetRpgStatModifier(RPGStatModType::BasePercent, -0.5f), 1);
    EXPECT_EQ(unit->GetStat(MoveSpeed), 1);
    Wait(1);
    EXPECT_EQ(unit->GetStat(MoveSpeed), 2);
    EXPECT_EQ(updates, 2);

    const int& attackUpdates = Count(unit->Observer(), EffectEvent::UpdateAttackSpeed);
    const ModifierPtr haste = U::GetRpgStatModifier(RPGStatModType::BasePercent, 0.5f);
    BattleManager::BonusStats(unit, AttackSpeed, haste);
    // A bonus given no duration is taken off by passing the same modifier again, which must
    // announce itself just as the timed one does.
    BattleManager::RemoveStat(unit->UniqueId(), AttackSpeed, haste);
    EXPECT_EQ(unit->GetStat(AttackSpeed), 2);
    EXPECT_EQ(attackUpdates, 2);
}

// Health keeps its share of the maximum: 400 of 1000 becomes 600 of 1500. Adding the same modifier
// twice must not count twice, or the share of a 2000 maximum would be 800.
TEST_F(Damage, AHealthBonusRescalesHealthOnce) {
    const UnitPtr unit = Add({});
    unit->HealthChange(-600);
    const ModifierPtr bonus = U::GetRpgStatModifier(RPGStatModType::BasePercent, 0.5f);
    BattleManager::BonusStats(unit, Health, bonus);
    BattleManager::BonusStats(unit, Health, bonus);
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 600);
}

// A duration of 0 sets no time limit; what the value means depends on the kind, such as a share of
// speed for a slow or seconds for an invincible shield.
EffectPtr Make(EffectID kind, float value, float duration) {
    const EffectPtr effect = EffectFactory::Get(kind);
    effect->SetData(None, RPGStatModType::BasePercent, value, duration);
    return effect;
}

// The second add comes at 0.8 s, and at 1.1 s the stun is over; had it restarted, it would have
// lasted until 1.8 s. Two separate effect objects of 1 s and 2 s then overlap: the unit is still
// stunned at 1.5 s but free at 2.1 s, so the longer one is neither refused nor added to the first.
TEST_F(StatusEffect, IsNotProlongedAndOwnersRunSideBySide) {
    const UnitPtr unit = Add({});
    const EffectPtr stun = Make(EffectID::Stun, 0, 1);
    EffectInGameService::AddEffect(stun, unit);
    Wait(0.8f);
    EffectInGameService::AddEffect(stun, unit);
    Wait(0.3f);
    EXPECT_FALSE(EffectInGameService::IsCC(*unit));

    EffectInGameService::AddEffect(stun, unit);
    EffectInGameService::AddEffect(Make(EffectID::Stun, 0, 2), unit);
    Wait(1.5f);
    EXPECT_TRUE(EffectInGameService::IsCC(*unit));
    Wait(0.6f);
    EXPECT_FALSE(EffectInGameService::IsCC(*unit));
}

TEST_F(StatusEffect, EndsWithTheNightAndIsNotTakenByTheDead) {
    const UnitPtr unit = Add({.stats = {{MoveSpeed, 2}}});
    const EffectPtr slow = Make(EffectID::Slow, -0.5f, 0);
    EffectInGameService::AddEffect(slow, unit);
    // Clearing debuffs leaves this slow in place, with speed still at 2 * 0.5 = 1; it takes the
    // end of the night to lift it.
    EffectInGameService::RemoveEffectAllDebuff(unit);
    EXPECT_EQ(unit->GetStat(MoveSpeed), 1);
    BattleBus().Emit(Battle::FinishNight);
    EXPECT_EQ(unit->GetStat(MoveSpeed), 2);

    unit->HealthChange(-1000);
    EffectInGameService::AddEffect(slow, unit);
    EXPECT_FALSE(EffectInGameService::IsSlow(*unit));
}

// Defence lowers each tick from 10 to 8, and a 3.5 s burn has time for three, so 1000 - 24 = 976.
// The wait runs well past the end to show that no further tick follows.
TEST_F(StatusEffect, ABurnTicksThroughDefence) {
    const UnitPtr unit = Add({.stats = {{Defense, 0.2f}}});
    EffectInGameService::AddEffect(Make(EffectID::Burning, 10, 3.5f), unit);
    Wait(6);
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 976);
}

// Each round deals 125 in four hits but costs just 15 health, from 1000 to 985 and then to 970.
// The same effect object is added both times, so it must absorb as much in the second round as in
// the first.
TEST_F(StatusEffect, ABrokenShieldCanBeRaisedAgain) {
    const UnitPtr unit = Add({});
    const EffectPtr shield = Make(EffectID::Shield, 50, 0);
    for (const float health : {985.f, 970.f}) {
        EffectInGameService::AddEffect(shield, unit);
        for (const float hit : {30.f, 30.f, 60.f, 5.f})
            BattleManager::TakeDamageRaw(hit, unit->UniqueId());
        EXPECT_EQ(unit->CurrentHealth(), health);
    }
}

// The hits land at 5 s, 6.5 s and 7.5 s, and only the last one costs health. The value of 2 counts
// seconds from the first hit: counted from the start, the shield would be gone by 5 s, and if each
// hit renewed it, the last would still be blocked.
TEST_F(StatusEffect, InvincibilityEndsAWhileAfterTheFirstHit) {
    const UnitPtr unit = Add({});
    EffectInGameService::AddEffect(Make(EffectID::InvincibleShield, 2, 0), unit);
    for (const float pause : {5.f, 1.5f, 1.f}) {
        Wait(pause);
        BattleManager::TakeDamageRaw(10, unit->UniqueId());
    }
    EXPECT_EQ(unit->CurrentHealth(), 990);
}

TEST_F(StatusEffect, LifeStealHealsByBasicAttacksOnly) {
    const UnitPtr vampire = Add({.stats = {{MeleeDamage, 100}}});
    const UnitPtr victim = Add({});
    // Health is lowered first to leave room for healing. The basic attack returns 0.25 * 100 = 25,
    // giving 525; if the other attack healed too, it would be 550.
    vampire->HealthChange(-500);
    EffectInGameService::AddEffect(Make(EffectID::LifeSteal, 0.25f, 0), vampire);
    BattleManager::TakeDamage(vampire->UniqueId(), victim->UniqueId(), 1, AttackType::BasicAttack);
    BattleManager::TakeDamage(vampire->UniqueId(), victim->UniqueId(), 1, AttackType::Other);
    EXPECT_EQ(vampire->CurrentHealth(), 525);
}

} // namespace
} // namespace test
