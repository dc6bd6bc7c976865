/*
 * Plays one weapon perk tier per table row in a real battle and checks what it does to foes, to
 * the hero or to a hit record. DoesWhatItsTextSays hands its row to Play, which fixes the row's
 * settings, equips the weapon, begins the night and lets six frames pass before the row's check
 * runs. Many checks then announce a hit on the hero's bus instead of landing it, so the health
 * lost or the blows recorded are the perk's answer. Many expected numbers are read back from the
 * configured values, so they follow a balance change.
 */
#include "battle/core/damage.h"
#include "battle/core/hits/mechanics.h"
#include "meta/perks/item_perk_steps.h"

namespace test {
namespace {

// The rows' checks are plain lambdas outside the class, so they get the fixture as an argument and
// can use just what PerksBattle makes public with its using-declarations.
class WeaponPerkTier : public PerksBattle, public testing::WithParamInterface<TierCase> {};

/// How a hit on the hero comes: after the foe has had `settle` seconds (or `steps` frames) in front of him, from that
/// foe or from nowhere, and how long the perk then has to answer it.
struct HeroHit {
    // Seconds of waiting before the hit; read only while `steps` is 0.
    float settle = 0;
    // Takes precedence over `settle` when above 0, for a hit that must come within a few frames.
    int steps = 0;
    // False leaves the record's attacker null, so an answer cannot depend on who struck.
    bool byTheFoe = true;
    // Seconds between the hit and the reading of the blows. Too short a time fails the case at the
    // empty check, before any number is compared.
    float after = 0;
};

/// Places a foe in front of the hero, hits the hero, and asks that the foe's first blow of `type` from him is `share`
/// of his attack.
void ExpectABlowOnTheFoeWhenTheHeroIsHit(PerksBattle& battle, const HeroHit& hit, AttackType type, float share) {
    // One unit ahead of the hero, and placed before the hit so that it is on the field when the
    // perk picks whom to strike.
    const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{1, 0});
    if (hit.steps > 0)
        Game::Step(hit.steps);
    else
        Game::Wait(hit.settle);
    // Held by reference: the blows that land during the wait below are in it by the time BlowsOn
    // reads it.
    auto& blows = battle.BlowsOf(Hero());
    // Read before the hit, so that a change of the stat by the perk's answer could not shift the
    // expected number.
    const float attack = Attack();
    Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(hit.byTheFoe ? foe : nullptr, Hero()));
    Game::Wait(hit.after);
    // Filtered by the foe's id as well as the type, because the night also brings a soldier of its
    // own whose blows must not count.
    const auto struck = BlowsOn(blows, foe, type);
    // Guards the index below. Just the first blow is compared, so a perk that strikes several
    // times still passes here.
    ASSERT_FALSE(struck.empty());
    // A blow's base damage is the share times the attack: a share of 0.5 at 40 attack must record
    // 20.
    EXPECT_FLOAT_EQ(struck[0], share * attack);
}

/// Holds the hero with three foes in a row from `nearest` in front of him, lets them settle, has him swing, and
/// gives how many foes his swing's blows struck.
std::size_t FoesStruckByASwing(PerksBattle& battle, float nearest, float settle, float after) {
    HoldHero();
    // A row with gaps of half a unit: from 2 the foes stand at 2, 2.5 and 3, and from 3 at 3, 3.5
    // and 4. The result can therefore not exceed three, unless the wave's own soldier is struck
    // too.
    for (const float x : {nearest, nearest + 0.5f, nearest + 1})
        ItemPerks::Foe(Hero()->Position() + engine::Vec2{x, 0});
    Game::Wait(settle);
    auto& blows = battle.BlowsOf(Hero());
    // Sets off the swing by hand, so that the case does not depend on when the hero would next
    // attack.
    WeaponServiceInGame::OnPassive();
    Game::Wait(after);
    return ItemPerks::Struck(ItemPerks::OfType(blows, AttackType::BasicAttack));
}

TEST_P(WeaponPerkTier, DoesWhatItsTextSays) {
    // The fixture itself serves as the battle. Play must set the values before the battle starts,
    // and the check runs on a night that is already open.
    Play(*this, GetParam());
}

