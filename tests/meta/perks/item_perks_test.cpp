/*
 * Puts items on a hero, starts a night in the running game and measures what their perks do. Each
 * row of the Tiers table names the items to wear, the config values to change and a check; the
 * PerkTier test boots when there are values to write, writes them, wears the items, begins the
 * night, steps six frames and hands itself to the check. The checks send battle events by hand or
 * let time pass, then compare health, recorded blows and perk stats with the config's own values,
 * so a retuned number moves both sides. The closing tests guard the table's coverage, an item's
 * text and the battle's damage figures.
 */
#include "battle/allies/weapons/weapon.h"
#include "battle/allies/weapons/weapon_service_in_game.h"
#include "battle/core/effects/effect_manager.h"
#include "battle/core/statistic_service.h"
#include "meta/perks/perk_cases.h"
#include "meta/perks/perk_events.h"
#include "meta/perks/perks_battle.h"
#include "ui/windows/battle_pause.h"

namespace test {
namespace {

using namespace duskhold;
using namespace UnitEventName;
using ItemPerks = PerksBattle;

// Joins the battle fixture with one table row as its parameter. The row's check receives the
// fixture as a PerksBattle&, so it can use what the fixture makes public and nothing that PerkTier
// might add.
class PerkTier : public PerksBattle, public testing::WithParamInterface<TierCase> {};

// The checks are lambdas at namespace scope, outside the fixture class, so this free function lets
// them say Hero() without qualifying it.
const UnitPtr& Hero() {
    return PerksBattle::Hero();
}

// Reads a weapon's own number, as opposed to a perk's, from its active or its passive rows. The
// item must have a config, since the pointer is dereferenced unchecked; a row past the end throws
// from at(). So WeaponValue(1007, false, 0) reads the first passive row of the wand.
float WeaponValue(int itemId, bool active, std::size_t row) {
    const ItemConfig& config = *ItemService::GetItemConfig(itemId);
    return active ? config.activeStatConfigs.at(row).activeValue : config.passiveStatConfigs.at(row).passiveValue;
}

// Changes the base alone and then has the modifiers worked out again, so that the next read
// reflects both the new base and whatever perks and effects are on the unit. SpeedShare depends on
// this order.
void SetBase(const UnitPtr& unit, RPGStatType type, float value) {
    unit->Stats().GetStat(type)->SetStatBaseValue(value);
    unit->Stats().UpdateStatModifiers();
}

/// Takes a unit's armour off, so that a raw hit on it lands at its own size.
void Bare(const UnitPtr& unit) {
    // Both resistances go to zero along with Defense because the cases deal both kinds of damage:
    // the bow's critical case sends RangedDamage and the frost lantern's sends MeleeDamage, each
    // expecting 100 to land as 100.
    for (const RPGStatType type : {RPGStatType::Defense, RPGStatType::MeleeResistance, RPGStatType::RangeResistance})
        SetBase(unit, type, 0);
}

/// A foe that stands still and takes raw damage at its own size.
CharacterPtr BareFoe(engine::Vec2 offset) {
    // The offset counts from where the hero stands at the time of the call, so {15, 0} puts the
    // foe 15 units to his side. ItemPerks::Foe takes a place in the world instead, which is why
    // its callers add the hero's position themselves.
    const CharacterPtr foe = PerksBattle::Foe(Hero()->Position() + offset);
    Bare(foe);
    return foe;
}

/// Strikes down the night's own enemies, so that what picks a random enemy picks `foe`.
void LeaveAlone(const UnitPtr& foe) {
    // The loop runs over a copy of the enemy list, since a death may take an enemy out of the list
    // itself while the loop is still going. The damage of 1e9 is a thousand times the million
    // health that the cases' foes stand at. Enemies that arrive after this call are not touched,
    // so call it once `foe` is in place.
    for (const CharacterPtr& enemy : std::vector(BattleManager::EnemyList()))
        if (enemy != foe)
            BattleManager::TakeDamageByPerk(enemy->UniqueId(), 1e9f);
}

/// What the unit's modifiers make of a move speed of 1 now, less 1: a slow of 30 per cent reads -0.3.
float SpeedShare(const UnitPtr& unit) {
    // The true base is read first so that it can be put back; no frame passes in between, so the
    // unit does not move at the borrowed speed. With a base of 3 and a slow of 30 per cent, the
    // base becomes 1, the value reads 0.7, the share is -0.3, and the base returns to 3. A unit
    // without modifiers gives 0.
    const float base = unit->Stats().GetStat(RPGStatType::MoveSpeed)->StatBaseValue();
    SetBase(unit, RPGStatType::MoveSpeed, 1);
    const float share = unit->Stats().Value(RPGStatType::MoveSpeed) - 1;
    SetBase(unit, RPGStatType::MoveSpeed, base);
    return share;
}

/// The hero stands and strikes no more, so that a case alone decides what his weapon does.
void HoldHero() {
    // The half second after the pause lets a strike already under way come to its end before the
    // case starts to record blows. The cases that use this then fire a single swing themselves
    // through WeaponServiceInGame::OnPassive.
    BattleBus().Emit(Battle::Paused);
    Game::Wait(0.5f);
}

/// Casts the hero's skill, and answers the timer of its cooldown as the skill button counts it down.
ProgressThread Cast() {
    // The listener writes into a local, so it is tied to `hearing`, which ends with this function;
    // a listener that outlived it would write through a dead reference. The success event has to
    // come during the Emit below. If the cast does not succeed, the caller gets a default
    // ProgressThread, which is why some cases assert that the countdown is running before they
    // measure it.
    ProgressThread cooldown;
    const engine::Lifetime hearing;
    Hero()->Observer().Listen(ActiveSkill::ActiveSkillSuccess, &hearing,
                              [&cooldown](const ProgressThreadActiveSkill& cast) { cooldown = cast.cooldownThread; });
    // The cast really happens, with all its effects: the dawn staff's case calls this for the
    // effect and drops the answer.
    Hero()->Observer().Emit(ActiveSkill::ActiveSkillStart);
    return cooldown;
}

/// What the fall of a troop beside `hurt` and `far` gives each of them, once its heal area has come and gone.
std::pair<float, float> HealsAroundAFall(const CharacterPtr& hurt, const CharacterPtr& far) {
    // The troop that falls stands half a unit beside `hurt`, so `far` is spared or healed purely
    // by its own distance from there. Both healths are read after the two frames and before the
    // fall, so each answer is a difference over the 2.5 seconds that follow. The pair keeps the
    // order of the arguments: `hurt` first, `far` second.
    const CharacterPtr falling = Troop(hurt->Position() + engine::Vec2{0.5f, 0});
    Game::Step(2);
    const float hurtBefore = hurt->CurrentHealth(), farBefore = far->CurrentHealth();
    // The largest loss a float can hold, so the troop falls whatever health it has.
    falling->HealthChange(-std::numeric_limits<float>::max());
    Game::Wait(2.5f);
    return {hurt->CurrentHealth() - hurtBefore, far->CurrentHealth() - farBefore};
}

/// The shots of one volley of a Divine artifact, counted by `landed` from one interval on.
template <class T>
int Volley(int itemId, engine::Event<T> landed, float flight) {
    // Waits for the interval, one second more and the time of flight. The interval, which is the
    // Rare tier's first value, must be longer than 1 + flight, or the second volley would start
    // inside the window: with a flight of 5 it has to exceed 6 seconds. The foe gives the shots
    // something to aim at. The listener counts into a local and ends with `counting` when the
    // function returns.
    BareFoe({5, 0});
    int shots = 0;
    const engine::Lifetime counting;
    Hero()->Observer().Listen(landed, &counting, [&shots] { ++shots; });
    // The first volley comes after one interval, the second after two.
    Game::Wait(Value(itemId, Rarity::Rare, 0) + 1 + flight);
    return shots;
}

// Runs one row. The order matters: changed values are in place before the items are worn, and the
// items are worn before the night begins, so the perks start the night with the numbers the row
// asks for.
TEST_P(PerkTier, DoesWhatItsTextSays) {
    if (!GetParam().settings.empty())
        Game::Boot();
    // Each setting overwrites one value of one tier, found by item, rarity and row. A row with
    // several settings may touch several tiers of the same item.
    for (const Setting& setting : GetParam().settings)
        SetValue(setting.itemId, setting.rarity, setting.row, setting.value);
    StartWearing(GetParam().items);
    BeginNight();
    // Six frames let the night get going before a check looks at it. Cases that begin a second
    // night repeat this step.
    Game::Step(6);
    GetParam().check(*this);
}

// A row holds its name, the items worn with their rarities, the check, and optionally the values
// to change first. A higher rarity brings the lower tiers along: the Divine sword's case expects
// the Rare tier's damage, and many Unique and Divine rows set a Rare value. Setting a chance to 1
// makes its outcome certain, so no case depends on luck. Names must start with the tier and the
// item's number, such as Rare1000, because the coverage test below searches for that.
const TierCase Tiers[] = {
    // 1000, the knight's sword.
    {"Rare1000CounterStrikesTheTargetWhenTheHeroIsHit",
     {{1000, Rarity::Rare}},
     [](PerksBattle& battle) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{1, 0});
         Game::Wait(0.3f);
         // The reference stays bound to a list that goes on filling as the game runs, so it is
         // taken before the event and read after the wait. A copy taken here would miss the blows
         // the case is about.
         auto& blows = battle.BlowsOf(Hero());
         // The hero's attack is read before the perk is set off, so that a bonus gained on the way
         // cannot slip into the expected damage.
         const float attack = Attack();
         // HitOn takes the striker first and the one struck second. Here the foe hits the hero,
         // and the event goes to the hero's observer as the one who took the damage.
         Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(foe, Hero()));
         Game::Wait(0.3f);
         const auto struck = BlowsOn(blows, foe, AttackType::Other);
         // Stops the case before struck[0] is read, which an empty list does not have.
         ASSERT_FALSE(struck.empty());
         EXPECT_FLOAT_EQ(struck[0], Value(1000, Rarity::Rare, 1) * attack);
     },
     {{1000, Rarity::Rare, 0, 1}}},
    {"Unique1000HealsTheHeroAtEveryStrike",
     {{1000, Rarity::Unique}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{1, 0});
         Game::Wait(0.3f);
         // Makes room for the heal. At full health it would have nothing to restore and the
         // difference would be 0.
         Hurt();
         const float health = Hero()->CurrentHealth();
         Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(foe, Hero()));
         // Health is read in the same frame as the event, so ordinary regeneration has no time to
         // add to the heal.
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
         // The hero stands at 0, the target at 1, `behind` at -2 and this foe at -4.5. From the
         // target, `behind` is 3 away, but from the hero only 2, so a blow on it must come from
         // the burst. This one is 4.5 from the hero and 5.5 from the target.
         const CharacterPtr beyond = ItemPerks::Foe(hero->Position() + engine::Vec2{-4.5f, 0});
         Game::Wait(0.3f);
         auto& blows = battle.BlowsOf(hero);
         const float attack = Attack();
         hero->Observer().Emit(Common::TakeDamageSuccess, HitOn(target, hero));
         Game::Wait(0.5f);
         const auto burst = BlowsOn(blows, behind, AttackType::Other);
         // Without this the loop below would pass on an empty list and prove nothing.
         ASSERT_FALSE(burst.empty());
         for (const float damage : burst)
             EXPECT_FLOAT_EQ(damage, Value(1000, Rarity::Rare, 1) * attack);
         EXPECT_TRUE(BlowsOn(blows, beyond, AttackType::Other).empty());
     },
     {{1000, Rarity::Rare, 0, 1}, {1000, Rarity::Divine, 0, 1}}},

    // 1001, the hunter's bow.
    {"Rare1001SplashesAroundTheDefender",
     {{1001, Rarity::Rare}},
     [](PerksBattle& battle) {
         // Fifteen units is beyond the hero's own reach, so his ordinary swings do not add to what
         // the perk does. Many cases below put their foes at this distance for the same reason.
         const CharacterPtr target = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         const CharacterPtr beside = ItemPerks::Foe(Hero()->Position() + engine::Vec2{16, 0});
         Game::Step(2);
         auto& blows = battle.BlowsOf(Hero());
         const float attack = Attack();
         Hero()->Observer().Emit(CharacterEvent::DoAttack);
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), target));
         Game::Wait(0.3f);
         for (const CharacterPtr& foe : {target, beside}) {
             const auto splashed = BlowsOn(blows, foe, AttackType::Perk41001Rare);
             // Exactly one splash each: the target is splashed along with its neighbour, and
             // neither is struck twice.
             ASSERT_EQ(splashed.size(), 1u);
             EXPECT_FLOAT_EQ(splashed[0], Value(1001, Rarity::Rare, 1) * attack);
         }
     },
     {{1001, Rarity::Rare, 0, 1}}},
    {"Unique1001BasicHitsShortenTheSkillsCountdown",
     {{1001, Rarity::Unique}},
     [](PerksBattle&) {
         const ProgressThread cooldown = Cast();
         // A countdown that had not started would make the difference below meaningless, so the
         // case stops here.
         ASSERT_TRUE(cooldown.IsRunning());
         Game::Step(1);
         const float before = cooldown.GetTimeRemaining();
         // The hit has no defender, because what is measured here is the hero's own countdown.
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), nullptr));
         Game::Step(2);
         // A frame lasts 1/120 second, so the two frames after the event take 0.0167 seconds off
         // by themselves. If the perk's value were 1 second, the countdown would fall by 1.0167 in
         // all.
         EXPECT_NEAR(before - cooldown.GetTimeRemaining(), Value(1001, Rarity::Unique, 0) + 2 / 120.f, 1e-3f);
     }},
    {"Divine1001SharpensTheCriticalsOfAllButPerkHits",
     {{1001, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         // With no critical chance of his own, the hero's criticals can come from the perk alone,
         // and the Other hit must land as a plain 100.
         SetBase(hero, RPGStatType::CritChance, 0);
         const CharacterPtr foe = BareFoe({15, 0});
         // A critical chance of a whole one: every hit that it sharpens is critical.
         const float critical = 1 + hero->GetStat(RPGStatType::CritDamage) + Value(1001, Rarity::Divine, 1);
         for (const AttackType type : {AttackType::BasicAttack, AttackType::Perk41001Rare, AttackType::Other}) {
             // The same foe takes all three hits, so its health is read anew before each. The
             // tolerance of 0.13 covers two rounding steps of a sixteenth, 0.125 in all, which is
             // what a float near a million can be off by. As an example, a critical damage of 0.5
             // and a perk value of 0.3 make 180 of the first two hits, while the third stays at
             // 100.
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
         // This foe is not stripped of its armour as BareFoe's are, and still the full share of
         // the hero's attack must come off its health.
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         const float attack = Attack();
         // The event only tells the perks that a hit has landed; the hit itself takes no health
         // here. Whatever the foe loses is therefore the perk's doing.
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), foe));
         Game::Wait(0.5f);
         EXPECT_NEAR(ItemPerks::Lost(foe), Value(1002, Rarity::Rare, 1) * attack, 0.13f);
     },
     {{1002, Rarity::Rare, 0, 1}}},
    {"Unique1002SkillHitsStun",
     {{1002, Rarity::Unique}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         // The basic hit goes first, while the foe is still free. After the skill's hit a stun
         // could no longer be told apart from one the basic hit had caused.
         Hero()->Observer().Emit(Common::AttackTarget, HitOn(Hero(), foe, AttackType::BasicAttack));
         EXPECT_FALSE(EffectInGameService::IsCC(*foe));
         Hero()->Observer().Emit(Common::AttackTarget, HitOn(Hero(), foe, AttackType::Active));
         // The stun is looked at 0.2 seconds before its end and 0.2 after: for a stun of 1 second,
         // at 0.8 and at 1.2.
         const float stun = Value(1002, Rarity::Unique, 0);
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
         // A little longer than the Rare case waits, so that the second strike has time to land.
         // The tolerance below doubles along with the number of strikes.
         Game::Wait(0.6f);
         EXPECT_NEAR(ItemPerks::Lost(foe), 2 * Value(1002, Rarity::Rare, 1) * attack, 0.25f);
     },
     {{1002, Rarity::Rare, 0, 1}, {1002, Rarity::Divine, 0, 1}}},

    // 1003, the storm rod.
    {"Rare1003RicochetWeakensAtEachBounce",
     {{1003, Rarity::Rare}},
     [](PerksBattle&) {
         // The three foes stand at 14, 15.5 and 17 units, in a chain with gaps of 1.5 that the
         // ricochet has to jump.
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
         // The case does not assume in which order the bounces reach the foes. Sorted from the
         // greatest loss down, the losses line up with the bounces from first to last, and a foe
         // that was missed shows as a 0 at the end.
         std::ranges::sort(lost, std::greater<>());
         // The weakening is applied before the first comparison, so even the first foe takes a
         // weakened hit. With 100 to start from and a third value of -0.2, the expected losses are
         // 80, 64 and 51.2.
         float damage = Value(1003, Rarity::Rare, 1) * attack;
         for (const float taken : lost) {
             damage += damage * Value(1003, Rarity::Rare, 2);
             // The foes stand at a million health, where a float holds a sixteenth.
             EXPECT_NEAR(taken, damage, 0.13f);
         }
     }},
    {"Unique1003HitsSlowTheirTarget",
     {{1003, Rarity::Unique}},
     [](PerksBattle&) {
         const CharacterPtr basic = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         // The two foes stand 30 units apart on opposite sides of the hero, so the slow on each
         // must come from the event that names it.
         const CharacterPtr active = ItemPerks::Foe(Hero()->Position() + engine::Vec2{-15, 0});
         Game::Step(2);
         const float slow = Value(1003, Rarity::Unique, 0);
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), basic));
         // Basic hits and skill hits reach the perk through different events, and both must leave
         // the same slow. The value is stored as a negative share, just as SpeedShare reads it.
         Hero()->Observer().Emit(WeaponEvent::ActiveSkill, HitOn(Hero(), active, AttackType::Active));
         EXPECT_FLOAT_EQ(SpeedShare(basic), slow);
         EXPECT_FLOAT_EQ(SpeedShare(active), slow);
         Game::Wait(Value(1003, Rarity::Unique, 1) + 0.2f);
         EXPECT_FLOAT_EQ(SpeedShare(basic), 0);
     }},
    {"Divine1003ARicochetEndsInABlast",
     {{1003, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr centre = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         const CharacterPtr outside =
             ItemPerks::Foe(centre->Position() + engine::Vec2{Value(1003, Rarity::Divine, 1) + 0.8f, 0});
         Game::Step(2);
         const float attack = Attack();
         // The event carries a place and no target. Sending it by hand sets off the blast without
         // a real ricochet, whose own damage would mix with the loss measured below. With a radius
         // of 2, the foe outside stands 2.8 from the centre.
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
         // PerkShare is in the stat's own units, not a fraction: a base attack of 50 and a value
         // of 0.2 must read 10. Bonuses that are a share of the base are therefore multiplied by
         // Base in these checks, while flat ones are compared with the value directly.
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::Attack),
                     Value(1004, Rarity::Rare, 0) * ItemPerks::Base(hero, RPGStatType::Attack), 1e-3f);
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(hero, RPGStatType::AttackSpeed), 0);
         // The bonus has no length of its own in the perk: it lasts as long as the skill, whose
         // duration comes from the weapon's active rows.
         Game::Wait(WeaponValue(1004, true, 5) + 0.2f);
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::Attack), 0, 1e-3f);
     }},
    {"Unique1004EachSwingShootsMoreBolts",
     {{1004, Rarity::Unique}},
     [](PerksBattle& battle) {
         // Held first, so that the one swing fired below is the only source of basic hits. The
         // blows are recorded only from after the foes have been placed.
         HoldHero();
         for (const float x : {2.f, 2.5f, 3.f})
             ItemPerks::Foe(Hero()->Position() + engine::Vec2{x, 0});
         Game::Wait(0.2f);
         auto& blows = battle.BlowsOf(Hero());
         WeaponServiceInGame::OnPassive();
         Game::Wait(1);
         // One bolt belongs to the swing itself and the perk adds its value, so a value of 2
         // expects 3. Three foes stand in reach; a larger value would need more of them for the
         // count to keep up.
         EXPECT_EQ(ItemPerks::Struck(ItemPerks::OfType(blows, AttackType::BasicAttack)),
                   1 + static_cast<std::size_t>(Value(1004, Rarity::Unique, 0)));
     }},
    {"Divine1004AddsReachEveryNight",
     {{1004, Rarity::Divine}},
     [](PerksBattle&) {
         // This reach is a flat bonus, so it is compared without Base. In the second night a perk
         // that was not applied again would read 0, and one that was stacked would read twice the
         // value.
         const float reach = Value(1004, Rarity::Divine, 0);
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(Hero(), RPGStatType::AttackRange), reach);
         // The hero's stats are built anew before every night.
         ItemPerks::WinNight();
         ItemPerks::BeginNight();
         Game::Step(6);
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(Hero(), RPGStatType::AttackRange), reach);
     }},

    // 1005, the blood scythe.
    {"Rare1005ADeathWithinTwiceTheReachHealsTheHero",
     {{1005, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         const float reach = hero->GetStat(RPGStatType::AttackRange);
         // The limit is twice the reach, and the foes stand at 1.5 and 2.5 times it. With a reach
         // of 4 that is 6 and 10 units against a limit of 8. They are on opposite sides of the
         // hero.
         const CharacterPtr near = ItemPerks::Foe(hero->Position() + engine::Vec2{1.5f * reach, 0});
         const CharacterPtr far = ItemPerks::Foe(hero->Position() + engine::Vec2{-2.5f * reach, 0});
         Game::Step(2);
         Hurt();
         const float health = hero->CurrentHealth();
         // The far foe falls first, while the hero is hurt and a heal would show. The damage of
         // 1e7 is ten times a foe's million health.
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
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{1, 0});
         Game::Step(2);
         auto& blows = battle.BlowsOf(Hero());
         const float attack = Attack();
         // The hit names no attacker: being hit is enough for the skill to go off.
         Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(nullptr, Hero()));
         Game::Wait(0.5f);
         const auto vortex = BlowsOn(blows, foe, AttackType::Active);
         ASSERT_FALSE(vortex.empty());
         // The blow is measured against the weapon's own active value, which shows that it is the
         // skill itself that was cast and not a strike with a number of the perk's.
         EXPECT_FLOAT_EQ(vortex[0], WeaponValue(1005, true, 0) * attack);
     },
     {{1005, Rarity::Unique, 0, 1}}},
    {"Divine1005EndsTheWeakened",
     {{1005, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr weak = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         const CharacterPtr strong = ItemPerks::Foe(Hero()->Position() + engine::Vec2{16, 0});
         const float threshold = Value(1005, Rarity::Divine, 1);
         // Leaves the weak foe at nine tenths of the threshold and the strong one at eleven
         // tenths. With a threshold of 0.2, the first loses 0.82 of its health and keeps 0.18, and
         // the second keeps 0.22.
         weak->HealthChange(-weak->MaxHealth() * (1 - threshold * 0.9f));
         strong->HealthChange(-strong->MaxHealth() * (1 - threshold * 1.1f));
         Game::Step(2);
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
         // The freeze is there in the same frame as the hit; the damage is looked at only once the
         // freeze is over, when the blast has had half a second to land.
         EXPECT_TRUE(EffectInGameService::IsFreeze(*foe));
         Game::Wait(Value(1006, Rarity::Rare, 3) + 0.5f);
         EXPECT_FALSE(EffectInGameService::IsFreeze(*foe));
         EXPECT_NEAR(ItemPerks::Lost(foe), Value(1006, Rarity::Rare, 0) * attack, 0.13f);
     },
     {{1006, Rarity::Rare, 2, 1}}},
    {"Unique1006ASwingSplitsBetweenThreeTargets",
     {{1006, Rarity::Unique}},
     [](PerksBattle& battle) {
         HoldHero();
         for (const float x : {3.f, 3.5f, 4.f})
             ItemPerks::Foe(Hero()->Position() + engine::Vec2{x, 0});
         Game::Wait(0.5f);
         auto& blows = battle.BlowsOf(Hero());
         // Fires a single swing. The three foes stand within reach at 3, 3.5 and 4 units, so each
         // part of the split has one to strike.
         WeaponServiceInGame::OnPassive();
         Game::Wait(0.5f);
         EXPECT_EQ(ItemPerks::Struck(ItemPerks::OfType(blows, AttackType::BasicAttack)), 3u);
     },
     {{1006, Rarity::Unique, 0, 1}}},
    {"Divine1006TheFreezeLastsLonger",
     {{1006, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), foe));
         // The bonus is tested from both sides: halfway through it the foe is still frozen, and
         // half a bonus after its end it is free. With a freeze of 1 second and a bonus of 0.5,
         // the looks fall at 1.25 and 1.75 and the freeze ends at 1.5.
         const float freeze = Value(1006, Rarity::Rare, 3), bonus = Value(1006, Rarity::Divine, 0);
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
         // The slow must hold at full strength until its end and then vanish, not fade: it is read
         // 0.2 seconds before and 0.2 after. SpeedShare puts the base back each time, so reading
         // it twice does not disturb the slow.
         Game::Wait(slow - 0.2f);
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
         // Names the foe to the hero's side before the swing is fired, as the quake hammer's case
         // does too. The event is sent with a UnitPtr, so the CharacterPtr is converted by hand.
         Hero()->Observer().Emit(CharacterEvent::Attack, UnitPtr(foe));
         WeaponServiceInGame::OnPassive();
         Game::Wait(0.5f);
         const auto bursts = BlowsOn(blows, foe, AttackType::BasicAttack);
         ASSERT_FALSE(bursts.empty());
         // The burst's ordinary size is the wand's first passive value times the hero's attack;
         // the perk must make it exactly twice that.
         EXPECT_FLOAT_EQ(bursts[0], 2 * WeaponValue(1007, false, 0) * attack);
     },
     {{1007, Rarity::Unique, 0, 1}}},
    {"Divine1007SlowsLastLonger",
     {{1007, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), foe));
         // The strength of the slow stays the Rare tier's and only its length grows, so the first
         // look, halfway through the bonus, expects the Rare value.
         const float slow = Value(1007, Rarity::Rare, 1), bonus = Value(1007, Rarity::Divine, 0);
         Game::Wait(slow + bonus / 2);
         EXPECT_FLOAT_EQ(SpeedShare(foe), Value(1007, Rarity::Rare, 0));
         Game::Wait(bonus);
         EXPECT_FLOAT_EQ(SpeedShare(foe), 0);
     }},

    // 1009, the sun prism.
    {"Rare1009TheAuraSlowsThoseAroundTheTarget",
     {{1009, Rarity::Rare}},
     [](PerksBattle&) {
         const CharacterPtr target = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         const CharacterPtr beside = ItemPerks::Foe(target->Position() + engine::Vec2{1, 0});
         const CharacterPtr outside =
             ItemPerks::Foe(target->Position() + engine::Vec2{Value(1009, Rarity::Rare, 1) + 1, 0});
         Game::Step(2);
         // The hit names the target alone, yet its neighbour one unit away must be slowed. The foe
         // outside stands one unit past the aura's radius: with a radius of 2 it is 3 units from
         // the target.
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
         // The loss so far is taken as the starting point, so a tick that came in the first 0.2
         // seconds does not count. One second after that holds two ticks of half a second,
         // wherever in their rhythm it begins.
         const float before = ItemPerks::Lost(beside);
         Game::Wait(1.0f);
         // Two ticks of the burn, at half a second each.
         EXPECT_NEAR(ItemPerks::Lost(beside) - before, 2 * Value(1009, Rarity::Unique, 0) * attack, 0.25f);
         // Its timer ends with the tier.
         PerkInGamePlayService::RemovePerks();
         const float removed = ItemPerks::Lost(beside);
         // Two more ticks would have come in this second if the burn's timer had outlived the
         // perk.
         Game::Wait(1.0f);
         EXPECT_FLOAT_EQ(ItemPerks::Lost(beside), removed);
     }},
    {"Divine1009AKillInTheAuraStunsAllInIt",
     {{1009, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr target = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         const CharacterPtr beside = ItemPerks::Foe(Hero()->Position() + engine::Vec2{16, 0});
         Game::Step(2);
         // The first hit lays the aura around the target, and the wait lets it take hold of those
         // inside.
         Hero()->Observer().Emit(Common::BasicAttackTrigger, HitOn(Hero(), target));
         Game::Wait(0.2f);
         BattleManager::TakeDamageRaw(1e7f, target->UniqueId());
         // The target has already fallen when this second hit is reported, and that is how the
         // perk learns of the kill. The stun on the neighbour is there in the same frame.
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
         // The swing is fired by hand after the foe has been named to the hero. The last look
         // comes 0.2 seconds plus the stun's length after it, just past the end of the stun.
         WeaponServiceInGame::OnPassive();
         Game::Wait(0.2f);
         EXPECT_TRUE(EffectInGameService::IsCC(*foe));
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
         // Read after the cast and before the fall, so the difference holds the perk's cut and the
         // two frames that follow, 0.0167 seconds. The foe falls to raw damage that names no
         // attacker, and the countdown must shorten all the same.
         const float before = cooldown.GetTimeRemaining();
         BattleManager::TakeDamageRaw(1e7f, foe->UniqueId());
         Game::Step(2);
         EXPECT_NEAR(before - cooldown.GetTimeRemaining(), Value(1013, Rarity::Unique, 1) + 2 / 120.f, 1e-3f);
     }},
    {"Divine1013HitsDrawTheirWeightedBonus",
     {{1013, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{15, 0});
         // PreAttack lets the perk write its bonus into the hit itself, through the shared
         // pointer. The case keeps that pointer and reads the field right after the event, without
         // a frame in between. The first weight is set to 1 and the others to 0, so the bonus
         // drawn is certain to be the one beside the first weight.
         const DamagePtr hit = HitOn(Hero(), foe);
         Hero()->Observer().Emit(Common::PreAttack, hit);
         EXPECT_FLOAT_EQ(hit->totalPercentDamageStatMod, Value(1013, Rarity::Divine, 1));
         const DamagePtr other = HitOn(Hero(), foe, AttackType::Other);
         Hero()->Observer().Emit(Common::PreAttack, other);
         EXPECT_FLOAT_EQ(other->totalPercentDamageStatMod, 0);
     },
     // Only the first bonus may be drawn, so that a + c + e is still 1.
     {{1013, Rarity::Divine, 0, 1}, {1013, Rarity::Divine, 2, 0}, {1013, Rarity::Divine, 4, 0}}},

    // 2001, the healer's charm.
    {"Rare2001AFallenTroopHealsThoseAroundIt",
     {{2001, Rarity::Rare}},
     [](PerksBattle&) {
         const engine::Vec2 at = Hero()->Position() + engine::Vec2{0, -3};
         // Both troops start at half health so that either could take a heal. The far one is 15
         // units away and must gain nothing. The heal is a fixed amount, not a share of the
         // troop's health.
         const auto [near, far] = HealsAroundAFall(Troop(at, 0.5f), Troop(at + engine::Vec2{15, 0}, 0.5f));
         EXPECT_NEAR(near, Value(2001, Rarity::Rare, 1), 0.01f);
         EXPECT_FLOAT_EQ(far, 0);
     }},
    {"Unique2001APulseQuickensThoseAroundTheHero",
     {{2001, Rarity::Unique}},
     [](PerksBattle&) {
         // The first pulse comes after one interval, and the next look is the bonus's length
         // later. The interval must be longer than the bonus by more than the margin used here, or
         // a second pulse would raise the speed again before the check for 0.
         Game::Wait(Value(2001, Rarity::Unique, 0) + 0.3f);
         EXPECT_NEAR(ItemPerks::PerkShare(Hero(), RPGStatType::AttackSpeed),
                     Value(2001, Rarity::Unique, 2) * ItemPerks::Base(Hero(), RPGStatType::AttackSpeed), 1e-4f);
         Game::Wait(Value(2001, Rarity::Unique, 3));
         EXPECT_NEAR(ItemPerks::PerkShare(Hero(), RPGStatType::AttackSpeed), 0, 1e-4f);
     }},
    {"Divine2001TheBadlyHurtAreHealedMore",
     {{2001, Rarity::Divine}},
     [](PerksBattle&) {
         const float healing = Value(2001, Rarity::Rare, 1), threshold = Value(2001, Rarity::Divine, 1);
         const engine::Vec2 at = Hero()->Position() + engine::Vec2{0, -3};
         // One troop starts at half the threshold and the other at one and a half times it: for a
         // threshold of 0.3, at 0.15 and 0.45. The cap of 0.95 keeps the second short of full
         // health, so that it has room to be healed.
         const CharacterPtr badly = Troop(at, threshold * 0.5f);
         // The second troop is only 0.4 units from the first, and the falling one half a unit to
         // the first's side, about 0.64 from the second. Both are healed by the same fall and
         // differ just in how hurt they are.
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
         // Half the shield's strength must leave health untouched. The next blow, ten times the
         // strength, breaks what is left and goes on into the hero's health: with a strength of
         // 100, the shield has 50 left and the blow is 1000.
         BattleManager::TakeDamageRaw(strength / 2, hero->UniqueId());
         EXPECT_FLOAT_EQ(hero->CurrentHealth(), health);
         BattleManager::TakeDamageRaw(strength * 10, hero->UniqueId());
         EXPECT_LT(hero->CurrentHealth(), health);
         EXPECT_FALSE(hero->Effects().Has(EffectID::Shield));
         // Gives back what the last blow took, so that the hero is whole for the rest of the case.
         // The next pulse must then bring a shield again.
         hero->ResetHealth();
         Game::Wait(interval);
         EXPECT_TRUE(hero->Effects().Has(EffectID::Shield));
         // Its timer ends with the tier.
         PerkInGamePlayService::RemovePerks();
         Game::Wait(Value(2002, Rarity::Rare, 2) + 0.1f);
         // The shield that was up when the perk was removed has to run out first. If it were still
         // there, the last check could not tell it from a new one.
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
         // The foe is free while the shield stands, so the stun seen after it breaks must come
         // from its end.
         EXPECT_FALSE(EffectInGameService::IsCC(*beside));
         BattleManager::TakeDamageRaw(Value(2002, Rarity::Rare, 1) * 10, hero->UniqueId());
         Game::Wait(0.1f);
         EXPECT_TRUE(EffectInGameService::IsCC(*beside));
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
         // Half the shield's strength is dealt to both troops. The one beside the hero must lose
         // nothing, while the far one, 9 units away, has no shield and must lose health. A
         // stronger blow would break the shield and hurt both.
         const float strength = Value(2002, Rarity::Rare, 1);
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
         // The aura raises different stats for different bearers: MeleeDamage for a troop and
         // Attack for the hero. For a troop with a base of 20 and a share of 0.1, the perk must
         // add 2.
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
         // The offset {3, 4} is 5 units away, and 9 + 16 gives the squared distance of 25 used
         // below. A perk that used the plain distance would give a fifth of the bonus.
         const CharacterPtr foe = ItemPerks::Foe(Hero()->Position() + engine::Vec2{3, 4});
         const DamagePtr hit = HitOn(Hero(), foe);
         Hero()->Observer().Emit(Common::PreAttack, hit);
         EXPECT_NEAR(hit->totalFlatDamageStatMod, Value(2003, Rarity::Unique, 0) * 25, 1e-3f);
     }},
    {"Divine2003TheAuraAlsoRaisesReach",
     {{2003, Rarity::Divine}},
     [](PerksBattle&) {
         // This reach is a share of the base, unlike the dawn staff's flat one, so the check
         // multiplies by Base.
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
         // The foe is the striker here, and the freeze must fall on it, not on the hero who took
         // the hit.
         Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(foe, Hero()));
         EXPECT_TRUE(EffectInGameService::IsFreeze(*foe));
         Game::Wait(Value(2004, Rarity::Unique, 1) + 0.2f);
         EXPECT_FALSE(EffectInGameService::IsFreeze(*foe));
     },
     {{2004, Rarity::Unique, 0, 1}}},
    {"Divine2004TheSlowedTakeHarderHits",
     {{2004, Rarity::Divine}},
     [](PerksBattle&) {
         // A critical hit would make the two losses differ for a reason that has nothing to do
         // with the slow.
         SetBase(Hero(), RPGStatType::CritChance, 0);
         const CharacterPtr plain = BareFoe({15, 0});
         const CharacterPtr slowed = BareFoe({16, 0});
         Game::Step(2);
         Hero()->Observer().Emit(Common::AttackTarget, HitOn(Hero(), slowed));
         // If the slow had not taken hold, the last comparison would fail for the wrong reason, so
         // the case stops here.
         ASSERT_TRUE(EffectInGameService::IsSlow(*slowed));
         // Both foes take the same hit of 100 with their armour off. With a bonus of 0.2, the
         // plain one loses 100 and the slowed one 120.
         for (const CharacterPtr& foe : {plain, slowed})
             BattleManager::TakeDamageByWeapon(Hero()->UniqueId(), foe->UniqueId(), 0, 100, DamageType::MeleeDamage, 1,
                                               AttackType::Other);
         EXPECT_NEAR(ItemPerks::Lost(plain), 100, 0.13f);
         EXPECT_NEAR(ItemPerks::Lost(slowed), 100 * (1 + Value(2004, Rarity::Divine, 0)), 0.13f);
     },
     {{2004, Rarity::Rare, 0, 1}}},

    // 2005, the hourglass; worn with the knight's sword, whose skill cools down for a known time.
    {"Rare2005TheCountdownIsShorterByNight",
     {{2005, Rarity::Rare}, {1000, Rarity::Common}},
     [](PerksBattle&) {
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(Hero(), RPGStatType::ReductionActiveCooldown),
                         Value(2005, Rarity::Rare, 0));
         // The sword is worn at Common, so it brings a skill to count down but none of the tiers
         // tested above. With a reduction of 0.1 and a countdown of 20 seconds, the maximum must
         // read 18.
         const ProgressThread cooldown = Cast();
         EXPECT_NEAR(cooldown.CooldownMax(), (1 - Value(2005, Rarity::Rare, 0)) * WeaponValue(1000, true, 2), 1e-3f);
     }},
    {"Unique2005ACastRaisesAttackForAWhile",
     {{2005, Rarity::Unique}},
     [](PerksBattle&) {
         // The row wears no weapon, so the start event is sent directly and no countdown is asked
         // for.
         Hero()->Observer().Emit(ActiveSkill::ActiveSkillStart);
         EXPECT_NEAR(ItemPerks::PerkShare(Hero(), RPGStatType::Attack),
                     Value(2005, Rarity::Unique, 0) * ItemPerks::Base(Hero(), RPGStatType::Attack), 1e-3f);
         Game::Wait(Value(2005, Rarity::Unique, 1) + 0.2f);
         EXPECT_NEAR(ItemPerks::PerkShare(Hero(), RPGStatType::Attack), 0, 1e-3f);
     }},
    {"Divine2005TheSkillIsReadyAgainAsItsEffectEnds",
     {{2005, Rarity::Divine}, {1000, Rarity::Common}},
     [](PerksBattle& battle) {
         // Kept as a reference because the count goes on growing after this line; a copy would
         // stay at its first value. It is taken before the cast so that no event is missed.
         const int& readies = battle.CountOn(Hero()->Observer(), ActiveSkill::ActiveSkillFinish);
         const ProgressThread cooldown = Cast();
         Game::Step(2);
         ASSERT_TRUE(cooldown.IsRunning());
         // Ends the skill's effect by hand. Only a few frames have passed since the cast, so a
         // ready skill must be the perk's work and not the countdown running out. The count must
         // be exactly 1.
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
         // One interval and a fifth of a second leave time for a single bolt, and the exact loss
         // below relies on that.
         const float interval = Value(2006, Rarity::Rare, 0);
         const float attack = Attack();
         Game::Wait(interval + 0.2f);
         EXPECT_NEAR(ItemPerks::Lost(foe), attack * Value(2006, Rarity::Rare, 1), 0.13f);
         EXPECT_GT(PerkStatistic(2006), 0);
         PerkInGamePlayService::RemovePerks();
         // Two whole intervals pass after the perk is removed, so a timer that had been left
         // running would strike at least once and change this health.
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
         // The stun must end before the next bolt strikes, so the interval has to be longer than
         // the stun for the last check to hold.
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
         Hurt();
         const float health = Hero()->CurrentHealth();
         // No attacker is needed for the heal. Its size is a share of the Health stat.
         Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(nullptr, Hero()));
         EXPECT_NEAR(Hero()->CurrentHealth() - health,
                     Value(2007, Rarity::Rare, 0) * Hero()->GetStat(RPGStatType::Health), 0.05f);
     },
     {{2007, Rarity::Rare, 1, 1}}},
    {"Unique2007TheTroopNearestTheHeroSharesTheHeal",
     {{2007, Rarity::Unique}},
     [](PerksBattle&) {
         // Both troops start at a fifth of their health, so either could take the heal and only
         // distance decides. The near one must gain exactly what the hero does.
         const CharacterPtr near = Troop(Hero()->Position() + engine::Vec2{0, -2}, 0.2f);
         const CharacterPtr far = Troop(Hero()->Position() + engine::Vec2{0, -9}, 0.2f);
         Hurt();
         Game::Step(2);
         const float nearBefore = near->CurrentHealth(), farBefore = far->CurrentHealth();
         Hero()->Observer().Emit(Common::TakeDamageSuccess, HitOn(nullptr, Hero()));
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
         // The two tiers' shares add up and do not multiply: 0.03 and 0.02 heal 0.05 of the Health
         // stat.
         const float share = Value(2007, Rarity::Rare, 0) + Value(2007, Rarity::Divine, 0);
         EXPECT_NEAR(Hero()->CurrentHealth() - health, share * Hero()->GetStat(RPGStatType::Health), 0.05f);
     },
     {{2007, Rarity::Rare, 1, 1}}},

    // 2008, the berserker's heart.
    {"Rare2008LowHealthRegenerates",
     {{2008, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         // Turns off the hero's own regeneration, which would otherwise add to the perk's.
         SetBase(hero, RPGStatType::HealthRegen, 0);
         Hurt(0.8f);
         // The heal is a share of the health that is missing, so that amount is taken before the
         // tick. One tick falls within the 1.05 seconds: at 200 of 1000 health and a value of
         // 0.05, it restores 40.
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
         // Leaves the hero just under the threshold: with a threshold of 0.7 he loses 0.35 and
         // keeps 0.65. The bonus must go in the same frame as the loss.
         Hurt(1 - Value(2008, Rarity::Unique, 0) + 0.05f);
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::Attack), 0, 1e-3f);
     }},
    {"Divine2008LowHealthQuickensAndHitsHealByTheirShare",
     {{2008, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = Hero();
         const auto values = ItemPerks::Values(2008, Rarity::Divine);
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(hero, RPGStatType::MoveSpeed), 0);
         hero->HealthChange(-hero->MaxHealth() * 0.8f);
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{1, 0});
         Game::Step(2);
         const float health = hero->CurrentHealth();
         // The hit carries 100 damage as its last argument, and the heal is a share of that
         // damage, not of the hero's health.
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
         // The meteors pick their targets, so the night's other enemies are cleared away to make
         // sure that this foe is the one struck.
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
         // Stands one unit past the zone's radius, which is values[3]: with a radius of 2, at 18
         // units while the zone's centre is at 15.
         const CharacterPtr outside = BareFoe({15 + values[3] + 1, 0});
         const float attack = Attack();
         // Reports a landing without a meteor, so the meteor's own damage stays out of the loss.
         // The case starts two frames past the rhythm's beginning, so the next tick comes just
         // under one interval, values[1], from here, and the wait takes in exactly one.
         Hero()->Observer().Emit(PerkEvent::Perk2012RareActive, inside->Position());
         // The zone's ticks keep the night's rhythm, from 4 frames after nightfall.
         Game::Wait(values[1] + 0.05f);
         EXPECT_FLOAT_EQ(SpeedShare(inside), values[2]);
         EXPECT_NEAR(ItemPerks::Lost(inside), attack * values[0], 0.13f);
         EXPECT_FLOAT_EQ(SpeedShare(outside), 0);
         EXPECT_FLOAT_EQ(ItemPerks::Lost(outside), 0);
         // The zone lives for values[4] seconds; with the wait before, this look comes after its
         // end, and the slow must have gone with it.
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
         // A hit before the cast comes first and must not burn, which shows that the cast is what
         // gives the hits their fire.
         Hero()->Observer().Emit(Common::PreAttack, HitOn(Hero(), foe));
         EXPECT_FALSE(foe->Effects().Has(EffectID::Burning));
         const float attack = Attack();
         Hero()->Observer().Emit(ActiveSkill::ActiveSkillStart);
         Hero()->Observer().Emit(Common::PreAttack, HitOn(Hero(), foe));
         EXPECT_TRUE(foe->Effects().Has(EffectID::Burning));
         // Long enough for one tick of the burning, whose damage is the perk's share of the attack
         // read before the cast.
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
         // Together with the wait above, this goes past the end of the healing. The further second
         // must then bring nothing, which also relies on the regeneration having been set to 0.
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
         // Read before the cast, since the ticks are expected to use this attack. With an attack
         // of 50, a value of 0.1 and a Divine bonus of 0.5, two ticks restore 2 * 0.1 * 50 * 1.5 =
         // 15.
         const float attack = Attack();
         const float health = hero->CurrentHealth();
         hero->Observer().Emit(ActiveSkill::ActiveSkillStart);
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

// Uses the row's name as the test's name, so one tier can be picked with a filter. GoogleTest
// needs these names to be unique and made of letters, digits or underscores, and new rows have to
// keep to that.
INSTANTIATE_TEST_SUITE_P(Perks, PerkTier, testing::ValuesIn(Tiers),
                         [](const testing::TestParamInfo<TierCase>& info) { return std::string(info.param.name); });

/// Every Rare, Unique and Divine tier of the twenty items has its row above.
TEST(PerkTierTable, HasARowForEachTier) {
    // Builds 60 prefixes, three for each of the twenty numbers, and gathers those that no row's
    // name begins with, so one failure lists all the gaps. The numbers all have four digits, so
    // one cannot pass as the start of another. Just the names are compared: a new item must be
    // added to this list by hand, and a row with the wrong items under the right name would still
    // count.
    std::vector<std::string> missing;
    for (const int id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1009, 1013,
                         2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2012, 2013})
        for (const char* tier : {"Rare", "Unique", "Divine"}) {
            const std::string prefix = tier + std::to_string(id);
            if (std::ranges::none_of(Tiers,
                                     [&](const TierCase& row) { return std::string(row.name).starts_with(prefix); }))
                missing.push_back(prefix);
        }
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
}

