#include "battle/buildings/building_config.h"
#include "battle/core/stats/stat_collection.h"
#include "core/sources/source.h"

#include <gtest/gtest.h>

namespace {

using namespace duskhold;
using enum RPGStatModType;
using enum RPGStatType;

TEST(Stat, KindsApplyInTheirOrderWhateverTheOrderOfAdding) {
    const auto stats = StatManager::InitNewStatCollection({{Attack, 100}, {Attack, 1}});
    for (const auto& [kind, value] :
         {std::pair{TotalAdd, 3.f}, {BasePercent, 0.1f}, {TotalPercent, 0.5f}, {BaseAdd, 5}, {BasePercent, 0.2f}})
        stats->AddStatModifier(Attack, U::GetRpgStatModifier(kind, value));
    EXPECT_EQ(stats->Value(Attack), 100);
    stats->UpdateStatModifiers();
    EXPECT_FLOAT_EQ(stats->Value(Attack), 205.5f);

    const auto copy = stats->Clone();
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
    EXPECT_EQ(odd->Kind(), BaseAdd);
    EXPECT_EQ(odd->Value(), 0);
    EXPECT_EQ(odd->Source().Get(), &relic);
    EXPECT_EQ(U::GetRpgStatModifier(TotalPercent, 0.5f)->Value(), 0.5f);
}

TEST(Stat, BuildingColumnsBelow100BecomeUnitStats) {
    using Column = BuildingStatTypeInCsv;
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
    gone.reset();
    modifier->SetValue(3);
    EXPECT_EQ(stats->Value(MoveSpeed), 5);
    stats->RemoveStatModifier(MoveSpeed, modifier, true);
    EXPECT_EQ(stats->Value(MoveSpeed), 2);
}

TEST(Stat, OfModifiersThatDoNotStackOnlyTheBestCounts) {
    const auto stats = StatManager::InitNewStatCollection();
    const auto add = [&](float value) {
        stats->AddStatModifier(Dodge, std::make_shared<RPGStatModifier>(BaseAdd, value, nullptr, false), true);
        return stats->Value(Dodge);
    };
    EXPECT_EQ(add(-2), 0);
    EXPECT_EQ(add(4), 4);
    EXPECT_EQ(add(3), 4);
}

TEST(Stat, ALinkerTakesATruncatedShareAndSurvivesACircle) {
    const auto stats = StatManager::InitNewStatCollection({{Health, -7}});
    stats->GetStat(Attack)->AddLinker(U::GetRpgStatLinking(stats->Health(), 0.5f));
    stats->Health().AddLinker(U::GetRpgStatLinking(*stats->GetStat(Attack), 0));
    EXPECT_EQ(stats->Value(Attack), 0);
    stats->UpdateStatModifer(Health);
    EXPECT_EQ(stats->Value(Attack), -3);
}

} // namespace