// A row gives its name, the worn items, the check and the values to fix. The name must begin with
// the rarity and item id, as in "Rare1000", or HasARowForEachTier reports the tier as missing; it
// is also the test's name, so it has to be unique and hold letters and digits. A worn item brings
// the tiers below its rarity too, which is why Unique and Divine rows also fix chances of the Rare
// tier. A setting's third number is the position of the value within its tier.
const TierCase Tiers[] = {
    // 1000, the knight's sword.
    {"Rare1000CounterStrikesTheTargetWhenTheHeroIsHit",
     {{1000, Rarity::Rare}},
     [](PerksBattle& battle) {
         // The Rare tier's first value is set to 1 by the row, so the strike is certain; its
         // second value is the share of attack expected.
         ExpectABlowOnTheFoeWhenTheHeroIsHit(battle, {.settle = 0.3f, .byTheFoe = true, .after = 0.3f},
                                             AttackType::Other, Value(1000, Rarity::Rare, 1));
     },
     {{1000, Rarity::Rare, 0, 1}}},
    {"Unique1000HealsTheHeroAtEveryStrike",
     {{1000, Rarity::Unique}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{1, 0});
         Game::Wait(0.3f);
         // Must come before the health is read: at full health a heal would be cut off and show
         // nothing.
         Hurt();
         const float health = Hero()->CurrentHealth();
         Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(foe, Hero()));
         // Read with no frame in between, so the heal has to happen within the emission itself.
         // With 200 maximum health and a value of 0.05, the hero goes from 100 to 110.
         EXPECT_NEAR(Hero()->CurrentHealth() - health, Hero()->MaxHealth() * Value(1000, Rarity::Unique, 0), 0.01f);
     },
     {{1000, Rarity::Rare, 0, 1}}},
    {"Divine1000BurstStrikesAllWithinItsRadius",
     {{1000, Rarity::Divine}},
     [](PerksBattle& battle) {
         const UnitPtr& hero = Hero();
         const CharacterPtr target = ItemPerks::Foe(hero->Position() + engine::Vec2{1, 0});
         // Beyond the counter-strike's reach from the target, within the burst's from the hero; and beyond both.
         const CharacterPtr behind = ItemPerks::Foe(hero->Position() + engine::Vec2{-2, 0});
         // Stands 4.5 from the hero and 5.5 from the target, where `behind` stands 2 from the hero
         // and 3 from the target.
         const CharacterPtr beyond = ItemPerks::Foe(hero->Position() + engine::Vec2{-4.5f, 0});
         Game::Wait(0.3f);
         auto& blows = battle.BlowsOf(hero);
         const float attack = Attack();
         hero->Observer().Emit(Common::TakeDamageSuccess, HitOn(target, hero));
         Game::Wait(0.5f);
         // The counter-strike shares this attack type, so the type alone cannot tell the two
         // apart. The place does: a blow on `behind` can only be the burst's.
         const auto burst = BlowsOn(blows, behind, AttackType::Other);
         ASSERT_FALSE(burst.empty());
         for (const float damage : burst)
             EXPECT_FLOAT_EQ(damage, Value(1000, Rarity::Rare, 1) * attack);
         // Judged after the same half second in which `behind` was struck, so the absence of a
         // blow here is due to distance and not to time.
         EXPECT_TRUE(BlowsOn(blows, beyond, AttackType::Other).empty());
     },
     {{1000, Rarity::Rare, 0, 1}, {1000, Rarity::Divine, 0, 1}}},

    // 1001, the hunter's bow.
    {"Rare1001SplashesAroundTheDefender",
     {{1001, Rarity::Rare}},
     [](PerksBattle& battle) {
         const CharacterPtr target = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         const CharacterPtr beside = ItemPerks::Foe(Hero()->Position() + engine::Vec2{16, 0});
         Game::Step(2);
         auto& blows = battle.BlowsOf(Hero());
         const float attack = Attack();
         Hero()->Observer().Emit(CharacterEvent::DoAttack);
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), target));
         Game::Wait(0.3f);
         // The foe that was hit and its neighbour must each take the splash exactly once. The
         // attack type is the splash's own, which keeps other blows of the hero out of the count.
         for (const CharacterPtr& foe : {target, beside}) {
             const auto splashed = BlowsOn(blows, foe, AttackType::Perk41001Rare);
             ASSERT_EQ(splashed.size(), 1u);
             EXPECT_FLOAT_EQ(splashed[0], Value(1001, Rarity::Rare, 1) * attack);
         }
     },
     {{1001, Rarity::Rare, 0, 1}}},
    {"Unique1001BasicHitsShortenTheSkillsCountdown",
     {{1001, Rarity::Unique}},
     [](PerksBattle&) {
         // The handle follows the running countdown, so later calls of GetTimeRemaining on it show
         // what the perk has taken off.
         const ProgressThread cooldown = Cast();
         ASSERT_TRUE(cooldown.IsRunning());
         Game::Step(1);
         const float before = cooldown.GetTimeRemaining();
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), nullptr));
         Game::Step(2);
         // The countdown also runs by itself during the two frames of 1/120 second. With a value
         // of 0.5 the difference must be about 0.517.
         EXPECT_NEAR(before - cooldown.GetTimeRemaining(), Value(1001, Rarity::Unique, 0) + 2 / 120.f, 1e-3f);
     }},
    {"Divine1001SharpensTheCriticalsOfAllButPerkHits",
     {{1001, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         // With no chance of his own, the hero's criticals come from the tier alone, and a hit
         // that the tier leaves out cannot be critical by luck.
         SetBase(hero, RPGStatType::CritChance, 0);
         const CharacterPtr foe = BareFoe({15, 0});
         // A critical chance of a whole one: every hit that it sharpens is critical.
         const float critical = 1 + hero->GetStat(RPGStatType::CritDamage) + Value(1001, Rarity::Divine, 1);
         // The bow's splash is sharpened like a basic hit, and Other is the type left out. With a
         // critical damage of 0.5 and a tier value of 0.3, a hit of 100 takes 180 for the first
         // two types and 100 for the last.
         for (const AttackType type : {AttackType::BasicAttack, AttackType::Perk41001Rare, AttackType::Other}) {
             const float before = foe->CurrentHealth();
             BattleManager::TakeDamageByWeapon(hero->UniqueId(), foe->UniqueId(), 1001, 100, DamageType::RangedDamage,
                                               1, type);
             EXPECT_NEAR(before - foe->CurrentHealth(), type == AttackType::Other ? 100 : 100 * critical, 0.13f);
         }
     },
     {{1001, Rarity::Divine, 0, 1}}},

    // 1002, the whirlwind axe.
    {"Rare1002StrikesStraightOffTheHealth",
     {{1002, Rarity::Rare}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         const float attack = Attack();
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), foe));
         Game::Wait(0.5f);
         // Compares health lost and not the recorded base damage, so a reduction by the foe's
         // defences would show. The tolerance allows for two float steps of 0.0625, one for each
         // health value near a million.
         EXPECT_NEAR(ItemPerks::Lost(foe), Value(1002, Rarity::Rare, 1) * attack, 0.13f);
     },
     {{1002, Rarity::Rare, 0, 1}}},
    {"Unique1002SkillHitsStun",
     {{1002, Rarity::Unique}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         Hero()->Observer().Emit(Common::AttackTarget, HitOn(Hero(), foe, AttackType::BasicAttack));
         // Has to be asked before the skill hit is sent, since a stun from that one would hide a
         // wrong stun from the basic hit.
         EXPECT_FALSE(EffectInGameService::IsCC(*foe));
         Hero()->Observer().Emit(Common::AttackTarget, HitOn(Hero(), foe, AttackType::Active));
         const float stun = Value(1002, Rarity::Unique, 0);
         // The two waits bracket the end of the stun by 0.2 seconds on each side: a stun of 1
         // second is looked at after 0.8 and again after 1.2.
         Game::Wait(stun - 0.2f);
         EXPECT_TRUE(EffectInGameService::IsCC(*foe));
         Game::Wait(0.4f);
         EXPECT_FALSE(EffectInGameService::IsCC(*foe));
     }},
    {"Divine1002ASecondStrikeFollows",
     {{1002, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         const float attack = Attack();
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), foe));
         Game::Wait(0.6f);
         // Both chances are fixed at 1, so exactly two equal strikes are due, each at the Rare
         // tier's share. A missing or a third strike falls far outside the tolerance, which is
         // doubled for the second strike.
         EXPECT_NEAR(ItemPerks::Lost(foe), 2 * Value(1002, Rarity::Rare, 1) * attack, 0.25f);
     },
     {{1002, Rarity::Rare, 0, 1}, {1002, Rarity::Divine, 0, 1}}},

    // 1003, the storm rod.
    {"Rare1003RicochetWeakensAtEachBounce",
     {{1003, Rarity::Rare}},
     [](PerksBattle&) {
         std::vector<CharacterPtr> foes;
         for (int i = 0; i < 3; ++i)
             // Beyond the hero's own reach, so that only the ricochet strikes them.
             foes.push_back(ItemPerks::Foe(Hero()->Position() + engine::Vec2{14.f + 1.5f * static_cast<float>(i), 0}));
         Game::Wait(0.1f);
         const float attack = Attack();
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), foes[0]));
         Game::Wait(1.5f);
         std::vector<float> lost;
         for (const CharacterPtr& foe : foes)
             lost.push_back(ItemPerks::Lost(foe));
         // The order in which the ricochet visits the foes is left open. Since each bounce is
         // weaker, sorting from most to least health lost gives the order of the strikes.
         std::ranges::sort(lost, std::greater<>());
         float damage = Value(1003, Rarity::Rare, 1) * attack;
         for (const float taken : lost) {
             // The loss is a negative share and applies before the first strike too. With a share
             // of 0.5, 100 attack and a loss of -0.2, the foes lose 40, 32 and 25.6.
             damage += damage * Value(1003, Rarity::Rare, 2);
             // The foes stand at a million health, where a float holds a sixteenth.
             EXPECT_NEAR(taken, damage, 0.13f);
         }
     }},
    {"Unique1003HitsSlowTheirTarget",
     {{1003, Rarity::Unique}},
     [](PerksBattle&) {
         const CharacterPtr basic = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         // On the opposite side from the first foe and hit through another event, so each slow can
         // be traced to the event that caused it.
         const CharacterPtr active = ItemPerks::Foe(Hero()->Position() + engine::Vec2{-15, 0});
         Game::Step(2);
         const float slow = Value(1003, Rarity::Unique, 0);
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), basic));
         Hero()->Observer().Emit(WeaponEvent::ActiveSkill, HitOn(Hero(), active, AttackType::Active));
         // Read straight after the emissions: the slow must be in place without a frame passing.
         EXPECT_FLOAT_EQ(SpeedShare(basic), slow);
         EXPECT_FLOAT_EQ(SpeedShare(active), slow);
         Game::Wait(Value(1003, Rarity::Unique, 1) + 0.2f);
         EXPECT_FLOAT_EQ(SpeedShare(basic), 0);
     }},
    {"Divine1003ARicochetEndsInABlast",
     {{1003, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr centre = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         // The distance is taken from the blast's centre, not from the hero: the tier's second
         // value is the radius, and 0.8 more puts this foe outside it.
         const CharacterPtr outside =
             ItemPerks::Foe(centre->Position() + engine::Vec2{Value(1003, Rarity::Divine, 1) + 0.8f, 0});
         Game::Step(2);
         const float attack = Attack();
         // The end of a ricochet is announced by hand and carries a position, not a unit, so the
         // blast is tested without a ricochet having to run.
         Hero()->Observer().Emit(Mechanic::LastRicochet, centre->Position());
         Game::Wait(0.3f);
         EXPECT_NEAR(ItemPerks::Lost(centre), Value(1003, Rarity::Divine, 0) * attack, 0.13f);
         EXPECT_FLOAT_EQ(ItemPerks::Lost(outside), 0);
     }},

    // 1004, the dawn staff.
    {"Rare1004RaisesAttackWhileTheSkillLasts",
     {{1004, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         Cast();
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::Attack),
                     Value(1004, Rarity::Rare, 0) * ItemPerks::Base(hero, RPGStatType::Attack), 1e-3f);
         // The bonus belongs to attack alone; a modifier put on the wrong stat would show here.
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(hero, RPGStatType::AttackSpeed), 0);
         // The wait comes from the weapon's own skill values, not from the perk's: the bonus has
         // to end with the skill.
         Game::Wait(WeaponValue(1004, true, 5) + 0.2f);
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::Attack), 0, 1e-3f);
     }},
    {"Unique1004EachSwingShootsMoreBolts",
     {{1004, Rarity::Unique}},
     [](PerksBattle& battle) {
         // One foe for the plain swing and one for each extra bolt, so a value of 2 asks for all
         // three foes of the row.
         EXPECT_EQ(FoesStruckByASwing(battle, 2, 0.2f, 1),
                   1 + static_cast<std::size_t>(Value(1004, Rarity::Unique, 0)));
     }},
    {"Divine1004AddsReachEveryNight",
     {{1004, Rarity::Divine}},
     [](PerksBattle&) {
         const float reach = Value(1004, Rarity::Divine, 0);
         // The value is added as it stands and not as a share of the base, unlike the attack bonus
         // of the Rare tier.
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(Hero(), RPGStatType::AttackRange), reach);
         // The hero's stats are built anew before every night.
         ItemPerks::WinNight();
         ItemPerks::BeginNight();
         Game::Step(6);
         // Play has already brought one night, so this is the second. A bonus of 1.5 must read 1.5
         // again: 0 would mean that it was lost with the old stats, 3 that it was added twice.
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(Hero(), RPGStatType::AttackRange), reach);
     }},

    // 1005, the blood scythe.
    {"Rare1005ADeathWithinTwiceTheReachHealsTheHero",
     {{1005, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         const float reach = hero->GetStat(RPGStatType::AttackRange);
         const CharacterPtr near = ItemPerks::Foe(hero->Position() + engine::Vec2{1.5f * reach, 0});
         // The limit is twice the reach. At a reach of 4, this foe stands 10 away and the near one
         // 6, on either side of the limit of 8.
         const CharacterPtr far = ItemPerks::Foe(hero->Position() + engine::Vec2{-2.5f * reach, 0});
         Game::Step(2);
         Hurt();
         const float health = hero->CurrentHealth();
         // The far foe dies first, so that the health read above still serves as the baseline for
         // the near one's death. The damage of ten million exceeds the foes' million health.
         BattleManager::TakeDamageRaw(1e7f, far->UniqueId());
         Game::Step(2);
         EXPECT_FLOAT_EQ(hero->CurrentHealth(), health);
         BattleManager::TakeDamageRaw(1e7f, near->UniqueId());
         Game::Step(2);
         EXPECT_NEAR(hero->CurrentHealth() - health, hero->MaxHealth() * Value(1005, Rarity::Rare, 0), 0.01f);
     }},
    {"Unique1005BeingHitCastsTheSkillAgain",
     {{1005, Rarity::Unique}},
     [](PerksBattle& battle) {
         // The hit names no attacker, so the blow on the foe must come from the skill being cast
         // and not from a strike back. The expected share is the weapon's own skill value, as the
         // tier's values hold none for it.
         ExpectABlowOnTheFoeWhenTheHeroIsHit(battle, {.steps = 2, .byTheFoe = false, .after = 0.5f}, AttackType::Active,
                                             WeaponValue(1005, true, 0));
     },
     {{1005, Rarity::Unique, 0, 1}}},
    {"Divine1005EndsTheWeakened",
     {{1005, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr weak = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         const CharacterPtr strong = ItemPerks::Foe(Hero()->Position() + engine::Vec2{16, 0});
         const float threshold = Value(1005, Rarity::Divine, 1);
         // Health is set just to either side of the threshold: at 0.1, the weak foe keeps 9% and
         // the strong one 11%.
         weak->HealthChange(-weak->MaxHealth() * (1 - threshold * 0.9f));
         strong->HealthChange(-strong->MaxHealth() * (1 - threshold * 1.1f));
         Game::Step(2);
         // Both are read before either hit, so that an effect of the first hit on the neighbouring
         // foe, one unit away, would also be noticed.
         const float weakBefore = weak->CurrentHealth(), strongBefore = strong->CurrentHealth();
         Hero()->Observer().Emit(Common::AttackTarget, HitOn(Hero(), weak));
         Hero()->Observer().Emit(Common::AttackTarget, HitOn(Hero(), strong));
         Game::Step(2);
         // Enough to end any common foe; these stand at a million.
         EXPECT_NEAR(weakBefore - weak->CurrentHealth(), 9999, 0.13f);
         EXPECT_FLOAT_EQ(strong->CurrentHealth(), strongBefore);
     },
     {{1005, Rarity::Divine, 0, 1}}},

    // 1006, the frost crossbow.
    {"Rare1006AFreezeEndsInABlast",
     {{1006, Rarity::Rare}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         const float attack = Attack();
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), foe));
         EXPECT_TRUE(EffectInGameService::IsFreeze(*foe));
         Game::Wait(Value(1006, Rarity::Rare, 3) + 0.5f);
         EXPECT_FALSE(EffectInGameService::IsFreeze(*foe));
         // The announced hit takes no health itself, so the whole loss is the blast's. The wait
         // before it runs half a second past the freeze, because the blast comes at its end.
         EXPECT_NEAR(ItemPerks::Lost(foe), Value(1006, Rarity::Rare, 0) * attack, 0.13f);
     },
     {{1006, Rarity::Rare, 2, 1}}},
    {"Unique1006ASwingSplitsBetweenThreeTargets",
     {{1006, Rarity::Unique}},
     [](PerksBattle& battle) { EXPECT_EQ(FoesStruckByASwing(battle, 3, 0.5f, 0.5f), 3u); },
     {{1006, Rarity::Unique, 0, 1}}},
    {"Divine1006TheFreezeLastsLonger",
     {{1006, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), foe));
         const float freeze = Value(1006, Rarity::Rare, 3), bonus = Value(1006, Rarity::Divine, 0);
         // Half the bonus past the plain freeze, then half the bonus past the longer one. With a
         // freeze of 1 and a bonus of 1, the foe is looked at after 1.5 seconds, when the Rare
         // freeze alone would be over, and after 2.5.
         Game::Wait(freeze + bonus / 2);
         EXPECT_TRUE(EffectInGameService::IsFreeze(*foe));
         Game::Wait(bonus);
         EXPECT_FALSE(EffectInGameService::IsFreeze(*foe));
     },
     {{1006, Rarity::Rare, 2, 1}}},

    // 1007, the tide wand.
    {"Rare1007BasicHitsSlow",
     {{1007, Rarity::Rare}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), foe));
         EXPECT_FLOAT_EQ(SpeedShare(foe), Value(1007, Rarity::Rare, 0));
         const float slow = Value(1007, Rarity::Rare, 1);
         Game::Wait(slow - 0.2f);
         // Checks the full strength shortly before the end, so a slow that fades away gradually
         // would fail as well as one that ends early.
         EXPECT_FLOAT_EQ(SpeedShare(foe), Value(1007, Rarity::Rare, 0));
         Game::Wait(0.4f);
         EXPECT_FLOAT_EQ(SpeedShare(foe), 0);
     }},
    {"Unique1007BurstsMayHitTwiceAsHard",
     {{1007, Rarity::Unique}},
     [](PerksBattle& battle) {
         HoldHero();
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{3, 0});
         Game::Wait(0.2f);
         auto& blows = battle.BlowsOf(Hero());
         const float attack = Attack();
         Hero()->Observer().Emit(CharacterEvent::Attack, UnitPtr(foe));
         WeaponServiceInGame::OnPassive();
         Game::Wait(0.5f);
         const auto bursts = BlowsOn(blows, foe, AttackType::BasicAttack);
         ASSERT_FALSE(bursts.empty());
         // Twice the weapon's own share: at 0.6 and 50 attack, the burst records 60 where a plain
         // one records 30. The chance is fixed at 1, so the first burst must already be doubled.
         EXPECT_FLOAT_EQ(bursts[0], 2 * WeaponValue(1007, false, 0) * attack);
     },
     {{1007, Rarity::Unique, 0, 1}}},
    {"Divine1007SlowsLastLonger",
     {{1007, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), foe));
         const float slow = Value(1007, Rarity::Rare, 1), bonus = Value(1007, Rarity::Divine, 0);
         Game::Wait(slow + bonus / 2);
         // At this moment the Rare duration alone has run out, so a slow that still holds proves
         // the bonus; its strength must not have changed.
         EXPECT_FLOAT_EQ(SpeedShare(foe), Value(1007, Rarity::Rare, 0));
         Game::Wait(bonus);
         EXPECT_FLOAT_EQ(SpeedShare(foe), 0);
     }},

    // 1009, the sun prism.
    {"Rare1009TheAuraSlowsThoseAroundTheTarget",
     {{1009, Rarity::Rare}},
     [](PerksBattle&) {
         const CharacterPtr target = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         // The aura is centred on the foe that was hit. This one stands a unit from it, and the
         // next a unit beyond the radius, which is the tier's second value.
         const CharacterPtr beside = ItemPerks::Foe(target->Position() + engine::Vec2{1, 0});
         const CharacterPtr outside =
             ItemPerks::Foe(target->Position() + engine::Vec2{Value(1009, Rarity::Rare, 1) + 1, 0});
         Game::Step(2);
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), target));
         Game::Wait(0.2f);
         EXPECT_FLOAT_EQ(SpeedShare(beside), Value(1009, Rarity::Rare, 0));
         EXPECT_FLOAT_EQ(SpeedShare(outside), 0);
     }},
    {"Unique1009TheAuraBurnsByNight",
     {{1009, Rarity::Unique}},
     [](PerksBattle&) {
         const CharacterPtr target = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         const CharacterPtr beside = ItemPerks::Foe(Hero()->Position() + engine::Vec2{16, 0});
         Game::Step(2);
         const float attack = Attack();
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), target));
         Game::Wait(0.2f);
         // Taken once the aura is up, so that health lost before the measured second does not
         // count as burn.
         const float before = ItemPerks::Lost(beside);
         Game::Wait(1.0f);
         // Two ticks of the burn, at half a second each.
         EXPECT_NEAR(ItemPerks::Lost(beside) - before, 2 * Value(1009, Rarity::Unique, 0) * attack, 0.25f);
         // Its timer ends with the tier.
         PerkInGamePlayService::RemovePerks();
         // Read after the removal: what the foe loses from here on would come from a timer that
         // outlived its tier.
         const float removed = ItemPerks::Lost(beside);
         Game::Wait(1.0f);
         EXPECT_FLOAT_EQ(ItemPerks::Lost(beside), removed);
     }},
    {"Divine1009AKillInTheAuraStunsAllInIt",
     {{1009, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr target = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         const CharacterPtr beside = ItemPerks::Foe(Hero()->Position() + engine::Vec2{16, 0});
         Game::Step(2);
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), target));
         Game::Wait(0.2f);
         // The target has to be dead before the second hit is announced. That hit names a slain
         // defender inside the aura, which is what makes it a kill; the first one merely laid the
         // aura.
         BattleManager::TakeDamageRaw(1e7f, target->UniqueId());
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), target));
         EXPECT_TRUE(EffectInGameService::IsCC(*beside));
         Game::Wait(Value(1009, Rarity::Divine, 0) + 0.2f);
         EXPECT_FALSE(EffectInGameService::IsCC(*beside));
     }},

    // 1013, the quake hammer.
    {"Rare1013SmashesStun",
     {{1013, Rarity::Rare}},
     [](PerksBattle&) {
         HoldHero();
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{1.5f, 0});
         Game::Wait(0.2f);
         Hero()->Observer().Emit(CharacterEvent::Attack, UnitPtr(foe));
         WeaponServiceInGame::OnPassive();
         Game::Wait(0.2f);
         EXPECT_TRUE(EffectInGameService::IsCC(*foe));
         // The swing is already 0.2 seconds old, so the full stun time from here ends past any
         // stun that began within that time.
         Game::Wait(Value(1013, Rarity::Rare, 1));
         EXPECT_FALSE(EffectInGameService::IsCC(*foe));
     },
     {{1013, Rarity::Rare, 0, 1}}},
    {"Unique1013ACastQuickensTheHeroAndEachFallShortensTheCountdown",
     {{1013, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(hero, RPGStatType::AttackSpeed), 0);
         const ProgressThread cooldown = Cast();
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::AttackSpeed),
                     Value(1013, Rarity::Unique, 0) * ItemPerks::Base(hero, RPGStatType::AttackSpeed), 1e-4f);
         Game::Step(1);
         const float before = cooldown.GetTimeRemaining();
         // The damage is given no attacker, so the fall counts although the hero did not cause it.
         BattleManager::TakeDamageRaw(1e7f, foe->UniqueId());
         Game::Step(2);
         // A fall takes the tier's second value off the countdown, and the two frames take their
         // own 2/120 second.
         EXPECT_NEAR(before - cooldown.GetTimeRemaining(), Value(1013, Rarity::Unique, 1) + 2 / 120.f, 1e-3f);
     }},
    {"Divine1013HitsDrawTheirWeightedBonus",
     {{1013, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         const DamagePtr hit = HitOn(Hero(), foe);
         Hero()->Observer().Emit(Common::PreAttack, hit);
         // The tier answers by writing into the shared record during the emission, so the bonus is
         // read from the same hit afterwards. Weights and bonuses alternate in the values: with
         // the weights fixed at 1, 0 and 0, the draw must give the bonus that follows the first
         // weight.
         EXPECT_FLOAT_EQ(hit->totalPercentDamageStatMod, Value(1013, Rarity::Divine, 1));
         const DamagePtr other = HitOn(Hero(), foe, AttackType::Other);
         Hero()->Observer().Emit(Common::PreAttack, other);
         EXPECT_FLOAT_EQ(other->totalPercentDamageStatMod, 0);
     },
     // Only the first bonus may be drawn, so that a + c + e is still 1.
     {{1013, Rarity::Divine, 0, 1}, {1013, Rarity::Divine, 2, 0}, {1013, Rarity::Divine, 4, 0}}},

};

