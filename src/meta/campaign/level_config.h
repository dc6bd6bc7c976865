/// A level as the battle reads it: its waves, and in each wave the enemies that come.
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/util/ids.h"
#include "engine/base/enum_list.h"

namespace duskhold {

// clang-format off
#define DUSKHOLD_CHALLENGE_IDS(X) \
    X(None, -1) X(HpUp, 1) X(AttackUp, 2) X(MoveUp, 3) X(SilverDropDown, 4) X(MoreEnemy, 5) X(HpRegenUp, 8)
// clang-format on
ENGINE_ENUM_FROM_LIST(ChallengeId, DUSKHOLD_CHALLENGE_IDS)

struct ChallengeConfig {
    /// The row of the challenge table.
    int level = 0;
    ChallengeId challengeId = ChallengeId::None;
};
BOOST_DESCRIBE_STRUCT(ChallengeConfig, (), (level, challengeId))

/// A file of enemies of one kind, from one spawn point.
struct EnemyData {
    int enemyId = 0;
    int enemyLevel = 0;
    int spawnNumber = 0;
    int spawnLocation = 0;
    /// Seconds between two of them.
    float spawnDelay = 0;
    /// Seconds for which the indicator shows before the first.
    float indicatorTime = 0;

    /// How many come when the battle takes this fraction away; at least one.
    int SpawnNumber(float percentReduceEnemySpawn) const;
};
BOOST_DESCRIBE_STRUCT(EnemyData, (), (enemyId, enemyLevel, spawnNumber, spawnLocation, spawnDelay, indicatorTime))

/// One wave.
struct SpawnDataConfig {
    /// From 0.
    int waveNumber = 0;
    /// Paid when the wave is won.
    float silverDropMax = 0;
    std::vector<EnemyData> enemies;

    std::vector<EnemyData> GetAllEnemyByLocation(int id) const;
};
BOOST_DESCRIBE_STRUCT(SpawnDataConfig, (), (waveNumber, silverDropMax, enemies))

/// A level of any game mode.
class IMapConfig {
public:
    virtual ~IMapConfig() = default;

    virtual int GetStage() const = 0;
    /// Null for a wave that the level lacks.
    virtual const SpawnDataConfig* GetSpawnData(int wave) const = 0;
    /// The number of the last wave, not the count of waves.
    virtual int GetMaxWave() const = 0;
    virtual float SilverStart() const = 0;
    virtual float RatePower() const = 0;
    virtual float RateShowNpc() const = 0;
    virtual int Theme() const = 0;
};

/// The fields that a level of the campaign and one of the adventure share, as their tables write them.
struct MapLevelConfig : IMapConfig {
    int stageId = 0;
    /// Picks the group that stories are drawn from.
    int theme = 0;
    /// The chance that the story character comes.
    float rateShowNpc = 0;
    /// The power of the troop that a story brings.
    float ratePower = 0;
    float silverStart = 0;
    std::vector<SpawnDataConfig> dataRounds;
    std::vector<ChallengeConfig> challengeConfigs;

    int GetStage() const override { return stageId; }
    const SpawnDataConfig* GetSpawnData(int wave) const override;
    /// The number of the last wave; 0 for a level without waves.
    int GetMaxWave() const override { return dataRounds.empty() ? 0 : dataRounds.back().waveNumber; }
    float SilverStart() const override { return silverStart; }
    float RatePower() const override { return ratePower; }
    float RateShowNpc() const override { return rateShowNpc; }
    int Theme() const override { return theme; }
};
BOOST_DESCRIBE_STRUCT(MapLevelConfig, (),
                      (stageId, theme, rateShowNpc, ratePower, silverStart, dataRounds, challengeConfigs))

/// A level of the campaign. The hard and the nightmare form of a stage are levels of their own. Its waves are never
/// empty.
struct WorldMapConfig final : MapLevelConfig {
    /// The world and the map of the id as it stands, as the progress record keys them: those of a hard or a
    /// nightmare level are not those of its map.
    int GetMode() const { return U::GetMode(stageId); }
    int GetMap() const { return U::GetMap(stageId); }
};
BOOST_DESCRIBE_STRUCT(WorldMapConfig, (MapLevelConfig), ())

} // namespace duskhold
