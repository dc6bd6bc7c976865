/*
 * Checks the shipped tables of the hero, the allies, the weapons and the hit areas for relations
 * between their numbers, without starting a battle. Most rows come through the game's own
 * services, while the hit templates are loaded straight from their files.
 */
#include <fmt/format.h>

#include "battle/allies/hero/hero_config.h"
#include "battle/core/hits/hit_template.h"
#include "battle/core/units/unit_ability_service.h"
#include "battle/enemies/enemy_stat_config.h"
#include "engine/data/assets.h"
#include "meta/items/item_service.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace duskhold;

// A stat that has no row counts as 0. A check for 0 therefore passes whether the row is absent or
// holds 0, while a check for more than 0 also demands the row.
float StatOf(const HeroConfigModel& hero, RPGStatType type) {
    const auto stat = std::ranges::find(hero.stats, type, &StatModel::statType);
    return stat != hero.stats.end() ? stat->statValue : 0;
}

TEST(AlliesData, TheHeroHitsOnlyWithHisWeaponAndComesBack) {
    const HeroConfigModel& hero = DataManager::HeroConfigCollection().GetById(HeroUnitId);
    ASSERT_EQ(hero.heroId, HeroUnitId);
    EXPECT_EQ(StatOf(hero, RPGStatType::MeleeDamage), 0);
    EXPECT_EQ(StatOf(hero, RPGStatType::RangeDamage), 0);
    EXPECT_GT(StatOf(hero, RPGStatType::RespawnCooldown), 0);
}

TEST(AlliesData, AllyRowsAreOfTheFirstLevelAndNoneLooksLikeAWall) {
    for (const AllyStatConfig& row : DataManager::AllyStatCollection().dataGroups) {
        SCOPED_TRACE(row.allyId);
        // Integer division leaves the thousands of the id: 21005 gives 21, and any id from 25000
        // to 25999 would fail.
        EXPECT_NE(row.allyId / 1000, 25);
        // Has to stop the test on failure, since taking the front of an empty list is undefined.
        ASSERT_EQ(row.statLevelConfigs.size(), 1u);
        const std::string& range = row.statLevelConfigs.front().levelRange;
        EXPECT_TRUE(range == "1" || range == "1~1") << range;
    }
    const UnitAbilitySubConfig* giant = UnitAbilityService::GetAllyAbility(21005, 1);
    ASSERT_NE(giant, nullptr);
    EXPECT_LT(giant->c, 0);
}

// Both numbers of a pair are positions in the weapon's active values. For 1001, entry 2 must be
// above 0 and below entry 4, and an equal value fails too.
TEST(AlliesData, EveryLastingSkillEndsBeforeItsCooldown) {
    // The values of each weapon that are a duration, and the one that is its cooldown.
    const std::pair<int, std::pair<std::vector<int>, int>> skills[] = {
        {1001, {{2}, 4}}, {1003, {{1}, 2}}, {1004, {{5}, 4}}, {1006, {{1}, 2}},
        {1007, {{1}, 2}}, {1009, {{1}, 2}}, {1012, {{1}, 2}}, {1013, {{1}, 3}},
    };
    for (const auto& [id, values] : skills) {
        SCOPED_TRACE(id);
        const ItemConfig* config = ItemService::GetItemConfig(id);
        ASSERT_NE(config, nullptr);
        const float cooldown = config->activeStatConfigs.at(values.second).activeValue;
        for (const int duration : values.first) {
            EXPECT_GT(config->activeStatConfigs.at(duration).activeValue, 0);
            EXPECT_LT(config->activeStatConfigs.at(duration).activeValue, cooldown);
        }
    }
}

TEST(AlliesData, AreasHaveCollidersOfRadiusOneAndAreSizedByTheirScale) {
    for (const char* file : {"GamePlay/Hits/weapons", "GamePlay/Hits/troops"})
        for (const auto& [path, row] : engine::Assets::Load<engine::OrderedMap<std::string, HitTemplate>>(file)) {
            SCOPED_TRACE(path);
            // Rows without hits, and those that set a box, are passed over, as the radius matters
            // here only for round areas. With a radius of 1 the scale is itself the reach: a scale
            // of 1.5 covers 1.5 units.
            if (!row.hits.empty() && row.box == engine::Vec2{})
                EXPECT_EQ(row.radius, 1);
        }
}

} // namespace
} // namespace test
