#include "battle/core/effects/effect_manager.h"
#include "battle/core/statistic_service.h"
#include "meta/perks/perk_events.h"
#include "meta/perks/perks_battle.h"

namespace test {
namespace {

using namespace duskhold;
using namespace UnitEventName;
using ItemPerks = PerksBattle;

/// Sets one value of a tier before the battle, so that a case reads its own numbers.
void SetValue(int itemId, Rarity rarity, std::size_t row, float value) {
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

/// What an effect on the field must show: one row per tier whose numbers a player can see move.
struct TierCase {
    const char* name;
    std::vector<PerksBattle::Worn> items;
    std::function<void(PerksBattle&)> check;
    std::vector<Setting> settings = {};
};

class PerkTier : public PerksBattle, public testing::WithParamInterface<TierCase> {};

/// A hit of `attacker` on `defender` as the unit bus carries it.
DamagePtr HitOn(const UnitPtr& attacker, const UnitPtr& defender, AttackType type = AttackType::BasicAttack,
                float finalDamage = 0) {
    const auto hit = std::make_shared<TakeDamageByUnitDelivery>();
    hit->attacker = attacker;
    hit->defender = defender;
    hit->attackType = type;
    hit->finalDamage = finalDamage;
    return hit;
}

float Value(int itemId, Rarity rarity, std::size_t row) {
    return PerksBattle::Values(itemId, rarity).at(row);
}

float Attack() {
    return PerksBattle::Hero()->GetStat(RPGStatType::Attack);
}

/// The base damage of the blows of a kind that the hero has landed on `foe`.
std::vector<float> BlowsOn(const std::vector<AlliesBattle::Blow>& blows, const UnitPtr& foe, AttackType type) {
    std::vector<float> damage;
    for (const AlliesBattle::Blow& blow : AlliesBattle::OfType(blows, type))
        if (blow.defenderId == foe->UniqueId())
            damage.push_back(blow.baseDamage);
    return damage;
}

/// Lays the hero low, so that a heal shows.
void Hurt(float fraction = 0.5f) {
    const UnitPtr& hero = PerksBattle::Hero();
    hero->HealthChange(-hero->MaxHealth() * fraction);
}

/// A troop of the first barracks put down by hand, with room for any heal: left at `fraction` of a thousand health.
CharacterPtr Troop(engine::Vec2 at, float fraction = 1) {
    const CharacterPtr troop = BattleManager::SpawnAlly(21001, at);
    troop->Stats().Health().SetStatBaseValue(1000);
    troop->Stats().UpdateStatModifiers();
    troop->ResetHealth();
    troop->HealthChange(-troop->MaxHealth() * (1 - fraction));
    return troop;
}

/// What the fall of a troop beside `hurt` and `far` gives each of them, once its heal area has come and gone.
std::pair<float, float> HealsAroundAFall(const CharacterPtr& hurt, const CharacterPtr& far) {
    const CharacterPtr falling = Troop(hurt->Position() + engine::Vec2{0.5f, 0});
    Game::Step(2);
    const float hurtBefore = hurt->CurrentHealth(), farBefore = far->CurrentHealth();
    falling->HealthChange(-std::numeric_limits<float>::max());
    Game::Wait(2.5f);
    return {hurt->CurrentHealth() - hurtBefore, far->CurrentHealth() - farBefore};
}

TEST_P(PerkTier, DoesWhatItsTextSays) {
    if (!GetParam().settings.empty())
        Game::Boot();
    for (const Setting& setting : GetParam().settings)
        SetValue(setting.itemId, setting.rarity, setting.row, setting.value);
    StartWearing(GetParam().items);
    BeginNight();
    Game::Step(6);
    GetParam().check(*this);
}

const TierCase Tiers[] = {
    {"AttackRangeHoldsEveryNight",
     {{1004, Rarity::Divine}},
     [](PerksBattle&) {
         const float reach = ItemPerks::Values(1004, Rarity::Divine)[0];
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(ItemPerks::Hero(), RPGStatType::AttackRange), reach);
     }},
    {"RicochetWeakensAtEachBounce",
     {{1003, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         std::vector<CharacterPtr> foes;
         for (int i = 0; i < 3; ++i)
             // Beyond the hero's own reach, so that only the ricochet strikes them.
             foes.push_back(ItemPerks::Foe(hero->Position() + engine::Vec2{14.f + 1.5f * static_cast<float>(i), 0}));
         Game::Wait(0.1f);
         const float attack = hero->GetStat(RPGStatType::Attack);
         const auto values = ItemPerks::Values(1003, Rarity::Rare);
         std::vector<float> before;
         for (const CharacterPtr& foe : foes)
             before.push_back(foe->CurrentHealth());
         const auto hit = std::make_shared<TakeDamageByUnitDelivery>();
         hit->attacker = hero;
         hit->defender = foes[0];
         hit->attackType = AttackType::BasicAttack;
         hero->Observer().Emit(Common::BasicAttackTrigger, DamagePtr(hit));
         Game::Wait(1.5f);
         std::vector<float> lost;
         for (std::size_t i = 0; i < foes.size(); ++i)
             lost.push_back(before[i] - foes[i]->CurrentHealth());
         std::ranges::sort(lost, std::greater<>());
         float damage = values[1] * attack;
         for (const float taken : lost) {
             damage += damage * values[2];
             // The foes stand at a million health, where a float holds a sixteenth.
             EXPECT_NEAR(taken, damage, 0.13f);
         }
     }},
    {"ABrokenShieldComesBackAtTheNextPulse",
     {{2002, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const float interval = ItemPerks::Values(2002, Rarity::Rare)[0];
         Game::Wait(interval + 0.1f);
         ASSERT_TRUE(hero->Effects().Has(EffectID::Shield));
         BattleManager::TakeDamageRaw(ItemPerks::Values(2002, Rarity::Rare)[1] * 10, hero->UniqueId());
         EXPECT_FALSE(hero->Effects().Has(EffectID::Shield));
         hero->ResetHealth();
         Game::Wait(interval);
         EXPECT_TRUE(hero->Effects().Has(EffectID::Shield));
     }},
    {"LowHealthHitsHealByTheirShare",
     {{2008, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const auto values = ItemPerks::Values(2008, Rarity::Divine);
         hero->HealthChange(-hero->MaxHealth() * 0.8f);
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{1, 0});
         Game::Step(2);
         const float health = hero->CurrentHealth();
         const auto hit = std::make_shared<TakeDamageByUnitDelivery>();
         hit->attacker = hero;
         hit->defender = foe;
         hit->attackType = AttackType::BasicAttack;
         hit->finalDamage = 100;
         hero->Observer().Emit(Common::BasicAttackTrigger, DamagePtr(hit));
         EXPECT_NEAR(hero->CurrentHealth() - health, 100 * values[2], 0.01f);
         EXPECT_GT(ItemPerks::PerkShare(hero, RPGStatType::MoveSpeed), 0);
     }},
    {"BoltsStrikeAndStopWithTheirTier",
     {{2006, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         const float interval = ItemPerks::Values(2006, Rarity::Rare)[0];
         const float health = foe->CurrentHealth();
         Game::Wait(interval + 0.2f);
         EXPECT_LT(foe->CurrentHealth(), health);
         EXPECT_TRUE(EffectInGameService::IsCC(*foe));
         EXPECT_GT(PerkStatistic(2006), 0);
         PerkInGamePlayService::RemovePerks();
         const float after = foe->CurrentHealth();
         Game::Wait(interval * 2);
         EXPECT_FLOAT_EQ(foe->CurrentHealth(), after);
     }},

    // Weapons.
    {"ACounterStrikeCutsTheTargetWhenTheHeroIsHit",
     {{1000, Rarity::Rare}},
     [](PerksBattle& battle) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{1, 0});
         Game::Wait(0.3f);
         auto& blows = battle.BlowsOf(hero);
         const float attack = Attack();
         hero->Observer().Emit(Common::TakeDamageSuccess, HitOn(foe, hero));
         Game::Wait(0.3f);
         const auto struck = BlowsOn(blows, foe, AttackType::Other);
         ASSERT_FALSE(struck.empty());
         EXPECT_FLOAT_EQ(struck[0], Value(1000, Rarity::Rare, 1) * attack);
     },
     {{1000, Rarity::Rare, 0, 1}}},
    {"EveryStrikeHealsTheHero",
     {{1000, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         Hurt();
         const float health = hero->CurrentHealth();
         hero->Observer().Emit(PerkEvent::Perk1000RareActive);
         EXPECT_NEAR(hero->CurrentHealth() - health, hero->MaxHealth() * Value(1000, Rarity::Unique, 0), 0.01f);
     }},
    {"ABurstStrikesEveryoneAroundTheHero",
     {{1000, Rarity::Divine}},
     [](PerksBattle& battle) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr target = ItemPerks::Foe(hero->Position() + engine::Vec2{1, 0});
         // Beyond the counter-strike's reach from the target, within the burst's from the hero.
         const CharacterPtr behind = ItemPerks::Foe(hero->Position() + engine::Vec2{-2, 0});
         Game::Wait(0.3f);
         auto& blows = battle.BlowsOf(hero);
         hero->Observer().Emit(Common::TakeDamageSuccess, HitOn(target, hero));
         Game::Wait(0.5f);
         EXPECT_FALSE(BlowsOn(blows, behind, AttackType::Other).empty());
     },
     {{1000, Rarity::Rare, 0, 1}, {1000, Rarity::Divine, 0, 1}}},
    {"ASplashStrikesAroundTheDefender",
     {{1001, Rarity::Rare}},
     [](PerksBattle& battle) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr target = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         const CharacterPtr beside = ItemPerks::Foe(hero->Position() + engine::Vec2{16, 0});
         Game::Step(2);
         auto& blows = battle.BlowsOf(hero);
         const float attack = Attack();
         hero->Observer().Emit(CharacterEvent::DoAttack);
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, target));
         Game::Wait(0.3f);
         for (const CharacterPtr& foe : {target, beside}) {
             const auto splashed = BlowsOn(blows, foe, AttackType::Perk41001Rare);
             ASSERT_EQ(splashed.size(), 1u);
             EXPECT_FLOAT_EQ(splashed[0], Value(1001, Rarity::Rare, 1) * attack);
         }
     },
     {{1001, Rarity::Rare, 0, 1}}},
    {"BasicHitsShortenTheSkillsCooldown",
     {{1001, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         float reduced = 0;
         const engine::Lifetime hearing;
         hero->Observer().Listen(PerkEvent::ReductionActiveCooldown, &hearing, [&](float by) { reduced += by; });
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, nullptr));
         EXPECT_FLOAT_EQ(reduced, Value(1001, Rarity::Unique, 0));
     }},
    {"CriticalsSharpenAllButPerkHits",
     {{1001, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         for (const AttackType type : {AttackType::BasicAttack, AttackType::Perk41001Rare, AttackType::Other}) {
             const DamagePtr hit = HitOn(hero, foe, type);
             hero->Observer().Emit(Common::PreAttack, hit);
             const bool sharpened = type != AttackType::Other;
             EXPECT_FLOAT_EQ(hit->criticalRateBonus, sharpened ? Value(1001, Rarity::Divine, 0) : 0);
             EXPECT_FLOAT_EQ(hit->criticalDamageBonus, sharpened ? Value(1001, Rarity::Divine, 1) : 0);
         }
     }},
    {"AStrikeGoesStraightOffTheHealth",
     {{1002, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         const float attack = Attack();
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, foe));
         Game::Wait(0.5f);
         EXPECT_NEAR(ItemPerks::Lost(foe), Value(1002, Rarity::Rare, 1) * attack, 0.13f);
     },
     {{1002, Rarity::Rare, 0, 1}}},
    {"SkillHitsStun",
     {{1002, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         hero->Observer().Emit(Common::AttackTarget, HitOn(hero, foe, AttackType::BasicAttack));
         EXPECT_FALSE(EffectInGameService::IsCC(*foe));
         hero->Observer().Emit(Common::AttackTarget, HitOn(hero, foe, AttackType::Active));
         EXPECT_TRUE(EffectInGameService::IsCC(*foe));
         Game::Wait(Value(1002, Rarity::Unique, 0) + 0.2f);
         EXPECT_FALSE(EffectInGameService::IsCC(*foe));
     }},
    {"ASecondStrikeFollows",
     {{1002, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         const float attack = Attack();
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, foe));
         Game::Wait(0.6f);
         EXPECT_NEAR(ItemPerks::Lost(foe), 2 * Value(1002, Rarity::Rare, 1) * attack, 0.25f);
     },
     {{1002, Rarity::Rare, 0, 1}, {1002, Rarity::Divine, 0, 1}}},
    {"ADeathNearbyHealsTheHero",
     {{1005, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{1, 0});
         const CharacterPtr far = ItemPerks::Foe(hero->Position() + engine::Vec2{40, 0});
         Game::Step(2);
         Hurt();
         const float health = hero->CurrentHealth();
         BattleManager::TakeDamageRaw(1e7f, far->UniqueId());
         Game::Step(2);
         EXPECT_FLOAT_EQ(hero->CurrentHealth(), health);
         BattleManager::TakeDamageRaw(1e7f, foe->UniqueId());
         Game::Step(2);
         EXPECT_NEAR(hero->CurrentHealth() - health, hero->MaxHealth() * Value(1005, Rarity::Rare, 0), 0.01f);
     }},
    {"BeingHitCastsTheSkillAgain",
     {{1005, Rarity::Unique}},
     [](PerksBattle& battle) {
         const UnitPtr& hero = ItemPerks::Hero();
         const int& casts = battle.CountOn(hero->Observer(), PerkEvent::Perk1005UniqueActive);
         hero->Observer().Emit(Common::TakeDamageSuccess, HitOn(nullptr, hero));
         EXPECT_EQ(casts, 1);
     },
     {{1005, Rarity::Unique, 0, 1}}},
    {"TheWeakenedLoseNineThousandNineHundredAndNinetyNine",
     {{1005, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr weak = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         const CharacterPtr strong = ItemPerks::Foe(hero->Position() + engine::Vec2{16, 0});
         const float threshold = Value(1005, Rarity::Divine, 1);
         weak->HealthChange(-weak->MaxHealth() * (1 - threshold * 0.9f));
         strong->HealthChange(-strong->MaxHealth() * (1 - threshold * 1.1f));
         Game::Step(2);
         const float weakBefore = weak->CurrentHealth(), strongBefore = strong->CurrentHealth();
         hero->Observer().Emit(Common::AttackTarget, HitOn(hero, weak));
         hero->Observer().Emit(Common::AttackTarget, HitOn(hero, strong));
         Game::Step(2);
         // Enough to end any common foe; these stand at a million.
         EXPECT_NEAR(weakBefore - weak->CurrentHealth(), 9999, 0.13f);
         EXPECT_FLOAT_EQ(strong->CurrentHealth(), strongBefore);
     },
     {{1005, Rarity::Divine, 0, 1}}},
    {"AFreezeEndsInABlast",
     {{1006, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         const float attack = Attack();
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, foe));
         EXPECT_TRUE(EffectInGameService::IsFreeze(*foe));
         Game::Wait(Value(1006, Rarity::Rare, 3) + 0.5f);
         EXPECT_FALSE(EffectInGameService::IsFreeze(*foe));
         EXPECT_NEAR(ItemPerks::Lost(foe), Value(1006, Rarity::Rare, 0) * attack, 0.13f);
     },
     {{1006, Rarity::Rare, 2, 1}}},
    {"TheFreezeLastsLonger",
     {{1006, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, foe));
         const float freeze = Value(1006, Rarity::Rare, 3), bonus = Value(1006, Rarity::Divine, 0);
         Game::Wait(freeze + bonus / 2);
         EXPECT_TRUE(EffectInGameService::IsFreeze(*foe));
         Game::Wait(bonus);
         EXPECT_FALSE(EffectInGameService::IsFreeze(*foe));
     },
     {{1006, Rarity::Rare, 2, 1}}},
    {"BasicHitsSlowForLongerWithTheDivineTier",
     {{1007, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, foe));
         EXPECT_TRUE(EffectInGameService::IsSlow(*foe));
         const float slow = Value(1007, Rarity::Rare, 1), bonus = Value(1007, Rarity::Divine, 0);
         Game::Wait(slow + bonus / 2);
         EXPECT_TRUE(EffectInGameService::IsSlow(*foe));
         Game::Wait(bonus);
         EXPECT_FALSE(EffectInGameService::IsSlow(*foe));
     }},
    {"TheAuraSlowsAndBurnsThoseAroundTheTarget",
     {{1009, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr target = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         const CharacterPtr beside = ItemPerks::Foe(hero->Position() + engine::Vec2{16, 0});
         Game::Step(2);
         const float attack = Attack();
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, target));
         Game::Wait(0.2f);
         EXPECT_TRUE(EffectInGameService::IsSlow(*beside));
         const float before = ItemPerks::Lost(beside);
         Game::Wait(1.0f);
         // Two ticks of the burn, at half a second each.
         EXPECT_NEAR(ItemPerks::Lost(beside) - before, 2 * Value(1009, Rarity::Unique, 0) * attack, 0.25f);
     }},
    {"AKillInTheAuraStunsAllInIt",
     {{1009, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr target = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         const CharacterPtr beside = ItemPerks::Foe(hero->Position() + engine::Vec2{16, 0});
         Game::Step(2);
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, target));
         Game::Wait(0.2f);
         BattleManager::TakeDamageRaw(1e7f, target->UniqueId());
         hero->Observer().Emit(Common::BasicAttackTrigger, HitOn(hero, target));
         EXPECT_TRUE(EffectInGameService::IsCC(*beside));
         Game::Wait(Value(1009, Rarity::Divine, 0) + 0.2f);
         EXPECT_FALSE(EffectInGameService::IsCC(*beside));
     }},
    {"ACastQuickensTheHero",
     {{1013, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(hero, RPGStatType::AttackSpeed), 0);
         hero->Observer().Emit(ActiveSkill::ActiveSkillStart);
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::AttackSpeed),
                     Value(1013, Rarity::Unique, 0) * ItemPerks::Base(hero, RPGStatType::AttackSpeed), 1e-4f);
     }},
    {"HitsDrawTheirWeightedBonus",
     {{1013, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         const DamagePtr hit = HitOn(hero, foe);
         hero->Observer().Emit(Common::PreAttack, hit);
         EXPECT_FLOAT_EQ(hit->totalPercentDamageStatMod, Value(1013, Rarity::Divine, 1));
     },
     // Only the first bonus may be drawn, so that a + c + e is still 1.
     {{1013, Rarity::Divine, 0, 1}, {1013, Rarity::Divine, 2, 0}, {1013, Rarity::Divine, 4, 0}}},
    // Artifacts.
    {"AFallenTroopHealsThoseAroundIt",
     {{2001, Rarity::Rare}},
     [](PerksBattle&) {
         const engine::Vec2 at = ItemPerks::Hero()->Position() + engine::Vec2{0, -3};
         const auto [near, far] = HealsAroundAFall(Troop(at, 0.5f), Troop(at + engine::Vec2{15, 0}, 0.5f));
         EXPECT_NEAR(near, Value(2001, Rarity::Rare, 1), 0.01f);
         EXPECT_FLOAT_EQ(far, 0);
     }},
    {"TheBadlyHurtAreHealedMoreWithTheDivineTier",
     {{2001, Rarity::Divine}},
     [](PerksBattle&) {
         const float healing = Value(2001, Rarity::Rare, 1), threshold = Value(2001, Rarity::Divine, 1);
         const engine::Vec2 at = ItemPerks::Hero()->Position() + engine::Vec2{0, -3};
         const CharacterPtr badly = Troop(at, threshold * 0.5f);
         const CharacterPtr lightly = Troop(at + engine::Vec2{0, 0.4f}, std::min(threshold * 1.5f, 0.95f));
         const auto [badlyHealed, lightlyHealed] = HealsAroundAFall(badly, lightly);
         EXPECT_NEAR(badlyHealed, healing * (1 + Value(2001, Rarity::Divine, 0)), 0.01f);
         EXPECT_NEAR(lightlyHealed, healing, 0.01f);
     }},
    {"APulseQuickensThoseAroundTheHero",
     {{2001, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         Game::Wait(Value(2001, Rarity::Unique, 0) + 0.3f);
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::AttackSpeed),
                     Value(2001, Rarity::Unique, 2) * ItemPerks::Base(hero, RPGStatType::AttackSpeed), 1e-4f);
     }},
    {"TheAuraRaisesAttackAndReach",
     {{2003, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         Game::Wait(0.2f);
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::Attack),
                     Value(2003, Rarity::Rare, 0) * ItemPerks::Base(hero, RPGStatType::Attack), 1e-3f);
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::AttackRange),
                     Value(2003, Rarity::Divine, 0) * ItemPerks::Base(hero, RPGStatType::AttackRange), 1e-3f);
     }},
    {"FarHitsGrowWithTheSquaredDistance",
     {{2003, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{3, 4});
         const DamagePtr hit = HitOn(hero, foe);
         hero->Observer().Emit(Common::PreAttack, hit);
         EXPECT_NEAR(hit->totalFlatDamageStatMod, Value(2003, Rarity::Unique, 0) * 25, 1e-3f);
     }},
    {"TheHerosTargetsAreSlowed",
     {{2004, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         hero->Observer().Emit(Common::AttackTarget, HitOn(hero, foe));
         EXPECT_TRUE(EffectInGameService::IsSlow(*foe));
         Game::Wait(Value(2004, Rarity::Rare, 2) + 0.2f);
         EXPECT_FALSE(EffectInGameService::IsSlow(*foe));
     },
     {{2004, Rarity::Rare, 0, 1}}},
    {"WhoeverStrikesTheHeroFreezes",
     {{2004, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{1, 0});
         Game::Step(2);
         hero->Observer().Emit(Common::TakeDamageSuccess, HitOn(foe, hero));
         EXPECT_TRUE(EffectInGameService::IsFreeze(*foe));
         Game::Wait(Value(2004, Rarity::Unique, 1) + 0.2f);
         EXPECT_FALSE(EffectInGameService::IsFreeze(*foe));
     },
     {{2004, Rarity::Unique, 0, 1}}},
    {"TheSlowedTakeHarderHits",
     {{2004, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         const DamagePtr plain = HitOn(hero, foe);
         hero->Observer().Emit(Common::PreAttack, plain);
         EXPECT_FLOAT_EQ(plain->totalPercentDamageStatMod, 0);
         hero->Observer().Emit(Common::AttackTarget, HitOn(hero, foe));
         const DamagePtr harder = HitOn(hero, foe);
         hero->Observer().Emit(Common::PreAttack, harder);
         EXPECT_FLOAT_EQ(harder->totalPercentDamageStatMod, Value(2004, Rarity::Divine, 0));
     },
     {{2004, Rarity::Rare, 0, 1}}},
    {"TheCooldownIsShorterByNight",
     {{2005, Rarity::Rare}},
     [](PerksBattle&) {
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(ItemPerks::Hero(), RPGStatType::ReductionActiveCooldown),
                         Value(2005, Rarity::Rare, 0));
     }},
    {"ACastRaisesAttackForAWhile",
     {{2005, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         hero->Observer().Emit(ActiveSkill::ActiveSkillStart);
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::Attack),
                     Value(2005, Rarity::Unique, 0) * ItemPerks::Base(hero, RPGStatType::Attack), 1e-3f);
         Game::Wait(Value(2005, Rarity::Unique, 1) + 0.2f);
         EXPECT_NEAR(ItemPerks::PerkShare(hero, RPGStatType::Attack), 0, 1e-3f);
     }},
    {"TheSkillIsReadyAgainAsItsEffectEnds",
     {{2005, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         float reduced = 0;
         const engine::Lifetime hearing;
         hero->Observer().Listen(PerkEvent::ReductionActiveCooldown, &hearing, [&](float by) { reduced += by; });
         hero->Observer().Emit(ActiveSkill::FinishDurationActiveSkill, ProgressThread{});
         EXPECT_GE(reduced, 9999);
     },
     {{2005, Rarity::Divine, 0, 1}}},
    {"BeingHitHealsTheHeroAndMoreWithTheDivineTier",
     {{2007, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         Hurt();
         const float health = hero->CurrentHealth();
         hero->Observer().Emit(Common::TakeDamageSuccess, HitOn(nullptr, hero));
         const float share = Value(2007, Rarity::Rare, 0) + Value(2007, Rarity::Divine, 0);
         EXPECT_NEAR(hero->CurrentHealth() - health, share * hero->GetStat(RPGStatType::Health), 0.05f);
     },
     {{2007, Rarity::Rare, 1, 1}}},
    {"TheTroopNearestTheHeroSharesTheHeal",
     {{2007, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr near = Troop(hero->Position() + engine::Vec2{0, -2}, 0.2f);
         const CharacterPtr far = Troop(hero->Position() + engine::Vec2{0, -9}, 0.2f);
         Hurt();
         Game::Step(2);
         const float nearBefore = near->CurrentHealth(), farBefore = far->CurrentHealth();
         hero->Observer().Emit(Common::TakeDamageSuccess, HitOn(nullptr, hero));
         const float heal = Value(2007, Rarity::Rare, 0) * hero->GetStat(RPGStatType::Health);
         EXPECT_NEAR(near->CurrentHealth() - nearBefore, heal, 0.05f);
         EXPECT_FLOAT_EQ(far->CurrentHealth(), farBefore);
     },
     {{2007, Rarity::Rare, 1, 1}}},
    {"HitsAfterACastSetTheirTargetsBurning",
     {{2013, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         const CharacterPtr foe = ItemPerks::Foe(hero->Position() + engine::Vec2{15, 0});
         Game::Step(2);
         hero->Observer().Emit(Common::PreAttack, HitOn(hero, foe));
         EXPECT_FALSE(foe->Effects().Has(EffectID::Burning));
         hero->Observer().Emit(ActiveSkill::ActiveSkillStart);
         hero->Observer().Emit(Common::PreAttack, HitOn(hero, foe));
         EXPECT_TRUE(foe->Effects().Has(EffectID::Burning));
         Game::Wait(Value(2013, Rarity::Rare, 1) + 0.2f);
         EXPECT_GT(ItemPerks::Lost(foe), 0);
     }},
    {"ACastHealsAndQuickensForAWhile",
     {{2013, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = ItemPerks::Hero();
         Hurt();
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

INSTANTIATE_TEST_SUITE_P(Perks, PerkTier, testing::ValuesIn(Tiers),
                         [](const testing::TestParamInfo<TierCase>& info) { return std::string(info.param.name); });

/// The shots of one volley of a Divine artifact whose volley size is 2.5, each counted by `landed` within `flight`
/// seconds of the last shot, and before the next volley can land.
template <class T>
int VolleyOf(int itemId, engine::Event<T> landed, float flight = 2) {
    Game::Boot();
    SetValue(itemId, Rarity::Divine, 0, 1);
    SetValue(itemId, Rarity::Divine, 1, 2.5f);
    PerksBattle::StartWearing({{itemId, Rarity::Divine}});
    PerksBattle::BeginNight();
    const UnitPtr& hero = PerksBattle::Hero();
    PerksBattle::Foe(hero->Position() + engine::Vec2{5, 0});
    int shots = 0;
    const engine::Lifetime counting;
    hero->Observer().Listen(landed, &counting, [&shots] { ++shots; });
    // The first volley comes after one interval, the second after two.
    Game::Wait(PerksBattle::Values(itemId, Rarity::Rare)[0] + 1 + flight);
    return shots;
}

/// A volley counts "while n > i" for meteors and truncates for bolts: 2.5 makes three meteors and two bolts.
TEST_F(ItemPerks, AVolleyOfTwoAndAHalfIsThreeMeteors) {
    // A meteor falls from half a screen beyond the view's top left corner, at 14 units a second.
    EXPECT_EQ(VolleyOf(2012, PerkEvent::Perk2012RareActive, 5), 3);
}

TEST_F(ItemPerks, AVolleyOfTwoAndAHalfIsTwoBolts) {
    EXPECT_EQ(VolleyOf(2006, PerkEvent::Perk2006RareActive), 2);
}

/// The item screen shows each value once, in the perk colour, and a slow without its minus sign.
TEST_F(ItemPerks, ATiersTextShowsItsOwnValues) {
    Game::Boot();
    const ItemPerkConfig& unique = *ItemService::GetItemConfig(1003)->GetItemPerkConfig(Rarity::Unique);
    const std::string text = unique.GetLocalize(1003);
    EXPECT_NE(text.find("<color=#43A926>30</color>%"), std::string::npos) << text;
    EXPECT_EQ(text.find("<color=#43A926><color"), std::string::npos) << text;
    EXPECT_EQ(text.find('-'), std::string::npos) << text;
}

TEST_F(ItemPerks, ADivineWeaponAndArtifactShowInTheBattlesFigures) {
    StartWearing({{1003, Rarity::Divine}, {2012, Rarity::Divine}});
    BeginNight();
    const UnitPtr& hero = Hero();
    for (int i = 0; i < 4; ++i)
        ItemPerks::Foe(hero->Position() + engine::Vec2{1.5f + static_cast<float>(i), 0.5f});
    Game::Wait(Values(2012, Rarity::Rare)[0] + 4);
    std::vector<std::string> rows;
    for (const DealDamageStatistic& row : StatisticInGameService::GetDealDamageStatisticList())
        if (row.dealDamage > 0)
            rows.push_back(row.keyDes);
    EXPECT_NE(std::ranges::find(rows, "item_perk_1003"), rows.end());
    EXPECT_NE(std::ranges::find(rows, "item_perk_2012"), rows.end());
}

} // namespace
} // namespace test
