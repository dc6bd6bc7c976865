#include "battle/core/roster_events.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "meta/perks/perk_cases.h"
#include "meta/perks/perk_events.h"

namespace test {
namespace {

using namespace UnitEventName;

class HeroPerkTier : public PerksBattle, public testing::WithParamInterface<TierCase> {};

float Share(RPGStatType type) {
    return PerksBattle::PerkShare(PerksBattle::Hero(), type);
}

float BaseShare(int itemId, Rarity rarity, std::size_t row, RPGStatType type, const UnitPtr& unit = nullptr) {
    return Value(itemId, rarity, row) * PerksBattle::Base(unit ? unit : PerksBattle::Hero(), type);
}

/// The troops of one kind on the field.
std::vector<CharacterPtr> TroopsOf(int unitId) {
    std::vector<CharacterPtr> troops;
    for (const CharacterPtr& troop : BattleManager::AllyList())
        if (troop->UnitId() == unitId)
            troops.push_back(troop);
    return troops;
}

/// A hit of the hero on a foe that it has slain.
DamagePtr KillOf(const UnitPtr& hero) {
    const CharacterPtr foe = PerksBattle::Foe(hero->Position() + engine::Vec2{15, 0});
    foe->HealthChange(-std::numeric_limits<float>::max());
    return HitOn(hero, foe);
}

TEST_P(HeroPerkTier, DoesWhatItsTextSays) {
    Play(*this, GetParam(), true);
}

const TierCase Tiers[] = {
    {"TheHerosEpicAndLegendaryTiersRaiseAttack",
     {{4000, Rarity::Legendary}},
     [](PerksBattle&) {
         EXPECT_NEAR(Share(RPGStatType::Attack),
                     BaseShare(4000, Rarity::Epic, 0, RPGStatType::Attack) +
                         BaseShare(4000, Rarity::Legendary, 0, RPGStatType::Attack),
                     1e-3f);
     }},
    // 4000.
    {"APulseQuickensThoseAroundTheHeroForAWhile",
     {{4000, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const CharacterPtr troop = Troop(hero->Position() + engine::Vec2{0, -1});
         Game::Wait(Value(4000, Rarity::Rare, 0) + 0.3f);
         EXPECT_NEAR(Share(RPGStatType::AttackSpeed), BaseShare(4000, Rarity::Rare, 1, RPGStatType::AttackSpeed),
                     1e-4f);
         EXPECT_NEAR(PerksBattle::PerkShare(troop, RPGStatType::AttackSpeed),
                     BaseShare(4000, Rarity::Rare, 1, RPGStatType::AttackSpeed, troop), 1e-4f);
         Game::Wait(Value(4000, Rarity::Rare, 2));
         EXPECT_NEAR(Share(RPGStatType::AttackSpeed), 0, 1e-4f);
     }},
    {"EveryTroopResistsTheMomentItComes",
     {{4000, Rarity::Unique}},
     [](PerksBattle&) {
         const CharacterPtr troop = Troop(PerksBattle::Hero()->Position() + engine::Vec2{0, -1});
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(troop, RPGStatType::MeleeResistance), Value(4000, Rarity::Unique, 0));
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(troop, RPGStatType::RangeResistance), Value(4000, Rarity::Unique, 1));
     }},
    {"AttackGrowsWithTheTroopsOnTheFieldUpToTheCap",
     {{4000, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const float step = Value(4000, Rarity::Divine, 0), cap = Value(4000, Rarity::Divine, 1);
         const float base = PerksBattle::Base(hero, RPGStatType::Attack);
         const float rest = Share(RPGStatType::Attack) - std::min(cap, step * BattleManager::AllyList().size()) * base;
         for (int i = 0; i < 5; ++i)
             Troop(hero->Position() + engine::Vec2{0.3f * static_cast<float>(i), -1});
         const auto troops = static_cast<float>(BattleManager::AllyList().size());
         EXPECT_NEAR(Share(RPGStatType::Attack) - rest, std::min(cap, step * troops) * base, 1e-3f);
         for (int i = 0; i < 20; ++i)
             Troop(hero->Position() + engine::Vec2{0.3f * static_cast<float>(i), -2});
         EXPECT_NEAR(Share(RPGStatType::Attack) - rest, cap * base, 1e-3f);
     }},
    // 4001.
    {"EveryNightEndPaysSilver",
     {{4001, Rarity::Rare}},
     [](PerksBattle&) {
         const float silver = EconomyInGameService::CoinGainInGamePlay();
         BattleBus().Emit(Battle::FinishNight);
         EXPECT_FLOAT_EQ(EconomyInGameService::CoinGainInGamePlay() - silver, Value(4001, Rarity::Rare, 0));
     }},
    {"TheAurasAttackIsFixedAtTheSilverGainedWhenTheFirstStepsIn",
     {{4001, Rarity::Unique}},
     [](PerksBattle&) {
         const float gained = EconomyInGameService::CoinGainInGamePlay();
         const float expected = std::min(Value(4001, Rarity::Unique, 2),
                                         gained / Value(4001, Rarity::Unique, 0) * Value(4001, Rarity::Unique, 1));
         const float base = PerksBattle::Base(PerksBattle::Hero(), RPGStatType::Attack);
         const float epic = BaseShare(4001, Rarity::Epic, 0, RPGStatType::Attack);
         EXPECT_NEAR(Share(RPGStatType::Attack) - epic, expected * base, 1e-3f);
         EconomyInGameService::AddCoin(1000);
         EXPECT_NEAR(Share(RPGStatType::Attack) - epic, expected * base, 1e-3f);
     },
     {},
     [] { EconomyInGameService::AddCoin(1500); }},
    {"APulseHealsByTheSilverHeld",
     {{4001, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         Hurt(0.6f);
         Game::Wait(Value(4001, Rarity::Divine, 0) - 0.2f);
         const float health = hero->CurrentHealth();
         const float share =
             std::min(Value(4001, Rarity::Divine, 2), EconomyInGameService::GetCoin() * Value(4001, Rarity::Divine, 1));
         Game::Wait(0.5f);
         EXPECT_NEAR(hero->CurrentHealth() - health, share * hero->MaxHealth(), 0.05f);
     }},
    // 4002.
    {"WolvesComeUpToTheLimitWithAShareOfTheHerosStats",
     {{4002, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const int wolf = static_cast<int>(Value(4002, Rarity::Rare, 3));
         const float most = Value(4002, Rarity::Rare, 1) + Value(4002, Rarity::Divine, 0);
         Game::Wait(Value(4002, Rarity::Rare, 0) + 0.2f);
         const auto first = TroopsOf(wolf);
         ASSERT_EQ(first.size(), 1u);
         // A wolf bites: the Attack it takes lands on its melee damage.
         EXPECT_NEAR(first[0]->GetStat(RPGStatType::MeleeDamage),
                     hero->GetStat(RPGStatType::Attack) * Value(4002, Rarity::Rare, 2), 1e-3f);
         EXPECT_NEAR(first[0]->MaxHealth(), hero->GetStat(RPGStatType::Health) * Value(4002, Rarity::Rare, 2), 1e-2f);
         Game::Wait(Value(4002, Rarity::Rare, 0) * (most + 1));
         EXPECT_EQ(static_cast<float>(TroopsOf(wolf).size()), most);
     }},
    {"EnoughWolvesHealTheHeroEverySecond",
     {{4002, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const int wolf = static_cast<int>(Value(4002, Rarity::Unique, 2));
         Hurt();
         BattleManager::SpawnAlly(wolf, hero->Position() + engine::Vec2{0, -1});
         Game::Wait(1.1f);
         const float health = hero->CurrentHealth();
         Game::Wait(1);
         EXPECT_FLOAT_EQ(hero->CurrentHealth(), health);
         BattleManager::SpawnAlly(wolf, hero->Position() + engine::Vec2{0.5f, -1});
         Game::Wait(1.05f);
         EXPECT_NEAR(hero->CurrentHealth() - health,
                     hero->GetStat(RPGStatType::Health) * Value(4002, Rarity::Unique, 1), 0.05f);
     },
     {{4002, Rarity::Unique, 0, 2}}},
    // 4003.
    {"TwoAndAHalfWarriorsAreThreeAtTheCastle",
     {{4003, Rarity::Rare}},
     [](PerksBattle&) {
         Game::Step(3);
         const auto band = TroopsOf(static_cast<int>(Value(4003, Rarity::Rare, 2)));
         ASSERT_EQ(band.size(), 3u);
         for (const CharacterPtr& warrior : band)
             EXPECT_LT(engine::Distance(warrior->Position(), BattleManager::MainBuilding()->Position()),
                       Value(4003, Rarity::Rare, 1) + 1);
     },
     {{4003, Rarity::Rare, 0, 2.5f}}},
    {"KillsOfANightQuickenTheHeroUpToTheCap",
     {{4003, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const float step = BaseShare(4003, Rarity::Unique, 0, RPGStatType::AttackSpeed);
         const float cap = BaseShare(4003, Rarity::Unique, 1, RPGStatType::AttackSpeed);
         hero->Observer().Emit(Common::AttackTarget, HitOn(hero, PerksBattle::Foe(hero->Position())));
         EXPECT_NEAR(Share(RPGStatType::AttackSpeed), 0, 1e-4f);
         for (int kill = 1; kill <= 4; ++kill) {
             hero->Observer().Emit(Common::AttackTarget, KillOf(hero));
             EXPECT_NEAR(Share(RPGStatType::AttackSpeed), std::min(cap, kill * step), 1e-4f);
         }
         for (int kill = 0; kill < 20; ++kill)
             hero->Observer().Emit(Common::AttackTarget, KillOf(hero));
         EXPECT_NEAR(Share(RPGStatType::AttackSpeed), cap, 1e-4f);
     }},
    {"TroopsAroundTheHeroShareItsKills",
     {{4003, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const CharacterPtr troop = Troop(hero->Position() + engine::Vec2{0, -1});
         Game::Step(3);
         for (int kill = 0; kill < 2; ++kill)
             hero->Observer().Emit(Common::AttackTarget, KillOf(hero));
         EXPECT_NEAR(PerksBattle::PerkShare(troop, RPGStatType::AttackSpeed),
                     2 * BaseShare(4003, Rarity::Unique, 0, RPGStatType::AttackSpeed, troop), 1e-4f);
     }},
};

INSTANTIATE_TEST_SUITE_P(Heroes, HeroPerkTier, testing::ValuesIn(Tiers),
                         [](const testing::TestParamInfo<TierCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace test
