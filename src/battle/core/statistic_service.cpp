/*
 * Keeps one battle's damage rows and its count of defeated enemies in variables of this file,
 * which last from one `Reset` to the next.
 */
#include "battle/core/statistic_service.h"

#include "engine/base/ordered_map.h"

namespace duskhold::StatisticInGameService {
namespace {

engine::OrderedMap<std::string, DealDamageStatistic> rows;
int enemyDefeated = 0;

} // namespace

void Reset() {
    rows.clear();
    enemyDefeated = 0;
}

// The icon and the text keys matter only when the row is made; a later call with the same `id`
// ignores them and returns the row with its damage so far.
DealDamageStatistic& GetDealDamageStatistic(const std::string& id, std::string_view iconPath, std::string_view category,
                                            std::string_view key) {
    if (DealDamageStatistic* row = rows.Find(id))
        return *row;
    return rows[id] = {.iconPath = std::string(iconPath),
                       .categoryDes = std::string(category),
                       .keyDes = std::string(key),
                       .id = id};
}

std::vector<DealDamageStatistic> GetDealDamageStatisticList() {
    std::vector<DealDamageStatistic> list;
    for (const auto& [id, row] : rows)
        list.push_back(row);
    return list;
}

int EnemyDefeated() {
    return enemyDefeated;
}

void AddEnemyDefeated() {
    ++enemyDefeated;
}

} // namespace duskhold::StatisticInGameService
