/*
 * Answers from a level's config how many enemies come, which of them use a given spawn point, and
 * which data belongs to a wave.
 */
#include "meta/campaign/level_config.h"

#include "engine/base/math.h"

namespace duskhold {

int EnemyData::SpawnNumber(float percentReduceEnemySpawn) const {
    // Taking 0.25 from 10 enemies gives 7.5, cut to 7. A fraction above 1 makes the factor
    // negative, and 0.1 is used instead; exactly 1 gives 0, which is raised to 1.
    const float factor = 1 - percentReduceEnemySpawn;
    return std::max(engine::Truncate((factor < 0 ? 0.1f : factor) * static_cast<float>(spawnNumber)), 1);
}

std::vector<EnemyData> SpawnDataConfig::GetAllEnemyByLocation(int id) const {
    std::vector<EnemyData> found = enemies;
    std::erase_if(found, [id](const EnemyData& entry) { return entry.spawnLocation != id; });
    return found;
}

const SpawnDataConfig* MapLevelConfig::GetSpawnData(int wave) const {
    // Waves are found by their number, not by their place in the list.
    const auto found = std::ranges::find(dataRounds, wave, &SpawnDataConfig::waveNumber);
    return found == dataRounds.end() ? nullptr : &*found;
}

} // namespace duskhold
