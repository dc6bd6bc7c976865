// The stories that are one stat bonus each, for the rest of the battle: rows of a table, each a family of units, a
// modifier kind and a stat, with the picked row's first value as the modifier's value.

#include "battle/core/battle_manager.h"
#include "battle/story/story_buffs.h"
#include "battle/story/story_lists.h"

namespace duskhold {
namespace {

using enum RPGStatModType;
using enum RPGStatType;
using enum TroopBuff;
using Ids = std::optional<std::vector<int>>;

template <std::size_t N>
std::vector<int> IdsOf(const std::array<int, N>& ids) {
    return {ids.begin(), ids.end()};
}

struct BuffRow {
    RPGStatModType modType;
    RPGStatType stat;
    TroopBuff troops = AllTroop;
    Ids unitList = std::nullopt;
};

template <class Base>
class TableStory final : public Base {
public:
    explicit TableStory(BuffRow row) : row(std::move(row)) {}

private:
    void InitBuff() override {
        if constexpr (requires { this->troopBuff; })
            this->troopBuff = row.troops;
        this->buffs = {{row.modType, row.stat, this->config.aStat, row.unitList}};
    }

    const BuffRow row;
};

template <class Base>
StoryLists::Member Row(StoryType type, BuffRow row) {
    return StoryLists::Stories::Of<TableStory<Base>>(type, std::move(row));
}

} // namespace

std::vector<StoryLists::Member> StoryLists::Buffs() {
    using Hero = StoryBuffHero;
    using Troops = StoryBuffTroop;
    using Buildings = StoryBuffBuilding;
    using Enemies = StoryBuffForEnemy;
    using enum StoryType;
    const Ids towers = IdsOf(BattleManager::TowerList);
    const Ids castle = IdsOf(BattleManager::CastleList);
    const Ids barracks = IdsOf(BattleManager::Barrack);
    const Ids ranges = IdsOf(BattleManager::AcheryRange);
    std::vector<int> both = IdsOf(BattleManager::AcheryRange);
    both.insert(both.end(), BattleManager::Barrack.begin(), BattleManager::Barrack.end());
    return {
        Row<Hero>(Story30, {TotalPercent, Attack}),
        Row<Hero>(Story31, {TotalPercent, Health}),
        Row<Hero>(Story32, {TotalPercent, AttackSpeed}),
        Row<Hero>(Story33, {BaseAdd, ReductionActiveCooldown}),
        Row<Hero>(Story34, {TotalPercent, RespawnCooldown}),
        Row<Troops>(Story35, {TotalPercent, Health, MeleeTroop}),
        Row<Troops>(Story36, {TotalPercent, Attack, MeleeTroop}),
        Row<Troops>(Story37, {TotalPercent, AttackSpeed, MeleeTroop}),
        Row<Buildings>(Story38, {TotalPercent, SpawnTime, AllTroop, barracks}),
        Row<Troops>(Story39, {BaseAdd, HealthRegen, MeleeTroop}),
        Row<Troops>(Story40, {TotalPercent, Health, RangeTroop}),
        Row<Troops>(Story41, {TotalPercent, Attack, RangeTroop}),
        Row<Troops>(Story42, {TotalPercent, AttackRange, RangeTroop}),
        Row<Troops>(Story43, {TotalPercent, AttackSpeed, RangeTroop}),
        Row<Buildings>(Story44, {TotalPercent, SpawnTime, AllTroop, ranges}),
        Row<Troops>(Story45, {BaseAdd, HealthRegen, RangeTroop}),
        Row<Troops>(Story46, {TotalPercent, Health}),
        Row<Troops>(Story47, {TotalPercent, Attack}),
        Row<Troops>(Story48, {TotalPercent, AttackSpeed}),
        Row<Buildings>(Story49, {TotalPercent, SpawnTime, AllTroop, both}),
        Row<Troops>(Story50, {BaseAdd, HealthRegen}),
        Row<Buildings>(Story51, {TotalPercent, Health, AllTroop, towers}),
        Row<Buildings>(Story52, {TotalPercent, Attack, AllTroop, towers}),
        Row<Buildings>(Story53, {TotalPercent, AttackRange, AllTroop, towers}),
        Row<Buildings>(Story54, {BaseAdd, ReductionAttackCooldown, AllTroop, towers}),
        Row<Enemies>(Story55, {TotalPercent, Health}),
        Row<Enemies>(Story56, {TotalPercent, Attack}),
        Row<Enemies>(Story57, {TotalPercent, AttackSpeed}),
        Row<Enemies>(Story58, {TotalPercent, MoveSpeed}),
        Row<Hero>(Story59, {BaseAdd, ReductionEnemyCount}),
        Row<Buildings>(Story60, {TotalPercent, Health, AllTroop, castle}),
        Row<Buildings>(Story61, {TotalPercent, Attack, AllTroop, castle}),
        Row<Buildings>(Story62, {BaseAdd, ReductionAttackCooldown, AllTroop, castle}),
    };
}

} // namespace duskhold