/// The item screen shows each value once, in the perk colour, and a slow without its minus sign.
TEST_F(ItemPerks, ATiersTextShowsItsOwnValues) {
    // The item's texts are read without a battle, so a boot is enough. The number 30 is written
    // out here, so this test has to change along with that tier's value. The last check forbids a
    // minus sign anywhere in the text, which means that a hyphen in the wording would fail it too.
    Game::Boot();
    const ItemPerkConfig& unique = *ItemService::GetItemConfig(1003)->GetItemPerkConfig(Rarity::Unique);
    const std::string text = unique.GetLocalize(1003);
    EXPECT_NE(text.find("<color=#43A926>30</color>%"), std::string::npos) << text;
    EXPECT_EQ(text.find("<color=#43A926><color"), std::string::npos) << text;
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
}

TEST_F(ItemPerks, ADivineWeaponAndArtifactShowInTheBattlesFigures) {
    // Nothing is sent by hand here: the foes stand between 1.5 and 4.5 units to the hero's side,
    // and the battle runs by itself until the weapon and the meteors have both done damage.
    StartWearing({{1003, Rarity::Divine}, {2012, Rarity::Divine}});
    BeginNight();
    const UnitPtr& hero = Hero();
    for (int i = 0; i < 4; ++i)
        ItemPerks::Foe(hero->Position() + engine::Vec2{1.5f + static_cast<float>(i), 0.5f});
    // The interval comes from the Rare tier although the artifact is Divine, because the meteors
    // begin with that tier. The four seconds more are for the fall.
    Game::Wait(Values(2012, Rarity::Rare)[0] + 4);
    std::vector<std::string> rows;
    // Rows without damage are left out, so finding a key below means that the perk has really
    // dealt some and not merely been listed.
    for (const DealDamageStatistic& row : StatisticInGameService::GetDealDamageStatisticList())
        if (row.dealDamage > 0)
            rows.push_back(row.keyDes);
    EXPECT_NE(std::ranges::find(rows, "item_perk_1003"), rows.end());
    EXPECT_NE(std::ranges::find(rows, "item_perk_2012"), rows.end());
}

} // namespace
} // namespace test
