/*
 * Plays the artifacts' perk tiers in a running battle, one table row a tier, and compares what
 * happens with the numbers in the perk data. A row names the items worn, a function that acts and
 * checks, and sometimes perk values to replace; Play runs it on the fixture. Some rows wait for a
 * perk's own timer, others emit the battle event that the perk listens to, so no real attack or
 * cast is needed. Two tests after the table check that no tier lacks a row and that perk damage
 * reaches the battle's statistics.
 */
#include "battle/allies/weapons/weapon.h"
#include "battle/core/damage.h"
#include "meta/perks/artifact_strike_perks.h"
#include "meta/perks/item_perk_steps.h"

namespace test {
namespace {

class ArtifactPerkTier : public PerksBattle, public testing::WithParamInterface<TierCase> {};

TEST_P(ArtifactPerkTier, DoesWhatItsTextSays) {
    Play(*this, GetParam());
}

// Expected numbers are read with Value(artifact, tier, index), so rebalancing the data seldom
// touches a row. A higher tier keeps the lower ones at work, which is why Unique and Divine rows
// also read Rare values. The optional last list replaces single values as artifact, tier, index
// and number.
const TierCase Tiers[] = {
    // 2001, the healer's charm.
    {"Rare2001AFallenTroopHealsThoseAroundIt",
     {{2001, Rarity::Rare}},
     [](PerksBattle&) {
         const engine::Vec2 at = Hero()->Position() + engine::Vec2{0, -3};
         // Both troops start at half health so that a heal has room to show. The second stands 15
         // units to the side, out of the heal's reach.
         const auto [near, far] = HealsAroundAFall(Troop(at, 0.5f), Troop(at + engine::Vec2{15, 0}, 0.5f));
         EXPECT_NEAR(near, Value(2001, Rarity::Rare, 1), 0.01f);
         EXPECT_FLOAT_EQ(far, 0);
     }},
    {"Unique2001APulseQuickensThoseAroundTheHero",
     {{2001, Rarity::Unique}},
     [](PerksBattle&) {
         Game::Wait(Value(2001, Rarity::Unique, 0) + 0.3f);
         EXPECT_NEAR(ItemPerks::PerkShare(Hero(), RPGStatType::AttackSpeed),
                     Value(2001, Rarity::Unique, 2) * ItemPerks::Base(Hero(), RPGStatType::AttackSpeed), 1e-4f);
         // The first wait ended 0.3 seconds after the pulse, so waiting the whole duration now
         // ends 0.3 seconds after the bonus does.
         Game::Wait(Value(2001, Rarity::Unique, 3));
         EXPECT_NEAR(ItemPerks::PerkShare(Hero(), RPGStatType::AttackSpeed), 0, 1e-4f);
     }},
    {"Divine2001TheBadlyHurtAreHealedMore",
     {{2001, Rarity::Divine}},
     [](PerksBattle&) {
         const float healing = Value(2001, Rarity::Rare, 1), threshold = Value(2001, Rarity::Divine, 1);
         const engine::Vec2 at = Hero()->Position() + engine::Vec2{0, -3};
         const CharacterPtr badly = Troop(at, threshold * 0.5f);
         // The cap at 0.95 keeps the lightly hurt troop below full health, or its heal would be
         // cut short. A threshold of 0.4 gives shares of 0.2 and 0.6, while 0.7 would give 1.05
         // and is capped.
         const CharacterPtr lightly = Troop(at + engine::Vec2{0, 0.4f}, std::min(threshold * 1.5f, 0.95f));
         const auto [badlyHealed, lightlyHealed] = HealsAroundAFall(badly, lightly);
         EXPECT_NEAR(badlyHealed, healing * (1 + Value(2001, Rarity::Divine, 0)), 0.01f);
         EXPECT_NEAR(lightlyHealed, healing, 0.01f);
     }},

    // 2002, the aegis shard.
    {"Rare2002AShieldAtEachPulseAgainAfterItBreaks",
     {{2002, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         const float interval = Value(2002, Rarity::Rare, 0), strength = Value(2002, Rarity::Rare, 1);
         Game::Wait(interval + 0.1f);
         ASSERT_TRUE(hero->Effects().Has(EffectID::Shield));
         const float health = hero->CurrentHealth();
         // Half the shield's strength is absorbed whole and health stays put. The next hit, at ten
         // times the strength, is more than the shield has left, so it breaks and the rest reaches
         // the hero.
         BattleManager::TakeDamageRaw(strength / 2, hero->UniqueId());
         EXPECT_FLOAT_EQ(hero->CurrentHealth(), health);
         BattleManager::TakeDamageRaw(strength * 10, hero->UniqueId());
         EXPECT_LT(hero->CurrentHealth(), health);
         EXPECT_FALSE(hero->Effects().Has(EffectID::Shield));
         hero->ResetHealth();
         Game::Wait(interval);
         EXPECT_TRUE(hero->Effects().Has(EffectID::Shield));
         // Its timer ends with the tier.
         PerkInGamePlayService::RemovePerks();
         // The shield already up outlives the perk and has to run out first. Only then does a
         // further interval without a shield prove that the pulse itself has stopped.
         Game::Wait(Value(2002, Rarity::Rare, 2) + 0.1f);
         ASSERT_FALSE(hero->Effects().Has(EffectID::Shield));
         Game::Wait(interval);
         EXPECT_FALSE(hero->Effects().Has(EffectID::Shield));
     }},
    {"Unique2002AShieldThatEndsStunsThoseAroundItsBearer",
     {{2002, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         const CharacterPtr beside = ItemPerks::Foe(hero->Position() + engine::Vec2{1, 0});
         Game::Wait(Value(2002, Rarity::Rare, 0) + 0.1f);
         // Checked while the shield still holds, so that the stun seen later must come from its
         // end and not from its appearing.
         EXPECT_FALSE(EffectInGameService::IsCC(*beside));
         BattleManager::TakeDamageRaw(Value(2002, Rarity::Rare, 1) * 10, hero->UniqueId());
         Game::Wait(0.1f);
         EXPECT_TRUE(EffectInGameService::IsCC(*beside));
         // The stun began at the break, 0.1 seconds ago, so waiting its full length ends just
         // after it.
         Game::Wait(Value(2002, Rarity::Unique, 0));
         EXPECT_FALSE(EffectInGameService::IsCC(*beside));
     }},
    {"Divine2002TroopsBesideTheHeroShareTheShield",
     {{2002, Rarity::Divine}},
     [](PerksBattle&) {
         // Troops go their own way at night: the pulse comes soon, while they still stand where they were put.
         const CharacterPtr beside = Troop(Hero()->Position() + engine::Vec2{0, -0.5f});
         const CharacterPtr far = Troop(Hero()->Position() + engine::Vec2{0, -9});
         Game::Wait(Value(2002, Rarity::Rare, 0) + 0.1f);
         const float strength = Value(2002, Rarity::Rare, 1);
         // Both troops take the same hit of half a shield. The near one keeps full health because
         // its shield takes it, and the one 9 units away loses health. The interval replaced at
         // the end of the row brings the pulse after half a second.
         for (const CharacterPtr& troop : {beside, far})
             BattleManager::TakeDamageRaw(strength / 2, troop->UniqueId());
         EXPECT_FLOAT_EQ(beside->CurrentHealth(), beside->MaxHealth());
         EXPECT_LT(far->CurrentHealth(), far->MaxHealth());
     },
     {{2002, Rarity::Rare, 0, 0.5f}}},

    // 2003, the war banner.
    {"Rare2003TheAuraRaisesTheAttackOfThoseNearTheHero",
     {{2003, Rarity::Rare}},
     [](PerksBattle&) {
         const CharacterPtr near = Troop(Hero()->Position() + engine::Vec2{0, -2});
         const CharacterPtr far = Troop(Hero()->Position() + engine::Vec2{0, -9});
         Game::Wait(0.2f);
         // One share raises different stats: it is read on MeleeDamage for a troop and on Attack
         // for the hero, each time as a part of that unit's own base.
         const float share = Value(2003, Rarity::Rare, 0);
         EXPECT_NEAR(ItemPerks::PerkShare(near, RPGStatType::MeleeDamage),
                     share * ItemPerks::Base(near, RPGStatType::MeleeDamage), 1e-3f);
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(far, RPGStatType::MeleeDamage), 0);
         EXPECT_NEAR(ItemPerks::PerkShare(Hero(), RPGStatType::Attack),
                     share * ItemPerks::Base(Hero(), RPGStatType::Attack), 1e-3f);
     }},
    {"Unique2003FarHitsGrowWithTheSquaredDistance",
     {{2003, Rarity::Unique}},
     [](PerksBattle&) {
         // Offsets of 3 and 4 put the foe exactly 5 units away, so the squared distance is 25.
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{3, 4});
         const DamagePtr hit = HitOn(Hero(), foe);
         // The perk writes its bonus into the hit object during this event, so the same hit can be
         // read straight afterwards without any damage being dealt.
         Hero()->Observer().Emit(Common::PreAttack, hit);
         EXPECT_NEAR(hit->totalFlatDamageStatMod, Value(2003, Rarity::Unique, 0) * 25, 1e-3f);
     }},
    {"Divine2003TheAuraAlsoRaisesReach",
     {{2003, Rarity::Divine}},
     [](PerksBattle&) {
         Game::Wait(0.2f);
         EXPECT_NEAR(ItemPerks::PerkShare(Hero(), RPGStatType::AttackRange),
                     Value(2003, Rarity::Divine, 0) * ItemPerks::Base(Hero(), RPGStatType::AttackRange), 1e-3f);
     }},

    // 2004, the frost lantern.
    {"Rare2004TheHerosTargetsAreSlowed",
     {{2004, Rarity::Rare}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         Hero()->Observer().Emit(Common::AttackTarget, HitOn(Hero(), foe));
         EXPECT_FLOAT_EQ(SpeedShare(foe), Value(2004, Rarity::Rare, 1));
         Game::Wait(Value(2004, Rarity::Rare, 2) + 0.2f);
         EXPECT_FLOAT_EQ(SpeedShare(foe), 0);
     },
     {{2004, Rarity::Rare, 0, 1}}},
    {"Unique2004WhoeverStrikesTheHeroFreezes",
     {{2004, Rarity::Unique}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{1, 0});
         Game::Step(2);
         // HitOn takes the striker first and the struck second. Here the foe strikes the hero, the
         // reverse of the row above.
         Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(foe, Hero()));
         EXPECT_TRUE(EffectInGameService::IsFreeze(*foe));
         Game::Wait(Value(2004, Rarity::Unique, 1) + 0.2f);
         EXPECT_FALSE(EffectInGameService::IsFreeze(*foe));
     },
     {{2004, Rarity::Unique, 0, 1}}},
    {"Divine2004TheSlowedTakeHarderHits",
     {{2004, Rarity::Divine}},
     [](PerksBattle&) {
         // A critical hit would change the 100 damage that both foes are compared by.
         SetBase(Hero(), RPGStatType::CritChance, 0);
         const CharacterPtr plain = BareFoe({15, 0});
         const CharacterPtr slowed = BareFoe({16, 0});
         Game::Step(2);
         // Only one foe gets the slowing hit. The slow belongs to the Rare tier, which is why this
         // Divine row replaces a Rare value.
         Hero()->Observer().Emit(Common::AttackTarget, HitOn(Hero(), slowed));
         ASSERT_TRUE(EffectInGameService::IsSlow(*slowed));
         for (const CharacterPtr& foe : {plain, slowed})
             BattleManager::TakeDamageByWeapon(Hero()->UniqueId(), foe->UniqueId(), 0, 100, DamageType::MeleeDamage, 1,
                                               AttackType::Other);
         EXPECT_NEAR(ItemPerks::Lost(plain), 100, 0.13f);
         // The bonus multiplies the whole hit: a value of 0.25 would turn 100 into 125, while the
         // foe that is not slowed still loses 100.
         EXPECT_NEAR(ItemPerks::Lost(slowed), 100 * (1 + Value(2004, Rarity::Divine, 0)), 0.13f);
     },
     {{2004, Rarity::Rare, 0, 1}}},

