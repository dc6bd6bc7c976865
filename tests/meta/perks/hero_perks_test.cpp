#include "battle/buildings/building_data_container.h"
#include "battle/buildings/building_events.h"
#include "battle/buildings/building_service.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect.h"
#include "battle/enemies/enemy_data_container.h"
#include "battle/flow/battle_events.h"
#include "battle/flow/silver/economy_in_game_service.h"
#include "battle/flow/stage/night_and_day_manager.h"
#include "engine/scene/scene.h"
#include "meta/perks/hero_summon_perks.h"
#include "meta/perks/perk_cases.h"
#include "meta/perks/perk_events.h"

namespace test {
namespace {

using namespace UnitEventName;

class HeroPerkTier : public PerksBattle, public testing::WithParamInterface<TierCase> {};

int Kind(int itemId, Rarity rarity, std::size_t row) {
    return static_cast<int>(Value(itemId, rarity, row));
}

/// An enemy's death as the battle hears it, far from everyone.
void EnemyDies() {
    const CharacterPtr foe = PerksBattle::Foe(PerksBattle::Hero()->Position() + engine::Vec2{20, 0});
    BattleBus().Emit(Battle::EnemyDie, UnitPtr(foe));
}

/// How many of a template's uses are out now.
std::size_t Out(int itemId, Rarity rarity, std::string_view suffix) {
    const std::string path = PerkRarityLogicBase::TemplateKey(itemId, rarity) + std::string(suffix);
    const std::string name = path.substr(path.rfind('/') + 1);
    return std::ranges::count_if(engine::Scene::FindAll<BattleComponent>(),
                                 [&name](const auto& component) { return component->Owner().GetName() == name; });
}

/// Kills a troop at once.
CharacterPtr StrikeDown(const CharacterPtr& troop) {
    troop->HealthChange(-std::numeric_limits<float>::max());
    return troop;
}

/// Counts a unit-bus event of a troop from now on.
struct Heard {
    template <class T>
    Heard(const UnitPtr& unit, engine::Event<T> event) {
        unit->Observer().Listen(event, &hearing, [this] { ++count; });
    }
    int count = 0;
    engine::Lifetime hearing;
};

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
    // 4004.
    {"TroopsRallyUnderTheBannerAtTheCastle",
     {{4004, Rarity::Rare}},
     [](PerksBattle&) {
         Game::Step(6);
         EXPECT_EQ(TroopsOf(Kind(4004, Rarity::Rare, 2)).size(),
                   static_cast<std::size_t>(Value(4004, Rarity::Rare, 0)));
     }},
    {"TheUniqueTierRalliesSturdierTroopsAndSpeedsThemAll",
     {{4004, Rarity::Unique}},
     [](PerksBattle&) {
         Game::Step(10);
         const auto rallied = TroopsOf(Kind(4004, Rarity::Unique, 3));
         ASSERT_EQ(static_cast<float>(rallied.size()), Value(4004, Rarity::Rare, 0) + Value(4004, Rarity::Unique, 2));
         EXPECT_NEAR(PerksBattle::PerkShare(rallied[0], RPGStatType::MoveSpeed),
                     BaseShare(4004, Rarity::Unique, 0, RPGStatType::MoveSpeed, rallied[0]), 1e-4f);
         BattleBus().Emit(Battle::FinishNight);
         EXPECT_NEAR(PerksBattle::PerkShare(rallied[0], RPGStatType::MoveSpeed), 0, 1e-4f);
     }},
    {"TheDivineTierArmoursTheTroopsAndSendsOneForSoManyDeaths",
     {{4004, Rarity::Divine}},
     [](PerksBattle&) {
         Game::Step(12);
         const int archer = Kind(4004, Rarity::Divine, 4);
         const auto rallied = TroopsOf(archer);
         ASSERT_EQ(static_cast<float>(rallied.size()),
                   Value(4004, Rarity::Rare, 0) + Value(4004, Rarity::Unique, 2) + Value(4004, Rarity::Divine, 3));
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(rallied[0], RPGStatType::MeleeResistance),
                         Value(4004, Rarity::Divine, 0));
         for (int death = 1; death < static_cast<int>(Value(4004, Rarity::Divine, 2)); ++death)
             EnemyDies();
         EXPECT_EQ(TroopsOf(archer).size(), rallied.size());
         EnemyDies();
         EXPECT_EQ(TroopsOf(archer).size(), rallied.size() + 1);
     }},
    // 4005.
    {"OnlyAKillingBlowRaisesASkeletonWhichCrumblesWithItsTime",
     {{4005, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const int kind = Kind(4005, Rarity::Rare, 4);
         const float attack = Attack();
         hero->Observer().Emit(Common::AttackTarget,
                               HitOn(hero, PerksBattle::Foe(hero->Position() + engine::Vec2{3, 0})));
         DamagePtr byPerk = KillOf(hero);
         byPerk->attackType = AttackType::Other;
         hero->Observer().Emit(Common::AttackTarget, byPerk);
         EXPECT_TRUE(TroopsOf(kind).empty());
         hero->Observer().Emit(Common::AttackTarget, KillOf(hero));
         const auto raised = TroopsOf(kind);
         ASSERT_EQ(raised.size(), 1u);
         EXPECT_NEAR(raised[0]->GetStat(RPGStatType::MeleeDamage), attack * Value(4005, Rarity::Rare, 0), 1e-3f);
         Game::Wait(Value(4005, Rarity::Rare, 2) + 0.1f);
         EXPECT_TRUE(raised[0]->IsDie());
     }},
    {"StandingSkeletonsStrengthenTheHeroUpToTheirNumber",
     {{4005, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const auto most = static_cast<std::size_t>(Value(4005, Rarity::Rare, 3));
         for (std::size_t kill = 0; kill < most + 2; ++kill)
             hero->Observer().Emit(Common::AttackTarget, KillOf(hero));
         EXPECT_EQ(TroopsOf(Kind(4005, Rarity::Rare, 4)).size(), most);
         EXPECT_NEAR(Share(RPGStatType::AttackSpeed),
                     static_cast<float>(most) * BaseShare(4005, Rarity::Unique, 0, RPGStatType::AttackSpeed), 1e-4f);
     }},
    // 4006.
    {"TwoAndAHalfSpidersAreTwoAndTheyHearWhatComesNear",
     {{4006, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const auto spiders = TroopsOf(Kind(4006, Rarity::Rare, 2));
         ASSERT_EQ(spiders.size(), 2u);
         EXPECT_NEAR(spiders[0]->GetStat(RPGStatType::MeleeDamage), Attack() * Value(4006, Rarity::Rare, 1), 1e-3f);
         const CharacterPtr foe = PerksBattle::Foe(hero->Position() + engine::Vec2{1.5f, 0});
         UnitList told;
         const engine::Lifetime hearing;
         spiders[0]->Observer().Listen(PerkEvent::Perk4006RareActive, &hearing,
                                       [&told](const UnitList& prey) { told = prey; });
         Game::Wait(0.6f);
         EXPECT_NE(std::ranges::find(told, foe), told.end());
     },
     {{4006, Rarity::Rare, 0, 2.5f}}},
    {"AFallenSpiderHealsTheHeroAndTheOthers",
     {{4006, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const auto spiders = TroopsOf(Kind(4006, Rarity::Rare, 2));
         ASSERT_GE(spiders.size(), 2u);
         spiders[1]->HealthChange(-spiders[1]->MaxHealth() * 0.5f);
         Hurt();
         const float heal = Attack() * Value(4006, Rarity::Unique, 0);
         const float hero0 = hero->CurrentHealth(), spider0 = spiders[1]->CurrentHealth();
         StrikeDown(spiders[0]);
         ASSERT_TRUE(
             Game::StepUntil([&] { return !spiders[0]->HasObject() || !spiders[0]->GetUnit().Owner().IsActive(); }, 3));
         EXPECT_NEAR(hero->CurrentHealth() - hero0, heal, 0.05f);
         EXPECT_NEAR(spiders[1]->CurrentHealth() - spider0, std::min(heal, spiders[1]->MaxHealth() - spider0), 0.05f);
     }},
    // 4013.
    {"ClonesComeOneByOneAndTakeAShareOfTheHerosStats",
     {{4013, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const int kind = Kind(4013, Rarity::Rare, 3);
         EXPECT_EQ(TroopsOf(kind).size(), 1u);
         Game::Wait(Value(4013, Rarity::Rare, 0) + 0.05f);
         const auto wave = TroopsOf(kind);
         EXPECT_EQ(static_cast<float>(wave.size()), Value(4013, Rarity::Rare, 1));
         Game::Wait(1.1f);
         EXPECT_NEAR(wave[0]->MaxHealth(), hero->GetStat(RPGStatType::Health) * Value(4013, Rarity::Rare, 2), 0.01f);
     }},
    // 4008.
    {"BasicAndSkillHitsBurnAndOthersDoNot",
     {{4008, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const CharacterPtr perkStruck = PerksBattle::Foe(hero->Position() + engine::Vec2{15, 0});
         const CharacterPtr struck = PerksBattle::Foe(hero->Position() + engine::Vec2{16, 0});
         hero->Observer().Emit(Common::AttackTarget, HitOn(hero, perkStruck, AttackType::Other));
         hero->Observer().Emit(Common::AttackTarget, HitOn(hero, struck, AttackType::Active));
         EXPECT_FALSE(perkStruck->Effects().Has(EffectID::Burning));
         EXPECT_TRUE(struck->Effects().Has(EffectID::Burning));
     }},
    {"TroopsStrikeMoreTargetsByNight",
     {{4008, Rarity::Unique}},
     [](PerksBattle&) {
         const CharacterPtr troop = TroopsOf(22001).at(0);
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(troop, RPGStatType::BuildingTargetCount),
                         Value(4008, Rarity::Unique, 0));
         BattleBus().Emit(Battle::FinishNight);
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(troop, RPGStatType::BuildingTargetCount), 0);
     },
     {},
     [] { BattleManager::SpawnAlly(22001, PerksBattle::Hero()->Position() + engine::Vec2{0, -1}); }},
    {"RangedTroopsAndTowersStrikeMoreAndTheirShotsBurn",
     {{4008, Rarity::Divine}},
     [](PerksBattle&) {
         const CharacterPtr archer = TroopsOf(22001).at(0);
         const BuildingPtr tower = BuildingService::GetBuildings(BuildingId::Tower).at(0);
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(archer, RPGStatType::BuildingTargetCount),
                         Value(4008, Rarity::Unique, 0) + Value(4008, Rarity::Divine, 2));
         EXPECT_FLOAT_EQ(PerksBattle::PerkShare(tower, RPGStatType::BuildingTargetCount),
                         Value(4008, Rarity::Divine, 3));
         const CharacterPtr foe = PerksBattle::Foe(PerksBattle::Hero()->Position() + engine::Vec2{15, 0});
         archer->Observer().Emit(Common::AttackTarget, HitOn(archer, foe, AttackType::Other));
         EXPECT_TRUE(foe->Effects().Has(EffectID::Burning));
     },
     {},
     [] {
         BattleManager::SpawnAlly(22001, PerksBattle::Hero()->Position() + engine::Vec2{0, -1});
         const BuildingPtr tower = BuildingService::GetBuildings(BuildingId::Tower).at(0);
         tower->Observer().Emit(BuildingEvent::Upgrade);
         tower->Observer().Emit(BuildingEvent::UpdateView);
     }},
    // 4010.
    {"AFallenEnemysOrbFliesToTheHeroAndHeals",
     {{4010, Rarity::Rare}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         Hurt();
         const float health = hero->CurrentHealth();
         BattleBus().Emit(Battle::EnemyDie, UnitPtr(PerksBattle::Foe(hero->Position() + engine::Vec2{5, 0})));
         EXPECT_FLOAT_EQ(hero->CurrentHealth(), health);
         Game::Wait(1.5f);
         EXPECT_NEAR(hero->CurrentHealth() - health, Value(4010, Rarity::Rare, 0) * hero->MaxHealth(), 0.05f);
     }},
    {"AttackGrowsByWholeStepsOfHealthLost",
     {{4010, Rarity::Unique}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const float epic = BaseShare(4010, Rarity::Epic, 0, RPGStatType::Attack);
         const float step = BaseShare(4010, Rarity::Unique, 0, RPGStatType::Attack);
         for (const auto& [lost, steps] :
              {std::pair(0.25f, 2), std::pair(0.35f, 3), std::pair(0.3f, 3), std::pair(0.f, 0), std::pair(0.25f, 2)}) {
             hero->ResetHealth();
             hero->HealthChange(-hero->MaxHealth() * lost);
             if (lost == 0)
                 hero->HealthChange(1);
             EXPECT_NEAR(Share(RPGStatType::Attack) - epic, steps * step, 1e-3f) << lost;
         }
     }},
    {"EveryoneHasMoreHealthAndTheRingHealsThoseInIt",
     {{4010, Rarity::Divine}},
     [](PerksBattle&) {
         const UnitPtr& hero = PerksBattle::Hero();
         const CharacterPtr near = TroopsOf(21001).at(0);
         EXPECT_NEAR(PerksBattle::PerkShare(near, RPGStatType::Health),
                     BaseShare(4010, Rarity::Divine, 0, RPGStatType::Health, near), 1e-2f);
         near->GetUnit().Owner().SetPosition(hero->Position() + engine::Vec2{0, -1});
         near->HealthChange(-near->MaxHealth() * 0.5f);
         Game::Wait(0.2f);
         const float health = near->CurrentHealth();
         Game::Wait(Value(4010, Rarity::Divine, 3));
         EXPECT_NEAR(near->CurrentHealth() - health, Value(4010, Rarity::Divine, 1) * near->MaxHealth(), 0.05f);
     },
     {},
     [] { BattleManager::SpawnAlly(21001, PerksBattle::Hero()->Position() + engine::Vec2{0, -1}); }},
};

INSTANTIATE_TEST_SUITE_P(Heroes, HeroPerkTier, testing::ValuesIn(Tiers),
                         [](const testing::TestParamInfo<TierCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace test

namespace test {
namespace {

using HeroPerks = PerksBattle;

/// The Divine tier's boost for the skeletons ends with the night that they go with, and the skeletons of one night are
/// not boosted by a cast of the next.
TEST_F(HeroPerks, TheSkeletonsBoostGoesWithTheNight) {
    StartWearing({{4005, Rarity::Divine}}, true);
    BeginNight();
    Game::Step(6);
    const UnitPtr& hero = Hero();
    hero->Observer().Emit(Common::AttackTarget, KillOf(hero));
    const CharacterPtr skeleton = TroopsOf(static_cast<int>(Values(4005, Rarity::Rare)[4])).at(0);
    hero->Observer().Emit(ActiveSkill::ActiveSkillStart);
    const float boost = Values(4005, Rarity::Divine)[2] * Base(skeleton, RPGStatType::AttackSpeed);
    ASSERT_NEAR(PerkShare(skeleton, RPGStatType::AttackSpeed), boost, 1e-4f);
    BattleBus().Emit(Battle::FinishNight);
    EXPECT_NEAR(PerkShare(skeleton, RPGStatType::AttackSpeed), 0, 1e-4f);
    BattleBus().Emit(Battle::StartNight);
    Game::Step(6);
    hero->Observer().Emit(ActiveSkill::ActiveSkillStart);
    EXPECT_NEAR(PerkShare(skeleton, RPGStatType::AttackSpeed), 0, 1e-4f);
}

/// The shorter cooldown of the Divine tier is laid on again every night, since the hero's stats are rebuilt.
TEST_F(HeroPerks, TheShorterCooldownHoldsEveryNight) {
    StartWearing({{4006, Rarity::Divine}});
    BeginNight();
    Game::Step(6);
    EXPECT_FLOAT_EQ(PerkShare(Hero(), RPGStatType::ReductionActiveCooldown), Values(4006, Rarity::Divine)[2]);
    WinNight();
    BeginNight();
    Game::Step(6);
    EXPECT_FLOAT_EQ(PerkShare(Hero(), RPGStatType::ReductionActiveCooldown), Values(4006, Rarity::Divine)[2]);
}

/// The day sends the spiders home without a word of their going. A spider of the next night, whose object may be one of
/// theirs, hears the hero's cast once, and last night's spiders neither hear it nor are healed.
TEST_F(HeroPerks, TroopsSentHomeByTheDayAreWatchedNoMore) {
    StartWearing({{4006, Rarity::Divine}});
    BeginNight();
    Game::Step(6);
    const int spider = static_cast<int>(Values(4006, Rarity::Rare)[2]);
    const auto last = TroopsOf(spider);
    ASSERT_FALSE(last.empty());
    WinNight();
    BeginNight();
    Game::Step(6);
    const auto now = TroopsOf(spider);
    ASSERT_FALSE(now.empty());
    std::vector<std::unique_ptr<Heard>> heard;
    for (const CharacterPtr& each : now)
        heard.push_back(std::make_unique<Heard>(each, PerkEvent::Perk4013DivineCopyActiveSkill));
    Hero()->Observer().Emit(ActiveSkill::ActiveSkillStart);
    for (const auto& each : heard)
        EXPECT_EQ(each->count, 1);
}

/// A wave's clearing leaves alone the clones that have already fallen: only the standing go back into the shadows.
TEST_F(HeroPerks, ANewWaveClearsOnlyTheStandingClones) {
    Game::Boot();
    SetValue(4013, Rarity::Rare, 5, 4);
    StartWearing({{4013, Rarity::Rare}}, true);
    BeginNight();
    Game::Step(6);
    Game::Wait(Values(4013, Rarity::Rare)[0] * 2 + 1.2f);
    const auto wave = TroopsOf(static_cast<int>(Values(4013, Rarity::Rare)[3]));
    ASSERT_EQ(wave.size(), 2u);
    StrikeDown(wave[0]);
    ASSERT_TRUE(Game::StepUntil([&] { return wave[1]->IsDie(); }, 5));
    EXPECT_EQ(Out(4013, Rarity::Rare, "_vfx"), 1u);
}

/// A clone struck down within the second before it takes the hero's stats stays down: the copy would refill its
/// health.
TEST_F(HeroPerks, AClonesStatsAreNotCopiedOntoItsBody) {
    StartWearing({{4013, Rarity::Rare}}, true);
    BeginNight();
    Game::Step(6);
    const auto wave = TroopsOf(static_cast<int>(Values(4013, Rarity::Rare)[3]));
    ASSERT_EQ(wave.size(), 1u);
    StrikeDown(wave[0]);
    Game::Wait(1.1f);
    EXPECT_LE(wave[0]->CurrentHealth(), 0);
}

/// Night end takes the modifier and the listener off exactly the shooters armed: an archer that fell in the night
/// leaves nothing on its object for the next troop that it carries.
TEST_F(HeroPerks, AFallenArchersListenerGoesWithTheNight) {
    StartWearing({{4008, Rarity::Divine}});
    BattleManager::SpawnAlly(22001, Hero()->Position() + engine::Vec2{0, -1});
    BeginNight();
    Game::Step(6);
    const CharacterPtr archer = TroopsOf(22001).at(0);
    StrikeDown(archer);
    ASSERT_TRUE(Game::StepUntil([&] { return !archer->GetUnit().Owner().IsActive(); }, 5));
    WinNight();
    const CharacterPtr next = BattleManager::SpawnAlly(22001, Hero()->Position() + engine::Vec2{0, -1});
    ASSERT_EQ(&next->GetUnit(), &archer->GetUnit());
    BeginNight();
    Game::Step(2);
    const CharacterPtr foe = Foe(Hero()->Position() + engine::Vec2{15, 0});
    next->Observer().Emit(Common::AttackTarget, HitOn(next, foe, AttackType::Other));
    EXPECT_FALSE(foe->Effects().Has(EffectID::Burning));
}

/// The champion of a story wears a Divine mount and hero, whose perks now act: its hero's banner calls troops too.
TEST_F(HeroPerks, TheChampionWearsItsMountsAndHerosPerks) {
    StartWearing({}, true);
    const CharacterPtr champion = BattleManager::SpawnAlly(24001, Hero()->Position() + engine::Vec2{0, -1});
    Game::Wait(0.5f);
    const auto* managers = PerkInGamePlayService::PerksOf(champion);
    ASSERT_NE(managers, nullptr);
    std::size_t tiers = 0;
    for (const auto& manager : *managers)
        if (const auto* list = manager->PerkList())
            tiers += list->size();
    EXPECT_EQ(tiers, 15u);
    BeginNight();
    Game::Step(20);
    EXPECT_FALSE(TroopsOf(static_cast<int>(Values(4004, Rarity::Divine)[4])).empty());
}

} // namespace
} // namespace test
