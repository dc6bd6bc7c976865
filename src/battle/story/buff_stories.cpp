// The stories that are one stat bonus each, for the rest of the battle: each names its row of the buff table, whose
// first delivery takes the picked row's first value.

#include "battle/story/story_buffs.h"
#include "battle/story/story_lists.h"

namespace duskhold {

// Builds a new list at each call, one member for each story type, with no type listed twice. The
// pairs are matched by hand and nothing here checks them: a type beside the wrong row still
// compiles and simply gives another bonus. The numbers follow the order of the list, not a
// formula, so a row can't be worked out from its type; Story38, for one, stands among the melee
// rows yet takes the barracks' spawn time.
std::vector<StoryLists::Member> StoryLists::Buffs() {
    using enum StoryType;
    // Fixes the class to `StoryBuffBase`, so that a story differs from its neighbours only in its
    // type and its buff row: `Row(Story30, UnitBuff::HeroTotalAttack)` becomes
    // `Of<StoryBuffBase>(Story30, UnitBuff::HeroTotalAttack)`.
    const auto Row = [](StoryType type, UnitBuff row) { return StoryLists::Stories::Of<StoryBuffBase>(type, row); };
    return {
        Row(Story30, UnitBuff::HeroTotalAttack),
        Row(Story31, UnitBuff::HeroTotalHealth),
        Row(Story32, UnitBuff::HeroTotalAttackSpeed),
        Row(Story33, UnitBuff::HeroSkillCooldown),
        Row(Story34, UnitBuff::HeroTotalRespawnCooldown),
        Row(Story35, UnitBuff::MeleeTotalHealth),
        Row(Story36, UnitBuff::MeleeTotalAttack),
        Row(Story37, UnitBuff::MeleeTotalAttackSpeed),
        Row(Story38, UnitBuff::BarrackTotalSpawnTime),
        Row(Story39, UnitBuff::MeleeHealthRegen),
        Row(Story40, UnitBuff::RangedTotalHealth),
        Row(Story41, UnitBuff::RangedTotalAttack),
        Row(Story42, UnitBuff::RangedTotalRange),
        Row(Story43, UnitBuff::RangedTotalAttackSpeed),
        Row(Story44, UnitBuff::ArcheryRangeTotalSpawnTime),
        Row(Story45, UnitBuff::RangedHealthRegen),
        Row(Story46, UnitBuff::TroopTotalHealth),
        Row(Story47, UnitBuff::TroopTotalAttack),
        Row(Story48, UnitBuff::TroopTotalAttackSpeed),
        Row(Story49, UnitBuff::TroopBuildingTotalSpawnTime),
        Row(Story50, UnitBuff::TroopHealthRegen),
        Row(Story51, UnitBuff::TowerTotalHealth),
        Row(Story52, UnitBuff::TowerTotalAttack),
        Row(Story53, UnitBuff::TowerTotalRange),
        Row(Story54, UnitBuff::TowerAttackCooldown),
        Row(Story55, UnitBuff::EnemyTotalHealth),
        Row(Story56, UnitBuff::EnemyTotalAttack),
        Row(Story57, UnitBuff::EnemyTotalAttackSpeed),
        Row(Story58, UnitBuff::EnemyTotalSpeed),
        Row(Story59, UnitBuff::HeroEnemyCountReduction),
        Row(Story60, UnitBuff::CastleTotalHealth),
        Row(Story61, UnitBuff::CastleTotalAttack),
        Row(Story62, UnitBuff::CastleAttackCooldown),
    };
}

} // namespace duskhold
