#include "allies_battle.h"
#include "battle/allies/weapons/weapon.h"
#include "battle/allies/weapons/weapon_events.h"
#include "battle/allies/weapons/weapon_service_in_game.h"
#include "battle/core/damage.h"
#include "battle/core/effects/effect_manager.h"
#include "meta/perks/hero_summon_perks.h"

namespace test {
namespace {

using namespace duskhold;
using namespace UnitEventName;

/// What a weapon's case sees of its battle: the hero, three enemies beside him, and his blows.
struct Field {
    float Active(std::size_t n) const { return config->activeStatConfigs.at(n).activeValue; }
    float Passive(std::size_t n) const { return config->passiveStatConfigs.at(n).passiveValue; }
    float Attack() const { return hero->GetStat(RPGStatType::Attack); }
    float Speed() const { return hero->GetStat(RPGStatType::AttackSpeed); }
    /// What a share of the base attack speed comes to.
    float SpeedShare(float share) const {
        return share * hero->Stats().GetStat(RPGStatType::AttackSpeed)->StatBaseValue();
    }
    void Cast() const { hero->Observer().Emit(ActiveSkill::ActiveSkillStart); }
    std::vector<AlliesBattle::Blow> Since(std::size_t start, AttackType type) const {
        return AlliesBattle::OfType({blows.begin() + static_cast<std::ptrdiff_t>(start), blows.end()}, type);
    }