    // 2005, the hourglass; worn with the knight's sword, whose skill cools down for a known time.
    {"Rare2005TheCountdownIsShorterByNight",
     {{2005, Rarity::Rare}, {1000, Rarity::Common}},
     [](PerksBattle&) {
         // This stat is a fraction already, so the share equals the perk's value and is not scaled
         // by a base as Attack is.
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(Hero(), RPGStatType::ReductionActiveCooldown),
                         Value(2005, Rarity::Rare, 0));
         const ProgressThread cooldown = Cast();
         // The reduction is taken off the weapon's own cooldown: with 0.2 and 10 seconds, 8
         // seconds remain.
         EXPECT_NEAR(cooldown.CooldownMax(), (1 - Value(2005, Rarity::Rare, 0)) * WeaponValue(1000, true, 2), 1e-3f);
     }},
    {"Unique2005ACastRaisesAttackForAWhile",
     {{2005, Rarity::Unique}},
     [](PerksBattle&) {
         Hero()->Observer().Emit(ActiveSkill::ActiveSkillStart);
         EXPECT_NEAR(ItemPerks::PerkShare(Hero(), RPGStatType::Attack),
                     Value(2005, Rarity::Unique, 0) * ItemPerks::Base(Hero(), RPGStatType::Attack), 1e-3f);
         Game::Wait(Value(2005, Rarity::Unique, 1) + 0.2f);
         EXPECT_NEAR(ItemPerks::PerkShare(Hero(), RPGStatType::Attack), 0, 1e-3f);
     }},
    {"Divine2005TheSkillIsReadyAgainAsItsEffectEnds",
     {{2005, Rarity::Divine}, {1000, Rarity::Common}},
     [](PerksBattle& battle) {
         // Held by reference because the count goes on changing after this line; a copy would stay
         // at its first value.
         const int& readies = battle.CountOn(Hero()->Observer(), ActiveSkill::ActiveSkillFinish);
         const ProgressThread cooldown = Cast();
         Game::Step(2);
         // The cooldown must still be running here. Otherwise the ready event counted below could
         // come from it simply running out.
         ASSERT_TRUE(cooldown.IsRunning());
         Hero()->Observer().Emit(ActiveSkill::FinishDurationActiveSkill, ProgressThread{});
         Game::Step(2);
         EXPECT_EQ(readies, 1);
     },
     {{2005, Rarity::Divine, 0, 1}}},

    // 2006, the bottled storm.
    {"Rare2006BoltsStrikeByNightAndStopWithTheirTier",
     {{2006, Rarity::Rare}},
     [](PerksBattle&) {
         const CharacterPtr foe = BareFoe({15, 0});
         LeaveAlone(foe);
         const float interval = Value(2006, Rarity::Rare, 0);
         // Attack is read before the bolt falls, as the expected damage is a multiple of it.
         const float attack = Attack();
         Game::Wait(interval + 0.2f);
         // The loss equals exactly one bolt, so the wait must cover one interval and stop short of
         // a second.
         EXPECT_NEAR(ItemPerks::Lost(foe), attack * Value(2006, Rarity::Rare, 1), 0.13f);
         EXPECT_GT(PerkStatistic(2006), 0);
         PerkInGamePlayService::RemovePerks();
         // Health is noted only after the perks are gone, and two more intervals then pass without
         // a further loss.
         const float after = foe->CurrentHealth();
         Game::Wait(interval * 2);
         EXPECT_FLOAT_EQ(foe->CurrentHealth(), after);
     }},
    {"Unique2006TheStruckAreStunned",
     {{2006, Rarity::Unique}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         LeaveAlone(foe);
         Game::Wait(Value(2006, Rarity::Rare, 0) + 0.1f);
         EXPECT_TRUE(EffectInGameService::IsCC(*foe));
         Game::Wait(Value(2006, Rarity::Unique, 0));
         EXPECT_FALSE(EffectInGameService::IsCC(*foe));
     }},
    // A volley counts "while n > i" for meteors and truncates for bolts: 2.5 makes three meteors and two bolts.
    {"Divine2006AVolleyOfTwoAndAHalfIsTwoBolts",
     {{2006, Rarity::Divine}},
     [](PerksBattle&) { EXPECT_EQ(Volley(2006, PerkEvent::Perk2006RareActive, 2), 2); },
     {{2006, Rarity::Divine, 0, 1}, {2006, Rarity::Divine, 1, 2.5f}}},

    // 2007, the mender's locket.
    {"Rare2007BeingHitHealsTheHero",
     {{2007, Rarity::Rare}},
     [](PerksBattle&) {
         // A hero at full health could not show a heal, so health is taken away first.
         Hurt();
         const float health = Hero()->CurrentHealth();
         // The hit carries no attacker, and the heal has to work without one.
         Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(nullptr, Hero()));
         EXPECT_NEAR(Hero()->CurrentHealth() - health,
                     Value(2007, Rarity::Rare, 0) * Hero()->GetStat(RPGStatType::Health), 0.05f);
     },
     {{2007, Rarity::Rare, 1, 1}}},
    {"Unique2007TheTroopNearestTheHeroSharesTheHeal",
     {{2007, Rarity::Unique}},
     [](PerksBattle&) {
         // Both troops are equally hurt, so distance alone decides which of them shares the heal.
         const CharacterPtr near = Troop(Hero()->Position() + engine::Vec2{0, -2}, 0.2f);
         const CharacterPtr far = Troop(Hero()->Position() + engine::Vec2{0, -9}, 0.2f);
         Hurt();
         Game::Step(2);
         const float nearBefore = near->CurrentHealth(), farBefore = far->CurrentHealth();
         Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(nullptr, Hero()));
         // The troop receives the same amount as the hero, worked out from the hero's Health and
         // not from its own.
         const float heal = Value(2007, Rarity::Rare, 0) * Hero()->GetStat(RPGStatType::Health);
         EXPECT_NEAR(near->CurrentHealth() - nearBefore, heal, 0.05f);
         EXPECT_FLOAT_EQ(far->CurrentHealth(), farBefore);
     },
     {{2007, Rarity::Rare, 1, 1}}},
    {"Divine2007HealsMore",
     {{2007, Rarity::Divine}},
     [](PerksBattle&) {
         Hurt();
         const float health = Hero()->CurrentHealth();
         Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(nullptr, Hero()));
         // The Divine value is added to the Rare share and does not multiply it: 0.05 and 0.03
         // would heal 0.08 of Health.
         const float share = Value(2007, Rarity::Rare, 0) + Value(2007, Rarity::Divine, 0);
         EXPECT_NEAR(Hero()->CurrentHealth() - health, share * Hero()->GetStat(RPGStatType::Health), 0.05f);
     },
     {{2007, Rarity::Rare, 1, 1}}},

    // 2008, the berserker's heart.
    {"Rare2008LowHealthRegenerates",
     {{2008, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         // Without the hero's own regeneration, whatever comes back during the wait is the perk's.
         SetBase(hero, RPGStatType::HealthRegen, 0);
         Hurt(0.8f);
         // The heal is a share of the health that is missing, not of the maximum. With 100 at
         // most, 80 missing and a value of 0.05, it gives 4.
         const float health = hero->CurrentHealth(), missing = hero->MaxHealth() - health;
         Game::Wait(1.05f);
         EXPECT_NEAR(hero->CurrentHealth() - health, missing * Value(2008, Rarity::Rare, 1), 0.05f);
     }},
    {"Unique2008HighHealthRaisesAttack",
     {{2008, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::Attack),
                     Value(2008, Rarity::Unique, 1) * ItemPerks::Base(hero, RPGStatType::Attack), 1e-3f);
         // Hurt takes away a share of health, so this lands 0.05 below the threshold: with 0.8 it
         // removes 0.25 and leaves 0.75. The bonus has to go as soon as health falls under the
         // line.
         Hurt(1 - Value(2008, Rarity::Unique, 0) + 0.05f);
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::Attack), 0, 1e-3f);
     }},
    {"Divine2008LowHealthQuickensAndHitsHealByTheirShare",
     {{2008, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         const auto values = ItemPerks::Values(2008, Rarity::Divine);
         // Read at full health first, to show that the speed found at the end comes from being
         // hurt.
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(hero, RPGStatType::MoveSpeed), 0);
         hero->HealthChange(-hero->MaxHealth() * 0.8f);
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{1, 0});
         Game::Step(2);
         const float health = hero->CurrentHealth();
         // The hit carries 100 damage, and the heal is a share of that number and not of the
         // hero's health.
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, foe, AttackType::BasicAttack, 100));
         EXPECT_NEAR(hero->CurrentHealth() - health, 100 * values[2], 0.01f);
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::MoveSpeed),
                     values[1] * ItemPerks::Base(hero, RPGStatType::MoveSpeed), 1e-3f);
     }},

    // 2012, the fallen star.
    {"Rare2012MeteorsFallOnTheFoes",
     {{2012, Rarity::Rare}},
     [](PerksBattle&) {
         const CharacterPtr foe = BareFoe({15, 0});
         LeaveAlone(foe);
         const float attack = Attack();
         // A meteor falls from half a screen beyond the view's top left corner, at 14 units a second.
         Game::Wait(Value(2012, Rarity::Rare, 0) + 5);
         EXPECT_NEAR(ItemPerks::Lost(foe), attack * Value(2012, Rarity::Rare, 1), 0.13f);
     }},
    {"Unique2012ALandingLeavesASlowingBurningZone",
     {{2012, Rarity::Unique}},
     [](PerksBattle&) {
         const auto values = ItemPerks::Values(2012, Rarity::Unique);
         const CharacterPtr inside = BareFoe({15, 0});
         // One unit beyond the zone's radius, measured from the foe at its centre: a radius of 2
         // puts this foe at 18.
         const CharacterPtr outside = BareFoe({15 + values[3] + 1, 0});
         const float attack = Attack();
         // Announcing a landing at the foe's position lays the zone without waiting for a meteor
         // to fall.
         Hero()->Observer().Emit(PerkEvent::Perk2012RareActive, inside->Position());
         // The zone's ticks keep the night's rhythm, from 4 frames after nightfall.
         Game::Wait(values[1] + 0.05f);
         EXPECT_FLOAT_EQ(SpeedShare(inside), values[2]);
         // One tick of the zone is the only loss expected, so a meteor striking in the same time
         // would break this check.
         EXPECT_NEAR(ItemPerks::Lost(inside), attack * values[0], 0.13f);
         EXPECT_FLOAT_EQ(SpeedShare(outside), 0);
         EXPECT_FLOAT_EQ(ItemPerks::Lost(outside), 0);
         // The zone was already there during the first wait, so waiting its whole duration again
         // ends after it has gone.
         Game::Wait(values[4]);
         EXPECT_FLOAT_EQ(SpeedShare(inside), 0);
     }},
    {"Divine2012AVolleyOfTwoAndAHalfIsThreeMeteors",
     {{2012, Rarity::Divine}},
     [](PerksBattle&) { EXPECT_EQ(Volley(2012, PerkEvent::Perk2012RareActive, 5), 3); },
     {{2012, Rarity::Divine, 0, 1}, {2012, Rarity::Divine, 1, 2.5f}}},

    // 2013, the phoenix feather.
    {"Rare2013HitsAfterACastSetTheirTargetsBurning",
     {{2013, Rarity::Rare}},
     [](PerksBattle&) {
         const CharacterPtr foe = BareFoe({20, 0});
         Game::Step(2);
         // The same hit before a cast must not burn, so the burning seen later can only be owed to
         // the cast.
         Hero()->Observer().Emit(Common::PreAttack, HitOn(Hero(), foe));
         EXPECT_FALSE(foe->Effects().Has(EffectID::Burning));
         const float attack = Attack();
         Hero()->Observer().Emit(ActiveSkill::ActiveSkillStart);
         Hero()->Observer().Emit(Common::PreAttack, HitOn(Hero(), foe));
         EXPECT_TRUE(foe->Effects().Has(EffectID::Burning));
         Game::Wait(1.05f);
         EXPECT_NEAR(ItemPerks::Lost(foe), Value(2013, Rarity::Rare, 0) * attack, 0.13f);
     }},
    {"Unique2013ACastHealsForAWhile",
     {{2013, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         SetBase(hero, RPGStatType::HealthRegen, 0);
         Hurt(0.8f);
         const float attack = Attack();
         const float health = hero->CurrentHealth();
         hero->Observer().Emit(ActiveSkill::ActiveSkillStart);
         Game::Wait(1.05f);
         // Two ticks, at half a second each.
         EXPECT_NEAR(hero->CurrentHealth() - health, 2 * Value(2013, Rarity::Unique, 0) * attack, 0.5f);
         // After the heal's duration has passed, health is noted and watched for one more second,
         // time enough for two ticks if they still came.
         Game::Wait(Value(2013, Rarity::Unique, 1));
         const float healed = hero->CurrentHealth();
         Game::Wait(1);
         EXPECT_FLOAT_EQ(hero->CurrentHealth(), healed);
     }},
    {"Divine2013TheHealQuickensAndStrengthens",
     {{2013, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         Hurt();
         // Attack has to be read before the cast, because the tick's size is checked against that
         // figure.
         const float attack = Attack();
         const float health = hero->CurrentHealth();
         hero->Observer().Emit(ActiveSkill::ActiveSkillStart);
         // The quickening starts with the cast event itself, so no time needs to pass before it is
         // read.
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::AttackSpeed),
                     Value(2013, Rarity::Divine, 1) * ItemPerks::Base(hero, RPGStatType::AttackSpeed), 1e-4f);
         Game::Wait(1.05f);
         // Two ticks at half a second each, at the Attack before the Divine bonus.
         EXPECT_NEAR(hero->CurrentHealth() - health,
                     2 * Value(2013, Rarity::Unique, 0) * attack * (1 + Value(2013, Rarity::Divine, 0)), 0.5f);
         Game::Wait(Value(2013, Rarity::Unique, 1));
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::AttackSpeed), 0, 1e-4f);
     }},
};