// The generator returns the row's name unchanged, so a failing test names its tier directly.
INSTANTIATE_TEST_SUITE_P(Weapons, WeaponPerkTier, testing::ValuesIn(Tiers),
                         [](const testing::TestParamInfo<TierCase>& info) { return std::string(info.param.name); });

/// Every Rare, Unique and Divine tier of the ten weapons has its row above.
TEST(WeaponPerkTable, HasARowForEachTier) {
    // Matches by the start of the row's name, so it proves that a row exists and not what the row
    // checks. A new weapon must be added to this list as well. Epic and Legendary are not asked
    // for, as StatBonus covers them.
    const std::vector<std::string> missing =
        TiersWithoutARow(Tiers, {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1009, 1013});
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

/// The item screen shows each value once, in the perk colour, and a slow without its minus sign.
TEST_F(ItemPerks, ATiersTextShowsItsOwnValues) {
    Game::Boot();
    const ItemPerkConfig& unique = *ItemService::GetItemConfig(1003)->GetItemPerkConfig(Rarity::Unique);
    const std::string text = unique.GetLocalize(1003);
    // The configured slow is a negative fraction, so -0.3 must appear as 30 followed by a percent
    // sign outside the colour.
    EXPECT_NE(text.find("<color=#43A926>30</color>%"), std::string::npos) << text;
    // A colour opened directly inside another would mean that a value had been wrapped twice.
    EXPECT_EQ(text.find("<color=#43A926><color"), std::string::npos) << text;
    // Searches the whole text, so a hyphen anywhere in the wording would fail it too, not just a
    // sign before the value.
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
}

} // namespace
} // namespace test