    UnitPtr hero;
    std::vector<CharacterPtr> foes;
    const std::vector<AlliesBattle::Blow>& blows;
    const ItemConfig* config;
};

/// Checks all that its cast does; the basic hit is checked alike for every weapon.
struct WeaponCase {
    int id;
    std::function<void(const Field&)> castDoes;
};

/// A haste skill makes the hero attack faster for as long as its aura lasts.
void Hastens(const Field& field) {
    const float before = field.Speed();
    field.Cast();
    Game::Wait(0.2f);
    EXPECT_FLOAT_EQ(field.Speed(), before + field.SpeedShare(field.Active(0)));
    Game::Wait(field.Active(1));
    EXPECT_FLOAT_EQ(field.Speed(), before);
}

/// Active hits of `share` of the attack land within `seconds` on at least `foes` of them.
void StrikesWith(const Field& field, float share, float seconds, std::size_t foes = 1) {
    const std::size_t start = field.blows.size();
    field.Cast();
    Game::Wait(seconds);
    const auto hits = field.Since(start, AttackType::Active);
    ASSERT_FALSE(hits.empty());
    EXPECT_GE(AlliesBattle::Struck(hits), foes);
    for (const AlliesBattle::Blow& hit : hits)
        EXPECT_FLOAT_EQ(hit.baseDamage, share * field.Attack());
}

const WeaponCase Weapons[] = {
    {1000, [](const Field& f) { StrikesWith(f, f.Active(0), 1, 3); }},
    {1001,
     [](const Field& f) {
         const float before = f.Speed();
         StrikesWith(f, f.Active(3), 2, 3);
         EXPECT_FLOAT_EQ(f.Speed(), before + f.SpeedShare(f.Active(0)));
         // During the burst the volley takes the place of the plain arrow.
         const std::size_t start = f.blows.size();
         Game::Wait(1);
         EXPECT_TRUE(f.Since(start, AttackType::BasicAttack).empty());
     }},
    {1002, [](const Field& f) { StrikesWith(f, f.Active(1), 1.5f, 2); }},
    {1003, Hastens},
    {1004,
     [](const Field& f) {
         const CharacterPtr troop = BattleManager::SpawnAlly(21001, f.hero->Position() + engine::Vec2{-1, 0});
         const float strength = troop->GetStat(RPGStatType::MeleeDamage);
         f.Cast();
         Game::Wait(0.3f);
         EXPECT_GT(troop->GetStat(RPGStatType::MeleeDamage), strength);
         troop->HealthChange(-troop->MaxHealth() / 2);
         const float wounded = troop->CurrentHealth();
         const float foe = f.foes[0]->CurrentHealth();
         Game::Wait(1.2f);
         EXPECT_GT(troop->CurrentHealth(), wounded);
         EXPECT_LT(f.foes[0]->CurrentHealth(), foe);
         // With nobody left to shoot at, the hero's bolts stop too, and the last of their strength wears off.
         for (const CharacterPtr& foe : f.foes)
             BattleManager::TakeDamageByPerk(foe->UniqueId(), 1e9f);
         Game::Wait(std::max(f.Active(5), f.Passive(3)));
         EXPECT_EQ(troop->GetStat(RPGStatType::MeleeDamage), strength);
     }},
    {1005,
     [](const Field& f) {
         f.hero->HealthChange(-f.hero->MaxHealth() / 2);
         const float wounded = f.hero->CurrentHealth();
         StrikesWith(f, f.Active(0), 1, 2);
         EXPECT_GT(f.hero->CurrentHealth(), wounded);
     }},
    {1006, Hastens},
    {1007, Hastens},
    {1009,
     [](const Field& f) {
         // The beam burns ten times a second, and harder during the skill.
         std::size_t start = f.blows.size();
         Game::Wait(1);
         EXPECT_NEAR(static_cast<float>(f.Since(start, AttackType::BasicAttack).size()), 10, 1);
         f.Cast();
         Game::Wait(0.05f);
         start = f.blows.size();
         Game::Wait(0.5f);
         const auto burns = f.Since(start, AttackType::BasicAttack);
         ASSERT_FALSE(burns.empty());
         for (const AlliesBattle::Blow& burn : burns)
             EXPECT_FLOAT_EQ(burn.baseDamage, f.Passive(0) * (1 + f.Active(0)) * f.Attack());
     }},
    {1012,
     [](const Field& f) {
         // Each shot is a blast that catches all three.
         const std::size_t start = f.blows.size();
         Game::Wait(2);
         EXPECT_EQ(AlliesBattle::Struck(f.Since(start, AttackType::BasicAttack)), 3u);
         const engine::Lifetime listening;
         int ended = 0;
         f.hero->Observer().Listen(ActiveSkill::FinishDurationActiveSkill, &listening, [&] { ++ended; });
         f.Cast();
         Game::Wait(f.Active(1) - 0.1f);
         EXPECT_EQ(ended, 0);
         Game::Wait(0.2f);
         EXPECT_EQ(ended, 1);
     }},
    {1013,
     [](const Field& f) {
         StrikesWith(f, f.Active(0), 0.5f, 2);
         EXPECT_TRUE(
             std::ranges::any_of(f.foes, [](const CharacterPtr& foe) { return EffectInGameService::IsCC(*foe); }));
     }},
};

class WeaponInBattle : public AlliesBattle, public testing::WithParamInterface<WeaponCase> {};

TEST_P(WeaponInBattle, HitsWithItsPassiveAndCastsItsOwnSkill) {
    const WeaponCase& weapon = GetParam();
    StartArmed(weapon.id);
    BeginNight();
    Game::Wait(0.2f);
    const UnitPtr hero = BattleManager::MainHero();
    ASSERT_NE(WeaponServiceInGame::CurrentWeapon(), nullptr);
    ASSERT_EQ(WeaponServiceInGame::CurrentWeapon()->id, weapon.id);
    const engine::Vec2 at = hero->Position();
    const Field field{
        hero,
        {Foe(at + engine::Vec2{1.4f, 0}), Foe(at + engine::Vec2{1.6f, 0.4f}), Foe(at + engine::Vec2{1.6f, -0.4f})},
        BlowsOf(hero),
        ItemService::GetItemConfig(weapon.id)};

    ASSERT_TRUE(Game::StepUntil([&] { return !OfType(field.blows, AttackType::BasicAttack).empty(); }, 4));
    for (const Blow& hit : OfType(field.blows, AttackType::BasicAttack))
        EXPECT_FLOAT_EQ(hit.baseDamage, field.Passive(0) * field.Attack());
    EXPECT_GT(Lost(field.foes[0]) + Lost(field.foes[1]) + Lost(field.foes[2]), 0);
    weapon.castDoes(field);
}

INSTANTIATE_TEST_SUITE_P(, WeaponInBattle, testing::ValuesIn(Weapons),
                         [](const auto& row) { return std::to_string(row.param.id); });

/// Three enemies close together, and a troop of the kind a few steps off.
struct Squad {
    CharacterPtr troop;
    std::vector<CharacterPtr> foes;
    const std::vector<AlliesBattle::Blow>& blows;
    /// Its weapon's skill.
    const int& casts;
};

struct TroopCase {
    int id;
    /// The enemy kinds of the three foes; the first stands a little farther off than the others.
    std::array<int, 3> foeKinds;
    std::function<void(const Squad&)> fightShows;
    /// A hero-like troop's weapon, whose passive is its blow.
    int weapon = 0;
    /// What it is told before the fight.
    std::function<void(const Squad&)> briefing = {};
};

void HitsOnlyItsTarget(const Squad& squad) {
    EXPECT_EQ(AlliesBattle::Struck(squad.blows), 1u);
}

void HitsThemAll(const Squad& squad) {
    EXPECT_EQ(AlliesBattle::Struck(squad.blows), 3u);
}

constexpr std::array Plain{11001, 11001, 11001};

const TroopCase Troops[] = {
    {21001, Plain, HitsOnlyItsTarget},
    // Quick feet trip up a rusher.
    {21002,
     {11007, 11007, 11007},
     [](const Squad& squad) {
         for (const AlliesBattle::Blow& blow : squad.blows)
             EXPECT_GE(blow.bonus, 0.4f);
     }},
    {21003, Plain, HitsThemAll},
    // Tankers first, though the other two stand nearer.
    {21004,
     {11006, 11001, 11001},
     [](const Squad& squad) { EXPECT_EQ(squad.blows.front().defenderId, squad.foes[0]->UniqueId()); }},
    {21005, Plain,
     [](const Squad& squad) {
         HitsThemAll(squad);
         for (const CharacterPtr& foe : squad.foes)
             EXPECT_FALSE(foe->Stats().GetStatModifiers(RPGStatType::MoveSpeed).empty());
     }},
    {22001, Plain, HitsOnlyItsTarget},
    {22002, Plain, HitsOnlyItsTarget},
    {22003, Plain, HitsThemAll},
    // The sturdiest first.
    {22004, Plain, [](const Squad& squad) { EXPECT_EQ(squad.blows.front().defenderId, squad.foes[2]->UniqueId()); }},
    {22005, Plain, HitsThemAll},
    {51001, Plain, HitsOnlyItsTarget},
    // Those that perks and stories bring. A spider hunts what its perk names.
    {23001, Plain,
     [](const Squad& squad) {
         HitsOnlyItsTarget(squad);
         squad.troop->Observer().Emit(PerkEvent::Perk4006RareActive, UnitList{});
         EXPECT_EQ(squad.troop->GetDetectTarget(), BattleManager::MainHero());
     },
     0,
     [](const Squad& squad) {
         squad.troop->Observer().Emit(PerkEvent::Perk4006RareActive, UnitList(squad.foes.begin(), squad.foes.end()));
     }},
    {23002, Plain, HitsOnlyItsTarget},
    {23003, Plain, HitsOnlyItsTarget},
    // The copy casts only when a perk passes the hero's cast on.
    {23004, Plain,
     [](const Squad& squad) {
         EXPECT_EQ(squad.casts, 0);
         squad.troop->Observer().Emit(PerkEvent::Perk4013DivineCopyActiveSkill);
         EXPECT_EQ(squad.casts, 1);
     },
     GameConstant::WEAPON_DEFAULT},
    // The champion casts at its first blow, and its sword's skill strikes.
    {24001, Plain,
     [](const Squad& squad) {
         EXPECT_EQ(squad.casts, 1);
         EXPECT_FALSE(AlliesBattle::OfType(squad.blows, AttackType::Active).empty());
         // And again as soon as it is ready.
         Game::Wait(ItemService::GetItemConfig(1000)->activeStatConfigs.at(2).activeValue - 2.5f);
         EXPECT_EQ(squad.casts, 2);
     },
     1000},
};

class TroopInBattle : public AlliesBattle, public testing::WithParamInterface<TroopCase> {};

TEST_P(TroopInBattle, DealsItsDamageAndShowsItsKind) {
    const TroopCase& kind = GetParam();
    StartArmed();
    BeginNight();
    const engine::Vec2 at = Game::FindAll("location_1").at(0)->Position();
    const std::vector<CharacterPtr> foes = {Foe(at + engine::Vec2{0, 0.5f}, kind.foeKinds[0]),
                                            Foe(at, kind.foeKinds[1]),
                                            Foe(at + engine::Vec2{0.3f, -0.5f}, kind.foeKinds[2])};
    foes[0]->HealthChange(-10);
    foes[1]->HealthChange(-10);
    const engine::Vec2 post =
        at - engine::Vec2{BattleManagerExtension::IsTroop(kind.id) && kind.id < 22000 ? 1.2f : 2.5f, 0};
    CharacterPtr troop;
    if (kind.id == 51001) {
        BattleBus().Emit(Battle::Trait::SpawnScareRow,
                         SpawnUnitInBuildingDelivery{.idAlly = kind.id, .posSpawn = post});
        troop = BattleManager::ScareRowList().at(0);
    } else {
        troop = BattleManager::SpawnAlly(kind.id, post);
    }
    ASSERT_TRUE(troop);
    // Each kind has both sensors: where to walk, and what is in reach.
    EXPECT_TRUE(troop->GetUnit().Owner().GetInChildren<ICharacterDetectTarget>());
    EXPECT_TRUE(troop->GetUnit().Owner().GetInChildren<ICharacterAttackTarget>());
    troop->Stats().Health().SetStatBaseValue(1e6f);
    troop->Stats().UpdateStatModifiers();
    troop->ResetHealth();
    const Squad squad{troop, foes, BlowsOf(troop), CountOn(troop->Observer(), ActiveSkill::ActiveSkillSuccess)};

    if (kind.briefing)
        kind.briefing(squad);
    ASSERT_TRUE(Game::StepUntil([&] { return !squad.blows.empty(); }, 8));
    Game::Wait(3);
    // The scarecrow shoots as a building does, with its ranged damage.
    const RPGStatType damage =
        kind.id == 51001 ? RPGStatType::RangeDamage : U::GetRPGDamageType(troop->GetDamageType());
    const ItemConfig* weapon = ItemService::GetItemConfig(kind.weapon);
    for (const Blow& blow : squad.blows)
        if (!weapon)
            EXPECT_FLOAT_EQ(blow.baseDamage, troop->GetStat(damage));
        else if (blow.attackType == AttackType::BasicAttack)
            EXPECT_FLOAT_EQ(blow.baseDamage,
                            weapon->passiveStatConfigs.at(0).passiveValue * troop->GetStat(RPGStatType::Attack));
    EXPECT_GT(Lost(foes[0]) + Lost(foes[1]) + Lost(foes[2]), 20);
    kind.fightShows(squad);
}

INSTANTIATE_TEST_SUITE_P(, TroopInBattle, testing::ValuesIn(Troops),
                         [](const auto& row) { return std::to_string(row.param.id); });

} // namespace
} // namespace test
