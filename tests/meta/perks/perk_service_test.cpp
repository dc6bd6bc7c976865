#include "battle/core/hits/hit_template.h"
#include "engine/data/assets.h"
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
    ASSERT_EQ(HeroTiers().size(), 2u);
    // The old tiers are gone at once; an address cannot tell them from the new, which may reuse their memory.
    PerkInGamePlayService::InitPerks();
    EXPECT_TRUE(HeroTiers().empty());
    EXPECT_EQ(PerkSources(), 0u);
    Game::Step(4);
    EXPECT_TRUE(HeroTiers().empty());
    Game::Step(2);
    ASSERT_EQ(HeroTiers().size(), 2u);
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

/// Every Epic and Legendary tier: weapons raise Attack, artifacts Health.
std::vector<StatBonusCase> StatBonusCases() {
    std::vector<StatBonusCase> cases;
    for (const int id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1009, 1013,
                         2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2012, 2013})
        for (const Rarity rarity : {Rarity::Epic, Rarity::Legendary})
            cases.push_back({id, rarity, id < 2000 ? RPGStatType::Attack : RPGStatType::Health});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Perks, StatBonus, testing::ValuesIn(StatBonusCases()),
                         [](const testing::TestParamInfo<StatBonusCase>& info) {
                             return engine::EnumName(info.param.rarity) + std::to_string(info.param.itemId);
                         });

TEST_F(PerkRunner, ATierDroppedDuringItsNightfallWaitAddsNothing) {
    StartWearing({{1000, Rarity::Epic}});
    BeginNight();
    PerkInGamePlayService::RemovePerks();
    Game::Step(8);
    EXPECT_FLOAT_EQ(PerkShare(Hero(), RPGStatType::Attack), 0);
}

/// The tiers read their values by position, so each item's rows run from Rare to Divine and every value keeps to
/// what its tier does with it.
TEST(PerkData, EachItemsTiersRunFromRareToDivineWithValuesTheyCanUse) {
    const auto has = [](const std::string& name, std::initializer_list<std::string_view> words) {
        return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != std::string::npos; });
    };
    int items = 0;
    for (const ItemConfig& config : DataManager::Items().dataGroups) {
        if (config.perkConfigs.empty())
            continue;
        SCOPED_TRACE(config.id);
        ++items;
        std::vector<Rarity> order;
        for (const ItemPerkConfig& tier : config.perkConfigs) {
            order.push_back(tier.rarityUnlock);
            if (tier.rarityUnlock == Rarity::Epic || tier.rarityUnlock == Rarity::Legendary)
                EXPECT_EQ(tier.statConfigs.size(), 1u);
            for (const PerkStatConfig& row : tier.statConfigs) {
                SCOPED_TRACE(row.perkNameStat);
                const std::string& name = row.perkNameStat;
                // A slow and a ricochet's loss at each bounce lower what they act on; their texts hide the sign.
                if (has(name, {"slowPercent", "reduceDamage"}))
                    EXPECT_LT(row.value, 0);
                else if (has(name, {"chance", "Chance", "trigger", "Trigger", "hpToCompare", "change"}))
                    EXPECT_TRUE(row.value > 0 && row.value <= 1) << row.value;
                else if (has(name, {"interval", "uration", "count", "number", "radius", "istance", "speed", "cooldown",
                                    "delay"}))
                    EXPECT_GT(row.value, 0);
            }
        }
        EXPECT_EQ(order, (std::vector{Rarity::Rare, Rarity::Epic, Rarity::Unique, Rarity::Legendary, Rarity::Divine}));
    }
    // Weapons, artifacts, mounts and heroes.
    EXPECT_GE(items, 4);
    // The three draws of the Divine hammer's hits cover every hit.
    const auto hammer = PerksBattle::Values(1013, Rarity::Divine);
    EXPECT_FLOAT_EQ(hammer[0] + hammer[2] + hammer[4], 1);
}

/// An area of a perk reaches the enemies, or the hero's side, or the buildings, or nobody: then it is only a look.
TEST(PerkData, PerkTemplatesReachOneSideOrNone) {
    using Layers = std::vector<GameLayers>;
    const Layers enemies{GameLayers::Enemy, GameLayers::Fly}, friends{GameLayers::Hero, GameLayers::Ally},
        troops{GameLayers::Ally}, buildings{GameLayers::Building};
    int templates = 0;
    for (const auto& [path, row] :
         engine::Assets::Load<engine::OrderedMap<std::string, HitTemplate>>("GamePlay/Hits/perks")) {
        SCOPED_TRACE(path);
        ++templates;
        EXPECT_TRUE(path.starts_with("GamePlay/Item/Item4") && path.find("_perk_") != std::string::npos);
        EXPECT_TRUE(row.hits.empty() || row.hits == enemies || row.hits == friends || row.hits == troops ||
                    row.hits == buildings);
        EXPECT_EQ(row.radius, 1);
    }
    EXPECT_GE(templates, 20);
}

} // namespace
} // namespace test
