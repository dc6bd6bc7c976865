/*
 * Checks the arithmetic of stats and their modifiers without starting a battle. A collection
 * starts from base values, takes modifiers of four kinds and folds them into a value when it is
 * updated, when a call asks for it, or when a shared modifier changes. The tests cover the order
 * of the kinds, stacking, links between stats, and the share that each modifier has in the result.
 */
#include "battle/buildings/building_config.h"
#include "battle/core/stats/stat_collection.h"
#include "core/sources/source.h"

#include <gtest/gtest.h>

namespace {

using namespace duskhold;
using enum RPGStatModType;
using enum RPGStatType;

TEST(Stat, KindsApplyInTheirOrderWhateverTheOrderOfAdding) {
    // Attack is given twice and the first entry counts, so the base is 100.
    const auto stats = StatManager::InitNewStatCollection({{Attack, 100}, {Attack, 1}});
    for (const auto& [kind, value] :
         {std::pair{TotalAdd, 3.f}, {BasePercent, 0.1f}, {TotalPercent, 0.5f}, {BaseAdd, 5}, {BasePercent, 0.2f}})
        stats->AddStatModifier(Attack, U::GetRpgStatModifier(kind, value));
    // Adding alone does not change the value; it stays at its base until the update.
    EXPECT_EQ(stats->Value(Attack), 100);
    stats->UpdateStatModifiers();
    // The base percentages add up and count on the base alone: 100 + 5 + 100 * 0.3 = 135. The
    // total percentage then gives 135 * 1.5 = 202.5, and the total addition 205.5.
    EXPECT_FLOAT_EQ(stats->Value(Attack), 205.5f);

    const auto copy = stats->Clone();
    // A clone takes the finished value as its new base and drops the modifiers, which would
    // otherwise count twice.
    EXPECT_FLOAT_EQ(copy->GetStat(Attack)->StatBaseValue(), 205.5f);
    EXPECT_TRUE(copy->GetStatModifiers(Attack).empty());
}

TEST(Stat, AModifierOfAnUnknownKindAddsNothingButKeepsItsSource) {
    struct Relic final : ISource {
        std::string GetIconPath() const override { return {}; }
        std::string GetLocalizeName() const override { return {}; }
        std::string GetLocalizeDes() const override { return {}; }
        SourceType GetSourceType() const override { return SourceType::Relic; }
    } relic;
    const ModifierPtr odd = U::GetRpgStatModifier(static_cast<RPGStatModType>(7), 50, relic);
    // An unknown kind falls back to an addition of 0, so the value of 50 has no effect.
    EXPECT_EQ(odd->Kind(), BaseAdd);
    EXPECT_EQ(odd->Value(), 0);
    EXPECT_EQ(odd->Source().Get(), &relic);
    EXPECT_EQ(U::GetRpgStatModifier(TotalPercent, 0.5f)->Value(), 0.5f);
}

TEST(Stat, BuildingColumnsBelow100BecomeUnitStats) {
    using Column = BuildingStatTypeInCsv;
    // A building's attack counts as ranged damage. The percentage columns have no stat of their
    // own and give None.
    const std::pair<Column, RPGStatType> cases[] = {{Column::Attack, RangeDamage},
                                                    {Column::Hp, Health},
                                                    {Column::AttackRange, AttackRange},
                                                    {Column::Defense, Defense},
                                                    {Column::AttackSpeed, AttackSpeed},
                                                    {Column::Income, Income},
                                                    {Column::BuildingCost, BuildingCost},
                                                    {Column::SpawnTime, SpawnTime},
                                                    {Column::HpPercent, None},
                                                    {Column::SkillPercentDamage, None}};
    for (const auto& [column, stat] : cases)
        EXPECT_EQ(U::ConvertBuildingStatCsvTo(column), stat) << engine::EnumName(column);
    EXPECT_EQ(U::GetRPGDamageType(DamageType::MeleeDamage), MeleeDamage);
    EXPECT_EQ(U::GetRPGDamageType(DamageType::RangedDamage), RangeDamage);
}

TEST(Stat, ASharedModifierCountsOnceAndReachesEveryLivingHolder) {
    const ModifierPtr modifier = U::GetRpgStatModifier(BaseAdd, 1);
    auto gone = StatManager::InitNewStatCollection();
    const auto stats = StatManager::InitNewStatCollection({{MoveSpeed, 2}});
    gone->AddStatModifier(MoveSpeed, modifier);
    stats->AddStatModifier(MoveSpeed, {modifier, modifier});
    // The modifier outlives one of its holders, so changing its value must pass over that one and
    // still update the other: 2 + 3 = 5, with the doubled entry counted once.
    gone.reset();
    modifier->SetValue(3);
    EXPECT_EQ(stats->Value(MoveSpeed), 5);
    stats->RemoveStatModifier(MoveSpeed, modifier, true);
    EXPECT_EQ(stats->Value(MoveSpeed), 2);
}

TEST(Stat, OfModifiersThatDoNotStackOnlyTheBestCounts) {
    const auto stats = StatManager::InitNewStatCollection();
    const auto add = [&](float value) {
        // The last argument asks for an update at once, so the value can be read straight away.
        stats->AddStatModifier(Dodge, std::make_shared<RPGStatModifier>(BaseAdd, value, nullptr, false), true);
        return stats->Value(Dodge);
    };
    // A lone negative modifier that does not stack loses against nothing at all, so the value
    // stays 0.
    EXPECT_EQ(add(-2), 0);
    EXPECT_EQ(add(4), 4);
    EXPECT_EQ(add(3), 4);
}

TEST(Stat, ALinkerTakesATruncatedShareAndSurvivesACircle) {
    const auto stats = StatManager::InitNewStatCollection({{Health, -7}});
    stats->GetStat(Attack)->AddLinker(U::GetRpgStatLinking(stats->Health(), 0.5f));
    // This closes the circle with a share of 0: it adds nothing, but an update that followed links
    // without end would never return.
    stats->Health().AddLinker(U::GetRpgStatLinking(*stats->GetStat(Attack), 0));
    EXPECT_EQ(stats->Value(Attack), 0);
    stats->UpdateStatModifer(Health);
    // Half of -7 is -3.5, which is cut towards zero; rounding down would give -4.
    EXPECT_EQ(stats->Value(Attack), -3);
}

TEST(Stat, EachModifierAddsWhatItCountsFor) {
    const auto stats = StatManager::InitNewStatCollection({{Attack, 100}});
    const auto add = [&](RPGStatModType kind, float value, bool stacks = true) {
        const auto modifier = std::make_shared<RPGStatModifier>(kind, value, nullptr, stacks);
        stats->AddStatModifier(Attack, modifier);
        return modifier;
    };
    const ModifierPtr tenth = add(BasePercent, 0.1f), five = add(BaseAdd, 5), half = add(TotalPercent, 0.5f),
                      three = add(TotalAdd, 3), beaten = add(BaseAdd, 2, false),
                      lone = U::GetRpgStatModifier(BaseAdd, 9);
    stats->UpdateStatModifiers();
    const RPGAttribute& attack = *stats->GetStat(Attack);
    // The half applies to 100 + 5 + 10 = 115 and so adds 57.5. The 2 does not stack and loses to
    // the stacking 5 of its kind, and the lone one was never added to the stat.
    const std::pair<const ModifierPtr*, float> cases[] = {{&tenth, 10}, {&five, 5},   {&half, 57.5f},
                                                          {&three, 3},  {&beaten, 0}, {&lone, 0}};
    float sum = 0;
    for (const auto& [modifier, added] : cases) {
        EXPECT_FLOAT_EQ(attack.AddedBy(**modifier), added) << static_cast<int>((*modifier)->Kind());
        sum += attack.AddedBy(**modifier);
    }
    EXPECT_FLOAT_EQ(100 + sum, attack.StatValue()) << "the shares make up the value";

    const ModifierPtr best = add(BaseAdd, 8, false);
    stats->UpdateStatModifiers();
    // Within a kind, either the stacking modifiers or the best one that does not stack count,
    // whichever gives more.
    EXPECT_EQ(attack.AddedBy(*best), 8) << "it beats the 5 that stacks";
    EXPECT_EQ(attack.AddedBy(*five), 0);
    EXPECT_EQ(attack.AddedBy(*beaten), 0);
}

} // namespace
