/// The figures of one battle: the damage that each of the player's sources has dealt, and the enemies defeated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace duskhold {

struct DealDamageStatistic {
    std::string iconPath;
    /// Where the source's name is among the texts.
    std::string categoryDes;
    std::string keyDes;
    float dealDamage = 0;
    /// Filled in by the view that shows the list.
    float percentTotalDamage = 0;
    /// The row's own key, such as "hero_perk_1003".
    std::string id;
};

namespace StatisticInGameService {

/// For a battle's start and for its end.
void Reset();

/// Makes the row on first use. The reference is good until the next row is made.
DealDamageStatistic& GetDealDamageStatistic(const std::string& id, std::string_view iconPath, std::string_view category,
                                            std::string_view key);
/// In the order the rows were made.
std::vector<DealDamageStatistic> GetDealDamageStatisticList();

int EnemyDefeated();
void AddEnemyDefeated();

} // namespace StatisticInGameService
} // namespace duskhold
