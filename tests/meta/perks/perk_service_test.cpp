#include "meta/perks/perks_battle.h"

namespace test {
namespace {

using namespace duskhold;
using PerkRunner = PerksBattle;

std::vector<Rarity> RaritiesOf(const std::vector<const PerkRarityLogicBase*>& tiers) {
    std::vector<Rarity> rarities;
    for (const PerkRarityLogicBase* tier : tiers)
        rarities.push_back(tier->rarity);
    return rarities;
}

TEST_F(PerkRunner, AnItemGetsTheTiersOfItsRarityAndBelowInOrder) {
    StartWearing({{1000, Rarity::Unique}, {2001, Rarity::Divine}});
    EXPECT_EQ(RaritiesOf(HeroTiers()), (std::vector{Rarity::Rare, Rarity::Epic, Rarity::Unique, Rarity::Rare,
                                                    Rarity::Epic, Rarity::Unique, Rarity::Legendary, Rarity::Divine}));
    EXPECT_EQ(PerkSources(), 8u);
    // Each names its item and says what it does, with its own numbers.
    const PerkRarityLogicBase& rare = *HeroTiers()[0];
    EXPECT_EQ(rare.GetLocalizeName(), ItemService::GetNameLocalize(1000));
    EXPECT_NE(rare.GetLocalizeDes().find("25"), std::string::npos) << rare.GetLocalizeDes();
    EXPECT_EQ(rare.PrefabKey(), "GamePlay/Item/Item41000/41000_perk_rare");
}

TEST_F(PerkRunner, ACommonItemHasNoPerks) {
    StartWearing({{1000, Rarity::Common}});
    const auto* managers = PerkInGamePlayService::PerksOf(Hero());
    ASSERT_NE(managers, nullptr);
    EXPECT_TRUE(managers->empty());
    EXPECT_EQ(PerkSources(), 0u);
}

TEST_F(PerkRunner, TiersComeFiveFramesAfterTheManagersAndStartingAgainReplacesThem) {
    StartWearing({{1000, Rarity::Epic}});
    const PerkRarityLogicBase* before = HeroTiers().at(0);
    PerkInGamePlayService::InitPerks();
    EXPECT_TRUE(HeroTiers().empty());
    EXPECT_EQ(PerkSources(), 0u);
    Game::Step(4);
    EXPECT_TRUE(HeroTiers().empty());
    Game::Step(2);
    ASSERT_EQ(HeroTiers().size(), 2u);
    EXPECT_NE(HeroTiers()[0], before);
    EXPECT_EQ(PerkSources(), 2u);
}

TEST_F(PerkRunner, PerksRemovedDuringTheWaitNeverAppear) {
    StartWearing({{1000, Rarity::Divine}});
    PerkInGamePlayService::InitPerks();
    Game::Step(2);
    PerkInGamePlayService::RemovePerks();
    Game::Step(10);
    EXPECT_EQ(PerkInGamePlayService::PerksOf(Hero()), nullptr);
    EXPECT_EQ(PerkSources(), 0u);
}

TEST_F(PerkRunner, ATroopsPerksAreItsOwnAndReplacedByItsNextSet) {
    StartWearing({});
    BeginNight();
    const CharacterPtr troop = BattleManager::SpawnAlly(21001, Hero()->Position());
    ItemResource artifact;
    artifact.id = 1000;
    artifact.rarity = Rarity::Epic;
    PerkInGamePlayService::AddPerk(troop, {artifact});
    artifact.rarity = Rarity::Rare;
    PerkInGamePlayService::AddPerk(troop, {artifact});
    Game::Step(6);
    EXPECT_EQ(PerkSources(), 1u);
    PerkInGamePlayService::RemovePerk(troop);
    EXPECT_EQ(PerkSources(), 0u);
    PerkInGamePlayService::RemovePerk(nullptr);
}

/// The Epic and Legendary tiers of every item raise one stat by a share of its base each night.
struct StatBonusCase {
    int itemId;
    Rarity rarity;
    RPGStatType stat;
};

class StatBonus : public PerksBattle, public testing::WithParamInterface<StatBonusCase> {};

TEST_P(StatBonus, HoldsEachNightWithoutGrowing) {
    const auto [itemId, rarity, stat] = GetParam();
    StartWearing({{itemId, rarity}});
    // A Legendary item has its Epic tier too.
    float share = Values(itemId, Rarity::Epic).at(0);
    if (rarity == Rarity::Legendary)
        share += Values(itemId, Rarity::Legendary).at(0);
    EXPECT_FLOAT_EQ(PerkShare(Hero(), stat), 0);
    for (int night = 0; night < 2; ++night) {
        BeginNight();
        Game::Wait(0.1f);
        EXPECT_NEAR(PerkShare(Hero(), stat), share * Base(Hero(), stat), 1e-3f) << "night " << night;
        WinNight();
        EXPECT_FLOAT_EQ(PerkShare(Hero(), stat), 0) << "day " << night;
    }
}

INSTANTIATE_TEST_SUITE_P(Perks, StatBonus,
                         testing::Values(StatBonusCase{1000, Rarity::Epic, RPGStatType::Attack},
                                         StatBonusCase{1013, Rarity::Legendary, RPGStatType::Attack},
                                         StatBonusCase{2001, Rarity::Epic, RPGStatType::Health},
                                         StatBonusCase{2013, Rarity::Legendary, RPGStatType::Health}));

TEST_F(PerkRunner, ATierDroppedDuringItsNightfallWaitAddsNothing) {
    StartWearing({{1000, Rarity::Epic}});
    BeginNight();
    PerkInGamePlayService::RemovePerks();
    Game::Step(8);
    EXPECT_FLOAT_EQ(PerkShare(Hero(), RPGStatType::Attack), 0);
}

} // namespace
} // namespace test