// The row's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Artifacts, ArtifactPerkTier, testing::ValuesIn(Tiers),
                         [](const testing::TestParamInfo<TierCase>& info) { return std::string(info.param.name); });

/// Every Rare, Unique and Divine tier of the ten artifacts has its row above.
TEST(ArtifactPerkTable, HasARowForEachTier) {
    // The ids are listed by hand. A new artifact has to be added here as well as to the table, or
    // its missing rows go unnoticed.
    const std::vector<std::string> missing =
        TiersWithoutARow(Tiers, {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2012, 2013});
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

TEST_F(ItemPerks, ADivineWeaponAndArtifactShowInTheBattlesFigures) {
    StartWearing({{1003, Rarity::Divine}, {2012, Rarity::Divine}});
    BeginNight();
    const UnitPtr& hero = Hero();
    // Four foes stand in a line beside the hero, from 1.5 to 4.5 units away, so that both the
    // weapon and the meteors have something to hit.
    for (int i = 0; i < 4; ++i)
        ItemPerks::Foe(hero->Position() + engine::Vec2{1.5f + static_cast<float>(i), 0.5f});
    // One meteor interval and 4 seconds more leave time for a meteor to fall and for its damage to
    // be counted.
    Game::Wait(Values(2012, Rarity::Rare)[0] + 4);
    std::vector<std::string> rows;
    // Rows without damage are left out, so finding a key below means that the item really dealt
    // some and is not merely listed.
    for (const DealDamageStatistic& row : StatisticInGameService::GetDealDamageStatisticList())
        if (row.dealDamage > 0)
            rows.push_back(row.keyDes);
    EXPECT_NE(std::ranges::find(rows, "item_perk_1003"), rows.end());
    EXPECT_NE(std::ranges::find(rows, "item_perk_2012"), rows.end());
}

} // namespace
} // namespace test
