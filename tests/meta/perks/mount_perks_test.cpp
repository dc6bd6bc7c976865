/*
 * Checks what the mount items 3000 to 3013 do for the hero who wears them. Most checks are entries
 * of one table: each names the items worn, a check run in a live battle and, where needed,
 * overridden perk values and a step that prepares the stage. Expected numbers are mostly read from
 * the perks' own values through Value and BaseShare, so that a change of balance does not break
 * them. The checks act by emitting the battle's events by hand and letting game time pass, then
 * read stat shares, effects and health. The tests after the table drive day and night themselves,
 * because they look at what a perk carries from one to the other.
 */
#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/core/effects/effect_kinds.h"
#include "battle/enemies/enemy_data_container.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "core/objects/pool_service.h"
#include "engine/path/paths.h"
#include "engine/scene/scene.h"
#include "meta/perks/mosquito_move.h"
#include "meta/perks/mount_perks.h"
#include "meta/perks/perk_cases.h"
#include "meta/perks/perk_helpers.h"

namespace test {
namespace {

using namespace UnitEventName;

class MountPerkTier : public PerksBattle, public testing::WithParamInterface<TierCase> {};

/// A foe that can be slowed: it keeps a speed, though it does not walk.
CharacterPtr Walker(engine::Vec2 at) {
    // The base value is set before the modifiers are refreshed, so that the refresh already works
    // from a speed of 2. Checks that use this foe have to count with that 2.
    const CharacterPtr foe = PerksBattle::Foe(at);
    foe->Stats().GetStat(RPGStatType::MoveSpeed)->SetStatBaseValue(2);
    foe->Stats().UpdateStatModifiers();
    return foe;
}

/// Every stat of the shield mounts' shields, life steal and Attack acts alike on both items.
TierCase ShieldEndGivesLifeSteal(const char* name, int itemId) {
    // The event that ends a shield is emitted directly, so no cooldown has to pass and no shield
    // has to be up. The first expectation shows that the life steal comes from the event and was
    // not there before. The lambda captures nothing: the item matters only for what is worn, so
    // one check serves both mounts.
    return {name, {{itemId, Rarity::Divine}}, [](PerksBattle&) {
                const UnitPtr& hero = PerksBattle::Hero();
                EXPECT_FALSE(hero->Effects().Has(EffectID::LifeSteal));
                hero->Observer().Emit(EffectEvent::RemoveInvincibleShield);
                EXPECT_TRUE(hero->Effects().Has(EffectID::LifeSteal));
            }};
}

/// The stage's first tower raised by day, with the hero beside it.
void RaiseTower() {
    // The offset from the tower is only a wish, since that point may be blocked; NearestWalkable
    // turns it into a place where the hero can stand.
    const BuildingPtr tower = BuildingService::GetBuildings(BuildingId::Tower).at(0);
    tower->Observer().Emit(BuildingEvent::Upgrade);
    tower->Observer().Emit(BuildingEvent::UpdateView);
    PerksBattle::Hero()->GetUnit().Owner().SetPosition(
        engine::Paths::NearestWalkable(tower->Position() + engine::Vec2{2, -1}));
}

// The scene is searched anew at each call, so a count taken after a wait no longer holds
// mosquitoes that have left.
std::vector<engine::Ref<MosquitoMove>> Swarm() {
    return engine::Scene::FindAll<MosquitoMove>();
}

// The fixture itself goes to Play along with the entry, so that a check can ask the running battle
// for what it recorded, as the charge check does with BlowsOf.
TEST_P(MountPerkTier, DoesWhatItsTextSays) {
    Play(*this, GetParam(), true);
}

// An entry holds a name, the worn items with their rarity, the check, then optionally overrides as
// item, rarity, value index and new value, and a function that prepares the stage. A worn rarity
// brings the tiers below it as well: the first entry wears Legendary and still expects the Epic
// speed, and later checks read Rare values under a Divine item.
const TierCase Tiers[] = {
    {"TheMountsEpicAndLegendaryTiersAddSpeedAndDodge",
     {{3000, Rarity::Legendary}},
     [](PerksBattle&) {
         EXPECT_NEAR(Share(RPGStatType::MoveSpeed), Value(3000, Rarity::Epic, 0), 1e-5f);
         EXPECT_NEAR(Share(RPGStatType::Dodge), Value(3000, Rarity::Legendary, 0), 1e-5f);
     }},
    // 3000.
    {"EveryHitLandedHastesTheRiderAndAnotherWithinTheHasteDoesNotLengthenIt",
     {{3000, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         // The hits are emitted by hand, so the foe need not be within the hero's reach.
         const CharacterPtr foe = PerksBattle::Foe(hero->Position() + engine::Vec2{15, 0});
         const float duration = Value(3000, Rarity::Rare, 1);
         hero->Observer().Emit(Common::AttackTarget, HitOn(hero, foe));
         EXPECT_TRUE(hero->Effects().Has(EffectID::Haste));
         Game::Wait(duration / 2);
         // The second hit lands halfway through the haste, and the check comes 0.1 after the first
         // haste should end. With a duration of 2, the hits are at 0 and 1 and the check at 2.1; a
         // haste restarted by the second hit would last until 3.
         hero->Observer().Emit(Common::AttackTarget, HitOn(hero, foe));
         Game::Wait(duration / 2 + 0.1f);
         EXPECT_FALSE(hero->Effects().Has(EffectID::Haste));
     }},
    {"WhoeverStrikesTheRiderIsSlowedAndRawDamageSlowsNobody",
     {{3000, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const CharacterPtr foe = Walker(hero->Position() + engine::Vec2{1, 0});
         Game::Step(2);
         // Raw damage has no attacker, so the perk gets a null one here and has to cope with it
         // without slowing anybody.
         hero->Observer().Emit(Common::TakeDamageSuccess, HitOn(nullptr, hero));
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(foe, RPGStatType::MoveSpeed), 0);
         hero->Observer().Emit(Common::TakeDamageSuccess, HitOn(foe, hero));
         // The slow is a share of the base speed, and the factor 2 is the base that Walker sets.
         EXPECT_NEAR(PerksBattle::PerkShare(foe, RPGStatType::MoveSpeed), Value(3000, Rarity::Unique, 0) * 2, 1e-4f);
         Game::Wait(Value(3000, Rarity::Unique, 1) + 0.1f);
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(foe, RPGStatType::MoveSpeed), 0);
     }},
    {"EveryKillOfANightRaisesAttackUpToTheCap",
     {{3000, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const float step = Value(3000, Rarity::Divine, 0), cap = Value(3000, Rarity::Divine, 1);
         const float base = PerksBattle::Base(hero, RPGStatType::Attack);
         // A hit that does not kill must add nothing, though it arrives by the same event as the
         // kills below.
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, PerksBattle::Foe(hero->Position())));
         EXPECT_NEAR(Share(RPGStatType::Attack), 0, 1e-3f);
         for (int kill = 1; kill <= 4; ++kill)
             hero->Observer().Emit(Common::BasicAttackTrigger, KillOf(hero));
         // Each kill adds one step, as a share of base attack, until the cap. With a step of 0.05
         // and a cap of 0.3, four kills give 0.2 of the base; the 24 kills reached further down
         // would give 1.2 and are held at 0.3. The min keeps the line true even if four steps
         // already pass the cap.
         EXPECT_NEAR(Share(RPGStatType::Attack), std::min(cap, 4 * step) * base, 1e-3f);
         for (int kill = 0; kill < 20; ++kill)
             hero->Observer().Emit(Common::BasicAttackTrigger, KillOf(hero));
         EXPECT_NEAR(Share(RPGStatType::Attack), cap * base, 1e-3f);
     }},
    // 3001.
    {"ACertainChargeStunsAndStrikesTheTarget",
     {{3001, Rarity::Rare}},
     [](PerksBattle& battle) {
         // The entry overrides value 0, the chance, with 1, so the charge does not depend on a
         // roll.
         const UnitPtr& hero = PerksBattle::Hero();
         const CharacterPtr foe = PerksBattle::Foe(hero->Position() + engine::Vec2{1, 0});
         Game::Wait(0.6f);
         // The blows are held by reference, so those recorded after the hit are seen by the
         // polling below. The strike may land some frames after the hit that sets it off, hence
         // the polling instead of a check at once.
         auto& blows = battle.BlowsOf(hero);
         const float attack = Attack();
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, foe));
         ASSERT_TRUE(Game::StepUntil([&] { return !BlowsOn(blows, foe, AttackType::Other).empty(); }, 1));
         EXPECT_FLOAT_EQ(BlowsOn(blows, foe, AttackType::Other)[0], Value(3001, Rarity::Rare, 1) * attack);
         EXPECT_TRUE(EffectInGameService::IsCC(*foe));
     },
     {{3001, Rarity::Rare, 0, 1}}},
    {"TheHasteHoldsWhileTheRiderIsHealthy",
     {{3001, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         EXPECT_TRUE(hero->Effects().Has(EffectID::Haste));
         const float threshold = Value(3001, Rarity::Unique, 1);
         // The wound leaves nine tenths of the threshold. With a threshold of 0.5 the hero loses
         // 0.55 of the maximum and keeps 0.45, just below it, without dying.
         hero->HealthChange(-hero->MaxHealth() * (1 - threshold * 0.9f));
         EXPECT_FALSE(hero->Effects().Has(EffectID::Haste));
         hero->ResetHealth();
         // The haste is looked for after a change made through HealthChange, the same way by which
         // the wound took it.
         hero->HealthChange(1);
         EXPECT_TRUE(hero->Effects().Has(EffectID::Haste));
     }},
    // Without telling a bonus of 0, the strike would keep the chance of the last wound once the rider is healed.
    {"LostHealthRaisesTheChanceAndAFullHealTakesItBack",
     {{3001, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         // The list is declared before the lifetime, so the lifetime ends first and the listener,
         // which writes to the list by reference, does not outlive it.
         std::vector<float> told;
         const engine::Lifetime hearing;
         hero->Observer().Listen(PerkEvent::Perk3001DivineActive, &hearing,
                                 [&](float bonus) { told.push_back(bonus); });
         hero->HealthChange(-hero->MaxHealth() * 0.4f);
         ASSERT_FALSE(told.empty());
         // The bonus grows in proportion to the health lost, without rounding to whole steps. With
         // 1000 maximum health, 400 are lost; for values 2 and 0.5 that gives 400 / 100 / 2 * 0.5
         // = 1.
         EXPECT_NEAR(told.back(),
                     hero->MaxHealth() * 0.4f / 100 / Value(3001, Rarity::Divine, 0) * Value(3001, Rarity::Divine, 1),
                     1e-4f);
         hero->HealthChange(hero->MaxHealth());
         EXPECT_FLOAT_EQ(told.back(), 0);
     }},
    // 3002.
    {"GrassGrowsUnderTheMostWoundedAndHealsAllInIt",
     {{3002, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         // The last argument is the share of health a troop is left with, so this one is the most
         // wounded and draws the grass. The other stands 0.4 beside it, close enough to be healed
         // by the same patch.
         const CharacterPtr badly = Troop(hero->Position() + engine::Vec2{0, -1}, 0.3f);
         const CharacterPtr lightly = Troop(hero->Position() + engine::Vec2{0.4f, -1}, 0.6f);
         const float interval = Value(3002, Rarity::Rare, 0), healing = Value(3002, Rarity::Rare, 3);
         // The extra second lets the grass grow before health is noted, so the two seconds
         // measured next lie wholly within the healing. With a healing of 0.05 and 200 maximum
         // health, each troop should gain 2 * 0.05 * 200 = 20.
         Game::Wait(interval + 1);
         const float badlyBefore = badly->CurrentHealth(), lightlyBefore = lightly->CurrentHealth();
         Game::Wait(2);
         // Two seconds in the grass.
         EXPECT_NEAR(badly->CurrentHealth() - badlyBefore, 2 * healing * badly->MaxHealth(), 1);
         EXPECT_NEAR(lightly->CurrentHealth() - lightlyBefore, 2 * healing * lightly->MaxHealth(), 1);
     }},
    {"TheGrassGrowsForNoneBeyondTheSweep",
     {{3002, Rarity::Rare}},
     [](PerksBattle&) {
         const CharacterPtr far = Troop(PerksBattle::Hero()->Position() + engine::Vec2{0, -12}, 0.3f);
         const float health = far->CurrentHealth();
         // This waits as long as the check above needs to see healing, so unchanged health means
         // that no grass came, not that it is still to come.
         Game::Wait(Value(3002, Rarity::Rare, 0) + 3);
         EXPECT_FLOAT_EQ(far->CurrentHealth(), health);
     }},
    {"TheGrassHealsMoreWithTheDivineTier",
     {{3002, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const CharacterPtr troop = Troop(hero->Position() + engine::Vec2{0, -1}, 0.3f);
         // The Divine tier only strengthens the healing; when the grass comes is still set by the
         // Rare interval.
         Game::Wait(Value(3002, Rarity::Rare, 0) + 1);
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(troop, RPGStatType::HpHealAllSource), Value(3002, Rarity::Divine, 0));
         // Night end takes the grass and its grants.
         BattleBus().Emit(Battle::FinishNight);
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(troop, RPGStatType::HpHealAllSource), 0);
     }},
    // 3003 and 3004.
    {"AttackHoldsWhileTheRiderIsHealthy",
     {{3003, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const float bonus = BaseShare(3003, Rarity::Rare, 0, RPGStatType::Attack);
         EXPECT_NEAR(Share(RPGStatType::Attack), bonus, 1e-3f);
         // As with the haste of 3001, the wound ends at nine tenths of the threshold, so the bonus
         // must go.
         hero->HealthChange(-hero->MaxHealth() * (1 - Value(3003, Rarity::Rare, 1) * 0.9f));
         EXPECT_NEAR(Share(RPGStatType::Attack), 0, 1e-3f);
         hero->HealthChange(hero->MaxHealth());
         EXPECT_NEAR(Share(RPGStatType::Attack), bonus, 1e-3f);
     }},
    {"AShieldComesAfterTheCooldownAndAgainAfterItEnds",
     {{3003, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const float cooldown = Value(3003, Rarity::Unique, 0), grace = Value(3003, Rarity::Unique, 1);
         // The two waits enclose the moment the shield comes: none half a second before the
         // cooldown is over, one 0.1 after it.
         Game::Wait(cooldown - 0.5f);
         EXPECT_FALSE(hero->Effects().Has(EffectID::InvincibleShield));
         Game::Wait(0.6f);
         ASSERT_TRUE(hero->Effects().Has(EffectID::InvincibleShield));
         const float health = hero->CurrentHealth();
         BattleManager::TakeDamageRaw(10, hero->UniqueId());
         EXPECT_FLOAT_EQ(hero->CurrentHealth(), health);
         // The blocked blow does not end the shield at once; it is gone when the grace has passed.
         Game::Wait(grace + 0.1f);
         EXPECT_FALSE(hero->Effects().Has(EffectID::InvincibleShield));
         // The grace ran out about 0.1 before this wait begins, so waiting the bare cooldown still
         // reaches a little past the next shield's time.
         Game::Wait(cooldown);
         EXPECT_TRUE(hero->Effects().Has(EffectID::InvincibleShield));
     }},
    ShieldEndGivesLifeSteal("AnEndedShieldGivesLifeSteal", 3003),
    ShieldEndGivesLifeSteal("TheBearsEndedShieldGivesLifeStealByTheSameEvent", 3004),
    // 3005.
    {"SoulDrainsHurtThoseInThemAndCountAmongTheFigures",
     {{3005, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         // The foe is put at the hero's feet, not at its position, because that is where the
         // drains lie.
         const CharacterPtr foe = PerksBattle::Foe(PerkHelpers::Feet(*hero));
         Game::Wait(Value(3005, Rarity::Rare, 6) + Value(3005, Rarity::Rare, 3) + 0.1f);
         EXPECT_GT(PerksBattle::Lost(foe), 0);
         EXPECT_GT(PerkStatistic(3005), 0);
     }},
    {"TheCastsBonusLastsUntilItsLastDrainRunsOut",
     {{3005, Rarity::Unique}},
     [](PerksBattle&) {
         const float bonus = BaseShare(3005, Rarity::Unique, 0, RPGStatType::Attack);
         EXPECT_NEAR(Share(RPGStatType::Attack), bonus, 1e-3f);
         const float cast = Value(3005, Rarity::Rare, 5), drain = Value(3005, Rarity::Rare, 1);
         // The bonus is checked half a second before and half a second after the last drain's end.
         // With a cast of 3 and a drain of 4, that is at 6.5 and 7.5; a bonus that ended with the
         // cast would already fail the first check.
         Game::Wait(cast + drain - 0.5f);
         EXPECT_NEAR(Share(RPGStatType::Attack), bonus, 1e-3f);
         Game::Wait(1);
         EXPECT_NEAR(Share(RPGStatType::Attack), 0, 1e-3f);
     }},
    // 3006.
    {"TheTowerNearestTheRiderAttacksFaster",
     {{3006, Rarity::Rare}},
     [](PerksBattle&) {
         // RaiseTower, the entry's last member, has raised this tower and put the hero next to it.
         const BuildingPtr tower = BuildingService::GetBuildings(BuildingId::Tower).at(0);
         Game::Wait(Value(3006, Rarity::Rare, 1) + 0.3f);
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(tower, RPGStatType::ReductionAttackCooldown),
                         Value(3006, Rarity::Rare, 0));
     },
     {},
     RaiseTower},
    {"ABuildingsFallRaisesAttackForAWhile",
     {{3006, Rarity::Unique}},
     [](PerksBattle&) {
         // The perk acts on the event alone, so the castle can stand in for a fallen building
         // without being damaged.
         BattleBus().Emit(Battle::BuildingDie, BattleManager::MainBuilding());
         EXPECT_NEAR(Share(RPGStatType::Attack), BaseShare(3006, Rarity::Unique, 0, RPGStatType::Attack), 1e-3f);
         Game::Wait(Value(3006, Rarity::Unique, 1) + 0.2f);
         EXPECT_NEAR(Share(RPGStatType::Attack), 0, 1e-3f);
     }},
    {"WithNoTowerStandingTheHeroAndTheCastleAttackFaster",
     {{3006, Rarity::Divine}},
     [](PerksBattle&) {
         // This entry has no preparing step, so no tower has been raised yet and the bonus is
         // there from the start.
         const float bonus = Value(3006, Rarity::Divine, 0);
         EXPECT_FLOAT_EQ(Share(RPGStatType::AttackSpeed), bonus);
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(BattleManager::MainBuilding(), RPGStatType::ReductionAttackCooldown),
                         bonus);
         RaiseTower();
         // A building falls while a tower stands: the perk must then find the tower and drop the
         // bonus.
         BattleBus().Emit(Battle::BuildingDie, BattleManager::MainBuilding());
         EXPECT_FLOAT_EQ(Share(RPGStatType::AttackSpeed), 0);
     }},
    // 3007.
    {"AHitTakenLowDownHealsBackWithTheLostShareOnTop",
     {{3007, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         // A quarter of the health is left, so the lost share is 0.75 and a hit of 10 heals 10 +
         // 0.75 * 10 = 17.5. The emitted event takes no health itself, so the whole heal shows as
         // a gain. Value 0 of the Rare tier, overridden with 1, makes the heal certain.
         Hurt(0.75f);
         const float health = hero->CurrentHealth();
         hero->Observer().Emit(Common::TakeDamageSuccess, HitOn(nullptr, hero, AttackType::Other, 10));
         EXPECT_NEAR(hero->CurrentHealth() - health, 10 + (1 - 0.25f) * 10, 0.05f);
     },
     {{3007, Rarity::Rare, 0, 1}}},
    // 3011.
    {"TwoAndAHalfMosquitoesAreThreeAndTheyBiteWhatComesNear",
     {{3011, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         EXPECT_EQ(Swarm().size(), 3u);
         const CharacterPtr foe = PerksBattle::Foe(hero->Position() + engine::Vec2{2, 0});
         // This wait and the one below add up to value 2, the swarm's time, plus 0.2. With value 4
         // at 3 and value 2 at 10, the first is 5 and the second 5.2.
         Game::Wait(Value(3011, Rarity::Rare, 4) + 2);
         EXPECT_GT(PerksBattle::Lost(foe), 0);
         EXPECT_GT(PerkStatistic(3011), 0);
         // The swarm leaves after its time, before the next comes.
         Game::Wait(Value(3011, Rarity::Rare, 2) - Value(3011, Rarity::Rare, 4) - 2 + 0.2f);
         EXPECT_TRUE(Swarm().empty());
     },
     {{3011, Rarity::Rare, 1, 2.5f}}},
    {"TheDivineSwarmIsLarger",
     {{3011, Rarity::Divine}},
     [](PerksBattle&) {
         // The cast drops a fraction, whereas the perk makes three mosquitoes of 2.5, so this
         // expectation relies on the two counts adding up to a whole number.
         EXPECT_EQ(Swarm().size(),
                   static_cast<std::size_t>(Value(3011, Rarity::Rare, 1) + Value(3011, Rarity::Divine, 1)));
     }},
    {"EveryEnemyDeathRaisesAttackAndHeals",
     {{3011, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         // The hero is wounded first, since healing would not show at full health.
         Hurt();
         // Attack is noted before the deaths because each of them raises it. The heals can
         // therefore only be larger than this figure gives, which is why the last check asks for a
         // minimum: with a value of 0.1 and 100 attack, more than 29.7.
         const float health = hero->CurrentHealth(), attack = Attack();
         for (int death = 0; death < 3; ++death)
             BattleBus().Emit(Battle::EnemyDie, UnitPtr(PerksBattle::Foe(hero->Position() + engine::Vec2{20, 0})));
         EXPECT_NEAR(Share(RPGStatType::Attack), BaseShare(3011, Rarity::Unique, 0, RPGStatType::Attack) * 3, 1e-3f);
         EXPECT_GT(hero->CurrentHealth() - health, Value(3011, Rarity::Divine, 2) * attack * 3 * 0.99f);
     }},
    // 3013.
    {"DodgeGrowsWithSpeedUpToItsCap",
     {{3013, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         // The dodge is worked out again once a second, so a little over a second is waited.
         Game::Wait(1.1f);
         // Only the part that comes from speed is capped; the flat part is added on top. With 0.02
         // per point of speed, a speed of 5 and a cap of 0.08, the speed part is 0.08 and not 0.1.
         const float speedPart = std::min(Value(3013, Rarity::Rare, 2),
                                          Value(3013, Rarity::Rare, 1) * hero->GetStat(RPGStatType::MoveSpeed));
         EXPECT_NEAR(Share(RPGStatType::Dodge), Value(3013, Rarity::Rare, 0) + speedPart, 1e-4f);
     }},
    {"DodgesStackAttackAndKeepTheirStacksAfterTheBonusLapses",
     {{3013, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const float step = BaseShare(3013, Rarity::Unique, 0, RPGStatType::Attack);
         // These are the stacks expected after each dodge. The overridden limit of 2.5 leaves room
         // for two whole stacks, so the third dodge adds nothing.
         for (const int stacks : {1, 2, 2}) {
             hero->Observer().Emit(CharacterEvent::Dodge);
             EXPECT_NEAR(Share(RPGStatType::Attack), stacks * step, 1e-3f);
         }
         Game::Wait(Value(3013, Rarity::Unique, 1) + 0.2f);
         EXPECT_NEAR(Share(RPGStatType::Attack), 0, 1e-3f);
         // One dodge after the lapse brings back both stacks; had they been lost with the bonus,
         // only one step would show.
         hero->Observer().Emit(CharacterEvent::Dodge);
         EXPECT_NEAR(Share(RPGStatType::Attack), 2 * step, 1e-3f);
     },
     {{3013, Rarity::Unique, 2, 2.5f}}},
    {"ACleanseFreesTheRiderAndSpeedsItUp",
     {{3013, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const EffectPtr stun = EffectFactory::Get(EffectID::Stun);
         // The stun would last far beyond the wait below, so only the cleanse can have ended it.
         stun->SetDuration(60);
         EffectInGameService::AddEffect(stun, hero);
         ASSERT_TRUE(EffectInGameService::IsCC(*hero));
         Game::Wait(Value(3013, Rarity::Divine, 0) + 0.1f);
         EXPECT_FALSE(EffectInGameService::IsCC(*hero));
         // Two tiers add up here: the Epic value counts as a flat amount of speed, the Divine one
         // as a share of the base.
         EXPECT_NEAR(Share(RPGStatType::MoveSpeed),
                     Value(3013, Rarity::Epic, 0) + BaseShare(3013, Rarity::Divine, 1, RPGStatType::MoveSpeed), 1e-3f);
     }},
};

// The entry's name becomes part of the test's name, so it must be unique in the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Mounts, MountPerkTier, testing::ValuesIn(Tiers),
                         [](const testing::TestParamInfo<TierCase>& info) { return std::string(info.param.name); });

using MountPerks = PerksBattle;

/// A unit that stood in a soul drain as the night ended is not drained from afar in the next night, and is slowed
/// again when it steps into the next drain. Kept on the lists, it would be the one and not the other: a drain that
/// runs out under a unit does not tell that the unit has left.
TEST_F(MountPerks, TheDrainedAreForgottenWithTheNight) {
    StartWearing({{3005, Rarity::Divine}}, true);
    BeginNight();
    Game::Step(6);
    const UnitPtr& hero = Hero();
    const CharacterPtr foe = Foe(PerkHelpers::Feet(*hero));
    // Long enough for a drain to lie under the foe and slow it; without this the rest of the test
    // would prove nothing.
    Game::Wait(Values(3005, Rarity::Rare)[6] + 0.3f);
    ASSERT_TRUE(EffectInGameService::IsSlow(*foe));
    BattleBus().Emit(Battle::FinishNight);
    // The drains run out under it, which tells nobody that it has left them.
    Game::Wait(Values(3005, Rarity::Rare)[1] + Values(3005, Rarity::Divine)[0] + 0.5f);
    // Out of every drain, and out of the castle's reach.
    const engine::Vec2 away = (hero->Position() - BattleManager::MainBuilding()->Position()).Normalized();
    // The direction runs from the castle through the hero, so 8 units further along it take the
    // foe away from both at once.
    foe->GetUnit().Owner().SetPosition(hero->Position() + away * 8);
    Game::Step(2);
    // The figure counts over the whole battle, so it is noted here and only its growth in the next
    // night would betray a drain from afar.
    const float drained = PerkStatistic(3005);
    BattleBus().Emit(Battle::StartNight);
    Game::Step(6);
    Game::Wait(Values(3005, Rarity::Rare)[3] + 0.1f);
    EXPECT_FLOAT_EQ(PerkStatistic(3005), drained);
    // Back in the drains, the foe has to be slowed like a newcomer. One still listed as inside
    // would be passed over.
    foe->GetUnit().Owner().SetPosition(PerkHelpers::Feet(*hero));
    Game::Wait(Values(3005, Rarity::Rare)[6] + 0.3f);
    EXPECT_TRUE(EffectInGameService::IsSlow(*foe));
}

/// The hero's stats are rebuilt at the end of every day and night; the flat Dodge comes back with the next second.
TEST_F(MountPerks, TheFlatDodgeOutlastsTheRebuildOfTheHerosStats) {
    StartWearing({{3013, Rarity::Rare}});
    BeginNight();
    WinNight();
    Game::Wait(1.1f);
    // The speed is read after the rebuild, as the dodge is worked out from the rebuilt stats too.
    const float speedPart = std::min(Values(3013, Rarity::Rare)[2],
                                     Values(3013, Rarity::Rare)[1] * Hero()->GetStat(RPGStatType::MoveSpeed));
    EXPECT_NEAR(PerkShare(Hero(), RPGStatType::Dodge), Values(3013, Rarity::Rare)[0] + speedPart, 1e-4f);
}

/// A shield that ends once the night is over waits for no cooldown by day: the next night's shield still comes on
/// time, and by day none is given.
TEST_F(MountPerks, AShieldThatEndsByDayLeavesTheNextNightsShieldOnTime) {
    StartWearing({{3003, Rarity::Unique}});
    BeginNight();
    WinNight();
    const UnitPtr& hero = Hero();
    const float cooldown = Values(3003, Rarity::Unique)[0];
    hero->Observer().Emit(EffectEvent::RemoveInvincibleShield);
    // Longer than a full cooldown, so a shield wrongly given by day would have come by now.
    Game::Wait(cooldown + 0.5f);
    EXPECT_FALSE(hero->Effects().Has(EffectID::InvincibleShield));
    BeginNight();
    Game::Step(6);
    // The cooldown is counted from nightfall, with a few frames before it for the hero to be back
    // in the fight.
    Game::Wait(cooldown + 0.1f);
    EXPECT_TRUE(hero->Effects().Has(EffectID::InvincibleShield));
}

/// Nor does such a shield start a cooldown that runs on into the next night: had it done so, the shield would come a
/// few frames after nightfall, as soon as the hero is back in the fight, and not a full cooldown later.
TEST_F(MountPerks, AShieldThatEndsByDayStartsNoCooldown) {
    StartWearing({{3003, Rarity::Unique}});
    BeginNight();
    WinNight();
    const UnitPtr& hero = Hero();
    hero->Observer().Emit(EffectEvent::RemoveInvincibleShield);
    // A cooldown wrongly started by the event would have two frames left at this point, and would
    // run out within the eight frames stepped after nightfall.
    Game::Wait(Values(3003, Rarity::Unique)[0] - 2 * engine::Time::RealDelta);
    BattleBus().Emit(Battle::StartNight);
    Game::Step(8);
    EXPECT_FALSE(hero->Effects().Has(EffectID::InvincibleShield));
}

/// Each target a mosquito is sent at is bitten once, and in the order they were given.
TEST_F(MountPerks, AMosquitoBitesEachOfItsTargetsOnceInTurn) {
    // Nothing is worn, so no perk sends a swarm of its own and the only mosquito is the one
    // spawned below.
    StartWearing({}, true);
    BeginNight();
    const UnitPtr& hero = Hero();
    const CharacterPtr first = Foe(hero->Position() + engine::Vec2{2, 0});
    const CharacterPtr second = Foe(hero->Position() + engine::Vec2{-2, 1});
    const engine::Ref<MosquitoMove> mosquito = PoolService::Spawn<MosquitoMove>(
        PerkRarityLogicBase::TemplateKey(3011, Rarity::Rare) + "_mosquito", {.position = hero->Position()});
    ASSERT_TRUE(mosquito);
    mosquito->SetRoot(&hero->UnitTransform(), 1);
    mosquito->Init();
    std::vector<UnitPtr> bitten;
    mosquito->SetAttackCallback([&bitten](const UnitPtr& target) { bitten.push_back(target); });
    // A second call adds a target behind the first and does not replace it.
    mosquito->SetTarget(first->Position(), first);
    mosquito->SetTarget(second->Position(), second);
    Game::Wait(6);
    // Comparing the whole list catches a wrong order, a missed target and a repeated bite alike.
    EXPECT_EQ(bitten, (std::vector<UnitPtr>{first, second}));
}

} // namespace
} // namespace test
