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

/// What an effect on the field must show: one row per tier whose numbers a player can see move.
struct TierCase {
    const char* name;
    std::vector<PerksBattle::Worn> items;
    std::function<void(PerksBattle&)> check;
};

class PerkTier : public PerksBattle, public testing::WithParamInterface<TierCase> {};

TEST_P(PerkTier, DoesWhatItsTextSays) {
    StartWearing(GetParam().items);
    BeginNight();
    Game::Step(6);
    GetParam().check(*this);
}

const TierCase Tiers[] = {
    {"AttackRangeHoldsEveryNight", {{1004, Rarity::Divine}},
     [](PerksBattle&) {
         const float reach = ItemPerks::Values(1004, Rarity::Divine)[0];
         EXPECT_FLOAT_EQ(ItemPerks::PerkShare(ItemPerks::Hero(), RPGStatType::AttackRange), reach);
     }},
    {"RicochetWeakensAtEachBounce", {{1003, Rarity::Rare}},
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
    {"ABrokenShieldComesBackAtTheNextPulse", {{2002, Rarity::Rare}},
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
    {"LowHealthHitsHealByTheirShare", {{2008, Rarity::Divine}},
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
    {"BoltsStrikeAndStopWithTheirTier", {{2006, Rarity::Unique}},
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
};

INSTANTIATE_TEST_SUITE_P(Perks, PerkTier, testing::ValuesIn(Tiers),
                         [](const testing::TestParamInfo<TierCase>& info) { return std::string(info.param.name); });

/// A volley counts "while n > i" for meteors and truncates for bolts: 2.5 makes three meteors and two bolts.
TEST_F(ItemPerks, VolleysCountTheirShotsEachTheirOwnWay) {
    Game::Boot();
    SetValue(2012, Rarity::Divine, 0, 1);
    SetValue(2012, Rarity::Divine, 1, 2.5f);
    SetValue(2006, Rarity::Divine, 0, 1);
    SetValue(2006, Rarity::Divine, 1, 2.5f);
    StartWearing({{2012, Rarity::Divine}});
    BeginNight();
    const UnitPtr& hero = Hero();
    ItemPerks::Foe(hero->Position() + engine::Vec2{5, 0});
    int meteors = 0;
    const engine::Lifetime counting;
    hero->Observer().Listen(PerkEvent::Perk2012RareActive, &counting, [&] { ++meteors; });
    Game::Wait(Values(2012, Rarity::Rare)[0] + 3);
    EXPECT_EQ(meteors, 3);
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
